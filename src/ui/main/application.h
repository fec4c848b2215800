#pragma once

#include "core/corvane.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QMainWindow;
class QWidget;

namespace cvn {

class MenuCommands;
class WindowAbout;
class WindowHints;
class WindowIntro;
class WindowMain;
class WindowPrefs;
class WindowRoutings;

// The desktop side of the program: it owns the one application object, the
// menu commands and every window, runs the windows' steps of start-up and
// shut-down, and hands the platform's timer ticks and the logic's view
// notices to the windows. Any error that a window's handler lets escape goes
// to the unhandled-error report. It goes in this order: the windows first,
// then the menu commands that their menu bars call, then the application
// object that all of them reach.
class Application : public QObject {
public:
    explicit Application(Platform& platform);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Corvane& corvane() { return corvane_; }
    Platform& platform() { return platform_; }

    // Runs a handler's work; an error it raises goes to the unhandled-error
    // report, which ends the program.
    template <typename F>
    void guarded(F&& action) {
        corvane_.guarded(std::forward<F>(action));
    }

    // ---- Start-up ---------------------------------------------------------------
    // The platform opens the application: the first start-up phase.
    void Event_Open();
    void App00Init();
    void App03Intro();
    // The intro timer fired: the intro window closes and the scenario starts.
    void TimerIntro_Action();

    // ---- What the platform reports --------------------------------------------------
    void timerFired(TimerId id);
    void viewChanged(ViewChange change, qint64 index);

    // ---- Windows ---------------------------------------------------------------------
    // The main window, built on its first use.
    WindowMain& windowMain();
    bool hasWindowMain() const { return windowMain_ != nullptr; }
    // The secondary windows while they are open, else null.
    WindowIntro* windowIntro() const;
    WindowAbout* windowAbout() const;
    WindowHints* windowHints() const;
    // The preferences and routings windows while they are open, else null.
    WindowPrefs* windowPrefs() const;
    WindowRoutings* windowRoutings() const;
    // Their own code makes them and hands them over: each is the open window
    // of its kind until it closes, and goes with the application at the latest.
    void adopt(WindowPrefs* window);
    void adopt(WindowRoutings* window);
    // A window has closed: it is no longer the open one of its kind.
    void windowClosed(const QWidget* window);

    // The menu bar and its commands, made once before any window opens.
    MenuCommands& installMenus();

    // The commands that open the secondary windows: a running simulation is
    // suspended while they are open (the menu's About and Hints commands).
    void MenuAppAbout_Action();
    void MenuHelpHints_Action();
    // Opens the preferences window (its own code fills and shows it).
    void openPreferences();

    // Every way of quitting ends here: the run stops first, the main window
    // closes (which writes the preferences and the usage log's closing
    // record), and the event loop ends with the exit code.
    void quit(int exitCode = 0);
    // Quits as quit() does but asks nothing (the keep question of edited
    // tables): the quit in order of the platform. A main window already
    // closing, held by its question, finishes its last steps here. Returns
    // the status the quit ended with.
    int quitWithoutQuestions(int exitCode);
    bool asksBeforeQuitting() const { return asksBeforeQuitting_; }
    // A signal asks the program to end (a logout, Ctrl+C, a closed
    // terminal): it quits in order without questions and without boxes,
    // with the Quit command's status (1 after a crash, and 1 when the
    // preferences could not be written).
    void quitOnSignal();
    // The display has gone, and this may come in the middle of a call into
    // it: the last steps of the quit run without the desktop (no window
    // closes, no event runs, no box shows): the preferences are written, the
    // closing record is attempted, and the process ends with status 1.
    void quitOnLostDisplay();
    // The main window has closed: the last steps of the program.
    void mainWindowClosed();
    bool quitting() const { return quitting_; }
    int exitCode() const { return exitCode_; }

    // ---- Hooks for the windows built elsewhere ----------------------------------------
    // Attaches the application's one menu bar to a window that shows it
    // (the main window and the hints window).
    std::function<void(QMainWindow&)> installMenuBar;
    // Fills and shows the preferences window, or brings an open one to the front.
    std::function<void()> preparePreferences;
    // Told of every change the logic reports, after the main window (the
    // routings window, the menus' enabling pass).
    void addViewListener(std::function<void(ViewChange, qint64)> listener);

private:
    // From here on no one is there to answer a box: every later message goes
    // to the error output. Where there is nothing (more) to write, the
    // process ends at once instead: a quit already in its last steps with
    // its own status (not 0 when this one's is not), so nothing is written
    // twice; a fatal text that is shown with -1, writing nothing; before the
    // settings are in place with the status given.
    void beginUnattended(int exitCode);
    // The quit of a program no one is there to answer: it begins unattended,
    // the boxes and dialogs that wait go, and the quit runs in order.
    void quitUnattended(int exitCode);

    Platform& platform_;
    Corvane corvane_;
    std::unique_ptr<WindowMain> windowMain_;
    QPointer<WindowIntro> windowIntro_;
    QPointer<WindowAbout> windowAbout_;
    QPointer<WindowHints> windowHints_;
    QPointer<WindowPrefs> windowPrefs_;
    QPointer<WindowRoutings> windowRoutings_;
    // Every window handed over, open or closing, for the teardown.
    std::vector<QPointer<QWidget>> adopted_;
    std::unique_ptr<MenuCommands> menus_;
    std::vector<std::function<void(ViewChange, qint64)>> viewListeners_;
    bool quitting_ = false;
    bool asksBeforeQuitting_ = true;
    int exitCode_ = 0;
};

}  // namespace cvn
