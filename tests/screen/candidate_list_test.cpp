// Reading a file of candidate names.
#include "screen/candidate_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/cp932.h"

namespace {

using screen::CandidateEntry;
using screen::SkipReason;
using screen::TextEncoding;
using testing_support::K;

// Candidate files are given as bytes and must come out as entries holding a line number, a text
// and an optional problem. Some tests read a whole file with ReadCandidates and compare it with a
// list of Expected values. Others drive CandidateReader the way a stream does: Take for each
// piece, Finish after the last, then Entries, and the result must equal that of ReadCandidates.
// The remaining ones press the reader against its limits on candidates and on bytes, where Take or
// Finish returns false.
struct Expected {
    std::uint64_t line;
    std::string text;
    std::optional<SkipReason> problem;
};

void ExpectCandidates(const std::vector<CandidateEntry>& got, const std::vector<Expected>& want) {
    // This has to be fatal, since the loop indexes both lists by the size of the wanted one.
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

TEST(ReadCandidates, RefusesALineLongerThanAnyNameWithoutKeepingIt) {
    // The two long lines sit on either side of the limit: exactly the limit is kept, one byte more
    // is refused with an empty text. The line after them must still be read, as number 4.
    const std::string file = "ｱｲｳ\n" + std::string(screen::kLongestCandidateLine, 'A') + "\n" +
                             std::string(screen::kLongestCandidateLine + 1, 'B') + "\r\nｶｷｸ";
    ExpectCandidates(screen::ReadCandidates(file, TextEncoding::Utf8),
                     {{1, "ｱｲｳ", {}}, {2, std::string(screen::kLongestCandidateLine, 'A'), {}},
                      {3, "", SkipReason::LineTooLong}, {4, "ｶｷｸ", {}}});
}

// The file as it comes from a pipe: cut anywhere, inside a CR LF or a byte
// order mark too, it gives the candidates of the whole.
struct PieceCase {
    std::string name;
    std::string file;
    TextEncoding encoding;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class CandidatePiecesTest : public testing::TestWithParam<PieceCase> {};

TEST_P(CandidatePiecesTest, GiveWhatTheWholeFileGives) {
    const PieceCase& c = GetParam();
    // The whole reading is the only reference here, so this test proves agreement between the two
    // ways and not that the entries are right.
    const std::vector<CandidateEntry> whole = screen::ReadCandidates(c.file, c.encoding);
    for (std::size_t size = 1; size <= c.file.size(); ++size) {
        // The first piece shifts all later cuts. With "A\r\nB" and size 2, a first piece of 1 cuts
        // before the CR and after the LF, while 0 or 2 cuts between them. A first piece of 0 also
        // shows that an empty piece is accepted.
        for (std::size_t first = 0; first <= std::min(size, c.file.size()); ++first) {
            SCOPED_TRACE("first piece " + std::to_string(first) + ", then pieces of " + std::to_string(size));
            screen::CandidateReader reader(c.encoding);
            ASSERT_TRUE(reader.Take(std::string_view(c.file).substr(0, first)));
            for (std::size_t at = first; at < c.file.size(); at += size) {
                // substr shortens the last piece to what is left, so the size need not divide the
                // length of the file.
                ASSERT_TRUE(reader.Take(std::string_view(c.file).substr(at, size)));
            }
            // Finish closes a last line that has no line end, so Entries is compared only after
            // it.
            ASSERT_TRUE(reader.Finish());
            const std::vector<CandidateEntry>& pieces = reader.Entries();
            ASSERT_EQ(pieces.size(), whole.size());
            for (std::size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(pieces[i].line, whole[i].line);
                EXPECT_EQ(pieces[i].text, whole[i].text);
                EXPECT_EQ(pieces[i].problem, whole[i].problem);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CandidatePiecesTest,
    testing::Values(PieceCase{"LineEndsOfEverySystem", "\xEF\xBB\xBFｱｲ\r\n\r\n ｱ \rB\n\nC\r", TextEncoding::Utf8},
                    PieceCase{"HalfAByteOrderMark", "\xEF\xBBｱ\n", TextEncoding::Utf8},
                    PieceCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", TextEncoding::Utf8},
                    PieceCase{"ByteOrderMarkInCodePage932", "\xEF\xBB\xBF\xB1\r\n", TextEncoding::Cp932},
                    PieceCase{"LongLines", std::string(300, 'A') + "\r\n" + std::string(257, 'B') + "\rｱ",
                              TextEncoding::Utf8}),
    [](const testing::TestParamInfo<PieceCase>& row) { return row.param.name; });

TEST(CandidateReader, StopsPastTheMostCandidates) {
    screen::CandidateReader reader(TextEncoding::Utf8);
    std::string lines;
    // This fills the reader to exactly its limit, which must still be accepted.
    for (std::size_t i = 0; i < screen::kMostCandidates; ++i) lines += "A\n";
    EXPECT_TRUE(reader.Take(lines));
    EXPECT_TRUE(reader.Take("\n\nB"));  // empty lines are no candidates
    EXPECT_FALSE(reader.Finish());      // the last line, without its break, is one too many
    // PassedBytes tells the two limits apart: here the number of candidates stopped the reader,
    // not the size of the file.
    EXPECT_FALSE(reader.PassedBytes());

    screen::CandidateReader broken(TextEncoding::Utf8);
    // With its line end present, the surplus candidate is already complete within Take, which
    // refuses it without waiting for Finish. A reader that has refused once goes on refusing.
    EXPECT_FALSE(broken.Take(lines + "B\r\n"));
    EXPECT_FALSE(broken.Take("C\n"));
}

TEST(CandidateReader, StopsPastTheMostBytesWithinAnEndlessLine) {
    screen::CandidateReader reader(TextEncoding::Utf8);
    // One MiB of NULs has no line end, so the reader stays within a single line and only the byte
    // limit can stop it.
    const std::string zeros(1 << 20, '\0');
    std::uint64_t taken = 0;
    while (reader.Take(zeros)) taken += zeros.size();
    // Only accepted pieces are counted, so a total equal to the limit means that a file of exactly
    // that size passes and the next piece does not.
    EXPECT_EQ(taken, screen::kMostCandidateBytes);
    EXPECT_TRUE(reader.PassedBytes());
    EXPECT_TRUE(reader.Entries().empty());
}

TEST(ReadCandidates, GivesNothingForAnEmptyFile) {
    EXPECT_TRUE(screen::ReadCandidates("", TextEncoding::Utf8).empty());
    // A byte order mark before empty lines must not turn the first of them into a candidate.
    EXPECT_TRUE(screen::ReadCandidates("\xEF\xBB\xBF\n\r\n", TextEncoding::Utf8).empty());
}

}  // namespace
