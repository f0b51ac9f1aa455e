// The readings a screen keeps, as small fixed records over one text arena.
#include "screen/kept_readings.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace screen {
namespace {

// The arena grows by blocks that double from the first size to the last; a
// text longer than that has a block of its own. Small first blocks keep the
// stores of the many small pieces of a screen small.
constexpr std::size_t kFirstBlockBytes = 4096;
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

std::size_t TextSize(const KeptRecord& record) {
    return std::size_t{record.idSize} + record.readingSize + record.mark1Size + record.mark2Size;
}

template <typename Narrow>
Narrow Checked(std::size_t size) {
    // Lines are at most 1 MiB and names ten bytes: only a fault gets here.
    if (size > std::numeric_limits<Narrow>::max()) throw std::length_error("kept reading too long");
    return static_cast<Narrow>(size);
}

static_assert(sizeof(KeptRecord) == 32, "a kept reading takes 32 bytes beside its text");

}  // namespace

char* KeptReadings::Room(std::size_t bytes) {
    if (blocks_.empty() || blockUsed_ + bytes > blockSize_) {
        blockSize_ = std::max(blocks_.empty() ? kFirstBlockBytes : std::min(2 * blockSize_, kBlockBytes), bytes);
        blocks_.push_back(std::make_unique<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* room = blocks_.back().get() + blockUsed_;
    blockUsed_ += bytes;
    return room;
}

void KeptReadings::Add(std::uint64_t line, std::string_view id, std::string_view reading, std::string_view mark1,
                       std::string_view mark2, std::int32_t valueN, std::int32_t valueT) {
    KeptRecord record;
    record.line = line;
    record.idSize = Checked<std::uint32_t>(id.size());
    record.readingSize = Checked<std::uint32_t>(reading.size());
    record.mark1Size = Checked<std::uint8_t>(mark1.size());
    record.mark2Size = Checked<std::uint8_t>(mark2.size());
    record.valueN = static_cast<std::int16_t>(valueN);
    record.valueT = valueT;
    char* text = Room(TextSize(record));
    record.text = text;
    for (const std::string_view part : {id, reading, mark1, mark2}) {
        if (!part.empty()) std::memcpy(text, part.data(), part.size());
        text += part.size();
    }
    records_.push_back(record);
}

void KeptReadings::push_back(const ScreenedReading& r) {
    Add(r.line, r.id, r.reading, r.judged.mark1, r.judged.mark2, r.judged.valueN, r.judged.valueT);
}

// The text is copied on into this arena rather than its blocks taken over:
// a piece's blocks are mostly room it never used.
void KeptReadings::Adopt(KeptReadings&& other, std::uint64_t lineOffset) {
    for (KeptRecord record : other.records_) {
        const std::size_t size = TextSize(record);
        char* text = Room(size);
        if (size != 0) std::memcpy(text, record.text, size);
        record.text = text;
        record.line += lineOffset;
        records_.push_back(record);
    }
    other = KeptReadings();
}

ScreenedReading KeptReadings::operator[](std::size_t i) const {
    const KeptRecord& record = records_[i];
    JudgedPair judged{std::string(record.Mark1()), std::string(record.Mark2()), record.valueN, record.valueT};
    const bool similar = engine::VerdictIsSimilar(record.TPlusN());
    return {record.line, std::string(record.Id()), std::string(record.Reading()), std::move(judged), similar};
}

}  // namespace screen
