/*
 * Computes the great-circle distance between two points, the course from the first to the second,
 * and the signed turn between two tracks. A distance call fills a triangle work set and solves it.
 * The course step then reads the arc and angle left there, so it has to follow on the same work
 * set and the same points, with nothing else solved in between.
 */
#include "core/corvane.h"
#include "core/numbers.h"

#include <QStringList>

#include <cmath>

namespace cvn {

double Corvane::calcDistDiff(double lat1, double long1, double lat2, double long2) {
    return calcDistDiff(workSet(), lat1, long1, lat2, long2);
}

double Corvane::calcDistDiff(TriangleWorkSet& work, double lat1, double long1, double lat2, double long2) const {
    work.sideb = 90 - lat1;
    work.sidea = 90 - lat2;
    work.gamma = trunc180(long2 - long1);
    calcSphericTriangle(work, TrianglePattern::abG_cAB);
    // One degree of arc is 60 nautical miles. The solver's meridian and equator cases give a
    // signed arc: latitudes 10 and 12 on one meridian give 78 - 80 = -2, hence 120.
    return std::fabs(60 * work.sidec);
}

// Takes off at most one full turn, so both tracks should lie in 0..360: from 350 to 10 gives -340,
// then 20. A half turn keeps the sign it came with.
double Corvane::calcTrackDiff(double x, double y) const {
    double d = y - x;
    if (d > 180) d = d - 360;
    if (d < -180) d = d + 360;
    return d;
}

// The solver's course angle lies in -90..90; whether the real course is that
// angle or its supplement is decided by flying the acute course the same
// distance and seeing whether it ends further north than point 2 (to a
// thousandth of a degree): then the real course is the obtuse one.
double Corvane::convertAngleTrack(double long1, double lat1, double long2, double lat2, double angle) {
    return convertAngleTrack(workSet(), long1, lat1, long2, lat2, angle);
}

double Corvane::convertAngleTrack(TriangleWorkSet& work, double long1, double lat1, double long2, double lat2,
                                  double angle) const {
    CVN_METHOD("Corvane.convertAngleTrack");
    if (angle == 0) return 0;
    if (long1 == long2) return lat1 > lat2 ? 180 : 0;
    if (lat1 == 0 && lat2 == 0) {
        if (std::fabs(long1 - long2) <= 180) return long1 > long2 ? 270 : 90;
        // Further apart the short way crosses the 180° meridian, as the
        // distance does.
        return long1 > long2 ? 90 : 270;
    }

    // Has to be read before the next call, which overwrites sidea with the colatitude that the
    // acute course reaches.
    const qint64 l = roundHalfAway(1000 * work.sidea);
    calcSphericTriangle(work, TrianglePattern::bcA_aBG);
    const qint64 m = roundHalfAway(1000 * work.sidea);

    double track;
    if (m < l) {
        // Serves both signs: 80 becomes 100 and -80 becomes 260, while the last branch turns -80
        // into 280.
        track = 180 - angle;
    } else if (work.alpha > 0) {
        track = angle;
    } else {
        track = 360 + angle;
    }
    if (track < 0 || track >= 360) {
        errorMsg(QStringLiteral("Error convertAngleTrack:") + lf + QStringLiteral("angle ") + numberText(angle) +
                 QStringLiteral(" / track ") + numberText(track) + QStringLiteral("!"));
    }
    return track;
}

void Corvane::testAngleTrack() {
    CVN_METHOD("Corvane.testAngleTrack");
    static constexpr int kMaxLines = 20;
    const struct {
        double long1, lat1, long2, lat2;
    } cases[] = {{170, 15, -170, 15}, {-160, -15, 160, -15}};

    const QString header = QStringLiteral("Long1/Lat1 Long2/Lat2   Dist    Alpha  Track") + lf;
    QStringList lines;
    for (const auto& c : cases) {
        if (c.long1 == c.long2 && c.lat1 == c.lat2) continue;
        sidea = 90 - c.lat2;
        sideb = 90 - c.lat1;
        gamma = trunc180(c.long2 - c.long1);
        calcSphericTriangle(TrianglePattern::abG_cAB);
        const double distance = std::fabs(60 * sidec);
        const double track = convertAngleTrack(c.long1, c.lat1, c.long2, c.lat2, alpha);
        if (lines.size() >= kMaxLines) lines.removeFirst();
        lines.append(numberText(c.long1) + QStringLiteral("/") + numberText(c.lat1) + QStringLiteral("   ") +
                     numberText(c.long2) + QStringLiteral("/") + numberText(c.lat2) + QStringLiteral("   ") +
                     trunc(distance, 1) + QStringLiteral("  ") + trunc(alpha, 3) + QStringLiteral("  ") +
                     trunc(track, 3) + lf);
        // Sits inside the loop, so the second report repeats the first row.
        errorMsg(header + lines.join(QString()));
    }
}

}  // namespace cvn
