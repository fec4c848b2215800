#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cvn::testing {

// A scenario started the way the program starts one, and driven by timer
// ticks the way the main window drives it.
struct ScenarioRun {
    explicit ScenarioRun(const char* scenario, std::uint64_t seed = 12345) : t(seed), app(t.app) {
        app.PrefsDefaults();
        app.fAdmin = true;  // offers the "Test" scenario too
        app.pScenario = QString::fromUtf8(scenario);
        app.App10Start();
    }

    // What the run button does when it starts a run.
    void pressRun() {
        app.fRun = true;
        app.fBreak = false;
        app.fStop = false;
        app.fLoop = false;
        t.platform.startTimer(TimerId::Sim, 1000, true);
    }

    qint64 longestRoute() const {
        qint64 longest = 0;
        for (qint64 f = 0; f <= app.routectr.ubound(); ++f) longest = std::max(longest, app.routectr[f]);
        return longest;
    }

    // Ticks until the run has ended or the limit is reached; returns the
    // number of ticks. The longest route seen after any cycle is kept.
    qint64 runToEnd(qint64 limit = 1000000) {
        qint64 ticks = 0;
        while (app.fRun && ticks < limit) {
            app.TimerSim_Action();
            ++ticks;
            longestSeen = std::max(longestSeen, longestRoute());
        }
        return ticks;
    }

    TestApp t;
    Corvane& app;
    qint64 longestSeen = 0;
};

}  // namespace cvn::testing
