#pragma once

#include "core/usage_log.h"

namespace cvn {

class LogConnection;

// Connects, reads the published version, counts the start and commits. Runs
// on any thread; it touches nothing but the connection it is given.
LogStepResult openUsageLog(LogConnection& db);

// Reconnects, inserts the closing record, commits and closes. Runs on any
// thread; it touches nothing but the connection it is given.
LogStepResult closeUsageLog(LogConnection& db, const LogClosingRecord& record);

}  // namespace cvn
