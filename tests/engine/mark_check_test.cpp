// The checks on a pair of names: acceptances with N, refusals and their texts.
#include "engine/mark_check.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/mark_normalisation.h"
#include "tests/support/cp932.h"
#include "tests/support/row_name.h"

namespace {

using engine::MarkRejection;
using engine::MarkScript;
using testing_support::K;

// Drives CheckMarks from two tables that share one fixture and one set of assertions. Each row
// holds two names as typed, plus either the expected refusal or the expected script and N; the
// fixture normalises both names, runs the check and compares. An empty rejection means the pair is
// to be accepted, and that decides whether the script and N are looked at. A last test pins the
// text shown for each kind of refusal. Rows that break several rules at once fix the order in
// which the rules are tried.
struct CheckCase {
    std::string typed1;
    std::string typed2;
    std::optional<MarkRejection> rejection;
    MarkScript script = MarkScript::Alphabet;
    int valueN = 0;
};

CheckCase Accepted(std::string a, std::string b, MarkScript script, int n) {
    return {std::move(a), std::move(b), std::nullopt, script, n};
}
// Leaves script and valueN at their default initialisers; they carry no expectation, because the
// test body skips both for a refused pair.
CheckCase Rejected(std::string a, std::string b, MarkRejection rejection) {
    return {std::move(a), std::move(b), rejection};
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of CheckCase.
void PrintTo(const CheckCase& c, std::ostream* os) {
    testing_support::PrintText(c.typed1, os);
    *os << " / ";
    testing_support::PrintText(c.typed2, os);
    if (c.rejection) {
        *os << " refused with ";
        testing_support::PrintText(engine::RejectionText(*c.rejection), os);
    } else {
        *os << " accepted, N " << c.valueN;
    }
}

// The test name comes from the typed pair alone, and gtest wants names unique within a suite
// instantiation, so list a pair once per table.
std::string CheckCaseName(const testing::TestParamInfo<CheckCase>& row) {
    return testing_support::PairName(row.param.typed1, row.param.typed2);
}

class CheckMarksTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckMarksTest, AcceptsOrRejectsAsTheChecksSay) {
    const auto& c = GetParam();
    // Rows are written as typed, but CheckMarks receives the normalised names: "abc" arrives as
    // "ABC" and ｯｸ as ﾂｸ.
    const auto check =
        engine::CheckMarks(engine::NormaliseMark(c.typed1), engine::NormaliseMark(c.typed2));
    // An assertion rather than an expectation: after a wrong outcome the script and N would say
    // nothing useful.
    ASSERT_EQ(check.rejection, c.rejection);
    if (check.Accepted()) {
        EXPECT_EQ(check.script, c.script);
        EXPECT_EQ(check.valueN, c.valueN);
    }
}

constexpr auto kAlpha = MarkScript::Alphabet;
constexpr auto kKana = MarkScript::Kana;

// The N values fall with length. Latin rows fit 60 less 20 per byte: one byte gives 40, three give
// 0, ten give -140. Kana rows fit 50 less 10 per sound unit: ｷﾞｬ is one unit and gives 40, ten
// units give -50. Ten bytes is the longest name accepted here.
INSTANTIATE_TEST_SUITE_P(
    Acceptances, CheckMarksTest,
    testing::Values(Accepted("abc", "ABD", kAlpha, 0), Accepted("AB0", "ABC", kAlpha, 0),
                    Accepted(K("ｯｸ"), K("ﾂｸ"), kKana, 30), Accepted(K("ｩｲ"), K("ｱｲ"), kKana, 30),
                    Accepted(K("ｷﾞｬ"), K("ｶ"), kKana, 40), Accepted(K("ｶﾞｷ"), K("ｱｲ"), kKana, 30),
                    Accepted("ABCDEFGHIJ", "ABCDEFGHIK", kAlpha, -140),
                    Accepted(K("ｱｲｳｴｵｶｷｸｹｺ"), K("ｶｷｸｹｺｱｲｳｴｵ"), kKana, -50),
                    // Alphabet mode counts bytes, not sound units.
                    Accepted("AB", K("Aﾞ"), kAlpha, 20), Accepted("A", "B", kAlpha, 40),
                    Accepted("ABCDE", "FGHIJ", kAlpha, -40),
                    // Only first bytes decide the script; a trailing blank is a unit.
                    Accepted(K("ｱ "), K("ｱｲ"), kKana, 30), Accepted(K("ｱｰｽ"), K("ｱｰｽ"), kKana, 20),
                    Accepted(K("ｷｬｬ"), K("ｶ"), kKana, 40)),
    CheckCaseName);

// ｶﾞｷ against ｱｲｳ is three bytes each but two units against three, so kana lengths are compared in
// units. A blank or a zero in first place belongs to neither script, though both are accepted
// later in a name.
INSTANTIATE_TEST_SUITE_P(
    Rejections, CheckMarksTest,
    testing::Values(Rejected("", "ABC", MarkRejection::Missing),
                    Rejected("ABC", "", MarkRejection::Missing),
                    // Presence is tested before length.
                    Rejected("", "ABCDEFGHIJK", MarkRejection::Missing),
                    Rejected(std::string(200, 'A'), "A", MarkRejection::TooLong),
                    Rejected("ABCDEFGHIJ", "ABCDEFGHIJK", MarkRejection::TooLong),
                    // Eleven bytes, four units: the limit counts bytes.
                    Rejected(K("ｷﾞｬｷﾞｬｷﾞｬｷﾞ"), K("ｱｲｳｴ"), MarkRejection::TooLong),
                    // The script test comes before the length test.
                    Rejected("ABC", K("ｱｲ"), MarkRejection::MixedScript),
                    Rejected("ABC", K("ｱｲｳ"), MarkRejection::MixedScript),
                    Rejected("0AB", "ABC", MarkRejection::MixedScript),
                    Rejected(K("ｰｽ"), K("ｱｲ"), MarkRejection::MixedScript),
                    Rejected(K("ﾞｱ"), K("ｱｲ"), MarkRejection::MixedScript),
                    Rejected(K("ｦｱ"), K("ｱｲ"), MarkRejection::MixedScript),
                    Rejected(" A", "AB", MarkRejection::MixedScript),
                    Rejected(K("漢字"), K("ｱｲ"), MarkRejection::MixedScript),
                    Rejected(K("ｷﾞｬ"), K("ｶｷ"), MarkRejection::UnequalLength),
                    Rejected(K("ｶﾞｷ"), K("ｱｲｳ"), MarkRejection::UnequalLength),
                    Rejected("AB", "AB0", MarkRejection::UnequalLength),
                    // A full-width zero adds two bytes.
                    Rejected("AB", K("A０"), MarkRejection::UnequalLength)),
    CheckCaseName);

TEST(RejectionText, IsTheCodePage932MessageOfEachRejection) {
    EXPECT_EQ(engine::RejectionText(MarkRejection::Missing), K("２つの商標を入力してください"));
    EXPECT_EQ(engine::RejectionText(MarkRejection::TooLong), K("入力文字は10文字までです"));
    EXPECT_EQ(engine::RejectionText(MarkRejection::MixedScript),
              K("入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"));
    EXPECT_EQ(engine::RejectionText(MarkRejection::UnequalLength),
              K("０を入れて文字の長さを揃えてください！"));
}

}  // namespace
