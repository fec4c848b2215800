// One simulation cycle and its steps (advance, hot zones, pair search,
// resolution), per scenario: a run goes from the start of the scenario to
// the landing of its last flight, or over its first cycles for the wide-area
// cases of a thousand flights and more. The counters give the mean, the 95th
// percentile and the worst cycle, the mean time of each step per cycle in
// milliseconds, and the processor time per simulated hour.
//
// CORVANE_BENCH_PROFILE=0 leaves the step profile off (the comparison of two
// builds runs that way, so that neither pays for the profile's clock reads).
// The number of threads follows CORVANE_THREADS where the build reads it.
#include "scenario_run.h"
#include "wide_area.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using cvn::Corvane;
using cvn::testing::TestApp;

struct Source {
    const char* scenario;
    std::uint64_t seed;
    qint64 wideAreaFlights;   // 0: a scenario of the program
    bool stepByStep = false;  // the formulas without the hoisting, for comparison
    qint64 maxCycles = 5000;
};

double cpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool profileWanted() {
    const char* value = std::getenv("CORVANE_BENCH_PROFILE");
    return value == nullptr || std::string(value) != "0";
}

// The pair loop as a whole; older builds time only the searches in it.
template <typename Profile>
double pairLoopOf(const Profile& profile) {
    if constexpr (requires { profile.pairs; }) {
        return profile.pairs;
    } else {
        return profile.search + profile.resolution;
    }
}

// Nobody uses the window: no event is ever pending at a pass (older builds
// cannot be told and pump at every pass).
template <typename Platform>
void nothingPending(Platform& platform) {
    if constexpr (requires { platform.pendingAnswer; }) platform.pendingAnswer = [] { return false; };
}

void runCycles(benchmark::State& state, const Source& source) {
    std::vector<double> cycleMs;
    double processCpu = 0, threadCpu = 0, simulatedSeconds = 0;
    qint64 peak = 0;
    Corvane::CycleProfile profile;
    const bool withProfile = profileWanted();
    for (auto _ : state) {
        TestApp t(source.seed);
        t.app.PrefsDefaults();
        cvn::testing::startScenario(t.app, QString::fromLatin1(source.scenario));
        if (source.wideAreaFlights > 0) cvn::testing::loadWideArea(t, source.wideAreaFlights);
        t.app.fFastConflict = !source.stepByStep;
        nothingPending(t.platform);
        if (withProfile) t.app.cycleProfile = &profile;
        qint64 cycles = 0;
        while (t.app.fRun && cycles < source.maxCycles) {
            qint64 moving = 0;
            for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) moving += t.app.isMoving(f) ? 1 : 0;
            peak = std::max(peak, moving);
            const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const double threadStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            const auto start = std::chrono::steady_clock::now();
            t.app.App20MainLoop();
            cycleMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            threadCpu += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart;
            processCpu += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
            simulatedSeconds += static_cast<double>(t.app.simspeed);
            ++cycles;
        }
        state.counters["conflicts"] = static_cast<double>(t.app.ctrconf);
        state.counters["solved"] = static_cast<double>(t.app.ctrsol);
        state.counters["acas"] = static_cast<double>(t.app.ctracas);
        state.counters["flights"] = static_cast<double>(t.app.flightCount());
    }
    const double n = static_cast<double>(std::max<std::size_t>(cycleMs.size(), 1));
    double total = 0;
    for (double ms : cycleMs) total += ms;
    std::vector<double> sorted = cycleMs;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
        return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
    };
    const double hours = std::max(simulatedSeconds, 1.0) / 3600;
    state.counters["cycles/run"] = n / static_cast<double>(state.iterations());
    state.counters["peak_moving"] = static_cast<double>(peak);
    state.counters["mean_ms"] = total / n;
    state.counters["p95_ms"] = at(0.95);
    state.counters["worst_ms"] = sorted.empty() ? 0.0 : sorted.back();
    state.counters["cpu_s_per_h"] = processCpu / hours;
    state.counters["thread_cpu_s_per_h"] = threadCpu / hours;
    if (withProfile) {
        const double pairs = pairLoopOf(profile);
        state.counters["advance_ms"] = profile.advance / 1000 / n;
        state.counters["hotzones_ms"] = profile.hotzones / 1000 / n;
        state.counters["pairs_ms"] = pairs / 1000 / n;
        state.counters["search_ms"] = (pairs - profile.resolution) / 1000 / n;
        state.counters["resolution_ms"] = profile.resolution / 1000 / n;
    }
}

// Wide-area runs of a thousand flights and more are measured over their
// first 240 cycles (four simulated hours at the default speed).
constexpr qint64 kWideAreaCycles = 240;

void BM_CycleBox(benchmark::State& state) { runCycles(state, {"Box", 1, 0}); }
void BM_CycleFormation(benchmark::State& state) { runCycles(state, {"Formation", 1, 0}); }
// Seeds whose random scenario has exactly 24, 48 and 96 flights.
void BM_CycleRandom24(benchmark::State& state) { runCycles(state, {"Random", 6, 0}); }
void BM_CycleRandom48(benchmark::State& state) { runCycles(state, {"Random", 5, 0}); }
void BM_CycleRandom96(benchmark::State& state) { runCycles(state, {"Random", 741, 0}); }
void BM_CycleRandom96StepByStep(benchmark::State& state) { runCycles(state, {"Random", 741, 0, true}); }
void BM_CycleWideArea500(benchmark::State& state) { runCycles(state, {"Box", 500, 500}); }
void BM_CycleWideArea(benchmark::State& state) {
    const qint64 flights = state.range(0);
    runCycles(state, {"Box", static_cast<std::uint64_t>(flights), flights, false, kWideAreaCycles});
}

BENCHMARK(BM_CycleBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleFormation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom96)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CycleRandom96StepByStep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CycleWideArea500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CycleWideArea)->Arg(500)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
