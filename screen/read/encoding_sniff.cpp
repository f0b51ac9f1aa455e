// What the first bytes of a register say of its encoding, and how sure that is.
#include "screen/read/encoding_sniff.h"

#include <algorithm>
#include <iterator>

#include "platform/text/cp932_text.h"
#include "screen/read/register_line.h"

namespace screen {
namespace {

// SniffEncoding drops the NUL bytes, then tries the whole text as UTF-8 and after that as code
// page 932. Only when both fail does it count, line by line, which encoding fits worse.
std::string WithoutNul(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != '\0'; });
    return kept;
}

}  // namespace

EncodingSniff SniffEncoding(std::string_view text) {
    EncodingSniff sniff;
    const std::string meaningful = WithoutNul(text);
    if (meaningful.empty()) {
        sniff.onlyNul = !text.empty();
        return sniff;
    }
    // Plain ASCII letters and digits read the same in both encodings, so this order settles such a
    // text as UTF-8.
    if (IsUtf8TextWithoutNul(meaningful)) {
        sniff.encoding = TextEncoding::Utf8;
        return sniff;
    }
    if (platform::Cp932TextToUtf8(meaningful)) {
        sniff.encoding = TextEncoding::Cp932;
        return sniff;
    }
    for (std::string_view rest = meaningful; !rest.empty();) {
        const std::size_t length = FirstLineLength(rest);
        const std::string_view line = WithoutLineEnd(rest.substr(0, length));
        rest.remove_prefix(length);
        if (line.empty()) continue;
        ++sniff.lines;
        if (!IsUtf8TextWithoutNul(line)) ++sniff.notUtf8;
        if (!platform::Cp932TextToUtf8(line)) ++sniff.notCp932;
    }
    if (sniff.notUtf8 == sniff.lines && sniff.notCp932 == sniff.lines) return sniff;
    // A tie goes to UTF-8: with 1 line failing as code page 932 and 4 as UTF-8 the answer is code
    // page 932, with 2 and 2 it is UTF-8.
    sniff.encoding = sniff.notCp932 < sniff.notUtf8 ? TextEncoding::Cp932 : TextEncoding::Utf8;
    return sniff;
}

}  // namespace screen
