#include "core/corvane.h"

namespace cvn {

void Corvane::App04Tables() {
    CVN_METHOD("Corvane.App04Tables");
    for (const char* rule : {"First", "Both", "Smaller"}) ruletab.append(QString::fromLatin1(rule));
    for (const char* order : {"RLCD", "CDRL", "CRLD"}) ordertab.append(QString::fromLatin1(order));
    fillAircraft();
}

void Corvane::App90End() {
    CVN_METHOD("Corvane.App90End");
    PrefsWrite();
    LogQuit();
}

}  // namespace cvn
