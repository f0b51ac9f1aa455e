// SIGTERM, SIGHUP and SIGINT turned into an orderly end of the program.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// While it lives, SIGTERM, SIGHUP and SIGINT (the process being asked to
// stop, the terminal going away, Ctrl+C) no longer kill the process: each
// calls `stop` from the message loop, so that the exit steps run.
class StopSignals {
public:
    explicit StopSignals(std::function<void()> stop);
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

private:
    std::function<void()> stop_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
