#include "core/corvane.h"
#include "core/numbers.h"
#include "core/window_places.h"
#include "prefs/text_number.h"

#include <algorithm>

namespace cvn {

namespace {

const QString kHeaderWord = QStringLiteral("Flight");

// The window's place: its own top and left when the user moved it there,
// else at the top right of the main screen.
constexpr qint64 kDefaultTop = 38;
// Pixels between list and window, and kept free below the window on the
// screen.
constexpr qint64 kWindowMargin = 28;
constexpr qint64 kScreenReserve = 39;

bool isHeaderRow(const QStringList& cells) { return cells[0].startsWith(kHeaderWord, Qt::CaseInsensitive); }

// The flight number in a header row's first cell, "Flight 12".
qint64 headerNumber(const QStringList& cells) { return integerOfText(cells[0].mid(kHeaderWord.size() + 1)); }

}  // namespace

void Corvane::showRoutings() {
    CVN_METHOD("Corvane.showRoutings");
    if (!fRoutings) return;
    if (!wRoutings) WindowRoutings_Event_Open();
    wrs = routingsWin.scroll;

    routingsWin.rows.clear();
    // A flight is listed with the state and route that a started scenario
    // gives it; rows being rebuilt by the preferences' Save are not.
    const qint64 flights = std::min({flightname.count(), flightphase.count(), flightdist.count(), routectr.count()});
    for (qint64 f = 0; f < flights; ++f) {
        routingsWin.rows.append({kHeaderWord + QStringLiteral(" ") + numberText(f + 1), flightname[f],
                                 flightactype[f], flightphase[f], numberText(routectr[f]) + QStringLiteral(" wpts"),
                                 trunc(flightdist[f], 1) + QStringLiteral("NM"), QString(), QString()});
        const qint64 points = routectr[f];
        for (qint64 k = 0; k < points; ++k) {
            const bool last = k == points - 1;
            routingsWin.rows.append({numberText(k), routename(f, k), convertLongNumText(routelong(f, k)),
                                     convertLatNumText(routelat(f, k)),
                                     last ? QString() : convertTrackNumStr(routetrk(f, k)) + QStringLiteral("\u00b0"),
                                     last ? QString() : trunc(routedist(f, k), 1) + QStringLiteral("NM"),
                                     numberText(routealt(f, k)) + QStringLiteral("ft"), QString()});
        }
    }

    const QSize screen = platform().primaryScreenSize();
    const QList<QRect> screens = platform().availableScreens();
    // The room the desktop leaves for windows on the main screen, panels
    // left out.
    const qint64 screenHeight = screens.isEmpty() ? screen.height() : screens.first().height();
    routingsWin.top = wrt > 0 ? wrt : kDefaultTop;
    routingsWin.left = wrl > 0 ? wrl : screen.width() - kRoutingsWidth;
    routingsWin.listHeight = routingsWin.rows.count() * kRoutingsRowHeight + kRoutingsListHeader;
    routingsWin.height = routingsWin.listHeight + kWindowMargin;
    routingsWin.scrollBar = false;
    // The whole window has to fit, with the title bar, the borders and the
    // menu bar that the desktop adds to its content.
    if (screenHeight - kScreenReserve < routingsWin.height + routingsWin.frameHeight) {
        routingsWin.height = screenHeight - kScreenReserve - routingsWin.frameHeight;
        routingsWin.listHeight = routingsWin.height - kWindowMargin;
        routingsWin.scrollBar = true;
    }
    const QPoint place = keepTitleBarOnScreen(
        QRect(static_cast<int>(routingsWin.left), static_cast<int>(routingsWin.top), static_cast<int>(kRoutingsWidth),
              static_cast<int>(routingsWin.height)),
        screens);
    routingsWin.top = place.y();
    routingsWin.left = place.x();

    routingsWin.selectedRow = -1;
    if (flightnbr < 1) {
        routingsWin.topRow = wrs;
        return;
    }
    // The chosen flight's header goes to the top, its chosen row selected.
    routingsWin.topRow = -1;
    for (qint64 i = 0; i <= routingsWin.rows.ubound(); ++i) {
        if (!isHeaderRow(routingsWin.rows[i]) || headerNumber(routingsWin.rows[i]) != flightnbr) continue;
        routingsWin.scrollBar = true;
        routingsWin.topRow = i;
        // A route that has lost points since the click may leave no row there.
        routingsWin.selectedRow = i + flightwpt <= routingsWin.rows.ubound() ? i + flightwpt : -1;
    }
}

void Corvane::routingsDisplay(bool on) {
    CVN_METHOD("Corvane.routingsDisplay");
    if (!on) {
        if (fRoutings || wRoutings) WindowRoutings_Event_Close();
        return;
    }
    fRoutings = true;
    flightnbr = 0;
    flightwpt = 0;
    platform().viewChanged(ViewChange::Routings);
}

void Corvane::WindowRoutings_Event_Open() {
    wRoutings = true;
    routingsWin.scroll = 0;
}

void Corvane::WindowRoutings_Event_Moved(qint64 top, qint64 left) {
    if (!wRoutings) return;
    wrt = top;
    wrl = left;
}

// However the window is closed, the display is off until switched on again.
void Corvane::WindowRoutings_Event_Close() {
    const bool open = wRoutings;
    fRoutings = false;
    wRoutings = false;
    fRoutingsStale = false;
    if (open) platform().viewChanged(ViewChange::Routings);
}

bool Corvane::WindowRoutings_Event_KeyDown(const QString& key, bool commandHeld) {
    if (key == esc || (key == QStringLiteral(".") && commandHeld)) WindowRoutings_Event_Close();
    return false;
}

// A click chooses the flight whose rows hold the clicked row, and the row's
// offset below its header, for every later refill.
bool Corvane::Listing_CellClick(qint64 row, qint64 /*column*/) {
    flightnbr = 0;
    flightwpt = 0;
    for (qint64 i = std::min(row, routingsWin.rows.ubound()); i >= 0; --i) {
        if (isHeaderRow(routingsWin.rows[i])) {
            flightnbr = headerNumber(routingsWin.rows[i]);
            break;
        }
        flightwpt += 1;
    }
    return false;
}

}  // namespace cvn
