#include "ui/main/lost_display.h"

#include <QGuiApplication>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace cvn {

namespace {

QtMessageHandler gEarlier = nullptr;
std::function<void()> gAction;

// The X11 platform's connection has failed for good; false on any other platform.
bool x11ConnectionBroken() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && x11->connection() != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

bool onMainThread() { return qGuiApp != nullptr && QThread::currentThread() == qGuiApp->thread(); }

void watching(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    gEarlier(type, context, text);
    // Only this warning comes at the start of an event pass; another one
    // could come from the middle of any work, which must not be cut into.
    if (type != QtWarningMsg || !text.startsWith(QLatin1String("The X11 connection broke ("))) return;
    if (onMainThread() && x11ConnectionBroken() && gAction) gAction();
}

}  // namespace

LostDisplay::LostDisplay(std::function<void()> action) {
    gAction = std::move(action);
    gEarlier = qInstallMessageHandler(watching);
}

LostDisplay::~LostDisplay() {
    qInstallMessageHandler(gEarlier);
    gAction = nullptr;
}

}  // namespace cvn
