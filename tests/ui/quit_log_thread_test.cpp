#include "core/usage_log.h"
#include "ui_fixture.h"

#include <QFile>

#include <chrono>
#include <future>

namespace cvn::testing {
namespace {

// A log thread caught inside the client library is stood in for by a step
// that waits until the test lets it go.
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
        application.Event_Open();
        QFile::remove(app.prefsfile);
        ASSERT_NE(app.logThread, nullptr);
        ASSERT_TRUE(app.LogThreadWait(1000));

        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        ASSERT_TRUE(app.logThread->start([released] {
            released.wait();
            return LogStepResult{};
        }));
        if (!c.stuck) release.set_value();

        const auto start = std::chrono::steady_clock::now();
        const std::optional<int> code = exitCodeOf([&] { application.quit(1); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        EXPECT_TRUE(application.quitting());
        EXPECT_EQ(code, c.exitCode);
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_TRUE(QFile::exists(app.prefsfile)) << "the preferences were not written before the end";

        if (c.stuck) release.set_value();
        EXPECT_TRUE(app.LogThreadWait(5000));
    }
}

}  // namespace
}  // namespace cvn::testing
