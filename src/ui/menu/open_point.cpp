/*
 * Computes a screen point, halving in floating point so that only the finished sum is cut.
 */
#include "ui/menu/open_point.h"

#include "core/numbers.h"

namespace cvn {

QPoint chooserCentre(qint64 windowLeft, qint64 windowTop, qint64 left, qint64 top, qint64 width, qint64 height) {
    // Halving as integers would turn -101 and 101 into -51, not -50.
    const qint64 x = truncToInt(static_cast<double>(windowLeft + left) + static_cast<double>(width) / 2);
    const qint64 y = truncToInt(static_cast<double>(windowTop + top) + static_cast<double>(height) / 2);
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace cvn
