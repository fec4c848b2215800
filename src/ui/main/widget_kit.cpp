#include "ui/main/widget_kit.h"

#include "ui/main/qt_platform.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace cvn {

namespace {

constexpr int kDarkLightness = 128;

// Where the Debian package puts the face's files.
constexpr const char* kProgramFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-BoldItalic.ttf",
};

}  // namespace

bool useProgramFont() {
    // Loaded by file, so that neither the font configuration nor the Qt
    // platform in use (the offscreen one of the tests included) can match
    // the family name to another face; an installation that keeps the files
    // elsewhere still finds the face by its name.
    for (const char* file : kProgramFontFiles) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QFont font(kProgramFontFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kProgramFontPixels);
    // Hinted only vertically, the advances stay those of the design: a text
    // measures the same on every display, so what fits in the tests fits on
    // the desktop.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    const bool found = QFontInfo(font).family() == kProgramFontFamily;
    if (!found) qWarning("The font \"%s\" is missing (Debian package fonts-liberation): texts may be cut off.",
                         qPrintable(kProgramFontFamily));
    QApplication::setFont(font);
    return found;
}

QColor toQColor(Colour colour) { return QColor::fromRgb(static_cast<QRgb>(colour & 0xFFFFFF)); }

QFont systemFont(const TextLook& look) {
    QFont font = QApplication::font();
    // The layouts' fixed places were made for type sizes of one pixel a
    // point (72 dots an inch); at the desktop's own dots per inch the texts
    // would outgrow their labels.
    if (look.points > 0) font.setPixelSize(look.points);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    return font;
}

bool isDarkMode() { return QApplication::palette().color(QPalette::Window).lightness() < kDarkLightness; }

void Placer::put(QWidget* widget, int left, int top, int width, int height) const {
    QWidget* parent = widget->parentWidget();
    const QPoint origin = parent == content_ ? QPoint() : parent->mapTo(content_, QPoint());
    widget->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const TextLook& look) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFont(systemFont(look));
    label->setAlignment(look.align);
    label->setText(shownText(text));
    return label;
}

QLineEdit* makeField(QWidget* parent, const QString& text, int points) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFrame(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(systemFont(TextLook{points}));
    field->setText(text);
    return field;
}

QGroupBox* makeGroup(QWidget* parent, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    return group;
}

QPushButton* makeButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void setTextColour(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    palette.setColor(QPalette::Text, toQColor(colour));
    palette.setColor(QPalette::ButtonText, toQColor(colour));
    widget->setPalette(palette);
}

void setFieldColours(QLineEdit* field, Colour text, Colour back) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, toQColor(text));
    palette.setColor(QPalette::Base, toQColor(back));
    field->setPalette(palette);
}

void setOwnBackground(QWidget* widget, bool on, Colour colour) {
    if (on) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, toQColor(colour));
        widget->setPalette(palette);
    } else {
        widget->setPalette(QApplication::palette());
    }
    widget->setAutoFillBackground(on);
}

QString shownText(const QString& text) { return QtPlatform::viewText(text); }

}  // namespace cvn
