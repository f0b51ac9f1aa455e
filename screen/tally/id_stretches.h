// Ids that came in order, held as stretches of consecutive numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/judge/id_comparison.h"

namespace screen {

// The ids of a register read in id order, each once: most exports number
// their marks, so an id is mostly the one before with its number raised by
// one, and a stretch of them costs its first id and a count whatever its
// length. Every id can be spelt out again, so nothing is lost should the
// order break later.
class IdStretches {
public:
    // Takes `id` onto the last stretch when it is the last id with its
    // trailing number raised by one in the same width; false, and nothing
    // changed, when it is not. The cost of a reading in a numbered export:
    // mostly only the last digit goes up, so the bytes before it are
    // compared a word at a time as they stand, and the digit alone is
    // raised in place (a word read over a byte just written would wait for
    // the write).
    bool Follows(std::string_view id) {
        const std::size_t size = id.size();
        if (size != last_.size() || size == 0) return false;
        char& last = last_.back();
        if (last < '0' || last > '8') return FollowsByCarry(id);
        if (id.back() != last + 1 || !SameBytes(id.data(), last_.data(), size - 1)) return false;
        ++last;
        ++stretches_.back().count;
        return true;
    }
    // Adds `id`, which comes after every id added so far.
    void Add(std::string_view id);
    // Takes every id of `other`, which all come after these.
    void Append(IdStretches&& other);
    // Calls `each` with every id added, in the order added.
    void ForEach(const std::function<void(std::string_view)>& each) const;

    bool empty() const { return stretches_.empty(); }
    std::uint64_t size() const;
    // The id added last; empty when none was.
    std::string_view Last() const { return last_; }
    // What the stretches hold, about.
    std::size_t Bytes() const { return text_.size() + stretches_.size() * sizeof(Stretch); }

private:
    struct Stretch {
        std::size_t start;   // of the first id in text_
        std::uint32_t size;  // of the first id
        std::uint64_t count;
    };
    // Follows for a last id ending in 9 or in no digit.
    bool FollowsByCarry(std::string_view id);
    // The id after `id`: its trailing number raised by one in the same
    // width; false, and `id` as it was, when it has none or the number
    // would grow wider.
    static bool Next(std::string& id);
    // Next for an id ending in 9 or in no digit.
    static bool Carry(std::string& id);
    // The id before one that Carry gave: Carry undone.
    static void Previous(std::string& id);

    std::string text_;
    std::vector<Stretch> stretches_;
    std::string last_;  // the last stretch's last id
};

}  // namespace screen
