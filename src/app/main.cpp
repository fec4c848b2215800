#include "ui/main/application.h"
#include "ui/main/guarded_application.h"
#include "ui/main/qt_platform.h"
#include "ui/main/window_routings.h"
#include "ui/prefs/window_prefs.h"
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
    platform.onTimer = [&application](cvn::TimerId id) { application.timerFired(id); };
    platform.onViewChanged = [&application](cvn::ViewChange change, qint64 index) {
        application.viewChanged(change, index);
    };
    platform.onQuit = [&application](int code) { application.quit(code); };

    cvn::WindowPrefs::install(application);
    cvn::WindowRoutings::install(application);
    // The menu bar and its commands exist before any window opens; the
    // application keeps them until its windows are gone.
    application.installMenus();

    application.Event_Open();
    const int exitCode = cvn::GuardedApplication::exec();
    // The platform outlives the application: nothing calls into it any more.
    platform.onTimer = nullptr;
    platform.onViewChanged = nullptr;
    platform.onQuit = nullptr;
    return exitCode;
}
