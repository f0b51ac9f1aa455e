// The unit pairs a judgement looks up and the values their tables give: what
// --explain prints and what a report marks as differing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screen {

// One unit pair of the per-unit sum and the value its table gave.
struct LookedUpPair {
    std::string first;  // code page 932
    std::string second;
    std::int8_t value = 0;
};

// A lookup that passes every pair on to `lookup` and keeps it with its
// value, in the order of the lookups (from the names' ends). No pair at all
// after an accepted judgement means the swap rule gave T.
template <typename Lookup>
class RecordingLookup {
public:
    explicit RecordingLookup(Lookup lookup) : lookup_(std::move(lookup)) {}

    std::int8_t operator()(std::string_view first, std::string_view second, int unitLength) {
        const std::int8_t value = lookup_(first, second, unitLength);
        walk_.push_back({std::string(first), std::string(second), value});
        return value;
    }

    const std::vector<LookedUpPair>& Walk() const { return walk_; }

private:
    Lookup lookup_;
    std::vector<LookedUpPair> walk_;
};

}  // namespace screen
