// The level change: the markers moved for a climb or a descent, the status
// codes, and the refusals at the type's ceiling, at 1000 ft and where a
// marker could not be placed.
#include "conflict_fixture.h"

namespace cvn::testing {
namespace {

// Calls App52SolveWithLvlch directly on flights placed along their routes by fly or northbound,
// then reads back the route slots, phase, status and waypoint counter. A positive result is the
// route slot where the new level is reached, and -1 is a refusal. The sign of the second argument
// chooses climb or descent, while app.solalt supplies the digits of the status code, so tests that
// look at the code set both. Slot 1 is the present position, and its altitude is what a change in
// cruise starts from.
class LevelChange : public ConflictFixture {};

TEST_F(LevelChange, StatusCodesOfBothFlights) {
    addAerodrome("SOUT", 0.0, 0.0);
    addAerodrome("NORT", 5.0, 0.0);
    const qint64 a = addFlight("A", "A320", "SOUT", "NORT", 30000);
    const qint64 b = addFlight("B", "A320", "SOUT", "NORT", 30000);
    buildRoutes();
    fly(a, 1200);
    fly(b, 1200);
    app.solalt = 1000;
    app.ctrwpt = 6;
    EXPECT_GT(app.App52SolveWithLvlch(a, 1000), 0);
    // The letter follows the argument's sign, not solalt, which is still 1000 here: the first call
    // takes the counter from 6 to 7 and gives C1007, the second takes it to 8 and gives D1008.
    EXPECT_GT(app.App52SolveWithLvlch(b, -1000), 0);
    EXPECT_EQ(app.flightstatus[a], QStringLiteral("C1007"));
    EXPECT_EQ(app.flightstatus[b], QStringLiteral("D1008"));

    // Both number fields keep two characters, the rightmost ones: 8000 ft gives 80 and counter 122
    // becomes 123, so 23. A solalt of -1000 gives -10 and leaves 10, while -500 gives -5 and keeps
    // its sign.
    const struct {
        qint64 solalt, counter;
        const char* code;
    } cases[] = {{500, 0, "C0501"}, {8000, 122, "C8023"}, {-1000, 9, "C1010"}, {-500, 0, "C-501"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // gtest runs SetUp once per test, so the loop calls it again to give each case a fresh
        // start.
        SetUp();
        const qint64 f = northbound("C", "A320", 1200);
        app.solalt = c.solalt;
        app.ctrwpt = c.counter;
        EXPECT_GT(app.App52SolveWithLvlch(f, 1000), 0);
        EXPECT_EQ(app.flightstatus[f], QString::fromLatin1(c.code));
    }
}

TEST_F(LevelChange, CruiseClimbMovesTheTopOfClimb) {
    const qint64 f = northbound("A", "A320", 1200);
    ASSERT_EQ(names(f), (QStringList{"PREV", "PPOS", "TOD", "NORT"}));
    ASSERT_EQ(app.routealt(f, 1), 30000);
    app.solalt = 1000;
    const qint64 m = app.App52SolveWithLvlch(f, 1000);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(names(f), (QStringList{"PREV", "PPOS", "TOC", "TOD", "NORT"}));
    // The distance to the new marker grows with the feet to climb: 1000 / 2000 * 250 / 60 = 2.083
    // from the present position.
    EXPECT_NEAR(app.routedist(f, 1), 1000.0 / 2000 * 250 / 60, 1e-9);
    EXPECT_EQ(app.routealt(f, 2), 31000);
    // The top of descent moves from slot 2 to 3 and is raised too, so the route stays level
    // between the two markers.
    EXPECT_EQ(app.routealt(f, 3), 31000);
    EXPECT_EQ(app.flightphase[f], QStringLiteral("climb"));
}

TEST_F(LevelChange, CeilingAndFloorAreInclusive) {
    // AVRJ: ceiling 31000 ft.
    const struct {
        const char* what;
        // Just the sign of result counts; the slot itself is not compared.
        qint64 present, dalt, result;  // result: > 0 accepted, -1 refused
    } cases[] = {
        {"climb to the ceiling", 30000, 1000, 1},
        {"climb above the ceiling", 30000, 2000, -1},
        {"descent to 1000 ft", 2000, -1000, 1},
        {"descent below 1000 ft", 1900, -1000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const qint64 f = northbound("A", "AVRJ", 1500);
        ASSERT_EQ(app.flightphase[f], QStringLiteral("cruise"));
        // Present position and top of descent get the same altitude, so the case starts level. The
        // sums are then 31000 and 32000 against the ceiling, and 1000 and 900 against the floor.
        app.routealt(f, 1) = c.present;
        app.routealt(f, app.waypointFind(f, QStringLiteral("TOD"))) = c.present;
        const QStringList before = names(f);
        const qint64 m = app.App52SolveWithLvlch(f, c.dalt);
        if (c.result < 0) {
            EXPECT_EQ(m, -1);
            EXPECT_EQ(names(f), before);
            EXPECT_EQ(app.flightphase[f], QStringLiteral("cruise"));
        } else {
            // Slots 0 and 1 are the previous and present positions, so a marker ahead is in slot 2
            // or later.
            EXPECT_GT(m, 1);
            EXPECT_EQ(app.routealt(f, m), c.present + c.dalt);
        }
    }
}

TEST_F(LevelChange, TakeOffClimbsButNeverDescends) {
    const qint64 f = northbound("A", "A320", 0);
    app.flightphase[f] = QStringLiteral("take-off");
    app.solalt = 1000;
    EXPECT_EQ(app.App52SolveWithLvlch(f, -1000), -1);
    const qint64 m = app.App52SolveWithLvlch(f, 1000);
    ASSERT_GT(m, 1);
    EXPECT_EQ(app.routename(f, m), QStringLiteral("TOC"));
    // In take-off the change counts from the cruise level, 30000 + 1000, and not from the present
    // altitude. The climb distance covers the whole 31000 ft: 31000 / 2000 * 250 / 60 = 64.58.
    EXPECT_EQ(app.routealt(f, m), 31000);
    EXPECT_NEAR(app.routedist(f, 1), 31000.0 / 2000 * 250 / 60, 1e-9);
}

TEST_F(LevelChange, RefusedWhereTheTopOfDescentWouldLieBehind) {
    // Cruising 25 NM before the destination at 30000 ft: after a descent of
    // 1000 ft a new top of descent cannot be placed. The refusal leaves no
    // trace.
    const qint64 f = northbound("A", "A320", 2700);
    app.routealt(f, 1) = 30000;
    app.flightphase[f] = QStringLiteral("cruise");
    const QStringList before = names(f);
    const double dist = app.flightdist[f];
    app.solalt = -1000;
    // A counter other than 0 shows whether a refusal uses up a number: it would then read 5.
    app.ctrwpt = 4;
    EXPECT_EQ(app.App52SolveWithLvlch(f, -1000), -1);
    EXPECT_EQ(names(f), before);
    EXPECT_EQ(app.flightdist[f], dist);
    EXPECT_EQ(app.flightphase[f], QStringLiteral("cruise"));
    EXPECT_EQ(app.flightstatus[f], QString());
    EXPECT_EQ(app.ctrwpt, 4);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST_F(LevelChange, ClimbWithoutTopOfDescentAheadIsRefusedButKeepsItsChanges) {
    // Past its top of descent a climb has nowhere to end: -1, and the moved
    // marker and phase stay until the pair's routes are restored.
    const qint64 f = northbound("A", "A320", 2700);
    app.routealt(f, 1) = 20000;
    app.flightphase[f] = QStringLiteral("cruise");
    app.solalt = 1000;
    // Unlike the refused descent above, this -1 does not mean that the route is untouched, so a
    // caller has to save the routes first.
    EXPECT_EQ(app.App52SolveWithLvlch(f, 1000), -1);
    EXPECT_EQ(names(f), (QStringList{"PREV", "PPOS", "TOC", "NORT"}));
    EXPECT_EQ(app.flightphase[f], QStringLiteral("climb"));
}

TEST_F(LevelChange, DescendingFlightLevelsOffAtItsPresentAltitude) {
    const qint64 f = northbound("A", "A320", 2500);
    ASSERT_EQ(app.flightphase[f], QStringLiteral("descent"));
    // A bottom of descent 1000 ft below the present altitude, then a climb
    // of 1000 ft: level-off there, no marker, status emptied.
    const qint64 present = app.routealt(f, 1);
    app.waypointInsertDist(f, QStringLiteral("BOD"), 1, 2, static_cast<double>(present - 1000));
    app.flightstatus[f] = QStringLiteral("X");
    // The slot is looked up before the call, because the level-off removes the marker and yet
    // returns the slot it had.
    const qint64 bod = app.waypointFind(f, QStringLiteral("BOD"));
    const qint64 before = app.ctrwpt;
    app.solalt = 1000;
    EXPECT_EQ(app.App52SolveWithLvlch(f, 1000), bod);
    EXPECT_EQ(app.flightphase[f], QStringLiteral("cruise"));
    EXPECT_EQ(app.flightstatus[f], QString());
    // No status code is issued, so no waypoint number is used up.
    EXPECT_EQ(app.ctrwpt, before);
    EXPECT_EQ(app.waypointFind(f, QStringLiteral("BOD")), 0);
}

TEST_F(LevelChange, ZeroChangeEndsTheProgram) {
    const qint64 f = northbound("A", "A320", 1200);
    // This -1 is the program's exit code, caught by exitCodeOf, and not the method's refusal
    // value.
    EXPECT_EQ(exitCodeOf([&] { app.App52SolveWithLvlch(f, 0); }), -1);
    ASSERT_FALSE(t.platform.boxes.empty());
    EXPECT_TRUE(t.platform.boxes.front().text.startsWith(
        QStringLiteral("Conflict level change requested with new altitude of 0!")));
}

}  // namespace
}  // namespace cvn::testing
