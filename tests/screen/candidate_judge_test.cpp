// The candidate judge against JudgeReading (the checks and engine::Judge),
// reading by reading, stand-ins too, on the shipped tables, sample tables
// and tables whose lookups fail.
#include "screen/judge/candidate_judge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/loaded_tables.h"
#include "engine/mark_normalisation.h"
#include "engine/memoised_lookup.h"
#include "screen/judge/candidate_classes.h"
#include "screen/judge/reading_class.h"
#include "screen/judge/reading_judgement.h"
#include "screen/judge/reading_preparation.h"
#include "screen/typed_mark.h"
#include "tests/support/cp932.h"
#include "tests/support/reference_judgement.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"
#include "tools/register_generator.h"

namespace {

using testing_support::K;
using testing_support::SampleTables;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first `lines` lines of a table's text.
std::string FirstLines(const std::string& text, std::size_t lines) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < lines && end != std::string::npos; ++i) end = text.find('\n', end + 1);
    return text.substr(0, end);
}

struct TableSet {
    const char* name;
    std::string kana;      // empty: no file
    std::string alphabet;
};

void PrintTo(const TableSet& tables, std::ostream* out) { *out << tables.name; }

// A kana table with rows whose fields are no numbers, a two-byte section cut
// short and no three-byte section; no alphabet table at all.
TableSet FailingTables() {
    testing_support::TableFile kana = SampleTables::Kana();
    kana.Set(10, K("ｺ") + "  xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx xx");
    kana.Set(3, K("ｳ") + "  1 2 3 4 5 6 7 8 9 10 11");  // short: fields past its end
    return {"FailingLookups", FirstLines(kana.Text(), 200), ""};
}

std::vector<TableSet> TableSets() {
    const std::filesystem::path shipped = SHIPPED_DATA_DIR;
    return {{"Shipped", FileText(shipped / engine::kKanaTableFile), FileText(shipped / engine::kAlphabetTableFile)},
            {"Sample", SampleTables::Kana().Text(), SampleTables::Alphabet().Text()},
            FailingTables()};
}

std::string Describe(const testing_support::ReadingOutcome& outcome) {
    if (const auto* judged = std::get_if<screen::JudgedPair>(&outcome)) {
        return "judged " + judged->mark1 + " / " + judged->mark2 + " N " + std::to_string(judged->valueN) +
               " T " + std::to_string(judged->valueT);
    }
    if (const auto* rejection = std::get_if<engine::MarkRejection>(&outcome)) {
        return "rejected " + std::to_string(static_cast<int>(*rejection));
    }
    return "failed " + std::get<engine::LookupFailure>(outcome).message;
}

std::string Describe(const screen::CandidateJudge& judge, const screen::CandidateOutcome& outcome,
                     const std::string& reading) {
    switch (outcome.kind) {
        case screen::CandidateOutcome::Kind::Judged: {
            const auto [mark1, mark2] = judge.JudgedNames(outcome, reading);
            return "judged " + mark1 + " / " + mark2 + " N " + std::to_string(outcome.valueN) + " T " +
                   std::to_string(outcome.valueT);
        }
        case screen::CandidateOutcome::Kind::Rejected:
            return "rejected " + std::to_string(static_cast<int>(outcome.rejection));
        case screen::CandidateOutcome::Kind::Failed: return "failed " + judge.FailureMessage(outcome);
    }
    return {};
}

// A register's UTF-8 reading and whether the screen folds it.
struct RegisterReading {
    std::string utf8;
    bool fold = false;
};

// Readings of every generated form, folded and not.
std::vector<RegisterReading> GeneratedReadings() {
    std::vector<RegisterReading> readings;
    for (const auto form : {tools::ReadingForm::HalfWidth, tools::ReadingForm::FullWidth, tools::ReadingForm::Mixed}) {
        std::istringstream lines(tools::GenerateRegister({3000, 7, form}));
        for (std::string line; std::getline(lines, line);) {
            const std::string utf8 = line.substr(line.find('\t') + 1);
            for (const bool fold : {false, true}) readings.push_back({utf8, fold});
        }
    }
    return readings;
}

// Byte strings of up to twelve bytes drawn mostly from the bytes the rules
// name (kana, combining bytes, capitals, the padding zero), some from all;
// every fourth said to hold stand-ins.
std::vector<screen::TypedMark> HostileReadings() {
    const std::string named = K("ｱｲｷｶｼﾂｯｩｳｰｧｨｪｫｬｭｮﾞﾟﾝ") + "ABZaz0 ?\x82\xA0";
    std::mt19937 random(5);
    std::vector<screen::TypedMark> readings;
    for (int i = 0; i < 6000; ++i) {
        std::string reading(random() % 13, '\0');
        for (char& c : reading) {
            c = random() % 5 == 0 ? static_cast<char>(random() % 256) : named[random() % named.size()];
        }
        const engine::MarkText text = i % 4 == 0 ? engine::MarkText::WithStandIns : engine::MarkText::Whole;
        readings.push_back({reading, text});
        readings.push_back({engine::NormaliseMark(reading), text});
    }
    return readings;
}

// The candidate with one or two bytes dropped, neighbours exchanged, or a
// byte inserted: names near it, which padding and the swap rule judge.
std::vector<std::string> NearReadings(const std::string& mark) {
    const std::string inserted = K("ｱﾞｬ") + "0A";
    std::vector<std::string> readings;
    for (std::size_t i = 0; i < mark.size(); ++i) {
        readings.push_back(mark.substr(0, i) + mark.substr(i + 1));
        for (std::size_t j = i + 1; j < mark.size(); ++j) {
            std::string dropped = mark;
            dropped.erase(j, 1).erase(i, 1);
            readings.push_back(dropped);
            std::string swapped = mark;
            std::swap(swapped[i], swapped[j]);
            readings.push_back(swapped);
            if (j + 1 < mark.size() && i + 1 < j) {
                std::string twice = mark;  // two exchanges of neighbours
                std::swap(twice[i], twice[i + 1]);
                std::swap(twice[j], twice[j + 1]);
                readings.push_back(twice);
            }
        }
        for (const char c : inserted) readings.push_back(mark.substr(0, i + 1) + c + mark.substr(i + 1));
    }
    return readings;
}

// Repeated units (ｱｱｱｱ, ｶﾞｶﾞｶﾞ) make padded forms of equal T+N, of which
// the first wins; letters with combining bytes (Aｧｧｧｧ) make a shorter
// reading of more units than the candidate.
const std::vector<std::string> kCandidates = {
    "ｷﾞｬﾗｸｼｰ", "ｶﾞｯｷｰ", "ｱｲｳｴｵｶｷ", "ABCDEF", "ｱｲｳｴｵ", "ｱ", "ｱｲｳｴｵｶｷｸｹｺ", "ｼﾞｬｼﾞｬ", "ｱ0ｲ", "ｱｬｬﾞ", "ABCD", "A", "AﾞB",
    "ABCDEFGHIJ", "", "1ｱ", "ABCDEFGHIJK", "ｱ?ｲ", "AB?", "ABCDEFGHIJ?", "ｱｱｱｱ", "ｶﾞｶﾞｶﾞ", "Aｧｧｧｧ", "ｱｲｳ0"};

class CandidateJudgeTest : public testing::TestWithParam<TableSet> {
protected:
    void SetUp() override {
        if (!GetParam().kana.empty()) dir_.WriteFile(engine::kKanaTableFile, GetParam().kana);
        if (!GetParam().alphabet.empty()) dir_.WriteFile(engine::kAlphabetTableFile, GetParam().alphabet);
        tables_ = engine::LoadedTables::LoadFromWorkingDirectory();
    }

    testing_support::ScratchDirectory dir_;
    engine::LoadedTables tables_;
};

TEST_P(CandidateJudgeTest, GivesWhatJudgeReadingGivesForEveryReading) {
    const auto lookup = [this](std::string_view first, std::string_view second, int length) {
        return tables_.Lookup(first, second, length);
    };
    const std::vector<RegisterReading> generated = GeneratedReadings();
    const screen::ReadingPreparer preparers[] = {screen::ReadingPreparer(false), screen::ReadingPreparer(true)};
    const std::vector<screen::TypedMark> hostile = HostileReadings();
    std::size_t judged = 0;
    std::size_t failed = 0;
    for (const std::string& typed : kCandidates) {
        for (const bool pad : {false, true}) {
            SCOPED_TRACE(typed + (pad ? " padded" : ""));
            // A '?' in a candidate's name stands in for what the code page lacks.
            const engine::MarkText text = typed.find('?') != std::string::npos ? engine::MarkText::WithStandIns
                                                                                : engine::MarkText::Whole;
            const screen::Candidate candidate({engine::NormaliseMark(K(typed)), text}, pad);
            const screen::CandidateJudge judge(candidate, lookup);
            engine::MemoisedLookup reference(lookup);
            std::vector<screen::TypedMark> readings;
            for (std::string& near : NearReadings(candidate.Mark())) readings.push_back({std::move(near)});
            for (const RegisterReading& generatedReading : generated) {
                readings.push_back(screen::TypeMark(generatedReading.utf8, generatedReading.fold));
            }
            readings.insert(readings.end(), hostile.begin(), hostile.end());
            int mismatches = 0;
            for (const screen::TypedMark& typedReading : readings) {
                const std::string& reading = typedReading.mark;
                const testing_support::ReadingOutcome expected =
                    testing_support::JudgeReading(candidate, typedReading, reference);
                const screen::CandidateOutcome fast = judge.Judge(reading, typedReading.text);
                const std::string described = Describe(expected);
                EXPECT_EQ(Describe(judge, fast, reading), described) << "reading: " << reading;
                if (Describe(judge, fast, reading) != described && ++mismatches == 5) break;
                judged += std::holds_alternative<screen::JudgedPair>(expected);
                failed += std::holds_alternative<engine::LookupFailure>(expected);
            }
            // As the screen judges them: prepared, their units counted on the
            // way, refused by their class or judged on their one walk.
            const screen::CandidateClasses classes({&candidate});
            for (const RegisterReading& generatedReading : generated) {
                const screen::TypedMark typedReading = screen::TypeMark(generatedReading.utf8, generatedReading.fold);
                const testing_support::ReadingOutcome expected =
                    testing_support::JudgeReading(candidate, typedReading, reference);
                const screen::PreparedReading prepared = preparers[generatedReading.fold].Prepare(generatedReading.utf8);
                ASSERT_GT(prepared.size, 0u);
                const std::optional<screen::SkipReason> refusal = classes.RefusalOf(0, screen::ClassOf(prepared));
                const std::string got =
                    refusal ? "refused " + std::to_string(static_cast<int>(*refusal))
                            : Describe(judge, judge.JudgeOfClass(prepared, screen::WalkFromEnd(prepared.Mark())),
                                       std::string(prepared.Mark()));
                const auto* rejection = std::get_if<engine::MarkRejection>(&expected);
                const std::string want = refusal && rejection
                                             ? "refused " + std::to_string(static_cast<int>(screen::SkipReasonFor(*rejection)))
                                             : Describe(expected);
                EXPECT_EQ(got, want) << "prepared reading: " << generatedReading.utf8;
                if (got != want && ++mismatches == 5) break;
            }
        }
    }
    // The readings reach every kind of outcome.
    EXPECT_GT(judged, 1000u);
    if (std::string_view(GetParam().name) == "FailingLookups") {
        EXPECT_GT(failed, 100u);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, CandidateJudgeTest, testing::ValuesIn(TableSets()),
                         [](const testing::TestParamInfo<TableSet>& row) { return std::string(row.param.name); });

}  // namespace
