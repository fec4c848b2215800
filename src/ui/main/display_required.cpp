/*
 * Takes over Qt's message handler during the start and stores each message instead of printing it.
 * A fatal message ends the process from inside the handler with an explanation; otherwise end()
 * puts the earlier handler back and replays what was stored. The state is global because Qt's
 * handler is a plain function without a context argument, and the mutex guards the list because
 * messages can come from several threads.
 */
#include "ui/main/display_required.h"

#include "core/process_exit.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace cvn {

namespace {

// A message of the start, with copies of its context.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;

    // The result points into this object's byte arrays, so it is valid only while the message
    // lives unchanged. An empty array becomes null again, as Qt passes it for an unknown file or
    // function.
    QMessageLogContext context() const {
        return QMessageLogContext(file.isEmpty() ? nullptr : file.constData(), line,
                                  function.isEmpty() ? nullptr : function.constData(),
                                  category.isEmpty() ? nullptr : category.constData());
    }
};

std::mutex gMutex;
QtMessageHandler gEarlier = nullptr;
std::vector<HeldMessage> gHeld;
bool gDisplayNamed = false;

void printMessage(const HeldMessage& message) {
    const QString line = qFormatLogMessage(message.type, message.context(), message.text) + QStringLiteral("\n");
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(gMutex);
    gHeld.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                     QByteArray(context.category), text});
    // Qt aborts after a fatal message's handler returns, so the exit below must happen before that
    // to give status 1.
    if (type != QtFatalMsg) return;
    if (gDisplayNamed) {
        // Qt's reason, and what it said on the way there.
        for (const HeldMessage& message : gHeld) printMessage(message);
    } else {
        std::fputs("Corvane needs a graphical display, and none could be opened.\n", stderr);
    }
    exitProcessNow(1);
}

// The platforms the start tries: the last "-platform" argument, else the
// environment's choice.
QString platformsOfStart(int argc, char** argv) {
    // Starting at argc - 2 keeps argv[i + 1] in range, and going backwards makes the last choice
    // win: "app -platform xcb -platform wayland" matches at 3 and gives "wayland".
    for (int i = argc - 2; i >= 1; --i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

bool drawsOnX11OrWayland(const QString& platform) {
    // Options after the colon are cut off first, so "xcb:opt" counts as xcb; the prefix test also
    // takes names such as "wayland-egl".
    const QString name = platform.section(u':', 0, 0).trimmed();
    return name.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

}  // namespace

bool startNamesADisplay(const QString& platforms, const QString& display, const QString& waylandDisplay) {
    if (!display.isEmpty() || !waylandDisplay.isEmpty()) return true;
    const QStringList tried = platforms.split(u';', Qt::SkipEmptyParts);
    for (const QString& platform : tried) {
        // One platform of another kind is enough: "xcb;offscreen" without display variables gives
        // true. An empty list skips the loop and gives false.
        if (!drawsOnX11OrWayland(platform)) return true;
    }
    return false;
}

DisplayRequired::DisplayRequired(int argc, char** argv) : watching_(true) {
    // Decided before the handler is installed, because a fatal message may read it at once.
    gDisplayNamed = startNamesADisplay(platformsOfStart(argc, argv), qEnvironmentVariable("DISPLAY"),
                                       qEnvironmentVariable("WAYLAND_DISPLAY"));
    gEarlier = qInstallMessageHandler(duringStart);
}

void DisplayRequired::end() {
    // The destructor calls this again after an explicit end(), and the second call must not replay
    // or reinstall anything.
    if (!watching_) return;
    watching_ = false;
    qInstallMessageHandler(gEarlier);
    std::vector<HeldMessage> held;
    {
        // The list is swapped out under the lock and replayed without it, so the earlier handler
        // never runs while the mutex is held.
        const std::lock_guard lock(gMutex);
        held.swap(gHeld);
    }
    for (const HeldMessage& message : held) gEarlier(message.type, message.context(), message.text);
}

}  // namespace cvn
