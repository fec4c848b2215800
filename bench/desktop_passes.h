#pragma once

// The event passes of a benchmarked cycle as the desktop makes them: paced
// by the program's own rule (core/event_pacing.h), each pump running the Qt
// event loop's pending events, so that a figure describes the program the
// user runs. A build from before the rule pumps at every pass, as its
// desktop did then. The log notes the pumps and the longest stretches of a
// cycle without one.

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <memory>

#if __has_include("core/event_pacing.h")
#include "core/event_pacing.h"
#define CVN_BENCH_PACED_PASSES 1
#endif

namespace cvn::bench {

// What the pumps of a run did: how many, and the longest stretches without
// one inside a cycle, in milliseconds: from the cycle's start to its first
// pump, between two pumps, and from its last pump to its end (or the whole
// cycle when it pumped none).
struct PumpLog {
    using Clock = std::chrono::steady_clock;
    qint64 pumps = 0;
    double head = 0;
    double between = 0;
    double tail = 0;

    double longest() const { return std::max({head, between, tail}); }

    void cycleBegins() {
        pumped_ = false;
        since_ = Clock::now();
    }
    void pumpBegins() {
        double& longest = pumped_ ? between : head;
        longest = std::max(longest, sinceMs());
    }
    void pumpEnds() {
        ++pumps;
        pumped_ = true;
        since_ = Clock::now();
    }
    void cycleEnds() {
        double& longest = pumped_ ? tail : head;
        longest = std::max(longest, sinceMs());
    }

private:
    double sinceMs() const { return std::chrono::duration<double, std::milli>(Clock::now() - since_).count(); }
    bool pumped_ = false;
    Clock::time_point since_ = Clock::now();
};

// The event loop that the pumps run: the one already made, else one of Qt
// Core's own.
inline void needEventLoop() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "corvane_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// Whether this build paces its passes; otherwise every pass pumps.
constexpr bool pacedPasses() {
#ifdef CVN_BENCH_PACED_PASSES
    return true;
#else
    return false;
#endif
}

// Makes the test platform's passes those of the desktop, noted in the log,
// which must outlive the platform's use.
template <typename Platform>
void passLikeTheDesktop(Platform& platform, PumpLog& log) {
    needEventLoop();
#ifdef CVN_BENCH_PACED_PASSES
    auto pacing = std::make_shared<EventPacing>();
    platform.pendingAnswer = [pacing] { return pacing->due(); };
    platform.onPump = [pacing, &log] {
        log.pumpBegins();
        pacing->pump([] { QCoreApplication::processEvents(); });
        log.pumpEnds();
    };
#else
    if constexpr (requires { platform.pendingAnswer; }) platform.pendingAnswer = [] { return true; };
    platform.onPump = [&log] {
        log.pumpBegins();
        QCoreApplication::processEvents();
        log.pumpEnds();
    };
#endif
}

}  // namespace cvn::bench
