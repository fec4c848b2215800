// The solver runs many times in every simulation cycle: once warmed up, the
// distance, the track and the triangle itself must not allocate, and neither
// must the steps of a cycle that run them for every flight and every pair.
#include "core/numbers.h"
#include "core/sanitizer_build.h"
#include "scenario_run.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <cstddef>

#if defined(CVN_ANY_SANITIZER)
#define CVN_COUNT_ALLOCATIONS 0
#else
#define CVN_COUNT_ALLOCATIONS 1
#endif

namespace {
thread_local long tAllocations = 0;
}  // namespace

#if CVN_COUNT_ALLOCATIONS
// Every allocation of this test program, Qt's and the standard library's
// included, passes here on its way to the C library's allocator (a sanitizer
// build has its own allocator and skips the count).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

void* malloc(std::size_t size) {
    ++tAllocations;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    ++tAllocations;
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    ++tAllocations;
    return __libc_realloc(p, size);
}
}
#endif

using namespace cvn;

namespace {

// The 96-flight random scenario after 200 cycles, its hot zones built on
// the calling thread: the work spread over threads hands its jobs to the
// thread pool, which allocates. The mouse is off the radar, so no data
// block (a text made for the one flight under it) is drawn.
class Warmed96 : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CVN_COUNT_ALLOCATIONS) GTEST_SKIP() << "a sanitizer build counts no allocations";
        app.PrefsDefaults();
        app.hotzoneThreads = 1;
        cvn::testing::startScenario(app, QStringLiteral("Random"));
        ASSERT_EQ(app.flightCount(), 96);
        cvn::testing::runToEnd(app, 200);
    }
    // One cycle as the timer runs it, and the allocations it made.
    long allocationsOfTimedCycle() {
        t.platform.viewChanges.clear();  // keeps its room
        const long before = tAllocations;
        app.TimerSim_Action();
        return tAllocations - before;
    }
    qint64 firstMover() const {
        qint64 f = 0;
        while (f < app.flightCount() - 1 && !app.isMoving(f)) ++f;
        return f;
    }
    cvn::testing::TestApp t{741};
    Corvane& app = t.app;
};

}  // namespace

TEST(HotPath, DistanceTrackAndTriangleDoNotAllocate) {
#if !CVN_COUNT_ALLOCATIONS
    GTEST_SKIP() << "a sanitizer build counts no allocations";
#else
    cvn::testing::TestApp t;
    auto cycle = [&] {
        const double d = t.app.calcDistDiff(46.25, 7.5, 47.0, 8.75);
        const double track = t.app.convertAngleTrack(7.5, 46.25, 8.75, 47.0, t.app.alpha);
        t.app.sideb = 90 - 46.25;
        t.app.sidec = d / 60;
        t.app.alpha = track;
        t.app.calcSphericTriangle(Corvane::TrianglePattern::bcA_aBG);
        return t.app.sidea;
    };
    cycle();  // warm up
    const long before = tAllocations;
    double sink = 0;
    for (int i = 0; i < 100; ++i) sink += cycle();
    EXPECT_EQ(tAllocations - before, 0);
    // And the flown course arrives at the other point.
    EXPECT_NEAR(sink / 100, 90 - 47.0, 1e-9);

    // The count does see an allocation where there is one.
    const long beforeText = tAllocations;
    const QString text = QString::number(sink);
    EXPECT_GT(tAllocations - beforeText, 0);
#endif
}

// The hot zones of every moving flight and the search of every pair, on a
// warmed-up cycle of the 96-flight random scenario in which no conflict is
// found (a resolution writes texts).
TEST_F(Warmed96, HotZonesAndPairSearchOfACycleDoNotAllocate) {
    qint64 moving = 0;
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) moving += app.isMoving(f) ? 1 : 0;
    ASSERT_GT(moving, 20);

    app.fLoop = true;
    app.buildHotzones();  // warm up
    ASSERT_TRUE(app.searchPairs(app.epoch));
    const qint64 conflicts = app.ctrconf;
    const long before = tAllocations;
    app.buildHotzones();
    ASSERT_TRUE(app.searchPairs(app.epoch));
    const long allocations = tAllocations - before;
    ASSERT_EQ(app.ctrconf, conflicts) << "a conflict was found: choose another cycle";
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(t.platform.pumpCount, 0);
}

// The simulation steps of a whole warmed-up cycle of the same scenario: the
// advance of every moving flight, the hot zones on one thread and the pair
// search, in cycles that find no conflict. The cycle's other steps (the
// radar's display list, the flights list and the window's texts) build
// texts for the window and are not counted here.
TEST_F(Warmed96, TheSimulationStepsOfCyclesDoNotAllocate) {

    const auto simulate = [&] {
        app.advanceFlights();
        app.buildHotzones();
        return app.searchPairs(app.epoch);
    };
    app.fLoop = true;
    ASSERT_TRUE(simulate());  // warm up
    const qint64 conflicts = app.ctrconf;
    qint64 mover = 0;
    while (mover < app.flightCount() - 1 && !app.isMoving(mover)) ++mover;
    ASSERT_TRUE(app.isMoving(mover));
    const double firstLatitude = app.routelat(mover, 1);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const long before = tAllocations;
        ASSERT_TRUE(simulate());
        const long allocations = tAllocations - before;
        ASSERT_EQ(app.ctrconf, conflicts) << "a conflict was found: choose another cycle";
        EXPECT_EQ(allocations, 0);
    }
    EXPECT_NE(app.routelat(mover, 1), firstLatitude) << "the flights did not move";
}

// A whole warmed-up cycle as the timer runs it, every step included: the
// static map and the flights drawn again into the display list, the flights
// list's rows rewritten where they changed, the clock and the load meter.
// The texts that change are written into the strings that hold them.
TEST_F(Warmed96, AWholeCycleDoesNotAllocate) {
    for (int cycle = 0; cycle < 3; ++cycle) app.TimerSim_Action();  // warm up
    const qint64 conflicts = app.ctrconf;
    const qint64 firstCycle = app.ctrcycle;
    // Copies of their own: a copy that shared the texts' storage would make
    // the cycle copy them before writing.
    const auto ownCopy = [](const QString& text) { return QString(text.constData(), text.size()); };
    const QString firstClock = ownCopy(app.mainWin.timeText);
    const qint64 mover = firstMover();
    ASSERT_TRUE(app.isMoving(mover));
    QStringList firstRow;
    for (const QString& cell : app.flightrows[app.flightRowOf(mover)]) firstRow.append(ownCopy(cell));
    int changedRows = 0;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const long allocations = allocationsOfTimedCycle();
        ASSERT_EQ(app.ctrconf, conflicts) << "a conflict was found: choose another cycle";
        EXPECT_EQ(allocations, 0);
        for (const auto& [change, index] : t.platform.viewChanges) changedRows += change == ViewChange::FlightRow;
    }
    // The cycles ran, and what they show moved on.
    EXPECT_EQ(app.ctrcycle, firstCycle + 3);
    EXPECT_NE(app.mainWin.timeText, firstClock);
    EXPECT_EQ(app.mainWin.timeText, Corvane::convertNumTimeDisplay(app.tmr));
    EXPECT_GT(changedRows, 20);
    EXPECT_GT(app.zx.count(), 96);
    // A moving flight's row changed, and holds what a freshly made row would.
    const QStringList& row = app.flightrows[app.flightRowOf(mover)];
    EXPECT_NE(row, firstRow);
    EXPECT_EQ(row[8], app.convertTrackNumStr(app.routetrk(mover, 1)) + QStringLiteral("\u00b0"));
    EXPECT_EQ(row[10], QString::number(roundHalfAway(static_cast<double>(app.routealt(mover, 1)) / 10) * 10) +
                           QStringLiteral("ft"));
    EXPECT_EQ(row[11], app.convertDistNumStr(app.flightdist[mover]) + QStringLiteral("NM"));
}

// The same with the mouse on a moving flight: its data block is drawn at
// every cycle, its level text written where the last block's stood.
TEST_F(Warmed96, AWholeCycleWithTheDataBlockUnderTheMouseDoesNotAllocate) {
    const qint64 mover = firstMover();
    ASSERT_TRUE(app.isMoving(mover));
    app.convertCoordPix(app.routelat(mover, 1), app.routelong(mover, 1));
    app.canvas.mouseWindowX = app.canvas.left + app.px;
    app.canvas.mouseWindowY = app.canvas.top + app.py;
    for (int cycle = 0; cycle < 3; ++cycle) app.TimerSim_Action();  // warm up
    const qint64 conflicts = app.ctrconf;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        const long allocations = allocationsOfTimedCycle();
        ASSERT_EQ(app.ctrconf, conflicts) << "a conflict was found: choose another cycle";
        EXPECT_EQ(allocations, 0);
        qint64 levels = 0;
        for (qint64 k = 0; k <= app.ztxt.ubound(); ++k) levels += app.ztxt[k].startsWith(QStringLiteral("FL")) ? 1 : 0;
        EXPECT_EQ(levels, 1) << "no data block was drawn";
    }
}
