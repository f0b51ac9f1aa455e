// Numbered work finished in any order on many threads, completed in order.
#include "screen/read/in_order_completion.h"

#include <utility>

namespace screen {

// Finished marks an item in finished_, whose front stands for item completed_, and one thread at a
// time then completes the ready items from that front. The mutex guards all this state, and End,
// which takes no lock itself, must be called with it held.
void InOrderCompletion::Finished(std::uint64_t item) {
    std::unique_lock lock(mutex_);
    if (ended_) return;
    // With completed_ at 5, item 7 takes place 2, and the places of 5 and 6 stay false until they
    // finish.
    const std::uint64_t place = item - completed_;
    if (finished_.size() <= place) finished_.resize(place + 1, false);
    finished_[place] = true;
    // The completing thread looks at the front again under the lock before it clears completing_,
    // so it will find this item.
    if (completing_) return;
    completing_ = true;
    // The lock is let go while an item is completed, so that the others can
    // finish theirs meanwhile.
    while (!ended_ && !finished_.empty() && finished_.front()) {
        const std::uint64_t next = completed_;
        lock.unlock();
        bool goesOn = false;
        std::exception_ptr failure;
        try {
            goesOn = complete_(next);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // Both change under one lock, or places would no longer match item numbers.
        finished_.pop_front();
        ++completed_;
        if (!goesOn) End(std::move(failure));
        completedMore_.notify_all();
    }
    completing_ = false;
}

bool InOrderCompletion::WaitCompleted(std::uint64_t count) {
    std::unique_lock lock(mutex_);
    completedMore_.wait(lock, [&] { return completed_ >= count || ended_; });
    return completed_ >= count;
}

void InOrderCompletion::Fail(std::exception_ptr failure) {
    std::lock_guard lock(mutex_);
    End(std::move(failure));
    completedMore_.notify_all();
}

void InOrderCompletion::End(std::exception_ptr failure) {
    ended_ = true;
    if (!failure_) failure_ = std::move(failure);
}

bool InOrderCompletion::Ended() const {
    std::lock_guard lock(mutex_);
    return ended_;
}

void InOrderCompletion::ThrowFailure() const {
    std::lock_guard lock(mutex_);
    if (failure_) std::rethrow_exception(failure_);
}

}  // namespace screen
