// The readings a screen keeps, as small fixed records over one text arena.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/reading_judgement.h"

namespace screen {

// One kept reading, spelt out: what is printed of it.
struct ScreenedReading {
    std::uint64_t line = 0;  // from 1, counting every line of the register
    std::string id;          // UTF-8, as in the register
    std::string reading;
    JudgedPair judged;
    bool similar = false;
};

// A kept reading as stored: 32 bytes beside its text (ID, reading and the
// two names as judged, one after the other in the arena).
struct KeptRecord {
    const char* text = nullptr;
    std::uint64_t line = 0;
    std::uint32_t idSize = 0;
    std::int32_t valueT = 0;
    // Folding drops what carries no sound, so a judged reading may be as
    // long as a line.
    std::uint32_t readingSize = 0;
    std::int16_t valueN = 0;
    std::uint8_t mark1Size = 0;
    std::uint8_t mark2Size = 0;

    std::int32_t TPlusN() const { return valueT + valueN; }
    std::string_view Id() const { return {text, idSize}; }
    std::string_view Reading() const { return {text + idSize, readingSize}; }
    std::string_view Mark1() const { return {text + idSize + readingSize, mark1Size}; }
    std::string_view Mark2() const { return {text + idSize + readingSize + mark1Size, mark2Size}; }
};

// The kept readings in the order they came. Their text never moves in
// memory once added.
class KeptReadings {
public:
    KeptReadings() = default;
    KeptReadings(KeptReadings&&) noexcept = default;
    KeptReadings& operator=(KeptReadings&&) noexcept = default;

    void Add(std::uint64_t line, std::string_view id, std::string_view reading, std::string_view mark1,
             std::string_view mark2, std::int32_t valueN, std::int32_t valueT);
    void push_back(const ScreenedReading& reading);
    // Takes every reading of `other` after these, in its order, with
    // `lineOffset` added to its line numbers.
    void Adopt(KeptReadings&& other, std::uint64_t lineOffset);

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const KeptRecord& Record(std::size_t i) const { return records_[i]; }
    ScreenedReading operator[](std::size_t i) const;
    // Asks for a record, or its text, ahead of reading it: readings listed
    // by rank are read out of register order, where nearly every one would
    // otherwise wait for memory.
    void PrefetchRecord(std::size_t i) const { __builtin_prefetch(&records_[i]); }
    void PrefetchText(std::size_t i) const {
        __builtin_prefetch(records_[i].text);
        __builtin_prefetch(records_[i].text + kCacheLine);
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
    Iterator end() const { return {this, records_.size()}; }

private:
    // An ID, a reading and two names seldom take more than two of these.
    static constexpr std::size_t kCacheLine = 64;

    char* Room(std::size_t bytes);

    std::deque<KeptRecord> records_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockSize_ = 0;
    std::size_t blockUsed_ = 0;
};

}  // namespace screen
