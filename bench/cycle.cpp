// One simulation cycle and its steps (advance, hot zones, pair search,
// resolution), per scenario: every run goes from the start of the scenario
// to the landing of its last flight; the counters give the mean and the
// worst cycle and the mean time of each step per cycle, in milliseconds.
#include "scenario_run.h"

#include "core/texts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using cvn::Corvane;
using cvn::testing::TestApp;

// Aerodromes on a grid over a wide area and flights between them of every
// built-in type, departing over two hours: many flights, most pairs far apart.
void loadWideArea(TestApp& t, qint64 flights) {
    Corvane& app = t.app;
    cvn::RandomEngine& random = t.platform.random;
    app.resetScenario();
    qint64 count = 0;
    for (qint64 row = 0; row < 8; ++row) {
        for (qint64 column = 0; column < 10; ++column) {
            app.adname.append(QStringLiteral("W") + cvn::padLeftZeros(QString::number(++count), 3));
            app.adlat.append(36.0 + 2.5 * static_cast<double>(row) + static_cast<double>(random.between(0, 9)) / 10);
            app.adlong.append(-5.0 + 3.0 * static_cast<double>(column) + static_cast<double>(random.between(0, 9)) / 10);
            app.adalt.append(random.between(0, 20) * 100);
        }
    }
    for (qint64 f = 0; f < flights; ++f) {
        const qint64 origin = random.between(0, count - 1);
        qint64 destination = origin;
        while (destination == origin) destination = random.between(0, count - 1);
        const qint64 type = random.between(0, app.actype.ubound());
        app.flightname.append(QStringLiteral("WA") + cvn::padLeftZeros(QString::number(f + 1), 4));
        app.flightorig.append(app.adname[origin]);
        app.flightdest.append(app.adname[destination]);
        app.flightstd.append(random.between(0, 120) * 60);
        app.getACdata(app.actype[type]);
        const qint64 highest = app.acmaxalt[type] / 1000;
        app.flightcrzalt.append(random.between(std::min<qint64>(10, highest), highest) * 1000);
        app.flightphase.append(QStringLiteral("boarding"));
        app.flightstatus.append(QString());
        app.flightdist.append(0.0);
        app.flighteta.append(0);
        app.flightconf.append(0);
    }
    app.App13InitAirspace();
    app.App13InitRoutings();
}

struct Source {
    const char* scenario;
    std::uint64_t seed;
    qint64 wideAreaFlights;  // 0: a scenario of the program
    bool stepByStep = false;  // the formulas without the hoisting, for comparison
};

void runCycles(benchmark::State& state, const Source& source) {
    double total = 0, worst = 0;
    qint64 cycles = 0, peak = 0;
    Corvane::CycleProfile profile;
    for (auto _ : state) {
        TestApp t(source.seed);
        t.app.PrefsDefaults();
        cvn::testing::startScenario(t.app, QString::fromLatin1(source.scenario));
        if (source.wideAreaFlights > 0) loadWideArea(t, source.wideAreaFlights);
        t.app.fFastConflict = !source.stepByStep;
        t.app.cycleProfile = &profile;
        while (t.app.fRun && t.app.ctrcycle < 5000) {
            qint64 moving = 0;
            for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) moving += t.app.isMoving(f) ? 1 : 0;
            peak = std::max(peak, moving);
            const auto start = std::chrono::steady_clock::now();
            t.app.App20MainLoop();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            total += ms;
            worst = std::max(worst, ms);
            ++cycles;
        }
        state.counters["conflicts"] = static_cast<double>(t.app.ctrconf);
        state.counters["solved"] = static_cast<double>(t.app.ctrsol);
        state.counters["acas"] = static_cast<double>(t.app.ctracas);
        state.counters["flights"] = static_cast<double>(t.app.flightCount());
    }
    const double n = static_cast<double>(std::max<qint64>(cycles, 1));
    state.counters["cycles/run"] = n / static_cast<double>(state.iterations());
    state.counters["peak_moving"] = static_cast<double>(peak);
    state.counters["mean_ms"] = total / n;
    state.counters["worst_ms"] = worst;
    state.counters["advance_ms"] = profile.advance / 1000 / n;
    state.counters["hotzones_ms"] = profile.hotzones / 1000 / n;
    state.counters["search_ms"] = profile.search / 1000 / n;
    state.counters["resolution_ms"] = profile.resolution / 1000 / n;
}

void BM_CycleBox(benchmark::State& state) { runCycles(state, {"Box", 1, 0}); }
void BM_CycleFormation(benchmark::State& state) { runCycles(state, {"Formation", 1, 0}); }
// Seeds whose random scenario has exactly 24, 48 and 96 flights.
void BM_CycleRandom24(benchmark::State& state) { runCycles(state, {"Random", 6, 0}); }
void BM_CycleRandom48(benchmark::State& state) { runCycles(state, {"Random", 5, 0}); }
void BM_CycleRandom96(benchmark::State& state) { runCycles(state, {"Random", 741, 0}); }
void BM_CycleRandom96StepByStep(benchmark::State& state) { runCycles(state, {"Random", 741, 0, true}); }
void BM_CycleWideArea500(benchmark::State& state) { runCycles(state, {"Box", 500, 500}); }

BENCHMARK(BM_CycleBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleFormation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CycleRandom96)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CycleRandom96StepByStep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CycleWideArea500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
