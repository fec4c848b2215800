/*
 * Tries numbered candidates until one settles the conflict between two flights. Pairs that the
 * tower separates only get a status. Otherwise sol is raised, turned into a signed sideways
 * distance (solabm) or altitude change (solalt) and applied to one or both routes; a rejected
 * candidate is rolled back before the next number. The outcome stays in the shared Corvane object,
 * in sol, solabm, solalt, w1, w2 and the routes.
 */
#include "conflict/prediction_state.h"

#include <cmath>
#include <cstdlib>

namespace cvn {

using namespace conflict;

namespace {

constexpr qint64 kTowerGap = 120;  // seconds between arrivals at one aerodrome

enum class Kind { Right, Left, Climb, Descend };

// The kind of candidate at position r (sol modulo 4) of its group of four.
Kind kindOf(qint64 order, qint64 r) {
    // The index is sol modulo 4, so counting from sol 1 entry 1 comes first and entry 0 last:
    // order 0 runs right, left, climb, descend.
    static constexpr Kind kRLCD[4] = {Kind::Descend, Kind::Right, Kind::Left, Kind::Climb};
    static constexpr Kind kCDRL[4] = {Kind::Left, Kind::Climb, Kind::Descend, Kind::Right};
    static constexpr Kind kCRLD[4] = {Kind::Descend, Kind::Climb, Kind::Right, Kind::Left};
    if (order == 0) return kRLCD[r];
    if (order == 1) return kCDRL[r];
    return kCRLD[r];
}

// Both flights near one aerodrome: the tower separates them.
bool isTowerCase(Corvane& app, qint64 a, qint64 b) {
    const QString phaseA = app.flightphase[a];
    const QString phaseB = app.flightphase[b];
    if (textEq(app.flightorig[a], app.flightorig[b]) && isClimbPhase(phaseA) && isClimbPhase(phaseB)) return true;
    // Phases play no part here: estimates 119 seconds apart count as a tower case, 120 do not.
    if (textEq(app.flightdest[a], app.flightdest[b]) && std::llabs(app.flighteta[a] - app.flighteta[b]) < kTowerGap) {
        return true;
    }
    if (textEq(app.flightdest[a], app.flightorig[b]) && isArrivalPhase(phaseA) && isClimbPhase(phaseB)) return true;
    if (textEq(app.flightorig[a], app.flightdest[b]) && isClimbPhase(phaseA) && isArrivalPhase(phaseB)) return true;
    return false;
}

// One object serves one search. The reference tracks are read at construction, before a candidate
// changes a route, so the turn limit is measured from the starting tracks and not from an earlier
// attempt.
class Solver {
public:
    Solver(Corvane& app, qint64 a, qint64 b)
        : app_(app), a_(a), b_(b), referenceA_(app.routetrk(a, 1)), referenceB_(app.routetrk(b, 1)) {}

    void run() {
        if (isTowerCase(app_, a_, b_)) {
            app_.flightstatus[a_] = kTMA;
            app_.flightstatus[b_] = kTMA;
            return;
        }
        sameDestinationCruise_ = textEq(app_.flightdest[a_], app_.flightdest[b_]) &&
                                 (textEq(app_.flightphase[a_], kCruise) || textEq(app_.flightphase[b_], kCruise));
        for (;;) {
            app_.solalt = 0;
            app_.solabm = 0;
            app_.w1 = 0;
            app_.w2 = 0;
            // sol is not reset here: a further call that finds it unchanged goes on with the
            // following candidate.
            app_.sol = app_.sol + 1;
            if (app_.sol > app_.solmax) {
                app_.platform().beep();
                app_.flightstatus[a_] = kACAS;
                return;
            }
            chooseCandidate();
            if (apply()) return;
            // A rejected candidate is undone before the next one is tried.
            app_.App61RestoreRoutings(a_, b_);
        }
    }

private:
    void chooseCandidate() {
        if (sameDestinationCruise_) {
            // One side only, and not symmetric: +(n + 1) or -n NM.
            if (app_.calcTrackDiff(app_.routetrk(a_, 1), app_.routetrk(b_, 1)) > 0) {
                app_.solabm = -app_.sol;
            } else {
                app_.solabm = app_.sol + 1;
            }
            return;
        }
        // k grows after each group of four: sol 1 to 4 give 1, 5 to 8 give 2. With order 0 and
        // pAside 5, sol 6 leaves remainder 2, which is Left, so solabm is -10.
        const qint64 k = app_.int_(static_cast<double>(app_.sol - 1) / 4) + 1;
        switch (kindOf(app_.pOrder, app_.sol % 4)) {
        case Kind::Right:
            app_.solabm = k * app_.pAside;
            break;
        case Kind::Left:
            app_.solabm = -k * app_.pAside;
            break;
        case Kind::Climb:
            app_.solalt = k * app_.pLvlch;
            break;
        case Kind::Descend:
            app_.solalt = -k * app_.pLvlch;
            break;
        }
    }

    bool turnedTooFar(qint64 f, double reference) {
        return std::fabs(app_.calcTrackDiff(app_.routetrk(f, 1), reference)) > static_cast<double>(app_.pTurn);
    }

    // Applies the chosen candidate to the flights that the rule lets move;
    // false when the candidate is rejected.
    bool apply() {
        const bool smaller = app_.pRule == 2;
        const bool firstOnly = app_.pRule == 0;
        // Under rule 2 the heavier flight stays and equal weights move both; rule 0 moves only the
        // first. At least one flight moves under every rule.
        const bool firstMoves = !(smaller && app_.flightacmtow[a_] > app_.flightacmtow[b_]);
        const bool secondMoves = !firstOnly && !(smaller && app_.flightacmtow[b_] > app_.flightacmtow[a_]);
        if (app_.solabm != 0) {
            if (firstMoves) {
                app_.w1 = app_.App51SolveWithTurn(a_, app_.solabm);
                if (app_.w1 < 0 || turnedTooFar(a_, referenceA_)) return false;
            }
            if (!secondMoves) return true;
            // Flights to one destination get opposite signs; in the other cases both get the same
            // signed value.
            if (sameDestinationCruise_) app_.solabm = -app_.solabm;
            app_.w2 = app_.App51SolveWithTurn(b_, app_.solabm);
            return app_.w2 >= 0 && !turnedTooFar(b_, referenceB_);
        }
        if (app_.solalt != 0) {
            if (firstMoves) {
                app_.w1 = app_.App52SolveWithLvlch(a_, app_.solalt);
                if (app_.w1 < 0) return false;
            }
            if (!secondMoves) return true;
            // The levels go apart: +1000 ft for the first flight means -1000 ft for the second.
            app_.w2 = app_.App52SolveWithLvlch(b_, -app_.solalt);
            return app_.w2 >= 0;
        }
        // A step setting of 0 gives nothing to apply.
        return true;
    }

    Corvane& app_;
    qint64 a_, b_;
    double referenceA_, referenceB_;
    bool sameDestinationCruise_ = false;
};

}  // namespace

void Corvane::App50SolveConflict(qint64 a, qint64 b) {
    CVN_METHOD("Corvane.App50SolveConflict");
    Solver(*this, a, b).run();
}

}  // namespace cvn
