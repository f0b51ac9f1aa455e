// Counting marks and the readings of each.
#include "screen/mark_tally.h"

#include <algorithm>
#include <functional>

namespace screen {
namespace {

std::uint64_t IdHash(std::string_view id) { return std::hash<std::string_view>{}(id); }

}  // namespace

void MarkTally::Add(std::string_view id) {
    if (id.empty()) ++anonymous_;
    else hashes_.push_back(IdHash(id));
}

void MarkTally::Merge(MarkTally&& other) {
    if (hashes_.empty()) std::swap(hashes_, other.hashes_);
    else hashes_.insert(hashes_.end(), other.hashes_.begin(), other.hashes_.end());
    anonymous_ += other.anonymous_;
    other = MarkTally();
}

void MarkTally::Seal() {
    std::sort(hashes_.begin(), hashes_.end());
    distinct_ = 0;
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        if (i == 0 || hashes_[i] != hashes_[i - 1]) ++distinct_;
    }
}

std::uint32_t MarkTally::ReadingsOf(std::string_view id) const {
    if (id.empty()) return 1;
    const auto [first, last] = std::equal_range(hashes_.begin(), hashes_.end(), IdHash(id));
    return static_cast<std::uint32_t>(last - first);
}

}  // namespace screen
