// Each hot-zone prediction solves its triangles in a work set of its own,
// on whichever thread it runs: the building object's work set and any
// other object's are left as they were, on one thread and on many.
#include "scenario_run.h"
#include "work_set_probe.h"

#include <gtest/gtest.h>

namespace cvn::testing {
namespace {

TEST(HotZoneWorkSet, PredictionsLeaveEveryObjectsWorkSetAlone) {
    for (const qint64 threads : {1, 4}) {
        // Step by step every second goes through the solver.
        for (const bool hoisted : {false, true}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads" << (hoisted ? " hoisted" : " step by step"));
            TestApp builder(741), bystander(741);
            builder.app.PrefsDefaults();
            builder.app.hotzoneThreads = threads;
            builder.app.fFastConflict = hoisted;
            startScenario(builder.app, QStringLiteral("Random"));
            runToEnd(builder.app, 20);
            qint64 moving = 0;
            for (qint64 f = 0; f <= builder.app.flightname.ubound(); ++f) moving += builder.app.isMoving(f) ? 1 : 0;
            ASSERT_GT(moving, 1);

            builder.app.workSet() = kProbeWorkSet;
            bystander.app.workSet() = kProbeWorkSet;
            builder.app.buildHotzones();
            EXPECT_TRUE(workSetIs(builder.app.workSet(), kProbeWorkSet));
            EXPECT_TRUE(workSetIs(bystander.app.workSet(), kProbeWorkSet));
        }
    }
}

// As an import does while a scenario is loaded: a second object runs on the
// same thread, and its cycles (advance, hot zones, searches, resolutions)
// solve only in its own work set.
TEST(HotZoneWorkSet, AnotherObjectsCyclesLeaveThisObjectsWorkSetAlone) {
    for (const qint64 threads : {1, 4}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        TestApp running(741), bystander(741);
        running.app.PrefsDefaults();
        running.app.hotzoneThreads = threads;
        startScenario(running.app, QStringLiteral("Random"));
        bystander.app.workSet() = kProbeWorkSet;
        running.app.workSet() = kProbeWorkSet;
        runToEnd(running.app, 120);
        ASSERT_GT(running.app.ctrconf, 0) << "no conflict was resolved";
        EXPECT_FALSE(workSetIs(running.app.workSet(), kProbeWorkSet)) << "the cycles solved no triangle of their own";
        EXPECT_TRUE(workSetIs(bystander.app.workSet(), kProbeWorkSet));
    }
}

}  // namespace
}  // namespace cvn::testing
