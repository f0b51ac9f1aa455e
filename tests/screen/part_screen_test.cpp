// Screening the parts of composite marks, held against a plain reference that judges every run with the engine.
#include "screen/judge/part_judgement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "engine/memoised_lookup.h"
#include "engine/sound_units.h"
#include "engine/verdict.h"
#include "screen/judge/reading_judgement.h"
#include "screen/register_screen.h"
#include "screen/typed_mark.h"
#include "tests/support/cp932.h"
#include "tests/support/reference_judgement.h"
#include "tests/support/row_name.h"
#include "tools/register_generator.h"

namespace {

using screen::PartMatch;
using screen::PartPlace;
using testing_support::K;

// Binary mode keeps the bytes as they are on disk, with no newline translation, so table offsets
// stay true. A file that cannot be opened gives an empty string here, not an error.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const engine::LoadedTables& ShippedTables() {
    // Built on the first call and kept until the program ends, so both tests share one copy of the
    // tables and may hold references to it.
    static const engine::LoadedTables tables = [] {
        const std::filesystem::path shipped = SHIPPED_DATA_DIR;
        const std::string kana = FileText(shipped / "kesvoaiu.dat");
        const std::string alphabet = FileText(shipped / "kesvoabc.dat");
        return engine::LoadedTables::FromBytes(kana, alphabet);
    }();
    return tables;
}

// What the plain reference finds for a reading: the whole judgement, or the
// best run, or why it was skipped.
struct Expected {
    // Empty when the reading should be absent from the results: it was skipped, or it is not
    // similar and keepAll is off.
    std::optional<screen::JudgedPair> judged;
    screen::KeptPart part;
    // Set when the engine refused the whole reading but judged at least one run, whether or not
    // that run is similar.
    bool throughParts = false;
    std::optional<engine::MarkRejection> skipped;
    // Runs the engine would not judge. They count even when the reading itself was judged whole or
    // skipped.
    std::uint64_t refused = 0;
};

// The CP932 lead-byte ranges. Half-width katakana, 0xA1 to 0xDF, lie between them and are single
// bytes.
bool IsLead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

struct PlainRun {
    std::string text;
    std::uint32_t from = 0;  // units, from 1
    std::uint32_t to = 0;
    PartPlace place = PartPlace::None;
};

// Every run of whole characters of `name` of `fewest` to `most` units (and
// three at least, fewer than the name's), by count, then from the head: the
// units counted byte by byte as the engine counts them.
std::vector<PlainRun> PlainRuns(const std::string& name, int fewest, int most) {
    // Byte offsets where a run may begin or end. For ｽｰﾊﾟｰｶﾞﾛｰﾗ, ten bytes in CP932, they are 0,
    // 1, 2, 4, 5, 7, 8, 9 and the closing 10: ﾟ and ﾞ belong to the kana before them.
    std::vector<std::size_t> starts;  // of characters that begin a unit
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // A combining byte starts no run, or a run could open with a mark torn from its kana. The
        // first byte is a start whatever it is, so the head of the name can be reached.
        if (i == 0 || !engine::IsCombiningByte(byte)) starts.push_back(i);
        // A lead byte takes its trail byte along, so the trail is not mistaken for a character. A
        // lead byte at the very end advances by one, which keeps the index within the name.
        i += IsLead(byte) && i + 1 < name.size() ? 2u : 1u;
    }
    // The name's end is a boundary too, so that the last run can close. It also makes the test for
    // PartPlace::End work, since that compares b with the last entry.
    starts.push_back(name.size());
    const auto unitsBefore = [&](std::size_t at) { return engine::CountSoundUnits(std::string_view(name).substr(0, at)); };
    const int total = static_cast<int>(engine::CountSoundUnits(name));
    std::vector<PlainRun> runs;
    // With a length of 4 and a reach of 2 against eight units, the counts are 3 to 6. With a
    // length of 2 and no reach nothing is left, as 3 is already above 2. Stopping at total - 1
    // leaves out the whole name, which is judged separately.
    for (int count = std::max(fewest, 3); count <= std::min(most, total - 1); ++count) {
        for (std::size_t a = 0; a + 1 < starts.size(); ++a) {
            for (std::size_t b = a + 1; b < starts.size(); ++b) {
                const std::size_t units = unitsBefore(starts[b]) - unitsBefore(starts[a]);
                if (units != static_cast<std::size_t>(count)) continue;
                // Head and end cannot both hold, because a run from the first boundary to the last
                // is the whole name and its count is never reached.
                const bool head = a == 0;
                const bool end = b + 1 == starts.size();
                runs.push_back({name.substr(starts[a], starts[b] - starts[a]),
                                static_cast<std::uint32_t>(unitsBefore(starts[a]) + 1),
                                static_cast<std::uint32_t>(unitsBefore(starts[b])),
                                head ? PartPlace::Head : end ? PartPlace::End : PartPlace::Middle});
            }
        }
    }
    return runs;
}

template <typename Lookup>
Expected PlainJudgement(const screen::Candidate& candidate, const screen::TypedMark& reading, bool keepAll,
                        Lookup& lookup) {
    Expected expected;
    // The whole reading comes first. If it is similar, no run is tried, so the refused count stays
    // at zero and the part keeps its default.
    const testing_support::ReadingOutcome whole = testing_support::JudgeReading(candidate, reading, lookup);
    const auto* wholePair = std::get_if<screen::JudgedPair>(&whole);
    if (wholePair && engine::VerdictIsSimilar(wholePair->TPlusN())) {
        expected.judged = *wholePair;
        return expected;
    }
    // Every run, each judged as the two names alone.
    const int candidateUnits = static_cast<int>(engine::CountSoundUnits(candidate.Mark()));
    const int readingUnits = static_cast<int>(engine::CountSoundUnits(reading.mark));
    // Padding lets a run be up to two units shorter or longer than the shorter name; without it
    // the counts must be equal.
    const int reach = candidate.Pads() ? 2 : 0;
    // Runs are cut from the longer of the two names and held against the shorter one, which sets
    // the length to look for.
    const bool inReading = readingUnits > candidateUnits;
    const int length = inReading ? candidateUnits : readingUnits;
    std::optional<screen::JudgedPair> best;
    screen::KeptPart bestPart;
    // The candidate is checked against itself first. If the engine rejects it, no run is tried, so
    // none is counted as refused.
    const bool accepted = engine::CheckMarks(candidate.Mark(), candidate.Mark(), candidate.Typed().text).Accepted();
    if (accepted && readingUnits != candidateUnits) {
        for (const PlainRun& run : PlainRuns(inReading ? reading.mark : candidate.Mark(), length - reach, length + reach)) {
            // A run replaces the mark alone; the typed text of the name it was cut from goes along
            // unchanged. A run of the candidate needs a new Candidate with the same padding.
            const testing_support::ReadingOutcome outcome =
                inReading ? testing_support::JudgeReading(candidate, {run.text, reading.text}, lookup)
                          : testing_support::JudgeReading(
                                screen::Candidate({run.text, candidate.Typed().text}, candidate.Pads()), reading, lookup);
            const auto* pair = std::get_if<screen::JudgedPair>(&outcome);
            // A failed table lookup is not an ordinary refusal, so it fails the test.
            EXPECT_FALSE(std::holds_alternative<engine::LookupFailure>(outcome));
            if (!pair) {
                ++expected.refused;
                continue;
            }
            // The lowest T + N wins, and a tie goes to the place declared first in PartPlace, so
            // reordering that enum changes the expected runs. If both are equal the earlier run
            // stays: the shorter one, then the one nearer the head.
            const bool better = !best || pair->TPlusN() < best->TPlusN() ||
                                (pair->TPlusN() == best->TPlusN() && run.place < bestPart.place);
            if (!better) continue;
            best = *pair;
            bestPart = {inReading ? PartMatch::InReading : PartMatch::InCandidate, run.place, run.from, run.to, run.text};
        }
    }
    const bool partSimilar = best && engine::VerdictIsSimilar(best->TPlusN());
    // A reading judged whole gives way to a part only when the part is similar. Otherwise the
    // whole judgement stands and is kept under keepAll, and throughParts stays false in either
    // case.
    if (wholePair) {
        if (partSimilar) {
            expected.judged = best;
            expected.part = bestPart;
        } else if (keepAll) {
            expected.judged = *wholePair;
        }
        return expected;
    }
    // With neither the whole nor a run judged, the reason is the one the engine gave for the whole
    // reading. If that was a lookup failure instead, std::get throws and the test fails.
    if (!best) {
        expected.skipped = std::get<engine::MarkRejection>(whole);
        return expected;
    }
    // Set before the keep decision, so a dissimilar reading that is dropped is still counted as
    // judged through its parts.
    expected.throughParts = true;
    if (partSimilar || keepAll) {
        expected.judged = best;
        expected.part = bestPart;
    }
    return expected;
}

// Composite readings of two to twenty units: generated names joined, some
// around the candidate itself or a near form of it, some cut with a kanji, a
// long-vowel mark or letters.
std::vector<std::string> CompositeReadings(const std::string& candidateUtf8) {
    std::vector<std::string> names;
    std::istringstream lines(tools::GenerateRegister({400, 11, tools::ReadingForm::Mixed}));
    // Keeps what follows the first tab. A line without a tab is kept whole, as npos + 1 wraps to
    // 0.
    for (std::string line; std::getline(lines, line);) names.push_back(line.substr(line.find('\t') + 1));
    // The seed is fixed and the draws use plain remainders, not the library's distributions, whose
    // results differ between implementations. The same readings therefore come out everywhere.
    std::mt19937 random(3);
    const std::vector<std::string> extras = {candidateUtf8, "ー", "新", "ABC", "ﾞ", "ｧ", "・", "０"};
    std::vector<std::string> readings;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string reading = names[i];
        // Adds zero, one or two pieces; the count is drawn once, before the loop.
        for (auto more = random() % 3; more > 0; --more) {
            const bool extra = random() % 3 == 0;
            const std::string& piece = extra ? extras[random() % extras.size()] : names[random() % names.size()];
            reading = random() % 2 == 0 ? reading + piece : piece + reading;
        }
        readings.push_back(reading);
    }
    // Two readings far longer than the joined names. In the second, runs of equal length have the
    // same text, so place and order alone must decide between them.
    readings.push_back(std::string(300, 'A'));
    std::string repeated;
    for (int i = 0; i < 200; ++i) repeated += "ｶ";
    readings.push_back(repeated);
    return readings;
}

struct PartCase {
    std::string name;
    std::string candidate;  // UTF-8
    bool fold = false;
    bool pad = false;
    bool keepAll = false;
    std::vector<std::string> more;  // readings beside the generated ones
    // When false, the check that some part was similar is left out; all the counts are still
    // compared.
    bool findsParts = true;          // some reading is similar only in a part
};

// googletest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class PartScreenTest : public testing::TestWithParam<PartCase> {};

// Every reading of a generated register comes out of the screen as the
// plain reference finds it: the same names as judged, N and T, the same
// run, place and units, the same skip; and the counts add up.
TEST_P(PartScreenTest, FindsWhatEveryRunJudgedAloneGives) {
    const PartCase& c = GetParam();
    std::vector<std::string> readings = CompositeReadings(c.candidate);
    readings.insert(readings.end(), c.more.begin(), c.more.end());
    // Twice: the second time round every table value the readings meet is
    // known, and the runs that cannot be similar go unsummed.
    const std::vector<std::string> once = readings;
    readings.insert(readings.end(), once.begin(), once.end());
    std::string registerText;
    // Reading i stands on line i + 1, which is what the line check further down relies on.
    for (std::size_t i = 0; i < readings.size(); ++i) registerText += "M" + std::to_string(i) + "\t" + readings[i] + "\n";
    screen::ScreenSettings settings;
    settings.candidates = {c.candidate};
    settings.fold = c.fold;
    settings.pad = c.pad;
    settings.keepAll = c.keepAll;
    settings.parts = true;
    // With two threads the results must still come out in register order, since they are walked in
    // step with the readings below.
    settings.threads = 2;
    const screen::RegisterResults results = screen::ScreenRegister(registerText, settings, ShippedTables());
    ASSERT_EQ(results.candidates.size(), 1u);
    const screen::ScreenResult& result = results.candidates[0];

    const engine::LoadedTables& tables = ShippedTables();
    const auto plainLookup = [&tables](std::string_view first, std::string_view second, int length) {
        return tables.Lookup(first, second, length);
    };
    // The reference remembers lookups across readings in a memo made here, over the same tables
    // the screen was given.
    engine::MemoisedLookup lookup(plainLookup);
    const screen::Candidate candidate(screen::TypeMark(c.candidate, c.fold), c.pad);
    std::uint64_t judged = 0;
    std::uint64_t throughParts = 0;
    std::uint64_t similarInPart = 0;
    std::uint64_t refused = 0;
    screen::SkipCounts skipped{};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        SCOPED_TRACE(readings[i]);
        const Expected expected = PlainJudgement(candidate, screen::TypeMark(readings[i], c.fold), c.keepAll, lookup);
        refused += expected.refused;
        // Each reading adds to exactly one of the three counts, which is why they must sum to the
        // readings read.
        if (expected.skipped) ++skipped[static_cast<std::size_t>(screen::SkipReasonFor(*expected.skipped))];
        else if (expected.throughParts) ++throughParts;
        else ++judged;
        if (expected.judged && expected.part.match != PartMatch::Whole &&
            engine::VerdictIsSimilar(expected.judged->TPlusN())) {
            ++similarInPart;
        }
        // A reading that should not be kept uses up no result, so kept stays on the next one due.
        if (!expected.judged) continue;
        ASSERT_LT(kept, result.readings.size());
        const screen::ScreenedReading got = result.readings[kept++];
        // Stops the test at the first mismatch: once the two lists are out of step, every later
        // comparison would fail without telling anything.
        ASSERT_EQ(got.line, i + 1);
        EXPECT_EQ(got.judged.mark1, expected.judged->mark1);
        EXPECT_EQ(got.judged.mark2, expected.judged->mark2);
        EXPECT_EQ(got.judged.valueN, expected.judged->valueN);
        EXPECT_EQ(got.judged.valueT, expected.judged->valueT);
        EXPECT_EQ(got.part, expected.part);
    }
    // Catches results left over at the end, which the loop itself would not notice.
    EXPECT_EQ(kept, result.readings.size());
    EXPECT_EQ(result.judged, judged);
    EXPECT_EQ(result.judgedThroughParts, throughParts);
    EXPECT_EQ(result.similarThroughParts, similarInPart);
    EXPECT_EQ(result.partsRefused, refused);
    EXPECT_EQ(result.skipped, skipped);
    EXPECT_EQ(result.readingsRead, result.judged + result.judgedThroughParts + screen::SkippedTotal(result.skipped));
    if (c.findsParts) {
        EXPECT_GT(result.similarThroughParts, 0u) << "the register holds parts of the candidate";
    }
}

// The last argument turns each case's name into a test name through RowName, since googletest does
// not accept the spaces and commas these names contain.
INSTANTIATE_TEST_SUITE_P(
    Candidates, PartScreenTest,
    testing::Values(PartCase{"kana of four units", "ｶﾛｰﾗ", false, false, false, {}, true},
                    PartCase{"kana padded and folded, every reading kept", "カローラ", true, true, true, {}, true},
                    // Only the similar kept: an exchange of units inside a
                    // long name (the swap rule) is not taken for one that
                    // cannot be similar.
                    PartCase{"kana padded and folded, the similar kept", "カローラ", true, true, false,
                             {"ﾆｭｰｶﾛﾗｰｽﾍﾟｼｬﾙ", "ｽｰﾊﾟｰﾛｶｰﾗｼﾘｰｽﾞ", "ｶﾛｰﾗｶﾛｰﾗｶﾛｰﾗ"}, true},
                    PartCase{"a long candidate holds the short readings", "ｶﾞｯｷｰｽﾞﾏﾝ", false, true, false,
                             {"ｶﾞｯｷｰ", "ｷｰｽﾞ", "ｽﾞﾏﾝ", "ｯｷｰｽﾞﾏ"}, true},
                    PartCase{"three units, the shortest part", "シラウ", true, false, false, {}, true},
                    PartCase{"two units judge parts only when padded", "ｶﾛ", false, true, false, {}, false},
                    PartCase{"letters", "ABC", true, true, true, {}, true}),
    [](const auto& row) { return testing_support::RowName(row.param.name); });

// The six-line register a practitioner tries first: every mark that holds
// the candidate is found, at its place, after the one that is the same.
TEST(PartScreenExample, FindsTheCandidateAtTheHeadAndEndOfLongerMarks) {
    const std::string registerText =
        "R1\tｶﾛｰﾗｽﾍﾟｼｬﾙ\nR2\tﾆｭｰｶﾛｰﾗ\nR3\tｶﾛｰﾗ\nR4\tｽｰﾊﾟｰｶﾞﾛｰﾗ\nR5\tｶﾛｰﾗｰｽ\nR6\tｶﾛｰﾗﾌｨｰﾙﾄﾞｽﾎﾟｰﾂ\n";
    screen::ScreenSettings settings;
    settings.candidates = {"ｶﾛｰﾗ"};
    settings.fold = true;
    settings.pad = true;
    // Keeps a reading even if it is not similar, so index i still means R(i + 1) and a lost
    // similarity shows up as a false flag, not as a shifted list.
    settings.keepAll = true;
    settings.parts = true;
    const screen::RegisterResults results = screen::ScreenRegister(registerText, settings, ShippedTables());
    const screen::ScreenResult& result = results.candidates[0];
    ASSERT_EQ(result.readings.size(), 6u);
    // R3 is the candidate itself and is judged whole, so it has no place.
    const PartPlace expected[] = {PartPlace::Head, PartPlace::End, PartPlace::None, PartPlace::End, PartPlace::Head,
                                  PartPlace::Head};
    for (std::size_t i = 0; i < 6; ++i) {
        const screen::ScreenedReading r = result.readings[i];
        EXPECT_EQ(r.part.place, expected[i]) << "R" << i + 1;
        EXPECT_EQ(r.part.match, i == 2 ? PartMatch::Whole : PartMatch::InReading) << "R" << i + 1;
        EXPECT_TRUE(r.similar) << "R" << i + 1;
    }
    EXPECT_EQ(result.readings[3].part.run, K("ｶﾞﾛｰﾗ"));
    // ｽ, ｰ, ﾊﾟ and ｰ are units 1 to 4, so ｶﾞﾛｰﾗ covers 5 to 8, both ends included.
    EXPECT_EQ(result.readings[3].part.from, 5u);
    EXPECT_EQ(result.readings[3].part.to, 8u);
    EXPECT_EQ(result.judged + result.judgedThroughParts, 6u);
    EXPECT_EQ(screen::SkippedTotal(result.skipped), 0u);
    // Judged whole only, the same register leaves three readings skipped.
    settings.parts = false;
    const screen::RegisterResults wholeResults = screen::ScreenRegister(registerText, settings, ShippedTables());
    const screen::ScreenResult& whole = wholeResults.candidates[0];
    // The three judged and three skipped make up the six lines; with parts off, a reading refused
    // whole has no second chance.
    EXPECT_EQ(whole.judged, 3u);
    EXPECT_EQ(screen::SkippedTotal(whole.skipped), 3u);
    EXPECT_EQ(whole.judgedThroughParts, 0u);
}

}  // namespace
