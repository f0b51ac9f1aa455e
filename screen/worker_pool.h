// WorkerPool: a fixed set of workers running one job together.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace screen {

// A fixed set of workers that run one job at a time, all together. When the
// system cannot start them all, the constructor throws std::system_error. The
// calling thread is worker 0, so a pool of one starts no thread at all.
// Workers keep running between jobs, so what they keep per thread (folding
// transliterators, code converters) is made once.
class WorkerPool {
public:
    explicit WorkerPool(unsigned workers);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    unsigned Size() const { return size_; }

    // Runs job(worker) on every worker and returns when all have finished;
    // then throws the first exception a worker's job threw (running out of
    // memory), on the calling thread.
    void RunOnAll(const std::function<void(unsigned)>& job);

private:
    void Serve(unsigned worker);
    void RunGuarded(const std::function<void(unsigned)>& job, unsigned worker);
    void Stop();

    unsigned size_;
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable jobDone_;
    const std::function<void(unsigned)>* job_ = nullptr;
    std::uint64_t generation_ = 0;
    unsigned running_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

// More workers than this gain nothing on any machine and only risk running
// out of threads.
inline constexpr unsigned kMostWorkers = 1024;

// The number of workers for a request of `requested` (0: one per core).
unsigned WorkerCount(unsigned requested);

}  // namespace screen
