// The pairs that the pair step and the candidate check pass over without a
// search are pairs the search finds clear: runs with every pair searched
// and runs with the shortcuts give the same run, cycle by cycle, also where
// the altitudes of two predictions come exactly to the vertical minimum,
// one foot inside it or one foot outside.
#include "cycle_state.h"

#include <gtest/gtest.h>

namespace cvn::testing {
namespace {

struct Aerodrome {
    const char* name;
    double lat, lon;
    qint64 alt;
};

struct Flight {
    QString name, type, origin, destination;
    qint64 departure, cruise;
};

// Replaces the scenario of a started run with the given tables and routes
// their flights, as a load does.
void loadTables(Corvane& app, const std::vector<Aerodrome>& aerodromes, const std::vector<Flight>& flights) {
    app.resetScenario();
    for (const Aerodrome& a : aerodromes) app.appendAerodrome({QString::fromLatin1(a.name), a.lat, a.lon, a.alt});
    for (const Flight& f : flights) {
        app.appendFlight({f.name, f.origin, f.destination, f.departure, f.cruise, f.type});
        app.appendFlightStartState();
    }
    app.App13InitAirspace();
    app.App13InitRoutings();
}

struct PrunedRun {
    std::vector<CycleState> cycles;
    std::vector<QStringList> conflictRows;
    Corvane::CycleProfile profile;
};

PrunedRun runTables(const std::vector<Aerodrome>& aerodromes, const std::vector<Flight>& flights, bool prune,
                    bool fast) {
    TestApp t;
    t.app.PrefsDefaults();
    startScenario(t.app, QStringLiteral("Box"));
    loadTables(t.app, aerodromes, flights);
    t.app.fPrunePairs = prune;
    t.app.fFastConflict = fast;
    PrunedRun run;
    t.app.cycleProfile = &run.profile;
    runToEnd(t.app, 3000, [&] { run.cycles.push_back(stateOf(t.app)); });
    t.app.cycleProfile = nullptr;
    EXPECT_FALSE(t.app.fRun) << "the run did not end";
    for (qint64 r = 0; r <= t.app.conflictrows.ubound(); ++r) run.conflictRows.push_back(t.app.conflictrows[r]);
    return run;
}

// Runs the tables with every pair searched and with the shortcuts, and
// expects the same run; returns the run with the shortcuts.
PrunedRun expectSameRunPrunedOrNot(const std::vector<Aerodrome>& aerodromes, const std::vector<Flight>& flights,
                                   bool fast = true) {
    const PrunedRun searched = runTables(aerodromes, flights, false, fast);
    const PrunedRun pruned = runTables(aerodromes, flights, true, fast);
    EXPECT_EQ(searched.profile.pairsApart + searched.profile.pairsLevelsApart, 0);
    EXPECT_EQ(searched.cycles.size(), pruned.cycles.size());
    for (std::size_t n = 0; n < std::min(searched.cycles.size(), pruned.cycles.size()); ++n) {
        if (!(searched.cycles[n] == pruned.cycles[n])) {
            ADD_FAILURE() << "cycle " << n + 1 << " differs";
            break;
        }
    }
    EXPECT_EQ(searched.conflictRows, pruned.conflictRows);
    EXPECT_LT(pruned.profile.pairsSearched, searched.profile.pairsSearched);
    return pruned;
}

// Two flights head-on along the equator, the second one's cruise level
// exactly the vertical minimum below the first one's, one foot inside or
// one foot outside. Both cruising when they meet, their bands are single
// altitudes; climbing, the top of the second one's band touches the
// first one's level. Once in reach, a pair whose bands are the minimum or
// more apart is passed over without a distance.
TEST(PairPruning, LevelsExactlyAtTheVerticalMinimumOneFootInsideOrOutside) {
    const std::vector<Aerodrome> ends = {
        {"WEST", 0.0, 0.0, 0}, {"EAST", 0.0, 10.0, 0}, {"HALF", 0.0, 6.0, 0}, {"NEAR", 0.0, 1.0, 0}};
    const struct {
        const char* what;
        Flight first, second;  // the second's level is the minimum below the first's, plus the offset
        qint64 offset;
        bool conflict;
    } cases[] = {
        // Two A320s leaving at once over 600 NM meet half-way, both cruising.
        {"cruising, exactly 1000 ft apart", {"HIGH", "A320", "WEST", "EAST", 0, 35000},
         {"LOW", "A320", "EAST", "WEST", 0, 0}, 0, false},
        {"cruising, one foot inside", {"HIGH", "A320", "WEST", "EAST", 0, 35000},
         {"LOW", "A320", "EAST", "WEST", 0, 0}, 1, true},
        {"cruising, one foot outside", {"HIGH", "A320", "WEST", "EAST", 0, 35000},
         {"LOW", "A320", "EAST", "WEST", 0, 0}, -1, false},
        // An F100 that climbs towards the A320 and meets it just level.
        {"climbing to exactly 1000 ft below", {"LEVEL", "A320", "WEST", "EAST", 0, 20000},
         {"CLIMB", "F100", "HALF", "NEAR", 1200, 0}, 0, false},
        {"climbing to one foot inside", {"LEVEL", "A320", "WEST", "EAST", 0, 20000},
         {"CLIMB", "F100", "HALF", "NEAR", 1200, 0}, 1, true},
        {"climbing to one foot outside", {"LEVEL", "A320", "WEST", "EAST", 0, 20000},
         {"CLIMB", "F100", "HALF", "NEAR", 1200, 0}, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Flight second = c.second;
        second.cruise = c.first.cruise - 1000 + c.offset;
        const PrunedRun run = expectSameRunPrunedOrNot(ends, {c.first, second});
        ASSERT_FALSE(run.cycles.empty());
        EXPECT_EQ(run.cycles.back().counters.conf > 0, c.conflict);
        if (!c.conflict) {
            EXPECT_GT(run.profile.pairsLevelsApart, 0);
        }
    }
}

// The first flight of a resolved pair goes on being paired in the same
// cycle, on its new prediction. Here the resolution climbs it towards a
// flight that cruises beside it, 20 NM to the north and 1500 ft higher:
// before the climb their altitudes were the vertical minimum apart, after it
// they are not, so their pair is searched (and found clear), never passed
// over for the levels of a prediction that is gone.
TEST(PairPruning, AResolvedFirstFlightIsPairedOnItsNewPrediction) {
    const double north = 20.0 / 60;
    const std::vector<Aerodrome> ends = {
        {"WEST", 0.0, 0.0, 0}, {"EAST", 0.0, 10.0, 0}, {"WNOR", north, 0.0, 0}, {"ENOR", north, 10.0, 0}};
    const std::vector<Flight> flights = {{"UP", "A320", "WEST", "EAST", 0, 20000},
                                         {"DOWN", "A320", "EAST", "WEST", 0, 20000},
                                         {"BESIDE", "A320", "WNOR", "ENOR", 0, 21500}};
    expectSameRunPrunedOrNot(ends, flights);

    TestApp t;
    t.app.PrefsDefaults();
    startScenario(t.app, QStringLiteral("Box"));
    loadTables(t.app, ends, flights);
    Corvane::CycleProfile profile;
    t.app.cycleProfile = &profile;
    qint64 resolutions = 0;
    while (t.app.fRun && t.app.ctrcycle < 3000) {
        profile = {};
        t.app.App20MainLoop();
        if (t.app.ctrsol == 0) continue;
        ++resolutions;
        SCOPED_TRACE(::testing::Message() << "cycle " << t.app.ctrcycle);
        ASSERT_EQ(t.app.ctrsol, 1);
        ASSERT_EQ(t.app.conflictrows.count(), 1);
        // UP climbed and DOWN descended, both of them now out of the search.
        ASSERT_TRUE(t.app.flightstatus[0].startsWith(QLatin1Char('C')));
        ASSERT_TRUE(t.app.flightstatus[1].startsWith(QLatin1Char('D')));
        // UP with DOWN, then UP with BESIDE.
        EXPECT_EQ(profile.pairsSearched, 2);
        EXPECT_EQ(profile.pairsLevelsApart, 0);
        break;
    }
    t.app.cycleProfile = nullptr;
    EXPECT_EQ(resolutions, 1);
}

// Many flights in a small area at cruise levels a whole number of thousand
// feet apart, or one foot more or less: most pairs that meet are exactly at
// the minimum or one foot either side, climbing, cruising and descending.
std::vector<Flight> crowdedLevels(std::vector<Aerodrome>& aerodromes, std::uint64_t seed) {
    static const char* const names[] = {"LSAA", "LSAB", "LSAC", "LSAD", "LSAE", "LSAF", "LSAG", "LSAH", "LSAI"};
    RandomEngine random(seed);
    aerodromes.clear();
    for (qint64 k = 0; k < 9; ++k) {
        aerodromes.push_back({names[k], 46.0 + 1.5 * static_cast<double>(k / 3), 6.0 + 2.0 * static_cast<double>(k % 3),
                              random.between(0, 3) * 500});
    }
    const char* const types[] = {"A320", "F100", "B777", "S340"};
    std::vector<Flight> flights;
    for (qint64 f = 0; f < 40; ++f) {
        const qint64 origin = random.between(0, 8);
        qint64 destination = origin;
        while (destination == origin) destination = random.between(0, 8);
        const QString type = QString::fromLatin1(types[random.between(0, 3)]);
        const qint64 level = random.between(12, 24) * 1000 + random.between(-1, 1);
        flights.push_back({QStringLiteral("F%1").arg(f + 1), type, QString::fromLatin1(aerodromes[origin].name),
                           QString::fromLatin1(aerodromes[destination].name), random.between(0, 40) * 60, level});
    }
    return flights;
}

TEST(PairPruning, CrowdedLevelsOneFootEitherSideOfTheMinimum) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        for (const bool fast : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << (fast ? " fast" : " step by step"));
            std::vector<Aerodrome> aerodromes;
            const std::vector<Flight> flights = crowdedLevels(aerodromes, seed);
            const PrunedRun run = expectSameRunPrunedOrNot(aerodromes, flights, fast);
            ASSERT_FALSE(run.cycles.empty());
            EXPECT_GT(run.cycles.back().counters.conf, 0);
            if (fast) {
                EXPECT_GT(run.profile.pairsLevelsApart, 0);
            }
        }
    }
}

}  // namespace
}  // namespace cvn::testing
