#include "usagelog/thread_log.h"

#include <chrono>
#include <system_error>

namespace cvn {

ThreadLog::ThreadLog() : shared_(std::make_shared<Shared>()) {}

ThreadLog::~ThreadLog() {
    if (!worker_.joinable()) return;
    if (running()) {
        // The run holds its own share of the state, its inputs and its
        // connection; it ends by itself within the time-outs, or with the
        // process.
        worker_.detach();
    } else {
        worker_.join();
    }
}

bool ThreadLog::start(Step step) {
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->running) return false;
        shared_->running = true;
        shared_->result.reset();
    }
    // The previous run has finished; its thread only has to be reaped.
    if (worker_.joinable()) worker_.join();
    try {
        worker_ = std::thread([shared = shared_, step = std::move(step)] {
            LogStepResult result;
            try {
                result = step();
            } catch (...) {
                // The usage log fails silently; the state stays as the step left it.
            }
            const std::lock_guard lock(shared->mutex);
            shared->result = std::move(result);
            shared->running = false;
            shared->finished.notify_all();
        });
    } catch (const std::system_error&) {
        const std::lock_guard lock(shared_->mutex);
        shared_->running = false;
        return false;
    }
    return true;
}

bool ThreadLog::running() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->running;
}

bool ThreadLog::waitFor(qint64 timeoutMs) {
    std::unique_lock lock(shared_->mutex);
    return shared_->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [this] { return !shared_->running; });
}

std::optional<LogStepResult> ThreadLog::takeResult() {
    const std::lock_guard lock(shared_->mutex);
    std::optional<LogStepResult> result = std::move(shared_->result);
    shared_->result.reset();
    return result;
}

}  // namespace cvn
