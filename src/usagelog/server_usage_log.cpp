#include "usagelog/server_usage_log.h"

#include "usagelog/log_connection.h"
#include "usagelog/usage_log_steps.h"

namespace cvn {

ServerUsageLog::ServerUsageLog(std::shared_ptr<LogConnection> logDB) : logDB_(std::move(logDB)) {}

ServerUsageLog::~ServerUsageLog() = default;

bool ServerUsageLog::startOpening(const LogConnectionSettings& settings) {
    std::shared_ptr<LogConnection> earlier = std::move(logDB_);
    logDB_ = std::make_shared<LogConnection>(settings);
    return thread_.start([earlier = std::move(earlier), db = logDB_] {
        if (earlier) earlier->close();
        return openUsageLog(*db);
    });
}

bool ServerUsageLog::startClosing(const LogClosingRecord& record) {
    if (!logDB_) return false;
    return thread_.start([db = logDB_, record] { return closeUsageLog(*db, record); });
}

}  // namespace cvn
