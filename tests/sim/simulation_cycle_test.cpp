#include "run_fixture.h"

#include "core/texts.h"

#include <functional>

namespace cvn::testing {
namespace {

// Box: four flights leave at once and move from the second cycle on, so
// from then on every cycle examines pairs and lets events run before each.
class Cycle : public ::testing::Test {
protected:
    void runCycles(int n) {
        for (int k = 0; k < n; ++k) app.TimerSim_Action();
    }
    // Runs the given action at the first event pass only.
    void atFirstPass(std::function<void()> action) {
        t.onPump = [action, done = false]() mutable {
            if (done) return;
            done = true;
            action();
        };
    }
    qint64 rowUpdates() const {
        qint64 n = 0;
        for (const auto& change : t.viewChanges) n += change.first == ViewChange::FlightRow;
        return n;
    }

    ScenarioRun run{"Box"};
    Corvane& app = run.app;
    TestPlatform& t = run.t.platform;
};

TEST_F(Cycle, FlightsDepartOnTimeAndMoveFromTheNextCycle) {
    run.pressRun();
    app.TimerSim_Action();
    EXPECT_EQ(t.pumpCount, 0);  // nobody moves yet: no pairs
    for (qint64 f = 0; f < 4; ++f) EXPECT_EQ(app.flightphase[f], QStringLiteral("take-off"));
    for (qint64 f = 4; f < 12; ++f) EXPECT_EQ(app.flightphase[f], QStringLiteral("boarding"));
    EXPECT_EQ(app.routedist(0, 0), 0);
    app.TimerSim_Action();
    // The four have moved once: six pairs, one event pass each.
    EXPECT_EQ(t.pumpCount, 6);
    for (qint64 f = 0; f < 4; ++f) {
        EXPECT_EQ(app.flightphase[f], QStringLiteral("climb"));
        EXPECT_GT(app.routedist(f, 0), 0);
    }
    // Flights 5 and 6 leave at 00:01:00, the clock of the second cycle.
    EXPECT_EQ(app.flightphase[4], QStringLiteral("take-off"));
    EXPECT_EQ(app.flightphase[6], QStringLiteral("boarding"));
    app.TimerSim_Action();
    // Flights 5 and 6 have moved too: fifteen pairs.
    EXPECT_EQ(t.pumpCount, 6 + 15);
    EXPECT_EQ(app.tmr, 180);
    EXPECT_FALSE(app.fLoop);
}

TEST_F(Cycle, StopInsideACycleReturnsAtOnceWithoutRefreshing) {
    run.pressRun();
    runCycles(2);
    const qint64 updates = rowUpdates();
    const int pumps = t.pumpCount;
    atFirstPass([this] { app.stopRun(); });
    app.TimerSim_Action();
    EXPECT_EQ(t.pumpCount, pumps + 1);
    EXPECT_EQ(app.ctrcycle, 3);
    EXPECT_EQ(app.tmr, 120);  // the clock is not advanced for that cycle
    EXPECT_EQ(rowUpdates(), updates);
    EXPECT_TRUE(app.fLoop);
    EXPECT_EQ(app.cycleDepth, 0);
    EXPECT_EQ(t.beeps, 0);
    EXPECT_FALSE(t.timers[TimerId::Sim].running);
    app.TimerSim_Action();
    EXPECT_EQ(app.ctrcycle, 3);
}

TEST_F(Cycle, APassWithNothingPendingDoesNotPump) {
    run.pressRun();
    runCycles(2);
    t.pendingAnswer = [] { return false; };
    const int pumps = t.pumpCount;
    const int queries = t.pendingQueries;
    app.TimerSim_Action();
    EXPECT_EQ(t.pendingQueries, queries + 15);  // still one pass per pair
    EXPECT_EQ(t.pumpCount, pumps);
    EXPECT_EQ(app.ctrcycle, 3);
    EXPECT_EQ(app.tmr, 180);
}

// Nothing is pending at the first passes of the cycle; at the fourth an
// event is, and it takes effect before the fourth pair as it always did.
TEST(CyclePending, AnEventPendingAtAPassTakesEffectBeforeThatPair) {
    const struct {
        const char* what;
        void (*action)(ScenarioRun&);
        qint64 tmrAfter;  // the clock after the cycle
        bool otherScenario;
    } cases[] = {
        {"Stop", [](ScenarioRun& r) { r.app.stopRun(); }, 120, false},
        {"restart",
         [](ScenarioRun& r) {
             r.t.platform.stopTimer(TimerId::Sim);
             r.app.fLoop = false;
             r.app.pScenario = QStringLiteral("Switzerland");
             r.app.App10Start();
         },
         0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScenarioRun run("Box");
        TestPlatform& t = run.t.platform;
        run.pressRun();
        for (int k = 0; k < 2; ++k) run.app.TimerSim_Action();
        int passes = 0;
        t.pendingAnswer = [&passes] { return ++passes == 4; };
        t.onPump = [&run, &c] { c.action(run); };
        const int pumps = t.pumpCount;
        run.app.TimerSim_Action();
        EXPECT_EQ(passes, 4) << "no pair after the one the event ran before";
        EXPECT_EQ(t.pumpCount, pumps + 1);
        EXPECT_EQ(run.app.tmr, c.tmrAfter);
        EXPECT_EQ(textEq(run.app.selectedSceneText(), QStringLiteral("Switzerland")), c.otherScenario);
        EXPECT_EQ(run.app.cycleDepth, 0);
    }
}

TEST_F(Cycle, BreakLetsTheCycleFinishAndStartsNoFurtherCycleUntilContinue) {
    run.pressRun();
    runCycles(2);
    atFirstPass([this] {
        app.fRun = false;
        app.fBreak = true;
        // A tick that comes in during the cycle starts no second one.
        app.TimerSim_Action();
    });
    const int pumps = t.pumpCount;
    app.TimerSim_Action();
    EXPECT_EQ(t.pumpCount, pumps + 15);
    EXPECT_EQ(app.ctrcycle, 3);
    EXPECT_EQ(app.tmr, 180);
    EXPECT_FALSE(app.fLoop);
    app.TimerSim_Action();
    EXPECT_EQ(app.ctrcycle, 3);
    app.fRun = true;
    app.fBreak = false;
    app.TimerSim_Action();
    EXPECT_EQ(app.ctrcycle, 4);
}

TEST_F(Cycle, ATickDuringACycleNeverNestsASecondCycle) {
    run.pressRun();
    runCycles(2);
    qint64 depthSeen = 0;
    t.onPump = [&] {
        app.TimerSim_Action();
        depthSeen = std::max(depthSeen, app.cycleDepth);
    };
    app.TimerSim_Action();
    EXPECT_EQ(app.ctrcycle, 3);
    EXPECT_EQ(depthSeen, 1);
}

TEST_F(Cycle, ARestartInsideACycleEndsItWithoutTouchingTheNewScenario) {
    run.pressRun();
    runCycles(3);
    // The scenario pop-up: timer off, fLoop cleared, another scenario started.
    atFirstPass([this] {
        t.stopTimer(TimerId::Sim);
        app.fLoop = false;
        app.pScenario = QStringLiteral("Switzerland");
        app.App10Start();
    });
    const int pumps = t.pumpCount;
    app.TimerSim_Action();
    EXPECT_EQ(t.pumpCount, pumps + 1);
    EXPECT_TRUE(textEq(app.selectedSceneText(), QStringLiteral("Switzerland")));
    EXPECT_EQ(app.tmr, 0);
    EXPECT_EQ(app.ctrcycle, 0);
    EXPECT_EQ(t.beeps, 0);  // no end of run
    EXPECT_FALSE(app.fLoop);
    EXPECT_FALSE(app.fRun);
    EXPECT_FALSE(app.fStop);
    EXPECT_EQ(app.cycleDepth, 0);
    for (qint64 f = 0; f < app.flightCount(); ++f) {
        EXPECT_EQ(app.flightphase[f], QStringLiteral("boarding"));
        EXPECT_EQ(app.routectr[f], 5);
    }
    EXPECT_EQ(app.flightrows.count(), app.flightCount());
    // The new scenario runs normally afterwards.
    run.pressRun();
    run.runToEnd();
    EXPECT_EQ(app.ctrdone, app.flightCount());
}

TEST_F(Cycle, ARestartWithMoreFlightsInsideACycleIsNotMistakenForTheOldTables) {
    run.pressRun();
    runCycles(3);
    atFirstPass([this] {
        app.pScenario = QStringLiteral("Formation");
        app.App10Start();
        // The run button pressed in the same pass: a new run begins.
        run.pressRun();
    });
    app.TimerSim_Action();
    EXPECT_EQ(app.flightCount(), 18);
    EXPECT_EQ(app.ctrcycle, 0);
    EXPECT_TRUE(app.fRun);
    EXPECT_EQ(app.cycleDepth, 0);
    app.TimerSim_Action();
    EXPECT_EQ(app.ctrcycle, 1);
    EXPECT_EQ(app.tmr, 60);
}

TEST_F(Cycle, ACycleThatFindsItsFlagClearedEndsTheRun) {
    run.pressRun();
    runCycles(2);
    atFirstPass([this] { app.fLoop = false; });
    const int pumps = t.pumpCount;
    app.TimerSim_Action();
    // The pass ran; the next pair found the flag cleared.
    EXPECT_EQ(t.pumpCount, pumps + 1);
    EXPECT_EQ(t.beeps, 1);
    EXPECT_FALSE(app.fRun);
    EXPECT_TRUE(app.fStop);
    EXPECT_FALSE(t.timers[TimerId::Sim].running);
    EXPECT_EQ(app.mainWin.runCaption, QStringLiteral("Run"));
    EXPECT_FALSE(app.mainWin.stopEnabled);
    EXPECT_TRUE(app.mainWin.prefsEnabled);
}

TEST_F(Cycle, TheRoutingsListIsRefreshedAtEventPassesAndAtTheEnd) {
    app.fRoutings = true;
    run.pressRun();
    runCycles(2);
    auto routingsNotices = [this] {
        qint64 n = 0;
        for (const auto& change : t.viewChanges) n += change.first == ViewChange::Routings;
        return n;
    };
    const qint64 before = routingsNotices();
    app.TimerSim_Action();
    // Routes changed in the advance: one refresh at the first pass, none at
    // the later passes (nothing changed), one at the end.
    EXPECT_EQ(routingsNotices(), before + 2);
    EXPECT_FALSE(app.fRoutingsStale);
}

TEST(EmptyScenario, TheFirstCycleEndsTheRun) {
    ScenarioRun run("Box");
    Corvane& app = run.app;
    app.forEachFlightScenarioColumn([](auto& column) { column.clear(); });
    app.forEachFlightTypeColumn([](auto& column) { column.clear(); });
    app.fCellChange = true;
    app.App10Start();
    ASSERT_EQ(app.flightCount(), 0);
    run.pressRun();
    app.TimerSim_Action();
    EXPECT_EQ(app.ctrcycle, 1);
    EXPECT_EQ(app.tmr, 60);
    EXPECT_EQ(run.t.platform.beeps, 1);
    EXPECT_FALSE(app.fRun);
    EXPECT_TRUE(app.fStop);
}

}  // namespace
}  // namespace cvn::testing
