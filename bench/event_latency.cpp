// How long an event waits while cycles run: a 999-flight wide-area scenario
// (the most an import holds) runs cycle after cycle on the thread of the
// event loop, which lets events run between pairs as the program does (the
// desktop's paced event passes, desktop_passes.h); another thread posts an
// event to that loop every few milliseconds, and the counters give the mean,
// the 95th percentile and the longest wait from posting to handling, in
// milliseconds. A menu that opens within 100 ms of its key needs the longest
// wait well below that.
//
// Where a long wait comes from: the longest stretches of a cycle without a
// pump, at its start (the advance, the hot zones and the pair search's
// set-up, before its first pump), between two pumps, and at its end (the
// departures, the flights list and the window's values, after the last
// pump), with the longest hot-zone step of a cycle for comparison. After
// each cycle the radar is painted as the window paints it (display list over
// the backdrop, on the offscreen platform), between cycles as in the
// program, and the longest paint is reported too.
#include "desktop_passes.h"
#include "scenario_run.h"
#include "wide_area.h"

#include <benchmark/benchmark.h>

#include "radar/paint/radar_paint.h"

#include <QGuiApplication>
#include <QObject>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

QGuiApplication& eventLoopApplication() {
    static int argc = 1;
    static char name[] = "bench_event_latency";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    return application;
}

// Paints the radar as the canvas does after a cycle, in milliseconds.
double radarPaint(const cvn::Corvane& app, const QImage& backdrop) {
    const Clock::time_point start = Clock::now();
    QImage canvas = backdrop;
    QPainter painter(&canvas);
    cvn::paintDisplayList(painter, app);
    painter.end();
    return millisecondsBetween(start, Clock::now());
}

void BM_EventLatencyDuringCycles(benchmark::State& state) {
    eventLoopApplication();
    const qint64 flights = state.range(0);
    const qint64 cycles = state.range(1);
    std::vector<double> waits;
    qint64 peak = 0;
    cvn::bench::PumpLog pumps;
    double hotzones = 0;
    double paint = 0;
    for (auto _ : state) {
        cvn::testing::TestApp t(static_cast<std::uint64_t>(flights));
        t.app.PrefsDefaults();
        cvn::testing::startScenario(t.app, QStringLiteral("Box"));
        cvn::testing::loadWideArea(t, flights);
        const QImage backdrop = cvn::radarBackdrop(t.app);
        cvn::bench::passLikeTheDesktop(t.platform, pumps);

        QObject receiver;
        std::atomic<bool> running{true};
        std::thread poster([&] {
            while (running.load()) {
                const Clock::time_point posted = Clock::now();
                QMetaObject::invokeMethod(
                    &receiver,
                    [&waits, posted] {
                        waits.push_back(millisecondsBetween(posted, Clock::now()));
                    },
                    Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        for (qint64 n = 0; n < cycles && t.app.fRun; ++n) {
            qint64 moving = 0;
            for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) moving += t.app.isMoving(f) ? 1 : 0;
            peak = std::max(peak, moving);
            cvn::Corvane::CycleProfile profile;
            t.app.cycleProfile = &profile;
            pumps.cycleBegins();
            t.app.App20MainLoop();
            pumps.cycleEnds();
            hotzones = std::max(hotzones, profile.hotzones / 1000);
            t.app.cycleProfile = nullptr;
            paint = std::max(paint, radarPaint(t.app, backdrop));
            QCoreApplication::processEvents();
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
    state.counters["worst_head_ms"] = pumps.head;
    state.counters["worst_between_ms"] = pumps.between;
    state.counters["worst_tail_ms"] = pumps.tail;
    state.counters["worst_hotzones_ms"] = hotzones;
    state.counters["worst_radar_paint_ms"] = paint;
}

// 999 flights over the first 150 cycles, by when most of them are airborne.
BENCHMARK(BM_EventLatencyDuringCycles)->Args({999, 150})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
