/*
 * Connects the menu bar's data to the program: user input comes in, a bound command runs, and the
 * changed bar is shown in every living view. A menu about to open calls Event_EnableMenuItems(), a
 * chosen item calls choose(), and key presses reach shortcut() through an event filter on the
 * whole application. The same filter keeps order_, the front-to-back window list that decides
 * which editor and which items are usable. Commands are found by item name, so the names in
 * bindCommands() must match those in the bar.
 */
#include "ui/menu/menu_commands.h"

#include "core/corvane.h"
#include "ui/main/application.h"
#include "ui/menu/menu_bar_view.h"
#include "ui/menu/shortcut_match.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>

namespace cvn {

MenuCommands::MenuCommands(Application& application) : application_(application), app_(application.corvane()) {
    bindCommands();
    // The hook holds a bare this, so the destructor has to clear it.
    application_.installMenuBar = [this](QMainWindow& window) { attach(window); };
    // A scenario start arranges the bar and runs the enabling pass.
    const QPointer<MenuCommands> self(this);
    // The destructor does not take this listener off, so the listener checks self, which turns
    // null once the object is gone.
    application_.addViewListener([self](ViewChange change, qint64) {
        if (!self || change != ViewChange::Restart) return;
        self->App11Menuitems();
        self->Event_EnableMenuItems();
    });
    qApp->installEventFilter(this);
}

MenuCommands::~MenuCommands() {
    // qApp is null when the application object was destroyed first.
    if (qApp != nullptr) qApp->removeEventFilter(this);
    application_.installMenuBar = nullptr;
}

void MenuCommands::bindCommands() {
    // MenuEditUndo and MenuEditRedo have no row here, so choose() returns false for them.
    const std::pair<const char*, void (MenuCommands::*)()> bound[] = {
        {"MenuFileOpen", &MenuCommands::MenuFileOpen_Action},
        {"MenuFileSave", &MenuCommands::MenuFileSave_Action},
        {"MenuFileRun", &MenuCommands::MenuFileRun_Action},
        {"MenuFileImport", &MenuCommands::MenuFileImport_Action},
        {"MenuFileExport", &MenuCommands::MenuFileExport_Action},
        {"MenuFileRandom", &MenuCommands::MenuFileRandom_Action},
        {"MenuAppAbout", &MenuCommands::MenuAppAbout_Action},
        {"MenuAppPrefs", &MenuCommands::MenuAppPrefs_Action},
        {"MenuAppQuit", &MenuCommands::MenuAppQuit_Action},
        {"MenuEditCut", &MenuCommands::MenuEditCut_Action},
        {"MenuEditCopy", &MenuCommands::MenuEditCopy_Action},
        {"MenuEditPaste", &MenuCommands::MenuEditPaste_Action},
        {"MenuEditClear", &MenuCommands::MenuEditClear_Action},
        {"MenuEditAll", &MenuCommands::MenuEditAll_Action},
        {"MenuWindowClose", &MenuCommands::MenuWindowClose_Action},
        {"MenuWindowShow", &MenuCommands::MenuWindowShow_Action},
        {"MenuWindowRoutings", &MenuCommands::MenuWindowRoutings_Action},
        {"MenuHelpHints", &MenuCommands::MenuHelpHints_Action},
        {"MenuHelpUpgrade", &MenuCommands::MenuHelpUpgrade_Action},
        {"MenuHelpFeedback", &MenuCommands::MenuHelpFeedback_Action},
        {"MenuHelpDebug", &MenuCommands::MenuHelpDebug_Action},
    };
    for (const auto& [name, command] : bound) {
        // The init-capture copies the member pointer; the binding itself refers to the local
        // array, which is gone by the time a command runs.
        commands_[QString::fromLatin1(name)] = [this, command = command] { (this->*command)(); };
    }
    for (int position = 0; position < MenuCvn::kWindowItems; ++position) {
        commands_[QStringLiteral("MenuWindow") + QString::number(position)] = [this, position] {
            MenuWindowN_Action(position);
        };
    }
}

void MenuCommands::attach(QMainWindow& window) {
    auto* view = new MenuBarView([this] { Event_EnableMenuItems(); }, [this](const QString& name) { choose(name); },
                                 &window);
    window.setMenuBar(view);
    // The window owns the view. The QPointer turns null when the window is destroyed, and
    // showBar() then skips it.
    views_.emplace_back(view);
    view->showBar(bar_);
}

void MenuCommands::showBar() {
    for (const QPointer<MenuBarView>& view : views_) {
        if (view) view->showBar(bar_);
    }
}

void MenuCommands::App11Menuitems() {
    application_.guarded([&] {
        CVN_METHOD("Corvane.App11Menuitems");
        bar_.App11Menuitems();
    });
    showBar();
}

void MenuCommands::Event_EnableMenuItems() {
    application_.guarded([&] {
        // Puts each item back to its own flag first, so nothing enabled by an earlier pass lingers
        // when the state rules are applied below.
        bar_.autoEnable();
        const OpenWindows windows = openWindows();
        const QLineEdit* target = editTarget();
        const TextSelection text = target != nullptr ? selectionOf(*target) : TextSelection{};
        const bool clipboardHasText = !app_.platform().clipboardText().isEmpty();
        // A null pointer means there is no editor, which differs from an editor with empty text.
        enableMenuItems(bar_, app_, windows, app_.mainWin.runCaption, target != nullptr ? &text : nullptr,
                        clipboardHasText);
        if (!windows.empty()) enablePrefsButtons();
    });
    showBar();
}

// Does not look at the item's enabled flag; that is left to the caller. True means a command was
// bound, even if it returned without doing anything.
bool MenuCommands::choose(const QString& name) {
    const auto found = commands_.find(name);
    if (found == commands_.end()) return false;
    application_.guarded([&] { found->second(); });
    showBar();
    return true;
}

bool MenuCommands::shortcut(int key, Qt::KeyboardModifiers modifiers) {
    const auto matches = [&](const MenuItem& item) {
        return !item.isSeparator() && shortcutMatches(item.shortcut, key, modifiers);
    };
    // First asks whether any item has this key at all, enabled or not. Ordinary typing ends here
    // and never pays for the enabling pass.
    bool any = false;
    for (const MenuItem& menu : bar_.menus) {
        for (const MenuItem& item : menu.items) any = any || matches(item);
    }
    if (!any) return false;
    Event_EnableMenuItems();
    // The first enabled item in bar order takes the key.
    QString chosen;
    // Ctrl+R belongs to both MenuFileRun and MenuWindowRoutings. The File menu comes first, so Run
    // takes the key while it is enabled, and the routings item gets it otherwise.
    for (const MenuItem& menu : bar_.menus) {
        if (!menu.visible || !menu.enabled) continue;
        for (const MenuItem& item : menu.items) {
            if (chosen.isEmpty() && item.visible && item.enabled && matches(item)) chosen = item.name;
        }
    }
    if (chosen.isEmpty()) return false;
    return choose(chosen);
}

// ---- The windows, front to back -----------------------------------------------------------------

bool MenuCommands::listedWindow(const QWidget* widget) {
    // Hidden windows, modal ones, and popups or tooltips by their window type stay off the list.
    if (widget == nullptr || !widget->isWindow() || !widget->isVisible() || widget->isModal()) return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::SplashScreen: return true;
    default: return false;
    }
}

void MenuCommands::forget(const QWidget* window) {
    // Also drops entries whose window was destroyed. Each move calls this before inserting, so a
    // window stands in order_ at most once.
    std::erase_if(order_, [window](const QPointer<QWidget>& known) { return known.isNull() || known == window; });
}

void MenuCommands::moveToFront(QWidget* window) {
    forget(window);
    order_.insert(order_.begin(), window);
}

void MenuCommands::moveBehindFront(QWidget* window) {
    forget(window);
    const auto front = std::find_if(order_.begin(), order_.end(), [](const QPointer<QWidget>& known) {
        return listedWindow(known);
    });
    // Hidden windows may stand ahead of the front one. With A hidden and the order A, B, C, a new
    // W gives A, B, W, C; with no listed window it goes to the end.
    order_.insert(front == order_.end() ? front : front + 1, window);
}

void MenuCommands::moveToBack(QWidget* window) {
    forget(window);
    order_.emplace_back(window);
}

std::vector<QWidget*> MenuCommands::windowList() const {
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& known : order_) {
        if (listedWindow(known)) windows.push_back(known);
    }
    // A window that never came to the front while the menus were watching.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Such windows are added behind the known ones, and the search keeps a window from
        // appearing twice.
        if (listedWindow(widget) && std::find(windows.begin(), windows.end(), widget) == windows.end()) {
            windows.push_back(widget);
        }
    }
    return windows;
}

OpenWindows MenuCommands::openWindows() const {
    OpenWindows windows;
    // Keeps the order of windowList(), so the entry at a position describes the window at that
    // same position.
    for (const QWidget* window : windowList()) windows.push_back({window->windowTitle(), window->isMinimized()});
    return windows;
}

void MenuCommands::bringToFront(QWidget* window) {
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    // Activation may arrive later or be refused by the desktop, so the order is updated here
    // without waiting for the event.
    moveToFront(window);
}

bool MenuCommands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange: {
        // A window shown or activated comes to the front; a minimised one
        // goes behind all others.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) break;
        // Tested before the event type, so a window that is shown minimised goes to the back too.
        if (widget->isMinimized()) {
            moveToBack(widget);
        } else if (event->type() == QEvent::Show && widget->testAttribute(Qt::WA_ShowWithoutActivating)) {
            // A floating window that comes up without the focus leaves the
            // front window in front.
            moveBehindFront(widget);
        } else if (event->type() != QEvent::WindowStateChange) {
            // A state change that does not minimise, such as maximising, leaves the order as it
            // is.
            moveToFront(widget);
        }
        break;
    }
    // The pointer is only compared, never followed. It must be reset because a later event may lie
    // at the same address and would be taken for one already seen.
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        // A new key press begins.
        lastShortcutEvent_ = nullptr;
        break;
    case QEvent::KeyPress: {
        // A press reaches the widget and then its parents: it is looked at once.
        if (event == lastShortcutEvent_) break;
        auto* widget = qobject_cast<QWidget*>(watched);
        // An application-wide filter also sees presses sent to objects that are not widgets. They
        // leave before the press is marked, so the widget's turn still counts.
        if (widget == nullptr) break;
        auto* window = qobject_cast<QMainWindow*>(widget->window());
        // MenuBarView declares no Q_OBJECT, so qobject_cast cannot be used for it.
        if (window == nullptr || dynamic_cast<MenuBarView*>(window->menuWidget()) == nullptr) break;
        lastShortcutEvent_ = event;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the focused widget, so an editor does not carry out
        // the same Ctrl+C again; an unused key goes on to it.
        if (shortcut(key->key(), key->modifiers())) return true;
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cvn
