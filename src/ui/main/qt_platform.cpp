/*
 * Carries out the logic's platform requests with Qt calls and hands what happens on the desktop
 * back through callbacks. A message box request is translated to Qt's icons and buttons, shown
 * until it is answered, and the pressed button is translated back to the logic's codes. Timer and
 * view events go the other way, through onTimer and onViewChanged, and are dropped while no
 * callback is set. The timers live in an array indexed by TimerId, and one pacing object serves
 * both the pumping of events and the question whether a pump is due.
 */
#include "ui/main/qt_platform.h"

#include "core/process_exit.h"
#include "core/process_signals.h"
#include "ui/main/file_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>

namespace cvn {

namespace {

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Note: return QMessageBox::Information;
    case MsgIcon::Caution: return QMessageBox::Warning;
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    // Reached for None and for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

// An unknown value ends as a lone OK button, so that a box always has a button that closes it.
QMessageBox::StandardButtons toQtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok: break;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Any code but Yes, No and Cancel gives OK. The code for no default button must not come here, as
// it would turn into OK; the box's constructor sorts it out beforehand.
QMessageBox::StandardButton toQtButton(int code) {
    switch (code) {
    case kButtonYes: return QMessageBox::Yes;
    case kButtonNo: return QMessageBox::No;
    case kButtonCancel: return QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

// The way back from toQtButton. Takes an int because exec() answers one; a value without a case of
// its own counts as OK.
int fromQtButton(int button) {
    switch (button) {
    case QMessageBox::Yes: return kButtonYes;
    case QMessageBox::No: return kButtonNo;
    case QMessageBox::Cancel: return kButtonCancel;
    default: return kButtonOk;
    }
}

// The desktop's message box for a request. A box without a default button
// lets no button take Return: none is the default and none becomes it by
// having the focus. Its button row makes an OK button the default as it is
// shown; the box's own showing comes after that and takes it back.
class RequestedBox : public QMessageBox {
public:
    explicit RequestedBox(const MessageBoxRequest& request)
        : withoutDefault_(request.defaultButton == kNoDefaultButton) {
        // The desktop would show the program's name for an empty title: a
        // blank shows none.
        setWindowTitle(request.title.isEmpty() ? QStringLiteral(" ") : request.title);
        // Plain text keeps a message that happens to contain tags or angle brackets from being
        // laid out as rich text.
        setTextFormat(Qt::PlainText);
        setText(QtPlatform::viewText(request.text));
        setIcon(toQtIcon(request.icon));
        // The buttons have to exist before a default can be set on one or taken from all.
        setStandardButtons(toQtButtons(request.buttons));
        if (withoutDefault_) {
            clearDefaults();
        } else {
            setDefaultButton(toQtButton(request.defaultButton));
        }
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (withoutDefault_) clearDefaults();
    }

private:
    void clearDefaults() {
        // The button list is of the abstract type, while the default properties belong to push
        // buttons only, hence the cast.
        for (QAbstractButton* button : buttons()) {
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                // Both are needed: setDefault(false) takes the role away now, and without
                // auto-default the button does not take it up again on focus.
                push->setAutoDefault(false);
                push->setDefault(false);
            }
        }
    }

    // Kept from the request, since showEvent needs it after the constructor has returned.
    bool withoutDefault_;
};

QString folder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location);
}

}  // namespace

// The clock starts here, so microseconds() counts from the construction of the platform. No timer
// runs yet; each is only wired to report its own array index as the TimerId. onTimer is looked up
// at each timeout, so it may be set or replaced after construction.
QtPlatform::QtPlatform() : random_(QRandomGenerator::system()->generate64()) {
    clock_.start();
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        QObject::connect(&timers_[i], &QTimer::timeout, [this, i] {
            if (onTimer) onTimer(static_cast<TimerId>(i));
        });
    }
}

// CR LF pairs are replaced first: the other way round, the CR of a pair would become a break of
// its own and the line end would count twice. "a\r\nb\rc" becomes "a\nb\nc".
QString QtPlatform::viewText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(13), QChar(10));
    return shown;
}

// exec() runs an event loop of its own until the box is answered, so timers and other events can
// still reach the program before this returns.
int QtPlatform::messageBox(const MessageBoxRequest& request) {
    RequestedBox box(request);
    return fromQtButton(box.exec());
}

void QtPlatform::exitProcess(int code) { exitProcessNow(code); }

// With onQuit set, the process ends with the status its steps answer, which may differ from the
// code passed in; without it, the code itself is the status.
void QtPlatform::quitInOrder(int code) {
    // The steps write what must be kept; the caller is deep inside work that
    // cannot go on, so the process ends here rather than in the event loop.
    exitProcessNow(onQuit ? onQuit(code) : code);
}

void QtPlatform::endAtOnceFromNowOn(int code) { QuitSignals::endAtOnceFromNowOn(code); }

// Writes the text with its line ends unified and one line break added, in the local 8-bit
// encoding. The flush puts it out at once, even if the process ends right after.
void QtPlatform::writeErrorOutput(const QString& text) {
    std::fputs((viewText(text) + QStringLiteral("\n")).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

void QtPlatform::pumpEvents() {
    pacing_.pump([] { QCoreApplication::processEvents(); });
}

bool QtPlatform::eventsPending() { return pacing_.due(); }

// Divides as a double to keep the fraction: 2,500 ns give 2.5.
double QtPlatform::microseconds() { return static_cast<double>(clock_.nsecsElapsed()) / 1000.0; }

QDateTime QtPlatform::localNow() { return QDateTime::currentDateTime(); }

// The id is the array index, so it must be 0, 1 or 2. Starting a timer that already runs restarts
// it with the new period.
void QtPlatform::startTimer(TimerId id, int periodMs, bool repeating) {
    QTimer& timer = timers_[static_cast<std::size_t>(id)];
    timer.setSingleShot(!repeating);
    timer.start(periodMs);
}

void QtPlatform::stopTimer(TimerId id) { timers_[static_cast<std::size_t>(id)].stop(); }

void QtPlatform::beep() { QApplication::beep(); }

QString QtPlatform::clipboardText() { return QGuiApplication::clipboard()->text(); }

void QtPlatform::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtPlatform::openFileDialog(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtPlatform::saveFileDialog(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

// The test is true for a variable that is unset as well as for an empty one. Either variable with
// a value is enough to go on; otherwise the caller gets an empty string.
QString QtPlatform::preferencesFolder() {
    // Without a home folder Qt would name a folder below the root of the file
    // system, which is no user's.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME")) return {};
    return folder(QStandardPaths::GenericConfigLocation);
}

QString QtPlatform::appDataFolder() { return folder(QStandardPaths::GenericDataLocation); }

QString QtPlatform::desktopFolder() { return folder(QStandardPaths::DesktopLocation); }

QString QtPlatform::configFolder() { return folder(QStandardPaths::GenericConfigLocation); }

// The full screen, including what panels take up. Without a screen the answer is an invalid size,
// not 0 by 0.
QSize QtPlatform::primaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// The primary screen comes first, whatever its place in Qt's own list, and is skipped in the loop
// so that it is not listed twice. The rectangles leave out space reserved by the desktop; without
// screens the list is empty.
QList<QRect> QtPlatform::availableScreens() {
    QList<QRect> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) screens.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) screens.append(screen->availableGeometry());
    }
    return screens;
}

qint64 QtPlatform::randomInt(qint64 lo, qint64 hi) { return random_.between(lo, hi); }

bool QtPlatform::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

void QtPlatform::viewChanged(ViewChange change, qint64 index) {
    if (onViewChanged) onViewChanged(change, index);
}

}  // namespace cvn
