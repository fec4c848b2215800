/*
 * Fills fixed tables and settles the exit code at the end.
 */
#include "core/corvane.h"

namespace cvn {

void Corvane::App04Tables() {
    CVN_METHOD("Corvane.App04Tables");
    for (const char* rule : {"First", "Both", "Smaller"}) ruletab.append(QString::fromLatin1(rule));
    for (const char* order : {"RLCD", "CDRL", "CRLD"}) ordertab.append(QString::fromLatin1(order));
    fillAircraft();
}

int Corvane::App90End(int exitCode) {
    CVN_METHOD("Corvane.App90End");
    // PrefsWrite stands first so that it runs in attended sessions too, where its failure leaves
    // the code alone.
    if (!PrefsWrite() && fUnattended && exitCode == 0) exitCode = 1;
    platform_.endAtOnceFromNowOn(exitCode);
    LogQuit();
    return exitCode;
}

}  // namespace cvn
