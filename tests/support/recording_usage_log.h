#pragma once

#include "core/usage_log.h"

#include <optional>
#include <vector>

namespace cvn::testing {

// A usage log without a server or a thread, for the logic around it: it keeps
// what it was asked to do, and every step it starts finds out the answer.
// A step ends at once, or, while steps are held, when the test releases it.
class RecordingUsageLog final : public UsageLog {
public:
    std::vector<LogConnectionSettings> openings;
    std::vector<LogClosingRecord> closings;
    bool connected = false;  // an opening has put a connection in place
    bool holdSteps = false;  // a step started now runs until release()
    LogStepResult answer{QStringLiteral("X"), std::nullopt};

    bool startOpening(const LogConnectionSettings& settings) override;
    bool hasConnection() const override { return connected; }
    bool startClosing(const LogClosingRecord& record) override;
    bool running() const override { return running_; }
    // Nothing but the test ends a held step: a wait for one takes the whole
    // time-out and fails.
    bool waitFor(qint64 timeoutMs) override;
    std::optional<LogStepResult> takeResult() override;

    // Ends the step under way and holds no more steps.
    void release();

private:
    bool start();

    bool running_ = false;
    std::optional<LogStepResult> result_;
};

}  // namespace cvn::testing
