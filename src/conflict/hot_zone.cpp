#include "conflict/course_side.h"
#include "conflict/prediction_state.h"
#include "core/numbers.h"
#include "geo/along_course.h"
#include "geo/unit_clamping.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace cvn {

using namespace conflict;

namespace {

// How the prediction moves in one second; a local copy of the phase that
// the profile markers change as they are passed.
enum class Motion { Climb, Cruise, Descent, Still };

Motion motionOf(const QString& phase) {
    if (isClimbPhase(phase)) return Motion::Climb;
    if (textEq(phase, kCruise)) return Motion::Cruise;
    if (textEq(phase, kDescent)) return Motion::Descent;
    return Motion::Still;
}

Motion motionAfterPassing(const QString& name, Motion motion) {
    if (textEq(name, kTOC) || textEq(name, kBOD)) return Motion::Cruise;
    if (textEq(name, kTOD)) return Motion::Descent;
    return motion;
}

// The flight's figures per second, worked out once per prediction.
struct PerSecond {
    double climbStep, cruiseStep, descentStep;  // NM
    double climb, descent;                       // feet
};

PerSecond perSecondOf(const Corvane& app, qint64 f) {
    return {static_cast<double>(app.flightclbspd[f]) / 3600, static_cast<double>(app.flightcrzspd[f]) / 3600,
            static_cast<double>(app.flightdescspd[f]) / 3600, static_cast<double>(app.flightroc[f]) / 60,
            static_cast<double>(app.flightrod[f]) / 60};
}

// The walk along the route that both ways of predicting share: everything
// but the movement of the position itself.
struct Walk {
    Corvane& app;
    qint64 f;
    PerSecond rate;
    qint64 i = 1;         // base point of the current leg
    double latitude = 0;  // position
    double longitude = 0;
    double track = 0;
    double leg = 0;       // length of the base point's leg
    double altitude = 0;
    Motion motion = Motion::Still;
    double s = 0;         // distance flown since the base point
    double step = 0;      // distance moved in this second
    // The prediction's own: predictions of other flights run at the same
    // time on other threads, and the object's work set is its callers'.
    TriangleWorkSet work;

    Walk(Corvane& a, qint64 flight) : app(a), f(flight), rate(perSecondOf(a, flight)) {
        latitude = app.routelat(f, 1);
        longitude = app.routelong(f, 1);
        leg = app.routedist(f, 1);
        track = app.routetrk(f, 1);
        altitude = static_cast<double>(app.routealt(f, 1));
        motion = motionOf(app.flightphase[f]);
    }

    // Speed and altitude of one second. A climb levels off only at a "TOC",
    // a descent only at a "BOD".
    void phaseStep() {
        switch (motion) {
        case Motion::Climb:
            step = rate.climbStep;
            s = s + step;
            altitude = altitude + rate.climb;
            if (altitude > static_cast<double>(app.routealt(f, i + 1)) && textEq(app.routename(f, i + 1), kTOC)) {
                altitude = static_cast<double>(app.routealt(f, i + 1));
                motion = Motion::Cruise;
            }
            break;
        case Motion::Cruise:
            step = rate.cruiseStep;
            s = s + step;
            altitude = static_cast<double>(app.routealt(f, i));
            break;
        case Motion::Descent:
            step = rate.descentStep;
            s = s + step;
            altitude = altitude - rate.descent;
            if (altitude < static_cast<double>(app.routealt(f, i + 1)) && textEq(app.routename(f, i + 1), kBOD)) {
                altitude = static_cast<double>(app.routealt(f, i + 1));
                motion = Motion::Cruise;
            }
            break;
        case Motion::Still:
            break;
        }
    }

    enum class Pass { None, Passed, Destination };

    // At most one point is passed per second; the excess distance is flown
    // from the passed point along its own leg.
    Pass passPoint() {
        if (!(s > leg)) return Pass::None;
        step = s - leg;
        i = i + 1;
        if (i >= app.routectr[f] - 1) return Pass::Destination;
        latitude = app.routelat(f, i);
        longitude = app.routelong(f, i);
        leg = app.routedist(f, i);
        track = app.routetrk(f, i);
        altitude = static_cast<double>(app.routealt(f, i));
        motion = motionAfterPassing(app.routename(f, i), motion);
        s = step;
        return Pass::Passed;
    }

    // Flies the step along the track through the triangle solver.
    void moveBySolver() {
        const GeoPoint point = pointAlongCourse(app, work, latitude, longitude, step / 60, track);
        latitude = point.lat;
        longitude = point.lon;
    }

    // Aims at the next point again through the triangle solver and the track
    // conversion; returns the distance to that point, NM.
    double reaimBySolver() {
        const qint64 next = i + 1;
        work.sideb = 90 - latitude;
        work.sidea = 90 - app.routelat(f, next);
        work.gamma = app.trunc180(app.routelong(f, next) - longitude);
        app.calcSphericTriangle(work, Corvane::TrianglePattern::abG_cAB);
        const double toNext = std::fabs(60 * work.sidec);
        track = app.convertAngleTrack(work, longitude, latitude, app.routelong(f, next), app.routelat(f, next),
                                      work.alpha);
        return toNext;
    }

    void write(qint64 t) {
        app.hotlat(f, t) = latitude;
        app.hotlong(f, t) = longitude;
        app.hotalt(f, t) = truncToInt(altitude);
    }
};

// A flight that does not move repeats its present position and altitude.
void fillStill(Walk& walk) {
    for (qint64 t = 2; t <= walk.app.hotmax; ++t) walk.write(t);
    walk.app.hotend[walk.f] = walk.app.hotmax + 1;
    walk.app.hotmove[walk.f] = 0;
}

// The prediction as written: every second solves its triangles through the
// triangle solver and the track conversion.
void predictStepByStep(Corvane& app, qint64 f) {
    Walk walk(app, f);
    walk.write(1);
    app.hotend[f] = app.hotmax + 1;
    app.hotmove[f] = kUnknownMove;
    if (walk.motion == Motion::Still) {
        fillStill(walk);
        return;
    }
    for (qint64 t = 1; t < app.hotmax;) {
        walk.phaseStep();
        if (walk.passPoint() == Walk::Pass::Destination) {
            app.hotlat(f, t + 1) = kEndMarker;
            app.hotend[f] = t + 1;
            return;
        }
        walk.moveBySolver();
        walk.reaimBySolver();
        t = t + 1;
        walk.write(t);
    }
}

// The same prediction with the invariant trigonometry hoisted: the sines of
// the step arc once per step length, those of the next point once per leg,
// and those of the position's colatitude once per second, shared by the move,
// the re-aim and the pair searches. Every value is computed with the same
// operations in the same order as the triangle solver and the track
// conversion do, so every element is the same to the last bit. Where the
// solver would take a special branch or report an error the second is done
// through the solver itself.
class HoistedPrediction {
public:
    HoistedPrediction(Corvane& app, qint64 f) : app_(app), f_(f), walk_(app, f), rad_(app.rad) {}

    void run() {
        walk_.write(1);
        app_.hotend[f_] = app_.hotmax + 1;
        if (walk_.motion == Motion::Still) {
            fillStill(walk_);
            return;
        }
        noteColatitude(1);
        double farthest = 0;
        bool reaimed = false;  // the distance to the next point is known
        for (qint64 t = 1; t < app_.hotmax;) {
            walk_.phaseStep();
            const Walk::Pass pass = walk_.passPoint();
            if (pass == Walk::Pass::Destination) {
                app_.hotlat(f_, t + 1) = kEndMarker;
                app_.hotend[f_] = t + 1;
                break;
            }
            // The flight moves at most the distance to the passed point plus
            // the step beyond it.
            double moved = walk_.step;
            if (pass == Walk::Pass::Passed) moved = reaimed ? toNext_ + walk_.step : kUnknownMove;
            farthest = std::max(farthest, moved);

            move();
            reaim();
            reaimed = true;
            t = t + 1;
            walk_.write(t);
            noteColatitude(t);
        }
        app_.hotmove[f_] = farthest;
    }

private:
    // "bcA>aBG" with b the colatitude, c the step arc and alpha the track.
    void move() {
        const double b = (90 - walk_.latitude) / rad_;
        if (b != colatB_) setColatitude(b);
        const double c = walk_.step / 60 / rad_;
        if (c != stepC_) {
            stepC_ = c;
            sinStep_ = std::sin(c);
            cosStep_ = std::cos(c);
        }
        const double alpha = walk_.track / rad_;
        const double cosAlpha = std::cos(alpha);
        const double a = std::acos(sinB_ * sinStep_ * cosAlpha + cosB_ * cosStep_);
        if (!(a > 0)) {
            moveBySolver();
            return;
        }
        const double gamma = std::asin(clampIntoUnit(sinStep_ * std::sin(alpha) / std::sin(a)));
        double shift = gamma * rad_;
        if (beyondQuarterOfLongitude(sinB_, cosB_, sinStep_, cosStep_, cosAlpha)) shift = supplementOfGamma(shift);
        walk_.latitude = 90 - a * rad_;
        walk_.longitude = app_.trunc180(walk_.longitude + shift);
    }

    void moveBySolver() { walk_.moveBySolver(); }

    // "abG>cAB" from the position to the next point, then the track
    // conversion of that course angle.
    void reaim() {
        const qint64 next = walk_.i + 1;
        if (next != target_) setTarget(next);
        const double sideb = 90 - walk_.latitude;
        const double b = sideb / rad_;
        setColatitude(b);
        const double gammaDeg = app_.trunc180(targetLong_ - walk_.longitude);
        if ((std::fabs(targetSidea_) == 90 && std::fabs(sideb) == 90) || std::fabs(gammaDeg) < 0.0001) {
            reaimBySolver();
            return;
        }
        AimTriangle aim;
        if (!aim.solve(b, sinB_, cosB_, sinA_, cosA_, gammaDeg / rad_, rad_)) {
            reaimBySolver();
            return;
        }
        const double angle = aim.angle;
        toNext_ = std::fabs(60 * (aim.arc * rad_));

        // The track conversion, on the work set the solver would have left.
        if (angle == 0) {
            walk_.track = 0;
            return;
        }
        if (walk_.longitude == targetLong_) {
            walk_.track = walk_.latitude > targetLat_ ? 180 : 0;
            return;
        }
        if (walk_.latitude == 0 && targetLat_ == 0) {
            reaimBySolver();
            return;
        }
        const CourseSide side = supplement_.decide(aim);
        if (side == CourseSide::Unsolved) {
            reaimBySolver();
            return;
        }
        double track;
        if (side == CourseSide::Supplement) {
            track = 180 - angle;
        } else if (angle / rad_ * rad_ > 0) {
            track = angle;
        } else {
            track = 360 + angle;
        }
        if (track < 0 || track >= 360) {
            reaimBySolver();
            return;
        }
        walk_.track = track;
    }

    void reaimBySolver() { toNext_ = walk_.reaimBySolver(); }

    void setColatitude(double b) {
        colatB_ = b;
        sinB_ = std::sin(b);
        cosB_ = std::cos(b);
    }

    void setTarget(qint64 next) {
        target_ = next;
        targetLat_ = app_.routelat(f_, next);
        targetLong_ = app_.routelong(f_, next);
        targetSidea_ = 90 - targetLat_;
        const double a = targetSidea_ / rad_;
        sinA_ = std::sin(a);
        cosA_ = std::cos(a);
        supplement_.aimAt(a, rad_);
    }

    // The pair searches read these for every element.
    void noteColatitude(qint64 t) {
        const double latitude = app_.hotlat(f_, t);
        const double b = (90 - latitude) / rad_;
        if (b != colatB_) setColatitude(b);
        app_.hotsincolat(f_, t) = sinB_;
        app_.hotcoscolat(f_, t) = cosB_;
        app_.hotcachelat(f_, t) = latitude;
    }

    Corvane& app_;
    qint64 f_;
    Walk walk_;
    double rad_;
    double colatB_ = std::nan(""), sinB_ = 0, cosB_ = 0;
    double stepC_ = std::nan(""), sinStep_ = 0, cosStep_ = 0;
    qint64 target_ = -1;
    double targetLat_ = 0, targetLong_ = 0, targetSidea_ = 0, sinA_ = 0, cosA_ = 0;
    SupplementTest supplement_;
    double toNext_ = 0;  // NM from the position to the next point
};

}  // namespace

namespace conflict {

void fitPredictionFacts(Corvane& app) {
    const qint64 flights = app.hotlat.ubound(1);
    const qint64 seconds = app.hotlat.ubound(2);
    if (app.hotcachelat.ubound(1) != flights || app.hotcachelat.ubound(2) != seconds) {
        app.hotcachelat.resize(flights, seconds);
        app.hotsincolat.resize(flights, seconds);
        app.hotcoscolat.resize(flights, seconds);
        // No latitude equals not-a-number: every element reads as unknown.
        for (qint64 f = 0; f <= flights; ++f) {
            for (qint64 t = 0; t <= seconds; ++t) app.hotcachelat(f, t) = std::nan("");
        }
    }
    while (app.hotend.ubound() < flights) app.hotend.append(-1);
    while (app.hotmove.ubound() < flights) app.hotmove.append(kUnknownMove);
    if (app.hotend.ubound() > flights) app.hotend.resize(flights);
    if (app.hotmove.ubound() > flights) app.hotmove.resize(flights);
}

}  // namespace conflict

void Corvane::App31CreateHotzone(qint64 f) {
    CVN_METHOD("Corvane.App31CreateHotzone");
    fitPredictionFacts(*this);
    if (fFastConflict) {
        HoistedPrediction(*this, f).run();
    } else {
        predictStepByStep(*this, f);
    }
}

void Corvane::hotzoneWritten(qint64 f) {
    fitPredictionFacts(*this);
    hotend[f] = -1;
    hotmove[f] = kUnknownMove;
}

double Corvane::profileClock() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace cvn
