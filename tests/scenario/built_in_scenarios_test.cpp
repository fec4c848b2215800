/*
 * Builds each fixed scenario into an empty application and checks the rows it appends to the
 * aerodrome, navaid and flight tables. Built does the common part: it loads the aircraft types,
 * runs one builder through a member pointer and looks up aerodromes by code. One test walks the
 * table from allScenarios and checks what holds for every scenario in it, while the others pin
 * down the geometry, routes and figures of single scenarios. Rows are addressed by index
 * throughout, so the order in which a builder appends is part of what is tested.
 */
#include "scenario_test_support.h"

#include <vector>

using namespace cvn;
using cvn::testing::TestApp;

namespace {

struct ScenarioCase {
    const char* name;
    void (Corvane::*builder)();
    qint64 aerodromes;
    qint64 navaids;
    std::vector<qint64> departures;  // flightstd, in flight order
};

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid for the whole run.
const std::vector<ScenarioCase>& allScenarios() {
    static const std::vector<ScenarioCase> cases = {
        {"Switzerland", &Corvane::Scenario1Switzerland, 4, 6, {140, 60, 100, 0, 300, 120}},
        {"Test", &Corvane::Scenario9Test, 2, 0, {0, 180}},
        {"Fan", &Corvane::Scenario2Fan, 8, 0, {0, 270, 540, 720, 870, 420}},
        {"Crossing", &Corvane::Scenario3Crossing, 4, 0, {0, 0, 0, 0}},
        {"Opposite", &Corvane::Scenario6Opposite, 10, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 900}},
        {"Star", &Corvane::Scenario5Star, 8, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"Box", &Corvane::Scenario4Box, 4, 0, {0, 0, 0, 0, 60, 60, 120, 120, 180, 180, 240, 240}},
        {"Formation", &Corvane::Scenario7Formation, 18, 0,
         {0, 480, 960, 0, 480, 960, 0, 480, 960, 960, 480, 0, 960, 480, 0, 960, 480, 0}},
    };
    return cases;
}

// A fresh application with the built-in types and one scenario built.
struct Built {
    // The types must be loaded before the builder runs: a flight's type columns are copied from
    // the type table, and a type that is not found there ends the program.
    explicit Built(void (Corvane::*builder)()) {
        t.app.fillAircraft();
        (t.app.*builder)();
    }
    TestApp t;
    // This refers into the object's own t, which is why t is declared first: members are
    // initialised in the order of declaration.
    Corvane& app = t.app;

    // Returns the row of the first exact match. A missing code records a failure but does not stop
    // the test, and row 0 is returned so that the caller still has an index to go on with.
    qint64 aerodrome(const char* name) const {
        for (qint64 k = 0; k <= app.adname.ubound(); ++k) {
            if (app.adname[k] == QLatin1String(name)) return k;
        }
        ADD_FAILURE() << "no aerodrome " << name;
        return 0;
    }
};

}  // namespace

TEST(BuiltInScenarios, CountsDeparturesAndEqualColumns) {
    for (const ScenarioCase& c : allScenarios()) {
        SCOPED_TRACE(c.name);
        Built b(c.builder);
        EXPECT_EQ(b.app.adname.count(), c.aerodromes);
        EXPECT_EQ(b.app.navid.count(), c.navaids);
        // This has to be an assertion, because the loop below indexes the expected departures by
        // flight and would read past their end if the builder had made more flights.
        ASSERT_EQ(b.app.flightname.count(), static_cast<qint64>(c.departures.size()));
        for (qint64 f = 0; f <= b.app.flightname.ubound(); ++f) {
            EXPECT_EQ(b.app.flightstd[f], c.departures[static_cast<std::size_t>(f)]) << "flight " << f;
            // Every type column of the flight is a copy of its type's row.
            const qint64 k = [&] {
                for (qint64 r = 0; r <= b.app.actype.ubound(); ++r) {
                    if (b.app.actype[r] == b.app.flightactype[f]) return r;
                }
                // The -1 marks a type that is missing from the table; the assertion after it ends
                // the test before the value is used as an index.
                return qint64{-1};
            }();
            ASSERT_GE(k, 0) << "flight " << f;
            EXPECT_EQ(b.app.flightclbspd[f], b.app.acclbspd[k]);
            EXPECT_EQ(b.app.flightrod[f], b.app.acrod[k]);
            EXPECT_EQ(b.app.flightmaxalt[f], b.app.acmaxalt[k]);
            // Origins and destinations are aerodromes of the scenario.
            b.aerodrome(b.app.flightorig[f].toLatin1().constData());
            // The returned rows are not needed here. The calls are made for the failure they
            // record when a flight names an aerodrome that the scenario lacks.
            b.aerodrome(b.app.flightdest[f].toLatin1().constData());
        }
        cvn::testing::expectTablesConsistent(b.app);
        for (qint64 k = 0; k <= b.app.navgenerated.ubound(); ++k) EXPECT_FALSE(b.app.navgenerated[k]);
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses. Apart from these two scenarios, all aerodromes lie at elevation 0.
        if (std::string(c.name) != "Switzerland" && std::string(c.name) != "Test") {
            for (qint64 k = 0; k <= b.app.adalt.ubound(); ++k) EXPECT_EQ(b.app.adalt[k], 0);
        }
    }
}

TEST(BuiltInScenarios, CoordinateTextsParseToDegrees) {
    struct Case {
        void (Corvane::*builder)();
        const char* aerodrome;
        double latitude;
        double longitude;
    };
    // The minutes enlarge the magnitude before the sign is applied: 148 50 W is -(148 + 50/60),
    // about -148.83, and not -147.17. LSZB covers minutes with a decimal fraction. The comparison
    // allows a few last bits, so the order of the arithmetic in the parser does not matter.
    const Case cases[] = {
        {&Corvane::Scenario1Switzerland, "LSGG", 46 + 14.0 / 60, 6 + 7.0 / 60},
        {&Corvane::Scenario1Switzerland, "LSZB", 46 + 54.7 / 60, 7 + 29.9 / 60},
        {&Corvane::Scenario9Test, "ADXX", -51, 150},
        {&Corvane::Scenario9Test, "ADYY", -52, 152},
        {&Corvane::Scenario6Opposite, "ADS1", -20, -149},
        {&Corvane::Scenario6Opposite, "ADS2", -20, -(148 + 50.0 / 60)},
        {&Corvane::Scenario6Opposite, "ADN2", -19, -(148 + 50.0 / 60)},
        {&Corvane::Scenario2Fan, "AD01", -62, -95},
        {&Corvane::Scenario5Star, "AD01", -62, -95},
        {&Corvane::Scenario5Star, "AD04", -(58 + 30.0 / 60), -(97 + 30.0 / 60)},
        {&Corvane::Scenario3Crossing, "ADNW", 4, 2},
        {&Corvane::Scenario7Formation, "AD04", 19 + 50.0 / 60, -3.5},
        {&Corvane::Scenario7Formation, "AD19", 19 + 40.0 / 60, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aerodrome);
        Built b(c.builder);
        const qint64 k = b.aerodrome(c.aerodrome);
        EXPECT_DOUBLE_EQ(b.app.adlat[k], c.latitude);
        EXPECT_DOUBLE_EQ(b.app.adlong[k], c.longitude);
    }
}

TEST(BuiltInScenarios, SwitzerlandNavaidsAndFlights) {
    Built b(&Corvane::Scenario1Switzerland);
    // Navaids are checked by position, so TRA must stay the fifth one. It is given in decimal
    // degrees, while WIL is given in degrees and minutes, which covers both ways of writing a
    // position.
    EXPECT_EQ(b.app.navid[4], QStringLiteral("TRA"));
    EXPECT_DOUBLE_EQ(b.app.navlat[4], 47.689);
    EXPECT_DOUBLE_EQ(b.app.navlong[4], 8.437);
    EXPECT_EQ(b.app.navid[0], QStringLiteral("WIL"));
    EXPECT_DOUBLE_EQ(b.app.navlat[0], 47 + 10.7 / 60);
    EXPECT_EQ(b.app.adalt[b.aerodrome("LFSB")], 885);
    EXPECT_EQ(b.app.flightname[4], QStringLiteral("BA456D"));
    EXPECT_EQ(b.app.flightactype[4], QStringLiteral("B777"));
    EXPECT_EQ(b.app.flightorig[4], QStringLiteral("LSZH"));
    EXPECT_EQ(b.app.flightdest[4], QStringLiteral("LSGG"));
    for (qint64 f = 0; f < 6; ++f) EXPECT_EQ(b.app.flightcrzalt[f], 10000);
}

TEST(BuiltInScenarios, OppositeHasTheLateDiagonalFlightLast) {
    Built b(&Corvane::Scenario6Opposite);
    EXPECT_EQ(b.app.flightname[2], QStringLiteral("HB-CDD"));
    // The first ten flights share type and altitude. The eleventh differs in altitude and
    // departure time and must stay last, because the departures in allScenarios are listed in
    // flight order.
    for (qint64 f = 0; f < 10; ++f) {
        EXPECT_EQ(b.app.flightcrzalt[f], 7000);
        EXPECT_EQ(b.app.flightactype[f], QStringLiteral("C172"));
    }
    EXPECT_EQ(b.app.flightname[10], QStringLiteral("HB-CZZ"));
    EXPECT_EQ(b.app.flightcrzalt[10], 5000);
    EXPECT_EQ(b.app.flightorig[10], QStringLiteral("ADS5"));
    EXPECT_EQ(b.app.flightdest[10], QStringLiteral("ADN1"));
}

TEST(BuiltInScenarios, StarJoinsEachAerodromeWithTheOneOpposite) {
    Built b(&Corvane::Scenario5Star);
    for (qint64 f = 0; f <= b.app.flightname.ubound(); ++f) {
        const qint64 origin = b.aerodrome(b.app.flightorig[f].toLatin1().constData());
        // The eight aerodromes are stored in order around the circle, so the opposite one is four
        // rows on, wrapping at the end: from row 6 it is (6 + 4) % 8 = 2. The origin's row is
        // used, not the flight number, so the order of the flights is free.
        EXPECT_EQ(b.app.flightdest[f], b.app.adname[(origin + 4) % 8]) << f;
        EXPECT_EQ(b.app.flightcrzalt[f], 20000);
    }
}

TEST(BuiltInScenarios, OnlyCrossingLiesNorthAndEast) {
    const std::pair<void (Corvane::*)(), double> cases[] = {{&Corvane::Scenario3Crossing, 1},
                                                            {&Corvane::Scenario2Fan, -1},
                                                            {&Corvane::Scenario6Opposite, -1},
                                                            {&Corvane::Scenario5Star, -1}};
    // Multiplying by the sign lets one comparison serve both hemispheres: a latitude of -62 with
    // sign -1 gives 62. The comparison is strict, so an aerodrome on the equator or the zero
    // meridian fails.
    for (const auto& [builder, sign] : cases) {
        Built b(builder);
        for (qint64 k = 0; k <= b.app.adname.ubound(); ++k) {
            EXPECT_GT(sign * b.app.adlat[k], 0) << b.app.adname[k].toStdString();
            EXPECT_GT(sign * b.app.adlong[k], 0) << b.app.adname[k].toStdString();
        }
    }
}

TEST(BuiltInScenarios, BoxBeginsWithTheRowsOfCrossing) {
    Built box(&Corvane::Scenario4Box);
    Built crossing(&Corvane::Scenario3Crossing);
    // Only as many rows as Crossing has flights are compared, which is four; the flights that Box
    // adds for itself start at index 4.
    cvn::testing::expectSameRows(box.app, crossing.app, crossing.app.flightCount());
    EXPECT_EQ(box.app.flightname[4], QStringLiteral("LX100E"));
    EXPECT_EQ(box.app.flightorig[4], QStringLiteral("ADNW"));
    EXPECT_EQ(box.app.flightdest[4], QStringLiteral("ADNE"));
    for (qint64 f = 0; f <= box.app.flightname.ubound(); ++f) {
        EXPECT_EQ(box.app.flightactype[f], QStringLiteral("F100"));
        EXPECT_EQ(box.app.flightcrzalt[f], 10000);
        EXPECT_EQ(box.app.flightcrzspd[f], 300);
        EXPECT_EQ(box.app.flightacmtow[f], 44000);
    }
}

TEST(BuiltInScenarios, FormationFliesEveryRouteBothWaysTogether) {
    Built b(&Corvane::Scenario7Formation);
    // Row numbers and the numbers in the codes do not keep step here: AD11 is in row 9. Look
    // aerodromes up by code instead of computing the row.
    EXPECT_EQ(b.aerodrome("AD11"), 9);
    EXPECT_EQ(b.app.flightname[9], QStringLiteral("UA201E"));
    EXPECT_EQ(b.app.flightorig[9], QStringLiteral("AD11"));
    EXPECT_EQ(b.app.flightdest[9], QStringLiteral("AD03"));
    EXPECT_EQ(b.app.flightcrzalt[9], 13000);
    const qint64 last = b.app.flightname.ubound();
    for (qint64 f = 0; f <= last; ++f) {
        EXPECT_EQ(b.app.flightactype[f], QStringLiteral("A320"));
        int mirrors = 0;
        for (qint64 g = 0; g <= last; ++g) {
            // A mirror flies the reverse route with the same departure time and cruise altitude.
            // Requiring exactly one catches both a missing partner and a duplicated flight.
            if (b.app.flightorig[g] == b.app.flightdest[f] && b.app.flightdest[g] == b.app.flightorig[f] &&
                b.app.flightstd[g] == b.app.flightstd[f] && b.app.flightcrzalt[g] == b.app.flightcrzalt[f]) {
                ++mirrors;
            }
        }
        EXPECT_EQ(mirrors, 1) << b.app.flightname[f].toStdString();
        // Mirror images lie in the same row, on either side of the meridian.
        const qint64 o = b.aerodrome(b.app.flightorig[f].toLatin1().constData());
        const qint64 d = b.aerodrome(b.app.flightdest[f].toLatin1().constData());
        EXPECT_EQ(b.app.adlat[o], b.app.adlat[d]);
        // Exact equality works because both longitudes come from the same magnitude and differ
        // only in sign, as with -3.5 and 3.5.
        EXPECT_EQ(b.app.adlong[o], -b.app.adlong[d]);
    }
}

// Builders do not clear the tables. After the two rows of Test, the four of Crossing start at
// index 2, so a caller who wants a single scenario has to start from empty tables.
TEST(BuiltInScenarios, ABuilderAppendsAfterRowsAlreadyThere) {
    Built b(&Corvane::Scenario9Test);
    b.app.Scenario3Crossing();
    EXPECT_EQ(b.app.adname.count(), 6);
    EXPECT_EQ(b.app.adname[2], QStringLiteral("ADNW"));
    EXPECT_EQ(b.app.flightname.count(), 6);
    EXPECT_EQ(b.app.flightname[1], QStringLiteral("N5678Y"));
    EXPECT_EQ(b.app.flightname[2], QStringLiteral("LX111A"));
    cvn::testing::expectTablesConsistent(b.app);
}
