// The pacing of the cycle's event passes: a thread of its own raises the
// flag that a pass reads once the interval after the last pump has gone by.
#include "core/event_pacing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace cvn::testing {
namespace {

using Clock = EventPacing::Clock;
using namespace std::chrono_literals;

// Waits, far longer than any busy machine holds a thread up, for the flag.
bool flagRises(const EventPacing& pacing) {
    const Clock::time_point giveUp = Clock::now() + 30s;
    while (!pacing.due() && Clock::now() < giveUp) std::this_thread::sleep_for(EventPacing::kPumpInterval / 5);
    return pacing.due();
}

// A pump begun before the interval after the previous one was over (not
// asked for by a pass), which runs until the flag rises: once it has ended,
// the pass right after it must not pump again at once, but wait a whole
// interval from its end. Each pump notes its end just before it returns,
// which is no later than the pacing's own note. A pump that began too late
// may have found the flag up already, and a pass that came later than the
// interval after the pump's end may rightly pump: a busy machine holds the
// test thread up that long now and then, so those are not judged.
TEST(EventPacing, APumpThatOutlastsTheIntervalLeavesTheNextPassWaiting) {
    EventPacing pacing;
    Clock::time_point pumpEnd;
    pacing.pump([&] { pumpEnd = Clock::now(); });
    int judged = 0;
    for (int pump = 0; pump < 50 && judged < 5; ++pump) {
        bool begunWithinInterval = false;
        bool raisedDuringPump = false;
        pacing.pump([&] {
            begunWithinInterval = Clock::now() - pumpEnd < EventPacing::kPumpInterval;
            if (begunWithinInterval) raisedDuringPump = flagRises(pacing);
            pumpEnd = Clock::now();
        });
        const bool nextPassPumps = pacing.due();
        const bool passWithinInterval = Clock::now() - pumpEnd < EventPacing::kPumpInterval;
        if (!begunWithinInterval) continue;
        ASSERT_TRUE(raisedDuringPump) << "the flag never rose while the pump ran";
        if (!passWithinInterval) continue;
        ++judged;
        EXPECT_FALSE(nextPassPumps) << "the pass right after a long pump pumped again";
    }
    EXPECT_GT(judged, 0) << "no pump was judged";

    // The interval after the last long pump still ends.
    ASSERT_TRUE(flagRises(pacing)) << "the flag never rose after the pump";
    EXPECT_GE(Clock::now() - pumpEnd, EventPacing::kPumpInterval);
}

}  // namespace
}  // namespace cvn::testing
