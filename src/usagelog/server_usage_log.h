#pragma once

#include "core/usage_log.h"
#include "usagelog/thread_log.h"

#include <memory>

namespace cvn {

class LogConnection;

// The usage log that talks to its MariaDB server: the log thread and the
// connection of the last opening. A step's run holds its own share of the
// connection, so a connection replaced or a log destroyed while a step is
// under way stays alive until that step ends.
class ServerUsageLog final : public UsageLog {
public:
    // Starts with the given connection in place, as if an opening had made
    // it; by default with none.
    explicit ServerUsageLog(std::shared_ptr<LogConnection> logDB = nullptr);
    ~ServerUsageLog() override;

    bool startOpening(const LogConnectionSettings& settings) override;
    bool hasConnection() const override { return logDB_ != nullptr; }
    bool startClosing(const LogClosingRecord& record) override;
    bool running() const override { return thread_.running(); }
    bool waitFor(qint64 timeoutMs) override { return thread_.waitFor(timeoutMs); }
    std::optional<LogStepResult> takeResult() override { return thread_.takeResult(); }

    // The connection of the last opening; null before the first.
    const std::shared_ptr<LogConnection>& connection() const { return logDB_; }

private:
    std::shared_ptr<LogConnection> logDB_;
    ThreadLog thread_;
};

}  // namespace cvn
