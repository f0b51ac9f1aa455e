// Ids that came in order, held as stretches of consecutive numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/id_comparison.h"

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
    // the last id is raised in place and compared a word at a time.
    bool Follows(std::string_view id) {
        if (id.size() != last_.size() || !Next(last_)) return false;
        if (SameBytes(id.data(), last_.data(), id.size())) {
            ++stretches_.back().count;
            return true;
        }
        Previous(last_);
        return false;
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
    // The id after `id`: its trailing number raised by one in the same
    // width; false, and `id` as it was, when it has none or the number
    // would grow wider. Mostly only its last digit goes up.
    static bool Next(std::string& id) {
        if (id.empty()) return false;
        char& last = id.back();
        if (last < '0' || last > '8') return Carry(id);
        ++last;
        return true;
    }
    // Next for an id ending in 9 or in no digit.
    static bool Carry(std::string& id);
    // The id before one that Next gave: Next undone.
    static void Previous(std::string& id);

    std::string text_;
    std::vector<Stretch> stretches_;
    std::string last_;  // the last stretch's last id
};

}  // namespace screen
