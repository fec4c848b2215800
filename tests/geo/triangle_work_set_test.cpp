// Every application object has a triangle work set of its own (an import
// builds a second object on the same thread), and a computation may bring
// its own: solving in one never changes another.
#include "test_platform.h"
#include "work_set_probe.h"

#include "geo/along_course.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cvn;
using cvn::testing::kProbeWorkSet;
using cvn::testing::TestApp;
using cvn::testing::workSetIs;

namespace {

// The triangle computations, each on the work set given: the object's own
// or another.
struct Computation {
    const char* name;
    std::function<double(const Corvane&, TriangleWorkSet&)> run;
};

const Computation kComputations[] = {
    {"abG>cAB",
     [](const Corvane& app, TriangleWorkSet& w) {
         w.sidea = 40, w.sideb = 35, w.gamma = 12;
         app.calcSphericTriangle(w, Corvane::TrianglePattern::abG_cAB);
         return w.sidec;
     }},
    {"bcA>aBG",
     [](const Corvane& app, TriangleWorkSet& w) {
         w.sideb = 44, w.sidec = 3, w.alpha = 120;
         app.calcSphericTriangle(w, Corvane::TrianglePattern::bcA_aBG);
         return w.sidea;
     }},
    {"distance", [](const Corvane& app, TriangleWorkSet& w) { return app.calcDistDiff(w, 46, 7, 47.5, 9); }},
    {"track",
     [](const Corvane& app, TriangleWorkSet& w) {
         app.calcDistDiff(w, 46, 7, 44, 9);
         return app.convertAngleTrack(w, 7, 46, 9, 44, w.alpha);
     }},
    {"along a course",
     [](const Corvane& app, TriangleWorkSet& w) { return pointAlongCourse(app, w, 46, 7, 2, 120).lon; }},
};

// As the second object of an import: what one object solves is never seen
// in the other's work set.
TEST(TriangleWorkSet, EachObjectSolvesInItsOwn) {
    TestApp one, other;
    for (const Computation& c : kComputations) {
        SCOPED_TRACE(c.name);
        one.app.workSet() = kProbeWorkSet;
        other.app.workSet() = kProbeWorkSet;
        c.run(other.app, other.app.workSet());
        EXPECT_FALSE(workSetIs(other.app.workSet(), kProbeWorkSet)) << "the computation solved no triangle";
        EXPECT_TRUE(workSetIs(one.app.workSet(), kProbeWorkSet));
    }
    // Through the object's own forms, as its callers write them.
    one.app.workSet() = kProbeWorkSet;
    other.app.calcDistDiff(46, 7, 44, 9);
    other.app.convertAngleTrack(7, 46, 9, 44, other.app.alpha);
    other.app.sidea = 75, other.app.sideb = 75, other.app.gamma = 20;
    other.app.calcSphericTriangle(QStringLiteral("abG>cAB"));
    EXPECT_NEAR(other.app.sidec, 19.311872, 1e-6);
    EXPECT_TRUE(workSetIs(one.app.workSet(), kProbeWorkSet));
    EXPECT_TRUE(one.platform.boxes.empty());
    EXPECT_TRUE(other.platform.boxes.empty());
}

// A work set of the caller's own, through an object that is only read: the
// same results and triangle to the last bit as in the object's own work
// set, which it leaves as it was.
TEST(TriangleWorkSet, AWorkSetOfItsOwnSolvesAsTheObjectsAndLeavesItAlone) {
    TestApp t;
    const Corvane& reader = t.app;
    for (const Computation& c : kComputations) {
        SCOPED_TRACE(c.name);
        t.app.workSet() = kProbeWorkSet;
        TriangleWorkSet own = kProbeWorkSet;
        const double alone = c.run(reader, own);
        EXPECT_TRUE(workSetIs(t.app.workSet(), kProbeWorkSet));
        const double inObject = c.run(t.app, t.app.workSet());
        EXPECT_EQ(alone, inObject);
        EXPECT_TRUE(workSetIs(own, t.app.workSet()));
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

}  // namespace
