#pragma once

namespace cvn {

class Application;
class MenuCommands;
class QtPlatform;

// Connects the desktop's platform and the application as the program runs
// them: the platform's timers and the logic's view notices go to the
// application, a quit in order runs its Quit steps, and the windows built
// elsewhere and the one menu bar are installed. Returns the menu commands.
MenuCommands& wireDesktop(QtPlatform& platform, Application& application);

// Disconnects them again: nothing calls into the application any more.
void unwireDesktop(QtPlatform& platform);

}  // namespace cvn
