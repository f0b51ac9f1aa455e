// Screening register exports: several candidates in one pass, CSV with a
// header and code page 932 read as the plain register, and the group filter.
#include "screen/register_screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/loaded_tables.h"
#include "platform/text/cp932_text.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"
#include "tools/register_generator.h"

namespace {

using screen::ScreenResult;
using screen::ScreenSettings;
using testing_support::SampleTables;

// What a candidate's screen gave, as text to compare.
std::string Described(const ScreenResult& result) {
    std::ostringstream text;
    text << result.readingsRead << " read, " << result.judged << " judged, " << result.similar << " similar, "
         << result.otherGoods << " other goods, " << result.malformedGroupCodes << " malformed;";
    for (const auto count : result.skipped) text << ' ' << count;
    text << '\n';
    for (const auto& r : result.readings) {
        text << r.line << ' ' << r.id << ' ' << r.reading << ' ' << r.judged.valueN << ' ' << r.judged.valueT << '\n';
    }
    return text.str();
}

class ExportScreenTest : public testing::Test {
protected:
    void SetUp() override {
        dir_.WriteFile("kesvoaiu.dat", SampleTables::Kana().Text());
        dir_.WriteFile("kesvoabc.dat", SampleTables::Alphabet().Text());
    }

    screen::RegisterResults Screen(const std::string& bytes, const ScreenSettings& settings) const {
        return screen::ScreenRegister(bytes, settings, engine::LoadedTables::LoadFromWorkingDirectory());
    }

    testing_support::ScratchDirectory dir_;
};

tools::RegisterShape MarksWithGroups(tools::RegisterSyntax syntax) {
    tools::RegisterShape shape{30000, 4, tools::ReadingForm::HalfWidth};
    shape.mostReadings = 3;
    shape.groups = true;
    shape.syntax = syntax;
    return shape;
}

TEST_F(ExportScreenTest, SeveralCandidatesInOnePassGiveWhatEachGivesAlone) {
    const std::string bytes = tools::GenerateRegister(MarksWithGroups(tools::RegisterSyntax::Tsv));
    const std::vector<std::string> candidates{"ｱｲｳｴ", "ｶｷｸ", "ABCD", "ｻｼｽｾｿ"};
    ScreenSettings together;
    together.candidates = candidates;
    together.pad = true;
    together.threads = 3;
    const screen::RegisterResults all = Screen(bytes, together);
    ASSERT_EQ(all.candidates.size(), candidates.size());
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        SCOPED_TRACE(candidates[c]);
        ScreenSettings alone = together;
        alone.candidates = {candidates[c]};
        const screen::RegisterResults one = Screen(bytes, alone);
        EXPECT_EQ(Described(all.candidates[c]), Described(one.candidates[0]));
        EXPECT_EQ(all.candidates[c].similarMarks.Marks(), one.candidates[0].similarMarks.Marks());
    }
    EXPECT_GT(all.candidates[0].similar, 0u);
}

TEST_F(ExportScreenTest, ACsvExportWithAHeaderInCodePage932ReadsAsThePlainRegister) {
    const std::string tsv = tools::GenerateRegister(MarksWithGroups(tools::RegisterSyntax::Tsv));
    tools::RegisterShape csvShape = MarksWithGroups(tools::RegisterSyntax::Csv);
    csvShape.header = true;
    const std::string csv = platform::CheckedUtf8ToCp932(tools::GenerateRegister(csvShape)).bytes;
    ScreenSettings plain;
    plain.candidates = {"ｱｲｳｴ"};
    plain.keepAll = true;
    ScreenSettings exported = plain;
    exported.syntax = screen::FieldSyntax::Csv;
    exported.encoding = screen::TextEncoding::Cp932;
    exported.header = true;
    exported.columns = screen::RecordColumns{0, 1, 2, false};
    const screen::RegisterResults fromTsv = Screen(tsv, plain);
    const screen::RegisterResults fromCsv = Screen(csv, exported);
    // The header is line 1 of the export, so every line comes one later.
    std::string shifted;
    for (const auto& r : fromTsv.candidates[0].readings) {
        shifted += std::to_string(r.line + 1) + ' ' + r.id + ' ' + r.reading + '\n';
    }
    std::string got;
    for (const auto& r : fromCsv.candidates[0].readings) got += std::to_string(r.line) + ' ' + r.id + ' ' + r.reading + '\n';
    EXPECT_EQ(got, shifted);
    EXPECT_EQ(fromCsv.candidates[0].judged, fromTsv.candidates[0].judged);
    EXPECT_EQ(fromCsv.marks.Marks(), fromTsv.marks.Marks());
}

TEST_F(ExportScreenTest, AByteOrderMarkAndTheHeaderAreNotScreened) {
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.keepAll = true;
    settings.header = true;
    const screen::RegisterResults results = Screen("\xEF\xBB\xBFid\treading\nR1\tｱｲｳ\n", settings);
    EXPECT_EQ(results.candidates[0].readingsRead, 1u);
    ASSERT_EQ(results.candidates[0].readings.size(), 1u);
    EXPECT_EQ(results.candidates[0].readings[0].line, 2u);
    EXPECT_EQ(results.marks.Marks(), 1u);
    settings.header = false;
    // Without a header the mark only goes: the first line is a mark like the others.
    const screen::RegisterResults plain = Screen("\xEF\xBB\xBFR0\tｱｲｳ\nR1\tｱｲｳ\n", settings);
    ASSERT_EQ(plain.candidates[0].readings.size(), 2u);
    EXPECT_EQ(plain.candidates[0].readings[0].id, "R0");
}

TEST_F(ExportScreenTest, OnlyMarksSharingAWantedGroupAreJudgedAndMalformedCodesAreCounted) {
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.keepAll = true;
    settings.columns = screen::RecordColumns{0, 1, 2, false};
    settings.groups.emplace(std::get<std::vector<screen::SimilarGroup>>(screen::ParseGroupList("25A01,35K03")));
    const std::string bytes =
        "R1\tｱｲｳ\t09A01, 25a01\n"   // shares 25A01, written small
        "R2\tｱｲｳ\t09A01;42B02\n"    // other goods
        "R3\tｱｲｳ\t25A1 35K03\n"     // one malformed code beside a wanted one
        "R4\tｱｲｳ\tXX;YY\n"          // nothing valid: other goods
        "R5\tｱｲｳ\n";                // no groups column
    const screen::RegisterResults results = Screen(bytes, settings);
    const screen::ScreenResult& result = results.candidates[0];
    std::vector<std::string> judged;
    for (const auto& r : result.readings) judged.push_back(r.id);
    EXPECT_EQ(judged, (std::vector<std::string>{"R1", "R3"}));
    EXPECT_EQ(result.otherGoods, 2u);
    EXPECT_EQ(result.malformedGroupCodes, 3u);
    EXPECT_EQ(result.skipped[static_cast<std::size_t>(screen::SkipReason::MissingColumn)], 1u);
    EXPECT_EQ(result.readingsRead, 5u);
}

}  // namespace
