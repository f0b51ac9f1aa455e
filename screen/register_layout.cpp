// Choosing a register's columns from the options and its header row.
#include "screen/register_layout.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "screen/read/delimited_fields.h"
#include "screen/visible_text.h"

namespace screen {
namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Describe(const ColumnChoice& choice) {
    return choice.name.empty() ? "column " + std::to_string(choice.position)
                               : "column '" + VisibleText(choice.name) + "'";
}

// The header's fields, or nothing when it is no record.
std::optional<std::vector<std::string>> HeaderNames(std::string_view header, FieldSyntax syntax) {
    std::string unquoted;
    FieldCursor cursor(header, syntax, unquoted);
    std::vector<std::string> names;
    while (const auto field = cursor.Next()) names.emplace_back(*field);
    if (cursor.Broken()) return std::nullopt;
    return names;
}

std::variant<std::size_t, std::string> ColumnIndex(const ColumnChoice& choice,
                                                   const std::vector<std::string>& names) {
    if (choice.name.empty()) return choice.position - 1;
    const auto found = std::find(names.begin(), names.end(), choice.name);
    if (found == names.end()) return "the header row has no " + Describe(choice);
    // Taking either of two columns of one name would be a guess.
    if (std::find(found + 1, names.end(), choice.name) != names.end()) {
        return "the header names '" + VisibleText(choice.name) + "' twice; choose it by position";
    }
    return static_cast<std::size_t>(found - names.begin());
}

}  // namespace

std::optional<ColumnChoice> ParseColumnChoice(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (!AllDigits(text)) return ColumnChoice{std::string(text), 0};
    // More digits than any line has columns are no position either.
    if (text.size() > 9) return std::nullopt;
    const std::size_t position = std::stoul(std::string(text));
    if (position == 0) return std::nullopt;
    return ColumnChoice{{}, position};
}

FieldSyntax SyntaxForFileName(std::string_view fileName) {
    constexpr std::string_view kCsv = ".csv";
    if (fileName.size() < kCsv.size()) return FieldSyntax::Tsv;
    const std::string_view end = fileName.substr(fileName.size() - kCsv.size());
    const bool csv = std::equal(end.begin(), end.end(), kCsv.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    return csv ? FieldSyntax::Csv : FieldSyntax::Tsv;
}

std::optional<std::string> LayoutProblem(const RegisterLayout& layout) {
    if (layout.header) return std::nullopt;
    for (const auto* choice : {&layout.id, &layout.reading, &layout.groups}) {
        if (*choice && !(*choice)->name.empty()) {
            return Describe(**choice) + " is chosen by name, which needs a header row (--header)";
        }
    }
    return std::nullopt;
}

std::variant<RecordColumns, std::string> ResolveColumns(const RegisterLayout& layout,
                                                        std::string_view header) {
    if (auto problem = LayoutProblem(layout)) return *problem;
    std::vector<std::string> names;
    if (layout.header) {
        auto read = HeaderNames(header, layout.syntax);
        if (!read) return std::string("the header row is no record: a quote is left open or misplaced");
        names = std::move(*read);
    }
    RecordColumns columns;
    columns.readingAlone = !layout.id && !layout.reading && !layout.groups;
    std::string failure;
    const auto index = [&](const std::optional<ColumnChoice>& choice) -> std::optional<std::size_t> {
        if (!choice) return std::nullopt;
        auto found = ColumnIndex(*choice, names);
        if (auto* reason = std::get_if<std::string>(&found)) {
            if (failure.empty()) failure = std::move(*reason);
            return std::nullopt;
        }
        return std::get<std::size_t>(found);
    };
    const std::optional<std::size_t> reading = index(layout.reading);
    const std::optional<std::size_t> id = index(layout.id);
    columns.groups = index(layout.groups);
    if (!failure.empty()) return failure;
    columns.reading = reading.value_or(1);
    // Column 1 holds the id unless the reading stands there.
    if (layout.id) columns.id = id;
    else if (columns.reading == 0) columns.id.reset();
    return columns;
}

}  // namespace screen
