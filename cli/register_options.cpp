// Reading the register options into a layout and a group filter.
#include "cli/register_options.h"

#include "register_db/register_export.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

// A column option's choice, or what is wrong with it.
std::variant<std::optional<screen::ColumnChoice>, std::string> Column(const char* option,
                                                                      const std::optional<std::string>& text) {
    // An absent option is a success holding an empty choice, not a problem, so the caller can tell
    // "not given" from "given but wrong" by the variant's alternative alone.
    if (!text) return std::optional<screen::ColumnChoice>();
    std::optional<screen::ColumnChoice> choice = screen::ParseColumnChoice(*text);
    if (!choice) {
        return std::string(option) + ": '" + screen::VisibleText(*text) +
               "' names no column (a header name, or a position from 1)";
    }
    return choice;
}

}  // namespace

// CLI11 keeps references to the fields of `text` and fills them during the parse, so `text` must
// still be alive then. The returned pointers belong to `app` and last no longer than it does.
std::vector<const CLI::Option*> AddRegisterOptions(CLI::App& app, RegisterOptionText& text) {
    return {
        app.add_option("--input", text.input, "Register syntax (default: csv for a .csv file, else tsv)")
            ->option_text("tsv|csv")
            ->check(CLI::IsMember({"tsv", "csv"})),
        app.add_option("--encoding", text.encoding, "Register and candidates encoding (default utf8)")
            ->option_text("utf8|cp932")
            ->check(CLI::IsMember({"utf8", "cp932"})),
        app.add_flag("--header", text.header, "The register's first line names its columns"),
        app.add_option("--id-column", text.idColumn, "The id column, by header name or position from 1")
            ->option_text("COLUMN"),
        app.add_option("--reading-column", text.readingColumn, "The reading column, by header name or position")
            ->option_text("COLUMN"),
        app.add_option("--groups-column", text.groupsColumn, "The similar-group codes column (needed by --group)")
            ->option_text("COLUMN"),
        app.add_option("--group", text.groups, "Judge only marks sharing one of these similar-group codes")
            ->option_text("CODE[,CODE...]"),
    };
}

std::optional<std::string> UseDatabaseLayout(RegisterOptionText& text) {
    // The test looks at values, so an explicit --encoding utf8 equals the default and passes.
    // --group is not part of it: it selects marks and stays allowed with a database.
    if (text.input || text.encoding != "utf8" || text.header || text.idColumn || text.readingColumn ||
        text.groupsColumn) {
        return std::string("a register database has its own columns: leave out --input, --encoding, --header "
                           "and the column options");
    }
    // The snapshot is the database's export: 出願番号, 称呼, 類似群コード, ...
    text.input = "tsv";
    text.header = true;
    // The positions go in as text because ResolveRegisterOptions parses these fields as it parses
    // typed ones. Call this function before that one, or the database is read with no columns
    // chosen.
    text.idColumn = std::to_string(register_db::kExportIdColumn);
    text.readingColumn = std::to_string(register_db::kExportReadingColumn);
    text.groupsColumn = std::to_string(register_db::kExportGroupsColumn);
    return std::nullopt;
}

std::variant<RegisterOptions, std::string> ResolveRegisterOptions(const RegisterOptionText& text,
                                                                  std::string_view registerPath) {
    RegisterOptions options;
    screen::RegisterLayout& layout = options.layout;
    if (text.input) layout.syntax = *text.input == "csv" ? screen::FieldSyntax::Csv : screen::FieldSyntax::Tsv;
    else layout.syntax = screen::SyntaxForFileName(registerPath);
    layout.encoding = text.encoding == "cp932" ? screen::TextEncoding::Cp932 : screen::TextEncoding::Utf8;
    layout.header = text.header;
    // `columns` and `chosen` run in parallel: entry c of the first is parsed into entry c of the
    // second, so --reading-column at index 1 fills layout.reading. A new column needs an entry at
    // the same place in both.
    const std::pair<const char*, const std::optional<std::string>*> columns[] = {
        {"--id-column", &text.idColumn}, {"--reading-column", &text.readingColumn}, {"--groups-column", &text.groupsColumn}};
    std::optional<screen::ColumnChoice>* chosen[] = {&layout.id, &layout.reading, &layout.groups};
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        auto column = Column(columns[c].first, *columns[c].second);
        // The first bad column ends the loop, so with several wrong the one reported is the
        // earliest in the order id, reading, groups.
        if (auto* problem = std::get_if<std::string>(&column)) return *problem;
        *chosen[c] = std::get<std::optional<screen::ColumnChoice>>(column);
    }
    // Checked only once syntax, encoding, header and all three columns are set, since it judges
    // the layout as a whole.
    if (auto problem = screen::LayoutProblem(layout)) return *problem;

    if (!text.groups) return options;
    auto groups = screen::ParseGroupList(*text.groups);
    if (auto* token = std::get_if<std::string>(&groups)) {
        // An empty token out of a non-empty list would be quoted as a bare '', which tells the
        // user little, so the whole list is quoted instead. Otherwise the offending token itself
        // is shown.
        const std::string what = token->empty() && !text.groups->empty()
                                     ? "'" + screen::VisibleText(*text.groups) + "' holds an empty code"
                                     : "'" + screen::VisibleText(*token) + "' is no similar-group code";
        return "--group: " + what + " (two digits, a letter, two digits: 25A01)";
    }
    // A filter without a column to read codes from is refused. With a database UseDatabaseLayout
    // has already filled that column, so --group works there by itself.
    if (!layout.groups) return std::string("--group needs the register's --groups-column");
    options.groups.emplace(std::move(std::get<std::vector<screen::SimilarGroup>>(groups)));
    return options;
}

}  // namespace cli
