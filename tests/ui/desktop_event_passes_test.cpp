// The desktop's event passes inside a cycle: a pass pumps the window
// system's events only once a few milliseconds have gone by since the last
// pump, so a long pair loop costs no pump per pair, and what the user does
// meanwhile (Stop, a change of scenario) takes effect at the next pass that
// pumps, where the cycle returns at once.
#include "scenario_run.h"

#include "core/event_pacing.h"
#include "ui/main/qt_platform.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace cvn::testing {
namespace {

using Clock = EventPacing::Clock;

// The desktop's own platform, with every pass and pump noted, and the
// user's folders in a temporary one.
class NotedQtPlatform : public QtPlatform {
public:
    QString preferencesFolder() override { return home.path(); }
    QString appDataFolder() override { return home.path(); }
    QString desktopFolder() override { return home.path(); }
    QString configFolder() override { return home.path(); }

    QTemporaryDir home;
    std::function<void()> beforeEachPass;
    qint64 passes = 0;
    std::vector<qint64> pumpedAtPass;
    std::vector<Clock::time_point> pumpStarts;
    Clock::time_point lastPumpEnd;

    bool eventsPending() override {
        ++passes;
        if (beforeEachPass) beforeEachPass();
        return QtPlatform::eventsPending();
    }
    void pumpEvents() override {
        pumpedAtPass.push_back(passes);
        pumpStarts.push_back(Clock::now());
        QtPlatform::pumpEvents();
        lastPumpEnd = Clock::now();
    }
};

TEST(DesktopEventPasses, WhatIsPressedDuringALongPairLoopTakesEffectAtTheNextPumpingPass) {
    const struct {
        const char* what;
        void (*press)(Corvane&);
        bool restarts;  // else the clock stays where the cycle found it
    } cases[] = {
        {"Stop", [](Corvane& app) { app.PushStop_Action(); }, false},
        {"another scenario",
         [](Corvane& app) {
             app.platform().stopTimer(TimerId::Sim);
             app.fLoop = false;
             app.pScenario = QStringLiteral("Switzerland");
             app.App10Start();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotedQtPlatform platform;
        Corvane app(platform);
        app.App02Definitions();
        app.PrefsDefaults();
        startScenario(app, QStringLiteral("Box"));
        for (int k = 0; k < 6; ++k) app.App20MainLoop();
        const qint64 clockBefore = app.tmr;

        // Each pair of the seventh cycle takes a millisecond; the user
        // presses at the pass right after a pump, well inside the interval,
        // and the press waits in the window system's queue.
        const std::size_t pumpsBefore = platform.pumpedAtPass.size();
        qint64 pressedAt = 0;
        qint64 ranAt = 0;
        platform.beforeEachPass = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const bool pumpedLastPass =
                platform.pumpedAtPass.size() > pumpsBefore && platform.pumpedAtPass.back() == platform.passes - 1;
            const bool justPumped = Clock::now() - platform.lastPumpEnd < EventPacing::kPumpInterval / 2;
            if (pressedAt != 0 || !pumpedLastPass || !justPumped) return;
            pressedAt = platform.passes;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&] {
                    ranAt = platform.passes;
                    c.press(app);
                },
                Qt::QueuedConnection);
        };
        app.App20MainLoop();
        platform.beforeEachPass = nullptr;

        ASSERT_GT(pressedAt, 0);
        ASSERT_GT(ranAt, 0) << "the press never ran";
        // It ran in the first pump after it was pressed, and the cycle made
        // no pass after it.
        const std::vector<qint64>& pumps = platform.pumpedAtPass;
        ASSERT_GT(pumps.size(), pumpsBefore);
        EXPECT_EQ(pumps.back(), ranAt);
        for (std::size_t k = pumpsBefore; k + 1 < pumps.size(); ++k) EXPECT_LT(pumps[k], pressedAt);
        EXPECT_EQ(platform.passes, ranAt);
        // Within the interval and a pair or two: a few passes, not the cycle.
        EXPECT_LE(ranAt - pressedAt, 7);
        EXPECT_GT(ranAt, pressedAt) << "the pass right after the last pump did not wait";
        EXPECT_EQ(app.tmr, c.restarts ? 0 : clockBefore);
        EXPECT_EQ(app.cycleDepth, 0);
    }
}

TEST(DesktopEventPasses, APassPumpsOnlyOnceTheIntervalHasGoneBySinceTheLastPump) {
    NotedQtPlatform platform;
    Corvane app(platform);
    app.App02Definitions();
    app.PrefsDefaults();
    startScenario(app, QStringLiteral("Box"));
    // Passes a fifth of the interval apart.
    platform.beforeEachPass = [] { std::this_thread::sleep_for(EventPacing::kPumpInterval / 5); };
    runToEnd(app, 3000);
    ASSERT_GT(platform.passes, 100);
    const std::size_t pumps = platform.pumpStarts.size();
    ASSERT_GT(pumps, 1u);
    EXPECT_LT(static_cast<qint64>(pumps) * 3, platform.passes);
    Clock::duration shortest = Clock::duration::max();
    for (std::size_t k = 1; k < pumps; ++k) shortest = std::min(shortest, platform.pumpStarts[k] - platform.pumpStarts[k - 1]);
    EXPECT_GE(shortest, EventPacing::kPumpInterval);
}

}  // namespace
}  // namespace cvn::testing
