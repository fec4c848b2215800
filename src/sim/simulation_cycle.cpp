#include "core/corvane.h"
#include "core/texts.h"

namespace cvn {

namespace {

// Counts a running cycle for as long as it runs, however it leaves.
class CycleDepth {
public:
    explicit CycleDepth(qint64& depth) : depth_(depth) { ++depth_; }
    ~CycleDepth() { --depth_; }
    CycleDepth(const CycleDepth&) = delete;
    CycleDepth& operator=(const CycleDepth&) = delete;

private:
    qint64& depth_;
};

}  // namespace

void Corvane::TimerSim_Action() {
    CVN_METHOD("Corvane.TimerSim_Action");
    if (fRun && !fBreak && cycleDepth == 0) App20MainLoop();
}

bool Corvane::isPairEligible(qint64 f) {
    return isMoving(f) && routedist(f, 0) != 0 && flightstatus[f].isEmpty();
}

bool Corvane::cycleEventPass(qint64 cycleEpoch) {
    refreshRoutings();
    platform().pumpEvents();
    if (epoch == cycleEpoch) return true;
    // A restart rebuilt the tables under this cycle; it ends here, unfinished.
    fLoop = false;
    return false;
}

void Corvane::App20MainLoop() {
    CVN_METHOD("Corvane.App20MainLoop");
    const qint64 cycleEpoch = epoch;
    CycleDepth depth(cycleDepth);

    fLoop = true;
    secs = platform().microseconds();
    ctrcycle += 1;
    resetAirspace();

    // Advance every moving flight. Any status but "TMA" lasts one cycle; the
    // test is made before the advance, so a flight that lands now is cleared too.
    const double advanceStart = cycleProfile ? profileClock() : 0;
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (!isMoving(f)) continue;
        App30NextPosition(f);
        if (!textEq(flightstatus[f], QStringLiteral("TMA"))) flightstatus[f].clear();
    }
    if (cycleProfile) cycleProfile->advance += profileClock() - advanceStart;

    buildHotzones();

    // Every pair of eligible flights, lower flight number first. Pending
    // events run before each pair; Stop and a restart take effect there.
    for (qint64 j = 0; j <= flightname.ubound() - 1; ++j) {
        if (!isPairEligible(j)) continue;
        for (qint64 i = j + 1; i <= flightname.ubound(); ++i) {
            if (!isPairEligible(i)) continue;
            if (!fLoop) {
                endOfRun();
                return;
            }
            if (!cycleEventPass(cycleEpoch)) return;
            if (fStop) return;
            const PairOutcome outcome = resolvePair(j, i, cycleEpoch);
            if (outcome == PairOutcome::Stop) return;
            if (outcome == PairOutcome::Tower || outcome == PairOutcome::Acas) break;
        }
    }

    // Departures, and the drawing of every departed flight.
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (flightstd[f] > tmr) continue;
        const QString phase = flightphase[f];
        if (textEq(phase, QStringLiteral("boarding"))) {
            flightphase[f] = QStringLiteral("take-off");
        } else if (textEq(phase, QStringLiteral("take-off"))) {
            drawBlip(f);
            drawTOC(f);
            drawTOD(f);
            flightphase[f] = QStringLiteral("climb");
        } else if (textEq(phase, QStringLiteral("climb"))) {
            drawBlip(f);
            drawTOC(f);
            drawTOD(f);
        } else if (textEq(phase, QStringLiteral("cruise"))) {
            drawBlip(f);
            drawTOD(f);
        } else if (textEq(phase, QStringLiteral("descent"))) {
            drawBlip(f);
            drawBOD(f);
            drawTOD(f);
        }
    }
    for (qint64 f = 0; f <= flightname.ubound(); ++f) App71UpdateFlight(f);
    refreshFlightList();

    showBlipData();
    App70UpdateWindow();
    // The list shows the flights' state as well: refreshed at every cycle's end.
    markRoutingsStale();
    refreshRoutings();
    fLoop = false;

    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (!textEq(flightphase[f], QStringLiteral("landed"))) return;
    }
    endOfRun();
}

void Corvane::endOfRun() {
    CVN_METHOD("Corvane.endOfRun");
    platform().beep();
    stopRun();
    resetAirspace();
    mwLoadValue = 0;
    colourRunFields(colwhite, colblack);
    mwRunCaption = QStringLiteral("Run");
    mwRunEnabled = true;
    mwStopCaption = QStringLiteral("Stop");
    mwStopEnabled = false;
    mwPrefsEnabled = true;
    platform().viewChanged(ViewChange::RunButtons);
}

}  // namespace cvn
