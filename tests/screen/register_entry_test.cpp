// Reading register lines into entries or skip reasons.
#include "screen/register_entry.h"
#include "screen/skip_reason.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/row_name.h"

namespace {

using screen::ParseRegisterLine;
using screen::RegisterEntry;
using screen::SkipReason;

// An expected split of one line. An empty id stands for a line without a tab as well as for one
// that begins with a tab.
struct EntryCase {
    std::string line;
    std::string id;
    std::string reading;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failing row, so it has to
// stay in the namespace of EntryCase.
void PrintTo(const EntryCase& c, std::ostream* os) { testing_support::PrintText(c.line, os); }

class RegisterEntryTest : public testing::TestWithParam<EntryCase> {};

// The ASSERT ends the test when the parser gave a skip reason. Without it std::get would throw
// instead of reporting a plain failure.
TEST_P(RegisterEntryTest, SplitsTheIdFromTheReading) {
    const auto parsed = ParseRegisterLine(GetParam().line);
    ASSERT_TRUE(std::holds_alternative<RegisterEntry>(parsed));
    EXPECT_EQ(std::get<RegisterEntry>(parsed).id, GetParam().id);
    EXPECT_EQ(std::get<RegisterEntry>(parsed).reading, GetParam().reading);
}

// The first tab ends the ID and the second ends the reading, so "R1\tｱｲｳ\tnote\tmore" gives "R1"
// and "ｱｲｳ". The test names come from the lines themselves and GoogleTest wants them unique, so a
// new row needs a line whose name differs from the others.
INSTANTIATE_TEST_SUITE_P(Lines, RegisterEntryTest,
                         testing::Values(EntryCase{"ｱｲｳ", "", "ｱｲｳ"},
                                         EntryCase{"R1\tｱｲｳ", "R1", "ｱｲｳ"},
                                         EntryCase{"R1\tｱｲｳ\tnote\tmore", "R1", "ｱｲｳ"},
                                         EntryCase{"\tガッキー", "", "ガッキー"},
                                         // What follows the reading is not read.
                                         EntryCase{"R1\tｱｲ\t\xFF", "R1", "ｱｲ"},
                                         // Blanks belong to the name, as typed.
                                         EntryCase{" ｱｲ ", "", " ｱｲ "},
                                         // The checks refuse a reading that is no UTF-8.
                                         EntryCase{"R1\tｱ\xFF", "R1", "ｱ\xFF"},
                                         EntryCase{"\xE3\x82", "", "\xE3\x82"}),
                         [](const auto& row) { return testing_support::RowName(row.param.line); });

struct SkipCase {
    // A std::string rather than a char pointer, so that a row can hold a NUL.
    std::string line;
    SkipReason reason;
};

void PrintTo(const SkipCase& c, std::ostream* os) {
    testing_support::PrintText(c.line, os);
    *os << " skipped as " << screen::SkipReasonText(c.reason);
}

class RegisterEntrySkipTest : public testing::TestWithParam<SkipCase> {};

TEST_P(RegisterEntrySkipTest, GivesTheReasonALineCannotBeRead) {
    const auto parsed = ParseRegisterLine(GetParam().line);
    ASSERT_TRUE(std::holds_alternative<SkipReason>(parsed));
    EXPECT_EQ(std::get<SkipReason>(parsed), GetParam().reason);
}

// Broken UTF-8 is a skip reason in the ID but not in the reading, while a NUL in the reading is
// one. The NUL row gives its length, 3 + 1 + 3 = 7 bytes, because the literal alone would stop at
// the NUL and leave a readable "ｱ". The last row is 1,048,577 bytes long.
INSTANTIATE_TEST_SUITE_P(
    Lines, RegisterEntrySkipTest,
    testing::Values(SkipCase{"R1\t", SkipReason::NoReading},
                    SkipCase{"R1\t\tnote", SkipReason::NoReading},
                    SkipCase{"R\xFF\tｱ", SkipReason::NotText},               // an ID that is no UTF-8
                    SkipCase{"\xE3\x82\tｱ", SkipReason::NotText},
                    SkipCase{"R\xC0\x80\tｱ", SkipReason::NotText},          // overlong form in the ID
                    SkipCase{"\xED\xA0\x80\tｱ", SkipReason::NotText},      // a surrogate
                    SkipCase{std::string("ｱ\0ｲ", 7), SkipReason::NotText},  // NUL
                    SkipCase{std::string((1 << 20) + 1, 'A'), SkipReason::LineTooLong}),
    [](const auto& row) { return testing_support::RowName(row.param.line); });

// At most one line end goes: LF, CR LF or a CR that comes last. A CR inside the text stays.
TEST(WithoutLineEndTest, DropsLfAndTheCrBeforeIt) {
    EXPECT_EQ(screen::WithoutLineEnd("ab\r\n"), "ab");
    EXPECT_EQ(screen::WithoutLineEnd("ab\n"), "ab");
    EXPECT_EQ(screen::WithoutLineEnd("ab\r"), "ab");
    EXPECT_EQ(screen::WithoutLineEnd("a\rb"), "a\rb");
    EXPECT_EQ(screen::WithoutLineEnd("\r\n"), "");
}

struct BreakCase {
    const char* name;
    std::string text;
    // Counts the bytes of the break too, and is the whole length when there is no break.
    std::size_t firstLine;      // FirstLineLength
    // Runs to the end of the last break that later bytes cannot change, and is 0 when there is
    // none.
    std::size_t completeLines;  // CompleteLinesLength
};

class LineBreakTest : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTest, EndsLinesAtCrLfLfAndALoneCr) {
    EXPECT_EQ(screen::FirstLineLength(GetParam().text), GetParam().firstLine);
    EXPECT_EQ(screen::CompleteLinesLength(GetParam().text), GetParam().completeLines);
}

// In "a\r\rb" the first CR ends a line at 2 and the second an empty one at 3, certain because b
// follows. In the last row the CR is byte 4096 and its LF byte 4097, so a search that stopped
// between them and took the CR alone would give 4096 instead of 4097.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakTest,
    testing::Values(BreakCase{"NoBreak", "ab", 2, 0}, BreakCase{"Lf", "ab\ncd", 3, 3},
                    BreakCase{"CrLf", "ab\r\ncd", 4, 4}, BreakCase{"LoneCr", "ab\rcd", 3, 3},
                    BreakCase{"TwoCrs", "a\r\rb", 2, 3}, BreakCase{"LfCr", "a\n\rb", 2, 3},
                    // A CR at the end may yet meet its LF: no line is certain.
                    BreakCase{"CrAtTheEnd", "ab\r", 3, 0},
                    BreakCase{"CrAfterALine", "a\nb\r", 2, 2}, BreakCase{"CrLfAtTheEnd", "ab\r\n", 4, 4},
                    // Breaks are searched for a window at a time.
                    BreakCase{"CrPastTheFirstWindow", std::string(5000, 'a') + "\rb", 5001, 5001},
                    BreakCase{"CrLfAcrossWindows", std::string(4095, 'a') + "\r\nb", 4097, 4097}),
    [](const testing::TestParamInfo<BreakCase>& row) { return std::string(row.param.name); });

}  // namespace
