// The threads that build the hot zones belong to the application object:
// made when a cycle first spreads the work over threads, ended with it.
#include "scenario_run.h"

#include <gtest/gtest.h>

#include <QDir>

namespace cvn::testing {
namespace {

qsizetype threadsOfThisProcess() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

TEST(HotZonePool, ItsThreadsEndWithTheApplicationObject) {
    const qsizetype before = threadsOfThisProcess();
    ASSERT_GT(before, 0) << "no /proc to count threads in";
    qsizetype during = 0;
    {
        TestApp t(741);
        t.app.PrefsDefaults();
        t.app.hotzoneThreads = 4;
        startScenario(t.app, QStringLiteral("Random"));
        runToEnd(t.app, 20);
        during = threadsOfThisProcess();
    }
    // Up to three beside the calling one, as many as the work took on.
    EXPECT_GT(during, before);
    EXPECT_LE(during, before + 3);
    EXPECT_EQ(threadsOfThisProcess(), before) << "a thread outlived the object it worked for";
}

}  // namespace
}  // namespace cvn::testing
