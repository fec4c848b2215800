#include "conflict/hotzone_job.h"
#include "conflict/prediction_state.h"
#include "core/notice_deferral.h"
#include "core/sanitizer_build.h"
#include "sim/profile_span.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdlib>
#include <exception>
#include <optional>
#include <vector>

#if defined(CVN_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#endif

namespace cvn {

using namespace conflict;

namespace {

// The pool hands the jobs over and back under Qt's own locks, which the
// thread sanitizer does not see (Qt is not built with it): these tell it
// that everything written before the hand-over is seen after it.
void handOver([[maybe_unused]] const void* what) {
#if defined(CVN_THREAD_SANITIZER)
    __tsan_release(const_cast<void*>(what));
#endif
}

void takeOver([[maybe_unused]] const void* what) {
#if defined(CVN_THREAD_SANITIZER)
    __tsan_acquire(const_cast<void*>(what));
#endif
}

qint64 machineThreads() {
    static const qint64 threads = [] {
        const qint64 fromEnvironment = qEnvironmentVariableIntValue("CORVANE_THREADS");
        return fromEnvironment > 0 ? fromEnvironment : static_cast<qint64>(QThread::idealThreadCount());
    }();
    return threads;
}

void predict(Corvane& app, const std::vector<HotzoneJob>& jobs, HotzoneJob& job) {
    takeOver(&jobs);
    NoticeDeferral deferral(job.notices);
    try {
        app.App31CreateHotzone(job.flight);
    } catch (const DeferredFatal&) {
        // The notice is kept; shown, it ends the program.
        job.endsFatally = true;
    } catch (const CorvaneError& error) {
        job.ownError = error;
    } catch (...) {
        job.otherError = std::current_exception();
    }
    handOver(&job);
}

}  // namespace

QThreadPool& Corvane::hotzonePool() {
    if (!hotzonePool_) {
        hotzonePool_ = std::make_unique<QThreadPool>();
        // Idle between cycles, never ended before the pool itself is.
        hotzonePool_->setExpiryTimeout(-1);
    }
    return *hotzonePool_;
}

qint64 Corvane::hotzoneThreadCount() const { return hotzoneThreads > 0 ? hotzoneThreads : machineThreads(); }

void Corvane::buildHotzones() {
    CVN_METHOD("Corvane.buildHotzones");
    const ProfileSpan span(cycleProfile, &CycleProfile::hotzones);
    const qint64 threads = hotzoneThreadCount();
    if (threads <= 1) {
        for (qint64 f = 0; f <= flightname.ubound(); ++f) {
            if (isMoving(f)) App31CreateHotzone(f);
        }
        return;
    }

    // Sized here, once, so that the predictions only read the sizes.
    fitPredictionFacts(*this);
    std::vector<HotzoneJob>& jobs = hotzoneJobs_;
    jobs.clear();
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (isMoving(f)) jobs.push_back(HotzoneJob{f, {}, false, {}, {}});
    }
    QThreadPool& pool = hotzonePool();
    // The calling thread only waits for the pool: blockingMap hands every
    // job to the pool's threads, so the pool has as many as the step uses.
    if (pool.maxThreadCount() != threads) pool.setMaxThreadCount(static_cast<int>(threads));
    handOver(&jobs);
    QtConcurrent::blockingMap(&pool, jobs, [this, &jobs](HotzoneJob& job) { predict(*this, jobs, job); });
    for (const HotzoneJob& job : jobs) takeOver(&job);

    // As the flights would have raised them one after the other: a flight's
    // notices, then its error, which ends the step.
    for (HotzoneJob& job : jobs) {
        for (qsizetype k = 0; k < job.notices.size(); ++k) {
            if (job.endsFatally && k == job.notices.size() - 1) fatalMsg(job.notices[k]);
            noticeMsg(job.notices[k]);
        }
        if (job.ownError) {
            CorvaneError error = *job.ownError;
            error.setStack(error.stack() + MethodScope::current());
            throw error;
        }
        if (job.otherError) std::rethrow_exception(job.otherError);
    }
}

}  // namespace cvn
