#pragma once

#include "core/corvane.h"

#include <QMainWindow>

namespace cvn {

class Application;
class RowList;

// The floating window that lists every flight's route point by point while
// the routings display is on. It shows the rows, place and size that the
// logic's showRoutings leaves on the application object, and it never takes
// the keyboard focus: the main window keeps it while the list follows the
// run. There is at most one, kept by the application
// (Application::windowRoutings).
class WindowRoutings : public QMainWindow {
public:
    explicit WindowRoutings(Application& application);

    // Follows the logic's notices: the list is refilled while the display is
    // on, and the window closes when it is switched off.
    static void install(Application& application);
    static void refresh(Application& application);

    RowList* Listing = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Places and sizes the window and its list as the logic left them.
    void layOut();
    // Pixels that the desktop adds to the content's height: the menu bar
    // inside the window, the title bar and the borders.
    qint64 addedHeight() const;
    // Fills the list and shows the window, laid out already.
    void showData();

    Application& application_;
    Corvane& app_;
    QWidget* content_ = nullptr;
    bool placing_ = false;
};

}  // namespace cvn
