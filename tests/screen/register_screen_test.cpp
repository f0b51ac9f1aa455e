// Screening registers: agreement with single judgements, padding, skips and failures.
#include "screen/register_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>

#include <unistd.h>

#include "screen/judge/mark_padding.h"
#include "screen/register_source.h"
#include "screen/typed_mark.h"
#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "engine/sound_units.h"
#include "engine/t_coefficient.h"
#include "platform/core/errors.h"
#include "tests/support/cp932.h"
#include "tests/support/copied_source.h"
#include "tests/support/offset_source.h"
#include "tests/support/row_name.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"
#include "screen/screen_report.h"
#include "tools/register_generator.h"

namespace {

using testing_support::K;
using testing_support::SampleTables;
using screen::ScreenRegister;
using screen::ScreenResult;
using screen::ScreenSettings;
using screen::SkipReason;

// The single judgement of the two names, through the per-lookup file
// reading: the numbers as "N T" or the rejection as "rejected <number>".
std::string SingleJudgement(const std::string& mark1, const std::string& mark2) {
    // The check comes first because T is computed only for an accepted pair. A rejected pair
    // returns before ComputeT is reached, so its text depends on no lookup there.
    const engine::MarkCheck check = engine::CheckMarks(mark1, mark2);
    if (!check.Accepted()) return "rejected " + std::to_string(static_cast<int>(*check.rejection));
    std::int32_t valueT = 0;
    // T comes back through the reference. A lookup that finds no row leaves here as an exception
    // rather than as text, which is how the table failure test tells a broken table from a
    // rejected pair.
    engine::ComputeT(mark1, mark2, valueT);
    return std::to_string(check.valueN) + " " + std::to_string(valueT);
}

// Has the same "N T" form as an accepted SingleJudgement, so the two strings can be compared
// directly. Change the format in both places or every such comparison fails.
std::string Numbers(const screen::JudgedPair& judged) {
    return std::to_string(judged.valueN) + " " + std::to_string(judged.valueT);
}

// Everything a screen gave, as text to compare.
std::string Describe(const ScreenResult& result) {
    // Covers the counts, the kept readings, the listed skips and the line of a table failure. The
    // number of similar marks, stoppedAtSkip and the failure's message are not in the text, so a
    // test that cares about those has to compare them separately.
    std::ostringstream text;
    text << result.readingsRead << " read, " << result.judged << " judged, " << result.similar
         << " similar; skipped";
    // One number for each skip reason, zeros included and in the order of SkipReason's values, so
    // two results that skip equally many lines for different reasons still give different text.
    for (const auto count : result.skipped) text << ' ' << count;
    text << '\n';
    for (const auto& r : result.readings) {
        text << r.line << '\t' << r.id << '\t' << r.reading << '\t' << r.judged.mark1 << '\t'
             << r.judged.mark2 << '\t' << Numbers(r.judged) << '\t' << r.similar << '\n';
    }
    // The reason is written as its number. The lines come in the order the result holds them, so a
    // merge that put them out of register order would show as a difference.
    for (const auto& s : result.skippedLines) text << "skipped " << s.line << ' ' << static_cast<int>(s.reason) << '\n';
    if (result.tableFailure) text << "failed at " << result.tableFailure->line << '\n';
    return text.str();
}

class RegisterScreenTest : public testing::Test {
protected:
    // Both tables are written before each test body runs, because the loading and the single
    // judgement find them by file name in the working directory. A test that needs a damaged table
    // overwrites the file afterwards and before it loads.
    void SetUp() override {
        dir_.WriteFile(engine::kKanaTableFile, SampleTables::Kana().Text());
        dir_.WriteFile(engine::kAlphabetTableFile, SampleTables::Alphabet().Text());
    }
    // For tests of one candidate: it gives the first candidate's result and drops the rest, so
    // settings.candidates must not be empty. The tables are loaded anew on each call, so a table
    // file rewritten earlier in the test body takes effect here.
    ScreenResult Screen(const std::string& registerBytes, const ScreenSettings& settings) {
        const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
        // The results are a temporary that ends with this statement. The candidate is moved out
        // into the returned value, so nothing refers to the temporary afterwards.
        return std::move(ScreenRegister(registerBytes, settings, tables).candidates.front());
    }
    // Rows for ｱ to ｷ only, and the file ends there: a lookup of ﾝ, found in
    // no row, fails.
    void WriteKanaTableWithoutN() {
        const std::string kana = SampleTables::Kana().Text();
        std::size_t cut = 0;
        // Each turn finds the next CR LF and steps over its two bytes, so after eight turns the
        // cut stands just behind the eighth line break and no row is left half written.
        for (int line = 0; line < 8; ++line) cut = kana.find("\r\n", cut) + 2;
        dir_.WriteFile(engine::kKanaTableFile, kana.substr(0, cut));
    }

    // Screens the candidates in one pass, and each alone: each gets exactly
    // what it gets alone. Gives the pass's results.
    screen::RegisterResults ExpectEachAsAlone(const std::string& registerBytes, const ScreenSettings& settings) {
        // One set of tables serves the shared pass and the single ones, so a difference between
        // them can come only from sharing the pass.
        const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
        screen::RegisterResults together = ScreenRegister(registerBytes, settings, tables);
        EXPECT_EQ(together.candidates.size(), settings.candidates.size());
        // The size check above does not end the function when it fails, so the loop is bounded by
        // both sizes and cannot index past a short result.
        for (std::size_t c = 0; c < settings.candidates.size() && c < together.candidates.size(); ++c) {
            SCOPED_TRACE(testing_support::RowName(settings.candidates[c]));
            // A full copy with only the candidates replaced: folding, padding, workers and piece
            // size stay as in the shared pass.
            ScreenSettings one = settings;
            one.candidates = {settings.candidates[c]};
            const screen::RegisterResults alone = ScreenRegister(registerBytes, one, tables);
            EXPECT_EQ(Describe(together.candidates[c]), Describe(alone.candidates.front()));
            // Compared apart from the text because Describe leaves the count of similar marks out.
            EXPECT_EQ(together.candidates[c].similarMarks.Marks(), alone.candidates.front().similarMarks.Marks());
        }
        return together;
    }

    testing_support::ScratchDirectory dir_;
};

// Lines that cannot be judged, of every kind, to mix into a register.
const std::string kHostileLines = std::string("R\t\xFF\xFE\n\n\r\nR\t\nABC\n") +
                                  std::string("ｱ\0ｲ\n", 8) + std::string(3 << 19, 'x') + "\n";

TEST_F(RegisterScreenTest, EveryLineIsJudgedAsTheSingleJudgementJudgesIt) {
    // The three lines added by hand guarantee readings that a random register might lack: one
    // equal to the candidate ABCD, one with a zero in it, and one of ten kana.
    const std::string registerBytes =
        tools::GenerateRegister({3000, 11, tools::ReadingForm::Mixed}) + "R\tABCD\nR\tAB0\nR\tｱｲｳｴｵｶｷｸｹｺ\n";
    for (const bool fold : {false, true}) {
        std::uint64_t similar = 0;
        for (const char* candidate : {"ｷﾞｬﾗｸｼｰ", "ﾊﾟｲﾛｯﾄ", "ｱｲｳ", "ABCD", "ｶﾝｹﾞ"}) {
            ScreenSettings settings;
            settings.candidates = {candidate};
            settings.fold = fold;
            // With every judged reading kept and every skip listed, each line of the register
            // turns up in one of the two lists. That lets the test check all lines and not just
            // the similar ones.
            settings.keepAll = true;
            settings.recordSkips = true;
            const ScreenResult result = Screen(registerBytes, settings);
            std::istringstream lines(registerBytes);
            std::vector<std::string> readings;
            // The reading is what follows the first tab. For a line without a tab, find gives
            // npos, and npos + 1 wraps to 0, so the whole line is taken as the reading.
            for (std::string line; std::getline(lines, line);) readings.push_back(line.substr(line.find('\t') + 1));

            // The expected marks are typed with the same fold setting as the screen uses. Judging
            // the raw names would compare different marks whenever folding changes one.
            const std::string mark1 = screen::TypeMark(candidate, fold).mark;
            for (const auto& screened : result.readings) {
                const std::string mark2 = screen::TypeMark(readings[screened.line - 1], fold).mark;
                ASSERT_EQ(Numbers(screened.judged), SingleJudgement(mark1, mark2)) << screened.reading;
            }
            for (const auto& skipped : result.skippedLines) {
                SCOPED_TRACE("line " + std::to_string(skipped.line));
                const std::string mark2 = screen::TypeMark(readings[skipped.line - 1], fold).mark;
                // A skipped line must be one that the single check rejects too, and for the
                // matching reason. The rejection is read without a test for its presence, so this
                // loop relies on the check refusing the pair.
                ASSERT_EQ(screen::SkipReasonFor(*engine::CheckMarks(mark1, mark2).rejection), skipped.reason);
            }
            // No line of this register is empty, so judged and skipped lines together must make up
            // all of them. A line lost or counted twice would pass the two loops above but fail
            // here.
            EXPECT_EQ(result.readings.size() + result.skippedLines.size(), readings.size());
            EXPECT_GT(result.judged, 0u) << candidate;
            similar += result.similar;
        }
        // Summed over the five candidates, since a single one may have no similar reading. Without
        // a similar reading anywhere, the comparison would not have touched that outcome at all.
        EXPECT_GT(similar, 0u);
    }
}

TEST_F(RegisterScreenTest, GivesTheSameResultWhateverTheNumberOfWorkers) {
    std::string registerBytes;
    const std::string generated = tools::GenerateRegister({40000, 5, tools::ReadingForm::Mixed});
    // The generated text is cut at every 250000 bytes wherever that falls, so the hostile lines
    // may land in the middle of a line or even of a character. The broken remains are part of the
    // register under test, and the workers meet bad lines throughout it.
    for (std::size_t start = 0; start < generated.size(); start += 250000) {
        registerBytes += generated.substr(start, 250000) + kHostileLines;
    }
    ScreenSettings settings;
    settings.candidates = {"ｷﾞｬﾗｸｼｰ"};
    settings.fold = true;
    settings.pad = true;
    settings.keepAll = true;
    settings.recordSkips = true;
    // One worker gives the reference. The seven-worker run then has to reproduce it in full,
    // including the order of readings and skips, whichever worker finishes first.
    settings.threads = 1;
    const std::string alone = Describe(Screen(registerBytes, settings));
    settings.threads = 7;
    EXPECT_EQ(Describe(Screen(registerBytes, settings)), alone);
}

TEST_F(RegisterScreenTest, CountsEveryLineThatCannotBeJudgedWithItsLineNumber) {
    const std::string registerBytes = std::string("ｱｲｳ\r\n") +   // 1: judged, CR LF
                                      "\n" +                      // 2: empty
                                      "R3\tｱ\xFFｲ\n" +            // 3: not UTF-8, so refused
                                      "R4\tｱｲ" + '\0' + "ｳ\n" +  // 4: NUL
                                      "\r\n" +                    // 5: empty
                                      "R6\t\n" +                  // 6: no reading
                                      std::string(2 << 20, 'A') + "\n" +  // 7: enormous
                                      "ABC\n" +                   // 8: Latin against kana
                                      "ｱｲ\rｳ\n" +                 // 9, 10: a lone CR ends a line too
                                      "ｲｱｳ";                      // 11: no final line break
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.keepAll = true;
    settings.recordSkips = true;
    const ScreenResult result = Screen(registerBytes, settings);
    EXPECT_EQ(result.readingsRead, 9u);
    EXPECT_EQ(result.judged, 2u);
    ASSERT_EQ(result.readings.size(), 2u);
    EXPECT_EQ(result.readings[0].line, 1u);
    EXPECT_EQ(result.readings[1].line, 11u);
    // ｲｱｳ is the candidate ｱｲｳ with its first two units exchanged, so T is the fixed value of the
    // swap rule. It also shows that the last line is judged although no line break ends it.
    EXPECT_EQ(result.readings[1].judged.valueT, engine::kSwapT);
    std::vector<std::pair<std::uint64_t, SkipReason>> skipped;
    for (const auto& s : result.skippedLines) skipped.emplace_back(s.line, s.reason);
    EXPECT_EQ(skipped, (std::vector<std::pair<std::uint64_t, SkipReason>>{
                           {3, SkipReason::MixedScript},
                           {4, SkipReason::NotText},
                           {6, SkipReason::NoReading},
                           {7, SkipReason::LineTooLong},
                           {8, SkipReason::MixedScript},
                           {9, SkipReason::UnequalLength},
                           {10, SkipReason::UnequalLength}}));
    EXPECT_EQ(result.skipped[static_cast<std::size_t>(SkipReason::NotText)], 1u);
}

TEST_F(RegisterScreenTest, AnyCandidateAndAnyBytesEndInCountsNotACrash) {
    // Seven lines count as read: five of the hostile lines, since two of those are empty, then
    // ｱｲｳ, then the run of 300 NULs that ends the register without a line break.
    const std::string registerBytes = kHostileLines + "ｱｲｳ\n" + std::string(300, '\0');
    // Built as strings with explicit lengths where it matters: a NUL written as a plain literal
    // would end the C string and merely repeat the empty candidate.
    for (const std::string& candidate : {std::string(), std::string(50, 'A'), std::string("\xFF"),
                                        std::string("ｧ"), std::string(1, '\0')}) {
        ScreenSettings settings;
        settings.candidates = {candidate};
        settings.fold = true;
        settings.pad = true;
        const ScreenResult result = Screen(registerBytes, settings);
        EXPECT_EQ(result.judged, 0u);
        EXPECT_EQ(result.readingsRead, 7u);
    }
}

TEST_F(RegisterScreenTest, StrictStopsAtTheFirstLineThatCannotBeJudged) {
    std::string registerBytes;
    for (int line = 1; line <= 60000; ++line) {
        registerBytes += line == 30001 || line == 40001 || line == 59000 ? "ABC\n" : "ｱｲｳ\n";
    }
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.stopAtFirstSkip = true;
    settings.threads = 8;
    const ScreenResult result = Screen(registerBytes, settings);
    EXPECT_TRUE(result.stoppedAtSkip);
    // recordSkips is off here, yet the line that stopped the screen is listed, and it alone: the
    // other two bad lines lie behind the stop.
    ASSERT_EQ(result.skippedLines.size(), 1u);
    EXPECT_EQ(result.skippedLines[0].line, 30001u);
    EXPECT_EQ(result.readingsRead, 30001u);
}

TEST_F(RegisterScreenTest, TableFailureStopsAtTheFirstLineWhoseLookupFails) {
    WriteKanaTableWithoutN();
    std::string registerBytes;
    for (int line = 1; line <= 50000; ++line) {
        // Two lines need the missing row, far apart, so that different workers can run into them.
        // The failure reported has to be the earlier one, whichever happens first in time.
        registerBytes += line == 20001 || line == 45000 ? "ｱｲﾝ\n" : "ｱｲｳ\n";
    }
    ScreenSettings settings;
    settings.candidates = {"ｱｲｶ"};
    settings.threads = 8;
    const ScreenResult result = Screen(registerBytes, settings);
    ASSERT_TRUE(result.tableFailure.has_value());
    EXPECT_EQ(result.tableFailure->line, 20001u);
    EXPECT_EQ(result.tableFailure->message, platform::EListError().Message());
    // The single judgement meets the same shortened table: ｱｲｶ against ｱｲｳ still has its rows and
    // gives numbers, while ｱｲﾝ throws. The screen turns that exception into a result with a line
    // and a message.
    EXPECT_EQ(SingleJudgement(K("ｱｲｶ"), K("ｱｲｳ")).find("rejected"), std::string::npos);
    EXPECT_THROW(SingleJudgement(K("ｱｲｶ"), K("ｱｲﾝ")), platform::EListError);
}

struct PaddingCase {
    const char* candidate;
    const char* reading;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PaddingCase. Without it, a failing case would be shown as the raw bytes of two pointers.
void PrintTo(const PaddingCase& c, std::ostream* os) {
    testing_support::PrintText(c.candidate, os);
    *os << " against ";
    testing_support::PrintText(c.reading, os);
}

class RegisterPaddingTest : public RegisterScreenTest,
                            public testing::WithParamInterface<PaddingCase> {};

// Works out the answer by trying each padded form through the single judgement, then asks the
// screen for the same pair. For ｱｲｳｴ against ｱｲｴ the zero can stand in four places: 0ｱｲｴ, ｱ0ｲｴ,
// ｱｲ0ｴ and ｱｲｴ0.
TEST_P(RegisterPaddingTest, KeepsTheLowestTPlusNOfEveryPlacementOfTheZeros) {
    const std::string mark1 = K(GetParam().candidate);
    const std::string mark2 = K(GetParam().reading);
    // Length is counted in sound units, not bytes: ｷﾞｬ is one unit although it is written with
    // three characters. The side with fewer units gets the zeros, so ｱｲ against ｱｲｳｴ pads the
    // candidate with two.
    const bool candidateShorter = engine::CountSoundUnits(mark1) < engine::CountSoundUnits(mark2);
    const int zeros = static_cast<int>(candidateShorter ? engine::CountSoundUnits(mark2) - engine::CountSoundUnits(mark1)
                                                        : engine::CountSoundUnits(mark1) - engine::CountSoundUnits(mark2));
    std::string bestPair;
    std::int32_t best = std::numeric_limits<std::int32_t>::max();
    for (const std::string& padded : screen::PaddedMarks(candidateShorter ? mark1 : mark2, zeros)) {
        // Whichever side was padded, the candidate stays first and the reading second, as the
        // screen reports them. Exchanging them would make the text of the pair differ even where
        // the numbers agree.
        const std::string& first = candidateShorter ? padded : mark1;
        const std::string& second = candidateShorter ? mark2 : padded;
        std::istringstream numbers(SingleJudgement(first, second));
        std::int32_t valueN = 0, valueT = 0;
        numbers >> valueN >> valueT;
        // The comparison is strict, so of several placements with the same sum the first one
        // stays. The screen is held to that choice too, because the padded marks are compared
        // below and not just the sum.
        if (valueN + valueT < best) best = valueN + valueT, bestPair = first + "/" + second;
    }
    ASSERT_FALSE(bestPair.empty());

    ScreenSettings settings;
    settings.candidates = {GetParam().candidate};
    settings.pad = true;
    settings.keepAll = true;
    const ScreenResult result = Screen(std::string(GetParam().reading) + "\n", settings);
    ASSERT_EQ(result.readings.size(), 1u);
    const auto& judged = result.readings[0].judged;
    // The judged marks are the padded ones, zeros included, so this checks where the zeros went.
    EXPECT_EQ(judged.mark1 + "/" + judged.mark2, bestPair);
    EXPECT_EQ(judged.TPlusN(), best);
    // The sum alone would not notice N and T being wrong by opposite amounts. Judging the reported
    // marks once more pins each number.
    EXPECT_EQ(SingleJudgement(judged.mark1, judged.mark2), Numbers(judged));
}

// The pairs cover a shorter reading and a shorter candidate, one zero and two, kana and Latin.
INSTANTIATE_TEST_SUITE_P(Pairs, RegisterPaddingTest,
                         testing::Values(PaddingCase{"ｱｲｳｴ", "ｱｲｴ"}, PaddingCase{"ｱｲｳｴｵ", "ｱｳｵ"},
                                         PaddingCase{"ｱｲ", "ｱｲｳｴ"}, PaddingCase{"ｷﾞｬﾗｸｼｰ", "ｷｬﾗｸｰ"},
                                         PaddingCase{"ABCD", "ABD"}, PaddingCase{"AB", "ABCD"}),
                         [](const auto& row) {
                             // googletest accepts only ASCII letters, digits and underscores in a
                             // test name and needs each to be unique, so the kana pair cannot
                             // serve as the name directly.
                             return testing_support::PairName(row.param.candidate, row.param.reading);
                         });

TEST_F(RegisterScreenTest, PaddingLeavesWhatItCannotMendRejected) {
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳｴｵ"};
    settings.pad = true;
    settings.recordSkips = true;
    // Three units short; and a name that padding would take past ten bytes.
    const ScreenResult result = Screen("ｱｲ\nｷﾞｬｷﾞｬｷﾞｬ\n", settings);
    EXPECT_EQ(result.judged, 0u);
    // ｱｲ would need three zeros to reach five units. ｷﾞｬｷﾞｬｷﾞｬ has three units in nine bytes, so
    // its two zeros would make eleven. Both keep the reason they would have had without padding.
    EXPECT_EQ(result.skipped[static_cast<std::size_t>(SkipReason::UnequalLength)], 2u);
}

}  // namespace

namespace {

// --top keeps only the readings of the best marks as it goes, and they give
// exactly the first marks of the whole ranking, ties in register order, with
// marks of several readings spread over the register.
TEST_F(RegisterScreenTest, KeepingTheBestHoldsOnlyThoseOfTheWholeRanking) {
    tools::RegisterShape shape{200000, 9, tools::ReadingForm::HalfWidth};
    // Up to three readings may share a mark, so dropping readings along the way must not split a
    // mark or lose part of its count.
    shape.mostReadings = 3;
    const std::string registerBytes = tools::GenerateRegister(shape);
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳｴ"};
    settings.keepAll = true;
    settings.threads = 3;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const screen::RegisterResults all = ScreenRegister(registerBytes, settings, tables);
    // Gives each listed mark as the register line of its reading and its number of readings. The
    // lines are compared and not the indexes, because an index points into the readings that one
    // result holds, and a result that kept fewer numbers them differently.
    const auto listedLines = [](const screen::RegisterResults& results, std::size_t best) {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> lines;
        for (const screen::ListedMark& listed : screen::ListedMarks(results.candidates[0], results.marks, best)) {
            lines.emplace_back(results.candidates[0].readings.Record(listed.index).line, listed.readings);
        }
        return lines;
    };
    for (const std::size_t best : {std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
        SCOPED_TRACE(best);
        settings.keepBest = best;
        const screen::RegisterResults kept = ScreenRegister(registerBytes, settings, tables);
        // The results may hold up to twice what was asked for, for example 14 readings for the
        // best 7, but do not grow with the 200000 lines of the register.
        EXPECT_LE(kept.candidates[0].readings.size(), 2 * best);
        // Readings that are dropped still count as judged: keeping fewer changes what is held, not
        // the totals.
        EXPECT_EQ(kept.candidates[0].judged, all.candidates[0].judged);
        EXPECT_EQ(listedLines(kept, best), listedLines(all, best));
    }
}

// Counts of marks whose hashes went to a temporary file, four bytes at a
// time, come out as those held in memory: the register's marks, the
// similar ones, and the readings of every listed mark; ids in order (one
// reading a mark) and not (several, spread over the register).
TEST_F(RegisterScreenTest, MarksCountedInATemporaryFileCountAsInMemory) {
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    // One reading a mark gives ids in order. Up to three spreads a mark's readings over the
    // register, so its repeats have to be recognised far from each other.
    for (const unsigned readings : {1u, 3u}) {
        SCOPED_TRACE("readings a mark: up to " + std::to_string(readings));
        tools::RegisterShape shape{30000, 9, tools::ReadingForm::HalfWidth};
        shape.mostReadings = readings;
        const std::string registerBytes = tools::GenerateRegister(shape);
        ScreenSettings settings;
        settings.candidates = {"ｱｲｳｴ", "ｷﾞｬﾗｸｼｰ"};
        settings.keepAll = true;
        settings.threads = 3;
        const screen::RegisterResults held = ScreenRegister(registerBytes, settings, tables);
        // Tiny beside the marks of 30000 readings, so the counting cannot stay in memory. Nothing
        // else differs from the run before.
        settings.markMemory = 64;
        const screen::RegisterResults spilled = ScreenRegister(registerBytes, settings, tables);
        EXPECT_EQ(spilled.marks.Marks(), held.marks.Marks());
        for (std::size_t c = 0; c < settings.candidates.size(); ++c) {
            const auto listed = [&](const screen::RegisterResults& results) {
                std::vector<std::pair<std::uint32_t, std::uint32_t>> marks;
                // Both runs keep the same readings, so here the indexes themselves can be
                // compared.
                for (const screen::ListedMark& mark : screen::ListedMarks(results.candidates[c], results.marks, {})) {
                    marks.emplace_back(mark.index, mark.readings);
                }
                return marks;
            };
            // Guards the next two comparisons: two empty lists would be equal as well.
            EXPECT_GT(held.candidates[c].similarMarks.Marks(), 0u);
            EXPECT_EQ(spilled.candidates[c].similarMarks.Marks(), held.candidates[c].similarMarks.Marks());
            EXPECT_EQ(listed(spilled), listed(held));
        }
    }
}

// Lines of a screen's register from the first, as a register of their own.
std::string FirstLines(const std::string& registerBytes, std::uint64_t lines) {
    // Looks for LF only, so it fits registers whose lines end that way. FirstLines of "a\nb\nc"
    // gives "a\nb\n" for two lines and the whole text for three or more. Zero lines give an empty
    // string.
    std::size_t end = 0;
    for (std::uint64_t line = 0; line < lines && end < registerBytes.size(); ++line) {
        end = registerBytes.find('\n', end);
        end = end == std::string::npos ? registerBytes.size() : end + 1;
    }
    return registerBytes.substr(0, end);
}

// Asks to stop once it has been told of progress; notes whether two calls
// of a kind ever overlapped.
class StoppingObserver : public screen::ScreenObserver {
public:
    // The flag for a stop is set while the call still counts as inside, so a StopRequested that
    // begins after this call returns sees it.
    void Progressed(const screen::ScreenProgress&) override {
        Enter(progressing_);
        progressed_ = true;
        progressing_ = false;
    }
    bool StopRequested() override {
        Enter(asking_);
        const bool stop = progressed_;
        asking_ = false;
        return stop;
    }
    bool Overlapped() const { return overlapped_; }

private:
    // exchange gives the old value and sets the new one in a single step, so of two threads inside
    // the same kind of call the second finds true. A separate load and store could miss that.
    void Enter(std::atomic<bool>& inside) {
        if (inside.exchange(true)) overlapped_ = true;
        // Offers the processor to another thread while the flag is up, which makes an overlapping
        // call more likely to be seen.
        std::this_thread::yield();
    }

    // Each kind of call has its own flag, so a Progressed running beside a StopRequested is not
    // taken for an overlap. All four are atomic because calls may come from different worker
    // threads, and overlapped_ stays set once raised.
    std::atomic<bool> progressing_{false};
    std::atomic<bool> asking_{false};
    std::atomic<bool> overlapped_{false};
    std::atomic<bool> progressed_{false};
};

struct StopCase {
    const char* name;
    unsigned workers;
    bool inMemory;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class RegisterScreenStopTest : public RegisterScreenTest, public testing::WithParamInterface<StopCase> {};

// Stopped on request, a screen gives what it judged of the register, from
// the first line on, exactly as a screen of those lines alone, marked
// incomplete.
TEST_P(RegisterScreenStopTest, GivesTheLinesJudgedBeforeTheStopMarkedIncomplete) {
    const StopCase& c = GetParam();
    constexpr std::uint64_t kLines = 200000;
    const std::string registerBytes = tools::GenerateRegister({kLines, 5, tools::ReadingForm::Mixed});
    dir_.WriteFile("register.tsv", registerBytes);
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.keepAll = true;
    settings.recordSkips = true;
    settings.threads = c.workers;
    // Blocks of 64 KiB in pieces of 4 KiB are small against 200000 lines, so progress is told, and
    // the request to stop can be answered, well before the end.
    settings.blockBytes = 64 * 1024;
    settings.chunkBytes = 4 * 1024;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    std::string error;
    const std::unique_ptr<screen::RegisterSource> source =
        c.inMemory ? screen::RegisterSource::InMemory(registerBytes) : screen::RegisterSource::Open("register.tsv", error);
    ASSERT_NE(source, nullptr) << error;
    StoppingObserver observer;
    const screen::RegisterResults stopped = screen::Screen(*source, settings, tables, &observer);

    EXPECT_TRUE(stopped.incomplete);
    // A requested stop and a failed read are separate outcomes: the first sets incomplete, the
    // second gives a reason.
    EXPECT_FALSE(stopped.readFailure);
    EXPECT_LT(stopped.lines, kLines);
    EXPECT_FALSE(observer.Overlapped());
    // The register is cut to as many lines as the stopped screen reports and screened without an
    // observer. This holds only if the stop fell on a line boundary with no later line judged and
    // no earlier one left out.
    const screen::RegisterResults alone = ScreenRegister(FirstLines(registerBytes, stopped.lines), settings, tables);
    EXPECT_FALSE(alone.incomplete);
    EXPECT_EQ(alone.lines, stopped.lines);
    EXPECT_EQ(Describe(stopped.candidates.front()), Describe(alone.candidates.front()));
    EXPECT_EQ(stopped.marks.Marks(), alone.marks.Marks());
}

INSTANTIATE_TEST_SUITE_P(Sources, RegisterScreenStopTest,
                         testing::Values(StopCase{"FileOneWorker", 1, false}, StopCase{"FileFourWorkers", 4, false},
                                         StopCase{"MemoryOneWorker", 1, true},
                                         StopCase{"MemoryFourWorkers", 4, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Keeps every snapshot it is given.
class RecordingObserver : public screen::ScreenObserver {
public:
    // Appends without a lock. That relies on Progressed calls not overlapping, which the stop
    // tests check with StoppingObserver.
    void Progressed(const screen::ScreenProgress& progress) override { snapshots.push_back(progress); }
    std::vector<screen::ScreenProgress> snapshots;
};

// Progress comes at least once a block, never goes back, and ends at the
// whole register.
TEST_F(RegisterScreenTest, TellsProgressEveryBlockUpToTheWholeRegister) {
    constexpr std::uint64_t kLines = 50000;
    const std::string registerBytes = tools::GenerateRegister({kLines, 7, tools::ReadingForm::HalfWidth});
    dir_.WriteFile("register.tsv", registerBytes);
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.threads = 3;
    settings.blockBytes = 64 * 1024;
    std::string error;
    const std::unique_ptr<screen::RegisterSource> source = screen::RegisterSource::Open("register.tsv", error);
    ASSERT_NE(source, nullptr) << error;
    RecordingObserver observer;
    const screen::RegisterResults results =
        screen::Screen(*source, settings, engine::LoadedTables::LoadFromWorkingDirectory(), &observer);

    EXPECT_FALSE(results.incomplete);
    EXPECT_EQ(results.lines, kLines);
    // Integer division counts the full blocks of 65536 bytes. At 50000 lines the register is
    // longer than one block, so the bound is at least 1, and having passed it, back() below has a
    // snapshot to give.
    ASSERT_GE(observer.snapshots.size(), registerBytes.size() / settings.blockBytes);
    for (std::size_t s = 1; s < observer.snapshots.size(); ++s) {
        // Equal neighbours are allowed: a snapshot may repeat the one before, but may not fall
        // behind it.
        EXPECT_GE(observer.snapshots[s].bytesDone, observer.snapshots[s - 1].bytesDone);
        EXPECT_GE(observer.snapshots[s].linesDone, observer.snapshots[s - 1].linesDone);
    }
    const screen::ScreenProgress& last = observer.snapshots.back();
    EXPECT_EQ(last.bytesTotal, registerBytes.size());
    EXPECT_EQ(last.bytesDone, registerBytes.size());
    EXPECT_EQ(last.linesDone, kLines);
}

// A register file cut shorter after it was opened (and mapped) is not read
// past its new end as if it were whole: the screen ends with the reason,
// whatever the workers, and never with the process killed by the read.
// A register file cut shorter, mid-line, after it was opened is screened to
// its new end, the cut line its last: the same as those bytes alone,
// whatever the workers.
TEST_F(RegisterScreenTest, AFileCutShorterAfterItWasOpenedIsScreenedToItsNewEnd) {
    const std::string registerBytes = tools::GenerateRegister({200000, 7, tools::ReadingForm::HalfWidth});
    const std::string kept = registerBytes.substr(0, registerBytes.size() / 3);
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.keepAll = true;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const screen::RegisterResults alone = ScreenRegister(kept, settings, tables);
    for (const unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(std::to_string(threads) + " workers");
        dir_.WriteFile("register.tsv", registerBytes);
        std::string error;
        const std::unique_ptr<screen::RegisterSource> source = screen::RegisterSource::Open("register.tsv", error);
        ASSERT_NE(source, nullptr) << error;
        ASSERT_EQ(::truncate("register.tsv", static_cast<off_t>(kept.size())), 0);
        settings.threads = threads;
        const screen::RegisterResults cut = screen::Screen(*source, settings, tables);
        EXPECT_FALSE(cut.readFailure);
        EXPECT_EQ(cut.lines, alone.lines);
        EXPECT_EQ(Describe(cut.candidates.front()), Describe(alone.candidates.front()));
    }
}

struct KeptSkipsCase {
    const char* name;
    unsigned threads;
    std::size_t kept;
};

void PrintTo(const KeptSkipsCase& c, std::ostream* os) { *os << c.name; }

class KeptSkippedLinesTest : public RegisterScreenTest, public testing::WithParamInterface<KeptSkipsCase> {};

// Each candidate keeps the first skipped lines up to the number asked for,
// in register order whatever the workers, and counts the rest: together
// they are every skipped line an unbounded screen keeps.
TEST_P(KeptSkippedLinesTest, KeepsTheFirstSkippedLinesAndCountsTheRest) {
    const KeptSkipsCase& c = GetParam();
    std::string registerBytes;
    for (int line = 0; line < 3000; ++line) registerBytes += line % 3 ? "R\t\xFF\n" : "R\tｶﾞｯｷｰ\n";
    dir_.WriteFile("register.tsv", registerBytes);
    ScreenSettings settings;
    settings.candidates = {"ｶﾞｯｷｰ", "ｱｲｳ", "ﾀﾞｲｺﾝ"};
    settings.recordSkips = true;
    settings.threads = c.threads;
    settings.chunkBytes = 512;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    std::string error;
    const auto whole = screen::Screen(*screen::RegisterSource::Open("register.tsv", error), settings, tables);
    settings.skippedLinesKept = c.kept;
    const auto bounded = screen::Screen(*screen::RegisterSource::Open("register.tsv", error), settings, tables);
    for (std::size_t k = 0; k < settings.candidates.size(); ++k) {
        const ScreenResult& all = whole.candidates[k];
        const ScreenResult& some = bounded.candidates[k];
        // The faulty lines for every candidate, its refusals besides.
        const std::size_t total = all.skippedLines.size();
        ASSERT_GE(total, 2000u);
        ASSERT_EQ(some.skippedLines.size(), std::min(c.kept, total));
        for (std::size_t s = 0; s < some.skippedLines.size(); ++s) {
            EXPECT_EQ(some.skippedLines[s].line, all.skippedLines[s].line);
        }
        EXPECT_EQ(some.skippedLinesBeyond, total - some.skippedLines.size());
        EXPECT_EQ(some.skipped, all.skipped);
        EXPECT_EQ(some.similar, all.similar);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, KeptSkippedLinesTest,
                         testing::Values(KeptSkipsCase{"TenOneWorker", 1, 10}, KeptSkipsCase{"TenFourWorkers", 4, 10},
                                         KeptSkipsCase{"NoneFourWorkers", 4, 0},
                                         KeptSkipsCase{"MoreThanThereAre", 4, 5000}),
                         [](const auto& row) { return std::string(row.param.name); });

// Runs out of memory the third time it is told of progress, on the worker
// merging the pieces.
class ExhaustedObserver : public screen::ScreenObserver {
public:
    void Progressed(const screen::ScreenProgress&) override {
        if (++calls_ == 3) throw std::bad_alloc();
    }

private:
    std::atomic<int> calls_{0};
};

struct ExhaustionCase {
    const char* name;
    unsigned threads;
};

void PrintTo(const ExhaustionCase& c, std::ostream* os) { *os << c.name; }

class RegisterScreenExhaustionTest : public RegisterScreenTest, public testing::WithParamInterface<ExhaustionCase> {};

// Memory that runs out while the pieces are merged ends the screen with the
// failure: no worker is left waiting for a piece that will never be merged.
// A screen that hangs is ended by the alarm, and the test fails.
TEST_P(RegisterScreenExhaustionTest, MemoryRunningOutWhileMergingEndsTheScreen) {
    const ExhaustionCase& c = GetParam();
    const std::string registerBytes = tools::GenerateRegister({100000, 23, tools::ReadingForm::Mixed});
    dir_.WriteFile("register.tsv", registerBytes);
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.threads = c.threads;
    settings.blockBytes = 16 * 1024;
    settings.chunkBytes = 1024;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const auto screenUnderAnAlarm = [&] {
        alarm(20);
        std::string error;
        const std::unique_ptr<screen::RegisterSource> source = screen::RegisterSource::Open("register.tsv", error);
        ExhaustedObserver observer;
        try {
            screen::Screen(*source, settings, tables, &observer);
        } catch (const std::bad_alloc&) {
            std::_Exit(0);
        }
        std::_Exit(1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(screenUnderAnAlarm(), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Workers, RegisterScreenExhaustionTest,
                         testing::Values(ExhaustionCase{"FourWorkers", 4},
                                         ExhaustionCase{"OneWorker", 1}),
                         [](const auto& row) { return std::string(row.param.name); });

struct FailureCase {
    const char* name;
    bool atOffsets;
    unsigned threads;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class RegisterScreenFailureTest : public RegisterScreenTest, public testing::WithParamInterface<FailureCase> {};

// A register that cannot be read to its end gives the lines before the
// failure with its reason: never what reads as a complete screen, read from
// the start or in pieces at offsets.
TEST_P(RegisterScreenFailureTest, AReadFailureIsGivenWithTheLinesBeforeIt) {
    const FailureCase& c = GetParam();
    const std::string registerBytes = tools::GenerateRegister({40000, 3, tools::ReadingForm::Mixed});
    // Half the bytes, wherever that falls, so the failure may come in the middle of a line.
    const std::string before = registerBytes.substr(0, registerBytes.size() / 2);
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.keepAll = true;
    settings.threads = c.threads;
    settings.blockBytes = 64 * 1024;
    settings.chunkBytes = 4 * 1024;
    // The two sources meet the failure at the same byte: one is given just the first half of the
    // register, the other all of it with the offset from which reading fails.
    testing_support::CopiedSource fromTheStart(before, true);
    testing_support::OffsetSource atOffsets(registerBytes, before.size());
    // The cast gives both branches a common type: the two sources are different classes, and the
    // conditional operator would not find their shared base by itself.
    screen::RegisterSource& failing = c.atOffsets ? static_cast<screen::RegisterSource&>(atOffsets) : fromTheStart;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const screen::RegisterResults failed = screen::Screen(failing, settings, tables);

    EXPECT_EQ(failed.readFailure, testing_support::CopiedSource::kReadFailure);
    // Only readFailure reports this ending. incomplete is kept for a screen that was asked to
    // stop.
    EXPECT_FALSE(failed.incomplete);
    // What the failing read gave, and the unfinished line before it, is not
    // judged.
    EXPECT_GT(failed.lines, 0u);
    // Strictly fewer lines than the first half has line breaks, because lines that came with the
    // failing read are left out even where they are whole. The exact number depends on the piece
    // size, so only the bounds are checked.
    EXPECT_LT(failed.lines, static_cast<std::uint64_t>(std::count(before.begin(), before.end(), '\n')));
    const screen::RegisterResults alone = ScreenRegister(FirstLines(registerBytes, failed.lines), settings, tables);
    EXPECT_EQ(Describe(failed.candidates.front()), Describe(alone.candidates.front()));
}

INSTANTIATE_TEST_SUITE_P(Sources, RegisterScreenFailureTest,
                         testing::Values(FailureCase{"ReadFromTheStart", false, 2},
                                         FailureCase{"AtOffsetsOneWorker", true, 1},
                                         FailureCase{"AtOffsetsFiveWorkers", true, 5}),
                         [](const auto& row) { return std::string(row.param.name); });

// A register file and the pieces it is read in at offsets. The file is made
// when a test runs: megabytes copied as each test is registered would slow
// the start of every test of the program.
struct OffsetsCase {
    const char* name;
    std::string (*registerBytes)();
    bool header;
    std::size_t chunkBytes;
    unsigned threads;
};

void PrintTo(const OffsetsCase& c, std::ostream* os) { *os << c.name; }

class RegisterOffsetsTest : public RegisterScreenTest, public testing::WithParamInterface<OffsetsCase> {};

// Read in pieces at offsets by the workers, a register file gives what the
// same bytes in memory give: each line judged once, under its own number,
// the header row counted and not judged, the same marks; and the progress
// ends at the whole file.
TEST_P(RegisterOffsetsTest, GivesWhatTheRegisterInMemoryGives) {
    const OffsetsCase& c = GetParam();
    const std::string registerBytes = c.registerBytes();
    ScreenSettings settings;
    settings.candidates = {"ｷﾞｬﾗｸｼｰ", "ｱｲｳ"};
    settings.fold = true;
    settings.keepAll = true;
    settings.recordSkips = true;
    settings.header = c.header;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const screen::RegisterResults whole = ScreenRegister(registerBytes, settings, tables);
    settings.chunkBytes = c.chunkBytes;
    settings.threads = c.threads;
    testing_support::OffsetSource file(registerBytes);
    RecordingObserver observer;
    const screen::RegisterResults pieces = screen::Screen(file, settings, tables, &observer);

    EXPECT_FALSE(pieces.readFailure);
    EXPECT_FALSE(pieces.incomplete);
    EXPECT_EQ(pieces.lines, whole.lines);
    EXPECT_EQ(pieces.marks.Marks(), whole.marks.Marks());
    for (std::size_t candidate = 0; candidate < settings.candidates.size(); ++candidate) {
        EXPECT_EQ(Describe(pieces.candidates[candidate]), Describe(whole.candidates[candidate]));
    }
    ASSERT_FALSE(observer.snapshots.empty());
    EXPECT_EQ(observer.snapshots.back().bytesDone, registerBytes.size());
    EXPECT_EQ(observer.snapshots.back().linesDone, whole.lines);
}

const std::string kGenerated = tools::GenerateRegister({2000, 17, tools::ReadingForm::Mixed});
const std::string kByteOrderMark = "\xEF\xBB\xBF";
const std::string kBreaksOfEveryKind = "R1\tｱｲｳ\r\nR2\tｱｲｳ\rR3\tｷﾞｬﾗｸｼｰ\n\r\n\rR4\tｱｲｳ\r";

INSTANTIATE_TEST_SUITE_P(
    Files, RegisterOffsetsTest,
    testing::Values(
        OffsetsCase{"HostileLinesInPiecesOfAPage", [] { return kGenerated + kHostileLines + kGenerated; }, false, 4096,
                    4},
        OffsetsCase{"HostileLinesInTheUsualPieces", [] { return kHostileLines + kGenerated + "R\tｱｲｳ"; }, false,
                    screen::kChunkBytes, 3},
        OffsetsCase{"BreaksOfEveryKindInPiecesOfAByte", [] { return kBreaksOfEveryKind; }, false, 1, 3},
        OffsetsCase{"BreaksOfEveryKindInPiecesOfTwoBytes", [] { return kBreaksOfEveryKind; }, false, 2, 1},
        OffsetsCase{"HeaderAfterAByteOrderMark", [] { return kByteOrderMark + "id\treading\n" + kGenerated; }, true,
                    64, 4},
        OffsetsCase{"HeaderInPiecesOfAByte", [] { return kByteOrderMark + "id\treading\r\n" + kBreaksOfEveryKind; },
                    true, 1, 2},
        OffsetsCase{"HeaderTooLongToKeep", [] { return std::string(3 << 19, 'h') + "\r\n" + kGenerated; }, true,
                    4096, 4},
        OffsetsCase{"HeaderAlone", [] { return std::string("id\treading"); }, true, 3, 2},
        OffsetsCase{"NothingButAByteOrderMark", [] { return kByteOrderMark; }, false, 1, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// A file read at offsets that another program cuts short or adds to while
// it is read: after this many reads it holds `after` instead of `before`.
class ChangingFile : public screen::RegisterSource {
public:
    ChangingFile(std::string before, std::string after, int reads)
        : before_(std::move(before)), after_(std::move(after)), reads_(reads) {}
    // Stays the size of the first form even after the change, so a screen that plans its pieces by
    // this number finds the file shorter or longer than announced.
    std::optional<std::uint64_t> Size() const override { return before_.size(); }
    bool ReadsAtOffsets() const override { return true; }

protected:
    // Only reading at offsets is meant to be used. If the screen read from the start, this error
    // would surface as a readFailure and the test would fail.
    std::optional<std::size_t> ReadSome(char*, std::size_t, std::string& error) override {
        error = "read from the start";
        return std::nullopt;
    }
    std::optional<std::size_t> ReadSomeAt(std::uint64_t offset, char* out, std::size_t bytes,
                                          std::string&) override {
        // fetch_sub gives the value before the subtraction: starting from 40, the first forty
        // reads see 40 down to 1 and get the old form, and the next sees 0 and gets the new one.
        // Being atomic, it counts each read once across workers.
        const std::string& now = reads_.fetch_sub(1) > 0 ? before_ : after_;
        // Zero bytes means the end of the file. The test also keeps copy from being called with a
        // position beyond the text, which would throw.
        if (offset >= now.size()) return 0;
        // copy takes at most what is left behind the offset, so a read across the end comes back
        // short instead of failing.
        return now.copy(out, bytes, static_cast<std::size_t>(offset));
    }

private:
    std::string before_;
    std::string after_;
    std::atomic<int> reads_;
};

struct ChangeCase {
    const char* name;
    bool grows;
    unsigned threads;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RegisterChangingTest : public RegisterScreenTest, public testing::WithParamInterface<ChangeCase> {};

// A file that shrinks or grows while read (by whole lines) is screened to
// an end one of its reads saw: what it gives is what the register's first
// lines give, at least as many as both forms of the file share.
TEST_P(RegisterChangingTest, GivesTheFirstLinesOfTheFileAsItWasRead) {
    const ChangeCase& c = GetParam();
    const std::string longer = tools::GenerateRegister({20000, 19, tools::ReadingForm::Mixed});
    // The shorter form is a prefix of the longer one in whole lines. Both agree on the first 9000
    // lines, so a read of either form gives the same bytes there.
    const std::string shorter = FirstLines(longer, 9000);
    ChangingFile file(c.grows ? shorter : longer, c.grows ? longer : shorter, 40);
    ScreenSettings settings;
    settings.candidates = {"ｱｲｳ"};
    settings.keepAll = true;
    settings.threads = c.threads;
    // Small pieces mean many reads, so the switch after the fortieth comes while the file is still
    // being read.
    settings.chunkBytes = 2048;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const screen::RegisterResults changed = screen::Screen(file, settings, tables);

    EXPECT_FALSE(changed.readFailure);
    // How many lines are seen depends on which reads came before the change, so only the range is
    // fixed: the 9000 shared lines at least, all 20000 at most.
    EXPECT_GE(changed.lines, 9000u);
    EXPECT_LE(changed.lines, 20000u);
    // The longer form serves for both directions, since its first lines are also those of the
    // shorter one.
    const screen::RegisterResults alone = ScreenRegister(FirstLines(longer, changed.lines), settings, tables);
    EXPECT_EQ(Describe(changed.candidates.front()), Describe(alone.candidates.front()));
    EXPECT_EQ(changed.marks.Marks(), alone.marks.Marks());
}

INSTANTIATE_TEST_SUITE_P(Changes, RegisterChangingTest,
                         testing::Values(ChangeCase{"ShrinksOneWorker", false, 1},
                                         ChangeCase{"ShrinksFourWorkers", false, 4},
                                         ChangeCase{"GrowsOneWorker", true, 1}, ChangeCase{"GrowsFourWorkers", true, 4}),
                         [](const auto& row) { return std::string(row.param.name); });

// How a screen of many candidates is cut into pieces and shared out.
struct PiecesCase {
    const char* name;
    std::size_t chunkBytes;
    unsigned threads;
    bool recordSkips;
};

void PrintTo(const PiecesCase& c, std::ostream* os) { *os << c.name; }

class RegisterPiecesTest : public RegisterScreenTest, public testing::WithParamInterface<PiecesCase> {};

// Each piece counts for every candidate but keeps readings, marks and
// skipped lines only for the candidates its lines leave them for: merged,
// every candidate's results are those of the register judged as one piece
// by one worker, line numbers and all.
TEST_P(RegisterPiecesTest, EveryCandidateGetsWhatOneWholePieceGives) {
    const std::string generated = tools::GenerateRegister({3000, 13, tools::ReadingForm::Mixed});
    // The hostile lines go in at the middle byte, which may cut a generated line in two. Bad lines
    // thus lie between good ones, and line numbers after them are right only if each piece's lines
    // are added up properly.
    const std::string registerBytes = generated.substr(0, generated.size() / 2) + kHostileLines +
                                      generated.substr(generated.size() / 2) + "R\tｱｲｳｴ\n";
    ScreenSettings settings;
    settings.candidates = {"ｷﾞｬﾗｸｼｰ", "ｱｲｳ", "ABCD", "ｶﾝｹﾞ", "ｱｲｳｴ"};
    // keepAll stays off, so a piece may leave no reading at all for some candidates. That is the
    // case the merge has to handle without mixing candidates up.
    settings.fold = true;
    settings.pad = true;
    settings.recordSkips = GetParam().recordSkips;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    // The reference uses one worker and the default piece size. Both are changed only after it has
    // run.
    settings.threads = 1;
    const screen::RegisterResults whole = ScreenRegister(registerBytes, settings, tables);
    settings.threads = GetParam().threads;
    settings.chunkBytes = GetParam().chunkBytes;
    const screen::RegisterResults pieces = ScreenRegister(registerBytes, settings, tables);

    ASSERT_EQ(pieces.candidates.size(), settings.candidates.size());
    EXPECT_EQ(pieces.lines, whole.lines);
    std::uint64_t similar = 0;
    for (std::size_t c = 0; c < settings.candidates.size(); ++c) {
        SCOPED_TRACE(settings.candidates[c]);
        EXPECT_EQ(Describe(pieces.candidates[c]), Describe(whole.candidates[c]));
        EXPECT_EQ(pieces.candidates[c].similarMarks.Marks(), whole.candidates[c].similarMarks.Marks());
        similar += whole.candidates[c].similar;
    }
    // With no similar reading for any candidate, the lists of readings would be empty and their
    // merging untested.
    EXPECT_GT(similar, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cuts, RegisterPiecesTest,
                         testing::Values(PiecesCase{"OneLineAPiece", 1, 4, true},
                                         PiecesCase{"AFewLinesAPiece", 200, 7, true},
                                         PiecesCase{"SkipsCountedNotListed", 64, 5, false}),
                         [](const auto& row) { return std::string(row.param.name); });


// Settings under which many candidates share one pass.
struct SharedPassCase {
    const char* name;
    bool fold;
    bool pad;
    bool keepAll;
    bool recordSkips;
};

void PrintTo(const SharedPassCase& c, std::ostream* os) { *os << c.name; }

class RegisterSharedPassTest : public RegisterScreenTest, public testing::WithParamInterface<SharedPassCase> {};

// Candidates of both scripts and every length, some refused beside every
// reading and several of one length with units in common (sharing each
// reading's walk and their rows of table values), some an exchange of
// neighbours apart, share a pass over readings of every script and length,
// hostile lines and readings too long to be prepared: each gets exactly what
// it gets screened alone.
TEST_P(RegisterSharedPassTest, EachCandidateGetsWhatItGetsAlone) {
    tools::RegisterShape kana{4000, 17, tools::ReadingForm::Mixed};
    // The readings of 50 and 11 letters stand beside one of exactly ten, on either side of the
    // ten-byte limit for a mark. One and two units follow, so the shortest lengths are covered as
    // well.
    std::string registerBytes = tools::GenerateRegister(kana) + kHostileLines + "R\t" + std::string(50, 'A') +
                                "\nR\tABCDEFGHIJK\nR\tABCDEFGHIJ\nR\tAB\nR\tA\nR\tｱ\nR\tｷﾞｬｷﾞｬｷﾞｬ\nR\t1ABC\n";
    for (const char* line : {"ABCD", "ABCE", "XBCD", "ABD", "ABCDE", "AB", "ABDC", "ｷﾞｬﾗｸｼｰ", "ｷﾞｬｸﾗｼｰ", "ｲｱｳ",
                             "ｱｲｳ", "ｱｲ0", "ｳｲｱ", "ｶｹﾞﾝ"}) {
        registerBytes += std::string("R\t") + line + "\n";
    }
    ScreenSettings settings;
    // ｱｲｳ appears twice on purpose of the check: each copy must get full results, not a share of
    // them. ｲｱｳ is one exchange of neighbours from it, while ｳｲｱ exchanges its two ends, so the
    // two may not be treated alike. The empty and the twelve-letter candidates must not disturb
    // the others.
    settings.candidates = {"ｷﾞｬﾗｸｼｰ", "ABCD", "ｱｲｳ", "", "ｱ", "AB", "ｱｲｳｴｵｶｷｸｹｺ", std::string(12, 'A'), "ｶﾝｹﾞ",
                           "1AB", "ABCDEFGHIJ", "ｱｲｳ", "ｷﾞｬｸﾗｼｰ", "ｲｱｳ", "ｱｲｴ", "ABDC", "ｳｲｱ", "ｱｲ"};
    settings.fold = GetParam().fold;
    settings.pad = GetParam().pad;
    settings.keepAll = GetParam().keepAll;
    settings.recordSkips = GetParam().recordSkips;
    settings.chunkBytes = 4096;
    settings.threads = 3;
    std::uint64_t judged = 0;
    // The loop binds to a member of the returned temporary, which keeps the whole temporary alive
    // until the loop ends. Going through an accessor function that returns a reference would not
    // extend its life this way.
    for (const ScreenResult& result : ExpectEachAsAlone(registerBytes, settings).candidates) judged += result.judged;
    EXPECT_GT(judged, 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, RegisterSharedPassTest,
                         testing::Values(SharedPassCase{"Plain", false, false, false, false},
                                         SharedPassCase{"Padded", false, true, false, false},
                                         SharedPassCase{"FoldedPadded", true, true, false, false},
                                         SharedPassCase{"EveryReadingKept", false, true, true, false},
                                         SharedPassCase{"SkipsListed", true, true, false, true},
                                         SharedPassCase{"PlainSkipsListed", false, false, true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Strict, candidates of one length that judge every line (the swap rule
// applying between some) share a pass on each line's one walk: each gets
// what it gets alone, every line judged.
TEST_F(RegisterScreenTest, CandidatesOfOneLengthShareAStrictPassAsEachScreensAlone) {
    const std::vector<std::string> units = {"ｱ", "ｲ", "ｳ", "ｶﾞ", "ｷｬ", "ｼﾞｮ", "0"};
    std::string registerBytes;
    std::uint64_t lines = 0;
    // The bound leaves out the last unit, so no reading begins with 0. That gives 6 * 7 * 7 = 294
    // lines, each of three units, though they run from three to nine half-width characters.
    for (std::size_t a = 0; a + 1 < units.size(); ++a) {
        for (const std::string& b : units) {
            for (const std::string& c : units) {
                registerBytes += "R" + std::to_string(lines++) + "\t" + units[a] + b + c + "\n";
            }
        }
    }
    ScreenSettings settings;
    // ｱｲｳ and ｲｱｳ, and likewise ｶﾞｷｬｳ and ｷｬｶﾞｳ, are an exchange of neighbours apart. The second
    // pair exchanges units written with two characters, so the swap has to be found by unit.
    settings.candidates = {"ｱｲｳ", "ｲｱｳ", "ｶﾞｷｬｳ", "ｷｬｶﾞｳ", "ｼﾞｮｱ0", "ｱｲｱ"};
    settings.stopAtFirstSkip = true;
    settings.recordSkips = true;
    settings.keepAll = true;
    settings.chunkBytes = 512;
    settings.threads = 3;
    for (const ScreenResult& result : ExpectEachAsAlone(registerBytes, settings).candidates) {
        // A strict screen would end at the first line it could not judge, so a full count shows
        // that no candidate refused any line.
        EXPECT_EQ(result.judged, lines);
    }
}

// The candidates judged in order, a strict screen ends at the first line
// that one of them cannot judge: that line counts for the candidates before
// and at the stop, not for those after it.
TEST_F(RegisterScreenTest, StrictStopCountsItsLineForTheCandidatesUpToTheStop) {
    std::string registerBytes;
    // The one line of five units is far enough in for several workers to be busy with lines behind
    // it when it is judged.
    for (int line = 1; line <= 30000; ++line) registerBytes += line == 20001 ? "ｱｲｳｴｵ\n" : "ｱｲｳ\n";
    ScreenSettings settings;
    // Padded, each judges three units, but ｱｲ not five.
    settings.candidates = {"ｱｲｳｴ", "ｱｲ", "ｱｲｳ"};
    settings.pad = true;
    settings.stopAtFirstSkip = true;
    settings.threads = 4;
    settings.chunkBytes = 1000;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const screen::RegisterResults stopped = ScreenRegister(registerBytes, settings, tables);
    // The stopping line counts as read for all three candidates, even for the last, which was not
    // asked to judge it.
    for (const ScreenResult& result : stopped.candidates) EXPECT_EQ(result.readingsRead, 20001u);
    // ｱｲｳｴ needs one zero against three units, and one on the other side against five, so it
    // judges the stopping line as well: 20001.
    EXPECT_EQ(stopped.candidates[0].judged, 20001u);
    EXPECT_FALSE(stopped.candidates[0].stoppedAtSkip);
    EXPECT_EQ(stopped.candidates[1].judged, 20000u);
    EXPECT_TRUE(stopped.candidates[1].stoppedAtSkip);
    EXPECT_EQ(screen::SkippedTotal(stopped.candidates[1].skipped), 1u);
    EXPECT_EQ(stopped.candidates[1].skipped[static_cast<std::size_t>(SkipReason::UnequalLength)], 1u);
    ASSERT_EQ(stopped.candidates[1].skippedLines.size(), 1u);
    EXPECT_EQ(stopped.candidates[1].skippedLines[0].line, 20001u);
    // ｱｲｳ could have been padded to five units with two zeros, but the stop came at the candidate
    // before it. The line is therefore missing from both its judged and its skipped count.
    EXPECT_EQ(stopped.candidates[2].judged, 20000u);
    EXPECT_EQ(screen::SkippedTotal(stopped.candidates[2].skipped), 0u);
}

// A table failure ends the screen at its line too: the line counts for the
// candidates before the one whose lookup failed, not for those after it,
// whether they would judge it or refuse it.
TEST_F(RegisterScreenTest, TableFailureCountsItsLineForTheCandidatesBeforeTheFailure) {
    WriteKanaTableWithoutN();
    std::string registerBytes;
    for (int line = 1; line <= 30000; ++line) registerBytes += line == 20001 ? "ｱｲﾝ\n" : "ｱｲｳ\n";
    ScreenSettings settings;
    // The order matters. ｱｲｳｴ and ABC refuse each line before any lookup, ｱｲｶ is the first to need
    // the missing row, and ｱｲｷ, which would need it too, and ABCD, which would refuse the line,
    // come after.
    settings.candidates = {"ｱｲｳｴ", "ABC", "ｱｲｶ", "ｱｲｷ", "ABCD"};
    settings.threads = 4;
    settings.chunkBytes = 1000;
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    const screen::RegisterResults failed = ScreenRegister(registerBytes, settings, tables);
    const auto skipped = [&](std::size_t c, SkipReason reason) {
        return failed.candidates[c].skipped[static_cast<std::size_t>(reason)];
    };
    EXPECT_EQ(skipped(0, SkipReason::UnequalLength), 20001u);
    EXPECT_EQ(skipped(1, SkipReason::MixedScript), 20001u);
    ASSERT_TRUE(failed.candidates[2].tableFailure.has_value());
    EXPECT_EQ(failed.candidates[2].tableFailure->line, 20001u);
    EXPECT_EQ(failed.candidates[2].judged, 20000u);
    EXPECT_EQ(failed.candidates[3].judged, 20000u);
    // The failure belongs to the candidate whose lookup ran into it. ｱｲｷ just ends with the 20000
    // lines before.
    EXPECT_FALSE(failed.candidates[3].tableFailure.has_value());
    EXPECT_EQ(skipped(4, SkipReason::MixedScript), 20000u);
    for (std::size_t c = 0; c < failed.candidates.size(); ++c) {
        const ScreenResult& result = failed.candidates[c];
        EXPECT_EQ(result.readingsRead, 20001u);
        // For the first two candidates, judged and skipped make 20001. For the third it is 20000
        // judged plus the failing line, which is neither. The last two account for 20000, one line
        // less than they report as read.
        EXPECT_EQ(result.judged + screen::SkippedTotal(result.skipped) + (c == 2 ? 1 : 0), c < 3 ? 20001u : 20000u);
    }
}

}  // namespace
