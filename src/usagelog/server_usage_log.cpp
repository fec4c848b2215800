#include "usagelog/server_usage_log.h"

#include "usagelog/log_connection.h"
#include "usagelog/usage_log_steps.h"

namespace cvn {

ServerUsageLog::ServerUsageLog(std::shared_ptr<LogConnection> logDB) : logDB_(std::move(logDB)) {}

ServerUsageLog::~ServerUsageLog() = default;

bool ServerUsageLog::startOpening(const LogConnectionSettings& settings) {
    auto fresh = std::make_shared<LogConnection>(settings);
    // The step shares the earlier connection and closes it on the log
    // thread. Only a started step replaces it: a refused one changes nothing
    // here, and the earlier connection stays in place for the closing record.
    if (!thread_.start([earlier = logDB_, db = fresh] {
            if (earlier) earlier->close();
            return openUsageLog(*db);
        })) {
        return false;
    }
    logDB_ = std::move(fresh);
    return true;
}

bool ServerUsageLog::startClosing(const LogClosingRecord& record) {
    if (!logDB_) return false;
    return thread_.start([db = logDB_, record] { return closeUsageLog(*db, record); });
}

}  // namespace cvn
