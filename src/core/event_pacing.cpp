#include "core/event_pacing.h"

namespace cvn {

EventPacing::~EventPacing() {
    if (!raiser_.joinable()) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    changed_.notify_one();
    raiser_.join();
}

void EventPacing::pumped() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A pump that outlasted the interval found the flag raised while it
        // ran; the interval starts again now, so the next pass waits.
        due_.store(false, std::memory_order_relaxed);
        lastPump_ = Clock::now();
        ++pumps_;
    }
    if (raiser_.joinable()) {
        changed_.notify_one();
    } else {
        raiser_ = std::thread([this] { raiseWhenDue(); });
    }
}

// Sleeps until the interval after the last pump has gone by, raises the
// flag, and sleeps until the next pump; a pump meanwhile starts the
// interval again.
void EventPacing::raiseWhenDue() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!ending_) {
        const unsigned long pump = pumps_;
        const auto anotherPump = [&] { return ending_ || pumps_ != pump; };
        if (changed_.wait_until(lock, lastPump_ + kPumpInterval, anotherPump)) continue;
        due_.store(true, std::memory_order_relaxed);
        changed_.wait(lock, anotherPump);
    }
}

}  // namespace cvn
