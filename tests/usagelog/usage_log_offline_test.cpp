// The usage log where no database is needed: its state machine, its timer,
// the check box of the preferences window, the thread, and the proof that
// debug mode or a missing configuration open no connection at all.
#include "core/usage_log.h"
#include "server_support.h"
#include "test_platform.h"
#include "usagelog/log_connection.h"
#include "usagelog/thread_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace cvn;
using cvn::testing::CountingListener;
using cvn::testing::LoggingTestApp;
using cvn::testing::TestApp;
using cvn::testing::pointLogAt;

namespace {

using Clock = std::chrono::steady_clock;

// steady_clock does not follow changes of the system time, so the time limits in these tests hold
// even when the clock is set meanwhile.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Uses find instead of the index operator, so a timer that was never set up counts as stopped and
// the question adds no entry to the map.
bool timerRunning(const cvn::testing::TestPlatform& platform) {
    const auto it = platform.timers.find(TimerId::Log);
    return it != platform.timers.end() && it->second.running;
}

// A change of the version label is the trace that a version check leaves even when it shows no
// box, so the timer test uses it to tell a check from a mere stop.
bool versionLabelChanged(const cvn::testing::TestPlatform& platform) {
    for (const auto& [change, index] : platform.viewChanges) {
        if (change == ViewChange::VersionLabel) return true;
    }
    return false;
}

}  // namespace

// Both cases point the log at a listener that really exists, then take away one condition for
// connecting: debug mode keeps the host but sets pDebug, the other case clears the host. A
// connection made by mistake would therefore be counted.
TEST(UsageLogNoNetwork, DebugModeOrNoServerOpensNoConnection) {
    struct Case {
        const char* name;
        bool debug;
        bool hostConfigured;
    };
    const Case cases[] = {{"debug mode", true, true}, {"no server configured", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingListener listener(CountingListener::Mode::HangUp);
        // Port 0 would mean that there is no listener, and the count of zero at the end would then
        // prove nothing.
        ASSERT_GT(listener.port(), 0);
        LoggingTestApp t;
        pointLogAt(t.app, listener.port());
        if (!c.hostConfigured) t.app.config.logHost.clear();
        t.app.pDebug = c.debug;

        // Every way into the log: the thread's first run, the Save's opening,
        // the timer, and the closing record both ways.
        t.app.LogThreadStart();
        EXPECT_TRUE(t.app.LogThreadWait(10000));
        EXPECT_EQ(t.app.logOK, QStringLiteral("X"));
        t.app.LogOpen();
        EXPECT_EQ(t.app.logOK, QStringLiteral("X"));
        t.app.LogVersion();
        EXPECT_EQ(timerRunning(t.platform), !c.debug);
        // No opening succeeded, so the state of an open log is set by hand; the closing calls are
        // then tried in the state in which a record would be due.
        t.app.logOK = QStringLiteral("Y");
        t.app.LogClose();
        EXPECT_TRUE(t.app.LogQuit());

        EXPECT_EQ(t.log.connection(), nullptr);
        // Waits 300 ms for a connection that must not come, so that one made late by another
        // thread is still noticed.
        EXPECT_EQ(listener.waitForConnections(1, 300), 0);
    }
}

TEST(UsageLogNoNetwork, TheListenerSeesAConfiguredOpening) {
    // The control for the test above: the same listener counts the opening
    // when the log is configured and not in debug mode. It hangs up, so the
    // opening fails and the log stays off.
    CountingListener listener(CountingListener::Mode::HangUp);
    LoggingTestApp t;
    pointLogAt(t.app, listener.port());
    const auto start = Clock::now();
    t.app.LogOpen();
    // The limit lies one second above the log's 5 s time-out; a server that hangs up should be
    // noticed well before that.
    EXPECT_LT(secondsSince(start), 6.0);
    EXPECT_EQ(listener.waitForConnections(1, 2000), 1);
    EXPECT_EQ(t.app.logOK, QStringLiteral("X"));
    EXPECT_TRUE(t.platform.boxes.empty());
}

// The listener accepts and stays silent, so the TCP connection succeeds and the time passes in
// waiting for the server's first words. This is a different path from a refused or dropped
// connection.
TEST(UsageLogTimeouts, AServerThatNeverAnswersGivesUpAfterAboutFiveSeconds) {
    CountingListener listener(CountingListener::Mode::Silent);
    LoggingTestApp t;
    pointLogAt(t.app, listener.port());
    const auto start = Clock::now();
    t.app.LogThreadStart();
    // The opening is under way: the state is "X" at once, so a tick now stops
    // the timer without a check.
    EXPECT_EQ(t.app.logOK, QStringLiteral("X"));
    ASSERT_TRUE(t.app.LogThreadWait(15000)) << "the connection attempt did not time out";
    const double seconds = secondsSince(start);
    // The lower limit shows that the attempt really waited for its time-out and did not fail early
    // for another reason. The upper one leaves room for a slow machine around the 5 s.
    EXPECT_GE(seconds, 4.0);
    EXPECT_LE(seconds, 8.0);
    EXPECT_EQ(listener.connections(), 1);
    EXPECT_EQ(t.app.logOK, QStringLiteral("X"));
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(UsageLogTimer, TickActsOnTheLogState) {
    struct Case {
        const char* logOK;
        bool keepsRunning;
        bool checksVersion;
    };
    // An empty state means that no opening has reported yet, so the timer goes on looking. Y stops
    // it and checks the version, X stops it without a check.
    const Case cases[] = {{"", true, false}, {"Y", false, true}, {"X", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logOK);
        TestApp t;
        t.app.pUpgrade = true;
        // This is the test program's own version, so the check finds nothing newer. The label
        // change still shows that it ran.
        t.app.logProgVers = QStringLiteral("2024/1");
        t.app.LogVersion();
        ASSERT_TRUE(timerRunning(t.platform));
        EXPECT_EQ(t.platform.timers[TimerId::Log].periodMs, 3000);
        EXPECT_TRUE(t.platform.timers[TimerId::Log].repeating);
        t.app.logOK = QString::fromLatin1(c.logOK);
        t.app.TimerLog_Action();
        EXPECT_EQ(timerRunning(t.platform), c.keepsRunning);
        EXPECT_EQ(versionLabelChanged(t.platform), c.checksVersion);
    }
}

// Each round starts the timer and ticks once by hand, as no event loop runs here. Two boxes after
// two rounds show that an announcement already made does not suppress the next one.
TEST(UsageLogTimer, EveryRestartChecksAgainWhileTheLogIsOpen) {
    TestApp t;
    t.app.pUpgrade = true;
    t.app.logOK = QStringLiteral("Y");
    t.app.logProgVers = QStringLiteral("2024/2");
    for (int restart = 0; restart < 2; ++restart) {
        t.app.LogVersion();
        t.app.TimerLog_Action();
        EXPECT_FALSE(timerRunning(t.platform));
    }
    ASSERT_EQ(t.platform.boxes.size(), 2u);
    EXPECT_TRUE(t.platform.boxes[1].text.startsWith(QStringLiteral("The new Corvane version 2024/2")));
}

TEST(UsageLogTimer, NoTimerInDebugMode) {
    TestApp t;
    t.app.pDebug = true;
    t.app.LogVersion();
    EXPECT_FALSE(timerRunning(t.platform));
}

TEST(UsageLogPreferences, CheckBoxMarksWhetherTheOptionDiffers) {
    struct Case {
        bool option;
        bool checked;
        bool changed;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "option " << c.option << ", box " << c.checked);
        TestApp t;
        t.app.pUpgrade = c.option;
        // Starts from the opposite of the expected value, so an action that left the flag alone
        // would fail. With the option on and the box cleared, fUpgrade goes from false to true.
        t.app.fUpgrade = !c.changed;
        t.app.CheckUpdate_Action(c.checked);
        EXPECT_EQ(t.app.fUpgrade, c.changed);
    }
}

TEST(UsageLogPreferences, SaveWithTheOptionUnchangedLeavesTheLogAlone) {
    CountingListener listener(CountingListener::Mode::HangUp);
    LoggingTestApp t;
    pointLogAt(t.app, listener.port());
    t.app.logOK = QStringLiteral("Y");
    t.app.pUpgrade = false;
    // This flag says that the option was not changed, which is what must stop the Save from
    // touching the log. A new opening would replace Y by X and reach the listener.
    t.app.fUpgrade = false;
    t.app.LogAfterPrefsSave();
    EXPECT_EQ(t.app.logOK, QStringLiteral("Y"));
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_EQ(listener.waitForConnections(1, 300), 0);
}

TEST(UsageLogRecord, ScenariosColumnForm) {
    struct Case {
        const char* logData;
        const char* column;
    };
    // The last slash gives way to a full stop and the slashes between the letters stay: S/F/
    // becomes S/F. with the label in front. One scenario still has the plural label; the empty
    // list has the singular.
    const Case cases[] = {{"S/", "Scenarios: S."}, {"S/F/", "Scenarios: S/F."}, {"", "Scenario: ."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logData);
        EXPECT_EQ(closingLogData(QString::fromLatin1(c.logData)), QString::fromLatin1(c.column));
    }
}

TEST(LogConnectionOffline, StatementsWithoutASessionFailCleanly) {
    LogConnection::Settings settings;  // no host: connect never reaches out
    LogConnection db(settings);
    EXPECT_FALSE(db.connect());
    EXPECT_NE(db.errorNumber(), 0u);
    EXPECT_FALSE(db.execute("COMMIT"));
    EXPECT_EQ(db.errorNumber(), LogConnection::kNotOpen);
    EXPECT_FALSE(db.selectFirstRow("SELECT * FROM ProgTable WHERE ProgName = ?", {QStringLiteral("Corvane")}));
    EXPECT_EQ(db.errorNumber(), LogConnection::kNotOpen);
    // Closing twice is allowed. It is also final: the connect after it is refused with kNotOpen,
    // so a new session after a close needs a new LogConnection.
    db.close();
    db.close();
    EXPECT_TRUE(db.isClosed());
    EXPECT_FALSE(db.connect());
    EXPECT_EQ(db.errorNumber(), LogConnection::kNotOpen);
}

// The step blocks on a future that the test controls, so the checks made before the release surely
// meet a run that is still under way, without relying on sleeps.
TEST(ThreadLogRuns, WaitIsBoundedAndOneRunAtATime) {
    ThreadLog thread;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(thread.start([released] {
        released.wait();
        return LogStepResult{QStringLiteral("Y"), QStringLiteral("2024/5")};
    }));
    EXPECT_TRUE(thread.running());
    // A second step is refused, not queued, while one runs. The caller has to keep it and ask
    // again later.
    EXPECT_FALSE(thread.start([] { return LogStepResult{}; }));
    const auto start = Clock::now();
    EXPECT_FALSE(thread.waitFor(200));
    EXPECT_LT(secondsSince(start), 2.0);
    // After a wait that ran out there is no result yet, and asking for it does not block.
    EXPECT_FALSE(thread.takeResult());

    release.set_value();
    ASSERT_TRUE(thread.waitFor(5000));
    const std::optional<LogStepResult> result = thread.takeResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->logOK, QStringLiteral("Y"));
    EXPECT_EQ(result->logProgVers, QStringLiteral("2024/5"));
    EXPECT_FALSE(thread.takeResult());  // taken once
    EXPECT_TRUE(thread.start([] { return LogStepResult{}; }));
    EXPECT_TRUE(thread.waitFor(5000));
}

TEST(ThreadLogRuns, ARunOutlivesItsThreadObject) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Shared ownership lets the running step hold the promise itself, so it needs nothing from the
    // ThreadLog that is destroyed under it.
    auto finished = std::make_shared<std::promise<void>>();
    std::future<void> done = finished->get_future();
    {
        ThreadLog thread;
        ASSERT_TRUE(thread.start([released, finished] {
            released.wait();
            finished->set_value();
            return LogStepResult{};
        }));
    }  // destroyed while the run is under way
    // The release comes after the scope has ended. A destructor that waited for its run would
    // therefore hang here for good, as the step cannot end before this line.
    release.set_value();
    EXPECT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST(ServerUsageLogOffline, AClosingBeforeAnyOpeningStartsNothing) {
    ServerUsageLog log;
    EXPECT_FALSE(log.hasConnection());
    // There is no connection to write to, so the request is refused at once and no thread run
    // begins.
    EXPECT_FALSE(log.startClosing(LogClosingRecord{}));
    EXPECT_FALSE(log.running());
    EXPECT_FALSE(log.takeResult());
}

// An opening refused because a step is under way changes nothing: the
// connection in place stays the one that the closing record goes to, and the
// step under way keeps its own.
TEST(ServerUsageLogOffline, ARefusedOpeningLeavesTheConnectionInPlace) {
    CountingListener silent(CountingListener::Mode::Silent);
    ASSERT_GT(silent.port(), 0);
    LogConnectionSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = silent.port();
    // Keeps the test short: the closing step gives up on the silent server after about a second
    // instead of five.
    settings.timeoutSeconds = 1;
    const auto inPlace = std::make_shared<LogConnection>(settings);
    ServerUsageLog log(inPlace);
    ASSERT_TRUE(log.startClosing(LogClosingRecord{}));  // waits for the silent server's greeting

    EXPECT_FALSE(log.startOpening(settings));
    // Compares the pointers, because a new connection with the same settings would otherwise look
    // alike. The check is repeated after the run to show that the refused opening does not take
    // effect later.
    EXPECT_EQ(log.connection().get(), inPlace.get());
    EXPECT_TRUE(log.waitFor(10000));
    EXPECT_EQ(log.connection().get(), inPlace.get());
}
