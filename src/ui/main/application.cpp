#include "ui/main/application.h"

#include "core/process_signals.h"
#include "ui/main/guarded_application.h"
#include "ui/main/window_about.h"
#include "ui/main/window_hints.h"
#include "ui/main/window_intro.h"
#include "ui/main/window_main.h"
#include "ui/main/window_routings.h"
#include "ui/menu/menu_commands.h"
#include "ui/prefs/window_prefs.h"

#include <QApplication>

namespace cvn {

namespace {

GuardedApplication* desktopApplication() { return dynamic_cast<GuardedApplication*>(QCoreApplication::instance()); }

void keep(std::vector<QPointer<QWidget>>& adopted, QWidget* window) {
    std::erase_if(adopted, [](const QPointer<QWidget>& known) { return known.isNull(); });
    adopted.emplace_back(window);
}

constexpr int kIntroMs = 2000;
constexpr int kIntroDebugMs = 500;

}  // namespace

Application::Application(Platform& platform) : platform_(platform), corvane_(platform) {
    // While it lives, an error that escapes any event handler goes to its report.
    if (GuardedApplication* desktop = desktopApplication()) desktop->guardWith(this);
    // A quit that comes from the desktop rather than from the main window
    // (the session ends) still stops the run and writes what the closing writes.
    if (QCoreApplication* desktop = QCoreApplication::instance()) {
        connect(desktop, &QCoreApplication::aboutToQuit, this, [this] { guarded([&] { mainWindowClosed(); }); });
    }
}

Application::~Application() {
    // The windows first: their menu bars call the menu commands, and they
    // all reach the application object.
    for (auto window = adopted_.rbegin(); window != adopted_.rend(); ++window) delete window->data();
    delete windowIntro_.data();
    delete windowAbout_.data();
    delete windowHints_.data();
    windowMain_.reset();
    menus_.reset();
    GuardedApplication* desktop = desktopApplication();
    if (desktop != nullptr && desktop->guard() == this) desktop->guardWith(nullptr);
}

MenuCommands& Application::installMenus() {
    if (!menus_) menus_ = std::make_unique<MenuCommands>(*this);
    return *menus_;
}

void Application::Event_Open() {
    guarded([&] { App00Init(); });
}

void Application::App00Init() {
    CVN_METHOD("App.App00Init");
    // The first write comes soon (a missing preferences file); past a
    // file-size limit it must fail with a notice, not kill the program.
    keepFileSizeLimitFromEndingTheProcess();
    corvane_.App02Definitions();
    // Debug mode is honoured only once administrator mode is decided.
    corvane_.PrefsRead();
    App03Intro();
    corvane_.App04Tables();
    corvane_.LogThreadStart();
}

void Application::App03Intro() {
    CVN_METHOD("App.App03Intro");
    if (!windowIntro_) windowIntro_ = new WindowIntro(*this);
    platform_.startTimer(TimerId::Intro, corvane_.pDebug ? kIntroDebugMs : kIntroMs, false);
    windowIntro_->show();
    windowIntro_->repaint();
    platform_.pumpEvents();
}

void Application::TimerIntro_Action() {
    CVN_METHOD("WindowIntro.TimerIntro_Action");
    if (windowIntro_) windowIntro_->close();
    windowMain();
    corvane_.App10Start();
}

void Application::timerFired(TimerId id) {
    guarded([&] {
        switch (id) {
        case TimerId::Intro: TimerIntro_Action(); break;
        case TimerId::Sim:
            if (windowMain_) windowMain_->TimerSim_Action();
            break;
        case TimerId::Log: corvane_.TimerLog_Action(); break;
        }
    });
}

void Application::viewChanged(ViewChange change, qint64 index) {
    // A scenario start builds the main window when it is not there yet.
    if (change == ViewChange::Restart) windowMain();
    if (windowMain_) windowMain_->viewChanged(change, index);
    for (const auto& listener : viewListeners_) listener(change, index);
}

WindowMain& Application::windowMain() {
    if (!windowMain_) windowMain_ = std::make_unique<WindowMain>(*this);
    return *windowMain_;
}

WindowIntro* Application::windowIntro() const { return windowIntro_; }

WindowAbout* Application::windowAbout() const { return windowAbout_; }

WindowHints* Application::windowHints() const { return windowHints_; }

WindowPrefs* Application::windowPrefs() const { return windowPrefs_; }

WindowRoutings* Application::windowRoutings() const { return windowRoutings_; }

void Application::adopt(WindowPrefs* window) {
    windowPrefs_ = window;
    keep(adopted_, window);
}

void Application::adopt(WindowRoutings* window) {
    windowRoutings_ = window;
    keep(adopted_, window);
}

void Application::windowClosed(const QWidget* window) {
    if (windowPrefs_.data() == window) windowPrefs_ = nullptr;
    if (windowRoutings_.data() == window) windowRoutings_ = nullptr;
}

namespace {

// Suspends a running simulation, then shows the window, creating it when it
// is not open.
template <typename W>
void showSuspending(Application& application, QPointer<W>& window) {
    application.corvane().suspendRun();
    if (!window) window = new W(application);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void Application::MenuAppAbout_Action() {
    CVN_METHOD("App.MenuAppAbout_Action");
    showSuspending(*this, windowAbout_);
}

void Application::MenuHelpHints_Action() {
    CVN_METHOD("App.MenuHelpHints_Action");
    showSuspending(*this, windowHints_);
}

void Application::openPreferences() {
    CVN_METHOD("App.openPreferences");
    if (preparePreferences) preparePreferences();
}

void Application::quit(int exitCode) {
    CVN_METHOD("App.quit");
    exitCode_ = exitCode;
    corvane_.stopRun();
    if (windowMain_ && windowMain_->isVisible()) {
        // Its closing handlers write the preferences and the closing record.
        windowMain_->close();
    } else {
        mainWindowClosed();
    }
}

int Application::quitWithoutQuestions(int exitCode) {
    CVN_METHOD("App.quitWithoutQuestions");
    asksBeforeQuitting_ = false;
    quit(exitCode);
    if (!quitting_) mainWindowClosed();
    return exitCode_;
}

void Application::quitOnSignal() {
    CVN_METHOD("App.quitOnSignal");
    quitUnattended(corvane_.fCrash ? 1 : 0);
}

void Application::quitOnLostDisplay() {
    CVN_METHOD("App.quitOnLostDisplay");
    beginUnattended(1);
    quitting_ = true;
    exitCode_ = corvane_.App90End(1);
    corvane_.LogEndIfStillRunning(exitCode_);
    platform_.exitProcess(exitCode_);
}

void Application::beginUnattended(int exitCode) {
    if (quitting_) platform_.exitProcess(exitCode_ != 0 ? exitCode_ : exitCode);
    if (corvane_.fFatalShown) platform_.exitProcess(-1);
    if (!corvane_.prefsInPlace) platform_.exitProcess(exitCode);
    corvane_.fUnattended = true;
}

void Application::quitUnattended(int exitCode) {
    beginUnattended(exitCode);
    // The quit runs inside the event pass of a box that waits, when one
    // does, and ends the process there: that box never returns.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isModal()) window->hide();
    }
    platform_.quitInOrder(exitCode);
}

void Application::mainWindowClosed() {
    CVN_METHOD("App.mainWindowClosed");
    if (quitting_) return;
    quitting_ = true;
    corvane_.stopRun();
    exitCode_ = corvane_.App90End(exitCode_);
    corvane_.LogEndIfStillRunning(exitCode_);
    QCoreApplication::exit(exitCode_);
}

void Application::addViewListener(std::function<void(ViewChange, qint64)> listener) {
    viewListeners_.push_back(std::move(listener));
}

}  // namespace cvn
