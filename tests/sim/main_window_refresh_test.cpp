/*
 * App70UpdateWindow is called directly here, without a simulation cycle, and its effect on the
 * main window is read back. Each test sets the app's clock, speed or flight phases by hand, makes
 * the call, then looks at app.mainWin and the platform's list of view changes.
 */
#include "route_fixture.h"

namespace cvn::testing {
namespace {

using MainWindowRefresh = RouteFixture;

TEST_F(MainWindowRefresh, TheLoadMeterShowsTheLastAndTheLongestInterval) {
    struct Cycle {
        double ms;
        // The interval in whole milliseconds, capped at 9000: 12000 gives 9000 and 0.4 gives 0.
        qint64 value;
        bool lastShown;
        // This marker stands for the interval before the current one, while the longest marker
        // already counts the current one. The positions fit 848 + 140 * value / 9000, cut to a
        // whole number: 300 gives 852 and 900 gives 862. The longest marker lies one further, so
        // 900 puts it at 863.
        qint64 lastLeft;
        bool maxShown;
        qint64 maxLeft;
    } cycles[] = {
        {450, 450, false, 0, false, 0},
        {900, 900, true, 855, true, 863},
        {300, 300, true, 862, true, 863},
        {12000, 9000, true, 852, true, 989},
        {0.4, 0, true, 988, true, 989},
        {450, 450, true, 988, true, 989},  // after a cycle under 1 ms the last marker stays
    };
    app.simspeed = 60;
    for (const Cycle& c : cycles) {
        SCOPED_TRACE(c.ms);
        // The start time must be taken before the clock moves, so that the measured interval is
        // c.ms.
        app.secs = t.platform.clockMicros;
        t.platform.clockMicros += c.ms * 1000;
        app.App70UpdateWindow();
        EXPECT_EQ(app.mainWin.loadValue, c.value);
        EXPECT_EQ(app.qlast, c.value);
        EXPECT_EQ(app.mainWin.lastShown, c.lastShown);
        if (c.lastShown) {
            EXPECT_EQ(app.mainWin.lastLeft, c.lastLeft);
        }
        EXPECT_EQ(app.mainWin.maxShown, c.maxShown);
        if (c.maxShown) {
            EXPECT_EQ(app.mainWin.maxLeft, c.maxLeft);
        }
    }
    EXPECT_EQ(app.qmax, 9000);
}

// Hours do not wrap at 24: 90000 s plus 999 s is 25 h, 16 min and 39 s.
TEST_F(MainWindowRefresh, TheClockAdvancesBySpeedAndGoesOnPastMidnight) {
    struct Case {
        qint64 tmr;
        qint64 speed;
        const char* shown;
    } cases[] = {{0, 60, "00:01:00"}, {3540, 60, "01:00:00"}, {86340, 60, "24:00:00"}, {90000, 999, "25:16:39"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        app.tmr = c.tmr;
        app.simspeed = c.speed;
        app.App70UpdateWindow();
        EXPECT_EQ(app.tmr, c.tmr + c.speed);
        EXPECT_EQ(app.mainWin.timeText, QString::fromUtf8(c.shown));
    }
}

TEST_F(MainWindowRefresh, TheAirborneCountHoldsMovingFlightsOnly) {
    for (const char* phase : {"boarding", "take-off", "climb", "cruise", "descent", "landed"}) {
        const qint64 f = addFlight();
        app.flightphase[f] = QString::fromUtf8(phase);
    }
    app.simspeed = 60;
    app.App70UpdateWindow();
    // Take-off, climb, cruise and descent count, so this follows isMoving; isInflight would leave
    // out take-off.
    EXPECT_EQ(app.mainWin.airborne, 4);
    bool clock = false;
    bool radar = false;
    for (const auto& change : t.platform.viewChanges) {
        clock = clock || change.first == ViewChange::Clock;
        radar = radar || change.first == ViewChange::Radar;
    }
    EXPECT_TRUE(clock);
    EXPECT_TRUE(radar);
}

}  // namespace
}  // namespace cvn::testing
