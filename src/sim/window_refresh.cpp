/*
 * Writes the run's values into mainWin and then sends the platform a notice, so whoever handles
 * the notice reads finished fields. App70UpdateWindow is the step of a running simulation: it
 * advances tmr by simspeed, then moves the load bar and its two markers. resetRunState puts the
 * same fields back to idle.
 */
#include "core/corvane.h"
#include "core/numbers.h"
#include "core/text_writing.h"

namespace cvn {

void Corvane::refreshRoutings() {
    if (!fRoutings || !fRoutingsStale) return;
    // Cleared before the notice, so a change marked while the notice is handled stays pending for
    // the next call.
    fRoutingsStale = false;
    platform().viewChanged(ViewChange::Routings);
}

void Corvane::colourRunFields(Colour text, Colour back) {
    mainWin.timeColour = text;
    mainWin.timeBack = back;
    mainWin.speedColour = text;
    mainWin.speedBack = back;
}

void Corvane::resetRunState() {
    mainWin.timeText = convertNumTimeDisplay(0);
    colourRunFields(colblack, colwhite);
    mainWin.runCaption = QStringLiteral("Run");
    mainWin.runEnabled = true;
    mainWin.stopEnabled = false;
    mainWin.loadValue = 0;
    mainWin.lastShown = false;
    mainWin.maxShown = false;
    mainWin.airborne = 0;
    mainWin.traceText.clear();
    flightrows.clear();
    fFlightsUnsorted = false;
    platform().viewChanged(ViewChange::RunButtons);
    platform().viewChanged(ViewChange::Clock);
    platform().viewChanged(ViewChange::FlightList);
}

void Corvane::App70UpdateWindow() {
    CVN_METHOD("Corvane.App70UpdateWindow");
    tmr = tmr + simspeed;
    shownText.resize(0);
    appendNumTimeDisplay(shownText, tmr);
    copyTextInto(mainWin.timeText, shownText);
    platform().viewChanged(ViewChange::Radar);

    const double L = static_cast<double>(kLoadLeft);
    const double W = static_cast<double>(kLoadWidth);
    const double M = static_cast<double>(kLoadMax);
    // The elapsed time is divided by 1000, which turns microseconds into milliseconds, and is
    // capped so the bar cannot pass its end.
    qint64 q = truncToInt((platform().microseconds() - secs) / 1000);
    if (q > kLoadMax) q = kLoadMax;

    // The previous interval's marker stands where the bar stood after the last cycle.
    if (qlast > 0) {
        // loadValue still holds the previous cycle's q, so this must run before it is overwritten
        // below. With W 100, M 50 and V 10 the marker lands 20 right of L.
        const double V = static_cast<double>(mainWin.loadValue);
        mainWin.lastLeft = truncToInt(L + W / (M / V));
        mainWin.lastShown = true;
    }
    qlast = q;

    // The first positive q only sets qmax; its marker appears a cycle later. While q is 0 this
    // branch repeats, so the division below never sees a zero qmax.
    if (qmax <= 0) {
        qmax = q;
    } else {
        if (q > qmax) qmax = q;
        qint64 x = truncToInt(L + 1 + W / (M / static_cast<double>(qmax)));
        // The two markers never cover each other.
        if (x == mainWin.lastLeft) x += 1;
        mainWin.maxLeft = x;
        mainWin.maxShown = true;
    }
    mainWin.loadValue = q;

    qint64 airborne = 0;
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (isMoving(f)) airborne += 1;
    }
    mainWin.airborne = airborne;
    platform().viewChanged(ViewChange::Clock);
}

}  // namespace cvn
