// Two application objects, each running its own scenario on its own thread
// at once, run as each runs alone: nothing of a run (the triangle work set,
// the cycle's scratch, the tables) is shared with another object. Under the
// thread sanitizer any memory the two share is reported.
#include "scenario_run.h"

#include <gtest/gtest.h>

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

RunResult run(const char* scenario, std::uint64_t seed, qint64 cycles) {
    TestApp t(seed);
    t.app.PrefsDefaults();
    // The cycle's hot zones on the running thread: the pool's engine is not
    // seen by the thread sanitizer (see tests/threads).
    t.app.hotzoneThreads = 1;
    startScenario(t.app, QString::fromLatin1(scenario));
    runToEnd(t.app, cycles);
    RunResult result;
    result.counters = countersOf(t.app);
    for (qint64 r = 0; r <= t.app.conflictrows.ubound(); ++r) result.conflictRows.append(t.app.conflictrows[r]);
    for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) {
        result.positions.push_back(t.app.routelat(f, 1));
        result.positions.push_back(t.app.routelong(f, 1));
    }
    return result;
}

TEST(ObjectsAtOnce, TwoObjectsOnTwoThreadsRunAsEachRunsAlone) {
    const struct {
        const char* scenario;
        std::uint64_t seed;
    } runs[] = {{"Random", 741}, {"Random", 5}};
    constexpr qint64 kCycles = 80;
    std::vector<RunResult> alone;
    for (const auto& r : runs) alone.push_back(run(r.scenario, r.seed, kCycles));
    for (const RunResult& result : alone) ASSERT_GT(result.counters.conf, 0) << "no conflict was resolved";
    ASSERT_FALSE(alone[0] == alone[1]) << "the two runs must differ to show whose is whose";

    std::vector<RunResult> together(std::size(runs));
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < std::size(runs); ++k) {
        threads.emplace_back([&, k] { together[k] = run(runs[k].scenario, runs[k].seed, kCycles); });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t k = 0; k < std::size(runs); ++k) {
        SCOPED_TRACE(::testing::Message() << runs[k].scenario << " seed " << runs[k].seed);
        EXPECT_EQ(together[k].counters, alone[k].counters);
        EXPECT_TRUE(together[k] == alone[k]) << "the run differs from the same run alone";
    }
}

}  // namespace
}  // namespace cvn::testing
