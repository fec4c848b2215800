/*
 * Lays out a small fixed window of labels and pictures, centres it and closes it at the first sign
 * of input. The constructor places the children and then calls Event_Open, which picks the
 * background and raises the shared wAbout flag. A mouse press, a key press or a loss of activation
 * leads to close(); closeEvent then runs Event_Close, which resumes the run and lowers the flag.
 * The window deletes itself on closing, so it must be created with new.
 */
#include "ui/main/window_about.h"

#include "radar/paint/radar_paint.h"
#include "ui/main/application.h"
#include "ui/main/widget_kit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

namespace cvn {

namespace {

constexpr int kWidth = 375;
constexpr int kHeight = 425;
constexpr Colour kBackground = 0xB0B0B0;

QLabel* makePicture(QWidget* parent, const QString& fileName, int width, int height) {
    auto* canvas = new QLabel(parent);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setAttribute(Qt::WA_TranslucentBackground);
    canvas->setPixmap(QPixmap::fromImage(loadPicture(fileName, width, height, kBackground)));
    return canvas;
}

}  // namespace

WindowAbout::WindowAbout(Application& application)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      application_(application) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Corvane \u00a9"));
    setFixedSize(kWidth, kHeight);

    const Placer at(this);
    LabelText1 = makeLabel(this,
                           QStringLiteral("A simulation application which shows\r\n"
                                          "how flights can freely move and evade each other.\r\n"),
                           TextLook{0, false, false, false, Qt::AlignHCenter | Qt::AlignTop});
    at.put(LabelText1, 20, 25, 335, 36);
    CanvasCV = makePicture(this, QStringLiteral("nrtplane.jpg"), 48, 48);
    at.put(CanvasCV, 163, 81, 48, 48);
    LabelText2 = makeLabel(this, creditsText(application_.corvane().config.feedbackAddress),
                           TextLook{0, false, false, false, Qt::AlignHCenter | Qt::AlignTop});
    at.put(LabelText2, 20, 152, 335, 180);
    Canvas1 = makePicture(this, QStringLiteral("logo.jpg"), 150, 58);
    at.put(Canvas1, 112, 344, 150, 58);

    Event_Open();
}

QString WindowAbout::creditsText(const QString& feedbackAddress) {
    const QString lf = QStringLiteral("\r\n");
    return QStringLiteral("Based on a study of airborne separation assistance") + lf +
           QStringLiteral("in free-flight airspace, 2024.") + lf + lf + lf +
           QStringLiteral("Program written by the Corvane developers.") + lf + lf + lf +
           QStringLiteral("Information requests, feedback and inquiries:") + lf + feedbackAddress;
}

void WindowAbout::Event_Open() {
    Corvane& app = application_.corvane();
    const QSize screen = app.platform().primaryScreenSize();
    // On a screen of 1920 by 1080 the window lands at left (1920 - 375) / 2 = 772 and top (1080 -
    // 425) / 2 = 327, the halves being cut off.
    setGeometry((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2, kWidth, kHeight);
    // Grey in light mode only; in dark mode the desktop's palette stays, so its light text is not
    // put on light grey.
    setOwnBackground(this, !isDarkMode(), kBackground);
    app.wAbout = true;
}

void WindowAbout::Event_Close() {
    Corvane& app = application_.corvane();
    app.resumeRun();
    app.wAbout = false;
}

// The labels ignore mouse presses, and Qt hands an ignored press to the parent, so a click on a
// text or a picture closes the window too.
void WindowAbout::mousePressEvent(QMouseEvent*) { close(); }

void WindowAbout::keyPressEvent(QKeyEvent*) { close(); }

void WindowAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        // Leaving the window closes it; it only counts once it was in front.
        if (isActiveWindow()) {
            wasActive_ = true;
        } else if (wasActive_) {
            // WA_DeleteOnClose deletes the window later, from the event loop, so the object still
            // exists for the base call below.
            close();
        }
    }
    QWidget::changeEvent(event);
}

void WindowAbout::closeEvent(QCloseEvent* event) {
    application_.guarded([&] { Event_Close(); });
    event->accept();
}

}  // namespace cvn
