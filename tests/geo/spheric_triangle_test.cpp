#include "fatal_text.h"

#include <cmath>
#include <limits>

using namespace cvn;
using cvn::testing::exitCodeOf;
using cvn::testing::expectFatalText;
using cvn::testing::TestApp;

namespace {

const QString kAbG = QStringLiteral("abG>cAB");
const QString kBcA = QStringLiteral("bcA>aBG");

struct WorkSet {
    double sidea, sideb, sidec, alpha, beta, gamma;
};

void load(Corvane& app, const WorkSet& w) {
    app.sidea = w.sidea;
    app.sideb = w.sideb;
    app.sidec = w.sidec;
    app.alpha = w.alpha;
    app.beta = w.beta;
    app.gamma = w.gamma;
}

WorkSet read(const Corvane& app) { return {app.sidea, app.sideb, app.sidec, app.alpha, app.beta, app.gamma}; }

void expectSame(const WorkSet& got, const WorkSet& expected) {
    EXPECT_EQ(got.sidea, expected.sidea);
    EXPECT_EQ(got.sideb, expected.sideb);
    EXPECT_EQ(got.sidec, expected.sidec);
    EXPECT_EQ(got.alpha, expected.alpha);
    EXPECT_EQ(got.beta, expected.beta);
    EXPECT_EQ(got.gamma, expected.gamma);
}

}  // namespace

// The equator and meridian cases are exact and leave the given registers
// untouched (no trip through radians).
TEST(SphericTriangle, EquatorAndMeridianCasesAreExact) {
    TestApp t;
    const struct {
        double sidea, sideb, gamma;
        WorkSet expected;  // sidea, sideb, sidec, alpha, beta, gamma
    } cases[] = {
        {90, 90, 20, {90, 90, 20, 90, 270, 20}},
        {90, 90, -20, {90, 90, -20, 270, 90, -20}},
        {90, 90, 0, {90, 90, 0, 90, 90, 0}},
        {-90, 90, 20, {-90, 90, 20, 90, 270, 20}},
        // The equator test comes first, even with a tiny longitude difference.
        {90, 90, 0.00005, {90, 90, 0.00005, 90, 270, 0.00005}},
        {40, 30, 0.00005, {40, 30, 10, 180, 0, 0.00005}},
        {30, 40, -0.00005, {30, 40, -10, 0, 180, -0.00005}},
        {35, 35, 0.00001, {35, 35, 0, 0, 0, 0.00001}},
        {0.1, 0.3, 0, {0.1, 0.3, 0.1 - 0.3, 0, 180, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sidea << " " << c.sideb << " " << c.gamma);
        load(t.app, {c.sidea, c.sideb, 123, 456, 789, c.gamma});
        t.app.calcSphericTriangle(kAbG);
        expectSame(read(t.app), c.expected);
        // The fast form gives the same registers.
        load(t.app, {c.sidea, c.sideb, 123, 456, 789, c.gamma});
        t.app.calcSphericTriangle(Corvane::TrianglePattern::abG_cAB);
        expectSame(read(t.app), c.expected);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(SphericTriangle, GeneralCaseGivesSideAndAcuteAngles) {
    TestApp t;
    const struct {
        double sidea, sideb, gamma;
        double sidec, alpha, beta;
    } cases[] = {
        // Two points at 15° N, 20° of longitude apart.
        {75, 75, 20, 19.311872, 87.387018, 87.387018},
        // From 10° N to the equator 10° further east: the angle at the start
        // is obtuse (134.56), but the sine rule gives its supplement.
        {90, 80, 10, 14.106044, 45.438549, 44.561451},
        // Just outside the meridian case.
        {40, 30, 0.0001, 10.0, 0.000370, 0.000288},
        {80, 80, -30, 29.533779, -87.336012, -87.336012},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sidea << " " << c.sideb << " " << c.gamma);
        load(t.app, {c.sidea, c.sideb, 0, 0, 0, c.gamma});
        t.app.calcSphericTriangle(kAbG);
        EXPECT_NEAR(t.app.sidec, c.sidec, 1e-6);
        EXPECT_NEAR(t.app.alpha, c.alpha, 1e-6);
        EXPECT_NEAR(t.app.beta, c.beta, 1e-6);
        // The given parts come back, up to the last bits of the conversions.
        EXPECT_NEAR(t.app.sidea, c.sidea, 1e-12);
        EXPECT_NEAR(t.app.sideb, c.sideb, 1e-12);
        EXPECT_NEAR(t.app.gamma, c.gamma, 1e-12);
    }
}

// Flying a course from a point and then solving the triangle back gives the
// course and the distance again: the two patterns are inverses.
TEST(SphericTriangle, PositionAfterDistanceInvertsDistanceAndCourse) {
    TestApp t;
    const struct {
        double lat, course, arc;
    } cases[] = {{46, 34.18, 1.5}, {-30, 80, 12}, {10, -60, 25}, {60, 10, 0.01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lat << " " << c.course << " " << c.arc);
        load(t.app, {0, 90 - c.lat, c.arc, c.course, 0, 0});
        t.app.calcSphericTriangle(Corvane::TrianglePattern::bcA_aBG);
        const double latReached = 90 - t.app.sidea;
        const double longDiff = t.app.gamma;
        EXPECT_EQ(longDiff > 0, c.course > 0);
        load(t.app, {90 - latReached, 90 - c.lat, 0, 0, 0, longDiff});
        t.app.calcSphericTriangle(kAbG);
        EXPECT_NEAR(t.app.sidec, c.arc, 1e-9);
        EXPECT_NEAR(t.app.alpha, c.course, 1e-7);
    }
}

TEST(SphericTriangle, PatternTextIgnoresLetterCase) {
    TestApp t;
    load(t.app, {75, 75, 0, 0, 0, 20});
    t.app.calcSphericTriangle(QStringLiteral("ABG>CAB"));
    EXPECT_NEAR(t.app.sidec, 19.311872, 1e-6);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(SphericTriangle, UnknownPatternIsANoticeAndLeavesTheRegisters) {
    TestApp t;
    for (const QString& pattern : {QString(), QStringLiteral("abG>cA"), QStringLiteral("cAB>abG")}) {
        SCOPED_TRACE(pattern.toStdString());
        t.platform.boxes.clear();
        const WorkSet before{1, 2, 3, 4, 5, 6};
        load(t.app, before);
        EXPECT_EQ(exitCodeOf([&] { t.app.calcSphericTriangle(pattern); }), std::nullopt);
        expectSame(read(t.app), before);
        ASSERT_EQ(t.platform.boxes.size(), 1u);
        EXPECT_EQ(t.platform.boxes[0].text, QStringLiteral("Wrong trigo formula: ") + pattern);
    }
}

TEST(SphericTriangle, NotANumberIsFatalAndNamesTheRegisters) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* pattern;
        WorkSet given;
        const char* names;
    } cases[] = {
        // Both points at the pole: the sine quotients are 0/0.
        {"abG>cAB", {0, 0, 0, 0, 0, 10}, " alpha, beta"},
        // No distance from the pole.
        {"bcA>aBG", {0, 0, 0, 30, 0, 0}, " beta, gamma"},
        // A given part that is not a number spoils everything after it.
        {"abG>cAB", {nan, 40, 0, 0, 0, 10}, " a, c, alpha, beta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        for (const bool fast : {false, true}) {
            const QString pattern = QString::fromLatin1(c.pattern);
            const auto choice = pattern == kAbG ? Corvane::TrianglePattern::abG_cAB : Corvane::TrianglePattern::bcA_aBG;
            expectFatalText(
                [&](Corvane& app) {
                    load(app, c.given);
                    if (fast) {
                        app.calcSphericTriangle(choice);
                    } else {
                        app.calcSphericTriangle(pattern);
                    }
                },
                QStringLiteral("Spheric triangle calculation '") + pattern + QStringLiteral("':\r\nError (NAN) in:") +
                    QString::fromLatin1(c.names) + QStringLiteral("!"));
        }
    }
}

TEST(TruncSin, ClampsToTheNearerLimit) {
    TestApp t;
    const struct {
        double x, expected;
    } cases[] = {
        {1.25, 1},      {2, 1},       {-1.5, -1},       {-3.5, -1},   {1, 1},         {-1, -1},
        {0.3, 0.3},     {-2, -1},     {7.75, 1},        {-7.75, -1},  {3, 1},         {1e20, 1},
        {-1e20, -1},    {0, 0},       {1.0000000000000002, 1},        {-1.0000000000000002, -1},
        {1.0000025, 1}, {-1.0000025, -1}, {0.9999999999999999, 0.9999999999999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.app.truncSin(c.x), c.expected);
    }
    EXPECT_TRUE(std::isnan(t.app.truncSin(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(t.app.truncSin(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(t.app.truncSin(-std::numeric_limits<double>::infinity())));
}

// The larger the quotient, the larger the angle: no value past a limit
// comes back nearer 0 than the limit itself.
TEST(TruncSin, NeverTurnsBackTowardsZero) {
    TestApp t;
    double previous = t.app.truncSin(-40.0);
    for (double x = -40.0; x <= 40.0; x += 0.37) {
        SCOPED_TRACE(x);
        const double y = t.app.truncSin(x);
        EXPECT_GE(y, -1);
        EXPECT_LE(y, 1);
        EXPECT_GE(y, previous);
        previous = y;
    }
}

// Two points a rounding error apart from the equator, the second one to
// the west: the sine of the course at the first rounds to one past -1, and
// the course is due west, not due south.
TEST(SphericTriangle, ACourseWhoseSineRoundsPastOneIsAQuarterTurn) {
    TestApp t;
    const double justSouth = std::nextafter(90.0, 180.0);
    const struct {
        const char* what;
        double sidea, sideb, gamma, course;
    } cases[] = {
        {"west", justSouth, 90, -33.296296296296298, 270},
        {"west, the start a little north", justSouth, 89.999999994413585, -50.171296296296312, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(t.app, {c.sidea, c.sideb, 0, 0, 0, c.gamma});
        t.app.calcSphericTriangle(kAbG);
        EXPECT_NEAR(t.app.alpha, -90, 1e-6);
        EXPECT_NEAR(t.app.beta, -90, 1e-6);
        const double longitude = 7;
        EXPECT_NEAR(t.app.convertAngleTrack(longitude, 90 - c.sideb, longitude + c.gamma, 90 - c.sidea, t.app.alpha),
                    c.course, 1e-6);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(Testtrigo, DrawsTheWorkSetAsANotice) {
    TestApp t;
    load(t.app, {75, 80, 12.5, 45, -30.25, 20});
    EXPECT_EQ(exitCodeOf([&] { t.app.testtrigo(QStringLiteral("Check")); }), std::nullopt);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text,
              QStringLiteral("Check\r\n                  G 20\r\n        b 80         a 75\r\nA 45  c 12.5  B -30.25"));
}
