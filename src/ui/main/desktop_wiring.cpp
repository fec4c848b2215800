#include "ui/main/desktop_wiring.h"

#include "ui/main/application.h"
#include "ui/main/qt_platform.h"
#include "ui/main/window_routings.h"
#include "ui/prefs/window_prefs.h"

namespace cvn {

MenuCommands& wireDesktop(QtPlatform& platform, Application& application) {
    platform.onTimer = [&application](TimerId id) { application.timerFired(id); };
    platform.onViewChanged = [&application](ViewChange change, qint64 index) {
        application.viewChanged(change, index);
    };
    platform.onQuit = [&application](int code) { return application.quitWithoutQuestions(code); };

    WindowPrefs::install(application);
    WindowRoutings::install(application);
    // The menu bar and its commands exist before any window opens; the
    // application keeps them until its windows are gone.
    return application.installMenus();
}

void unwireDesktop(QtPlatform& platform) {
    platform.onTimer = nullptr;
    platform.onViewChanged = nullptr;
    platform.onQuit = nullptr;
}

}  // namespace cvn
