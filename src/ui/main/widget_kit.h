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

// The one type face of every window, a narrow sans: the layouts place every
// control at a fixed size, and the texts the program writes into them
// (flight names, coordinates, the load meter's scale) show whole only in a
// face this narrow. Made the application's font, so every control and the
// radar's texts use it whatever the desktop's settings say.
inline const QString kProgramFontFamily = QStringLiteral("Liberation Sans Narrow");
// The size of the texts that the layouts give no size of their own.
inline constexpr int kProgramFontPixels = 12;
// Loads the face from the files of its Debian package (fonts-liberation) and
// makes it the application's font; false when the face cannot be had, and
// the desktop's font stands in.
bool useProgramFont();

// How a label or a field shows its text. Sizes are points of the program's
// font, one pixel a point; 0 keeps the program font's own size.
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
