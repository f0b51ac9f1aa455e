// A file of candidate names, one a line, read by the rules of a register's
// readings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/register_layout.h"
#include "screen/skip_reason.h"

namespace screen {

// No name is longer than this, not even with the punctuation and brackets
// that folding drops: a longer line is refused unread.
inline constexpr std::size_t kLongestCandidateLine = 256;
// A candidates file holds at most this many names in at most this many
// bytes; reading stops past either.
inline constexpr std::size_t kMostCandidates = 1'000'000;
inline constexpr std::uint64_t kMostCandidateBytes = std::uint64_t{256} << 20;

struct CandidateEntry {
    std::uint64_t line = 0;  // from 1, counting every line
    std::string text;        // as typed (UTF-8 unless the checks refuse it); empty with a problem
    std::optional<SkipReason> problem;
};

// What a candidate line's problem tells the user: a register line's reason,
// but for the length a name's line may have.
std::string CandidateProblemText(SkipReason problem);

// The candidates of a file given piece by piece, in file order: each line
// that is not empty (ending in LF, CR LF or a lone CR, also across pieces),
// with a UTF-8 byte order mark before the first dropped. A line that is no
// code page 932 text in a code page 932 file, holds a NUL or is longer than
// kLongestCandidateLine stays in the list with its problem, so that it is
// reported in its place; UTF-8 that is ill-formed is left for the checks to
// refuse, as a reading's is. No more of a line is kept than shows it too
// long.
class CandidateReader {
public:
    explicit CandidateReader(TextEncoding encoding);

    // Reads the next bytes of the file; false once the file has passed one
    // of the limits, and then nothing more is read.
    bool Take(std::string_view bytes);
    // Reads the line the file ends with, if it has no line break; false when
    // that passes the limit of candidates.
    bool Finish();

    // Which limit the file passed, once Take or Finish gave false.
    bool PassedBytes() const { return bytes_ > kMostCandidateBytes; }
    std::vector<CandidateEntry>& Entries() { return entries_; }

private:
    void TakeByteOrderMark(std::string_view& bytes);
    void EndLine();
    bool WithinLimits() const { return entries_.size() <= kMostCandidates && !PassedBytes(); }

    TextEncoding encoding_;
    std::vector<CandidateEntry> entries_;
    std::string line_;  // the line being read: at most one byte more than the longest kept
    std::uint64_t lines_ = 0;
    std::uint64_t bytes_ = 0;
    std::size_t markMatched_ = 0;  // bytes of a byte order mark at the file's start seen so far
    bool markDone_ = false;
    bool afterCr_ = false;  // a CR ended the last line: an LF next belongs to it
};

// The candidates of a whole file's bytes, as CandidateReader reads them.
std::vector<CandidateEntry> ReadCandidates(std::string_view bytes, TextEncoding encoding);

}  // namespace screen
