/*
 * Turns the application's colours into Qt's and picks a list row's background: even and odd rows
 * differ, and a dark desktop gets a darker pair of colours.
 */
#include "ui/prefs/prefs_look.h"

#include <QGuiApplication>
#include <QPalette>

namespace cvn {

QColor prefsColour(Colour colour) { return QColor(colourRed(colour), colourGreen(colour), colourBlue(colour)); }

bool prefsDarkMode() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

QColor prefsRowColour(const Corvane& app, qint64 row) {
    const bool even = row % 2 == 0;
    if (prefsDarkMode()) return prefsColour(even ? app.colgrey : app.colblack);
    return prefsColour(even ? app.colgreenish : app.colwhite);
}

}  // namespace cvn
