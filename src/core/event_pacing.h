#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace cvn {

// When the cycle's event passes let the desktop's pending events run. Qt
// cannot tell cheaply whether anything waits, and a pump that runs nothing
// still costs microseconds, which a pass before every pair of thousands of
// flights turns into most of the cycle. So a pass pumps only once at least
// kPumpInterval has gone by since the last pump ended, and otherwise does
// nothing: a key, a click, a Stop or a restart waits at most that long
// plus one pair's work. The desktop's platform paces its passes by this
// rule, and so does every benchmark of the cycle, so that a figure always
// describes the program the user runs.
//
// A pass only reads a flag. Even a monotonic clock read costs tens of
// nanoseconds on some machines (a virtual machine's clock), several
// milliseconds a cycle at hundreds of thousands of passes; so a thread of
// its own raises the flag once the interval after a pump has gone by, and
// sleeps otherwise. It starts with the first pump.
class EventPacing {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPumpInterval = std::chrono::milliseconds(5);

    EventPacing() = default;
    ~EventPacing();
    EventPacing(const EventPacing&) = delete;
    EventPacing& operator=(const EventPacing&) = delete;

    // Whether a pass now pumps: no pump yet, or the interval has gone by
    // since the last one ended.
    bool due() const { return due_.load(std::memory_order_relaxed); }

    // Runs a pump and starts the interval when it has ended. The flag goes
    // down as the pump starts and again as it ends: a pump that outlasts the
    // interval finds it raised meanwhile.
    template <typename Pump>
    void pump(Pump&& run) {
        due_.store(false, std::memory_order_relaxed);
        std::forward<Pump>(run)();
        pumped();
    }

private:
    void pumped();
    void raiseWhenDue();

    std::atomic<bool> due_{true};
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point lastPump_;  // under mutex_, as the two below
    unsigned long pumps_ = 0;
    bool ending_ = false;
    std::thread raiser_;
};

}  // namespace cvn
