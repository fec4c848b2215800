#pragma once

#include "ui/menu/menu_cvn.h"

#include <QMenuBar>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace cvn {

// One window's view of the shared menu bar. It shows the bar's menus and
// items as they stand and reports what the user does: a menu about to open,
// an item chosen by its name. Shortcut texts are shown beside the captions;
// the keys themselves are handled by the menu commands, after the enabling
// pass, not by the toolkit's shortcut map.
//
// The bar takes the keyboard focus while the user goes through it by keys
// (Esc on a menu opened with the mouse leaves it there). It gives the focus
// up as soon as the user is elsewhere, so that it never keeps a window's
// keys, Esc above all, once its navigation is over.
class MenuBarView : public QMenuBar {
public:
    MenuBarView(std::function<void()> aboutToShow, std::function<void(const QString&)> chosen, QWidget* parent);

    // Shows the bar as it stands.
    void showBar(const MenuCvn& bar);

    // The menu or the first action of that name, or null.
    QMenu* menuNamed(const QString& name) const;
    QAction* actionNamed(const QString& name) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showItems(QMenu* menu, const MenuItem& model);

    std::function<void()> aboutToShow_;
    std::function<void(const QString&)> chosen_;
    std::vector<QMenu*> menus_;
};

}  // namespace cvn
