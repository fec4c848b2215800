// What the application object hands to its usage log, seen through a log that
// records it: the opening gets the configured server, and a step asked while
// another runs takes its snapshot only when its turn comes.
#include "core/usage_log.h"
#include "recording_usage_log.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cvn;
using cvn::testing::RecordingUsageLog;
using cvn::testing::TestApp;

namespace {

RecordingUsageLog& installRecordingLog(Corvane& app) {
    auto log = std::make_unique<RecordingUsageLog>();
    RecordingUsageLog& installed = *log;
    app.logThread = std::move(log);
    return installed;
}

}  // namespace

TEST(UsageLogHandOver, TheOpeningGetsTheConfiguredServer) {
    TestApp t;
    RecordingUsageLog& log = installRecordingLog(t.app);
    t.app.config.logHost = QStringLiteral("log.example.org");
    t.app.config.logPort = 3307;
    t.app.config.logDatabase = QStringLiteral("usage");
    t.app.config.logUser = QStringLiteral("counter");
    t.app.config.logPassword = QStringLiteral("secret");
    t.app.config.logCaFile = QStringLiteral("/etc/ca.pem");
    t.app.LogOpen();

    ASSERT_EQ(log.openings.size(), 1u);
    const LogConnectionSettings& settings = log.openings[0];
    EXPECT_EQ(settings.host, QStringLiteral("log.example.org"));
    EXPECT_EQ(settings.port, 3307);
    EXPECT_EQ(settings.database, QStringLiteral("usage"));
    EXPECT_EQ(settings.user, QStringLiteral("counter"));
    EXPECT_EQ(settings.password, QStringLiteral("secret"));
    EXPECT_EQ(settings.caFile, QStringLiteral("/etc/ca.pem"));
    EXPECT_EQ(settings.timeoutSeconds, 5u);
}

TEST(UsageLogHandOver, AClosingAskedDuringTheOpeningTakesItsSnapshotWhenItBegins) {
    TestApp t;
    RecordingUsageLog& log = installRecordingLog(t.app);
    t.app.config.logHost = QStringLiteral("127.0.0.1");
    t.app.osUser = QStringLiteral("first");
    log.answer = LogStepResult{QStringLiteral("Y"), QStringLiteral("2024/7")};
    log.holdSteps = true;
    t.app.LogOpen();
    t.app.LogClose();
    EXPECT_TRUE(log.closings.empty()) << "the closing began while the opening ran";

    // The state changes while the opening runs: the record shows it as it is
    // when the closing begins.
    t.app.osUser = QStringLiteral("later");
    t.app.logData = QStringLiteral("S/");
    t.platform.now = t.platform.now.addSecs(60);
    log.release();
    ASSERT_TRUE(t.app.LogThreadWait(1000));

    EXPECT_EQ(t.app.logOK, QStringLiteral("Y"));
    EXPECT_EQ(t.app.logProgVers, QStringLiteral("2024/7"));
    ASSERT_EQ(log.closings.size(), 1u);
    EXPECT_EQ(log.closings[0].user, QStringLiteral("later"));
    EXPECT_EQ(log.closings[0].data, QStringLiteral("Scenarios: S."));
    EXPECT_EQ(log.closings[0].when, t.platform.now);
}
