// The two readings a table file goes through before any search: cutting the
// bytes into lines (TextLines) and reading a value field (TryStrToInt,
// StrToInt). The input is the whole file.
//
// Promises beyond "no crash": the lines are exactly those of a plain reading
// of the file; no line holds a CR, an LF or a NUL; asking for a line past
// the last fails with the list-index error. The field syntax accepts exactly
// what a plain reading accepts, with the same value, on every line, on the
// two-byte field at the start and the one-byte field at the end of every
// line (what a lookup reads there), and on the raw input;
// every value read back from its own decimal text is the same value; and
// StrToInt agrees with TryStrToInt and quotes a refused text exactly (on the
// first lines and the raw input).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/integer_text.h"
#include "platform/core/text_lines.h"
#include "tests/fuzz/reference_reading.h"
#include "tests/fuzz/require.h"

namespace {

using fuzzing::Require;

// Lines per input that StrToInt reads as well.
constexpr std::size_t kStrictLines = 8;

// TryStrToInt against the plain reading.
std::optional<std::int32_t> CheckSyntax(std::string_view text) {
    const auto value = platform::TryStrToInt(text);
    Require(value == fuzzing::ReferenceInteger(text),
            "the field syntax accepts what the plain reading accepts, with its value");
    if (value) {
        Require(platform::TryStrToInt(platform::IntToStr(*value)) == value,
                "a value reads back from its own text");
    }
    return value;
}

// StrToInt as well. Refusals throw, which costs, so this runs on a few texts
// of each input only.
void CheckField(std::string_view text) {
    const auto value = CheckSyntax(text);
    try {
        const std::int32_t strict = platform::StrToInt(text);
        Require(value && strict == *value, "StrToInt gives what TryStrToInt gives");
    } catch (const platform::EConvertError& error) {
        Require(!value, "StrToInt refuses only what TryStrToInt refuses");
        Require(error.Message() == platform::EConvertError::NotAnInteger(text).Message(),
                "a refused text is quoted exactly");
    }
}

void CheckLine(std::string_view line) {
    Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos,
            "no line holds a CR, an LF or a NUL");
    CheckSyntax(line);
    // The fields a lookup reads at the row's first column and at its end.
    CheckSyntax(line.substr(0, 2));
    if (!line.empty()) CheckSyntax(line.substr(line.size() - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const platform::TextLines lines(bytes);
    const std::vector<std::string> expected = fuzzing::ReferenceLines(bytes);

    Require(lines.Count() == expected.size(), "as many lines as the plain reading finds");
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        Require(line == expected[i], "each line is the one the plain reading finds");
        CheckLine(line);
        if (i < kStrictLines) CheckField(line);
    }
    for (const std::size_t beyond : {lines.Count(), lines.Count() + 1, std::size_t(-1)}) {
        try {
            (void)lines.Line(beyond);
            Require(false, "a line past the last is refused");
        } catch (const platform::EListError&) {
        }
    }
    CheckField(bytes);
    return 0;
}
