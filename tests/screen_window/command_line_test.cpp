// The screening window's command line: candidates and a register, or what is wrong.
#include "screen_window/command_line.h"

#include <gtest/gtest.h>

namespace {

using screen_window::ParseStartRequest;
using screen_window::StartRequest;

struct StartCase {
    std::string name;
    std::vector<std::string> arguments;
    std::vector<std::string> candidates;
    std::optional<std::string> registerPath;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartRequestTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartRequestTest, TakesTheCandidatesAndTheRegister) {
    const auto parsed = ParseStartRequest(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<StartRequest>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<StartRequest>(parsed).candidates, GetParam().candidates);
    EXPECT_EQ(std::get<StartRequest>(parsed).registerPath, GetParam().registerPath);
}

INSTANTIATE_TEST_SUITE_P(
    Given, StartRequestTest,
    testing::Values(StartCase{"Nothing", {}, {}, std::nullopt},
                    StartCase{"RegisterAlone", {"export.csv"}, {}, "export.csv"},
                    StartCase{"TwoCandidates", {"--candidate", "ｶﾞｯｷｰ", "--candidate=ｿﾆｰ", "r.tsv"}, {"ｶﾞｯｷｰ", "ｿﾆｰ"}, "r.tsv"},
                    // A register whose name begins with a dash, after "--".
                    StartCase{"DashedRegister", {"--", "-export.csv"}, {}, "-export.csv"},
                    StartCase{"CandidateThatLooksLikeAnOption", {"--candidate", "--", "r.tsv"}, {"--"}, "r.tsv"}),
    [](const testing::TestParamInfo<StartCase>& row) { return row.param.name; });

struct WrongCase {
    std::string name;
    std::vector<std::string> arguments;
};

void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class WrongStartRequestTest : public testing::TestWithParam<WrongCase> {};

TEST_P(WrongStartRequestTest, SaysWhatIsWrong) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseStartRequest(GetParam().arguments)));
}

INSTANTIATE_TEST_SUITE_P(Given, WrongStartRequestTest,
                         testing::Values(WrongCase{"CandidateWithoutName", {"--candidate"}},
                                         WrongCase{"UnknownOption", {"--all", "r.tsv"}},
                                         WrongCase{"TwoRegisters", {"a.tsv", "b.tsv"}}),
                         [](const testing::TestParamInfo<WrongCase>& row) { return row.param.name; });

}  // namespace
