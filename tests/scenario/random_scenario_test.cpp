/*
 * Tests the random scenario generator in two ways: by rules that must hold whatever it draws, and
 * by fixed draws that steer it into one chosen branch. ScriptedPlatform hands out the scripted
 * values in call order and leaves the remaining draws to the seeded engine. A script therefore has
 * to match the generator's sequence of draws, because one draw more or less shifts every later
 * value into the wrong place. The aircraft table is filled before a scenario is generated, and
 * checkInvariants then also covers the part that the engine drew.
 */
#include "scenario_test_support.h"

#include <cmath>
#include <deque>
#include <set>

using namespace cvn;
using cvn::testing::TestApp;
using cvn::testing::TestPlatform;

namespace {

// Draws the scripted values first, then from the seeded engine, and records
// every range asked for.
class ScriptedPlatform : public TestPlatform {
public:
    // The generator draws centre latitude, centre longitude, span and highest aerodrome index,
    // then latitude, longitude and altitude in hundreds for each aerodrome placed. The highest
    // flight index follows, then for each flight origin, destination, departure in tens of
    // seconds, type index and level in thousands. The first flight draws no departure.
    std::deque<qint64> script;
    // Engine draws are recorded too, so entry n belongs to call n, counted from zero, scripted or
    // not.
    std::vector<std::pair<qint64, qint64>> ranges;

    qint64 randomInt(qint64 lo, qint64 hi) override {
        ranges.emplace_back(lo, hi);
        if (script.empty()) return TestPlatform::randomInt(lo, hi);
        const qint64 value = script.front();
        script.pop_front();
        // A value outside the range fails the test but is still returned, so later failures may
        // only follow from this one.
        EXPECT_TRUE(lo <= value && value <= hi) << value << " scripted for " << lo << ".." << hi;
        return value;
    }
};

struct ScriptedApp {
    ScriptedApp() {
        // Flights pick their type by index into the aircraft table, so it has to be filled before
        // a test generates the scenario.
        app.App02Definitions();
        app.fillAircraft();
    }
    // Declared before app, which is constructed with a reference to it: members are built in this
    // order and destroyed in reverse.
    ScriptedPlatform platform;
    Corvane app{platform};
};

// A failing ASSERT in here returns from this helper only, and the calling test carries on.
void checkInvariants(Corvane& app) {
    const qint64 a = app.adname.ubound();
    const qint64 last = app.flightname.ubound();
    ASSERT_GE(a, 1);
    ASSERT_LE(a, 19);
    EXPECT_EQ(app.rndads, a);
    EXPECT_EQ(app.rndflights, last);
    // Both values are highest indexes, not counts. Three aerodromes give a = 2, so last lies in
    // 6..10, which means 7 to 11 flights.
    EXPECT_GE(last, 3 * a);
    EXPECT_LE(last, 5 * a);
    EXPECT_GE(app.rndlat, -69);
    EXPECT_LE(app.rndlat, 69);
    EXPECT_EQ(app.navid.count(), 0);
    cvn::testing::expectTablesConsistent(app);

    std::set<QString> names;
    for (qint64 i = 0; i <= a; ++i) {
        EXPECT_EQ(app.adname[i], QStringLiteral("AD%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        names.insert(app.adname[i]);
        EXPECT_EQ(app.adlat[i], std::trunc(app.adlat[i]));
        EXPECT_EQ(app.adlong[i], std::trunc(app.adlong[i]));
        // The widest span is 20, so an aerodrome lies at most 10 degrees from the centre latitude.
        // With the centre within 69 degrees, that gives the limit of 79 below.
        EXPECT_LE(std::fabs(app.adlat[i] - static_cast<double>(app.rndlat)), 10.0);
        EXPECT_LE(std::fabs(app.adlat[i]), 79.0);
        EXPECT_LE(std::fabs(app.adlong[i]), 180.0);
        EXPECT_EQ(app.adalt[i] % 100, 0);
        EXPECT_GE(app.adalt[i], 0);
        EXPECT_LE(app.adalt[i], 2000);
        // Looking only at earlier rows checks each pair once and never compares an aerodrome with
        // itself.
        for (qint64 k = 0; k < i; ++k) {
            EXPECT_GT(app.calcDistDiff(app.adlat[i], app.adlong[i], app.adlat[k], app.adlong[k]), 60.0)
                << app.adname[i].toStdString() << " near " << app.adname[k].toStdString();
        }
    }

    EXPECT_EQ(app.flightstd[0], 0);
    for (qint64 f = 0; f <= last; ++f) {
        EXPECT_EQ(app.flightname[f], QStringLiteral("XY%1").arg(f + 1, 3, 10, QLatin1Char('0')));
        EXPECT_TRUE(names.count(app.flightorig[f]));
        EXPECT_TRUE(names.count(app.flightdest[f]));
        EXPECT_NE(app.flightorig[f], app.flightdest[f]);
        EXPECT_EQ(app.flightstd[f] % 10, 0);
        EXPECT_GE(app.flightstd[f], 0);
        EXPECT_LE(app.flightstd[f], 1800);
        for (qint64 g = 0; g < f; ++g) {
            // The spacing rule applies per origin; flights from different aerodromes may leave at
            // the same time.
            if (app.flightorig[g] != app.flightorig[f]) continue;
            EXPECT_GE(std::llabs(app.flightstd[g] - app.flightstd[f]), 120)
                << app.flightname[g].toStdString() << " and " << app.flightname[f].toStdString();
        }
        // The lowest level depends on the take-off weight: a C172 with 1200 may cruise at 5000, a
        // B777 with 351000 not below 10000.
        const qint64 lowest = app.flightacmtow[f] > 10000 ? 10000 : 5000;
        EXPECT_EQ(app.flightcrzalt[f] % 1000, 0);
        EXPECT_GE(app.flightcrzalt[f], lowest);
        EXPECT_LE(app.flightcrzalt[f], app.flightmaxalt[f]);
    }
}

}  // namespace

TEST(RandomScenario, InvariantsHoldOnManySeeds) {
    std::set<qint64> centres;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        TestApp t(seed);
        t.app.fillAircraft();
        t.app.Scenario8Random();
        checkInvariants(t.app);
        // Packs the centre into one number. Longitudes differ by at most 360, so a step of 1000
        // per degree of latitude keeps different centres distinct.
        centres.insert(t.app.rndlat * 1000 + t.app.rndlong);
    }
    // Some of the 40 seeds may share a centre by chance, so the test asks for more than 30
    // different ones, not for 40.
    EXPECT_GT(centres.size(), 30u);
}

TEST(RandomScenario, TheSameSeedGivesTheSameScenario) {
    TestApp first(77);
    TestApp second(77);
    for (TestApp* t : {&first, &second}) {
        t->app.fillAircraft();
        t->app.Scenario8Random();
    }
    ASSERT_EQ(first.app.flightname.count(), second.app.flightname.count());
    cvn::testing::expectSameRows(first.app, second.app, first.app.flightCount());
}

TEST(RandomScenario, DrawsCentreSpanAndAerodromeCountFromTheirRanges) {
    ScriptedApp s;
    s.platform.script = {-5, 12, 10, 3};
    s.app.Scenario8Random();
    // Fatal, because the lines below index the first six recorded ranges.
    ASSERT_GE(s.platform.ranges.size(), 6u);
    EXPECT_EQ(s.platform.ranges[0], std::make_pair(qint64{-69}, qint64{69}));
    EXPECT_EQ(s.platform.ranges[1], std::make_pair(qint64{-180}, qint64{180}));
    EXPECT_EQ(s.platform.ranges[2], std::make_pair(qint64{5}, qint64{20}));
    EXPECT_EQ(s.platform.ranges[3], std::make_pair(qint64{2}, qint64{19}));
    // Halves are taken in floating point, then truncated toward zero: the
    // latitude box of -5 +- 5 is -10..0, the longitude span 10 / cos(5 deg).
    EXPECT_EQ(s.platform.ranges[4], std::make_pair(qint64{-10}, qint64{0}));
    // 10 / cos(5 deg) is about 10.04, half of it about 5.02. Truncating 12 - 5.02 = 6.98 as a
    // whole would give 6, so the expected 7 shows that the fraction is dropped before the
    // subtraction.
    EXPECT_EQ(s.platform.ranges[5], std::make_pair(qint64{7}, qint64{17}));
    EXPECT_EQ(s.app.rndlat, -5);
    EXPECT_EQ(s.app.rndlong, 12);
    checkInvariants(s.app);
}

TEST(RandomScenario, TheHundredthRejectionEndsTheAerodromePhase) {
    ScriptedApp s;
    // The 19 asks for twenty aerodromes, far more than the seven placed below, so only the
    // rejections can end the phase.
    s.platform.script = {0, 0, 20, 19};
    const std::pair<qint64, qint64> placed[] = {{-10, -10}, {-10, 0}, {-10, 10}, {0, -10},
                                                {0, 0},     {0, 10},  {10, -10}};
    for (const auto& [latitude, longitude] : placed) {
        s.platform.script.insert(s.platform.script.end(), {latitude, longitude, 5});
    }
    // One degree north of AD07 is exactly one degree of arc away: too near.
    for (int i = 0; i < 100; ++i) s.platform.script.insert(s.platform.script.end(), {9, -10});
    s.app.Scenario8Random();
    // A rejected position costs two draws, as no altitude is drawn for it. With a lower limit the
    // next 9 would be taken as the highest flight index, outside its range of 18..30.
    EXPECT_EQ(s.platform.script.size(), 0u);
    EXPECT_EQ(s.app.adname.count(), 7);
    EXPECT_EQ(s.app.rndads, 6);
    EXPECT_EQ(s.app.adlat[6], 10.0);
    EXPECT_EQ(s.app.adalt[6], 500);
    EXPECT_GE(s.app.rndflights, 18);
    EXPECT_LE(s.app.rndflights, 30);
    checkInvariants(s.app);
}

TEST(RandomScenario, APhaseThatPlacedOneAerodromeRunsAgain) {
    ScriptedApp s;
    // AD01 is placed at 0/0, and the 100 repeats of that position are all rejected. One aerodrome
    // cannot give a flight two different ends, so the phase has to start over.
    s.platform.script = {0, 0, 10, 2, 0, 0, 1};
    for (int i = 0; i < 100; ++i) s.platform.script.insert(s.platform.script.end(), {0, 0});
    // The second phase starts again from AD01.
    s.platform.script.insert(s.platform.script.end(), {2, 3, 7, 4, 4, 9});
    s.app.Scenario8Random();
    EXPECT_EQ(s.app.adname[0], QStringLiteral("AD01"));
    EXPECT_EQ(s.app.adlat[0], 2.0);
    EXPECT_EQ(s.app.adlong[0], 3.0);
    // The altitude 700 comes from the second phase; the first one had drawn 1, that is 100, for
    // AD01.
    EXPECT_EQ(s.app.adalt[0], 700);
    EXPECT_EQ(s.app.adlat[1], 4.0);
    EXPECT_GE(s.app.adname.count(), 2);
    checkInvariants(s.app);
}

TEST(RandomScenario, LongitudesPastTheDateLineWrap) {
    ScriptedApp s;
    // Centre 0/180, span 20: longitudes are drawn from 170 to 190.
    s.platform.script = {0, 180, 20, 2, 0, 190, 0, 0, 180, 0, 0, 175, 0};
    s.app.Scenario8Random();
    // 190 - 360 = -170. Exactly 180 is kept as it is and does not become -180.
    EXPECT_EQ(s.app.adlong[0], -170.0);
    EXPECT_EQ(s.app.adlong[1], 180.0);
    EXPECT_EQ(s.app.adlong[2], 175.0);
    checkInvariants(s.app);
}

TEST(RandomScenario, DeparturesFromOneOriginKeepTwoMinutesApart) {
    ScriptedApp s;
    // Three aerodromes on a diagonal, then 6 as the highest flight index, the lowest value allowed
    // for a = 2.
    s.platform.script = {0, 0, 10, 2, -5, -5, 0, 0, 0, 0, 5, 5, 0, 6};
    // XY001: AD01 to AD02 at 0 s (no draw), a C172 at the lowest level.
    s.platform.script.insert(s.platform.script.end(), {0, 1, 0, 5});
    // XY002: from AD01 again; AD01 as destination is drawn again; 110 s is
    // too close to XY001, exactly 120 s is not. A B777 at its highest level.
    s.platform.script.insert(s.platform.script.end(), {0, 0, 2, 11, 12, 6, 41});
    // XY003: from AD01 at 0 s every time: after 99 refusals a new pair.
    s.platform.script.insert(s.platform.script.end(), {0, 1});
    // Each 0 is a departure at 0 s, which XY001 already holds at AD01. The next values are then
    // read as a new origin and destination, not as another departure.
    for (int i = 0; i < 99; ++i) s.platform.script.push_back(0);
    s.platform.script.insert(s.platform.script.end(), {1, 0, 0, 3, 10});
    s.app.Scenario8Random();
    // Empty although four more flights are generated: XY004 to XY007 come from the engine.
    EXPECT_EQ(s.platform.script.size(), 0u);
    EXPECT_EQ(s.app.flightactype[0], QStringLiteral("C172"));
    EXPECT_EQ(s.app.flightcrzalt[0], 5000);
    EXPECT_EQ(s.app.flightorig[1], QStringLiteral("AD01"));
    EXPECT_EQ(s.app.flightdest[1], QStringLiteral("AD03"));
    EXPECT_EQ(s.app.flightstd[1], 120);
    EXPECT_EQ(s.app.flightactype[1], QStringLiteral("B777"));
    EXPECT_EQ(s.app.flightcrzalt[1], 41000);
    EXPECT_EQ(s.app.flightname[2], QStringLiteral("XY003"));
    EXPECT_EQ(s.app.flightorig[2], QStringLiteral("AD02"));
    EXPECT_EQ(s.app.flightstd[2], 0);
    EXPECT_EQ(s.app.flightactype[2], QStringLiteral("F100"));
    EXPECT_EQ(s.app.flightcrzalt[2], 10000);
    EXPECT_EQ(s.app.rndflights, 6);
    checkInvariants(s.app);
}
