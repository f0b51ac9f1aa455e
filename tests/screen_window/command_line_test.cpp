// The screening window's command line: candidates and a register, or what is wrong.
#include "screen_window/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "screen_window/typed_path.h"
#include "tests/support/run_program.h"

#include <QDir>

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

struct AnswerCase {
    std::string name;
    std::vector<std::string> arguments;
    std::optional<std::string> answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerWithoutWindowTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerWithoutWindowTest, HelpAndVersionNeedNoWindow) {
    EXPECT_EQ(screen_window::AnswerWithoutWindow(GetParam().arguments), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Given, AnswerWithoutWindowTest,
    testing::Values(AnswerCase{"Help", {"--help"}, screen_window::HelpText()},
                    AnswerCase{"ShortHelp", {"r.tsv", "-h"}, screen_window::HelpText()},
                    AnswerCase{"Version", {"--version"}, screen_window::VersionLine()},
                    AnswerCase{"Nothing", {"r.tsv"}, std::nullopt},
                    AnswerCase{"CandidateNamedHelp", {"--candidate", "--help"}, std::nullopt},
                    AnswerCase{"RegisterNamedHelpAfterDoubleDash", {"--", "--help"}, std::nullopt}),
    [](const testing::TestParamInfo<AnswerCase>& row) { return row.param.name; });

struct TypedPathCase {
    std::string name;
    QString typed;
    QString path;  // ~ for the home folder
};

void PrintTo(const TypedPathCase& c, std::ostream* os) { *os << c.name; }

class TypedPathTest : public testing::TestWithParam<TypedPathCase> {};

TEST_P(TypedPathTest, NamesAFileFromTheStartFolder) {
    QString expected = GetParam().path;
    if (expected.startsWith(QLatin1Char('~'))) expected = QDir::homePath() + expected.mid(1);
    EXPECT_EQ(screen_window::PathFromStartFolder(GetParam().typed, QStringLiteral("/home/u/work")), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedPathTest,
    testing::Values(TypedPathCase{"Relative", "big.csv", "/home/u/work/big.csv"},
                    TypedPathCase{"RelativeUp", "../exports/./big.csv", "/home/u/exports/big.csv"},
                    TypedPathCase{"Absolute", "/srv/big.csv", "/srv/big.csv"},
                    TypedPathCase{"Home", "~/big.csv", "~/big.csv"},
                    TypedPathCase{"Blanks", "  big.csv ", "/home/u/work/big.csv"},
                    TypedPathCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<TypedPathCase>& row) { return row.param.name; });

// The program itself, with no display to reach: its help and version as
// anywhere, and a window it cannot open told in a line, exit status 1
// (not the abort Qt would end it with).
class ProgramWithoutDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* display = std::getenv("DISPLAY")) display_ = display;
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    void TearDown() override {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!display_.empty()) ::setenv("DISPLAY", display_.c_str(), 1);
    }

private:
    std::string display_;
};

TEST_F(ProgramWithoutDisplayTest, PrintsItsHelpAndVersion) {
    const testing_support::ProgramResult help = testing_support::RunProgram(SCREEN_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, screen_window::HelpText());
    const testing_support::ProgramResult version = testing_support::RunProgram(SCREEN_PROGRAM, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, screen_window::VersionLine());
}

TEST_F(ProgramWithoutDisplayTest, SaysSoAndEndsWithOne) {
    const testing_support::ProgramResult result = testing_support::RunProgram(SCREEN_PROGRAM, {});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, testing::HasSubstr("ruzov-izazizad-screen: no display to open the window on"));
}

}  // namespace
