// Whole runs of built-in and random scenarios: the run ends with every
// flight landed, the counters, the flights' conflict counts and the
// conflicts list agree, and no two flights are left in conflict at the end
// of a cycle unless the tower or ACAS has them.
#include "cycle_state.h"
#include "scenario_run.h"
#include "wide_area.h"

#include <gtest/gtest.h>

#include "core/texts.h"

namespace cvn::testing {
namespace {

struct Scenario {
    const char* name;
    std::uint64_t seed;  // for "Random"
};

struct Combination {
    qint64 rule, order;
};

const Combination kEveryCombination[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};

void checkIdentities(Corvane& app) {
    EXPECT_FALSE(app.fRun) << "the run did not end";
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
        EXPECT_EQ(app.flightphase[f], QStringLiteral("landed")) << "flight " << f + 1;
    }
    EXPECT_EQ(app.ctrdone, app.flightCount());

    qint64 towerRows = 0, acasRows = 0, solvedRows = 0;
    for (qint64 r = 0; r <= app.conflictrows.ubound(); ++r) {
        const QString solution = app.conflictrows[r][5];
        const qint64 candidate = app.conflictsol[r];
        if (solution == QStringLiteral("in TMA by Twr")) {
            ++towerRows;
        } else if (solution == QStringLiteral("ACAS")) {
            ++acasRows;
            EXPECT_EQ(candidate, 33) << "row " << r + 1;
        } else {
            ++solvedRows;
            EXPECT_GE(candidate, 1) << "row " << r + 1;
            EXPECT_LE(candidate, 32) << "row " << r + 1;
        }
    }
    EXPECT_EQ(app.ctrconf, app.ctrsol + app.ctracas + towerRows);
    EXPECT_EQ(app.ctrconf, app.conflictrows.count());
    EXPECT_EQ(app.ctrsol, solvedRows);
    EXPECT_EQ(app.ctracas, acasRows);

    qint64 counted = 0;
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) counted += app.flightconf[f];
    EXPECT_EQ(counted, 2 * app.ctrconf);
}

}  // namespace
}  // namespace cvn::testing

namespace cvn::testing {
namespace {

bool leftToTowerOrAcas(Corvane& app, qint64 f) {
    return textEq(app.flightstatus[f], QStringLiteral("TMA")) || textEq(app.flightstatus[f], QStringLiteral("ACAS"));
}

// Moving flights that have left their origin: those the cycle searches.
bool isSearched(Corvane& app, qint64 f) { return app.isMoving(f) && app.routedist(f, 0) != 0; }

// The second flight of a pair left to ACAS keeps the status word of the last
// candidate tried, although its route is restored, so the cycle pairs it no
// more until its next advance: its conflicts with the flights after it stay
// for that cycle. These are the flights of this cycle's ACAS rows.
QStringList secondFlightsLeftToAcas(Corvane& app, qint64 firstNewRow) {
    QStringList names;
    for (qint64 r = firstNewRow; r <= app.conflictrows.ubound(); ++r) {
        if (app.conflictrows[r][5] == QStringLiteral("ACAS")) {
            names << app.conflictrows[r][1].section(QLatin1Char('/'), 1);
        }
    }
    return names;
}

struct Separation {
    qint64 remaining = 0;  // pairs in conflict at the end of a cycle
    qint64 excused = 0;    // of those, pairs with a second flight of an ACAS pair
};

// Runs the scenario to its end; after every cycle every pair of searched
// flights that neither the tower nor ACAS has is searched once more on its
// final hot zones.
Separation runChecked(Corvane& app, const QString& scenario) {
    startScenario(app, scenario);
    Separation result;
    qint64 rowsBefore = 0;
    runToEnd(app, 3000, [&] {
        const QStringList acasSeconds = secondFlightsLeftToAcas(app, rowsBefore);
        rowsBefore = app.conflictrows.count();
        for (qint64 a = 0; a <= app.flightname.ubound(); ++a) {
            if (!isSearched(app, a) || leftToTowerOrAcas(app, a)) continue;
            for (qint64 b = a + 1; b <= app.flightname.ubound(); ++b) {
                if (!isSearched(app, b) || leftToTowerOrAcas(app, b)) continue;
                app.App40SearchConflict(a, b);
                if (!app.fConflict) continue;
                if (acasSeconds.contains(app.flightname[a]) || acasSeconds.contains(app.flightname[b])) {
                    ++result.excused;
                } else {
                    ++result.remaining;
                    ADD_FAILURE() << "cycle " << app.ctrcycle << ": flights " << a + 1 << " and " << b + 1
                                  << " still in conflict";
                }
            }
        }
    });
    return result;
}

struct RunCase {
    const char* scenario;
    std::uint64_t seed;
};

const RunCase kBuiltIn[] = {{"Box", 1}, {"Formation", 1}, {"Switzerland", 1}};
// Random scenarios of 10, 24, 48, 67 and 96 flights.
const RunCase kRandom[] = {{"Random", 4}, {"Random", 6}, {"Random", 5}, {"Random", 2}, {"Random", 741}};

void checkRun(const RunCase& c, qint64 rule, qint64 order) {
    SCOPED_TRACE(::testing::Message() << c.scenario << " seed " << c.seed << " rule " << rule << " order " << order);
    TestApp t(c.seed);
    Corvane& app = t.app;
    app.PrefsDefaults();
    app.pRule = rule;
    app.pOrder = order;
    const Separation separation = runChecked(app, QString::fromLatin1(c.scenario));
    checkIdentities(app);
    EXPECT_EQ(separation.remaining, 0);
    // Only the notice of a generated scenario is shown.
    for (const QString& text : t.platform.boxTexts()) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("A 'Random' scenario"))) << text.toStdString();
    }
}

TEST(WholeRun, BuiltInScenariosWithEveryRuleAndOrder) {
    for (const RunCase& c : kBuiltIn) {
        for (const Combination& k : kEveryCombination) checkRun(c, k.rule, k.order);
    }
}

TEST(WholeRun, RandomScenariosWithDefaultSettings) {
    for (const RunCase& c : kRandom) checkRun(c, 1, 1);
}

TEST(WholeRun, RandomScenariosWithEveryRuleAndOrder) {
    // The random scenarios of 24 and 67 flights have conflicts that the
    // tower does not take.
    for (const RunCase& c : {kRandom[1], kRandom[3]}) {
        for (const Combination& k : kEveryCombination) checkRun(c, k.rule, k.order);
    }
}

TEST(WholeRun, AcasSecondFlightKeepsItsConflictsForTheCycle) {
    // Formation with "Both" and "CRLD" leaves such conflicts: the check above
    // excuses exactly those.
    TestApp t;
    t.app.PrefsDefaults();
    t.app.pRule = 1;
    t.app.pOrder = 2;
    const Separation separation = runChecked(t.app, QStringLiteral("Formation"));
    EXPECT_EQ(separation.remaining, 0);
    EXPECT_GT(separation.excused, 0);
}

// End-of-run counters of the default settings, kept as regression figures.
TEST(WholeRun, CountersOfBoxAndFormation) {
    struct Expected {
        const char* scenario;
        RunCounters counters;
    };
    const Expected expected[] = {
        {"Box", {38, 8, 8, 0, 12, 20, 8}},
        {"Formation", {61, 41, 15, 26, 18, 1364, 41}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.scenario);
        TestApp t;
        t.app.PrefsDefaults();
        startScenario(t.app, QString::fromLatin1(e.scenario));
        runToEnd(t.app, 3000);
        EXPECT_EQ(countersOf(t.app), e.counters);
    }
}

// The fast search and prediction give the same numbers as the step-by-step
// ones: same scenario, same seed, same counters and conflicts list.
TEST(WholeRun, HoistedFormulasChangeNoCounter) {
    const RunCase cases[] = {{"Box", 1}, {"Formation", 1}, {"Switzerland", 1}, {"Random", 6}, {"Random", 3}};
    for (const RunCase& c : cases) {
        for (const Combination& k : kEveryCombination) {
            if (c.seed != 1 && !(k.rule == 1 && k.order == 1)) continue;
            SCOPED_TRACE(::testing::Message() << c.scenario << " seed " << c.seed << " rule " << k.rule << " order "
                                              << k.order);
            RunCounters counters[2];
            std::vector<QStringList> rows[2];
            for (int fast = 0; fast < 2; ++fast) {
                TestApp t(c.seed);
                t.app.PrefsDefaults();
                t.app.pRule = k.rule;
                t.app.pOrder = k.order;
                t.app.fFastConflict = fast == 1;
                startScenario(t.app, QString::fromLatin1(c.scenario));
                runToEnd(t.app, 3000);
                counters[fast] = countersOf(t.app);
                for (qint64 r = 0; r <= t.app.conflictrows.ubound(); ++r) rows[fast].push_back(t.app.conflictrows[r]);
            }
            EXPECT_EQ(counters[0], counters[1]);
            EXPECT_EQ(rows[0], rows[1]);
        }
    }
}

}  // namespace
}  // namespace cvn::testing

namespace cvn::testing {
namespace {

struct ThreadedRun {
    std::vector<CycleState> cycles;
    std::vector<QStringList> conflictRows;
};

// wideArea: 0 for a scenario of the program, else the flights of a
// wide-area scenario run over its first maxCycles cycles.
ThreadedRun runWithThreads(const RunCase& c, qint64 wideArea, qint64 maxCycles, qint64 threads) {
    TestApp t(c.seed);
    t.app.PrefsDefaults();
    t.app.hotzoneThreads = threads;
    startScenario(t.app, QString::fromLatin1(c.scenario));
    if (wideArea > 0) loadWideArea(t, wideArea);
    ThreadedRun run;
    runToEnd(t.app, maxCycles, [&] { run.cycles.push_back(stateOf(t.app)); });
    for (qint64 r = 0; r <= t.app.conflictrows.ubound(); ++r) run.conflictRows.push_back(t.app.conflictrows[r]);
    return run;
}

// The hot zones built on one thread and on many give the same run, cycle by
// cycle: positions, phases, statuses, list rows and counters.
TEST(WholeRun, OneThreadAndManyGiveTheSameRunCycleByCycle) {
    struct Case {
        RunCase run;
        qint64 wideArea, maxCycles;
    };
    const Case cases[] = {{{"Box", 1}, 0, 3000},         {{"Formation", 1}, 0, 3000},
                          {{"Switzerland", 1}, 0, 3000}, {{"Random", 741}, 0, 3000},  // 96 flights
                          {{"Box", 500}, 500, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.run.scenario << " seed " << c.run.seed << " wide area " << c.wideArea);
        const ThreadedRun one = runWithThreads(c.run, c.wideArea, c.maxCycles, 1);
        const ThreadedRun many = runWithThreads(c.run, c.wideArea, c.maxCycles, 8);
        ASSERT_EQ(one.cycles.size(), many.cycles.size());
        ASSERT_GT(one.conflictRows.size(), 0u);
        for (std::size_t n = 0; n < one.cycles.size(); ++n) {
            ASSERT_TRUE(one.cycles[n] == many.cycles[n]) << "cycle " << n + 1;
        }
        EXPECT_EQ(one.conflictRows, many.conflictRows);
    }
}

}  // namespace
}  // namespace cvn::testing
