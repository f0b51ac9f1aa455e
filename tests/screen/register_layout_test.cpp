// Choosing a register's columns: options, header names and file names.
#include "screen/register_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using screen::ColumnChoice;
using screen::FieldSyntax;
using screen::RecordColumns;
using screen::RegisterLayout;

// Checks how a register's columns are settled from text: a choice is parsed to a position or a
// name, Layout() gathers up to three of them, and ResolveColumns turns them, with the header line,
// into column indexes or into a string that says why it can't. Positions count from 1 as typed,
// while resolved indexes count from 0, so "3" ends up as index 2. Both table-driven suites build
// their layouts through ParseColumnChoice, so a change there reaches them as well.
TEST(ParseColumnChoice, ReadsDigitsAsAPositionAndTheRestAsAName) {
    EXPECT_EQ(screen::ParseColumnChoice("3")->position, 3u);
    EXPECT_EQ(screen::ParseColumnChoice("称呼")->name, "称呼");
    EXPECT_EQ(screen::ParseColumnChoice("3a")->name, "3a");
    // Positions start at 1, so zero is refused however many digits it has. The last text is a
    // twenty-digit number above the 64-bit limit of 18446744073709551615: it is refused, not
    // wrapped or taken as a name.
    for (const char* refused : {"", "0", "00", "99999999999999999999"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(screen::ParseColumnChoice(refused).has_value());
    }
}

TEST(SyntaxForFileName, TakesCsvFromTheExtensionInAnyCase) {
    EXPECT_EQ(screen::SyntaxForFileName("export.csv"), FieldSyntax::Csv);
    EXPECT_EQ(screen::SyntaxForFileName("dir/EXPORT.CSV"), FieldSyntax::Csv);
    // The last extension decides: "a.csv.gz" ends in gz, and "csv" has no dot at all.
    for (const char* tsv : {"register.tsv", "register.txt", "csv", "", "-", "a.csv.gz"}) {
        SCOPED_TRACE(tsv);
        EXPECT_EQ(screen::SyntaxForFileName(tsv), FieldSyntax::Tsv);
    }
}

// A null pointer leaves that choice unset. Text that ParseColumnChoice refuses would leave it
// unset too, so pass text it accepts.
RegisterLayout Layout(bool header, const char* id, const char* reading, const char* groups) {
    RegisterLayout layout;
    layout.syntax = FieldSyntax::Csv;
    layout.header = header;
    if (id) layout.id = screen::ParseColumnChoice(id);
    if (reading) layout.reading = screen::ParseColumnChoice(reading);
    if (groups) layout.groups = screen::ParseColumnChoice(groups);
    return layout;
}

struct ColumnsCase {
    std::string name;
    RegisterLayout layout;
    std::optional<std::size_t> id;
    std::size_t reading;
    std::optional<std::size_t> groups;
    bool readingAlone;
};

class ResolveColumnsTest : public testing::TestWithParam<ColumnsCase> {};

constexpr const char* kHeader = "類似群コード,\"称呼\",登録番号,備考";

TEST_P(ResolveColumnsTest, FindsEveryChosenColumn) {
    const ColumnsCase& c = GetParam();
    const auto resolved = screen::ResolveColumns(c.layout, kHeader);
    // The streamed std::get runs only when the assertion fails and the variant holds the reason;
    // run otherwise it would throw.
    ASSERT_TRUE(std::holds_alternative<RecordColumns>(resolved)) << std::get<std::string>(resolved);
    const RecordColumns& columns = std::get<RecordColumns>(resolved);
    EXPECT_EQ(columns.id, c.id);
    EXPECT_EQ(columns.reading, c.reading);
    EXPECT_EQ(columns.groups, c.groups);
    EXPECT_EQ(columns.readingAlone, c.readingAlone);
}

// Groups "3" chosen alone keeps the id at 0 and the reading at 1, though it turns readingAlone
// off. A reading chosen as "1" takes index 0, where the id is by default, so that layout has no
// id.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ResolveColumnsTest,
    testing::Values(ColumnsCase{"NoneChosen", Layout(false, nullptr, nullptr, nullptr), 0, 1, std::nullopt, true},
                    ColumnsCase{"HeaderOnly", Layout(true, nullptr, nullptr, nullptr), 0, 1, std::nullopt, true},
                    ColumnsCase{"ByName", Layout(true, "登録番号", "称呼", "類似群コード"), 2, 1, 0, false},
                    ColumnsCase{"ByPosition", Layout(false, "3", "2", "1"), 2, 1, 0, false},
                    ColumnsCase{"GroupsAloneKeepsIdAndReading", Layout(false, nullptr, nullptr, "3"), 0, 1, 2, false},
                    ColumnsCase{"ReadingFirstHasNoId", Layout(false, nullptr, "1", nullptr), std::nullopt, 0, std::nullopt, false}),
    [](const testing::TestParamInfo<ColumnsCase>& row) { return row.param.name; });

struct RefusalCase {
    std::string name;
    RegisterLayout layout;
    std::string header;
    std::string reason;
};

class ResolveColumnsRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(ResolveColumnsRefusalTest, SaysWhy) {
    const auto resolved = screen::ResolveColumns(GetParam().layout, GetParam().header);
    ASSERT_TRUE(std::holds_alternative<std::string>(resolved));
    EXPECT_EQ(std::get<std::string>(resolved), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ResolveColumnsRefusalTest,
    testing::Values(RefusalCase{"NameWithoutHeader", Layout(false, nullptr, "称呼", nullptr), "",
                                "column '称呼' is chosen by name, which needs a header row (--header)"},
                    RefusalCase{"NameNotInTheHeader", Layout(true, "番号", "称呼", nullptr), kHeader,
                                "the header row has no column '番号'"},
                    RefusalCase{"BrokenHeader", Layout(true, nullptr, "称呼", nullptr), "\"称呼,id",
                                "the header row is no record: a quote is left open or misplaced"}),
    [](const testing::TestParamInfo<RefusalCase>& row) { return row.param.name; });

// No header line is passed, so a name can only be held against the header flag: 番号 passes here,
// though ResolveColumns refuses it for a header that lacks it.
TEST(LayoutProblem, NamesAColumnChosenByNameWithoutAHeader) {
    EXPECT_FALSE(screen::LayoutProblem(Layout(false, "1", "2", "3")).has_value());
    EXPECT_FALSE(screen::LayoutProblem(Layout(true, "番号", "称呼", "3")).has_value());
    EXPECT_EQ(screen::LayoutProblem(Layout(false, "1", "2", "類似群")),
              "column '類似群' is chosen by name, which needs a header row (--header)");
}

}  // namespace
