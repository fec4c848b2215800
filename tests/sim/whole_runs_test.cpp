/*
 * Runs whole scenarios from the run button to the last landing and checks the state they leave
 * behind. Each test builds a ScenarioRun, adjusts it if needed and hands it to one shared helper,
 * which expects the same final state whatever the scenario, seed or speed.
 */
#include "run_fixture.h"

#include "core/texts.h"

namespace cvn::testing {
namespace {

void expectCompleteRun(ScenarioRun& run) {
    Corvane& app = run.app;
    const qint64 flights = app.flightCount();
    // Without flights the loop over them below would check nothing and still pass.
    ASSERT_GT(flights, 0);
    run.pressRun();
    run.runToEnd();
    ASSERT_FALSE(app.fRun) << "the run did not end";

    EXPECT_FALSE(app.fRun);
    EXPECT_TRUE(app.fStop);
    EXPECT_EQ(app.ctrdone, flights);
    for (qint64 f = 0; f < flights; ++f) {
        EXPECT_EQ(app.flightphase[f], QStringLiteral("landed")) << "flight " << f + 1;
        // Passed points have left the route by now, so the destination alone remains, at index 0.
        EXPECT_EQ(app.routectr[f], 1);
        EXPECT_EQ(app.routename(f, 0), app.flightdest[f]);
    }
    // Each cycle advances the clock by the speed: 100 cycles at speed 60 give 6000.
    EXPECT_EQ(app.tmr, app.ctrcycle * app.simspeed);
    EXPECT_LE(run.longestSeen, app.routemax + 1);
    // The end of the run: one beep (besides one for every conflict left to
    // ACAS), the timer off, the buttons ready again.
    EXPECT_EQ(run.t.platform.beeps, 1 + app.ctracas);
    EXPECT_FALSE(run.t.platform.timers[TimerId::Sim].running);
    EXPECT_EQ(app.mainWin.runCaption, QStringLiteral("Run"));
    EXPECT_TRUE(app.mainWin.runEnabled);
    EXPECT_FALSE(app.mainWin.stopEnabled);
    EXPECT_EQ(app.mainWin.loadValue, 0);
    EXPECT_EQ(app.mainWin.timeColour, app.colwhite);
    EXPECT_EQ(app.mainWin.timeBack, app.colblack);
    EXPECT_EQ(app.cycleDepth, 0);
    EXPECT_FALSE(app.fLoop);
    // A further tick starts nothing.
    const qint64 cycles = app.ctrcycle;
    app.TimerSim_Action();
    EXPECT_EQ(app.ctrcycle, cycles);
}

TEST(WholeRuns, EveryBuiltInScenarioRunsUntilEveryFlightHasLanded) {
    for (const char* name : {"Switzerland", "Fan", "Crossing", "Box", "Opposite", "Star", "Formation", "Test"}) {
        SCOPED_TRACE(name);
        ScenarioRun run(name);
        ASSERT_TRUE(textEq(run.app.selectedSceneText(), QString::fromUtf8(name)));
        expectCompleteRun(run);
    }
}

TEST(WholeRuns, SeededRandomScenariosRunUntilEveryFlightHasLanded) {
    for (std::uint64_t seed : {1u, 7u, 42u, 2024u, 31337u}) {
        SCOPED_TRACE(seed);
        ScenarioRun run("Random", seed);
        expectCompleteRun(run);
    }
}

TEST(WholeRuns, OtherSpeedsEndWithTheClockAtCyclesTimesSpeed) {
    for (qint64 speed : {1, 7, 60, 240, 999}) {
        SCOPED_TRACE(speed);
        ScenarioRun run("Switzerland");
        // Set before the run starts, because the clock check multiplies all cycles by this one
        // speed.
        run.app.simspeed = speed;
        expectCompleteRun(run);
    }
}

}  // namespace
}  // namespace cvn::testing
