// The end of a program run: the preferences are written, the closing step of
// the usage log is waited for about 8 s at most, and when the log thread is
// then still inside the client library the process ends at once through the
// platform, without the static destructors that would run under the thread.
#include "core/usage_log.h"
#include "server_support.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <chrono>
#include <optional>

using namespace cvn;
using cvn::testing::CountingListener;
using cvn::testing::exitCodeOf;
using cvn::testing::pointLogAt;
using cvn::testing::LoggingTestApp;

TEST(UsageLogQuit, AClosingStepStillRunningAfterTheWaitEndsTheProcessWithoutDestructors) {
    struct Case {
        const char* name;
        CountingListener::Mode server;
        bool secondOpening;  // a Save switched the option on while the first ran
        std::optional<int> exitCode;
        double minSeconds;
        double maxSeconds;
    };
    // Each opening against a silent server takes the 5 s time-out: the second
    // one is still running when the 8 s are up. A server that hangs up ends
    // both at once, and the quit ends in order.
    const Case cases[] = {
        {"the server hangs up", CountingListener::Mode::HangUp, true, std::nullopt, 0.0, 2.0},
        {"a silent server", CountingListener::Mode::Silent, true, 0, 7.5, 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggingTestApp t;
        std::optional<CountingListener> server(std::in_place, c.server);
        ASSERT_GT(server->port(), 0);
        pointLogAt(t.app, server->port());
        t.app.LogThreadStart();
        if (c.secondOpening) {
            t.app.fUpgrade = true;
            t.app.pUpgrade = true;
            t.app.LogAfterPrefsSave();
        }

        const auto start = std::chrono::steady_clock::now();
        const std::optional<int> code = exitCodeOf([&] {
            t.app.App90End(0);
            t.app.LogEndIfStillRunning(0);
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        EXPECT_EQ(code, c.exitCode);
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_TRUE(QFileInfo::exists(t.app.prefsfile)) << "the preferences were not written before the end";
        EXPECT_EQ(t.app.logOK, QStringLiteral("X"));
        EXPECT_TRUE(t.platform.boxes.empty());

        server.reset();
        EXPECT_TRUE(t.app.LogThreadWait(10000));
    }
}
