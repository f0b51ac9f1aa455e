// The rows as the screening window's table shows them: every column headed,
// every cell's text, and numbers to sort the numeric ones by.
#include "screen/table_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/report_rows.h"

namespace {

std::vector<std::string> CellTexts(const screen::ReportRow& row) {
    std::vector<std::string> texts;
    for (std::size_t column = 0; column < screen::TableColumnCount(); ++column) {
        texts.push_back(screen::TableCellOf(row, column).text);
    }
    return texts;
}

std::vector<std::string> Headings(screen::ReportLanguage language, bool details = false) {
    std::vector<std::string> headings;
    for (std::size_t column = 0; column < screen::TableColumnCount(); ++column) {
        headings.emplace_back(screen::TableHeading(column, language, {false, false, details}));
    }
    return headings;
}

// The register's facts come last, hidden by the window for a register
// without them; beside them the id is headed as the application number.
TEST(TableCells, HeadEveryColumnOfTheWindowsTableInEitherLanguage) {
    EXPECT_EQ(Headings(screen::ReportLanguage::Japanese),
              (std::vector<std::string>{"順位", "調査した商標", "登録番号", "称呼", "対比した称呼", "N", "T", "T+N", "判断",
                                        "称呼の数", "一部一致", "登録番号", "商標"}));
    EXPECT_EQ(Headings(screen::ReportLanguage::English),
              (std::vector<std::string>{"#", "candidate", "id", "reading", "judged as", "N", "T", "T+N", "verdict",
                                        "readings", "part", "registration", "mark"}));
    EXPECT_EQ(Headings(screen::ReportLanguage::Japanese, true),
              (std::vector<std::string>{"順位", "調査した商標", "出願番号", "称呼", "対比した称呼", "N", "T", "T+N", "判断",
                                        "称呼の数", "一部一致", "登録番号", "商標"}));
    EXPECT_EQ(Headings(screen::ReportLanguage::English, true)[2], "application");
}

TEST(TableCells, ShowEachRowsTextsAndTheNamesAsJudgedInUtf8) {
    const std::vector<screen::ReportRow> rows = testing_support::SampleReportRows();
    EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"1", "ｻﾝｼｰﾙ", "R0000012", "サンジール", "ｻﾝｼｰﾙ / ｻﾝｼﾞｰﾙ",
                                                            "0", "30", "30", "類似", "3", "一部一致（語頭） ｻﾝｼﾞｰﾙ", "", ""}));
    EXPECT_EQ(CellTexts(rows[2]), (std::vector<std::string>{"3", "ABC", "=1+2,\"<b>\"", "A&B<i>", "ABC / ABD", "-40",
                                                            "95", "55", "非類似", "2", "", "", ""}));
    screen::ReportRow registered = rows[2];
    registered.registration = "6000001";
    registered.markWritten = "白梅";
    EXPECT_EQ(CellTexts(registered).back(), "白梅");
    EXPECT_EQ(CellTexts(registered)[11], "6000001");
}

TEST(TableCells, GiveNumbersOnlyForTheNumericColumns) {
    const screen::ReportRow row = testing_support::SampleReportRows()[2];
    std::vector<std::optional<std::int64_t>> numbers;
    for (std::size_t column = 0; column < screen::TableColumnCount(); ++column) {
        numbers.push_back(screen::TableCellOf(row, column).number);
    }
    EXPECT_EQ(numbers, (std::vector<std::optional<std::int64_t>>{3, std::nullopt, std::nullopt, std::nullopt,
                                                                 std::nullopt, -40, 95, 55, std::nullopt, 2,
                                                                 std::nullopt, std::nullopt, std::nullopt}));
}

}  // namespace
