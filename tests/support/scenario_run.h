#pragma once

#include "test_platform.h"

#include <functional>
#include <ostream>
#include <vector>

namespace cvn::testing {

// Counters of a run as the main window shows them at its end.
struct RunCounters {
    qint64 cycles = 0;
    qint64 conf = 0;
    qint64 sol = 0;
    qint64 acas = 0;
    qint64 done = 0;
    qint64 wpt = 0;
    qint64 rows = 0;
    bool operator==(const RunCounters&) const = default;
};

inline void PrintTo(const RunCounters& c, std::ostream* os) {
    *os << "{cycles " << c.cycles << ", conf " << c.conf << ", sol " << c.sol << ", acas " << c.acas << ", done "
        << c.done << ", wpt " << c.wpt << ", rows " << c.rows << "}";
}

inline RunCounters countersOf(const Corvane& app) {
    return {app.ctrcycle, app.ctrconf, app.ctrsol, app.ctracas, app.ctrdone, app.ctrwpt, app.conflictrows.count()};
}

// Starts the named scenario with the current settings as the program does
// and presses the run button.
inline void startScenario(Corvane& app, const QString& name) {
    app.pScenario = name;
    app.App10Start();
    app.fRun = true;
    app.fBreak = false;
    app.fStop = false;
    app.fLoop = false;
}

// Runs cycles until the run ends; afterEachCycle runs after every cycle.
inline void runToEnd(Corvane& app, qint64 maxCycles, const std::function<void()>& afterEachCycle = {}) {
    for (qint64 n = 0; n < maxCycles && app.fRun; ++n) {
        app.App20MainLoop();
        if (afterEachCycle) afterEachCycle();
    }
}

}  // namespace cvn::testing
