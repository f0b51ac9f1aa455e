// The screen's streaming (Screen over a file's RegisterSource, in small
// blocks and pieces) held against ScreenRegister over the same bytes in
// memory, read at once.
//
// Input: a settings byte (bit 0 fold, 1 pad, 2 all readings kept, 3 strict,
// 4 skipped lines recorded, 5-6 workers less one), a byte for --top (0:
// none, else top + 1: the screen keeps only the readings of that many
// marks), a byte for the
// blocks the register is read in (1 + its value bytes, but no fewer than a
// 16th of the register, so that an input costs few reads), a byte for the
// pieces the workers share out (1 + its value bytes), a byte of extras
// (bits 2, 5 and 6 all set: an enormous line is inserted, bits 0-1 how many
// bytes longer than 1 MiB - 1 it is, bits 3-4 its end: LF, CR LF, a lone CR
// or none; bit 7: the first line is a header row, peeked at before the
// blocks as vorud does), a byte whose lowest three bits less 4 say how many bytes past
// the enormous line's end the blocks end, whose bits 3-4 how many blocks
// less one reach there, whose bit 5 has the file read only from the
// start, block by block, as a pipe is (else the workers read it in pieces at
// offsets, of the pieces' size), and whose bit 6 has the parts of readings
// judged too, a byte saying after how many LFs it goes, one byte for the length of
// the pattern it repeats and the pattern; one byte for the length of the
// candidate (UTF-8 as typed) and the candidate, three bytes (lowest first)
// for the length of the kana table and its bytes, three for the alphabet
// table and its bytes; the rest is the register. Short inputs give shorter
// pieces.
//
// The promise: read in blocks of any size (the next read ahead while the
// workers judge one), or in pieces of any size at offsets, with line ends of every kind split across blocks and
// pieces, a CR at a block's end, lines at and around the longest kept, the
// screen comes out exactly as ScreenRegister gives it for the whole register
// at once: the same counts, the same readings kept with the same names, N,
// T and line numbers, the same lines skipped for the same reasons, the same
// stop, the same marks listed with the same counts. Under --top the screen
// trims its readings at points that depend on how it is fed, so there the
// marks listed are held alike, and the readings kept only beneath its
// bound. A megabyte line costs a hundred small registers under the
// sanitizers, so it takes three bits set at once: rare, yet reachable. The
// tables are given in memory: how a pair is judged is the register
// target's to hold; this one holds the cutting into lines.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/loaded_tables.h"
#include "screen/read/register_header.h"
#include "screen/read/register_line.h"
#include "screen/register_screen.h"
#include "screen/register_source.h"
#include "screen/screen_report.h"
#include "tests/fuzz/enormous_line.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/require.h"
#include "tests/fuzz/settings_byte.h"
#include "tests/fuzz/same_reading.h"

namespace {

using fuzzing::Require;
using screen::ScreenResult;
using screen::ScreenSettings;

// The byte of extras.
constexpr unsigned kEnormousLengthMask = 3;
constexpr unsigned kEnormous = 1U << 2 | 3U << 5;
constexpr unsigned kEndShift = 3;
constexpr unsigned kEndMask = 3;
constexpr unsigned kHeader = 1U << 7;

// The byte of where the blocks end.
constexpr unsigned kPastEndMask = 7;
constexpr int kPastEndBias = 4;
constexpr unsigned kParts = 1U << 6;
constexpr unsigned kBlocksShift = 3;
constexpr unsigned kBlocksMask = 3;
constexpr unsigned kFromTheStart = 1U << 5;

// Each block costs a read and a thread to read ahead; this many keep an
// input quick.
constexpr std::size_t kMostBlocks = 16;
// Read at offsets, each piece costs a read, even inside a line too long to
// keep: this many keep an enormous line quick.
constexpr std::size_t kMostPieces = 4096;

struct Case {
    ScreenSettings settings;  // with the small blocks and pieces
    bool fromTheStart = false;
    std::string_view kanaTable;
    std::string_view alphabetTable;
    std::string registerBytes;
};

Case ReadCase(fuzzing::FuzzInput& input) {
    Case c;
    const std::size_t settings = input.TakeLength(1);
    const std::size_t top = input.TakeLength(1);
    std::size_t blockBytes = 1 + input.TakeLength(1);
    c.settings.chunkBytes = 1 + input.TakeLength(1);
    const std::size_t extras = input.TakeLength(1);
    const std::size_t blockEnds = input.TakeLength(1);
    const int pastEnd = static_cast<int>(blockEnds & kPastEndMask) - kPastEndBias;
    c.fromTheStart = (blockEnds & kFromTheStart) != 0;
    const std::size_t enormousAfter = input.TakeLength(1);
    const std::string_view pattern = input.Take(input.TakeLength(1));
    c.settings.candidates = {std::string(input.Take(input.TakeLength(1)))};
    c.settings.header = (extras & kHeader) != 0;
    c.kanaTable = input.Take(input.TakeLength(3));
    c.alphabetTable = input.Take(input.TakeLength(3));
    c.registerBytes = std::string(input.TakeRest());

    fuzzing::SetFromBytes(settings, top, c.settings);
    c.settings.parts = (blockEnds & kParts) != 0;

    blockBytes = std::max(blockBytes, c.registerBytes.size() / kMostBlocks + 1);
    if ((extras & kEnormous) == kEnormous) {
        const std::size_t length = screen::kLongestRegisterLine - 1 + (extras & kEnormousLengthMask);
        constexpr const char* kEnds[] = {"\n", "\r\n", "\r", ""};
        std::string line = fuzzing::EnormousLine(pattern, length);
        line += kEnds[(extras >> kEndShift) & kEndMask];
        const std::size_t at = fuzzing::AfterLineFeeds(c.registerBytes, enormousAfter);
        c.registerBytes.insert(at, line);
        // The blocks so sized that the last of a few ends right around the
        // line's end, where a CR may wait for its LF or the line tip over
        // the longest kept.
        const std::size_t blocks = 1 + ((blockEnds >> kBlocksShift) & kBlocksMask);
        const auto end = static_cast<std::ptrdiff_t>(at + line.size()) + pastEnd;
        blockBytes = std::max<std::size_t>(static_cast<std::size_t>(std::max<std::ptrdiff_t>(end, 1)) / blocks,
                                           c.registerBytes.size() / kMostBlocks + 1);
    }
    c.settings.blockBytes = blockBytes;
    if (!c.fromTheStart) {
        c.settings.chunkBytes = std::max(c.settings.chunkBytes, c.registerBytes.size() / kMostPieces + 1);
    }
    return c;
}

// A source read only from the start, as a pipe is, over one that could be
// read at offsets.
class FromTheStart final : public screen::RegisterSource {
public:
    explicit FromTheStart(std::unique_ptr<screen::RegisterSource> file) : file_(std::move(file)) {}
    std::optional<std::uint64_t> Size() const override { return file_->Size(); }

protected:
    std::optional<std::size_t> ReadSome(char* out, std::size_t bytes, std::string& error) override {
        std::size_t filled = 0;
        if (file_->ReadInto(out, bytes, filled, error) == Read::Failed) return std::nullopt;
        return filled;
    }

private:
    std::unique_ptr<screen::RegisterSource> file_;
};

// The register as a file of its own, held in memory and opened by name as
// vorud opens one.
class RegisterFile {
public:
    RegisterFile() : fd_(::memfd_create("register", MFD_CLOEXEC)) {
        Require(fd_ >= 0, "a file in memory can be made for the register");
    }
    RegisterFile(const RegisterFile&) = delete;
    RegisterFile& operator=(const RegisterFile&) = delete;
    ~RegisterFile() { ::close(fd_); }

    std::unique_ptr<screen::RegisterSource> Open(std::string_view bytes) const {
        Require(::ftruncate(fd_, 0) == 0, "the register file can be emptied");
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t put = ::pwrite(fd_, bytes.data() + written, bytes.size() - written,
                                         static_cast<off_t>(written));
            Require(put > 0, "the register file can be written");
            written += static_cast<std::size_t>(put);
        }
        std::string error;
        std::unique_ptr<screen::RegisterSource> source =
            screen::RegisterSource::Open("/proc/self/fd/" + std::to_string(fd_), error);
        Require(source != nullptr, "the register file can be opened");
        return source;
    }

private:
    int fd_;
};

// The screen as vorud streams it; nothing when vorud refuses the header row.
std::optional<screen::RegisterResults> Streamed(const Case& c, const engine::LoadedTables& tables) {
    static const RegisterFile file;
    std::unique_ptr<screen::RegisterSource> source = file.Open(c.registerBytes);
    if (c.fromTheStart) source = std::make_unique<FromTheStart>(std::move(source));
    if (c.settings.header) {
        std::string error;
        const std::optional<std::string_view> peeked = source->PeekFirstLine(screen::kLongestHeader, error);
        Require(peeked.has_value(), "the header row of a register that can be read is read");
        if (std::holds_alternative<screen::HeaderProblem>(screen::HeaderText(*peeked, c.settings.encoding))) {
            return std::nullopt;
        }
    }
    screen::RegisterResults results = screen::Screen(*source, c.settings, tables);
    Require(!results.readFailure && !results.incomplete, "a register that can be read is screened to its end");
    return results;
}

// The same register in memory, read in one block and judged in the usual
// pieces.
screen::RegisterResults Whole(const Case& c, const engine::LoadedTables& tables) {
    ScreenSettings settings = c.settings;
    settings.blockBytes = screen::kRegisterBlockBytes;
    settings.chunkBytes = screen::kChunkBytes;
    return screen::ScreenRegister(c.registerBytes, settings, tables);
}

template <typename Range, typename Same>
bool SameRanges(const Range& a, const Range& b, Same same) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

void CheckSame(const ScreenResult& streamed, const ScreenResult& whole, std::optional<std::size_t> keepBest) {
    Require(streamed.readingsRead == whole.readingsRead && streamed.judged == whole.judged &&
                streamed.similar == whole.similar && streamed.skipped == whole.skipped,
            "the streamed screen reads, judges and skips as many lines as the whole one");
    Require(streamed.judgedThroughParts == whole.judgedThroughParts &&
                streamed.similarThroughParts == whole.similarThroughParts &&
                streamed.partsRefused == whole.partsRefused,
            "the streamed screen judges as many readings through as many parts as the whole one");
    const std::uint64_t accounted =
        whole.judged + whole.judgedThroughParts + screen::SkippedTotal(whole.skipped) + whole.otherGoods;
    Require(whole.readingsRead == accounted || whole.Stopped(),
            "every reading read is judged whole, through its parts, or skipped for a reason");
    Require(SameRanges(streamed.skippedLines, whole.skippedLines,
                       [](const auto& a, const auto& b) { return a.line == b.line && a.reason == b.reason; }),
            "the streamed screen skips the same lines for the same reasons");
    Require(streamed.stoppedAtSkip == whole.stoppedAtSkip &&
                streamed.tableFailure.has_value() == whole.tableFailure.has_value() &&
                (!streamed.tableFailure || (streamed.tableFailure->line == whole.tableFailure->line &&
                                            streamed.tableFailure->message == whole.tableFailure->message)),
            "the streamed screen stops where the whole one stops, for the same reason");
    if (!keepBest) {
        Require(SameRanges(streamed.readings, whole.readings, fuzzing::SameReading),
                "the streamed screen keeps the same readings, judged alike, on the same lines");
    } else {
        Require(streamed.readings.size() <= 2 * *keepBest + 1, "under --top K no more than 2K + 1 readings are kept");
    }
}

// The marks listed, each by its best reading's line and its count.
std::vector<std::pair<std::uint64_t, std::uint32_t>> Listed(const ScreenResult& result, const screen::MarkTally& marks,
                                                            std::optional<std::size_t> top) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> listed;
    for (const screen::ListedMark& mark : screen::ListedMarks(result, marks, top)) {
        listed.emplace_back(result.readings.Record(mark.index).line, mark.readings);
    }
    return listed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const Case c = ReadCase(input);
    const auto tables = engine::LoadedTables::FromBytes(c.kanaTable, c.alphabetTable);
    const std::optional<screen::RegisterResults> streamed = Streamed(c, tables);
    if (!streamed) return 0;
    const screen::RegisterResults whole = Whole(c, tables);
    const ScreenResult& result = streamed->candidates.front();
    CheckSame(result, whole.candidates.front(), c.settings.keepBest);
    // Marks are counted over the lines the screen reached.
    if (!result.Stopped()) {
        Require(Listed(result, streamed->marks, c.settings.keepBest) ==
                    Listed(whole.candidates.front(), whole.marks, c.settings.keepBest),
                "the streamed screen lists the same marks, under the same readings, with the same counts");
    }
    return 0;
}
