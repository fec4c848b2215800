#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/texts.h"
#include "sim/profile_span.h"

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

void Corvane::App20MainLoop() {
    CVN_METHOD("Corvane.App20MainLoop");
    const qint64 cycleEpoch = epoch;
    CycleDepth depth(cycleDepth);

    fLoop = true;
    secs = platform().microseconds();
    ctrcycle += 1;
    resetAirspace();

    advanceFlights();
    buildHotzones();

    if (!searchPairs(cycleEpoch)) return;

    // Departures, and the drawing of every departed flight.
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (flightstd[f] > tmr) continue;
        const QString phase = flightphase[f];
        if (textEq(phase, kBoarding)) {
            flightphase[f] = kTakeOff;
        } else if (textEq(phase, kTakeOff)) {
            drawBlip(f);
            drawTOC(f);
            drawTOD(f);
            flightphase[f] = kClimb;
        } else if (textEq(phase, kClimb)) {
            drawBlip(f);
            drawTOC(f);
            drawTOD(f);
        } else if (textEq(phase, kCruise)) {
            drawBlip(f);
            drawTOD(f);
        } else if (textEq(phase, kDescent)) {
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
        if (!textEq(flightphase[f], kLanded)) return;
    }
    endOfRun();
}

void Corvane::advanceFlights() {
    const ProfileSpan span(cycleProfile, &CycleProfile::advance);
    // Any status but "TMA" lasts one cycle; the test is made before the
    // advance, so a flight that lands now is cleared too.
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (!isMoving(f)) continue;
        App30NextPosition(f);
        if (!textEq(flightstatus[f], kTMA)) flightstatus[f].clear();
    }
}

void Corvane::endOfRun() {
    CVN_METHOD("Corvane.endOfRun");
    platform().beep();
    stopRun();
    resetAirspace();
    mainWin.loadValue = 0;
    colourRunFields(colwhite, colblack);
    mainWin.runCaption = QStringLiteral("Run");
    mainWin.runEnabled = true;
    mainWin.stopCaption = QStringLiteral("Stop");
    mainWin.stopEnabled = false;
    mainWin.prefsEnabled = true;
    platform().viewChanged(ViewChange::RunButtons);
}

}  // namespace cvn
