// The screen report: marks ranked, top, the TSV and JSON lines and the summary.
#include "screen/report/line_report.h"
#include "screen/listed_marks.h"
#include "screen/register_screen.h"
#include "screen/screen_summary.h"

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

std::string Header(const screen::LineForm& form) {
    std::string header;
    screen::AppendHeader(form, header);
    return header;
}

std::vector<std::uint64_t> LinesOf(const ScreenResult& result, const std::vector<screen::ListedMark>& listed) {
    std::vector<std::uint64_t> lines;
    for (const auto& mark : listed) lines.push_back(result.readings.Record(mark.index).line);
    return lines;
}

TEST(ScreenReportTest, ListsEachMarkOnceUnderItsBestReadingRankedByTPlusNWithTiesInRegisterOrder) {
    ScreenResult result;
    const std::int32_t valueTs[] = {10, -5, 10, 0, -5, 10, 3};
    const char* ids[] = {"M1", "", "M2", "M1", "", "M3", "M2"};
    screen::MarkTally marks;
    for (std::uint64_t line = 0; line < 7; ++line) {
        result.readings.push_back(Reading(line + 1, valueTs[line], ids[line]));
        marks.Add(ids[line]);
    }
    marks.Add("M1");  // a reading of M1 that was not kept
    marks.Seal();
    const auto listed = screen::ListedMarks(result, marks, std::nullopt);
    EXPECT_EQ(LinesOf(result, listed), (std::vector<std::uint64_t>{2, 5, 4, 7, 6}));
    std::vector<std::uint32_t> readings;
    for (const auto& mark : listed) readings.push_back(mark.readings);
    EXPECT_EQ(readings, (std::vector<std::uint32_t>{1, 1, 3, 2, 1}));
    EXPECT_EQ(LinesOf(result, screen::ListedMarks(result, marks, 3)), (std::vector<std::uint64_t>{2, 5, 4}));
    EXPECT_EQ(screen::ListedMarks(result, marks, 100).size(), 5u);
}

// The TSV doubles the backslash, so that its escapes read back; JSON escapes
// as JSON does.
TEST(ScreenReportTest, WritesTsvWithAHeaderAndJsonLinesWithEscapes) {
    ScreenResult result;
    result.readings.push_back(Reading(3, 5, "R\"1\\\x01"));
    // A double-byte character in a name as judged: "\x82\xa0" is あ.
    ScreenedReading doubleByte = Reading(9, 40, "R2");
    doubleByte.judged.mark2 = K("ｱ") + "\x82\xa0";
    // Found through a run of the candidate's units.
    doubleByte.part = {screen::PartMatch::InCandidate, screen::PartPlace::Middle, 2, 4, K("ｲｳｴ")};
    result.readings.push_back(doubleByte);
    screen::MarkTally marks;
    for (const char* id : {"R\"1\\\x01", "R\"1\\\x01", "R2"}) marks.Add(id);
    marks.Seal();
    const auto listed = screen::ListedMarks(result, marks, std::nullopt);
    std::ostringstream tsv;
    tsv << Header({screen::ReportFormat::Tsv, false});
    screen::WriteLines(result.readings, listed, {screen::ReportFormat::Tsv, false}, "", tsv);
    EXPECT_EQ(tsv.str(),
              "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\treadings\tmatch\tpart\tplace\n"
              "3\tR\"1\\\\\x01\tｱｲ\tｱｲ / ｱｲ\t30\t5\t35\t類似\t2\twhole\t\t\n"
              "9\tR2\tｱｲ\tｱｲ / ｱあ\t30\t40\t70\t非類似\t1\tin-candidate\tｲｳｴ\tmiddle\n");
    EXPECT_EQ(Header({screen::ReportFormat::JsonLines, true}), "");
    std::ostringstream json;
    screen::WriteLines(result.readings, listed, {screen::ReportFormat::JsonLines, false}, "", json);
    EXPECT_EQ(json.str(),
              "{\"line\":3,\"id\":\"R\\\"1\\\\\\u0001\",\"reading\":\"ｱｲ\",\"judged_as\":[\"ｱｲ\",\"ｱｲ\"],"
              "\"N\":30,\"T\":5,\"T+N\":35,\"verdict\":\"類似\",\"readings\":2,\"match\":\"whole\",\"part\":\"\","
              "\"place\":\"\"}\n"
              "{\"line\":9,\"id\":\"R2\",\"reading\":\"ｱｲ\",\"judged_as\":[\"ｱｲ\",\"ｱあ\"],"
              "\"N\":30,\"T\":40,\"T+N\":70,\"verdict\":\"非類似\",\"readings\":1,\"match\":\"in-candidate\","
              "\"part\":\"ｲｳｴ\",\"place\":\"middle\"}\n");
}

TEST(ScreenReportTest, NamesTheCandidateInItsColumnWhenThereAreSeveral) {
    ScreenResult result;
    result.readings.push_back(Reading(3, 5, "R1"));
    screen::MarkTally marks;
    marks.Add("R1");
    marks.Seal();
    const std::string candidate = "ｱｲ";
    std::ostringstream tsv;
    tsv << Header({screen::ReportFormat::Tsv, true});
    screen::WriteLines(result.readings, screen::ListedMarks(result, marks, std::nullopt), {screen::ReportFormat::Tsv, true},
                       candidate, tsv);
    EXPECT_EQ(tsv.str(),
              "candidate\tline\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\treadings\tmatch\tpart\tplace\n"
              "ｱｲ\t3\tR1\tｱｲ\tｱｲ / ｱｲ\t30\t5\t35\t類似\t1\twhole\t\t\n");
    std::ostringstream json;
    screen::WriteLines(result.readings, screen::ListedMarks(result, marks, std::nullopt),
                       {screen::ReportFormat::JsonLines, true}, candidate, json);
    EXPECT_EQ(json.str().rfind("{\"candidate\":\"ｱｲ\",\"line\":3,", 0), 0u) << json.str();
}

TEST(ScreenReportTest, SummaryCountsEveryReasonMarksAndOtherGoodsAndListsSkippedLinesOnRequest) {
    ScreenResult result;
    result.readingsRead = 10;
    result.judged = 6;
    result.similar = 2;
    result.skipped[static_cast<std::size_t>(screen::SkipReason::NotText)] = 1;
    result.skipped[static_cast<std::size_t>(screen::SkipReason::UnequalLength)] = 3;
    result.skippedLines = {{4, screen::SkipReason::NotText, {}, {}}};
    result.similarMarks.Add("M1");
    result.similarMarks.Add("M1");
    result.similarMarks.Seal();
    result.otherGoods = 5;
    result.malformedGroupCodes = 2;
    screen::MarkTally marks;
    for (const char* id : {"M1", "M1", "M2", "M3", ""}) marks.Add(id);
    marks.Seal();
    std::ostringstream brief;
    screen::WriteSummary(result, marks, screen::ReportSettings{}, false, brief);
    EXPECT_EQ(brief.str(),
              "10 readings read, 6 judged, 2 similar, 4 skipped\n"
              "  1 not UTF-8 text\n"
              "  3 a different number of sound units\n"
              "4 marks read, 1 similar\n");
    std::ostringstream verbose;
    screen::ReportSettings padded;
    padded.groups = true;
    padded.padded = true;
    screen::WriteSummary(result, marks, padded, true, verbose);
    EXPECT_EQ(verbose.str(), "line 4: not UTF-8 text\n"
                             "10 readings read, 6 judged, 2 similar, 4 skipped\n"
                             "  1 not UTF-8 text\n"
                             "  3 sound units differing by 3 or more\n"
                             "4 marks read, 1 similar\n"
                             "5 readings of other goods not judged, 2 malformed group codes\n");
}

}  // namespace
