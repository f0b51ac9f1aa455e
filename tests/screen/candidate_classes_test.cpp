// Which candidates judge a reading's class, and why the others refuse it:
// against the candidate judge itself, reading by reading.
#include "screen/judge/candidate_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "screen/judge/candidate_judge.h"
#include "screen/judge/reading_class.h"
#include "screen/judge/reading_preparation.h"
#include "screen/typed_mark.h"
#include "screen/judge/unit_walk.h"
#include "tests/support/row_name.h"

namespace {

using screen::CandidateOutcome;

struct ClassCase {
    const char* candidate;  // UTF-8, as typed
    bool pad;
};

std::string RowNameOf(const ClassCase& c) {
    return testing_support::RowName(c.candidate) + (c.pad ? "_padded" : "");
}

void PrintTo(const ClassCase& c, std::ostream* os) { *os << RowNameOf(c); }

// Readings of every class: every script, lengths of 1 to 12 units with and
// without voicing marks and small kana, stand-ins, double-byte characters,
// digits and marks first, and some far too long to be prepared at all.
std::vector<std::string> Readings() {
    const std::array<const char*, 16> pieces = {"ｱ", "ｶ", "ﾞ", "ﾟ", "ｬ", "ｯ", "ｰ", "A", "B", "Z",
                                                "1", " ", "?", "漢", "😀", "ｶﾞ"};
    std::mt19937 random(22);
    std::vector<std::string> readings;
    for (int i = 0; i < 40000; ++i) {
        std::string reading;
        const auto count = std::uniform_int_distribution<int>(1, 13)(random);
        for (int p = 0; p < count; ++p) reading += pieces[std::uniform_int_distribution<std::size_t>(0, 15)(random)];
        readings.push_back(reading);
    }
    for (const char* lead : {"ｱ", "A"}) {
        for (int length = 1; length <= 12; ++length) {
            std::string reading;
            for (int u = 0; u < length; ++u) reading += lead;
            readings.push_back(reading);
        }
    }
    readings.push_back(std::string(60, 'A'));
    return readings;
}

// What an outcome holds, as text to compare.
std::string Numbers(const CandidateOutcome& outcome) {
    return std::to_string(static_cast<int>(outcome.kind)) + " " + std::to_string(static_cast<int>(outcome.rejection)) +
           " N " + std::to_string(outcome.valueN) + " T " + std::to_string(outcome.valueT) + " zeros " +
           std::to_string(outcome.readingZeros) + " at " + std::to_string(outcome.gaps[0]) + "," +
           std::to_string(outcome.gaps[1]) + " candidate " + std::to_string(outcome.candidateZeros) + "/" +
           std::to_string(outcome.candidateVariant);
}

class CandidateClassesTest : public testing::TestWithParam<ClassCase> {};

// Beside another candidate (so that the answers are the candidate's own),
// a candidate judges a reading's class exactly when the judge gets past the
// checks before the length and the length that padding can reach: what the
// judge refuses it refuses for the same reason, and what it judges the judge
// judges, or refuses for a length that the padding's zeros cannot take;
// and judged as its class, on its walk, it gets what the whole judgement
// gives it.
TEST_P(CandidateClassesTest, AnswersEveryClassAsTheJudgeAnswersItsReadings) {
    const screen::Candidate other(screen::TypeMark("ｱｲｳ", false), GetParam().pad);
    const screen::Candidate candidate(screen::TypeMark(GetParam().candidate, false), GetParam().pad);
    const screen::CandidateJudge judge(candidate, [](std::string_view, std::string_view, int) {
        return std::int8_t{10};
    });
    const screen::CandidateClasses classes({&other, &candidate});
    const screen::ReadingPreparer preparer(false);
    std::array<bool, screen::kReadingClassCount> seen{};
    std::size_t judged = 0;
    for (const std::string& text : Readings()) {
        const screen::PreparedReading reading = preparer.Prepare(text);
        ASSERT_GT(reading.size, 0u);
        const screen::ReadingClass readingClass = screen::ClassOf(reading);
        seen[readingClass] = true;
        const CandidateOutcome outcome = judge.Judge(reading.Mark(), reading.text);
        const std::optional<screen::SkipReason> refusal = classes.RefusalOf(1, readingClass);
        const auto judging = classes.Judging(readingClass);
        SCOPED_TRACE(testing_support::RowName(text));
        EXPECT_EQ(std::find(judging.begin(), judging.end(), 1u) != judging.end(), !refusal);
        if (refusal) {
            ASSERT_EQ(outcome.kind, CandidateOutcome::Kind::Rejected);
            EXPECT_EQ(screen::SkipReasonFor(outcome.rejection), *refusal);
        } else if (outcome.kind == CandidateOutcome::Kind::Rejected) {
            EXPECT_TRUE(candidate.Pads());
            EXPECT_EQ(outcome.rejection, engine::MarkRejection::UnequalLength);
        } else {
            ++judged;
        }
        if (!refusal) {
            const CandidateOutcome ofClass = judge.JudgeOfClass(reading, screen::WalkFromEnd(reading.Mark()));
            EXPECT_EQ(Numbers(ofClass), Numbers(outcome));
        }
    }
    for (std::size_t k = screen::kTooLongClass; k < screen::kReadingClassCount; ++k) {
        EXPECT_TRUE(seen[k]) << "no reading of class " << k;
    }
    const bool accepted = engine::CheckMarks(candidate.Mark(), candidate.Mark(), candidate.Typed().text).Accepted();
    EXPECT_EQ(judged > 0, accepted);
}

std::vector<ClassCase> ClassCases() {
    std::vector<ClassCase> cases;
    for (const bool pad : {false, true}) {
        for (const char* candidate : {"ｱ", "ｱｲ", "ｷﾞｬﾗｸｼｰ", "ｶﾞｶﾞｶﾞｶﾞｶﾞ", "ｱｲｳｴｵｶｷｸｹ", "ｱｲｳｴｵｶｷｸｹｺ", "A", "AB",
                                      "ABCD", "ABCDEFGHIJ", "", "ｱｲｳｴｵｶｷｸｹｺｻ", "ABCDEFGHIJK", "1AB", "ﾞｱ",
                                      "ｱ😀", "ab"}) {
            cases.push_back({candidate, pad});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Candidates, CandidateClassesTest, testing::ValuesIn(ClassCases()),
                         [](const auto& row) { return RowNameOf(row.param); });

}  // namespace
