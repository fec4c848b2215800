#include "radar/paint/radar_paint.h"

#include "core/corvane.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace cvn {

namespace {

// The texts' size, 10, in pixels, as every window maps its type sizes: a
// point size grows with the display's dots per inch, and the labels would
// outgrow their places beside the symbols.
constexpr int kTextPixels = 10;

QColor toQColor(Colour colour, int alpha = 255) {
    return QColor(colourRed(colour), colourGreen(colour), colourBlue(colour), alpha);
}

// The outline runs along the segments and closes back to the first start
// point; the area it encloses is filled.
void paintFigure(QPainter& painter, const VectorFigure& figure, qint64 x, qint64 y) {
    if (figure.segments.empty()) return;
    QPainterPath path;
    path.moveTo(figure.segments.front().x1, figure.segments.front().y1);
    for (const FigureSegment& segment : figure.segments) {
        const QPointF start(segment.x1, segment.y1);
        if (path.currentPosition() != start) path.lineTo(start);
        path.lineTo(segment.x2, segment.y2);
    }
    path.closeSubpath();

    const int alpha = std::clamp(figure.borderOpacity, 0, 100) * 255 / 100;
    painter.save();
    painter.translate(static_cast<qreal>(x), static_cast<qreal>(y));
    // Radians clockwise on the screen; Qt turns clockwise for positive degrees
    // because y runs downwards.
    painter.rotate(figure.rotation * 180.0 / 3.14159265358979323846);
    painter.setPen(QPen(toQColor(figure.borderColour, alpha)));
    painter.setBrush(toQColor(figure.fillColour));
    painter.drawPath(path);
    painter.restore();
}

}  // namespace

void paintDisplayList(QPainter& painter, const Corvane& app) {
    painter.save();
    // The application's font is the face of every window.
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTextPixels);
    painter.setFont(font);
    // The bound is read again before each item.
    for (qint64 i = 0; i <= app.ztxt.ubound(); ++i) {
        const QString& text = app.ztxt[i];
        if (text.isEmpty()) {
            paintFigure(painter, app.zfig[i], app.zx[i], app.zy[i]);
        } else {
            painter.setPen(toQColor(app.zcol[i]));
            painter.drawText(QPointF(static_cast<qreal>(app.zx[i]), static_cast<qreal>(app.zy[i])), text);
        }
    }
    painter.restore();
}

QImage loadPicture(const QString& fileName, int width, int height, Colour fallback) {
    QImage picture(QStringLiteral(":/") + fileName);
    if (picture.isNull()) {
        picture = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
        picture.fill(toQColor(fallback));
        return picture;
    }
    if (picture.width() != width || picture.height() != height) {
        picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage radarBackdrop(const Corvane& app) {
    return loadPicture(QStringLiteral("airspace.jpg"), static_cast<int>(app.canvas.width),
                       static_cast<int>(app.canvas.height), kRadarBackdropFallback);
}

QImage renderRadar(const Corvane& app) {
    QImage image = radarBackdrop(app);
    QPainter painter(&image);
    paintDisplayList(painter, app);
    painter.end();
    return image;
}

}  // namespace cvn
