// Cutting a candidates file into names.
#include "screen/candidate_list.h"

#include <algorithm>

#include "platform/text/cp932_text.h"
#include "screen/read/register_line.h"
#include "screen/read/register_record.h"

namespace screen {
namespace {

CandidateEntry Entry(std::uint64_t line, std::string_view text, TextEncoding encoding) {
    CandidateEntry entry{line, {}, std::nullopt};
    if (text.size() > kLongestCandidateLine) {
        entry.problem = SkipReason::LineTooLong;
    } else if (encoding == TextEncoding::Cp932) {
        std::optional<std::string> converted = platform::Cp932TextToUtf8(text);
        if (!converted) entry.problem = SkipReason::NotCp932Text;
        else entry.text = std::move(*converted);
    } else {
        entry.text = text;
    }
    // Text that is no UTF-8 is the checks' to refuse, as for a reading; a NUL
    // byte no command line can hold.
    if (!entry.problem && entry.text.find('\0') != std::string::npos) {
        entry.text.clear();
        entry.problem = SkipReason::NotText;
    }
    return entry;
}

}  // namespace

std::string CandidateProblemText(SkipReason problem) {
    if (problem == SkipReason::LineTooLong) {
        return "line longer than " + std::to_string(kLongestCandidateLine) + " bytes, which no name is";
    }
    return SkipReasonText(problem);
}

CandidateReader::CandidateReader(TextEncoding encoding)
    : encoding_(encoding), markDone_(encoding != TextEncoding::Utf8) {}

// The mark's bytes are held back until they are known to be the mark, and
// are otherwise the first line's beginning: none of them ends a line.
void CandidateReader::TakeByteOrderMark(std::string_view& bytes) {
    while (!markDone_ && !bytes.empty()) {
        if (bytes.front() != kByteOrderMark[markMatched_]) {
            line_.append(kByteOrderMark.substr(0, markMatched_));
            markDone_ = true;
            return;
        }
        bytes.remove_prefix(1);
        markDone_ = ++markMatched_ == kByteOrderMark.size();
    }
}

bool CandidateReader::Take(std::string_view bytes) {
    if (!WithinLimits()) return false;
    bytes_ += bytes.size();
    if (PassedBytes()) return false;
    TakeByteOrderMark(bytes);
    while (!bytes.empty()) {
        if (afterCr_) {
            afterCr_ = false;
            if (bytes.front() == '\n') {
                bytes.remove_prefix(1);
                continue;
            }
        }
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::size_t room = kLongestCandidateLine + 1 - line_.size();
        line_.append(bytes.substr(0, std::min(end, room)));
        if (end == bytes.size()) break;
        afterCr_ = bytes[end] == '\r';
        bytes.remove_prefix(end + 1);
        EndLine();
        if (!WithinLimits()) return false;
    }
    return true;
}

bool CandidateReader::Finish() {
    if (!markDone_) line_.append(kByteOrderMark.substr(0, markMatched_));
    markDone_ = true;
    if (!line_.empty()) EndLine();
    return WithinLimits();
}

void CandidateReader::EndLine() {
    ++lines_;
    if (!line_.empty()) entries_.push_back(Entry(lines_, line_, encoding_));
    line_.clear();
}

std::vector<CandidateEntry> ReadCandidates(std::string_view bytes, TextEncoding encoding) {
    CandidateReader reader(encoding);
    reader.Take(bytes);
    reader.Finish();
    return std::move(reader.Entries());
}

}  // namespace screen
