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
    // Told whether the pass pumps, once it has asked the pacing.
    std::function<void(bool)> afterEachPass;
    qint64 passes = 0;
    std::vector<qint64> pumpedAtPass;
    std::vector<Clock::time_point> pumpStarts;

    bool eventsPending() override {
        ++passes;
        if (beforeEachPass) beforeEachPass();
        const bool pumps = QtPlatform::eventsPending();
        if (afterEachPass) afterEachPass(pumps);
        return pumps;
    }
    void pumpEvents() override {
        pumpedAtPass.push_back(passes);
        pumpStarts.push_back(Clock::now());
        QtPlatform::pumpEvents();
    }
};

struct Press {
    const char* what;
    void (*press)(Corvane&);
    bool restarts;  // else the clock stays where the cycle found it
};

// One run of the Box scenario in which every pair of the seventh cycle on
// takes a millisecond, and the user presses at the first pass after a pump
// (which found the pump too recent): the press waits in the window system's
// queue. It must run in the first pump after it, and the cycle must make no
// pass after that. Notes the time from the pump before the press to the
// pump that ran it.
void pressDuringALongPairLoop(const Press& c, Clock::duration& waited) {
    NotedQtPlatform platform;
    Corvane app(platform);
    app.App02Definitions();
    app.PrefsDefaults();
    startScenario(app, QStringLiteral("Box"));
    for (int k = 0; k < 6; ++k) app.App20MainLoop();

    const std::size_t pumpsBefore = platform.pumpedAtPass.size();
    qint64 pressedAt = 0;
    qint64 ranAt = 0;
    platform.beforeEachPass = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    platform.afterEachPass = [&](bool pumps) {
        const bool pumpedLastPass =
            platform.pumpedAtPass.size() > pumpsBefore && platform.pumpedAtPass.back() == platform.passes - 1;
        if (pressedAt != 0 || pumps || !pumpedLastPass) return;
        pressedAt = platform.passes;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                ranAt = platform.passes;
                c.press(app);
            },
            Qt::QueuedConnection);
    };
    // Cycles until the press has run: one where the test thread was held up
    // after every pump may pass without a press.
    qint64 clockBefore = app.tmr;
    for (int cycle = 0; cycle < 20 && ranAt == 0 && app.fRun; ++cycle) {
        clockBefore = app.tmr;
        app.App20MainLoop();
    }
    platform.beforeEachPass = nullptr;
    platform.afterEachPass = nullptr;

    ASSERT_GT(pressedAt, 0) << "no pass right after a pump waited";
    ASSERT_GT(ranAt, 0) << "the press never ran";
    const std::vector<qint64>& pumps = platform.pumpedAtPass;
    ASSERT_GT(pumps.size(), pumpsBefore);
    ASSERT_EQ(pumps.back(), ranAt);
    for (std::size_t k = pumpsBefore; k + 1 < pumps.size(); ++k) ASSERT_LT(pumps[k], pressedAt);
    ASSERT_EQ(platform.passes, ranAt);
    ASSERT_EQ(app.tmr, c.restarts ? 0 : clockBefore);
    ASSERT_EQ(app.cycleDepth, 0);
    waited = platform.pumpStarts.back() - platform.pumpStarts[platform.pumpStarts.size() - 2];
}

TEST(DesktopEventPasses, WhatIsPressedDuringALongPairLoopTakesEffectAtTheNextPumpingPass) {
    const Press presses[] = {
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
    // The 5 ms interval and a pass or two of a millisecond: not the rest of
    // the cycle, nor a pacing slower than the user may wait. A busy machine
    // now and then wakes the pacing's thread, or the cycle's, late, and the
    // press then waits longer; so the run is tried again and the shortest
    // wait counts. A pacing too slow makes every run wait too long.
    constexpr Clock::duration kLongestWait = std::chrono::milliseconds(8);
    constexpr int kRuns = 10;
    for (const Press& c : presses) {
        SCOPED_TRACE(c.what);
        Clock::duration shortest = Clock::duration::max();
        for (int run = 0; run < kRuns && shortest > kLongestWait; ++run) {
            Clock::duration waited{};
            ASSERT_NO_FATAL_FAILURE(pressDuringALongPairLoop(c, waited));
            shortest = std::min(shortest, waited);
        }
        EXPECT_LE(shortest, kLongestWait) << "the shortest wait of " << kRuns << " runs";
    }
}

TEST(DesktopEventPasses, APassPumpsOnlyOnceTheIntervalHasGoneBySinceTheLastPump) {
    NotedQtPlatform platform;
    Corvane app(platform);
    app.App02Definitions();
    app.PrefsDefaults();
    startScenario(app, QStringLiteral("Box"));
    // Passes a fifth of the interval apart. What is measured is the time
    // between pumps, not the share of passes that pump: on a busy machine a
    // pass's sleep may stretch past the interval, and then the next pass
    // rightly pumps.
    platform.beforeEachPass = [] { std::this_thread::sleep_for(EventPacing::kPumpInterval / 5); };
    runToEnd(app, 3000);
    ASSERT_GT(platform.passes, 100);
    const std::size_t pumps = platform.pumpStarts.size();
    ASSERT_GT(pumps, 1u);
    Clock::duration shortest = Clock::duration::max();
    for (std::size_t k = 1; k < pumps; ++k) shortest = std::min(shortest, platform.pumpStarts[k] - platform.pumpStarts[k - 1]);
    EXPECT_GE(shortest, EventPacing::kPumpInterval);
}

}  // namespace
}  // namespace cvn::testing
