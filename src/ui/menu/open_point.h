#pragma once

#include <QPoint>
#include <QtGlobal>

namespace cvn {

// Where File/Open clicks: the centre of the scenario chooser on the screen.
// The window's and the chooser's left and top add up as whole pixels; half
// of the chooser's width and height may end in a half pixel, and each sum is
// cut toward zero (a left of -101 and a width of 101 give -50).
QPoint chooserCentre(qint64 windowLeft, qint64 windowTop, qint64 left, qint64 top, qint64 width, qint64 height);

}  // namespace cvn
