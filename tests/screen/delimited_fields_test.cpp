// The fields of tab-separated and RFC 4180 lines.
#include "screen/read/delimited_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screen::FieldCursor;
using screen::FieldSyntax;

struct FieldsCase {
    std::string name;
    FieldSyntax syntax;
    std::string line;
    std::vector<std::string> fields;  // those before the line turned out broken
    bool broken;
};

class FieldCursorTest : public testing::TestWithParam<FieldsCase> {};

TEST_P(FieldCursorTest, CutsTheLineIntoItsFields) {
    const FieldsCase& c = GetParam();
    std::string unquoted;
    FieldCursor cursor(c.line, c.syntax, unquoted);
    std::vector<std::string> fields;
    // All views must stay valid until the line is done.
    std::vector<std::string_view> views;
    while (const auto field = cursor.Next()) views.push_back(*field);
    for (const std::string_view view : views) fields.emplace_back(view);
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(cursor.Broken(), c.broken);
    EXPECT_FALSE(cursor.Next().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FieldCursorTest,
    testing::Values(
        FieldsCase{"TsvFields", FieldSyntax::Tsv, "R1\tｱｲｳ\t25A01", {"R1", "ｱｲｳ", "25A01"}, false},
        FieldsCase{"TsvKeepsQuotesAndCommas", FieldSyntax::Tsv, "\"R1\",x\t\"", {"\"R1\",x", "\""}, false},
        FieldsCase{"TsvEmptyFields", FieldSyntax::Tsv, "\t\t", {"", "", ""}, false},
        FieldsCase{"CsvPlain", FieldSyntax::Csv, "R1,ｱｲｳ,25A01", {"R1", "ｱｲｳ", "25A01"}, false},
        FieldsCase{"CsvQuotedComma", FieldSyntax::Csv, "R1,\"ｱｲｳ\",\"25A01, 35K03\"", {"R1", "ｱｲｳ", "25A01, 35K03"}, false},
        FieldsCase{"CsvDoubledQuotes", FieldSyntax::Csv, "\"say \"\"ｱ\"\"\",\"\"\"\"", {"say \"ｱ\"", "\""}, false},
        FieldsCase{"CsvEmptyQuotedAndTrailing", FieldSyntax::Csv, "\"\",", {"", ""}, false},
        FieldsCase{"CsvTabIsText", FieldSyntax::Csv, "a\tb,c", {"a\tb", "c"}, false},
        // A field with a line break in it leaves its quote open at the line's end.
        FieldsCase{"CsvQuoteOpenAtTheEnd", FieldSyntax::Csv, "R1,\"ｱｲ", {"R1"}, true},
        FieldsCase{"CsvTextAfterTheClosingQuote", FieldSyntax::Csv, "\"ｱｲ\"x,R1", {}, true},
        FieldsCase{"CsvQuoteInsideAnUnquotedField", FieldSyntax::Csv, "R1,ｱ\"ｲ\",x", {"R1"}, true},
        FieldsCase{"CsvBlankBeforeAQuote", FieldSyntax::Csv, "R1, \"ｱｲ\"", {"R1"}, true}),
    [](const testing::TestParamInfo<FieldsCase>& row) { return row.param.name; });

}  // namespace
