#include "core/window_places.h"

#include "core/numbers.h"

#include <algorithm>

namespace cvn {

namespace {

constexpr qint64 kLowestTop = 50;
constexpr qint64 kLowestLeft = 0;

// Room left above the content area for the title bar when a window has to
// be brought back onto a screen; the same allowance as the lowest top.
constexpr int kTitleBarRoom = 50;
// How much of the title bar's width must lie on a screen to grab it.
constexpr int kGripWidth = 100;

bool titleBarOn(const QRect& content, const QRect& screen) {
    const int edge = content.top() - 1;
    if (edge < screen.top() || edge > screen.bottom()) return false;
    const int from = std::max(content.left(), screen.left());
    const int to = std::min(content.right(), screen.right());
    return to - from + 1 >= std::min(content.width(), kGripWidth);
}

// Brings a value into lo..hi; where the range is empty (the window is
// larger than the screen) lo wins.
int into(int value, int lo, int hi) { return std::max(lo, std::min(value, hi)); }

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

QPoint keepTitleBarOnScreen(QRect content, const QList<QRect>& screens) {
    if (screens.isEmpty()) return content.topLeft();
    for (const QRect& screen : screens) {
        if (titleBarOn(content, screen)) return content.topLeft();
    }
    const QRect& primary = screens.first();
    const int left = into(content.left(), primary.left(), primary.right() + 1 - content.width());
    const int top = into(content.top(), primary.top() + kTitleBarRoom, primary.bottom() + 1 - content.height());
    return QPoint(left, top);
}

}  // namespace cvn
