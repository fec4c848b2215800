#include "ui/main/window_intro.h"

#include "radar/paint/radar_paint.h"
#include "ui/main/application.h"
#include "ui/main/widget_kit.h"

#include <QLabel>
#include <QPainter>

namespace cvn {

namespace {

constexpr int kWidth = 338;
constexpr int kHeight = 200;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kDarkGreyText = 0x333333;
// The picture's own dusk blue where it cannot be loaded.
constexpr Colour kBackdropFallback = 0x2A3550;

}  // namespace

WindowIntro::WindowIntro(Application& application)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), application_(application) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    // Loaded at the window's size, because paintEvent draws the image at 0, 0 without scaling it.
    backdrop_ = loadPicture(QStringLiteral("cv.jpg"), kWidth, kHeight, kBackdropFallback);

    const Placer at(this);
    LabelText1 = makeLabel(this, QStringLiteral("Corvane"), TextLook{24, false, false, false, Qt::AlignRight | Qt::AlignVCenter});
    at.put(LabelText1, 175, 21, 125, 36);
    setTextColour(LabelText1, kWhite);

    LabelText2 = makeLabel(this,
                           QStringLiteral("...dynamic air traffic simulations in\r\na future 'Volantis' environment..."),
                           TextLook{0, true, false, false, Qt::AlignCenter});
    at.put(LabelText2, 0, 120, 338, 36);
    setTextColour(LabelText2, kWhite);

    LabelCopyright = makeLabel(this, QStringLiteral("(copyright)"), TextLook{10, false, true, false, Qt::AlignCenter});
    at.put(LabelCopyright, 0, 180, 338, 14);
    setTextColour(LabelCopyright, kDarkGreyText);

    LabelText3 = makeLabel(this, QStringLiteral("\u00a9\r\n"), TextLook{16, true, false, false, Qt::AlignLeft | Qt::AlignTop});
    at.put(LabelText3, 305, 26, 20, 20);
    setTextColour(LabelText3, kWhite);

    LabelVersion = makeLabel(this, QStringLiteral("(version)"), TextLook{11, false, true, false, Qt::AlignCenter});
    at.put(LabelVersion, 168, 58, 157, 14);
    setTextColour(LabelVersion, kDarkGreyText);

    // Comes last because Event_Open writes into LabelVersion and LabelCopyright, which are null
    // before they are made above.
    Event_Open();
}

void WindowIntro::Event_Open() {
    Corvane& app = application_.corvane();
    const QSize screen = app.platform().primaryScreenSize();
    // On a screen of 1920 by 1080 this gives top (1080 - 200) / 2 = 440 and left (1920 - 338) / 2
    // = 791.
    const int top = (0 + screen.height() - kHeight) / 2;
    const int left = (0 + screen.width() - kWidth) / 2;
    setGeometry(left, top, kWidth, kHeight);

    LabelVersion->setText(QStringLiteral("Version ") + Corvane::shortVersion() + app.versionMarks());
    LabelCopyright->setText(Corvane::rightsNotice());
    // Shifts the label from its current place, from 180 to 178. The shift is relative, so a second
    // call would raise it by two more pixels.
    LabelCopyright->move(LabelCopyright->x(), LabelCopyright->y() - 2);
}

void WindowIntro::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Qt paints the child labels after their parent, so the texts lie over the picture.
    painter.drawImage(0, 0, backdrop_);
}

}  // namespace cvn
