// Numbered work finished in any order on many threads, completed in order.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

namespace screen {

// Items 0, 1, 2, … are finished by any thread in any order and completed
// (merged into results, written out) strictly in order, one at a time: the
// thread that finishes the next item due completes it, and then those after
// it that are finished already, while the others go on with their own work;
// no thread waits at the end for another to complete. So a slow item holds
// back only the completing, never the working.
//
// Completion ends early on a failure: an exception that a worker hands to
// Fail, or that the completing throws. Nothing more is completed then,
// every waiter wakes, and the caller throws it with ThrowFailure once its
// workers are done. The completing may also end it without a failure, by
// giving false (output that can take nothing more).
class InOrderCompletion {
public:
    // Completes one item; runs on whichever thread finished it or a later
    // one, never on two at once, without the lock held.
    using Complete = std::function<bool(std::uint64_t item)>;

    explicit InOrderCompletion(Complete complete) : complete_(std::move(complete)) {}

    // `item` is finished; completes it and those after it that are ready
    // when it is the next due and no other thread is completing.
    void Finished(std::uint64_t item);
    // Waits until items 0 to `count` - 1 are completed, or completion has
    // ended; gives whether they are.
    bool WaitCompleted(std::uint64_t count);
    // Ends completion with `failure`, unless a failure ended it already.
    void Fail(std::exception_ptr failure);
    // Whether completion has ended early.
    bool Ended() const;
    // Throws the failure that ended completion, if one did.
    void ThrowFailure() const;

private:
    void End(std::exception_ptr failure);

    Complete complete_;
    mutable std::mutex mutex_;
    std::condition_variable completedMore_;
    std::deque<bool> finished_;  // of the items from `completed_` on
    std::uint64_t completed_ = 0;
    bool completing_ = false;
    bool ended_ = false;
    std::exception_ptr failure_;
};

}  // namespace screen
