#include "core/usage_log.h"

#include "core/corvane.h"
#include "core/texts.h"

#include <algorithm>
#include <chrono>

namespace cvn {

namespace {

constexpr int kLogTimerPeriodMs = 3000;

// While a Save's opening is under way, the timer looks for its answer this often.
constexpr int kLogAnswerPollMs = 100;

bool isLogged(const Corvane& app) { return textEq(app.logOK, QStringLiteral("Y")); }

// The part of opening the log done on the user-interface thread: the state
// becomes "X" and the log puts a new connection in place of the earlier one.
// Nothing at all is set up in debug mode or without a configured server.
// Closing the earlier connection talks to the server, so the log thread does it.
void beginOpening(Corvane& app) {
    app.logOK = QStringLiteral("X");
    if (app.pDebug || !app.config.logConfigured()) return;
    app.logThread->startOpening(logConnectionSettings(app.config));
}

// The closing record as of now, when one is due.
std::optional<LogClosingRecord> closingRecord(Corvane& app) {
    if (!isLogged(app) || app.pDebug || !app.logThread->hasConnection()) return std::nullopt;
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

void beginClosing(Corvane& app) {
    if (const std::optional<LogClosingRecord> record = closingRecord(app)) app.logThread->startClosing(*record);
}

// Takes the step's snapshot of the state and hands its network work to the
// thread. A step that has nothing to do starts no run.
void beginStep(Corvane& app, Corvane::LogStep step) {
    switch (step) {
    case Corvane::LogStep::Open: beginOpening(app); break;
    case Corvane::LogStep::Close: beginClosing(app); break;
    case Corvane::LogStep::Thread:
        if (app.logOK.isEmpty()) {
            beginOpening(app);
        } else if (isLogged(app)) {
            beginClosing(app);
        }
        break;
    }
}

void takeOver(Corvane& app, const LogStepResult& result) {
    if (result.logProgVers) app.logProgVers = *result.logProgVers;
    if (result.logOK) app.logOK = *result.logOK;
}

// Asks the log thread for a step; it begins at once when the thread is idle.
void askLog(Corvane& app, Corvane::LogStep step) {
    app.logSteps.push_back(step);
    app.LogThreadCollect();
}

bool logBusy(const Corvane& app) { return app.logThread->running(); }

qint64 msUntil(std::chrono::steady_clock::time_point deadline) {
    return std::max<qint64>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
}

}  // namespace

// Both run on the log thread; the user-interface thread only takes the
// snapshot and goes on.
void Corvane::LogOpen() {
    CVN_METHOD("Corvane.LogOpen");
    askLog(*this, LogStep::Open);
}

void Corvane::LogClose() {
    CVN_METHOD("Corvane.LogClose");
    askLog(*this, LogStep::Close);
}

void Corvane::LogThreadStart() {
    CVN_METHOD("Corvane.LogThreadStart");
    askLog(*this, LogStep::Thread);
}

bool Corvane::LogThreadWait(qint64 timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<qint64>(timeoutMs, 0));
    for (;;) {
        LogThreadCollect();
        if (!logBusy(*this)) return true;
        if (!logThread->waitFor(msUntil(deadline))) return false;
    }
}

void Corvane::LogThreadCollect() {
    if (const std::optional<LogStepResult> result = logThread->takeResult()) takeOver(*this, *result);
    while (!logThread->running() && !logSteps.empty()) {
        const LogStep step = logSteps.front();
        logSteps.pop_front();
        beginStep(*this, step);
    }
}

bool Corvane::LogQuit() {
    CVN_METHOD("Corvane.LogQuit");
    // A log that was never asked to open (the program ends before its
    // start-up got that far) has no closing record, and opens nothing now.
    if (logOK.isEmpty()) return true;
    LogThreadStart();
    return LogThreadWait(kLogWaitMs);
}

void Corvane::LogEndIfStillRunning(int exitCode) {
    CVN_METHOD("Corvane.LogEndIfStillRunning");
    if (!logBusy(*this)) return;
    // The closing record is lost; nothing says otherwise.
    platform_.exitProcess(exitCode);
}

void Corvane::LogVersion() {
    CVN_METHOD("Corvane.LogVersion");
    if (pDebug) return;
    // Starting the timer again replaces the earlier one.
    platform_.startTimer(TimerId::Log, logCheckOwed ? kLogAnswerPollMs : kLogTimerPeriodMs, true);
}

void Corvane::TimerLog_Action() {
    CVN_METHOD("Corvane.TimerLog_Action");
    LogThreadCollect();
    if (logCheckOwed) {
        if (logBusy(*this)) return;
        // The check the Save owes its opening; the timer's own check follows
        // one period later.
        logCheckOwed = false;
        verifyVersion();
        platform_.startTimer(TimerId::Log, kLogTimerPeriodMs, true);
        return;
    }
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
        // Without an opening under way (debug mode, no server) there is
        // nothing to wait for.
        if (logBusy(*this)) {
            logCheckOwed = true;
        } else {
            verifyVersion();
        }
    } else {
        LogClose();
    }
}

}  // namespace cvn
