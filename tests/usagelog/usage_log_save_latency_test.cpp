// The preferences window's Save that switches the version check passes the
// change on to the usage log. Against a server that accepts the connection
// and never answers, the window must go on answering: the event loop is
// pinged every few milliseconds while the Save runs from it.
#include "core/usage_log.h"
#include "server_support.h"
#include "test_platform.h"
#include "usagelog/log_connection.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>

using namespace cvn;
using cvn::testing::CountingListener;
using cvn::testing::installServerLog;
using cvn::testing::pointLogAt;
using cvn::testing::TestApp;

namespace {

constexpr int kPingMs = 5;
constexpr int kSettleMs = 300;    // the loop keeps running this long after the action
// The longest the window may stay deaf. The Save's own work on the window's
// thread (the scenario restart) takes some 10 ms, several times that under a
// sanitizer, and a busy machine stretches it further; the fault this
// guards, a wait for the silent server on that thread, lasts the log's 5 s
// connect time-out.
constexpr qint64 kAnswerMs = 2000;

// Runs the action from a real Qt event loop and returns the longest time, in
// milliseconds, that the loop went without serving its ping timer.
qint64 longestEventLoopGap(const std::function<void()>& action) {
    int argc = 1;
    char name[] = "test_usagelog";
    char* argv[] = {name, nullptr};
    const QCoreApplication loopOwner(argc, argv);

    QEventLoop loop;
    QElapsedTimer sinceLastPing;
    qint64 longest = 0;
    QTimer ping;
    ping.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ping, &QTimer::timeout, [&] { longest = std::max(longest, sinceLastPing.restart()); });
    sinceLastPing.start();
    ping.start(kPingMs);
    QTimer::singleShot(2 * kPingMs, action);
    QTimer::singleShot(2 * kPingMs + kSettleMs, &loop, &QEventLoop::quit);
    loop.exec();
    return longest;
}

}  // namespace

TEST(UsageLogSave, TheEventLoopAnswersWhileTheSaveSwitchesTheLogAgainstASilentServer) {
    struct Case {
        const char* name;
        bool optionBefore;  // the box is switched to the other state
        bool logged;        // the log was opened at start-up
    };
    // Switched on: a new opening; switched off: the closing record.
    const Case cases[] = {{"switched on", false, false}, {"switched off", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        std::optional<CountingListener> server(std::in_place, CountingListener::Mode::Silent);
        ASSERT_GT(server->port(), 0);
        pointLogAt(t.app, server->port());
        t.app.App04Tables();
        t.app.PrefsDefaults();
        t.app.pUpgrade = c.optionBefore;
        t.app.App10Start();
        if (c.logged) {
            t.app.logOK = QStringLiteral("Y");
            installServerLog(t.app, std::make_shared<LogConnection>(logConnectionSettings(t.app.config)));
        } else {
            installServerLog(t.app);
        }
        t.app.PrefsOpen();
        t.app.PrefsCheckUpdate_Action(!c.optionBefore);
        const qint64 restarts = t.app.epoch;

        const qint64 gapMs = longestEventLoopGap([&] { t.app.PrefsPushSave_Action(); });
        ::testing::Test::RecordProperty(std::string("longestGapMs ") + c.name, static_cast<int>(gapMs));

        EXPECT_EQ(t.app.epoch, restarts + 1) << "the Save did not restart the scenario";
        EXPECT_EQ(t.app.pUpgrade, !c.optionBefore);
        EXPECT_LT(gapMs, kAnswerMs) << "the event loop stood still for " << gapMs << " ms";
        EXPECT_GE(server->waitForConnections(1, 2000), 1) << "the log never reached the server";

        // The server goes away; the log thread gives up at once and ends.
        server.reset();
        EXPECT_TRUE(t.app.LogThreadWait(10000));
        EXPECT_TRUE(t.platform.boxes.empty());
    }
}
