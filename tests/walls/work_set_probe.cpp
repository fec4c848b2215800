// Compiled by the work-set tests (work_set_tests.cmake) with one triangle
// computation chosen (CALL_SOLVE, CALL_TRY, CALL_DISTANCE, CALL_TRACK or
// CALL_ALONG) and the work set it is handed (PASS_OWN, PASS_OBJECT_IN_METHOD
// or PASS_OBJECT_OUTSIDE). Work for a thread pool is written inside a method
// of the object, as the hot zones' is, or in a helper outside it: with a work
// set of its own it compiles, with the object itself it must not.
#include "core/corvane.h"
#include "geo/along_course.h"

#if defined(CALL_SOLVE)
#define COMPUTE(app, work) (app).calcSphericTriangle(work, cvn::Corvane::TrianglePattern::abG_cAB)
#elif defined(CALL_TRY)
#define COMPUTE(app, work) (app).trySphericTriangle(work, cvn::Corvane::TrianglePattern::bcA_aBG)
#elif defined(CALL_DISTANCE)
#define COMPUTE(app, work) (app).calcDistDiff(work, 46, 7, 47, 8)
#elif defined(CALL_TRACK)
#define COMPUTE(app, work) (app).convertAngleTrack(work, 7, 46, 8, 47, 34)
#elif defined(CALL_ALONG)
#define COMPUTE(app, work) cvn::pointAlongCourse(app, work, 46, 7, 1, 120)
#else
#error "choose the computation: CALL_SOLVE, CALL_TRY, CALL_DISTANCE, CALL_TRACK or CALL_ALONG"
#endif

namespace cvn {

void Corvane::buildHotzones() {
    const auto onPoolThread = [this] {
        TriangleWorkSet own;
#if defined(PASS_OBJECT_IN_METHOD)
        COMPUTE(*this, *this);
#else
        COMPUTE(*this, own);
#endif
    };
    onPoolThread();
    // The simulating thread's own callers name the object's work set.
    COMPUTE(*this, workSet());
}

}  // namespace cvn

void predictOnPoolThread(cvn::Corvane& app) {
    cvn::TriangleWorkSet own;
#if defined(PASS_OBJECT_OUTSIDE)
    COMPUTE(app, app);
#else
    COMPUTE(app, own);
#endif
}
