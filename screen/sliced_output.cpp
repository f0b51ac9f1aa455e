// Output made slice by slice on the workers and written in order.
#include "screen/sliced_output.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <vector>

#include "screen/worker_pool.h"

namespace screen {
namespace {

// Each worker may make this many slices ahead of the one being written.
constexpr std::size_t kBuffersPerWorker = 2;

class SliceWriter {
public:
    SliceWriter(std::size_t slices, std::size_t buffers, std::ostream& out)
        : slices_(slices), buffers_(buffers), made_(buffers, kNone), out_(out) {}

    // Makes and writes slices until none is left, the output fails or
    // another worker gave up.
    void Serve(std::size_t sliceItems, std::size_t count, const MakeSlice& make) {
        for (std::size_t slice = next_++; slice < slices_; slice = next_++) {
            std::string* buffer = WaitForBuffer(slice);
            if (!buffer) return;
            buffer->clear();
            try {
                make(slice * sliceItems, std::min(count, (slice + 1) * sliceItems), *buffer);
            } catch (...) {
                GiveUp();
                throw;
            }
            Made(slice);
        }
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The buffer of `slice`, once the slice that had it is written; none
    // when the output has ended.
    std::string* WaitForBuffer(std::size_t slice) {
        std::unique_lock lock(mutex_);
        written_.wait(lock, [&] { return over_ || slice < writtenCount_ + buffers_.size(); });
        return over_ ? nullptr : &buffers_[slice % buffers_.size()];
    }

    void Made(std::size_t slice) {
        std::unique_lock lock(mutex_);
        made_[slice % buffers_.size()] = slice;
        if (writing_) return;
        writing_ = true;
        while (!over_ && writtenCount_ < slices_ && made_[writtenCount_ % buffers_.size()] == writtenCount_) {
            const std::string& buffer = buffers_[writtenCount_ % buffers_.size()];
            lock.unlock();
            bool good = false;
            try {
                out_.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                good = static_cast<bool>(out_);
            } catch (...) {
                lock.lock();
                over_ = true;
                writing_ = false;
                written_.notify_all();
                throw;
            }
            lock.lock();
            ++writtenCount_;
            // Once a write has failed nothing more can reach the output.
            over_ = !good;
            written_.notify_all();
        }
        writing_ = false;
    }

    void GiveUp() {
        std::lock_guard lock(mutex_);
        over_ = true;
        written_.notify_all();
    }

    const std::size_t slices_;
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable written_;
    std::vector<std::string> buffers_;
    std::vector<std::size_t> made_;  // the slice each buffer holds, once made
    std::size_t writtenCount_ = 0;
    bool writing_ = false;
    bool over_ = false;
    std::ostream& out_;
};

}  // namespace

void WriteInSlices(WorkerPool* pool, std::size_t count, std::size_t sliceItems, const MakeSlice& make,
                   std::ostream& out) {
    sliceItems = std::max<std::size_t>(sliceItems, 1);
    const std::size_t slices = (count + sliceItems - 1) / sliceItems;
    const unsigned workers = pool ? pool->Size() : 1;
    SliceWriter writer(slices, std::max<std::size_t>(kBuffersPerWorker * workers, 1), out);
    if (workers == 1) writer.Serve(sliceItems, count, make);
    else pool->RunOnAll([&](unsigned) { writer.Serve(sliceItems, count, make); });
}

}  // namespace screen
