#pragma once

#include "ui/menu/menu_cvn.h"
#include "ui/menu/menu_enabling.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QLineEdit;
class QMainWindow;
class QWidget;

namespace cvn {

class Application;
class Corvane;
class MenuBarView;

// A text field's or cell editor's text and selection as the Edit rules read them.
TextSelection selectionOf(const QLineEdit& edit);

// The menu bar at work: it keeps the one bar (MenuCvn) as data, gives every
// window that shows a menu bar its view of it, runs the enabling pass before
// a menu opens or a shortcut acts, and runs the command bound to the name of
// the item chosen. It also keeps the program's windows in front-to-back
// order, which the desktop toolkit does not report. Made once, before the
// application opens; it attaches itself through the application's hooks.
class MenuCommands : public QObject {
public:
    explicit MenuCommands(Application& application);
    ~MenuCommands() override;
    MenuCommands(const MenuCommands&) = delete;
    MenuCommands& operator=(const MenuCommands&) = delete;

    MenuCvn& bar() { return bar_; }

    // Attaches a view of the bar to a window that shows a menu bar.
    void attach(QMainWindow& window);

    // At every scenario start: arranges the bar (once) and shows it.
    void App11Menuitems();
    // The enabling pass: every item by its AutoEnable flag, then by the
    // state of the program and of the front window; the preferences
    // window's New, Delete and Save buttons too.
    void Event_EnableMenuItems();

    // Chooses an item as a click or its shortcut does: the command bound to
    // the name runs. False when no command is bound to it.
    bool choose(const QString& name);
    // A key pressed in a window that shows the bar: after the enabling pass
    // the first enabled item with that shortcut is chosen. True when one was.
    bool shortcut(int key, Qt::KeyboardModifiers modifiers);

    // The program's open windows, front to back, and what the menus see of them.
    std::vector<QWidget*> windowList() const;
    OpenWindows openWindows() const;
    // Shows a window restored and in front of the others.
    void bringToFront(QWidget* window);

    // ---- Commands ----------------------------------------------------------------------------
    void MenuFileOpen_Action();
    void MenuFileSave_Action();
    void MenuFileRun_Action();
    void MenuFileImport_Action();
    void MenuFileExport_Action();
    void MenuFileRandom_Action();
    void MenuAppAbout_Action();
    void MenuAppPrefs_Action();
    void MenuAppQuit_Action();
    void MenuEditCut_Action();
    void MenuEditCopy_Action();
    void MenuEditPaste_Action();
    void MenuEditClear_Action();
    void MenuEditAll_Action();
    void MenuWindowClose_Action();
    void MenuWindowShow_Action();
    void MenuWindowRoutings_Action();
    // MenuWindow0 to MenuWindow9: the window at that position comes to the front.
    void MenuWindowN_Action(int position);
    void MenuHelpHints_Action();
    void MenuHelpUpgrade_Action();
    void MenuHelpFeedback_Action();
    void MenuHelpDebug_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindCommands();
    void showBar();
    // The Edit target's editor, found afresh, or null.
    QLineEdit* editTarget() const;
    // The preferences window's New, Delete and Save buttons, while it is open.
    void enablePrefsButtons();
    // The routings display on or off.
    void openRoutings();
    void closeRoutings();
    // Whether the window is one of the program's own windows of the list.
    static bool listedWindow(const QWidget* widget);
    void forget(const QWidget* window);
    void moveToFront(QWidget* window);
    void moveToBack(QWidget* window);
    void moveBehindFront(QWidget* window);

    Application& application_;
    Corvane& app_;
    MenuCvn bar_;
    std::map<QString, std::function<void()>> commands_;
    std::vector<QPointer<MenuBarView>> views_;
    // The windows in the order they came to the front, front first.
    std::vector<QPointer<QWidget>> order_;
    const QEvent* lastShortcutEvent_ = nullptr;
};

}  // namespace cvn
