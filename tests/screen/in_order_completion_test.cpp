// Completing numbered work in order, whichever thread finishes it: every item once, in order, one at a time, and a failure that ends it.
#include "screen/read/in_order_completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using screen::InOrderCompletion;

// Many threads finishing items in a shuffled order: each completed once, in
// order, never two at once.
TEST(InOrderCompletionTest, CompletesEveryItemOnceInOrderWhoeverFinishesIt) {
    constexpr std::uint64_t kItems = 20000;
    constexpr unsigned kThreads = 6;
    std::vector<std::uint64_t> completed;
    std::atomic<bool> inside{false};
    std::atomic<bool> overlapped{false};
    InOrderCompletion completion([&](std::uint64_t item) {
        if (inside.exchange(true)) overlapped = true;
        completed.push_back(item);
        inside = false;
        return true;
    });
    std::vector<std::uint64_t> order(kItems);
    std::iota(order.begin(), order.end(), 0);
    // Shuffled within windows, as workers finish pieces taken close together.
    std::mt19937 random(7);
    for (std::size_t from = 0; from < order.size(); from += 64) {
        std::shuffle(order.begin() + static_cast<std::ptrdiff_t>(from),
                     order.begin() + static_cast<std::ptrdiff_t>(std::min(from + 64, order.size())), random);
    }
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < order.size(); i = next++) completion.Finished(order[i]);
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_TRUE(completion.WaitCompleted(kItems));
    EXPECT_FALSE(completion.Ended());
    EXPECT_FALSE(overlapped);
    std::vector<std::uint64_t> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(completed, expected);
}

// A worker's failure wakes whoever waits for items that will never be
// completed, and reaches the caller.
TEST(InOrderCompletionTest, AFailureWakesTheWaitersAndReachesTheCaller) {
    InOrderCompletion completion([](std::uint64_t) { return true; });
    completion.Finished(0);
    std::thread waiter([&] { EXPECT_FALSE(completion.WaitCompleted(5)); });
    completion.Fail(std::make_exception_ptr(std::runtime_error("worker ran out")));
    waiter.join();
    EXPECT_TRUE(completion.Ended());
    EXPECT_TRUE(completion.WaitCompleted(1));
    EXPECT_THROW(completion.ThrowFailure(), std::runtime_error);
}

// What the completing throws ends completion just as a worker's failure
// does; giving false ends it without one. Nothing after is completed.
TEST(InOrderCompletionTest, TheCompletingEndsItByThrowingOrGivingFalse) {
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws ? "throws" : "gives false");
        std::vector<std::uint64_t> completed;
        InOrderCompletion completion([&](std::uint64_t item) {
            completed.push_back(item);
            if (item == 1 && throws) throw std::runtime_error("cannot merge");
            return item != 1;
        });
        for (const std::uint64_t item : {2U, 0U, 3U, 1U, 4U}) completion.Finished(item);
        EXPECT_EQ(completed, (std::vector<std::uint64_t>{0, 1}));
        EXPECT_TRUE(completion.Ended());
        EXPECT_FALSE(completion.WaitCompleted(3));
        if (throws) EXPECT_THROW(completion.ThrowFailure(), std::runtime_error);
        else EXPECT_NO_THROW(completion.ThrowFailure());
    }
}

}  // namespace
