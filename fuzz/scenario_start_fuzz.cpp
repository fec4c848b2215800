// Fuzz target of a scenario file's start and run. Whatever the bytes, a file
// that the reader accepts must start and run without ending the program: its
// tables are taken as the preferences window's Save takes them, the scenario
// is started the way the program starts it, and a bounded number of cycles
// is run. A fatal notice ends the process, which the quiet platform turns
// into a crash.
#include "core/corvane.h"
#include "fuzz_platform.h"
#include "scenariofile/scenario_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace cvn;

// More flights only make a run slower: the pair search grows with their
// square, and a few flights already meet, turn, climb and land.
constexpr qint64 kMostFlights = 12;
// Cycles of one run at most: with the sanitizers, a dozen flights take well
// under a second for them.
constexpr qint64 kMostCycles = 250;

// Set CORVANE_FUZZ_VERBOSE to see what became of each input run by hand,
// with the text of every notice shown on the way.
const bool kVerbose = std::getenv("CORVANE_FUZZ_VERBOSE") != nullptr;

class NoticePlatform : public fuzzing::QuietPlatform {
public:
    int messageBox(const MessageBoxRequest& request) override {
        if (kVerbose) std::fprintf(stderr, "notice: %s\n", request.text.toUtf8().constData());
        return QuietPlatform::messageBox(request);
    }
};

struct Fixture {
    NoticePlatform platform;
    Corvane app{platform};
    Fixture() {
        app.App02Definitions();
        app.PrefsDefaults();
        // Every hot zone on this thread: the run stays reproducible and the
        // fuzzer's time goes into the inputs, not into handing jobs over.
        app.hotzoneThreads = 1;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    Corvane& app = fixture.app;
    // A file without a speed line runs at the speed that was set before; a
    // large step gets a run far in few cycles.
    app.simspeed = 300;

    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    scenariofile::StagedScenario staged;
    scenariofile::ReadProblem problem;
    if (!scenariofile::readScenarioBytes(app, bytes, staged, problem)) {
        if (kVerbose) std::fprintf(stderr, "refused in line %lld: %s\n", static_cast<long long>(problem.line),
                                          problem.reason.toUtf8().constData());
        return 0;
    }
    if (staged.lists.ListboxFlights.rowCount() > kMostFlights) return 0;
    scenariofile::commitScenario(app, staged);

    // The committed tables are kept by the start, as after the preferences
    // window's Save.
    app.fCellChange = true;
    app.App10Start();
    app.fRun = true;
    app.fBreak = false;
    app.fStop = false;
    app.fLoop = false;
    for (qint64 n = 0; n < kMostCycles && app.fRun; ++n) app.TimerSim_Action();
    if (kVerbose) {
        std::fprintf(stderr, "%lld cycles, %lld of %lld flights landed, %lld conflicts\n",
                     static_cast<long long>(app.ctrcycle), static_cast<long long>(app.ctrdone),
                     static_cast<long long>(app.flightCount()), static_cast<long long>(app.ctrconf));
    }
    if (app.fRun) app.stopRun();
    return 0;
}
