/*
 * Tests the routines that fill, empty and size the tables around a scenario. Each reset has its
 * own scope, so the tests write marker values into neighbouring tables and check that they
 * survive. Routes and hot zones get one row per flight, counted from the flight names, and
 * therefore have to be reset after the flights are known. The saved copies keep two rows whatever
 * the number of flights.
 */
#include "scenario_test_support.h"

using namespace cvn;
using cvn::testing::TestApp;

namespace {

// Fills only the names, which is enough here because the routing and hot zone resets take the
// number of flights from them.
void addFlights(Corvane& app, int count) {
    for (int i = 0; i < count; ++i) app.flightname.append(QStringLiteral("F%1").arg(i));
}

}  // namespace

// The order matters beyond display: flights of the random scenario refer to a type by its index, 0
// for the C172 and 6 for the B777.
TEST(FillAircraft, AppendsTheSevenBuiltInTypesInOrder) {
    TestApp t;
    t.app.fillAircraft();
    const QStringList expected = {"C172", "PA34", "S340", "F100", "AVRJ", "A320", "B777"};
    ASSERT_EQ(t.app.actype.count(), 7);
    for (qint64 k = 0; k < 7; ++k) EXPECT_EQ(t.app.actype[k], expected[k]) << k;
    cvn::testing::expectTablesConsistent(t.app);

    // The slow single-engine type descends faster than it cruises.
    EXPECT_EQ(t.app.acclbspd[0], 80);
    EXPECT_EQ(t.app.accrzspd[0], 120);
    EXPECT_EQ(t.app.acdesspd[0], 140);
    EXPECT_EQ(t.app.acmaxalt[0], 12000);
    EXPECT_EQ(t.app.acroc[0], 800);
    EXPECT_EQ(t.app.acrod[0], 1500);
    EXPECT_EQ(t.app.acmtow[0], 1200);
    EXPECT_EQ(t.app.accrzspd[6], 490);
    EXPECT_EQ(t.app.acmaxalt[6], 41000);
    EXPECT_EQ(t.app.acmtow[6], 351000);
    // Only the two light types stay at or below 10000.
    for (qint64 k = 0; k < 7; ++k) EXPECT_EQ(t.app.acmtow[k] <= 10000, k < 2) << k;

    // Filling appends and does not replace, so whoever fills again has to call resetAircraft first
    // or each type appears twice.
    t.app.fillAircraft();
    EXPECT_EQ(t.app.actype.count(), 14);
    EXPECT_EQ(t.app.actype[7], QStringLiteral("C172"));
}

TEST(ResetScenario, EmptiesAerodromesNavaidsAndEveryFlightColumnOnly) {
    TestApp t;
    t.app.fillAircraft();
    t.app.Scenario1Switzerland();
    // Gives the state columns rows of their own, so that the reset has something to empty there as
    // well.
    t.app.forEachFlightStateColumn([](auto& column) { column.resize(5); });
    // These two are markers: neither belongs to the tables being emptied, so both have to keep
    // their values.
    t.app.rndlat = 12;
    t.app.hotmax = 600;

    t.app.resetScenario();
    t.app.forEachAdColumn([](const auto& c) { EXPECT_EQ(c.ubound(), -1); });
    t.app.forEachNavColumn([](const auto& c) { EXPECT_EQ(c.ubound(), -1); });
    t.app.forEachFlightColumn([](const auto& c) { EXPECT_EQ(c.ubound(), -1); });
    EXPECT_EQ(t.app.actype.count(), 7);
    EXPECT_EQ(t.app.rndlat, 12);
    EXPECT_EQ(t.app.hotmax, 600);

    t.app.resetAircraft();
    t.app.forEachAcColumn([](const auto& c) { EXPECT_EQ(c.ubound(), -1); });
}

TEST(ResetRoutings, SizesFreshRoutesPerFlightAndTwoSavedRoutes) {
    TestApp t;
    addFlights(t.app, 3);
    t.app.resetRoutings();
    // An upper bound is the last index: three flights give 0 to 2, and each route has ten points,
    // 0 to 9.
    t.app.forEachRouteGrid([](const auto& g) {
        EXPECT_EQ(g.ubound(1), 2);
        EXPECT_EQ(g.ubound(2), 9);
    });
    t.app.forEachSaveRouteGrid([](const auto& g) {
        EXPECT_EQ(g.ubound(1), 1);
        EXPECT_EQ(g.ubound(2), 9);
    });
    EXPECT_EQ(t.app.routectr.ubound(), 2);
    EXPECT_EQ(t.app.savectr.ubound(), 1);
    EXPECT_EQ(t.app.savephase.ubound(), 1);

    // Whatever a run wrote, a second reset leaves every element fresh.
    t.app.routename(2, 9) = QStringLiteral("TOC");
    t.app.routelat(1, 4) = 47.5;
    t.app.routealt(0, 0) = 1500;
    t.app.routectr[1] = 5;
    t.app.savename(1, 3) = QStringLiteral("TOD");
    t.app.savectr[1] = 4;
    t.app.savephase[0] = QStringLiteral("climb");
    // Sized by hand, since no hot zone reset has run in this test.
    t.app.hotlat.resize(2, 5);
    t.app.hotlat(2, 5) = 99;
    t.app.resetRoutings();
    EXPECT_EQ(t.app.routename(2, 9), QString());
    EXPECT_EQ(t.app.routelat(1, 4), 0.0);
    EXPECT_EQ(t.app.routealt(0, 0), 0);
    EXPECT_EQ(t.app.routectr[1], 0);
    EXPECT_EQ(t.app.savename(1, 3), QString());
    EXPECT_EQ(t.app.savectr[1], 0);
    EXPECT_EQ(t.app.savephase[0], QString());
    // The hot zones are not routes.
    EXPECT_EQ(t.app.hotlat(2, 5), 99.0);
}

TEST(ResetRoutings, NoFlightsLeavesNoRoutesButTwoSavedRoutes) {
    // An upper bound of -1 means no rows. The two saved rows have to exist even then.
    TestApp t;
    t.app.resetRoutings();
    t.app.forEachRouteGrid([](const auto& g) { EXPECT_EQ(g.ubound(1), -1); });
    EXPECT_EQ(t.app.routectr.ubound(), -1);
    t.app.forEachSaveRouteGrid([](const auto& g) { EXPECT_EQ(g.ubound(1), 1); });
    EXPECT_EQ(t.app.savectr.ubound(), 1);

    t.app.pAhead = 10;
    t.app.resetHotzones();
    t.app.forEachHotGrid([](const auto& g) { EXPECT_EQ(g.ubound(1), -1); });
    t.app.forEachSaveHotGrid([](const auto& g) { EXPECT_EQ(g.ubound(1), 1); });
}

TEST(ResetHotzones, FollowsTheLookAheadSettingAndLeavesRoutesAlone) {
    TestApp t;
    addFlights(t.app, 2);
    t.app.resetRoutings();
    t.app.routename(1, 1) = QStringLiteral("PPOS");

    t.app.pAhead = 10;
    t.app.resetHotzones();
    // The bound is the look-ahead setting times 60: 10 gives 600, and 3 gives 180 further down.
    // The last index equals hotmax, so a row holds one element more, 601 for 600.
    EXPECT_EQ(t.app.hotmax, 600);
    t.app.forEachHotGrid([](const auto& g) {
        EXPECT_EQ(g.ubound(1), 1);
        EXPECT_EQ(g.ubound(2), 600);
    });
    t.app.forEachSaveHotGrid([](const auto& g) {
        EXPECT_EQ(g.ubound(1), 1);
        EXPECT_EQ(g.ubound(2), 600);
    });
    // Written at the far end of the long rows; after shrinking to 180, neither value may turn up
    // in the new last column.
    t.app.hotlat(1, 600) = 47;
    t.app.savehotalt(1, 600) = 9000;

    t.app.pAhead = 3;
    t.app.resetHotzones();
    EXPECT_EQ(t.app.hotmax, 180);
    EXPECT_EQ(t.app.hotalt.ubound(2), 180);
    EXPECT_EQ(t.app.savehotlong.ubound(2), 180);
    EXPECT_EQ(t.app.hotlat(1, 180), 0.0);
    EXPECT_EQ(t.app.savehotalt(1, 180), 0);
    // Written before both hot zone resets, so it shows that neither of them touched the routes.
    EXPECT_EQ(t.app.routename(1, 1), QStringLiteral("PPOS"));
}
