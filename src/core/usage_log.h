#pragma once

#include "core/log_connection.h"

#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace cvn {

struct Config;

// What one step of the usage log found out, to be taken over by the
// application object on the user-interface thread.
struct LogStepResult {
    std::optional<QString> logOK;        // the new state, when the step decides it
    std::optional<QString> logProgVers;  // the published version, when it was read
};

// The values of the closing record, taken when the step begins.
struct LogClosingRecord {
    QString prog;      // "Corvane" and the version text
    QString user;
    QString os;
    QDateTime when;
    bool withLog = false;  // the version-check option was changed during the run
    QString log;           // "ON" or "OFF"
    QString data;          // the scenarios column, already in its final form
};

// The connection settings of the usage log.
LogConnection::Settings logConnectionSettings(const Config& config);

// The scenarios column of the closing record from the recorded entries
// ("S/F/" gives "Scenarios: S/F.").
QString closingLogData(const QString& logData);

// Connects, reads the published version, counts the start and commits. Runs
// on any thread; it touches nothing but the connection it is given.
LogStepResult openUsageLog(LogConnection& db);

// Reconnects, inserts the closing record, commits and closes. Runs on any
// thread; it touches nothing but the connection it is given.
LogStepResult closeUsageLog(LogConnection& db, const LogClosingRecord& record);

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
