#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"

#include <cstdlib>

namespace cvn {

void Corvane::App10Start() {
    CVN_METHOD("Corvane.App10Start");
    // A crash is ending the program: the failing scenario is not built again.
    if (fCrash) return;
    // Any cycle suspended in an event pass belongs to the old tables.
    epoch += 1;
    fInit = true;
    if (fRoutings) {
        flightnbr = 0;
        flightwpt = 0;
    }

    // The main window's set-up lists the scenario files afresh.
    listScenarioFiles();
    App12Window();
    resetRunState();
    App13InitScenario();
    App13InitAirspace();
    App13InitRoutings();
    markRoutingsStale();
    refreshRoutings();
    // The notice of a generated scenario is read over the new scenario.
    platform().viewChanged(ViewChange::Restart);

    if (textEq(pScenario, QStringLiteral("Random")) && !fImp) {
        const QString notice =
            QStringLiteral("A 'Random' scenario around ") + padLeftZeros(numberText(std::llabs(rndlat)), 2) +
            (rndlat < 0 ? QStringLiteral("S") : QStringLiteral("N")) + QStringLiteral(" / ") +
            padLeftZeros(numberText(std::llabs(rndlong)), 3) +
            (rndlong < 0 ? QStringLiteral("W") : QStringLiteral("E")) + lf + QStringLiteral("with ") +
            numberText(rndads + 1) + QStringLiteral(" aerodromes and ") + numberText(rndflights + 1) +
            QStringLiteral(" flights") + lf + QStringLiteral("has been generated.");
        if (pDebug) {
            mainWin.traceText = textReplaceAll(notice, lf, QStringLiteral(" "));
            platform().viewChanged(ViewChange::Trace);
        } else {
            errorMsg(notice);
        }
    }
    LogVersion();

    tmr = 0;
    ctrwpt = 0;
    fRun = false;
    fBreak = false;
    fStop = false;
    fInit = false;
}

}  // namespace cvn
