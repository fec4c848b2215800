#pragma once

#include "core/corvane.h"

#include <QColor>

namespace cvn {

QColor prefsColour(Colour colour);

// Whether the desktop shows dark windows, from the lightness of the
// palette's window colour.
bool prefsDarkMode();

// The background of a row of the preferences window's lists: rows
// alternate, in light tints or in dark ones.
QColor prefsRowColour(const Corvane& app, qint64 row);

}  // namespace cvn
