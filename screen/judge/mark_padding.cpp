// Padding a name with zeros between its units and at its end.
#include "screen/judge/mark_padding.h"

#include "engine/mark_check.h"
#include "engine/sound_units.h"

namespace screen {
namespace {

// Byte offsets at which a new sound unit may begin: before every byte that
// does not join the one before it, and at the end.
std::vector<std::size_t> UnitGaps(std::string_view mark) {
    std::vector<std::size_t> gaps;
    for (std::size_t i = 1; i < mark.size(); ++i) {
        if (!engine::IsCombiningByte(static_cast<unsigned char>(mark[i]))) gaps.push_back(i);
    }
    gaps.push_back(mark.size());
    return gaps;
}

void InsertZeros(std::string_view rest, std::size_t offset, const std::vector<std::size_t>& gaps,
                 std::size_t firstGap, int zeros, std::string& prefix,
                 std::vector<std::string>& marks) {
    if (zeros == 0) {
        marks.push_back(prefix + std::string(rest.substr(offset)));
        return;
    }
    for (std::size_t g = firstGap; g < gaps.size(); ++g) {
        const std::size_t before = prefix.size();
        prefix.append(rest.substr(offset, gaps[g] - offset));
        prefix += kPaddingZero;
        // The next zero may stand right after this one, in the same gap.
        InsertZeros(rest, gaps[g], gaps, g, zeros - 1, prefix, marks);
        prefix.resize(before);
    }
}

}  // namespace

std::vector<std::string> PaddedMarks(std::string_view mark, int zeros) {
    std::vector<std::string> marks;
    if (mark.empty() || zeros < 1 || mark.size() + static_cast<std::size_t>(zeros) > engine::kMaxMarkBytes) {
        return marks;
    }
    std::string prefix;
    InsertZeros(mark, 0, UnitGaps(mark), 0, zeros, prefix, marks);
    return marks;
}

}  // namespace screen
