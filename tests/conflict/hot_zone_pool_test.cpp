// The threads that build the hot zones belong to the application object:
// made when a cycle first spreads the work over threads, ended with it.
#include "scenario_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QThread>

namespace cvn::testing {
namespace {

qsizetype threadsOfThisProcess() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The threads of this process once the ended ones are gone: Qt's threads
// are detached, so one whose wait has returned may still be leaving the
// system's list for a moment. A thread that lives on stays counted.
qsizetype threadsOnceEndedOnesLeft(qsizetype expected) {
    qsizetype now = threadsOfThisProcess();
    for (int waited = 0; now > expected && waited < 2000; ++waited) {
        QThread::msleep(1);
        now = threadsOfThisProcess();
    }
    return now;
}

// The number of threads asked for is the number that builds the hot zones:
// the calling thread only waits for them (a pool one short of it once left
// two threads' work to one).
TEST(HotZonePool, AsManyThreadsAsAskedForWorkAndEndWithTheApplicationObject) {
    const qsizetype before = threadsOfThisProcess();
    ASSERT_GT(before, 0) << "no /proc to count threads in";
    for (const qint64 threads : {2, 4}) {
        SCOPED_TRACE(threads);
        qsizetype during = 0;
        {
            TestApp t(741);
            t.app.PrefsDefaults();
            t.app.hotzoneThreads = threads;
            startScenario(t.app, QStringLiteral("Random"));
            runToEnd(t.app, 20);
            during = threadsOfThisProcess();
        }
        EXPECT_EQ(during, before + threads);
        EXPECT_EQ(threadsOnceEndedOnesLeft(before), before) << "a thread outlived the object it worked for";
    }
}

}  // namespace
}  // namespace cvn::testing
