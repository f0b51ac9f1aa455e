// Ids that came in order, held as stretches of consecutive numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace screen {

// The ids of a register read in id order, each once: most exports number
// their marks, so an id is mostly the one before with its number raised by
// one, and a stretch of them costs its first id and a count whatever its
// length. Every id can be spelt out again, so nothing is lost should the
// order break later.
class IdStretches {
public:
    // Adds `id`, which comes after every id added so far.
    void Add(std::string_view id);
    // Takes every id of `other`, which all come after these.
    void Append(IdStretches&& other);
    // Calls `each` with every id added, in the order added.
    void ForEach(const std::function<void(std::string_view)>& each) const;

    std::uint64_t size() const { return ids_; }
    // What the stretches hold, about.
    std::size_t Bytes() const { return text_.size() + stretches_.size() * sizeof(Stretch); }

private:
    struct Stretch {
        std::size_t start;   // of the first id in text_
        std::uint32_t size;  // of the first id
        std::uint64_t count;
    };
    // The id after `id`: its trailing number raised by one in the same
    // width; false when it has none, or when it would grow wider.
    static bool Next(std::string& id);

    std::string text_;
    std::vector<Stretch> stretches_;
    std::string following_;  // the id that would go on the last stretch
    std::uint64_t ids_ = 0;
};

}  // namespace screen
