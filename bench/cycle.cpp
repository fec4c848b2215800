// One simulation cycle and its steps (advance, hot zones, pair search,
// resolution), per scenario: a run goes from the start of the scenario to
// the landing of its last flight, or over its first cycles for the wide-area
// cases of a thousand flights and more and for the import of 999 flights.
// The counters give the mean, the 95th percentile and the worst cycle, the
// mean time of each step per cycle in milliseconds, the processor time per
// simulated hour, the pumps of the event passes per cycle and the longest
// stretch of a cycle without one, and how the pairs were dealt with.
//
// The event passes are the desktop's (desktop_passes.h): paced by the
// program's rule, each pump running the event loop, so that the figures
// describe the program the user runs; bench_real_window runs the same
// scenarios in the real window for comparison.
//
// CORVANE_BENCH_PROFILE=0 leaves the step profile off (the comparison of two
// builds runs that way, so that neither pays for the profile's clock reads).
// CORVANE_BENCH_CYCLES sets the cycles of the wide-area and import cases
// (240 unless told). The number of threads follows CORVANE_THREADS where
// the build reads it.
#include "desktop_passes.h"
#include "scenario_run.h"
#include "wide_area.h"
#include "wide_area_scenarios.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
    bool imported = false;    // the wide area's flights through a scenario file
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

// The pairs of the pair loop: passed over for their distance, for their
// altitudes, and searched (older builds do not count them).
template <typename Profile>
void notePairs(benchmark::State& state, const Profile& profile, double cycles) {
    if constexpr (requires { profile.pairsSearched; }) {
        state.counters["pairs_apart/cycle"] = static_cast<double>(profile.pairsApart) / cycles;
        state.counters["pairs_levels_apart/cycle"] = static_cast<double>(profile.pairsLevelsApart) / cycles;
        state.counters["pairs_searched/cycle"] = static_cast<double>(profile.pairsSearched) / cycles;
    }
}

// The run's scenario, started and running.
void startSource(cvn::testing::TestApp& t, const Source& source) {
    t.app.PrefsDefaults();
    cvn::testing::startScenario(t.app, QString::fromLatin1(source.scenario));
    if (source.imported) {
        const QString path = QDir(t.platform.desktopFolder()).filePath(QString::fromLatin1(cvn::bench::kImportFileName));
        const QString problem = cvn::bench::writeWideAreaFile(path, source.wideAreaFlights);
        if (!problem.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(problem));
        t.platform.openDialogAnswers.push_back(path);
        t.app.App81Import();
        t.app.fRun = true;
    } else if (source.wideAreaFlights > 0) {
        cvn::testing::loadWideArea(t, source.wideAreaFlights);
    }
}

void runCycles(benchmark::State& state, const Source& source) {
    std::vector<double> cycleMs;
    double processCpu = 0, threadCpu = 0, simulatedSeconds = 0;
    qint64 peak = 0;
    Corvane::CycleProfile profile;
    cvn::bench::PumpLog pumps;
    const bool withProfile = profileWanted();
    for (auto _ : state) {
        TestApp t(source.seed);
        startSource(t, source);
        t.app.fFastConflict = !source.stepByStep;
        cvn::bench::passLikeTheDesktop(t.platform, pumps);
        if (withProfile) t.app.cycleProfile = &profile;
        qint64 cycles = 0;
        while (t.app.fRun && cycles < source.maxCycles) {
            qint64 moving = 0;
            for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) moving += t.app.isMoving(f) ? 1 : 0;
            peak = std::max(peak, moving);
            const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const double threadStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            const auto start = std::chrono::steady_clock::now();
            pumps.cycleBegins();
            t.app.App20MainLoop();
            pumps.cycleEnds();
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
    state.counters["pumps/cycle"] = static_cast<double>(pumps.pumps) / n;
    state.counters["no_pump_ms"] = pumps.longest();
    state.counters["paced_passes"] = cvn::bench::pacedPasses() ? 1 : 0;
    if (withProfile) {
        const double pairs = pairLoopOf(profile);
        state.counters["advance_ms"] = profile.advance / 1000 / n;
        state.counters["hotzones_ms"] = profile.hotzones / 1000 / n;
        state.counters["pairs_ms"] = pairs / 1000 / n;
        state.counters["search_ms"] = (pairs - profile.resolution) / 1000 / n;
        state.counters["resolution_ms"] = profile.resolution / 1000 / n;
        notePairs(state, profile, n);
    }
}

// Wide-area runs of a thousand flights and more, and the import, are
// measured over their first 240 cycles (four simulated hours at the default
// speed) unless CORVANE_BENCH_CYCLES says otherwise.
qint64 wideAreaCycles() {
    const char* value = std::getenv("CORVANE_BENCH_CYCLES");
    const qint64 cycles = value != nullptr ? std::atoll(value) : 0;
    return cycles > 0 ? cycles : 240;
}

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
    runCycles(state, {"Box", static_cast<std::uint64_t>(flights), flights, false, wideAreaCycles()});
}
// The wide area of 999 flights as the user gets it: File › Import.
void BM_CycleImport999(benchmark::State& state) {
    runCycles(state, {"Box", 1, cvn::bench::kImportFlights, false, wideAreaCycles(), true});
}

BENCHMARK(BM_CycleBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleFormation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom96)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CycleRandom96StepByStep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CycleWideArea500)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CycleWideArea)->Arg(500)->Arg(1000)->Arg(2000)->Arg(3000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CycleImport999)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
