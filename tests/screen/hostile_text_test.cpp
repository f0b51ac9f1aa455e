// What each output makes of text from the register that could break it or
// hide in it: every TSV line keeps its columns, a JSON line stays one line
// to readers that split lines, the page shows controls by their code, and
// a spreadsheet finds no formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/csv_report.h"
#include "screen/html_report.h"
#include "screen/json_report.h"
#include "screen/report/tsv_report.h"
#include "tests/support/report_rows.h"

namespace {

// An id as the register holds it, and as each output must write it.
struct HostileId {
    std::string name;
    std::string id;
    std::string tsv;
    std::string json;
    std::string html;
    std::string excel;  // the CSV field of --excel
};

void PrintTo(const HostileId& row, std::ostream* os) { *os << row.name; }

class HostileText : public testing::TestWithParam<HostileId> {
protected:
    screen::ReportRow Row() const {
        return testing_support::SampleRow(1, "ｱｲｳ", 7, GetParam().id, "ｱｲｳ", 1, "ｱｲｳ", "ｱｲｳ", 20, 0);
    }
};

TEST_P(HostileText, KeepsEveryTsvLineToItsColumns) {
    std::string line;
    screen::AppendTsvLine(Row(), false, line);
    EXPECT_EQ(line.rfind("7\t" + GetParam().tsv + "\tｱｲｳ\t", 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 11) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
}

TEST_P(HostileText, KeepsEveryJsonObjectOnOneLine) {
    std::string line;
    screen::AppendJsonLine(Row(), false, line);
    EXPECT_NE(line.find(",\"id\":" + GetParam().json + ",\"reading\":"), std::string::npos) << line;
    for (const char* lineBreak : {"\r", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
        EXPECT_EQ(line.find(lineBreak), std::string::npos) << line;
    }
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
}

TEST_P(HostileText, ShowsOnThePageWhatTheRegisterHolds) { EXPECT_EQ(screen::HtmlEscaped(GetParam().id), GetParam().html); }

TEST_P(HostileText, GivesASpreadsheetNoFormula) {
    std::string line;
    screen::AppendCsvLine(Row(), {false, true}, line);
    EXPECT_EQ(line.rfind("7," + GetParam().excel + ",ｱｲｳ,", 0), 0u) << line;
}

std::string Code(const std::string& code) { return "<span class=\"control\">&lt;U+" + code + "&gt;</span>"; }

INSTANTIATE_TEST_SUITE_P(
    Ids, HostileText,
    testing::Values(
        HostileId{"Tab", "a\tb", "a\\tb", "\"a\\u0009b\"", "a" + Code("0009") + "b", "a\tb"},
        HostileId{"LineBreaks", "a\r\nb", "a\\r\\nb", "\"a\\u000d\\u000ab\"", "a" + Code("000D") + Code("000A") + "b",
                  "\"a\r\nb\""},
        HostileId{"Backslash", "a\\tb", "a\\\\tb", "\"a\\\\tb\"", "a\\tb", "a\\tb"},
        HostileId{"Escape", "\x1B]0;x\x07", "\x1B]0;x\x07", "\"\\u001b]0;x\\u0007\"", Code("001B") + "]0;x" + Code("0007"),
                  "\x1B]0;x\x07"},
        HostileId{"Delete", "D\x7F", "D\x7F", "\"D\\u007f\"", "D" + Code("007F"), "D\x7F"},
        HostileId{"C1Control", "N\xC2\x85", "N\xC2\x85", "\"N\xC2\x85\"", "N" + Code("0085"), "N\xC2\x85"},
        HostileId{"RightToLeftOverride", "R\xE2\x80\xAE" "123", "R\xE2\x80\xAE" "123", "\"R\xE2\x80\xAE" "123\"",
                  "R" + Code("202E") + "123", "R\xE2\x80\xAE" "123"},
        HostileId{"Isolate", "\xE2\x81\xA6" "I", "\xE2\x81\xA6" "I", "\"\xE2\x81\xA6" "I\"", Code("2066") + "I",
                  "\xE2\x81\xA6" "I"},
        HostileId{"RightToLeftMark", "\xE2\x80\x8F" "M", "\xE2\x80\x8F" "M", "\"\xE2\x80\x8F" "M\"",
                  Code("200F") + "M", "\xE2\x80\x8F" "M"},
        HostileId{"LineSeparator", "L\xE2\x80\xA8S", "L\xE2\x80\xA8S", "\"L\\u2028S\"", "L" + Code("2028") + "S",
                  "L\xE2\x80\xA8S"},
        HostileId{"ParagraphSeparator", "P\xE2\x80\xA9S", "P\xE2\x80\xA9S", "\"P\\u2029S\"", "P" + Code("2029") + "S",
                  "P\xE2\x80\xA9S"},
        HostileId{"Formula", "=1+2", "=1+2", "\"=1+2\"", "=1+2", "\"'=1+2\""},
        HostileId{"FullWidthEquals", "＝1+2", "＝1+2", "\"＝1+2\"", "＝1+2", "\"'＝1+2\""},
        HostileId{"FullWidthPlus", "＋1", "＋1", "\"＋1\"", "＋1", "\"'＋1\""},
        HostileId{"FullWidthMinus", "－1", "－1", "\"－1\"", "－1", "\"'－1\""},
        HostileId{"FullWidthAt", "＠SUM", "＠SUM", "\"＠SUM\"", "＠SUM", "\"'＠SUM\""},
        HostileId{"FullWidthSignInside", "1＝1", "1＝1", "\"1＝1\"", "1＝1", "1＝1"},
        HostileId{"Kana", "ｱｲｳ", "ｱｲｳ", "\"ｱｲｳ\"", "ｱｲｳ", "ｱｲｳ"}),
    [](const testing::TestParamInfo<HostileId>& row) { return row.param.name; });

TEST(HostileText, EscapesATabInTheNamesAsJudgedToo) {
    // A reading holding a tab is judged with it, as three bytes.
    std::string line;
    screen::AppendTsvLine(testing_support::SampleRow(1, "ｱｲｳ", 1, "a", "ｱ\tｲ", 1, "ｱｲｳ", "ｱ\tｲ", 20, 139), false,
                          line);
    EXPECT_EQ(line, "1\ta\tｱ\\tｲ\tｱｲｳ / ｱ\\tｲ\t20\t139\t159\t非類似\t1\twhole\t\t\n");
}

}  // namespace
