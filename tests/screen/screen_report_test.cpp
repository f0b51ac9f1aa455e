// The screen report: ranking, top and the TSV and JSON lines.
#include "screen/screen_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/cp932.h"

namespace {

using testing_support::K;
using screen::ScreenedReading;
using screen::ScreenResult;

ScreenedReading Reading(std::uint64_t line, std::int32_t valueT, std::string id = "") {
    ScreenedReading reading;
    reading.line = line;
    reading.id = std::move(id);
    reading.reading = "ｱｲ";
    reading.judged = {K("ｱｲ"), K("ｱｲ"), 30, valueT};
    reading.similar = valueT + 30 < 50;
    return reading;
}

std::vector<std::uint64_t> LinesOf(const std::vector<const ScreenedReading*>& ranked) {
    std::vector<std::uint64_t> lines;
    for (const auto* reading : ranked) lines.push_back(reading->line);
    return lines;
}

TEST(ScreenReportTest, RanksByTPlusNWithTiesInRegisterOrder) {
    ScreenResult result;
    const std::int32_t valueTs[] = {10, -5, 10, 0, -5, 10, 3};
    for (std::uint64_t line = 0; line < 7; ++line) result.readings.push_back(Reading(line + 1, valueTs[line]));
    EXPECT_EQ(LinesOf(screen::RankedReadings(result, std::nullopt)),
              (std::vector<std::uint64_t>{2, 5, 4, 7, 1, 3, 6}));
    EXPECT_EQ(LinesOf(screen::RankedReadings(result, 5)), (std::vector<std::uint64_t>{2, 5, 4, 7, 1}));
    EXPECT_EQ(LinesOf(screen::RankedReadings(result, 100)).size(), 7u);
}

TEST(ScreenReportTest, WritesTsvWithAHeaderAndJsonLinesWithEscapes) {
    ScreenResult result;
    result.readings.push_back(Reading(3, 5, "R\"1\\\x01"));
    const auto ranked = screen::RankedReadings(result, std::nullopt);
    std::ostringstream tsv;
    screen::WriteReadings(ranked, screen::ReportFormat::Tsv, tsv);
    EXPECT_EQ(tsv.str(),
              "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\n"
              "3\tR\"1\\\x01\tｱｲ\tｱｲ / ｱｲ\t30\t5\t35\t類似\n");
    std::ostringstream json;
    screen::WriteReadings(ranked, screen::ReportFormat::JsonLines, json);
    EXPECT_EQ(json.str(),
              "{\"line\":3,\"id\":\"R\\\"1\\\\\\u0001\",\"reading\":\"ｱｲ\",\"judged_as\":[\"ｱｲ\",\"ｱｲ\"],"
              "\"N\":30,\"T\":5,\"T+N\":35,\"verdict\":\"類似\"}\n");
}

TEST(ScreenReportTest, SummaryCountsEveryReasonAndListsSkippedLinesOnRequest) {
    ScreenResult result;
    result.readingsRead = 10;
    result.judged = 6;
    result.similar = 2;
    result.skipped[static_cast<std::size_t>(screen::SkipReason::NotText)] = 1;
    result.skipped[static_cast<std::size_t>(screen::SkipReason::UnequalLength)] = 3;
    result.skippedLines = {{4, screen::SkipReason::NotText}};
    std::ostringstream brief;
    screen::WriteSummary(result, false, brief);
    EXPECT_EQ(brief.str(),
              "10 readings read, 6 judged, 2 similar, 4 skipped\n"
              "  1 not UTF-8 text\n"
              "  3 ０を入れて文字の長さを揃えてください！\n");
    std::ostringstream verbose;
    screen::WriteSummary(result, true, verbose);
    EXPECT_EQ(verbose.str(), "line 4: not UTF-8 text\n" + brief.str());
}

}  // namespace
