#include "ui/menu/menu_bar_view.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMenu>

namespace cvn {

namespace {

QString actionText(const MenuItem& item) {
    // A menu shows the text after a tab as the item's shortcut.
    return item.shortcut.isEmpty() ? item.caption : item.caption + QStringLiteral("\t") + item.shortcut;
}

bool sameShape(const QList<QAction*>& actions, const std::vector<MenuItem>& items) {
    if (actions.size() != static_cast<qsizetype>(items.size())) return false;
    for (qsizetype k = 0; k < actions.size(); ++k) {
        const MenuItem& item = items[static_cast<std::size_t>(k)];
        if (actions[k]->objectName() != item.name || actions[k]->isSeparator() != item.isSeparator()) return false;
    }
    return true;
}

}  // namespace

MenuBarView::MenuBarView(std::function<void()> aboutToShow, std::function<void(const QString&)> chosen,
                         QWidget* parent)
    : QMenuBar(parent), aboutToShow_(std::move(aboutToShow)), chosen_(std::move(chosen)) {}

void MenuBarView::showBar(const MenuCvn& bar) {
    // The menus stand in the bar from the start; only their items change.
    while (menus_.size() < bar.menus.size()) {
        const MenuItem& model = bar.menus[menus_.size()];
        QMenu* menu = addMenu(model.caption);
        menu->setObjectName(model.name);
        menu->menuAction()->setObjectName(model.name);
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (aboutToShow_) aboutToShow_();
        });
        menus_.push_back(menu);
    }
    for (std::size_t k = 0; k < bar.menus.size(); ++k) {
        const MenuItem& model = bar.menus[k];
        QMenu* menu = menus_[k];
        menu->setTitle(model.caption);
        menu->menuAction()->setVisible(model.visible);
        menu->menuAction()->setEnabled(model.enabled);
        showItems(menu, model);
    }
}

void MenuBarView::showItems(QMenu* menu, const MenuItem& model) {
    if (!sameShape(menu->actions(), model.items)) {
        menu->clear();
        for (const MenuItem& item : model.items) {
            QAction* action = item.isSeparator() ? menu->addSeparator() : menu->addAction(QString());
            action->setObjectName(item.name);
            action->setMenuRole(QAction::NoRole);
            if (!item.isSeparator()) {
                const QString name = item.name;
                connect(action, &QAction::triggered, this, [this, name] {
                    if (chosen_) chosen_(name);
                });
            }
        }
    }
    const QList<QAction*> actions = menu->actions();
    for (qsizetype k = 0; k < actions.size(); ++k) {
        const MenuItem& item = model.items[static_cast<std::size_t>(k)];
        QAction* action = actions[k];
        action->setVisible(item.visible);
        if (item.isSeparator()) continue;
        action->setText(actionText(item));
        action->setEnabled(item.enabled);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
}

void MenuBarView::focusInEvent(QFocusEvent* event) {
    QMenuBar::focusInEvent(event);
    // A click anywhere else in the window ends the navigation, as it does on
    // every desktop; the window's other controls take no focus by a click.
    qApp->installEventFilter(this);
}

void MenuBarView::focusOutEvent(QFocusEvent* event) {
    qApp->removeEventFilter(this);
    QMenuBar::focusOutEvent(event);
    // Another window came to the front. The toolkit ends the navigation here
    // but leaves the bar as this window's focus, without the control the
    // focus came from: when the window returns, the bar has the focus again
    // with nothing to navigate and takes every Esc. Without it, the window
    // gives the focus to its first control, whose keys are the window's.
    if (event->reason() == Qt::ActiveWindowFocusReason && window()->focusWidget() == this) clearFocus();
}

bool MenuBarView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && hasFocus()) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget != this && widget->window() == window() && !isAncestorOf(widget)) {
            clearFocus();
        }
    }
    return QMenuBar::eventFilter(watched, event);
}

QMenu* MenuBarView::menuNamed(const QString& name) const {
    for (QMenu* menu : menus_) {
        if (menu->objectName() == name) return menu;
    }
    return nullptr;
}

QAction* MenuBarView::actionNamed(const QString& name) const {
    for (QMenu* menu : menus_) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == name) return action;
        }
    }
    return nullptr;
}

}  // namespace cvn
