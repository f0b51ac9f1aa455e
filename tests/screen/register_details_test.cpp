// The register's facts in the outputs: a register whose header names the
// registration number gives it in every format, its mark as written,
// codes and data's date on the page; one without gives what it always gave.
#include "screen/register_details.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/loaded_tables.h"
#include "screen/register_source.h"
#include "screen/screen_job.h"
#include "screen/screen_report.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"

namespace {

using testing_support::SampleTables;

// Five tab-separated columns: id, reading, groups, registration number and mark as written. The
// column numbers 1 to 3 chosen in the tests, and the zero-based 0 to 2 further down, point into
// this order, so moving a column means changing them too.
constexpr const char* kExportHeader = "出願番号\t称呼\t類似群コード\t登録番号\t商標";

// An export as vorud register export writes it: a registered mark and a
// pending one, both similar to the candidate.
std::string Export(const std::string& header, const std::string& lineEnd) {
    return header + lineEnd + "2020000001\tｱｲｳｴ\t30A01 25B02\t1234567\t白梅" + lineEnd +
           "2021000002\tｱｲｳｵ\t30A01\t\tアイウオ" + lineEnd;
}

class RegisterDetailsTest : public testing::Test {
protected:
    // Both table files have to be written before the load, which reads them from the working
    // directory.
    void SetUp() override {
        dir_.WriteFile("kesvoaiu.dat", SampleTables::Kana().Text());
        dir_.WriteFile("kesvoabc.dat", SampleTables::Alphabet().Text());
        tables_.emplace(engine::LoadedTables::LoadFromWorkingDirectory());
    }

    // Writes the text to disk and screens it by file name, so the register can be opened a second
    // time for its facts. Columns are chosen by number, with an empty name, so the same screen
    // runs under headers that name them differently.
    screen::ScreenOutcome Screen(const std::string& text) {
        dir_.WriteFile("register.tsv", text);
        screen::ScreenJob job;
        job.layout.header = true;
        job.layout.id = screen::ColumnChoice{"", 1};
        job.layout.reading = screen::ColumnChoice{"", 2};
        job.layout.groups = screen::ColumnChoice{"", 3};
        job.settings.candidates = {"ｱｲｳｴ"};
        job.settings.pad = true;
        job.settings.keepAll = true;
        return screen::RunScreenJob(job, std::string("register.tsv"), *tables_);
    }

    // Writes the outcome in one format and returns the text. The details pointer is null when the
    // outcome has none; otherwise it points into the outcome, which therefore has to outlive the
    // report.
    std::string Report(const screen::ScreenOutcome& outcome, screen::ReportFormat format) const {
        const std::vector<screen::CandidateLine> candidates{{"ｱｲｳｴ", std::nullopt, ""}};
        screen::ReportSettings settings;
        settings.format = format;
        const screen::ScreenReport report{candidates, *outcome.results, outcome.listed, *tables_, settings,
                                          screen::ReportFacts{}, nullptr,
                                          outcome.details ? &*outcome.details : nullptr};
        std::ostringstream out;
        screen::WriteReport(report, out);
        return out.str();
    }

    testing_support::ScratchDirectory dir_;
    // Optional because the tables can only be loaded once SetUp has written their files. Declared
    // after the directory, it is destroyed before it.
    std::optional<engine::LoadedTables> tables_;
};

// What an output holds of a register with the facts, and without them.
struct DetailsCase {
    const char* name;
    screen::ReportFormat format;
    bool withFacts;  // the header names 登録番号, 商標 and 類似群コード
    // Pieces of the output, line ends and separators included where the position matters:
    // "\t1234567\n" also proves that the number is the last column.
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
    // Read only when withFacts is false; null then means the plain header whose last two columns
    // are 番号 and 名.
    const char* header = nullptr;  // a header of the register's own without them
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DetailsInEachFormatTest : public RegisterDetailsTest, public testing::WithParamInterface<DetailsCase> {};

TEST_P(DetailsInEachFormatTest, ShowsTheFactsOnlyWhereTheRegisterCarriesThem) {
    const DetailsCase& row = GetParam();
    // The rows under the header stay the same in every case, so a difference in the output comes
    // from the column names alone.
    const std::string header = row.withFacts ? kExportHeader : row.header ? row.header : "出願番号\t称呼\t類似群コード\t番号\t名";
    screen::ScreenOutcome outcome = Screen(Export(header, "\n"));
    ASSERT_FALSE(outcome.failure) << outcome.failure->message;
    // Stops the test here if the facts are present or absent against the row, before the text is
    // searched.
    ASSERT_EQ(outcome.details.has_value(), row.withFacts);
    // The date is no column of the register, so it is set by hand after the screen. The page shows
    // 20261228 as 2026-12-28.
    if (outcome.details) outcome.details->dataDate = "20261228";
    const std::string text = Report(outcome, row.format);
    for (const std::string& part : row.holds) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    for (const std::string& part : row.lacks) EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DetailsInEachFormatTest,
    testing::Values(
        DetailsCase{"Tsv", screen::ReportFormat::Tsv, true,
                    {"\tplace\tregistration\n", "\t2020000001\tｱｲｳｴ\t", "\t1234567\n", "\t2021000002\tｱｲｳｵ\t"},
                    {"白梅", "30A01"}},
        DetailsCase{"Csv", screen::ReportFormat::Csv, true, {",place,registration\n", ",1234567\n", ",\n"}, {"白梅"}},
        DetailsCase{"Json", screen::ReportFormat::JsonLines, true,
                    {"\"id\":\"2020000001\"", "\"place\":\"\",\"registration\":\"1234567\",",
                     "\"place\":\"\",\"registration\":\"\","},
                    {"白梅"}},
        DetailsCase{"Html", screen::ReportFormat::Html, true,
                    {"<th>出願番号</th><th>登録番号</th><th>商標</th><th>称呼</th>",
                     "<th>類似群コード</th><th>データ基準日</th></tr>", "<td>2020000001</td><td>1234567</td><td>白梅</td>",
                     "<td>30A01 25B02</td><td>2026-12-28</td></tr>", "<td>2021000002</td><td></td><td>アイウオ</td>"},
                    {"<th>登録番号</th><th>称呼</th>"}},
        DetailsCase{"TsvWithout", screen::ReportFormat::Tsv, false, {"\tplace\n"}, {"registration"}},
        DetailsCase{"CsvWithout", screen::ReportFormat::Csv, false, {",place\n"}, {"registration"}},
        DetailsCase{"JsonWithout", screen::ReportFormat::JsonLines, false, {"\"place\":\"\",\"summary\""}, {"registration"}},
        DetailsCase{"HtmlWithout", screen::ReportFormat::Html, false, {"<th>登録番号</th><th>称呼</th>"},
                    {"出願番号", "データ基準日", "<th>商標</th>"}},
        // The ids are the registration numbers: nothing more to show.
        DetailsCase{"IdNamedRegistration", screen::ReportFormat::Tsv, false, {"\tplace\n"}, {"registration"},
                    "登録番号\t称呼\t類似群コード\t番号\t名"}),
    [](const testing::TestParamInfo<DetailsCase>& row) { return std::string(row.param.name); });

// The facts are read again line by line: they must be those of the line the
// screen kept, whatever its line ends and byte order mark.
struct LineEndCase {
    const char* name;
    // Bytes put before the header, empty or a byte order mark.
    std::string start;
    std::string lineEnd;
};

class DetailsOfEachLineEndTest : public RegisterDetailsTest, public testing::WithParamInterface<LineEndCase> {};

// Screens the register, then looks up each listed mark's facts by the line number its record kept.
// A second reading that counted lines differently, say by taking CR LF as two breaks, would find
// no facts or the other mark's.
TEST_P(DetailsOfEachLineEndTest, GivesEachListedMarkItsOwnFacts) {
    const screen::ScreenOutcome outcome = Screen(GetParam().start + Export(kExportHeader, GetParam().lineEnd));
    ASSERT_TRUE(outcome.details);
    // Both marks must be listed, or the loop below could pass having checked one or none.
    ASSERT_EQ(outcome.listed.at(0).size(), 2u);
    for (const screen::ListedMark& mark : outcome.listed[0]) {
        const screen::KeptRecord record = screen::RecordOf(*outcome.results, 0, mark);
        const std::optional<screen::LineDetails> facts = outcome.details->Of(record.line);
        ASSERT_TRUE(facts) << record.line;
        // The id tells which of the two rows is expected, so the check does not depend on the
        // order of the list.
        const bool registered = record.Id() == "2020000001";
        EXPECT_EQ(facts->registration, registered ? "1234567" : "");
        EXPECT_EQ(facts->written, registered ? "白梅" : "アイウオ");
        EXPECT_EQ(facts->groups, registered ? "30A01 25B02" : "30A01");
    }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, DetailsOfEachLineEndTest,
                         testing::Values(LineEndCase{"LineFeed", "", "\n"}, LineEndCase{"CrLf", "", "\r\n"},
                                         LineEndCase{"LoneCr", "", "\r"},
                                         LineEndCase{"ByteOrderMark", "\xEF\xBB\xBF", "\n"}),
                         [](const testing::TestParamInfo<LineEndCase>& row) { return std::string(row.param.name); });

// A register changed since the screen read it lends no mark another's number.
TEST_F(RegisterDetailsTest, ALineThatIsNoLongerTheKeptRecordGivesNoFacts) {
    dir_.WriteFile("changed.tsv", Export(kExportHeader, "\n"));
    std::string error;
    const std::unique_ptr<screen::RegisterSource> source = screen::RegisterSource::Open("changed.tsv", error);
    ASSERT_TRUE(source) << error;
    screen::RegisterLayout layout;
    layout.header = true;
    // Zero-based positions of id, reading and groups, unlike the column choices of a job, which
    // count from 1.
    const screen::RecordColumns columns{0, 1, 2, false};
    const auto facts = screen::DetailColumnsOf(kExportHeader, screen::FieldSyntax::Tsv, columns);
    ASSERT_TRUE(facts);
    const auto details = screen::ReadRegisterDetails(
        *source, layout, columns, *facts, {{2, "2020000001", "ｱｲｳｴ"}, {3, "2020000001", "ｱｲｳｵ"}});
    ASSERT_TRUE(details);
    ASSERT_TRUE(details->Of(2));
    EXPECT_EQ(details->Of(2)->registration, "1234567");
    EXPECT_FALSE(details->Of(3)) << "line 3 is another mark's now";
}

// Standard input can be read once only: its screen goes without the facts.
TEST_F(RegisterDetailsTest, ARegisterReadOnceGivesNoFacts) {
    // The header names the registration number just as in the cases with facts, so their absence
    // here comes from the source and not from the columns.
    const std::string text = Export(kExportHeader, "\n");
    const std::unique_ptr<screen::RegisterSource> source = screen::RegisterSource::InMemory(text);
    screen::ScreenJob job;
    job.layout.header = true;
    job.layout.id = screen::ColumnChoice{"", 1};
    job.layout.reading = screen::ColumnChoice{"", 2};
    job.settings.candidates = {"ｱｲｳｴ"};
    const screen::ScreenOutcome outcome = screen::RunScreenJob(job, *source, *tables_);
    // Results must be there, so that missing details cannot be put down to a screen that failed.
    ASSERT_TRUE(outcome.results);
    EXPECT_FALSE(outcome.details);
}

}  // namespace
