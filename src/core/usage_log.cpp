#include "core/usage_log.h"

#include "core/corvane.h"
#include "core/texts.h"

#include <algorithm>
#include <chrono>

namespace cvn {

namespace {

constexpr int kLogTimerPeriodMs = 3000;

bool isLogged(const Corvane& app) { return textEq(app.logOK, QStringLiteral("Y")); }

// The part of opening the log done on the calling thread: the state becomes
// "X" and a new connection replaces the earlier one, which is closed. Nothing
// at all is set up in debug mode or without a configured server.
std::shared_ptr<LogConnection> beginOpening(Corvane& app) {
    app.logOK = QStringLiteral("X");
    if (app.pDebug || !app.config.logConfigured()) return nullptr;
    if (app.logDB) app.logDB->close();
    app.logDB = std::make_shared<LogConnection>(logConnectionSettings(app.config));
    return app.logDB;
}

// The closing record as of now, when one is due.
std::optional<LogClosingRecord> beginClosing(Corvane& app) {
    if (!isLogged(app) || app.pDebug || !app.logDB) return std::nullopt;
    app.dt = app.platform().localNow();
    LogClosingRecord record;
    record.prog = QStringLiteral("Corvane ") + Corvane::shortVersion();
    record.user = app.osUser;
    record.os = app.osName;
    record.when = app.dt;
    record.withLog = app.fUpgrade;
    record.log = app.pUpgrade ? QStringLiteral("ON") : QStringLiteral("OFF");
    record.data = closingLogData(app.logData);
    return record;
}

void takeOver(Corvane& app, const LogStepResult& result) {
    if (result.logProgVers) app.logProgVers = *result.logProgVers;
    if (result.logOK) app.logOK = *result.logOK;
}

}  // namespace

void Corvane::LogOpen() {
    CVN_METHOD("Corvane.LogOpen");
    // One step at a time: a run of the log thread ends first.
    if (!LogThreadWait(kLogWaitMs)) return;
    if (const std::shared_ptr<LogConnection> db = beginOpening(*this)) takeOver(*this, openUsageLog(*db));
}

void Corvane::LogClose() {
    CVN_METHOD("Corvane.LogClose");
    if (!LogThreadWait(kLogWaitMs)) return;
    if (const std::optional<LogClosingRecord> record = beginClosing(*this)) {
        takeOver(*this, closeUsageLog(*logDB, *record));
    }
}

void Corvane::LogThreadStart(qint64 waitMs) {
    CVN_METHOD("Corvane.LogThreadStart");
    if (!logThread) logThread = std::make_shared<ThreadLog>();
    // The next step depends on the outcome of a run still under way.
    if (!LogThreadWait(waitMs)) return;
    if (logOK.isEmpty()) {
        if (const std::shared_ptr<LogConnection> db = beginOpening(*this)) {
            logThread->start([db] { return openUsageLog(*db); });
        }
    } else if (isLogged(*this)) {
        if (const std::optional<LogClosingRecord> record = beginClosing(*this)) {
            logThread->start([db = logDB, record = *record] { return closeUsageLog(*db, record); });
        }
    }
}

bool Corvane::LogThreadWait(qint64 timeoutMs) {
    const bool finished = !logThread || logThread->waitFor(std::max<qint64>(timeoutMs, 0));
    LogThreadCollect();
    return finished;
}

void Corvane::LogThreadCollect() {
    if (!logThread) return;
    if (const std::optional<LogStepResult> result = logThread->takeResult()) takeOver(*this, *result);
}

bool Corvane::LogQuit() {
    CVN_METHOD("Corvane.LogQuit");
    const auto started = std::chrono::steady_clock::now();
    LogThreadStart(kLogWaitMs);
    const qint64 spentMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    return LogThreadWait(kLogWaitMs - spentMs);
}

void Corvane::LogVersion() {
    CVN_METHOD("Corvane.LogVersion");
    if (pDebug) return;
    // Starting the timer again replaces the earlier one.
    platform_.startTimer(TimerId::Log, kLogTimerPeriodMs, true);
}

void Corvane::TimerLog_Action() {
    CVN_METHOD("Corvane.TimerLog_Action");
    LogThreadCollect();
    if (isLogged(*this)) {
        platform_.stopTimer(TimerId::Log);
        verifyVersion();
    } else if (textEq(logOK, QStringLiteral("X"))) {
        platform_.stopTimer(TimerId::Log);
    }
}

void Corvane::CheckUpdate_Action(bool checked) { fUpgrade = checked != pUpgrade; }

void Corvane::LogAfterPrefsSave() {
    CVN_METHOD("Corvane.LogAfterPrefsSave");
    if (!fUpgrade) return;
    if (pUpgrade) {
        LogOpen();
        verifyVersion();
    } else {
        LogClose();
    }
}

}  // namespace cvn
