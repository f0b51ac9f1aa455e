// TTimer: ticks at its interval while enabled.
#include "platform/timer.h"

#include <QTimer>
#include <utility>

#include "platform/dispatch_guard.h"
#include "platform/core/errors.h"

namespace platform {

TTimer::TTimer(std::string name) : TComponent(std::move(name)), timer_(std::make_unique<QTimer>()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (onTimer_) RunGuarded([this] { onTimer_(this); });
    });
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        Start();
    } else {
        timer_->stop();
    }
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    if (enabled_) Start();
}

void TTimer::Start() {
    timer_->start(interval_);
    if (!timer_->isActive()) {
        enabled_ = false;
        throw EOutOfResources();
    }
}

}  // namespace platform
