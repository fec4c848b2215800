// The cycle of the real window: the program's own Application with its main
// window, flights and conflicts lists and radar, on the desktop's own
// platform (QtPlatform: its paced event passes, its timers, its views), on
// Qt's offscreen platform unless QT_QPA_PLATFORM names another (xcb under
// Xvfb). Each case starts the application as the program does, loads its
// scenario, presses Run and then gives the simulation timer's ticks itself,
// one right after the other, letting the event loop run between two cycles
// as it runs between two ticks (the paints and list updates the cycle
// asked for). Cases: the 999-flight wide area through File › Import, and
// the wide areas of 1000 and 2000 flights loaded as the headless cases load
// them; over 240 cycles unless CORVANE_BENCH_CYCLES says otherwise.
//
// Counters: the mean, 95th percentile and worst cycle (the timer's action,
// milliseconds), the mean and worst time the event loop then took, the
// pumps per cycle and the longest stretch of a cycle without a pump, the
// processor time per simulated hour, and the run's counters, which equal
// those of the headless case of the same scenario (bench_cycle:
// BM_CycleImport999, BM_CycleWideArea/1000 and /2000). bench/real_window.sh
// runs both side by side.
//
// The preferences, desktop and scenario folders lie in a temporary home.
#include "desktop_passes.h"
#include "wide_area_scenarios.h"

#include <benchmark/benchmark.h>

#include "ui/main/application.h"
#include "ui/main/desktop_wiring.h"
#include "ui/main/guarded_application.h"
#include "ui/main/qt_platform.h"
#include "ui/main/window_main.h"
#include "ui/menu/menu_commands.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

qint64 cyclesWanted() {
    const char* value = std::getenv("CORVANE_BENCH_CYCLES");
    const qint64 cycles = value != nullptr ? std::atoll(value) : 0;
    return cycles > 0 ? cycles : 240;
}

// The program's Qt application, once per process, in a home of its own.
void desktopApplication() {
    static QTemporaryDir home;
    static bool made = false;
    if (made) return;
    made = true;
    const QByteArray path = home.path().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    QDir(home.path()).mkpath(QStringLiteral("Desktop"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_real_window";
    static char* argv[] = {name, nullptr};
    static cvn::GuardedApplication application(argc, argv);
    cvn::GuardedApplication::setApplicationName(QStringLiteral("Corvane"));
    cvn::GuardedApplication::setApplicationVersion(cvn::Corvane::shortVersion());
    cvn::GuardedApplication::setQuitOnLastWindowClosed(false);
}

// The desktop's platform as the program makes it. The import dialog is
// answered with the benchmark's file; a message box, which no case should
// show, is noted instead of waiting for a user; each pump is noted.
class BenchPlatform : public cvn::QtPlatform {
public:
    explicit BenchPlatform(cvn::bench::PumpLog& log) : log_(log) {}

    QString importPath;
    QStringList boxes;

    QString openFileDialog(const cvn::FileDialogRequest&) override { return importPath; }
    int messageBox(const cvn::MessageBoxRequest& request) override {
        boxes << request.text;
        return request.defaultButton;
    }
    void pumpEvents() override {
        log_.pumpBegins();
        QtPlatform::pumpEvents();
        log_.pumpEnds();
    }

private:
    cvn::bench::PumpLog& log_;
};

// What the event loop does between two ticks: everything the cycle left.
double eventLoopTurn() {
    const Clock::time_point start = Clock::now();
    QCoreApplication::processEvents();
    return millisecondsSince(start);
}

void chooseScenario(cvn::WindowMain& window, const QString& name) {
    const int row = window.PopupScene->findText(name);
    if (row >= 0) window.PopupScene->setCurrentIndex(row);
}

struct Figures {
    std::vector<double> cycleMs;
    std::vector<double> loopMs;
    double cpu = 0;
    double simulatedSeconds = 0;
    qint64 peakMoving = 0;
};

void setCounters(benchmark::State& state, Figures& f, const cvn::bench::PumpLog& pumps, const cvn::Corvane& app) {
    std::sort(f.cycleMs.begin(), f.cycleMs.end());
    const double n = static_cast<double>(std::max<std::size_t>(f.cycleMs.size(), 1));
    double total = 0;
    for (double ms : f.cycleMs) total += ms;
    double loopTotal = 0, loopWorst = 0;
    for (double ms : f.loopMs) {
        loopTotal += ms;
        loopWorst = std::max(loopWorst, ms);
    }
    const auto at = [&](double q) {
        return f.cycleMs.empty() ? 0.0 : f.cycleMs[static_cast<std::size_t>(q * static_cast<double>(f.cycleMs.size() - 1))];
    };
    state.counters["cycles/run"] = static_cast<double>(f.cycleMs.size());
    state.counters["peak_moving"] = static_cast<double>(f.peakMoving);
    state.counters["mean_ms"] = total / n;
    state.counters["p95_ms"] = at(0.95);
    state.counters["worst_ms"] = f.cycleMs.empty() ? 0.0 : f.cycleMs.back();
    state.counters["loop_mean_ms"] = loopTotal / n;
    state.counters["loop_worst_ms"] = loopWorst;
    state.counters["pumps/cycle"] = static_cast<double>(pumps.pumps) / n;
    state.counters["no_pump_ms"] = pumps.longest();
    state.counters["cpu_s_per_h"] = f.cpu / (std::max(f.simulatedSeconds, 1.0) / 3600);
    state.counters["conflicts"] = static_cast<double>(app.ctrconf);
    state.counters["solved"] = static_cast<double>(app.ctrsol);
    state.counters["acas"] = static_cast<double>(app.ctracas);
    state.counters["flights"] = static_cast<double>(app.flightCount());
}

void runRealWindow(benchmark::State& state, qint64 flights, bool imported) {
    desktopApplication();
    for (auto _ : state) {
        cvn::bench::PumpLog pumps;
        BenchPlatform platform(pumps);
        cvn::Application application(platform);
        cvn::MenuCommands& menus = cvn::wireDesktop(platform, application);
        application.Event_Open();
        // The intro's timer, without its two seconds; the armed one is
        // stopped, or two seconds into the run it would start the default
        // scenario over the benchmark's.
        platform.stopTimer(cvn::TimerId::Intro);
        application.timerFired(cvn::TimerId::Intro);
        eventLoopTurn();
        cvn::Corvane& app = application.corvane();
        cvn::WindowMain& window = application.windowMain();

        if (imported) {
            platform.importPath =
                QDir(platform.desktopFolder()).filePath(QString::fromLatin1(cvn::bench::kImportFileName));
            const QString problem = cvn::bench::writeWideAreaFile(platform.importPath, flights);
            if (!problem.isEmpty()) platform.boxes << problem;
            menus.MenuFileImport_Action();
        } else {
            chooseScenario(window, QStringLiteral("Box"));
            cvn::RandomEngine random = cvn::bench::wideAreaRandom(flights);
            cvn::testing::loadWideArea(app, random, flights);
            app.mainWin.fieldTotalText = QString::number(app.flightCount());
            app.platform().viewChanged(cvn::ViewChange::Restart);
        }
        eventLoopTurn();
        if (!platform.boxes.isEmpty()) {
            state.SkipWithError(qPrintable(platform.boxes.join(QStringLiteral(" / "))));
            break;
        }
        const qint64 loaded = app.flightCount();
        window.PushRunBrkCont->click();
        // The ticks come from here, back to back.
        platform.stopTimer(cvn::TimerId::Sim);
        eventLoopTurn();

        Figures figures;
        const qint64 cycles = cyclesWanted();
        for (qint64 n = 0; n < cycles && app.fRun; ++n) {
            qint64 moving = 0;
            for (qint64 f = 0; f <= app.flightname.ubound(); ++f) moving += app.isMoving(f) ? 1 : 0;
            figures.peakMoving = std::max(figures.peakMoving, moving);
            const double cpuStart = processCpuSeconds();
            const Clock::time_point start = Clock::now();
            pumps.cycleBegins();
            application.timerFired(cvn::TimerId::Sim);
            pumps.cycleEnds();
            figures.cycleMs.push_back(millisecondsSince(start));
            figures.loopMs.push_back(eventLoopTurn());
            figures.cpu += processCpuSeconds() - cpuStart;
            figures.simulatedSeconds += static_cast<double>(app.simspeed);
        }
        if (app.flightCount() != loaded) platform.boxes << QStringLiteral("another scenario was started during the run");
        if (!platform.boxes.isEmpty()) state.SkipWithError(qPrintable(platform.boxes.join(QStringLiteral(" / "))));
        setCounters(state, figures, pumps, app);
        cvn::unwireDesktop(platform);
    }
}

void BM_RealWindowImport999(benchmark::State& state) { runRealWindow(state, cvn::bench::kImportFlights, true); }
void BM_RealWindowWideArea(benchmark::State& state) { runRealWindow(state, state.range(0), false); }

BENCHMARK(BM_RealWindowImport999)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RealWindowWideArea)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
