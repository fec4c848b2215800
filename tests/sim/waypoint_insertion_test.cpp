/*
 * Checks how inserting a point, at given coordinates or at a distance along the route, changes a
 * flight's route tables. Leg i runs from point i to point i + 1, and one degree along a meridian
 * counts as 60 NM. The first group of tests compares names, leg lengths, tracks and totals after
 * successful insertions. The second group uses a fresh application for each case, catches the
 * simulated end of the process with exitCodeOf and then looks at what was shown. Flight indexes
 * start at 0 but notices count from 1, so index 1 appears as flight 2.
 */
#include "route_fixture.h"

#include <functional>
#include <string>

namespace cvn::testing {
namespace {

using WaypointInsertion = RouteFixture;

// A lone first point has a leg length of 0. DEST, half a degree north, makes leg 0 30 NM long, and
// its altitude 1200.9 is stored as 1200. Inserting PPOS at index 1 moves DEST to 2, so the 30 NM
// now belong to leg 1 and leg 0 shrinks to 0.
TEST_F(WaypointInsertion, ThePresentPositionOnTheOriginHasAZeroLegBehindIt) {
    const qint64 f = addFlight();
    app.waypointInsertWpt(f, QStringLiteral("ORIG"), 0, 0, 5, 0);
    EXPECT_EQ(app.routectr[f], 1);
    EXPECT_EQ(app.routedist(f, 0), 0);
    app.waypointInsertWpt(f, QStringLiteral("DEST"), 1, 0.5, 5, 1200.9);
    EXPECT_EQ(app.routedist(f, 0), 30);
    EXPECT_EQ(app.routetrk(f, 0), 0);
    EXPECT_EQ(app.routealt(f, 1), 1200);
    app.waypointInsertWpt(f, QStringLiteral("PPOS"), 1, 0, 5, 0);
    EXPECT_EQ(names(f), QStringList({"ORIG", "PPOS", "DEST"}));
    EXPECT_EQ(app.routedist(f, 0), 0);
    EXPECT_EQ(app.routetrk(f, 0), 0);
    EXPECT_EQ(app.routedist(f, 1), 30);
    EXPECT_EQ(app.routetrk(f, 1), 0);
    EXPECT_EQ(app.flightdist[f], 30);
}

TEST_F(WaypointInsertion, CoincidentPointsOnOneMeridianGetTheTieTracks) {
    const qint64 f = addFlight();
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0.25, 5, 0}, {"DEST", 0.5, 5, 0}});
    app.waypointInsertWpt(f, QStringLiteral("X"), 2, 0.5, 5, 0);
    // Leg into the new point, then the one out of it, both of length 0.
    EXPECT_EQ(app.routedist(f, 2), 0);
    EXPECT_EQ(app.routetrk(f, 2), 180);
    EXPECT_EQ(app.routedist(f, 1), 15);
    EXPECT_EQ(app.routetrk(f, 1), 0);
    app.waypointInsertWpt(f, QStringLiteral("Y"), 1, 0, 5, 0);
    EXPECT_EQ(app.routedist(f, 0), 0);
    EXPECT_EQ(app.routetrk(f, 0), 0);
}

// Counted from point 1, TOC lies exactly 15 NM on (0.25 degrees times 60). The tie goes past TOC,
// so the new point gets index 3 and a zero leg 2 separates the two. The total stays 15 + 30 = 45.
TEST_F(WaypointInsertion, ADistanceEndingOnAPointPutsTheNewPointRightAfterIt) {
    const qint64 f = addFlight();
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"TOC", 0.25, 5, 9000}, {"DEST", 0.75, 5, 0}});
    const qint64 n = app.waypointInsertDist(f, QStringLiteral("NEXT"), 1, 15, 2500.9);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "TOC", "NEXT", "DEST"}));
    EXPECT_EQ(app.routelat(f, 3), 0.25);
    EXPECT_EQ(app.routelong(f, 3), 5);
    EXPECT_EQ(app.routealt(f, 3), 2500);
    EXPECT_EQ(app.routedist(f, 2), 0);
    EXPECT_EQ(app.routetrk(f, 2), 0);
    EXPECT_EQ(app.routedist(f, 3), 30);
    EXPECT_EQ(app.flightdist[f], 45);
}

// 7.5 NM is 0.125 degrees, and 60 - 7.5 leaves 52.5. These values are exact in binary floating
// point, which allows strict equality.
TEST_F(WaypointInsertion, OnAMeridianTheNewPointKeepsTheLongitude) {
    struct Case {
        const char* name;
        double destLat;
        double expectedLat;
    } cases[] = {{"northbound", 1, 0.125}, {"southbound", -1, -0.125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 f = addFlight();
        buildRoute(f, {{"PREV", 0, 7, 0}, {"PPOS", 0, 7, 0}, {"DEST", c.destLat, 7, 0}});
        const qint64 n = app.waypointInsertDist(f, QStringLiteral("TOC"), 1, 7.5, 0);
        EXPECT_EQ(n, 2);
        EXPECT_EQ(app.routelat(f, 2), c.expectedLat);
        EXPECT_EQ(app.routelong(f, 2), 7);
        EXPECT_EQ(app.routedist(f, 1), 7.5);
        EXPECT_EQ(app.routedist(f, 2), 52.5);
    }
}

// ADNW and PPOS coincide, so flightdist equals the length of leg 1 alone. The distance to the new
// point is measured again from its coordinates, so a misplaced point cannot hide behind a correct
// stored length.
TEST_F(WaypointInsertion, OnAGreatCircleTheNewPointLiesOnTheLeg) {
    const qint64 f = addFlight();
    buildRoute(f, {{"ADNW", 4, 2, 0}, {"PPOS", 4, 2, 0}, {"ADSE", 2, 4, 0}});
    const double whole = app.flightdist[f];
    const double track = app.routetrk(f, 1);
    const qint64 n = app.waypointInsertDist(f, QStringLiteral("TOC"), 1, 27.5, 10000);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(app.calcDistDiff(4, 2, app.routelat(f, 2), app.routelong(f, 2)), 27.5, 1e-9);
    EXPECT_NEAR(app.routedist(f, 2), whole - 27.5, 1e-9);
    EXPECT_EQ(app.routetrk(f, 1), track);
    EXPECT_NEAR(app.flightdist[f], whole, 1e-9);
}

// Passing flightdist makes the distance end on ADSE. Unlike a tie on an intermediate point, this
// one puts the new point in front, because the destination has to stay last. Leg 2 therefore keeps
// its length and track, and the added leg 3 is 0.
TEST_F(WaypointInsertion, TheWholeRemainingDistancePutsThePointOnTheDestinationJustBeforeIt) {
    const qint64 f = addFlight();
    buildRoute(f, {{"PREV", 4, 2, 0}, {"PPOS", 4, 2, 0}, {"TOC", 3.5, 2.5, 9000}, {"ADSE", 2, 4, 0}});
    const double lastLeg = app.routedist(f, 2);
    const double lastTrack = app.routetrk(f, 2);
    const qint64 n = app.waypointInsertDist(f, QStringLiteral("TOD"), 1, app.flightdist[f], 9000);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "TOC", "TOD", "ADSE"}));
    EXPECT_EQ(app.routelat(f, 3), 2);
    EXPECT_EQ(app.routelong(f, 3), 4);
    EXPECT_EQ(app.routedist(f, 2), lastLeg);
    EXPECT_EQ(app.routetrk(f, 2), lastTrack);
    EXPECT_EQ(app.routedist(f, 3), 0);
    EXPECT_EQ(app.routedist(f, 4), 0);
    // Even from the destination itself nothing is written beyond the route.
    const qint64 m = app.waypointInsertDist(f, QStringLiteral("BOD"), 4, 1, 9000);
    EXPECT_EQ(m, 4);
    EXPECT_EQ(app.routectr[f], 6);
    EXPECT_EQ(app.routename(f, 5), QStringLiteral("ADSE"));
}

// A failed check: every notice in order, the flight crashed, the export
// offered once, the run stopped, the route untouched, exit status 1.
struct FailureCase {
    const char* name;
    std::function<void(Corvane&)> action;
    std::vector<std::string> notices;
    std::function<void(Corvane&)> prepare = {};
};

// The actions address flight index 1 directly, so the flight under test has to be the second one
// added here.
void expectCrash(const FailureCase& c) {
    SCOPED_TRACE(c.name);
    TestApp t;
    Corvane& app = t.app;
    RouteBuilder routes(app);
    // Flight 2 (index 1): PREV, PPOS, TOC, DEST, 45 NM to go.
    routes.addFlight();
    const qint64 f = routes.addFlight();
    routes.buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"TOC", 0.25, 5, 9000}, {"DEST", 0.75, 5, 0}});
    if (c.prepare) c.prepare(app);
    // Taken after prepare, which may add points itself, so that the final comparison covers the
    // failed call alone.
    const QStringList route = routes.names(f);
    // The run and its timer must be active beforehand, or the later checks that both were stopped
    // would prove nothing.
    app.fRun = true;
    t.platform.startTimer(TimerId::Sim, 1000, true);

    // Both ways of ending the process throw ProcessExit, so the status alone cannot tell them
    // apart; quitCode and exitCode show which one was taken.
    const auto code = exitCodeOf([&] { c.action(app); });
    EXPECT_EQ(code, std::optional<int>(1));
    // The program quits in order, keeping the run's preferences and closing
    // record, rather than ending at once.
    EXPECT_EQ(t.platform.quitCode, std::optional<int>(1));
    EXPECT_FALSE(t.platform.exitCode.has_value());
    std::vector<std::string> shown;
    for (const QString& text : t.platform.boxTexts()) shown.push_back(text.toStdString());
    EXPECT_EQ(shown, c.notices);
    EXPECT_EQ(app.flightstatus[f], QStringLiteral("crashed"));
    EXPECT_EQ(t.platform.saveDialogCount, 1);
    EXPECT_FALSE(app.fRun);
    EXPECT_TRUE(app.fStop);
    EXPECT_FALSE(t.platform.timers[TimerId::Sim].running);
    EXPECT_EQ(routes.names(f), route);
}

// A failed check does not hide the next one: distance 0 with altitude -100 gives two notices,
// distance first. The altitude is judged as passed in, so -0.5 is refused although dropping its
// fraction would leave 0.
TEST(InsertionFailures, DistanceInsertionShowsEachFailedCheckThenCrashes) {
    const std::string head = "Flight 2 inserting distance waypoint ";
    const FailureCase cases[] = {
        {"distance 0", [](Corvane& a) { a.waypointInsertDist(1, QStringLiteral("TOC"), 1, 0, 100); },
         {head + "1 'TOC':\r\ndistance 0 too short."}},
        {"distance above the remaining",
         [](Corvane& a) { a.waypointInsertDist(1, QStringLiteral("NEXT"), 1, 45.5, 0); },
         {head + "1 'NEXT':\r\ndistance 45.5 too long (rem dist 45)."}},
        {"point 0", [](Corvane& a) { a.waypointInsertDist(1, QStringLiteral("TOD"), 0, 5, 0); },
         {head + "0 'TOD':\r\nwaypoint number wrong."}},
        {"beyond the last point", [](Corvane& a) { a.waypointInsertDist(1, QStringLiteral("TOD"), 4, 5, 0); },
         {head + "4 'TOD':\r\nwaypoint number wrong."}},
        {"altitude below 0", [](Corvane& a) { a.waypointInsertDist(1, QStringLiteral("BOD"), 2, 5, -0.5); },
         {head + "2 'BOD':\r\naltitude -0.5 is below zero."}},
        {"several checks", [](Corvane& a) { a.waypointInsertDist(1, QStringLiteral("TOC"), 1, 0, -100); },
         {head + "1 'TOC':\r\ndistance 0 too short.", head + "1 'TOC':\r\naltitude -100 is below zero."}},
        {"full route", [](Corvane& a) { a.waypointInsertDist(1, QStringLiteral("NEXT"), 1, 0.5, 0); },
         {head + "1 'NEXT':\r\nroute is full."},
         [](Corvane& a) {
             // Six insertions bring the four points to ten, so the action's own insertion is the
             // one that finds the route full.
             for (int k = 0; k < 6; ++k) a.waypointInsertDist(1, QStringLiteral("W"), 1, 1, 0);
         }},
    };
    for (const FailureCase& c : cases) expectCrash(c);
}

// On this four-point route both index 0 and index 4 are refused, although a route still being
// built takes its first point at 0 and its second at 1. Index 9 with altitude -7.25 shows that
// both checks report.
TEST(InsertionFailures, PositionInsertionShowsEachFailedCheckThenCrashes) {
    const std::string head = "Insert waypoint of flight 2:\r\nwaypoint ";
    const FailureCase cases[] = {
        {"before the present position",
         [](Corvane& a) { a.waypointInsertWpt(1, QStringLiteral("R0201"), 0, 0.1, 5, 0); },
         {head + "0 'R0201' before present position."}},
        {"after the destination",
         [](Corvane& a) { a.waypointInsertWpt(1, QStringLiteral("R0201"), 4, 0.1, 5, 0); },
         {head + "4 'R0201' after destination."}},
        {"altitude below 0", [](Corvane& a) { a.waypointInsertWpt(1, QStringLiteral("R0201"), 2, 0.1, 5, -1); },
         {head + "2 'R0201' shows altitude -1 is below zero."}},
        {"several checks", [](Corvane& a) { a.waypointInsertWpt(1, QStringLiteral("R0201"), 9, 0.1, 5, -7.25); },
         {head + "9 'R0201' after destination.", head + "9 'R0201' shows altitude -7.25 is below zero."}},
        {"full route", [](Corvane& a) { a.waypointInsertWpt(1, QStringLiteral("R0201"), 2, 0.1, 5, 0); },
         {head + "2 'R0201' does not fit, the route is full."},
         [](Corvane& a) {
             for (int k = 0; k < 6; ++k) a.waypointInsertWpt(1, QStringLiteral("W"), 2, 0.1, 5, 0);
         }},
    };
    for (const FailureCase& c : cases) expectCrash(c);
}

// The upper limit is inclusive: 0.75 degrees is 45 NM, and a distance of exactly 45 returns
// normally and leaves the status empty.
TEST(InsertionFailures, ADistanceEqualToTheRemainingDistancePasses) {
    TestApp t;
    RouteBuilder routes(t.app);
    const qint64 f = routes.addFlight();
    routes.buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"DEST", 0.75, 5, 0}});
    EXPECT_EQ(exitCodeOf([&] { t.app.waypointInsertDist(f, QStringLiteral("TOD"), 1, 45, 0); }), std::nullopt);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_EQ(t.app.flightstatus[f], QString());
}

// This ends differently from a failed check: status -1 instead of 1, a single box and no export
// offered. The first point passes because it has no leg yet; the second, on the same coordinates,
// closes a leg of length 0.
TEST(InsertionFailures, ADestinationOnTheOriginIsFatal) {
    TestApp t;
    RouteBuilder routes(t.app);
    routes.addFlight();
    const qint64 f = routes.addFlight();
    t.app.flightorig[f] = QStringLiteral("LSZH");
    t.app.flightdest[f] = QStringLiteral("LSZB");
    t.app.waypointInsertWpt(f, QStringLiteral("LSZH"), 0, 47, 8, 1400);
    const auto code = exitCodeOf([&] { t.app.waypointInsertWpt(f, QStringLiteral("LSZB"), 1, 47, 8, 1700); });
    EXPECT_EQ(code, std::optional<int>(-1));
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    // The flight's number only: the aerodrome codes came from the tables.
    EXPECT_TRUE(t.platform.boxes[0].text.startsWith(
        QStringLiteral("Inital flight distance of flight 2 is zero!\r\n\r\n")));
    EXPECT_EQ(t.platform.saveDialogCount, 0);
}

// The scenario checks ask legLength whether a flight's route would have a
// length; its answer must be the length the route's first leg gets, or no
// length where the leg's solver would fail.
TEST(InsertionFailures, LegLengthIsTheLengthTheFirstLegGets) {
    constexpr double kTenth = 0.1 / 3600;  // a tenth of a second of arc
    const struct {
        const char* what;
        double latP, longP, latQ, longQ;
    } cases[] = {
        {"Zurich to Geneva", 47.458, 8.550, 46.238, 6.109},
        {"a tenth of a second north", 47, 8, 47 + kTenth, 8},
        {"across the date line", 10, 179.5, 10.5, -179.5},
        {"the same spot", 47, 8, 47, 8},
        {"a tenth of a second east", 47, 8, 47, 8 + kTenth},
        {"180 east to 180 west", 0, 180, 0, -180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        RouteBuilder routes(t.app);
        const qint64 f = routes.addFlight();
        t.app.waypointInsertWpt(f, QStringLiteral("P"), 0, c.latP, c.longP, 1000);
        // The second point is written straight into the tables, so computeLeg works on it without
        // an insertion, even where both ends share one spot.
        t.app.routectr[f] = 2;
        t.app.routelat(f, 1) = c.latQ;
        t.app.routelong(f, 1) = c.longQ;
        t.app.computeLeg(f, 0, false);
        const std::optional<double> length = t.app.legLength(c.latP, c.longP, c.latQ, c.longQ);
        ASSERT_TRUE(length.has_value());
        EXPECT_EQ(*length, t.app.routedist(f, 0));
    }
}

// The empty result must be the sole sign of failure: asking for a length may neither show a box
// nor end the process.
TEST(InsertionFailures, LegLengthHasNoAnswerWhereTheSolverFails) {
    // Both ends on the north pole, at different longitudes: the triangle
    // has no angles.
    TestApp t;
    EXPECT_EQ(t.app.legLength(90, 10, 90, 120), std::nullopt);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_FALSE(t.platform.exitCode.has_value());
}

TEST(InsertionFailures, ASecondCrashDuringTheFirstOffersNoSecondExport) {
    TestApp t;
    RouteBuilder routes(t.app);
    const qint64 f = routes.addFlight();
    routes.buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"DEST", 0.75, 5, 0}});
    // Stands for a crash already under way. The distance -1 still ends in status 1 and a crashed
    // flight, but without the save dialog a first crash offers.
    t.app.fCrash = true;
    const auto code = exitCodeOf([&] { t.app.waypointInsertDist(f, QStringLiteral("TOC"), 1, -1, 0); });
    EXPECT_EQ(code, std::optional<int>(1));
    EXPECT_EQ(t.platform.saveDialogCount, 0);
    EXPECT_EQ(t.app.flightstatus[f], QStringLiteral("crashed"));
}

}  // namespace
}  // namespace cvn::testing
