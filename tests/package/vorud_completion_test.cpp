// vorud's bash completion: what it offers for the word being typed, run in a
// plain bash with the completion file sourced.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAreArray;

struct CompletionCase {
    std::string name;
    std::vector<std::string> words;  // the command line, the word being completed last
    std::vector<std::string> offered;
};

std::ostream& operator<<(std::ostream& out, const CompletionCase& row) { return out << row.name; }

// COMPREPLY after the completion function ran on `words`, one a line.
std::vector<std::string> Complete(const std::vector<std::string>& words) {
    std::string script = "source \"$0\"; COMP_WORDS=(";
    for (const std::string& word : words) script += "'" + word + "' ";
    script += "); COMP_CWORD=" + std::to_string(words.size() - 1) +
              "; _vorud; for w in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$w\"; done";
    const testing_support::ProgramResult run =
        testing_support::RunProgram(RUZOV_BASH, {"--norc", "--noprofile", "-c", script, RUZOV_COMPLETION});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> offered;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) offered.push_back(line);
    return offered;
}

class VorudCompletionTest : public ::testing::TestWithParam<CompletionCase> {
protected:
    void SetUp() override {
        fs::create_directory(scratch.Path() / "tables dir");
        scratch.WriteFile("register.tsv", "R1\tｱｲｳ\n");
        scratch.WriteFile("candidates.txt", "ｱｲｳ\n");
    }

    const testing_support::ScratchDirectory scratch;
};

TEST_P(VorudCompletionTest, OffersWhatMayStandThere) {
    EXPECT_THAT(Complete(GetParam().words), UnorderedElementsAreArray(GetParam().offered));
}

INSTANTIATE_TEST_SUITE_P(
    Words, VorudCompletionTest,
    ::testing::Values(
        CompletionCase{"TheScreenAsFirstWord", {"vorud", "sc"}, {"screen"}},
        CompletionCase{"JudgementOptions", {"vorud", "--"}, {"--fold", "--explain", "--format", "--help", "--version"}},
        CompletionCase{"ScreenOptions", {"vorud", "screen", "--fo"}, {"--fold", "--format"}},
        CompletionCase{"NoScreenOptionsForAJudgement", {"vorud", "--pa"}, {}},
        CompletionCase{"OnlyDirectoriesAfterC", {"vorud", "-C", ""}, {"tables dir"}},
        CompletionCase{"DirectoriesAfterCInTheScreen", {"vorud", "screen", "-C", "t"}, {"tables dir"}},
        CompletionCase{"TheRegisterIsAFile", {"vorud", "screen", "ｱｲｳ", "reg"}, {"register.tsv"}},
        CompletionCase{"OutputFormats", {"vorud", "screen", "--format", ""}, {"tsv", "json", "csv", "html"}},
        CompletionCase{"ExportOptions", {"vorud", "screen", "--i"}, {"--input", "--id-column"}},
        CompletionCase{"GroupOptions", {"vorud", "screen", "--gr"}, {"--groups-column", "--group"}},
        CompletionCase{"TheSpreadsheetFlag", {"vorud", "screen", "--e"}, {"--excel", "--encoding"}},
        CompletionCase{"NoExportOptionsForAJudgement", {"vorud", "--enc"}, {}},
        // A judgement's own formats, not the screen's.
        CompletionCase{"FormatsOfAJudgement", {"vorud", "--format", ""}, {"text", "json"}},
        CompletionCase{"RegisterSyntaxes", {"vorud", "screen", "--input", ""}, {"tsv", "csv"}},
        CompletionCase{"Encodings", {"vorud", "screen", "--encoding", ""}, {"utf8", "cp932"}},
        CompletionCase{"AValueJustAfterEquals", {"vorud", "screen", "--encoding", "="}, {"utf8", "cp932"}},
        CompletionCase{"AValueTypedAfterEquals", {"vorud", "screen", "--format", "=", "c"}, {"csv"}},
        CompletionCase{"TheCandidatesAreAFile", {"vorud", "screen", "--candidates", "c"}, {"candidates.txt"}},
        CompletionCase{"TheRegisterAfterTheCandidates",
                       {"vorud", "screen", "--candidates", "candidates.txt", "reg"},
                       {"register.tsv"}},
        CompletionCase{"DirectoriesAfterCBesideExportOptions",
                       {"vorud", "screen", "--header", "--input", "csv", "-C", ""},
                       {"tables dir"}},
        CompletionCase{"NothingForACount", {"vorud", "screen", "--top", ""}, {}},
        CompletionCase{"NothingForAJobCount", {"vorud", "screen", "-j", ""}, {}},
        CompletionCase{"NothingForAColumn", {"vorud", "screen", "--reading-column", ""}, {}},
        CompletionCase{"NothingForGroupCodes", {"vorud", "screen", "--group", ""}, {}},
        CompletionCase{"NothingForTypedNames", {"vorud", "ｱｲｳ", ""}, {}},
        CompletionCase{"NothingAfterTheEndOfOptions", {"vorud", "--", "--"}, {}}),
    [](const ::testing::TestParamInfo<CompletionCase>& row) { return row.param.name; });

}  // namespace
