// The whole judgement of two names over any lookup: refusals, figures and a failing table.
#include "engine/judgement.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"
#include "tests/support/cp932.h"

namespace {

using engine::MarkRejection;
using engine::MarkScript;
using testing_support::K;

// Gives 10 for every pair and counts its calls; fails on the pair numbered
// `failAt` (from 1) when that is set.
struct CountingLookup {
    // The order of the two fields matters, because a test below fills them by position.
    int calls = 0;
    // Zero never matches, since calls is already 1 at the first comparison.
    int failAt = 0;
    std::int8_t operator()(std::string_view, std::string_view, int) {
        // The count goes up before the comparison, so the failing call is counted too. The
        // exception is the one a table with too few lines raises.
        if (++calls == failAt) throw platform::EListError();
        return 10;
    }
};

TEST(JudgeTest, GivesNTAndTheVerdictOfAnAcceptedPair) {
    CountingLookup lookup;
    // The count checked at the end is read from this same object, so Judge has to call it directly
    // and not a copy.
    const engine::Judgement judgement = engine::Judge("ABCD", "ABCE", lookup);
    ASSERT_TRUE(judgement.Judged());
    // Four pairs at 10 make T = 40, and with N = -20 the total of 20 is still similar.
    EXPECT_EQ(judgement.check.valueN, -20);
    EXPECT_EQ(judgement.valueT, 40);
    EXPECT_EQ(judgement.TPlusN(), 20);
    EXPECT_TRUE(judgement.Similar());
    EXPECT_EQ(lookup.calls, 4);
}

TEST(JudgeTest, ANotSimilarPairIsJudgedSo) {
    CountingLookup lookup;
    const engine::Judgement judgement = engine::Judge("A", "B", lookup);
    ASSERT_TRUE(judgement.Judged());
    // One pair gives T = 10, so N is 40 here: a single differing letter weighs far more in a name
    // this short.
    EXPECT_EQ(judgement.TPlusN(), 50);
    EXPECT_FALSE(judgement.Similar());
}

TEST(JudgeTest, ARefusedPairReadsNoTableAndKeepsTheFirstNamesScript) {
    struct Case {
        std::string mark1;
        std::string mark2;
        MarkRejection rejection;
        MarkScript script;
    };
    const Case cases[] = {
        {"ABC", "AB", MarkRejection::UnequalLength, MarkScript::Alphabet},
        {K("ｱｲｳ"), K("ｱｲ"), MarkRejection::UnequalLength, MarkScript::Kana},
        {K("ｱｲ"), "AB", MarkRejection::MixedScript, MarkScript::Kana},
        {"AB", "", MarkRejection::Missing, MarkScript::Alphabet},
    };
    // Each case gets a fresh counter, so zero calls shows that this very pair was refused before
    // any lookup. The script comes from the first name even when the second is kana-free, as in
    // ｱｲ/AB, or empty, as in AB with nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rejection " << static_cast<int>(c.rejection));
        CountingLookup lookup;
        const engine::Judgement judgement = engine::Judge(c.mark1, c.mark2, lookup);
        EXPECT_EQ(judgement.check.rejection, c.rejection);
        EXPECT_EQ(judgement.check.script, c.script);
        EXPECT_FALSE(judgement.Judged());
        EXPECT_EQ(lookup.calls, 0);
    }
}

TEST(JudgeTest, AFailingTableKeepsNTheSumSoFarAndTheMessage) {
    // Starts at no calls and fails on the third. Two pairs have then added 10 each, so T stays at
    // 20, while N is known from the check before the lookups. The names count as accepted but not
    // as judged.
    CountingLookup lookup{0, 3};
    const engine::Judgement judgement = engine::Judge("ABCD", "ABCE", lookup);
    EXPECT_TRUE(judgement.check.Accepted());
    EXPECT_FALSE(judgement.Judged());
    EXPECT_EQ(judgement.check.valueN, -20);
    EXPECT_EQ(judgement.valueT, 20);
    ASSERT_TRUE(judgement.failure.has_value());
    EXPECT_EQ(judgement.failure->message, platform::EListError().Message());
}

TEST(RejectionBesideOverlongTest, AgreesWithTheChecksOfAnElevenByteName) {
    const std::string overlong(engine::kMaxMarkBytes + 1, 'A');
    for (const std::string& mark1 : {std::string(), std::string("A"), K("ｱｲ"), std::string("0")}) {
        SCOPED_TRACE(mark1);
        // The shortcut sees only the first name, so it is held against the full check of the same
        // name beside one a byte over the limit. The empty, Latin, kana and digit names may each
        // be refused for a different reason.
        EXPECT_EQ(engine::RejectionBesideOverlong(mark1), engine::CheckMarks(mark1, overlong).rejection);
    }
}

}  // namespace
