// WorkerPool: a fixed set of workers running one job together.
#include "screen/worker_pool.h"

#include <exception>
#include <utility>

namespace screen {

WorkerPool::WorkerPool(unsigned workers) : size_(workers == 0 ? 1 : workers) {
    try {
        for (unsigned worker = 1; worker < size_; ++worker) {
            threads_.emplace_back([this, worker] { Serve(worker); });
        }
    } catch (...) {
        // The system gave out of threads part way: those started must end
        // before the failure goes on, or their destruction aborts.
        Stop();
        throw;
    }
}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobReady_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void WorkerPool::RunGuarded(const std::function<void(unsigned)>& job, unsigned worker) {
    try {
        job(worker);
    } catch (...) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
    }
}

void WorkerPool::RunOnAll(const std::function<void(unsigned)>& job) {
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        running_ = size_ - 1;
        ++generation_;
    }
    jobReady_.notify_all();
    RunGuarded(job, 0);
    std::unique_lock lock(mutex_);
    jobDone_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WorkerPool::Serve(unsigned worker) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(unsigned)>* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            jobReady_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            job = job_;
        }
        RunGuarded(*job, worker);
        {
            std::lock_guard lock(mutex_);
            --running_;
        }
        jobDone_.notify_one();
    }
}

unsigned WorkerCount(unsigned requested) {
    if (requested != 0) return requested;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

}  // namespace screen
