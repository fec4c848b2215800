/*
 * Every event the toolkit delivers passes through notify, which runs the delivery inside the guard
 * when one is set; the answer stays false unless the delivery ran to its end.
 */
#include "ui/main/guarded_application.h"

#include "ui/main/application.h"
#include "ui/main/widget_kit.h"

namespace cvn {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) { useProgramFont(); }

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    if (guard_ == nullptr) return QApplication::notify(receiver, event);
    bool handled = false;
    guard_->guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace cvn
