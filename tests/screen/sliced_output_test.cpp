// Output made slice by slice on the workers: in order, bounded, and stopped by a failed write.
#include "screen/report/sliced_output.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "screen/worker_pool.h"

namespace {

struct SliceRow {
    unsigned workers;  // 0: the calling thread alone
    std::size_t items;
    std::size_t sliceItems;
};

void PrintTo(const SliceRow& row, std::ostream* os) { *os << row.workers << " workers"; }

std::string ItemsFrom(std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t i = first; i < end; ++i) text += std::to_string(i) + '\n';
    return text;
}

void WriteItems(screen::WorkerPool* pool, const SliceRow& row, std::ostream& out) {
    screen::WriteInSlices(pool, row.items, row.sliceItems,
                          [](std::size_t first, std::size_t end, std::string& buffer) { buffer += ItemsFrom(first, end); },
                          out);
}

class SlicedOutputTest : public testing::TestWithParam<SliceRow> {};

TEST_P(SlicedOutputTest, WritesEverySliceOnceInOrder) {
    const SliceRow& row = GetParam();
    std::unique_ptr<screen::WorkerPool> pool;
    if (row.workers != 0) pool = std::make_unique<screen::WorkerPool>(row.workers);
    std::ostringstream out;
    WriteItems(pool.get(), row, out);
    EXPECT_EQ(out.str(), ItemsFrom(0, row.items));
}

INSTANTIATE_TEST_SUITE_P(
    Workers, SlicedOutputTest,
    testing::Values(SliceRow{0, 1000, 7}, SliceRow{1, 1000, 7}, SliceRow{4, 1000, 7}, SliceRow{8, 5000, 1},
                    SliceRow{4, 3, 100}, SliceRow{4, 0, 10}),
    [](const auto& row) {
        return std::to_string(row.param.workers) + "workers_" + std::to_string(row.param.items) + "items_" +
               std::to_string(row.param.sliceItems) + "each";
    });

// Takes this many bytes, then fails every write.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::size_t room) : room_(room) {}
    std::size_t taken = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        if (taken + static_cast<std::size_t>(count) > room_) return 0;
        taken += static_cast<std::size_t>(count);
        return count;
    }

private:
    std::size_t room_;
};

TEST(SlicedOutputFailureTest, StopsAtTheFirstFailedWriteWithoutWaitingForever) {
    screen::WorkerPool pool(4);
    FailingBuffer failing(100);
    std::ostream out(&failing);
    WriteItems(&pool, SliceRow{4, 100000, 10}, out);
    EXPECT_FALSE(out);
    EXPECT_LE(failing.taken, 100u);
}

// A slice that cannot be made (memory ran out) ends the output, and its
// failure reaches the caller, whichever worker met it.
TEST(SlicedOutputFailureTest, AFailedSliceReachesTheCallerWithoutWaitingForever) {
    for (const unsigned workers : {1u, 4u}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        screen::WorkerPool pool(workers);
        std::ostringstream out;
        const auto make = [](std::size_t first, std::size_t end, std::string& buffer) {
            if (first == 500) throw std::bad_alloc();
            buffer += ItemsFrom(first, end);
        };
        EXPECT_THROW(screen::WriteInSlices(&pool, 100000, 10, make, out), std::bad_alloc);
        // Only slices before the failed one were written, in order.
        EXPECT_EQ(ItemsFrom(0, 500).substr(0, out.str().size()), out.str());
    }
}

}  // namespace
