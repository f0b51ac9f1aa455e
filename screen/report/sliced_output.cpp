// Output made slice by slice on the workers and written in order.
#include "screen/report/sliced_output.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <ostream>
#include <vector>

#include "screen/read/in_order_completion.h"
#include "screen/worker_pool.h"

namespace screen {
namespace {

// Each worker may make this many slices ahead of the one being written.
constexpr std::size_t kBuffersPerWorker = 2;

class SliceWriter {
public:
    SliceWriter(std::size_t slices, std::size_t buffers, std::ostream& out)
        : slices_(slices), buffers_(buffers), completion_([this](std::uint64_t slice) { return Write(slice); }),
          out_(out) {}

    // Makes slices until none is left, the output fails or another worker
    // failed.
    void Serve(std::size_t sliceItems, std::size_t count, const MakeSlice& make) {
        for (std::size_t slice = next_++; slice < slices_; slice = next_++) {
            // The buffer is free once the slice that had it is written.
            if (slice >= buffers_.size() && !completion_.WaitCompleted(slice - buffers_.size() + 1)) return;
            std::string& buffer = buffers_[slice % buffers_.size()];
            buffer.clear();
            try {
                make(slice * sliceItems, std::min(count, (slice + 1) * sliceItems), buffer);
            } catch (...) {
                completion_.Fail(std::current_exception());
                return;
            }
            completion_.Finished(slice);
        }
    }

    // Throws what a worker threw.
    void ThrowFailure() const { completion_.ThrowFailure(); }

private:
    // Once a write has failed nothing more can reach the output.
    bool Write(std::uint64_t slice) {
        const std::string& buffer = buffers_[slice % buffers_.size()];
        out_.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        return static_cast<bool>(out_);
    }

    const std::size_t slices_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::string> buffers_;
    InOrderCompletion completion_;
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
    writer.ThrowFailure();
}

}  // namespace screen
