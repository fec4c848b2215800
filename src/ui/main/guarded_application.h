#pragma once

#include <QApplication>

namespace cvn {

// The Qt application of the program: an error that escapes any event
// handler goes to the unhandled-error report of the application object
// instead of unwinding through the toolkit.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace cvn
