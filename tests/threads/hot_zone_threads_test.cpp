// The cycle builds the hot zones of different flights on different threads
// at once: a flight's prediction may write only its own flight's rows and
// scratch of its own. Here plain threads, whose start and join the
// thread sanitizer sees, build disjoint sets of flights at once, so under
// that sanitizer any memory two predictions share is reported; in every
// build the tables come out the same, to the last bit, as built on one
// thread.
#include "scenario_run.h"
#include "wide_area.h"

#include <gtest/gtest.h>

#include "conflict/prediction_state.h"
#include "core/notice_deferral.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace cvn::testing {
namespace {

// What one flight's prediction raised: its notices, and the error that
// ended it, as the calling thread would report it.
struct Outcome {
    QStringList notices;
    QString error;
    bool operator==(const Outcome&) const = default;
};

Outcome predict(Corvane& app, qint64 f) {
    Outcome outcome;
    NoticeDeferral deferral(outcome.notices);
    try {
        app.App31CreateHotzone(f);
    } catch (const DeferredFatal&) {
        outcome.error = QStringLiteral("fatal");
    } catch (const CorvaneError& error) {
        outcome.error = QString::fromStdString(error.what()) + u'|' + error.stack().join(u'|');
    }
    return outcome;
}

std::vector<qint64> movingFlights(Corvane& app) {
    std::vector<qint64> flights;
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
        if (app.isMoving(f)) flights.push_back(f);
    }
    return flights;
}

// Not a value a prediction writes: a row a prediction should have written
// and did not keeps it.
constexpr double kUnwritten = -777.25;

// Every element of the moving flights' hot zones set to kUnwritten, so that
// the tables show which rows the next build wrote.
void blankHotzones(Corvane& app, const std::vector<qint64>& flights) {
    for (qint64 f : flights) {
        for (qint64 t = 0; t <= app.hotlat.ubound(2); ++t) {
            app.hotlat(f, t) = kUnwritten;
            app.hotlong(f, t) = kUnwritten;
            app.hotalt(f, t) = -777;
        }
        app.hotzoneWritten(f);
    }
}

std::vector<Outcome> buildOnOneThread(Corvane& app, const std::vector<qint64>& flights) {
    std::vector<Outcome> outcomes;
    for (qint64 f : flights) outcomes.push_back(predict(app, f));
    return outcomes;
}

// Dealt round robin, so that neighbouring rows are built on different
// threads; sized first, as the cycle does, so that the predictions only
// read the tables' sizes.
std::vector<Outcome> buildOnThreads(Corvane& app, const std::vector<qint64>& flights, std::size_t threads) {
    conflict::fitPredictionFacts(app);
    std::vector<Outcome> outcomes(flights.size());
    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < threads; ++w) {
        workers.emplace_back([&app, &flights, &outcomes, threads, w] {
            for (std::size_t k = w; k < flights.size(); k += threads) outcomes[k] = predict(app, flights[k]);
        });
    }
    for (std::thread& worker : workers) worker.join();
    return outcomes;
}

// The tables a prediction writes, bit by bit (the caches hold not-a-number
// for unknown elements, which compares unequal as a number).
struct Tables {
    std::vector<std::uint64_t> bits;
    std::vector<qint64> altitudes, ends;
    bool operator==(const Tables&) const = default;
};

Tables tablesOf(Corvane& app) {
    Tables tables;
    for (Grid<double>* grid : {&app.hotlat, &app.hotlong, &app.hotcachelat, &app.hotsincolat, &app.hotcoscolat}) {
        for (qint64 f = 0; f <= grid->ubound(1); ++f) {
            for (qint64 t = 0; t <= grid->ubound(2); ++t) {
                tables.bits.push_back(std::bit_cast<std::uint64_t>((*grid)(f, t)));
            }
        }
    }
    for (qint64 f = 0; f <= app.hotalt.ubound(1); ++f) {
        for (qint64 t = 0; t <= app.hotalt.ubound(2); ++t) tables.altitudes.push_back(app.hotalt(f, t));
    }
    for (qint64 f = 0; f <= app.hotend.ubound(); ++f) {
        tables.ends.push_back(app.hotend[f]);
        tables.bits.push_back(std::bit_cast<std::uint64_t>(app.hotmove[f]));
    }
    return tables;
}

// Two runs of one scenario in step, the cycle itself on one thread, that
// build every moving flight's hot zone again from the same blanked tables:
// one run on one thread, the other on several at once.
class RunsInStep {
public:
    RunsInStep(const char* scenario, std::uint64_t seed, qint64 wideArea, bool hoisted) : one_(seed), many_(seed) {
        for (TestApp* t : {&one_, &many_}) {
            t->app.PrefsDefaults();
            t->app.hotzoneThreads = 1;
            t->app.fFastConflict = hoisted;
            startScenario(t->app, QString::fromLatin1(scenario));
            if (wideArea > 0) loadWideArea(*t, wideArea);
        }
    }

    bool running() const { return one_.app.fRun; }

    void cycle() {
        one_.app.App20MainLoop();
        many_.app.App20MainLoop();
        ASSERT_EQ(countersOf(one_.app), countersOf(many_.app));
    }

    // The same change to both runs.
    void change(const std::function<void(Corvane&)>& what) {
        what(one_.app);
        what(many_.app);
    }

    std::vector<qint64> moving() { return movingFlights(one_.app); }

    // The flights built, with what each raised.
    std::vector<Outcome> buildBothWays(std::size_t threads) {
        const std::vector<qint64> flights = movingFlights(one_.app);
        EXPECT_EQ(flights, movingFlights(many_.app));
        blankHotzones(one_.app, flights);
        blankHotzones(many_.app, flights);
        const std::vector<Outcome> alone = buildOnOneThread(one_.app, flights);
        const std::vector<Outcome> together = buildOnThreads(many_.app, flights, threads);
        EXPECT_TRUE(alone == together) << "the flights raised other notices or errors";
        EXPECT_TRUE(tablesOf(one_.app) == tablesOf(many_.app)) << "the hot zones differ";
        return alone;
    }

private:
    TestApp one_, many_;
};

struct Case {
    const char* scenario;
    std::uint64_t seed;
    qint64 wideArea;  // 0: the scenario itself, else this many wide-area flights
    qint64 cycles;
    qint64 every;     // build both ways after every this many cycles
};

TEST(HotZoneThreads, DisjointFlightsOnSeveralThreadsBuildWhatOneThreadBuilds) {
    // Random 741: 96 flights, many in the air at once; Formation: flights
    // that share their routes; the wide area: tables sized by a scenario
    // loaded after the start.
    const Case cases[] = {{"Random", 741, 0, 60, 20}, {"Formation", 1, 0, 60, 20}, {"Box", 500, 200, 60, 30}};
    for (const Case& c : cases) {
        for (bool hoisted : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.scenario << " seed " << c.seed << " wide area " << c.wideArea
                                              << (hoisted ? " hoisted" : " step by step"));
            RunsInStep runs(c.scenario, c.seed, c.wideArea, hoisted);
            std::size_t built = 0;
            for (qint64 cycle = 1; cycle <= c.cycles && runs.running(); ++cycle) {
                SCOPED_TRACE(::testing::Message() << "cycle " << cycle);
                ASSERT_NO_FATAL_FAILURE(runs.cycle());
                if (cycle % c.every == 0) built += runs.buildBothWays(4).size();
                // The first cycle that differs says all there is to say.
                if (::testing::Test::HasFailure()) return;
            }
            EXPECT_GT(built, 0u) << "no flight was moving at a compared cycle";
        }
    }
}

// Flights whose prediction ends in an error, or in a notice that ends the
// program, among flights that predict normally: each thread keeps its own
// flights' notices and errors, and they come out as on one thread.
TEST(HotZoneThreads, NoticesAndErrorsStayWithTheirFlights) {
    // The step-by-step prediction reports the unsolvable triangle in a
    // notice; the hoisted one meets the not-a-number as an error of its own.
    const struct {
        bool hoisted;
        bool notices;
    } ways[] = {{false, true}, {true, false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.hoisted ? "hoisted" : "step by step");
        RunsInStep runs("Random", 741, 0, way.hoisted);
        for (qint64 cycle = 1; cycle <= 20; ++cycle) ASSERT_NO_FATAL_FAILURE(runs.cycle());
        const std::vector<qint64> flights = runs.moving();
        ASSERT_GE(flights.size(), 12u);
        runs.change([&flights](Corvane& app) {
            for (std::size_t k = 0; k < flights.size(); k += 3) {
                const qint64 f = flights[k];
                if (k % 2 == 0) {
                    // A point no triangle can be solved to.
                    app.routelat(f, 2) = std::nan("");
                } else {
                    // A route that claims more points than its table holds,
                    // flown so fast that the prediction reaches past them.
                    app.routectr[f] = app.routelat.ubound(2) + 3;
                    app.flightclbspd[f] = app.flightcrzspd[f] = app.flightdescspd[f] = 1000000;
                }
            }
        });
        const std::vector<Outcome> outcomes = runs.buildBothWays(4);
        qint64 noticed = 0, failed = 0, normal = 0;
        for (const Outcome& outcome : outcomes) {
            noticed += outcome.notices.isEmpty() ? 0 : 1;
            failed += outcome.error.isEmpty() ? 0 : 1;
            normal += outcome == Outcome{} ? 1 : 0;
        }
        EXPECT_EQ(noticed > 0, way.notices);
        EXPECT_GT(failed, 0);
        EXPECT_GT(normal, 0);
    }
}

}  // namespace
}  // namespace cvn::testing
