#include "core/corvane.h"
#include "ui/main/qt_platform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(cvn::Corvane::shortVersion());

    cvn::QtPlatform platform;
    cvn::Corvane app(platform);
    app.guarded([&] { app.App02Definitions(); });
    return 0;
}
