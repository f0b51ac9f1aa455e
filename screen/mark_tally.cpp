// Counting the readings of each mark.
#include "screen/mark_tally.h"

namespace screen {

void MarkTally::Add(std::string_view id, bool judged) {
    if (id.empty()) {
        ++anonymous_.readings;
        if (judged) ++anonymous_.judged;
        return;
    }
    auto found = byId_.find(id);
    if (found == byId_.end()) found = byId_.emplace(std::string(id), Counts{}).first;
    Counts& counts = found->second;
    ++counts.readings;
    if (judged && counts.judged++ == 0) ++judgedMarks_;
}

void MarkTally::Merge(MarkTally&& other) {
    if (byId_.empty()) {
        // The first piece's map is taken whole.
        std::swap(byId_, other.byId_);
        judgedMarks_ = other.judgedMarks_;
    } else {
        for (auto& [id, counts] : other.byId_) {
            Counts& mine = byId_.try_emplace(id).first->second;
            if (mine.judged == 0 && counts.judged > 0) ++judgedMarks_;
            mine.readings += counts.readings;
            mine.judged += counts.judged;
        }
    }
    anonymous_.readings += other.anonymous_.readings;
    anonymous_.judged += other.anonymous_.judged;
    other = MarkTally();
}

MarkTally::Counts MarkTally::Of(std::string_view id) const {
    if (id.empty()) return Counts{1, 1};
    const auto found = byId_.find(id);
    return found == byId_.end() ? Counts{} : found->second;
}

}  // namespace screen
