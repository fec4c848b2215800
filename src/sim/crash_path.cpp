#include "core/corvane.h"

#include <cstdlib>

namespace cvn {

void Corvane::stopRun() {
    platform().stopTimer(TimerId::Sim);
    fRun = false;
    fStop = true;
}

void Corvane::crashFlight(qint64 f) {
    CVN_METHOD("Corvane.crashFlight");
    flightstatus[f] = QStringLiteral("crashed");
    // The export is offered once. While the crash is under way no scenario
    // restart happens (App10Start refuses), so the failing insertion cannot
    // run again inside its own crash.
    if (!fCrash) {
        fCrash = true;
        stopRun();
        App80Export();
    }
    // The program then quits as the Quit command does, so the preferences
    // and the usage log's closing record of this run are kept; a failure is
    // never reported as success. The quit does not come back here, and a
    // second quit while it runs is ignored by the desktop.
    platform().quitInOrder(1);
    std::abort();  // not reached: the platform has ended the process
}

}  // namespace cvn
