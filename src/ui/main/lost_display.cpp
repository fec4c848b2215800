#include "ui/main/lost_display.h"

#include <QGuiApplication>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>

#include <dlfcn.h>

namespace cvn {

namespace {

QtMessageHandler gEarlier = nullptr;
std::function<void()> gAction;

// The X11 platform's connection has failed for good; false on any other
// platform. Its client library comes with the X11 platform, loaded by Qt,
// and is looked up there rather than linked.
bool x11ConnectionBroken() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    using HasError = int (*)(xcb_connection_t*);
    const auto hasError = reinterpret_cast<HasError>(::dlsym(RTLD_DEFAULT, "xcb_connection_has_error"));
    return hasError != nullptr && hasError(x11->connection()) != 0;
}

bool onMainThread() { return qGuiApp != nullptr && QThread::currentThread() == qGuiApp->thread(); }

void watching(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    gEarlier(type, context, text);
    if (type != QtWarningMsg || !text.startsWith(QLatin1String("The X11 connection broke"))) return;
    // On another thread the program's state is not this one's to read.
    if (onMainThread() && x11ConnectionBroken() && gAction) gAction();
}

}  // namespace

LostDisplay::LostDisplay(std::function<void()> action) {
    // Qt's own threads may give messages at any moment: everything the
    // handler reads is in place before it is installed (Qt hands it over
    // with release and acquire), and the earlier handler is taken out first
    // (Qt's default meanwhile), not assigned after.
    gAction = std::move(action);
    gEarlier = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(watching);
}

LostDisplay::~LostDisplay() {
    qInstallMessageHandler(gEarlier);
    // Read on the main thread only; the earlier handler stays for a message
    // of another thread that is still being handled.
    gAction = nullptr;
}

}  // namespace cvn
