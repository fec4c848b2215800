#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace cvn {

class Corvane;

// The main window's radar canvas: the backdrop picture with the display
// list painted over it, in list order. It takes no keyboard focus; it tells
// the application object where the mouse is, for the flight data block of
// the flight under it.
class RadarCanvas : public QWidget {
public:
    RadarCanvas(Corvane& app, QWidget* parent);

    // Called for a key that reaches the canvas (it takes no focus, so only
    // a key sent to it directly): the key as one character, Ctrl held.
    std::function<void(const QString& key, bool commandKey)> onKey;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Corvane& app_;
    QImage backdrop_;
};

// A key event as the program's handlers take it: one character, with the
// arrow keys and Esc as the control characters the application object
// holds for them; empty for any other key without text.
QString keyText(const QKeyEvent& event);
// Whether the command key (Ctrl; Cmd on macOS) was held.
bool commandKeyHeld(const QKeyEvent& event);

}  // namespace cvn
