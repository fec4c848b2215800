#include "ui/main/display_required.h"

#include "core/process_exit.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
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
};

std::mutex gMutex;
QtMessageHandler gEarlier = nullptr;
std::vector<HeldMessage> gHeld;

void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("Corvane needs a graphical display, and none could be opened.\n", stderr);
        exitProcessNow(1);
    }
    const std::lock_guard lock(gMutex);
    gHeld.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                     QByteArray(context.category), text});
}

}  // namespace

DisplayRequired::DisplayRequired() : watching_(true) { gEarlier = qInstallMessageHandler(duringStart); }

void DisplayRequired::end() {
    if (!watching_) return;
    watching_ = false;
    qInstallMessageHandler(gEarlier);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(gMutex);
        held.swap(gHeld);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
                                         message.function.isEmpty() ? nullptr : message.function.constData(),
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        gEarlier(message.type, context, message.text);
    }
}

}  // namespace cvn
