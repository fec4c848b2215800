#pragma once

#include "core/usage_log.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace cvn {

// The usage-log background thread. Each run does one step on a snapshot of
// its inputs and leaves its result behind a mutex, where the user-interface
// thread collects it. A run still under way when the object goes away keeps
// everything it uses alive by itself: no running thread is ever destroyed.
class ThreadLog {
public:
    using Step = std::function<LogStepResult()>;

    ThreadLog();
    ~ThreadLog();
    ThreadLog(const ThreadLog&) = delete;
    ThreadLog& operator=(const ThreadLog&) = delete;

    // Starts one run; false, with nothing started, while a run is under way.
    bool start(Step step);
    bool running() const;
    // Waits at most timeoutMs for the run under way; true when none is left.
    bool waitFor(qint64 timeoutMs);
    // The result of the last finished run, once.
    std::optional<LogStepResult> takeResult();

private:
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable finished;
        bool running = false;
        std::optional<LogStepResult> result;
    };
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace cvn
