/*
 * Imitates the usage log's steps in memory, refusing a new step while one is held and handing each
 * result out once.
 */
#include "recording_usage_log.h"

#include <chrono>
#include <thread>

namespace cvn::testing {

bool RecordingUsageLog::start() {
    if (running_) return false;
    result_.reset();
    if (holdSteps) {
        running_ = true;
    } else {
        result_ = answer;
    }
    return true;
}

bool RecordingUsageLog::startOpening(const LogConnectionSettings& settings) {
    if (running_) return false;
    // Recorded after the running check, so a refused call leaves no trace.
    openings.push_back(settings);
    connected = true;
    return start();
}

bool RecordingUsageLog::startClosing(const LogClosingRecord& record) {
    if (running_) return false;
    closings.push_back(record);
    return start();
}

bool RecordingUsageLog::waitFor(qint64 timeoutMs) {
    if (!running_) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    return false;
}

std::optional<LogStepResult> RecordingUsageLog::takeResult() {
    std::optional<LogStepResult> result = std::move(result_);
    // Moving from an optional leaves it engaged, so without this reset the same result could be
    // taken twice.
    result_.reset();
    return result;
}

void RecordingUsageLog::release() {
    holdSteps = false;
    if (!running_) return;
    running_ = false;
    // The answer is read at release, so a test may still change it while the step is held.
    result_ = answer;
}

}  // namespace cvn::testing
