#include "core/process_signals.h"
#include "ui/main/application.h"
#include "ui/main/desktop_wiring.h"
#include "ui/main/display_required.h"
#include "ui/main/guarded_application.h"
#include "ui/main/lost_display.h"
#include "ui/main/qt_platform.h"
#include "usagelog/server_usage_log.h"

int main(int argc, char* argv[]) {
    // A logout, Ctrl+C or a closed terminal ends the program in order, not at
    // once; from here on such a signal waits to be handled.
    cvn::QuitSignals quitSignals;

    // Without a display the program says why in a few lines and ends with status 1.
    cvn::DisplayRequired displayRequired(argc, argv);
    cvn::GuardedApplication desktop(argc, argv);
    displayRequired.end();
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

    // A signal is handled at the first pass of events, also one inside a
    // box that start-up shows, and never waits for the box's answer.
    quitSignals.watch([&application](int) { application.quitOnSignal(); });
    // A display that goes away mid-run still leaves the session's settings written.
    const cvn::LostDisplay lostDisplay(
        [&application] { application.guarded([&] { application.quitOnLostDisplay(); }); });

    application.Event_Open();
    const int exitCode = cvn::GuardedApplication::exec();
    // The event loop has ended; the desktop application goes before the signals do.
    quitSignals.watch(nullptr);
    // The platform outlives the application: nothing calls into it any more.
    cvn::unwireDesktop(platform);
    return exitCode;
}
