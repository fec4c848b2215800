#include "ui/main/window_placement.h"

#include "core/numbers.h"

#include <QWidget>

namespace cvn {

namespace {

constexpr qint64 kLowestTop = 50;
constexpr qint64 kLowestLeft = 0;

}  // namespace

QPoint openingPlace(qint64 rememberedTop, qint64 rememberedLeft, QSize window, QSize screen) {
    qint64 top = 0;
    qint64 left = 0;
    if (rememberedTop > 0) {
        top = rememberedTop;
        left = rememberedLeft;
        if (screen.height() < top + window.height()) top = kLowestTop;
        if (screen.width() < left + window.width()) left = kLowestLeft;
    } else {
        top = truncToInt(static_cast<double>(screen.height() - window.height()) / 2);
        left = truncToInt(static_cast<double>(screen.width() - window.width()) / 2);
    }
    if (top < kLowestTop) top = kLowestTop;
    if (left < kLowestLeft) left = kLowestLeft;
    return QPoint(static_cast<int>(left), static_cast<int>(top));
}

void placeOnOpening(QWidget& window, WindowGeometry remembered, QSize screen) {
    const QSize size = window.size();
    const QPoint place = openingPlace(remembered.top, remembered.left, size, screen);
    window.setGeometry(QRect(place, size));
    remembered.top = place.y();
    remembered.left = place.x();
    remembered.height = size.height();
    remembered.width = size.width();
}

}  // namespace cvn
