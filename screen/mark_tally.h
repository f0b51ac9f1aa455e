// Marks by id: how many readings each has and how many of them were judged,
// gathered piece by piece and merged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace screen {

class MarkTally {
public:
    struct Counts {
        std::uint32_t readings = 0;
        std::uint32_t judged = 0;
    };

    // A reading of the mark with this id; an empty id is a mark of its own.
    void Add(std::string_view id, bool judged);
    void Merge(MarkTally&& other);

    // The counts of a mark that was added; a listed mark without an id has
    // its one reading, judged.
    Counts Of(std::string_view id) const;
    std::uint64_t Marks() const { return byId_.size() + anonymous_.readings; }
    std::uint64_t JudgedMarks() const { return judgedMarks_ + anonymous_.judged; }

private:
    // Looks ids up by view, without making a string.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    // Ids are short and many: keyed by string, which keeps short ids inline.
    std::unordered_map<std::string, Counts, IdHash, std::equal_to<>> byId_;
    Counts anonymous_;
    std::uint64_t judgedMarks_ = 0;
};

}  // namespace screen
