#pragma once

#include "core/colour.h"

#include <QFont>
#include <QString>
#include <Qt>

class QColor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cvn {

// How a label or a field shows its text. Sizes are points of the system
// font, one pixel a point; 0 keeps the system font's own size.
struct TextLook {
    int points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

QColor toQColor(Colour colour);
QFont systemFont(const TextLook& look);

// Whether the desktop shows dark windows: Qt 6.4 has no colour-scheme
// query, so the lightness of the palette's window colour decides.
bool isDarkMode();

// Window layouts give every control's place in the window's content area,
// also for controls inside a group box; this puts a control there whatever
// its parent is.
class Placer {
public:
    explicit Placer(QWidget* content) : content_(content) {}
    void put(QWidget* widget, int left, int top, int width, int height) const;

private:
    QWidget* content_;
};

// A label that shows plain text only: anything it shows may come from
// outside (a file name, a scenario name, a server's text).
QLabel* makeLabel(QWidget* parent, const QString& text, const TextLook& look);
// A read-only text field that takes no focus, centred black text on white.
QLineEdit* makeField(QWidget* parent, const QString& text, int points);
QGroupBox* makeGroup(QWidget* parent, const QString& title);
QPushButton* makeButton(QWidget* parent, const QString& caption);

void setTextColour(QWidget* widget, Colour colour);
// Text and background colour of a text field.
void setFieldColours(QLineEdit* field, Colour text, Colour back);
// A widget's own background colour, or the desktop's when off.
void setOwnBackground(QWidget* widget, bool on, Colour colour);

// A text with CR LF or CR line ends as a view shows it.
QString shownText(const QString& text);

}  // namespace cvn
