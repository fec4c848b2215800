// Application objects, each started on the calling thread and then running
// its scenario's cycles on a thread of its own, all at once, run as each
// runs alone: nothing of a cycle (the triangle work set, the cycle's
// scratch, the tables) is shared with another object. Under the thread
// sanitizer any memory two of them share is reported.
#include "scenario_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace cvn::testing {
namespace {

struct RunResult {
    RunCounters counters;
    QStringList conflictRows;
    std::vector<double> positions;
    bool operator==(const RunResult&) const = default;
};

// A scenario started, as the program starts one, on the calling thread.
struct StartedRun {
    StartedRun(const char* scenario, std::uint64_t seed, bool hoisted) : t(seed) {
        t.app.PrefsDefaults();
        t.app.fFastConflict = hoisted;
        // The cycle's hot zones on the running thread: the pool's engine is
        // not seen by the thread sanitizer (see tests/threads).
        t.app.hotzoneThreads = 1;
        startScenario(t.app, QString::fromLatin1(scenario));
    }

    RunResult cycles(qint64 count) {
        runToEnd(t.app, count);
        RunResult result;
        result.counters = countersOf(t.app);
        for (qint64 r = 0; r <= t.app.conflictrows.ubound(); ++r) result.conflictRows.append(t.app.conflictrows[r]);
        for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) {
            result.positions.push_back(t.app.routelat(f, 1));
            result.positions.push_back(t.app.routelong(f, 1));
        }
        return result;
    }

    TestApp t;
};

TEST(ObjectsAtOnce, ObjectsOnThreadsOfTheirOwnRunAsEachRunsAlone) {
    const struct {
        const char* scenario;
        std::uint64_t seed;
        bool hoisted;  // the two ways of predicting and searching, each on two threads at once
    } scenarios[] = {{"Random", 741, true}, {"Random", 99, false}, {"Random", 1000, true}, {"Random", 2, false}};
    constexpr qint64 kCycles = 80;
    std::vector<RunResult> alone;
    for (const auto& s : scenarios) alone.push_back(StartedRun(s.scenario, s.seed, s.hoisted).cycles(kCycles));
    for (const RunResult& result : alone) ASSERT_GT(result.counters.conf, 0) << "no conflict was resolved";
    for (std::size_t j = 0; j < alone.size(); ++j) {
        for (std::size_t k = j + 1; k < alone.size(); ++k) {
            ASSERT_FALSE(alone[j] == alone[k]) << "the runs must differ to show whose is whose";
        }
    }

    std::vector<std::unique_ptr<StartedRun>> runs;
    for (const auto& s : scenarios) runs.push_back(std::make_unique<StartedRun>(s.scenario, s.seed, s.hoisted));
    std::vector<RunResult> together(runs.size());
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        threads.emplace_back([&, k] { together[k] = runs[k]->cycles(kCycles); });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t k = 0; k < runs.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << scenarios[k].scenario << " seed " << scenarios[k].seed);
        EXPECT_EQ(together[k].counters, alone[k].counters);
        EXPECT_TRUE(together[k] == alone[k]) << "the run differs from the same run alone";
    }
}

}  // namespace
}  // namespace cvn::testing
