// Reading a file of candidate names.
#include "screen/candidate_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cp932.h"

namespace {

using screen::CandidateEntry;
using screen::SkipReason;
using screen::TextEncoding;
using testing_support::K;

struct Expected {
    std::uint64_t line;
    std::string text;
    std::optional<SkipReason> problem;
};

void ExpectCandidates(const std::vector<CandidateEntry>& got, const std::vector<Expected>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].line, want[i].line);
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].problem, want[i].problem);
    }
}

TEST(ReadCandidates, KeepsEveryLineInOrderWithTheLineEndsOfEverySystem) {
    const std::string file = "\xEF\xBB\xBF" "ガッキー\r\n\r\n ｱｲｳ \rABC\nabc";
    ExpectCandidates(screen::ReadCandidates(file, TextEncoding::Utf8),
                     {{1, "ガッキー", {}}, {3, " ｱｲｳ ", {}}, {4, "ABC", {}}, {5, "abc", {}}});
}

TEST(ReadCandidates, KeepsEveryLineInItsPlaceAndRefusesOnlyANul) {
    const std::string file = "ｱｲｳ\n\xFF\xFE\nｶｷｸ\n" + std::string("ｱ\0", 4) + "\n";
    ExpectCandidates(screen::ReadCandidates(file, TextEncoding::Utf8),
                     {{1, "ｱｲｳ", {}}, {2, "\xFF\xFE", {}}, {3, "ｶｷｸ", {}},
                      {4, "", SkipReason::NotText}});
}

TEST(ReadCandidates, ConvertsCodePage932AndRefusesBytesThatBeginNoCharacter) {
    const std::string file = K("ｼﾗｳﾒ\r\nシロウメ\r\n") + "\x80\x41\r\n" + K("白梅");
    ExpectCandidates(screen::ReadCandidates(file, TextEncoding::Cp932),
                     {{1, "ｼﾗｳﾒ", {}}, {2, "シロウメ", {}}, {3, "", SkipReason::NotCp932Text}, {4, "白梅", {}}});
}

TEST(ReadCandidates, GivesNothingForAnEmptyFile) {
    EXPECT_TRUE(screen::ReadCandidates("", TextEncoding::Utf8).empty());
    EXPECT_TRUE(screen::ReadCandidates("\xEF\xBB\xBF\n\r\n", TextEncoding::Utf8).empty());
}

}  // namespace
