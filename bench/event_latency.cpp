// How long an event waits while cycles run: a 999-flight wide-area scenario
// (the most an import holds) runs cycle after cycle on the thread of the
// event loop, which lets events run between pairs as the program does
// (QCoreApplication::processEvents at every pass); another thread posts an
// event to that loop every few milliseconds, and the counters give the mean,
// the 95th percentile and the longest wait from posting to handling, in
// milliseconds. A menu that opens within 100 ms of its key needs the longest
// wait well below that.
#include "scenario_run.h"
#include "wide_area.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QCoreApplication& eventLoopApplication() {
    static int argc = 1;
    static char name[] = "bench_event_latency";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

void BM_EventLatencyDuringCycles(benchmark::State& state) {
    eventLoopApplication();
    const qint64 flights = state.range(0);
    const qint64 cycles = state.range(1);
    std::vector<double> waits;
    qint64 peak = 0;
    for (auto _ : state) {
        cvn::testing::TestApp t(static_cast<std::uint64_t>(flights));
        t.app.PrefsDefaults();
        cvn::testing::startScenario(t.app, QStringLiteral("Box"));
        cvn::testing::loadWideArea(t, flights);
        t.platform.onPump = [] { QCoreApplication::processEvents(); };

        QObject receiver;
        std::atomic<bool> running{true};
        std::thread poster([&] {
            while (running.load()) {
                const Clock::time_point posted = Clock::now();
                QMetaObject::invokeMethod(
                    &receiver,
                    [&waits, posted] {
                        waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
                    },
                    Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        for (qint64 n = 0; n < cycles && t.app.fRun; ++n) {
            qint64 moving = 0;
            for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) moving += t.app.isMoving(f) ? 1 : 0;
            peak = std::max(peak, moving);
            t.app.App20MainLoop();
        }
        running = false;
        poster.join();
        QCoreApplication::processEvents();
    }
    std::sort(waits.begin(), waits.end());
    double total = 0;
    for (double w : waits) total += w;
    const auto at = [&](double q) {
        return waits.empty() ? 0.0 : waits[static_cast<std::size_t>(q * static_cast<double>(waits.size() - 1))];
    };
    state.counters["events"] = static_cast<double>(waits.size());
    state.counters["peak_moving"] = static_cast<double>(peak);
    state.counters["mean_wait_ms"] = waits.empty() ? 0.0 : total / static_cast<double>(waits.size());
    state.counters["p95_wait_ms"] = at(0.95);
    state.counters["worst_wait_ms"] = waits.empty() ? 0.0 : waits.back();
}

// 999 flights over the first 150 cycles, by when most of them are airborne.
BENCHMARK(BM_EventLatencyDuringCycles)->Args({999, 150})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
