#include "run_fixture.h"

#include <cmath>

namespace cvn::testing {
namespace {

// Box edited down to its first flight, LX111A, an F100 from ADNW (4N 2E) to
// ADSE (2N 4E) at 10000 ft: climb at 250 kt and 1500 ft/min, cruise at
// 300 kt, descent at 250 kt and 2500 ft/min, one minute per cycle.
class OneFlight : public ::testing::Test {
protected:
    void SetUp() override {
        app.forEachFlightScenarioColumn([](auto& column) { column.resize(0); });
        app.forEachFlightTypeColumn([](auto& column) { column.resize(0); });
        app.fCellChange = true;
        app.App10Start();
        ASSERT_EQ(app.flightCount(), 1);
        ASSERT_EQ(app.simspeed, 60);
    }

    ScenarioRun run{"Box"};
    Corvane& app = run.app;
};

TEST_F(OneFlight, TheInitialRouteHoldsTheProfileMarkers) {
    QStringList names;
    for (qint64 k = 0; k < app.routectr[0]; ++k) names << app.routename(0, k);
    EXPECT_EQ(names, QStringList({"ADNW", "PPOS", "TOC", "TOD", "ADSE"}));
    const double D = app.calcDistDiff(4, 2, 2, 4);
    EXPECT_NEAR(app.flightdist[0], D, 1e-9);
    EXPECT_EQ(app.flightcrzalt[0], 10000);
    // 10000 ft at 1500 ft/min and 250 kt; 10000 ft at 2500 ft/min and 250 kt.
    EXPECT_NEAR(app.routedist(0, 1), 10000.0 / 1500 * 250 / 60, 1e-9);
    EXPECT_NEAR(app.routedist(0, 3), 10000.0 / 2500 * 250 / 60, 1e-9);
    EXPECT_EQ(app.routealt(0, 2), 10000);
    EXPECT_EQ(app.routealt(0, 3), 10000);
    EXPECT_EQ(app.routedist(0, 0), 0);
    EXPECT_EQ(app.flightphase[0], QStringLiteral("boarding"));
}

TEST_F(OneFlight, EveryCycleFollowsTheClimbCruiseAndDescentFigures) {
    const double D = app.flightdist[0];
    const double toc = 10000.0 / 1500 * 250 / 60;  // 27.78 NM
    const double tod = D - 10000.0 / 2500 * 250 / 60;
    const double climbStep = 250.0 * 60 / 3600;    // 4.17 NM
    const double descentStep = climbStep;

    // The model: distance flown and altitude after each move.
    double s = 0;
    qint64 alt = 0;
    QString phase = QStringLiteral("take-off");
    bool landed = false;

    run.pressRun();
    for (qint64 cycle = 1; !landed; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_LT(cycle, 100);
        if (cycle >= 2) {
            // One move of 60 s.
            const double reach = phase == QStringLiteral("cruise") ? 300.0 * 60 / 3600
                                 : phase == QStringLiteral("descent") ? descentStep
                                                                      : climbStep;
            if (D - s <= reach + 0.1) {
                landed = true;
            } else if (phase != QStringLiteral("cruise") && phase != QStringLiteral("descent") &&
                       s + climbStep > toc) {
                // Through the top of climb: the rest of the minute at cruise speed.
                const double left = 60 - (toc - s) * 3600 / 250;
                s = toc + 300 * left / 3600;
                alt = 10000;
                phase = QStringLiteral("cruise");
            } else if (phase == QStringLiteral("cruise") && s + 5 > tod) {
                const double left = 60 - (tod - s) * 3600 / 300;
                const double beyond = 250 * left / 3600;
                s = tod + beyond;
                alt = static_cast<qint64>(10000 - beyond * 2500 / (250.0 / 60));
                phase = QStringLiteral("descent");
            } else if (phase == QStringLiteral("cruise")) {
                s += 5;
            } else if (phase == QStringLiteral("descent")) {
                s += descentStep;
                alt -= 2500;
            } else {
                // The first move is flown at the origin's elevation.
                if (cycle > 2) alt += 1500;
                s += climbStep;
                phase = QStringLiteral("climb");
            }
        }
        const qint64 tmrBefore = app.tmr;
        app.TimerSim_Action();
        EXPECT_EQ(app.ctrcycle, cycle);
        EXPECT_EQ(app.tmr, tmrBefore + 60);

        if (landed) {
            EXPECT_EQ(app.flightphase[0], QStringLiteral("landed"));
            EXPECT_EQ(app.routectr[0], 1);
            EXPECT_EQ(app.ctrdone, 1);
            EXPECT_FALSE(app.fRun);
            // The flight needs 170 NM: about 41 minutes with climb and descent.
            EXPECT_GE(cycle, 36);
            EXPECT_LE(cycle, 40);
            break;
        }
        if (cycle == 1) {
            EXPECT_EQ(app.flightphase[0], QStringLiteral("take-off"));
            EXPECT_NEAR(app.flightdist[0], D, 1e-9);
            continue;
        }
        EXPECT_EQ(app.flightphase[0], phase);
        EXPECT_NEAR(app.flightdist[0], D - s, 1e-6);
        EXPECT_EQ(app.routealt(0, 1), alt);
        EXPECT_EQ(app.routename(0, 0), QStringLiteral("PREV"));
        if (app.routectr[0] >= 3) {
            EXPECT_EQ(app.routename(0, 1), QStringLiteral("PPOS"));
        }
        // Every advance leaves point 0 one move behind.
        EXPECT_GT(app.routedist(0, 0), 0);
        if (phase == QStringLiteral("cruise")) {
            // Level to the top of descent, then down at 250 kt.
            const double level = tod - s;
            const double expected = static_cast<double>(tmrBefore) + ((D - tod) / 250 + level / 300) * 3600;
            EXPECT_NEAR(static_cast<double>(app.flighteta[0]), expected, 1.0);
        }
    }
}

}  // namespace
}  // namespace cvn::testing
