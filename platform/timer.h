// TTimer: ticks at its interval while enabled.
#pragma once

#include <memory>
#include <string>

#include "platform/events.h"
#include "platform/object.h"

class QTimer;

namespace platform {

// Ticks every Interval milliseconds while enabled, the first tick one
// interval after it was enabled. Enabling a running timer leaves its rhythm
// as it is; disabling it stops the ticks at once. It is created stopped; a
// layout enables it unless it says otherwise.
class TTimer : public TComponent {
public:
    explicit TTimer(std::string name);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    // Fails with EOutOfResources when the system gives no timer.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    // A running timer starts its rhythm afresh with the new interval.
    void SetInterval(int milliseconds);

    void SetOnTimer(TNotifyEvent handler) { onTimer_ = std::move(handler); }

    // For tests that watch the real timer.
    QTimer* Timer() const { return timer_.get(); }

private:
    void Start();

    std::unique_ptr<QTimer> timer_;
    bool enabled_ = false;
    int interval_ = 1000;
    TNotifyEvent onTimer_;
};

}  // namespace platform
