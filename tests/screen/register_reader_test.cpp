// Reading a register into whole lines, block by block or in pieces at offsets: carries across blocks, line ends split between pieces, overlong lines, the byte order mark, and buffers kept while in use.
#include "screen/read/register_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "screen/read/register_line.h"
#include "screen/read/register_pieces.h"
#include "screen/register_source.h"
#include "tests/support/copied_source.h"
#include "tests/support/offset_source.h"

namespace {

using screen::RegisterReader;
using screen::RegisterSource;
using screen::TextEncoding;
using testing_support::CopiedSource;

constexpr const char* kOverlong = "<too long>";

// The lines of `whole` onto `lines`, each with its break; a line too long
// to keep as kOverlong, given whole or cut short, for the judging to refuse.
void AddLines(std::string_view whole, std::vector<std::string>& lines) {
    while (!whole.empty()) {
        const std::size_t length = screen::FirstLineLength(whole);
        const std::string_view line = whole.substr(0, length);
        const bool overlong = screen::WithoutLineEnd(line).size() > screen::kLongestRegisterLine;
        lines.emplace_back(overlong ? std::string_view(kOverlong) : line);
        whole.remove_prefix(length);
    }
}

// Every line the reader gives, in order, as AddLines; a line dropped as it
// came as kOverlong too.
std::vector<std::string> LinesRead(RegisterSource& source, TextEncoding encoding, std::size_t blockBytes) {
    RegisterReader reader(source, encoding, blockBytes);
    std::vector<std::string> lines;
    while (reader.Fill()) {
        const screen::RegisterLines given = reader.Lines();
        if (given.overlongLineFirst) lines.push_back(kOverlong);
        AddLines(given.whole, lines);
        reader.Consume(0);
    }
    EXPECT_FALSE(reader.Failure().has_value());
    return lines;
}

// Every line of the pieces of `bytes` read at their offsets, one piece after
// the other, until the one the register ends in; as AddLines.
std::vector<std::string> LinesReadInPieces(const std::string& bytes, TextEncoding encoding, std::size_t pieceBytes) {
    testing_support::OffsetSource source(bytes);
    const screen::RegisterPieces pieces(source, encoding, pieceBytes);
    screen::PieceBuffer buffer;
    std::vector<std::string> lines;
    std::uint64_t reached = 0;
    for (std::uint64_t number = 0; number <= bytes.size(); ++number) {
        screen::PieceLines given;
        std::string error;
        EXPECT_EQ(pieces.Read(number, buffer, given, error), RegisterSource::Read::Data) << error;
        EXPECT_GE(given.end, reached) << "piece " << number;
        reached = given.end;
        AddLines(given.whole, lines);
        if (given.last) {
            EXPECT_EQ(given.end, bytes.size());
            return lines;
        }
    }
    ADD_FAILURE() << "no piece ends the register";
    return lines;
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::vector<std::string> lines;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

// Rows name their long lines, which are made when a test runs: megabytes
// copied as each test is registered would slow the start of every test of
// the program.
const std::string kLongest = "<the longest line>";
const std::string kTooLong = "<a line two bytes longer>";

std::string Made(std::string text) {
    for (const auto& [name, bytes] : {std::pair{&kLongest, screen::kLongestRegisterLine},
                                      std::pair{&kTooLong, screen::kLongestRegisterLine + 2}}) {
        for (std::size_t at = text.find(*name); at != std::string::npos; at = text.find(*name, at + bytes)) {
            text.replace(at, name->size(), std::string(bytes, 'x'));
        }
    }
    return text;
}

std::string BytesOf(const ReaderCase& c) { return Made(c.bytes); }

std::vector<std::string> LinesOf(const ReaderCase& c) {
    std::vector<std::string> lines;
    for (const std::string& line : c.lines) lines.push_back(Made(line));
    return lines;
}

class RegisterReaderTest : public testing::TestWithParam<ReaderCase> {};

// Block sizes that cut the register everywhere when it is short, and right
// around each CR when it is long (a byte at a time would carry a long line
// over a million times).
std::vector<std::size_t> BlockSizes(const std::string& bytes) {
    std::vector<std::size_t> sizes{64 * 1024, screen::kRegisterBlockBytes};
    if (bytes.size() < 4096) sizes.insert(sizes.end(), {1, 2, 3, 7});
    for (std::size_t cr = bytes.find('\r'); cr != std::string::npos; cr = bytes.find('\r', cr + 1)) {
        sizes.insert(sizes.end(), {std::max<std::size_t>(cr, 1), cr + 1, cr + 2});
    }
    return sizes;
}

// Whatever the size of the blocks, the lines come out as they are in the
// register: a break split between blocks stays one break.
TEST_P(RegisterReaderTest, GivesTheRegistersLinesWhateverTheBlocks) {
    const ReaderCase& c = GetParam();
    const std::string bytes = BytesOf(c);
    for (const std::size_t blockBytes : BlockSizes(bytes)) {
        SCOPED_TRACE("blocks of " + std::to_string(blockBytes));
        CopiedSource copied(bytes);
        EXPECT_EQ(LinesRead(copied, c.encoding, blockBytes), LinesOf(c));
    }
}

// Read in pieces at offsets, each piece gives the lines that start in it:
// together they are the register's, each once, whatever the pieces' size.
TEST_P(RegisterReaderTest, GivesTheSameLinesInPiecesReadAtOffsets) {
    const ReaderCase& c = GetParam();
    const std::string bytes = BytesOf(c);
    for (const std::size_t pieceBytes : BlockSizes(bytes)) {
        SCOPED_TRACE("pieces of " + std::to_string(pieceBytes));
        EXPECT_EQ(LinesReadInPieces(bytes, c.encoding, pieceBytes), LinesOf(c));
    }
}

// Held in memory, the register comes in one piece, its lines cut alike.
TEST_P(RegisterReaderTest, GivesTheSameLinesFromMemory) {
    const ReaderCase& c = GetParam();
    const std::string bytes = BytesOf(c);
    const std::unique_ptr<RegisterSource> held = RegisterSource::InMemory(bytes);
    EXPECT_EQ(LinesRead(*held, c.encoding, 1), LinesOf(c));
}

const TextEncoding kUtf8 = TextEncoding::Utf8;
const TextEncoding kCp932 = TextEncoding::Cp932;

INSTANTIATE_TEST_SUITE_P(
    Registers, RegisterReaderTest,
    testing::Values(
        ReaderCase{"Empty", "", kUtf8, {}},
        ReaderCase{"EveryKindOfBreak", "a\nb\r\nc\rd", kUtf8, {"a\n", "b\r\n", "c\r", "d"}},
        ReaderCase{"EmptyLines", "\n\r\n\r\n", kUtf8, {"\n", "\r\n", "\r\n"}},
        ReaderCase{"CrAtTheEnd", "a\r", kUtf8, {"a\r"}},
        ReaderCase{"LoneCrBeforeText", "ab\rcd\n", kUtf8, {"ab\r", "cd\n"}},
        ReaderCase{"ByteOrderMarkDropped", "\xEF\xBB\xBF" "a\nb\n", kUtf8, {"a\n", "b\n"}},
        ReaderCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", kUtf8, {}},
        ReaderCase{"ByteOrderMarkOnlyFirst", "a\n\xEF\xBB\xBF" "b\n", kUtf8, {"a\n", "\xEF\xBB\xBF" "b\n"}},
        ReaderCase{"ByteOrderMarkAfterAnEmptyLine", "\n\xEF\xBB\xBF", kUtf8, {"\n", "\xEF\xBB\xBF"}},
        ReaderCase{"HalfAByteOrderMark", "\xEF\xBB\n", kUtf8, {"\xEF\xBB\n"}},
        ReaderCase{"ByteOrderMarkKeptInCodePage932", "\xEF\xBB\xBF" "a\n", kCp932, {"\xEF\xBB\xBF" "a\n"}},
        ReaderCase{"LongestLineKept", "a\n" + kLongest + "\r\nb\n", kUtf8, {"a\n", kLongest + "\r\n", "b\n"}},
        ReaderCase{"LongerLineDropped", "a\n" + kTooLong + "\r\nb\n", kUtf8, {"a\n", kOverlong, "b\n"}},
        ReaderCase{"LongerLineAfterAByteOrderMark", "\xEF\xBB\xBF" + kTooLong + "\nb", kUtf8, {kOverlong, "b"}},
        ReaderCase{"LongerLineAtTheEnd", "a\n" + kTooLong, kUtf8, {"a\n", kOverlong}},
        ReaderCase{"LongerLineEndingInCr", kTooLong + "\rb\n", kUtf8, {kOverlong, "b\n"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The lines of a fill stay in their buffer while the next two blocks are
// read, and the third fill goes back to the first buffer only after the
// ticket its lines were consumed with.
TEST(RegisterReaderBuffersTest, KeepLinesUntilTheirBufferIsReadIntoAgain) {
    std::string bytes;
    for (int line = 0; line < 40; ++line) bytes += "line " + std::to_string(line) + "\n";
    CopiedSource copied(bytes);
    RegisterReader reader(copied, kUtf8, 16);
    std::vector<std::pair<std::string_view, std::string>> given;  // the lines, and a copy of them
    std::vector<std::uint64_t> tickets;
    std::string all;
    for (std::uint64_t ticket = 1;; ++ticket) {
        const std::uint64_t expected = tickets.size() >= RegisterReader::kBuffers
                                           ? tickets[tickets.size() - RegisterReader::kBuffers]
                                           : 0;
        ASSERT_EQ(reader.TicketOfNextBuffer(), expected) << "fill " << ticket;
        if (!reader.Fill()) break;
        const std::string_view whole = reader.Lines().whole;
        given.emplace_back(whole, std::string(whole));
        all += whole;
        reader.Consume(ticket);
        tickets.push_back(ticket);
        // The two fills before are still there, unchanged.
        for (std::size_t back = 1; back < RegisterReader::kBuffers && back <= given.size(); ++back) {
            const auto& [view, copy] = given[given.size() - back];
            ASSERT_EQ(view, copy) << "fill " << ticket << ", " << back << " back";
        }
    }
    EXPECT_EQ(all, bytes);
}

TEST(RegisterReaderFailureTest, AFailedReadEndsTheLinesWithItsReason) {
    const std::string bytes = "a\nb\nunfinished";
    CopiedSource failing(bytes, true);
    // The first block takes the bytes in one read; the next read fails.
    RegisterReader reader(failing, kUtf8, bytes.size());
    ASSERT_TRUE(reader.Fill());
    EXPECT_EQ(reader.Lines().whole, "a\nb\n");
    reader.Consume(1);
    // The unfinished line is not given as if the register ended there.
    EXPECT_FALSE(reader.Fill());
    EXPECT_EQ(reader.Failure(), CopiedSource::kReadFailure);
    EXPECT_FALSE(reader.Fill());
}

}  // namespace
