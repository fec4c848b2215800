/*
 * Draws the radar picture from the application object's state and feeds the mouse position back
 * into it. Painting lays the display list over a backdrop built once and kept. Keys are turned
 * into single characters by keyText before they go to the onKey callback.
 */
#include "ui/main/radar_canvas.h"

#include "core/corvane.h"
#include "radar/paint/radar_paint.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace cvn {

RadarCanvas::RadarCanvas(Corvane& app, QWidget* parent) : QWidget(parent), app_(app) {
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    // Qt no longer erases the widget before a paint, so the paint event has to fill it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void RadarCanvas::paintEvent(QPaintEvent*) {
    if (backdrop_.isNull()) backdrop_ = radarBackdrop(app_);
    QPainter painter(this);
    painter.drawImage(0, 0, backdrop_);
    paintDisplayList(painter, app_);
}

void RadarCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // From widget to window coordinates: x 10 on a canvas whose left is 200 becomes 210.
    app_.canvas.mouseWindowX = at.x() + app_.canvas.left;
    app_.canvas.mouseWindowY = at.y() + app_.canvas.top;
    QWidget::mouseMoveEvent(event);
}

void RadarCanvas::leaveEvent(QEvent* event) {
    // Both at -1 until the next move: the mouse is off the canvas.
    app_.canvas.mouseWindowX = -1;
    app_.canvas.mouseWindowY = -1;
    QWidget::leaveEvent(event);
}

void RadarCanvas::keyPressEvent(QKeyEvent* event) {
    if (onKey) onKey(keyText(*event), commandKeyHeld(*event));
    // The canvas's keys are its own: Esc here stops, it does not quit.
    event->accept();
}

// The named keys are matched by key code first, so Ctrl with the period still gives "." whatever
// text the event carries; the final isPrint test would reject control characters.
QString keyText(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Period: return QStringLiteral(".");
    case Qt::Key_Space: return QStringLiteral(" ");
    default: break;
    }
    const QString text = event.text();
    return text.size() == 1 && text[0].isPrint() ? text : QString();
}

bool commandKeyHeld(const QKeyEvent& event) { return event.modifiers().testFlag(Qt::ControlModifier); }

}  // namespace cvn
