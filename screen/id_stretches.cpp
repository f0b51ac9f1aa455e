// Ids that came in order, held as stretches of consecutive numbers.
#include "screen/id_stretches.h"

#include <utility>

namespace screen {

bool IdStretches::Next(std::string& id) {
    std::size_t at = id.size();
    while (at > 0 && id[at - 1] == '9') id[--at] = '0';
    if (at == 0 || id[at - 1] < '0' || id[at - 1] > '8') return false;
    ++id[at - 1];
    return true;
}

void IdStretches::Add(std::string_view id) {
    ++ids_;
    if (!stretches_.empty() && id == following_) {
        ++stretches_.back().count;
    } else {
        stretches_.push_back(Stretch{text_.size(), static_cast<std::uint32_t>(id.size()), 1});
        text_.append(id);
        following_.assign(id);
    }
    // An id without a number ends its stretch: nothing can follow it.
    if (!Next(following_)) following_.clear();
}

void IdStretches::Append(IdStretches&& other) {
    if (other.stretches_.empty()) return;
    const Stretch& first = other.stretches_.front();
    const std::string_view firstId(other.text_.data() + first.start, first.size);
    std::size_t from = 0;
    if (!stretches_.empty() && !following_.empty() && firstId == following_) {
        stretches_.back().count += first.count;
        from = 1;
    }
    const std::size_t offset = text_.size();
    text_.append(other.text_);
    for (std::size_t s = from; s < other.stretches_.size(); ++s) {
        Stretch stretch = other.stretches_[s];
        stretch.start += offset;
        stretches_.push_back(stretch);
    }
    following_ = std::move(other.following_);
    ids_ += other.ids_;
    other = IdStretches();
}

void IdStretches::ForEach(const std::function<void(std::string_view)>& each) const {
    std::string id;
    for (const Stretch& stretch : stretches_) {
        id.assign(text_, stretch.start, stretch.size);
        for (std::uint64_t k = 0; k < stretch.count; ++k) {
            each(id);
            Next(id);
        }
    }
}

}  // namespace screen
