#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace cvn {

struct Config;

// Where the usage log finds its server.
struct LogConnectionSettings {
    QString host;
    int port = 3306;
    QString database;
    QString user;
    QString password;
    QString caFile;  // non-empty: TLS, with the server verified against this CA
    unsigned timeoutSeconds = 5;  // connect, read and write
};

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
LogConnectionSettings logConnectionSettings(const Config& config);

// The scenarios column of the closing record from the recorded entries
// ("S/F/" gives "Scenarios: S/F.").
QString closingLogData(const QString& logData);

// The usage log as the application object sees it: a background thread that
// does one step at a time against the log server, on the connection of the
// last opening. The application object takes each step's snapshot on its own
// thread and collects the result; nothing behind this interface touches the
// object. The program installs the log that talks to the server; the logic
// alone knows nothing of the server's client library.
class UsageLog {
public:
    UsageLog() = default;
    virtual ~UsageLog() = default;
    UsageLog(const UsageLog&) = delete;
    UsageLog& operator=(const UsageLog&) = delete;

    // Starts the step that closes the earlier connection and opens a new one
    // with these settings (connect, read the published version, count the
    // start), and puts the new one in place of the last. False, with nothing
    // started and the last connection still in place, while a step is under
    // way or when the thread cannot start.
    virtual bool startOpening(const LogConnectionSettings& settings) = 0;
    // An opening has put a connection in place, to which the closing record goes.
    virtual bool hasConnection() const = 0;
    // Starts the step that writes the closing record on the connection of the
    // last opening and then closes it for good. False, with nothing started,
    // while a step is under way.
    virtual bool startClosing(const LogClosingRecord& record) = 0;

    virtual bool running() const = 0;
    // Waits at most timeoutMs for the step under way; true when none is left.
    virtual bool waitFor(qint64 timeoutMs) = 0;
    // The result of the last finished step, once.
    virtual std::optional<LogStepResult> takeResult() = 0;
};

// The usage log of a program that has none installed: no step ever starts,
// so the log stays off, as with an unreachable server.
class NoUsageLog final : public UsageLog {
public:
    bool startOpening(const LogConnectionSettings&) override { return false; }
    bool hasConnection() const override { return false; }
    bool startClosing(const LogClosingRecord&) override { return false; }
    bool running() const override { return false; }
    bool waitFor(qint64) override { return true; }
    std::optional<LogStepResult> takeResult() override { return std::nullopt; }
};

}  // namespace cvn
