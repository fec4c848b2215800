/*
 * App10Start is tested as the step that turns the chosen scenario into a state ready to run: clock
 * and flags reset, tables filled, an initial route for each flight, the window refreshed. Where a
 * test uses ScenarioRun, its constructor has already started one scenario, so a further App10Start
 * is a restart over existing state. Tests on the Random scenario use a bare TestApp with a fixed
 * seed, so the first start is the one examined. The last test follows a start that fails while
 * building a route and ends in the crash handling.
 */
#include "run_fixture.h"

#include "core/texts.h"

namespace cvn::testing {
namespace {

TEST(ScenarioStart, LeavesTheScenarioReadyWithClockAndFlagsReset) {
    ScenarioRun run("Box");
    Corvane& app = run.app;
    // Leftovers of an earlier run, set so that the checks below prove a reset and not just
    // untouched defaults.
    app.tmr = 500;
    app.ctrwpt = 3;
    app.fRun = app.fBreak = app.fStop = true;
    app.mainWin.runCaption = QStringLiteral("Re-Run");
    const qint64 epoch = app.epoch;
    app.pScenario = QStringLiteral("Formation");
    app.App10Start();
    EXPECT_EQ(app.epoch, epoch + 1);
    EXPECT_EQ(app.tmr, 0);
    EXPECT_EQ(app.ctrwpt, 0);
    EXPECT_FALSE(app.fRun || app.fBreak || app.fStop || app.fInit);
    EXPECT_EQ(app.flightCount(), 18);
    EXPECT_EQ(app.flightrows.count(), 18);
    // Rows are numbered from 1 for display, so index 17 shows 18.
    EXPECT_EQ(app.flightrows[17][0], QStringLiteral("18"));
    EXPECT_EQ(app.mainWin.runCaption, QStringLiteral("Run"));
    EXPECT_EQ(app.mainWin.timeText, QStringLiteral("00:00:00"));
    EXPECT_TRUE(run.t.platform.timers[TimerId::Log].running);
    EXPECT_TRUE(run.t.platform.boxes.empty());
}

TEST(ScenarioStart, TellsAboutAGeneratedScenario) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        TestApp t(99);
        t.app.PrefsDefaults();
        t.app.pDebug = debug;
        t.app.pScenario = QStringLiteral("Random");
        t.app.App10Start();
        const Corvane& app = t.app;
        // Latitude is padded to two digits and longitude to three, with the sign turned into a
        // letter: -7 and 12 would read 07S / 012E. rndads and rndflights hold the highest index,
        // hence the + 1 for the counts.
        const QString expected =
            QStringLiteral("A 'Random' scenario around %1%2 / %3%4\r\nwith %5 aerodromes and %6 flights\r\nhas been generated.")
                .arg(std::llabs(app.rndlat), 2, 10, QChar(u'0'))
                .arg(app.rndlat < 0 ? QStringLiteral("S") : QStringLiteral("N"))
                .arg(std::llabs(app.rndlong), 3, 10, QChar(u'0'))
                .arg(app.rndlong < 0 ? QStringLiteral("W") : QStringLiteral("E"))
                .arg(app.rndads + 1)
                .arg(app.rndflights + 1);
        EXPECT_EQ(app.flightCount(), app.rndflights + 1);
        // In debug mode the notice goes to the trace line, with its line breaks turned into
        // blanks, and no box opens.
        if (debug) {
            EXPECT_TRUE(t.platform.boxes.empty());
            EXPECT_EQ(app.mainWin.traceText, textReplaceAll(expected, QStringLiteral("\r\n"), QStringLiteral(" ")));
        } else {
            ASSERT_EQ(t.platform.boxes.size(), 1u);
            EXPECT_EQ(t.platform.boxes[0].text, expected);
        }
    }
}

// The notice once came before the window was refreshed, so that it stood
// over the flights of the scenario before.
TEST(ScenarioStart, TheWindowShowsTheGeneratedScenarioBeforeItsNotice) {
    TestApp t(99);
    t.app.PrefsDefaults();
    t.app.pScenario = QStringLiteral("Random");
    t.app.App10Start();
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    const auto& changes = t.platform.viewChanges;
    // The number of view changes recorded when the box opened, so changes[beforeBox - 1] is the
    // last one before it. The check for more than 0 below keeps that unsigned index from wrapping
    // round.
    const std::size_t beforeBox = t.platform.boxes[0].viewChangesBefore;
    ASSERT_LE(beforeBox, changes.size());
    // The last change before the notice is the refresh of the whole window,
    // and it comes after every flight row of the new scenario.
    ASSERT_GT(beforeBox, 0u);
    EXPECT_EQ(changes[beforeBox - 1].first, ViewChange::Restart);
    qint64 rowsBefore = 0;
    for (std::size_t k = 0; k < beforeBox; ++k) rowsBefore += changes[k].first == ViewChange::FlightRow;
    // One row notice per flight, all of them ahead of the box.
    EXPECT_EQ(rowsBefore, t.app.flightCount());
    // Nothing of the window changes behind the notice.
    for (std::size_t k = beforeBox; k < changes.size(); ++k) {
        EXPECT_NE(changes[k].first, ViewChange::Restart);
        EXPECT_NE(changes[k].first, ViewChange::FlightRow);
    }
}

// With fCrash set, App10Start must return before it touches anything: the epoch stays, and so do
// the 12 flights of Box.
TEST(ScenarioStart, DoesNothingWhileACrashIsEndingTheProgram) {
    ScenarioRun run("Box");
    Corvane& app = run.app;
    app.fCrash = true;
    const qint64 epoch = app.epoch;
    app.pScenario = QStringLiteral("Formation");
    app.App10Start();
    EXPECT_EQ(app.epoch, epoch);
    EXPECT_EQ(app.flightCount(), 12);
}

TEST(InitialRoutes, EveryFlightGetsItsProfileAndShortFlightsCruiseLower) {
    ScenarioRun run("Switzerland");
    Corvane& app = run.app;
    struct Case {
        const char* name;
        qint64 cruise;
    } cases[] = {{"HB-LEL", 4000}, {"HB-LEU", 4000}, {"LX123B", 4000},
                 {"F-SENE", 7000}, {"BA456D", 10000}, {"LX789W", 10000}};
    ASSERT_EQ(app.flightCount(), 6);
    for (qint64 f = 0; f < 6; ++f) {
        SCOPED_TRACE(cases[f].name);
        EXPECT_EQ(app.flightname[f], QString::fromUtf8(cases[f].name));
        EXPECT_EQ(app.flightcrzalt[f], cases[f].cruise);
        // Checked with ASSERT because the lines below read points up to index 4.
        ASSERT_EQ(app.routectr[f], 5);
        EXPECT_EQ(app.routename(f, 0), app.flightorig[f]);
        EXPECT_EQ(app.routename(f, 1), QStringLiteral("PPOS"));
        EXPECT_EQ(app.routename(f, 2), QStringLiteral("TOC"));
        EXPECT_EQ(app.routename(f, 3), QStringLiteral("TOD"));
        EXPECT_EQ(app.routename(f, 4), app.flightdest[f]);
        // PPOS starts on top of the origin, which makes leg 0 zero; the flight's distance is
        // therefore that from PPOS to the destination.
        EXPECT_EQ(app.routelat(f, 1), app.routelat(f, 0));
        EXPECT_EQ(app.routelong(f, 1), app.routelong(f, 0));
        EXPECT_EQ(app.routealt(f, 1), app.routealt(f, 0));
        EXPECT_EQ(app.routedist(f, 0), 0);
        EXPECT_EQ(app.routealt(f, 2), cases[f].cruise);
        EXPECT_EQ(app.routealt(f, 3), cases[f].cruise);
        EXPECT_EQ(app.flightphase[f], QStringLiteral("boarding"));
        // TOC and TOD lie on the direct line, so the legs must add up to the distance between the
        // two aerodromes.
        const double whole = app.calcDistDiff(app.routelat(f, 0), app.routelong(f, 0), app.routelat(f, 4),
                                              app.routelong(f, 4));
        EXPECT_NEAR(app.flightdist[f], whole, 1e-9);
    }
    // HB-LEL, PA34 from LFSB (885 ft) to LSZB (1500 ft): the climb is
    // 3115 ft at 1000 ft/min and 120 kt, the descent 2500 ft at 2000 ft/min and 120 kt.
    EXPECT_EQ(app.routealt(0, 0), 885);
    // 3115 ft take 3.115 min at 2 NM per minute, which is 6.23 NM from PPOS to TOC. The descent
    // takes 1.25 min, or 2.5 NM from TOD to the destination.
    EXPECT_NEAR(app.routedist(0, 1), 6.23, 1e-12);
    EXPECT_NEAR(app.routedist(0, 3), 2.5, 1e-9);
}

TEST(InitialRoutes, BothTestFlightsKeepTheirCruiseAltitude) {
    ScenarioRun run("Test");
    ASSERT_EQ(run.app.flightCount(), 2);
    EXPECT_EQ(run.app.flightcrzalt[0], 8000);
    EXPECT_EQ(run.app.flightcrzalt[1], 8000);
}

TEST(InitialRoutes, AFlightTooShortToClimbEndsTheProgramThroughTheCrash) {
    ScenarioRun run("Box");
    Corvane& app = run.app;
    // ADSE moved to 3 NM south of ADNW: the cap leaves a cruise altitude of 0.
    app.forEachFlightScenarioColumn([](auto& column) { column.resize(0); });
    // resize takes the highest index, not a count, so 0 keeps the first flight and drops the rest.
    app.forEachFlightTypeColumn([](auto& column) { column.resize(0); });
    // One minute of latitude is 1 NM, and the longitude set below equals that of ADNW, so the
    // aerodromes lie exactly 3 NM apart.
    app.adlat[2] = 4 - 3.0 / 60;
    app.adlong[2] = 2;
    // With this set, the start works on the tables as edited above, as the single short flight in
    // the results shows.
    app.fCellChange = true;
    run.t.platform.boxes.clear();
    // The crash ends the program, so exitCodeOf runs the start and hands back the exit code, which
    // lets the test go on to inspect the app.
    const auto code = exitCodeOf([&] { app.App10Start(); });
    EXPECT_EQ(code, std::optional<int>(1));
    ASSERT_EQ(run.t.platform.boxes.size(), 1u);
    EXPECT_EQ(run.t.platform.boxes[0].text,
              QStringLiteral("Flight 1 inserting distance waypoint 1 'TOC':\r\ndistance 0 too short."));
    // A climb to altitude 0 covers no distance, which is the distance 0 named in the message.
    EXPECT_EQ(app.flightcrzalt[0], 0);
    EXPECT_EQ(app.flightstatus[0], QStringLiteral("crashed"));
    EXPECT_EQ(run.t.platform.saveDialogCount, 1);
    EXPECT_TRUE(app.fCrash);
}

}  // namespace
}  // namespace cvn::testing
