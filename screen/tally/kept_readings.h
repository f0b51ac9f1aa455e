// The readings a screen keeps, each one entry of a compact store: a few bytes beside its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screen/kept_record.h"
#include "screen/part_finding.h"
#include "screen/judge/reading_judgement.h"

namespace screen {

// One kept reading, spelt out: what is printed of it.
struct ScreenedReading {
    std::uint64_t line = 0;  // from 1, counting every line of the register
    std::string id;          // UTF-8, as in the register
    std::string reading;
    JudgedPair judged;
    bool similar = false;
    KeptPart part;  // whole, or the part it was found through
};

// The kept readings in the order they came, at most 2^32 of them. Each is
// one entry of 17 fixed bytes and two sizes (four for a part) before its
// id, reading, judged reading and judged run, in stretches of memory that each hold consecutive
// readings, found by a 4-byte offset a reading. The candidate's judged name
// is one of the few forms of that candidate or of its runs, so an entry
// names it by number.
class KeptReadings {
public:
    KeptReadings() = default;
    KeptReadings(KeptReadings&&) noexcept = default;
    KeptReadings& operator=(KeptReadings&&) noexcept = default;

    void Add(std::uint64_t line, std::string_view id, std::string_view reading, std::string_view mark1,
             std::string_view mark2, std::int32_t valueN, std::int32_t valueT, const PartFinding& part = {});
    void push_back(const ScreenedReading& reading);
    // Takes every reading of `other` after these, in its order, with
    // `lineOffset` added to its line numbers.
    void Adopt(KeptReadings&& other, std::uint64_t lineOffset);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    KeptRecord Record(std::size_t i) const;
    // The id or T+N alone, for the passes that read nothing else.
    std::string_view Id(std::size_t i) const;
    std::int32_t TPlusN(std::size_t i) const;
    // The order readings are ranked in, lowest first: similar whole readings
    // by T+N, then similar parts by T+N (head, end, middle at equal T+N),
    // then the dissimilar the same way. Without parts, T+N itself.
    std::int64_t RankKey(std::size_t i) const;
    // Whether any reading was found through a part.
    bool HoldsParts() const { return holdsParts_; }
    // The bounds of T+N over the readings, when there are any.
    std::int32_t LowestTPlusN() const { return lowest_; }
    std::int32_t HighestTPlusN() const { return highest_; }
    ScreenedReading operator[](std::size_t i) const;
    // Asks for a reading's entry ahead of reading it: readings listed by
    // rank are read out of register order, where nearly every one would
    // otherwise wait for memory.
    void PrefetchRecord(std::size_t i) const { __builtin_prefetch(&Offset(i)); }
    void PrefetchText(std::size_t i) const {
        const char* entry = Entry(i);
        __builtin_prefetch(entry);
        __builtin_prefetch(entry + kCacheLine);
    }

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ScreenedReading;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ScreenedReading;
        Iterator(const KeptReadings* kept, std::size_t at) : kept_(kept), at_(at) {}
        ScreenedReading operator*() const { return (*kept_)[at_]; }
        Iterator& operator++() { ++at_; return *this; }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const KeptReadings* kept_;
        std::size_t at_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size_}; }

private:
    // A stretch of memory holding the entries of consecutive readings.
    struct Stretch {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t firstReading = 0;
    };
    static constexpr std::size_t kCacheLine = 64;
    static constexpr std::size_t kStretchStep = 256;
    static constexpr std::size_t kOffsetsPage = 4096;

    const std::uint32_t& Offset(std::size_t i) const { return offsets_[i / kOffsetsPage][i % kOffsetsPage]; }
    const char* Entry(std::size_t i) const { return stretches_[StretchOf(i)].bytes.get() + Offset(i); }
    std::size_t StretchOf(std::size_t reading) const;
    void Bound(std::int32_t tPlusN);
    // Room at the end of the last stretch for an entry of `bytes`.
    char* Room(std::size_t bytes);
    std::uint16_t FormOf(std::string_view mark1);
    void Append(std::uint64_t line, std::string_view id, std::string_view reading, std::uint16_t form,
                std::string_view mark2, std::int32_t valueN, std::int32_t valueT, const PartFinding& part);

    // Each reading's entry, within its stretch, in pages that are added as
    // needed: the offsets grow without copying, and without room to spare
    // beyond the last page.
    std::vector<std::unique_ptr<std::uint32_t[]>> offsets_;
    std::size_t size_ = 0;
    std::vector<Stretch> stretches_;
    // The stretch of every kStretchStep-th reading, so that a reading's
    // stretch is found in a step or two.
    std::vector<std::uint32_t> stretchAt_;
    // The candidate's judged names, by number; each on its own, so that
    // adding one moves none that a record views.
    std::vector<std::unique_ptr<const std::string>> forms_;
    std::uint16_t lastForm_ = 0;
    bool holdsParts_ = false;
    std::int32_t lowest_ = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest_ = std::numeric_limits<std::int32_t>::min();
};

}  // namespace screen
