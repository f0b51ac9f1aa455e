// Ids that came in order, held as stretches of consecutive numbers.
#include "screen/tally/id_stretches.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace screen {

bool IdStretches::Next(std::string& id) {
    if (id.empty()) return false;
    char& last = id.back();
    // A last digit of 0 to 8 goes up without touching the others; 9 or a non-digit is left to
    // Carry.
    if (last < '0' || last > '8') return Carry(id);
    ++last;
    return true;
}

bool IdStretches::Carry(std::string& id) {
    char* const first = id.data();
    char* at = first + id.size();
    while (at != first && at[-1] == '9') --at;
    // Nothing is written before this test, so a false leaves `id` whole: "999" has no digit left
    // to raise, "A99" stops at the letter. "A199" passes and becomes "A200".
    if (at == first || at[-1] < '0' || at[-1] > '8') return false;
    ++at[-1];
    std::fill(at, first + id.size(), '0');
    return true;
}

bool IdStretches::FollowsByCarry(std::string_view id) {
    // last_ is raised in place to save a copy, so on a mismatch it must be put back. Follows has
    // already made sure that the sizes are equal.
    if (!Carry(last_)) return false;
    if (SameBytes(id.data(), last_.data(), id.size())) {
        ++stretches_.back().count;
        return true;
    }
    Previous(last_);
    return false;
}

// Turns "A200" back into "A199". Right only for what Carry gave: in "A00" it would lower the
// letter.
void IdStretches::Previous(std::string& id) {
    char* const first = id.data();
    char* at = first + id.size();
    while (at != first && at[-1] == '0') *--at = '9';
    if (at != first) --at[-1];
}

void IdStretches::Add(std::string_view id) {
    if (Follows(id)) return;
    // The start is the size of text_ before the id is appended, so this must come first.
    stretches_.push_back(Stretch{text_.size(), static_cast<std::uint32_t>(id.size()), 1});
    text_.append(id);
    last_.assign(id);
}

// A first stretch that goes on the last one leaves its id behind.
void IdStretches::Append(IdStretches&& other) {
    if (other.stretches_.empty()) return;
    const Stretch& first = other.stretches_.front();
    std::size_t from = 0;
    std::size_t skipped = 0;
    if (Follows(std::string_view(other.text_.data() + first.start, first.size))) {
        // Follows has already counted the first id, hence the minus one: a stretch of 3 taking on
        // one of 5 becomes 4, then 8.
        stretches_.back().count += first.count - 1;
        from = 1;
        skipped = first.size;
    }
    const std::size_t offset = text_.size();
    text_.append(other.text_, skipped);
    for (std::size_t s = from; s < other.stretches_.size(); ++s) {
        Stretch stretch = other.stretches_[s];
        // Starts move from the other text to this one, less the id left out: with 4 bytes skipped
        // and 10 here already, start 4 becomes 10.
        stretch.start = stretch.start - skipped + offset;
        stretches_.push_back(stretch);
    }
    // Follows brought last_ only as far as the other's first id, if at all.
    last_ = std::move(other.last_);
    other = IdStretches();
}

std::uint64_t IdStretches::size() const {
    return std::accumulate(stretches_.begin(), stretches_.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const Stretch& stretch) { return sum + stretch.count; });
}

void IdStretches::ForEach(const std::function<void(std::string_view)>& each) const {
    std::string id;
    for (const Stretch& stretch : stretches_) {
        id.assign(text_, stretch.start, stretch.size);
        for (std::uint64_t k = 0; k < stretch.count; ++k) {
            // The view is of a buffer the next step changes, so `each` must copy what it keeps.
            each(id);
            // The result can be ignored: only the step after a stretch's last id can fail, and
            // that id is never used.
            Next(id);
        }
    }
}

}  // namespace screen
