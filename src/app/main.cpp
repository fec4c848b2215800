#include "ui/main/application.h"
#include "ui/main/desktop_wiring.h"
#include "ui/main/guarded_application.h"
#include "ui/main/qt_platform.h"
#include "usagelog/server_usage_log.h"

int main(int argc, char* argv[]) {
    cvn::GuardedApplication desktop(argc, argv);
    cvn::GuardedApplication::setApplicationName(QStringLiteral("Corvane"));
    cvn::GuardedApplication::setApplicationVersion(cvn::Corvane::shortVersion());
    // The main window's closing ends the program, whatever else is open.
    cvn::GuardedApplication::setQuitOnLastWindowClosed(false);

    cvn::QtPlatform platform;
    cvn::Application application(platform);
    // The usage log talks to its server; the logic reaches it only through
    // the log thread installed here.
    application.corvane().logThread = std::make_unique<cvn::ServerUsageLog>();
    cvn::wireDesktop(platform, application);

    application.Event_Open();
    const int exitCode = cvn::GuardedApplication::exec();
    // The platform outlives the application: nothing calls into it any more.
    cvn::unwireDesktop(platform);
    return exitCode;
}
