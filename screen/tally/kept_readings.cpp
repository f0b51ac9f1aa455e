// The readings a screen keeps, as entries of a compact store.
#include "screen/tally/kept_readings.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/verdict.h"

namespace screen {
namespace {

// A stretch's room; an entry longer than that has a stretch of its own.
// Small first stretches keep the stores of the many small pieces small.
constexpr std::size_t kFirstStretchBytes = 4096;
constexpr std::size_t kStretchBytes = std::size_t{1} << 20;

// An entry: line (8 bytes), N and T (2 each), the candidate's form (2), the
// judged reading's size, the match and place and the run's size (1 each),
// then the sizes of id and reading, 7 bits a byte, for a part the units it
// runs from and to the same way, and the four texts.
constexpr std::size_t kNAt = 8;
constexpr std::size_t kTAt = 10;
constexpr std::size_t kFormAt = 12;
constexpr std::size_t kMark2SizeAt = 14;
constexpr std::size_t kMatchAt = 15;
constexpr std::size_t kPartSizeAt = 16;
constexpr std::size_t kFixedBytes = 17;
constexpr std::size_t kMaxSizeBytes = 5;

std::uint8_t MatchByte(const PartFinding& part) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(part.match) << 4 | static_cast<unsigned>(part.place));
}
PartMatch MatchOf(std::uint8_t byte) { return static_cast<PartMatch>(byte >> 4); }
PartPlace PlaceOf(std::uint8_t byte) { return static_cast<PartPlace>(byte & 0x0F); }

template <typename Narrow, typename Wide>
Narrow Checked(Wide value) {
    // Lines are at most 1 MiB, names ten bytes, N and T a few hundred: only
    // a fault gets here.
    if (!std::in_range<Narrow>(value)) throw std::length_error("kept reading out of range");
    return static_cast<Narrow>(value);
}

char* PutSize(char* at, std::uint32_t size) {
    for (; size >= 0x80; size >>= 7) *at++ = static_cast<char>((size & 0x7F) | 0x80);
    *at++ = static_cast<char>(size);
    return at;
}

const char* GetSize(const char* at, std::uint32_t& size) {
    size = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        size |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return at;
    }
}

template <typename T>
T Load(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T>
char* Store(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

// Where the texts of the entry at `at` begin, past the sizes and a part's
// units, which go to `part` when given.
const char* TextsOf(const char* at, std::uint32_t& idSize, std::uint32_t& readingSize, PartFinding* part = nullptr) {
    const char* sizes = GetSize(GetSize(at + kFixedBytes, idSize), readingSize);
    if (MatchOf(Load<std::uint8_t>(at + kMatchAt)) == PartMatch::Whole) return sizes;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    sizes = GetSize(GetSize(sizes, from), to);
    if (part) {
        part->from = from;
        part->to = to;
    }
    return sizes;
}

// The bytes of the entry at `at`, its texts too.
std::size_t EntryBytes(const char* at) {
    std::uint32_t idSize = 0;
    std::uint32_t readingSize = 0;
    const char* texts = TextsOf(at, idSize, readingSize);
    return static_cast<std::size_t>(texts - at) + idSize + readingSize + Load<std::uint8_t>(at + kMark2SizeAt) +
           Load<std::uint8_t>(at + kPartSizeAt);
}

}  // namespace

std::size_t KeptReadings::StretchOf(std::size_t reading) const {
    std::size_t s = stretchAt_[reading / kStretchStep];
    while (s + 1 < stretches_.size() && stretches_[s + 1].firstReading <= reading) ++s;
    return s;
}

std::uint16_t KeptReadings::FormOf(std::string_view mark1) {
    if (lastForm_ < forms_.size() && *forms_[lastForm_] == mark1) return lastForm_;
    std::size_t form = 0;
    while (form < forms_.size() && *forms_[form] != mark1) ++form;
    if (form == forms_.size()) {
        // A candidate has a few dozen forms, padded or not, and its runs a
        // few thousand at most.
        if (form > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("too many judged forms");
        forms_.push_back(std::make_unique<const std::string>(mark1));
    }
    lastForm_ = static_cast<std::uint16_t>(form);
    return lastForm_;
}

void KeptReadings::Bound(std::int32_t tPlusN) {
    lowest_ = std::min(lowest_, tPlusN);
    highest_ = std::max(highest_, tPlusN);
}

char* KeptReadings::Room(std::size_t bytes) {
    if (stretches_.empty() || stretches_.back().used + bytes > stretches_.back().capacity) {
        const std::size_t last = stretches_.empty() ? 0 : stretches_.back().capacity;
        Stretch stretch;
        stretch.capacity = std::max(last == 0 ? kFirstStretchBytes : std::min(2 * last, kStretchBytes), bytes);
        stretch.bytes = std::make_unique_for_overwrite<char[]>(stretch.capacity);
        stretch.firstReading = size_;
        stretches_.push_back(std::move(stretch));
    }
    Stretch& stretch = stretches_.back();
    if (size_ % kStretchStep == 0) stretchAt_.push_back(static_cast<std::uint32_t>(stretches_.size() - 1));
    if (size_ % kOffsetsPage == 0) offsets_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kOffsetsPage));
    offsets_.back()[size_ % kOffsetsPage] = static_cast<std::uint32_t>(stretch.used);
    ++size_;
    char* room = stretch.bytes.get() + stretch.used;
    stretch.used += bytes;
    return room;
}

void KeptReadings::Append(std::uint64_t line, std::string_view id, std::string_view reading, std::uint16_t form,
                          std::string_view mark2, std::int32_t valueN, std::int32_t valueT, const PartFinding& part) {
    if (size_ == std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many kept readings");
    const auto idSize = Checked<std::uint32_t>(id.size());
    const auto readingSize = Checked<std::uint32_t>(reading.size());
    const auto mark2Size = Checked<std::uint8_t>(mark2.size());
    const auto n = Checked<std::int16_t>(valueN);
    const auto t = Checked<std::int16_t>(valueT);
    const bool whole = part.match == PartMatch::Whole;
    const std::string_view run = whole ? std::string_view() : part.run;
    const auto runSize = Checked<std::uint8_t>(run.size());
    char* at = Room(kFixedBytes + 4 * kMaxSizeBytes + id.size() + reading.size() + mark2.size() + run.size());
    Bound(std::int32_t{n} + t);
    holdsParts_ = holdsParts_ || !whole;
    at = Store(at, line);
    at = Store(at, n);
    at = Store(at, t);
    at = Store(at, form);
    at = Store(at, mark2Size);
    at = Store(at, MatchByte(part));
    at = Store(at, runSize);
    at = PutSize(at, idSize);
    at = PutSize(at, readingSize);
    if (!whole) at = PutSize(PutSize(at, part.from), part.to);
    for (const std::string_view text : {id, reading, mark2, run}) {
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    // The room asked for allowed for the longest sizes: give back the rest.
    Stretch& stretch = stretches_.back();
    stretch.used = static_cast<std::size_t>(at - stretch.bytes.get());
}

void KeptReadings::Add(std::uint64_t line, std::string_view id, std::string_view reading, std::string_view mark1,
                       std::string_view mark2, std::int32_t valueN, std::int32_t valueT, const PartFinding& part) {
    Append(line, id, reading, FormOf(mark1), mark2, valueN, valueT, part);
}

void KeptReadings::push_back(const ScreenedReading& r) {
    Add(r.line, r.id, r.reading, r.judged.mark1, r.judged.mark2, r.judged.valueN, r.judged.valueT,
        r.part.As<std::string_view>());
}

// The entries are copied on into these stretches rather than the pieces'
// taken over: a piece's stretches are mostly room it never used. Only the
// line and the form change.
void KeptReadings::Adopt(KeptReadings&& other, std::uint64_t lineOffset) {
    std::vector<std::uint16_t> forms;
    for (const auto& form : other.forms_) forms.push_back(FormOf(*form));
    if (!other.empty()) {
        Bound(other.lowest_);
        Bound(other.highest_);
    }
    holdsParts_ = holdsParts_ || other.holdsParts_;
    for (std::size_t i = 0; i < other.size(); ++i) {
        const char* entry = other.Entry(i);
        const std::size_t bytes = EntryBytes(entry);
        if (size_ == std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many kept readings");
        char* copy = Room(bytes);
        std::memcpy(copy, entry, bytes);
        Store(copy, Load<std::uint64_t>(entry) + lineOffset);
        Store(copy + kFormAt, forms[Load<std::uint16_t>(entry + kFormAt)]);
    }
    other = KeptReadings();
}

KeptRecord KeptReadings::Record(std::size_t i) const {
    const char* at = Entry(i);
    KeptRecord record;
    record.line = Load<std::uint64_t>(at);
    record.valueN = Load<std::int16_t>(at + kNAt);
    record.valueT = Load<std::int16_t>(at + kTAt);
    record.mark1 = *forms_[Load<std::uint16_t>(at + kFormAt)];
    const std::size_t mark2Size = Load<std::uint8_t>(at + kMark2SizeAt);
    const auto match = Load<std::uint8_t>(at + kMatchAt);
    record.part.match = MatchOf(match);
    record.part.place = PlaceOf(match);
    std::uint32_t idSize = 0;
    std::uint32_t readingSize = 0;
    const char* texts = TextsOf(at, idSize, readingSize, &record.part);
    record.id = {texts, idSize};
    record.reading = {texts + idSize, readingSize};
    record.mark2 = {texts + idSize + readingSize, mark2Size};
    record.part.run = {texts + idSize + readingSize + mark2Size, Load<std::uint8_t>(at + kPartSizeAt)};
    return record;
}

std::string_view KeptReadings::Id(std::size_t i) const {
    const char* at = Entry(i);
    std::uint32_t idSize = 0;
    std::uint32_t readingSize = 0;
    const char* id = TextsOf(at, idSize, readingSize);
    return {id, idSize};
}

std::int32_t KeptReadings::TPlusN(std::size_t i) const {
    const char* at = Entry(i);
    return std::int32_t{Load<std::int16_t>(at + kNAt)} + Load<std::int16_t>(at + kTAt);
}

std::int64_t KeptReadings::RankKey(std::size_t i) const {
    const std::int32_t tPlusN = TPlusN(i);
    if (!holdsParts_) return tPlusN;
    const auto match = Load<std::uint8_t>(Entry(i) + kMatchAt);
    const bool part = MatchOf(match) != PartMatch::Whole;
    const std::int64_t group = (engine::VerdictIsSimilar(tPlusN) ? 0 : 2) + (part ? 1 : 0);
    // T+N, of two 16-bit values, moved above zero; the place below it.
    constexpr std::int64_t kAboveZero = std::int64_t{1} << 17;
    return (group << 24 | (tPlusN + kAboveZero)) << 2 | static_cast<std::int64_t>(PlaceOf(match));
}

ScreenedReading KeptReadings::operator[](std::size_t i) const {
    const KeptRecord record = Record(i);
    JudgedPair judged{std::string(record.Mark1()), std::string(record.Mark2()), record.valueN, record.valueT};
    const bool similar = engine::VerdictIsSimilar(record.TPlusN());
    KeptPart part = record.part.As<std::string>();
    return {record.line,
            std::string(record.Id()),
            std::string(record.Reading()),
            std::move(judged),
            similar,
            std::move(part)};
}

}  // namespace screen
