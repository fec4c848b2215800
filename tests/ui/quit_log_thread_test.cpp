#include "recording_usage_log.h"
#include "ui_fixture.h"

#include <QFile>

#include <chrono>
#include <memory>

namespace cvn::testing {
namespace {

// A log thread caught inside the client library is stood in for by a step
// that runs until the test lets it go.
TEST(QuitLogThread, AStepStillRunningAfterTheWaitEndsTheProcessWithTheQuitStatus) {
    struct Case {
        const char* name;
        bool stuck;
        std::optional<int> exitCode;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {{"the step has ended", false, std::nullopt, 0.0, 2.0},
                          {"the step is still running", true, 1, 7.5, 9.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestPlatform platform;
        Application application(platform);
        Corvane& app = application.corvane();
        auto installed = std::make_unique<RecordingUsageLog>();
        RecordingUsageLog& log = *installed;
        app.logThread = std::move(installed);
        application.Event_Open();
        QFile::remove(app.prefsfile);
        ASSERT_TRUE(app.LogThreadWait(1000));

        // An opening that logs in, still under way when the quit comes
        // unless it has ended before.
        app.config.logHost = QStringLiteral("127.0.0.1");
        log.answer = LogStepResult{QStringLiteral("Y"), std::nullopt};
        log.holdSteps = true;
        app.LogOpen();
        ASSERT_TRUE(log.running());
        if (!c.stuck) log.release();

        const auto start = std::chrono::steady_clock::now();
        const std::optional<int> code = exitCodeOf([&] { application.quit(1); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        EXPECT_TRUE(application.quitting());
        EXPECT_EQ(code, c.exitCode);
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_TRUE(QFile::exists(app.prefsfile)) << "the preferences were not written before the end";

        // Only a log that has answered gets the closing record.
        EXPECT_EQ(log.closings.size(), c.stuck ? 0u : 1u);
        if (c.stuck) log.release();
        EXPECT_TRUE(app.LogThreadWait(5000));
    }
}

}  // namespace
}  // namespace cvn::testing
