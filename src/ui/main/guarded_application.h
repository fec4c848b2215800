#pragma once

#include <QApplication>

namespace cvn {

class Application;

// The Qt application of the program: an error that escapes any event
// handler goes to the unhandled-error report of the application object
// instead of unwinding through the toolkit.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The application whose report takes the errors; null before it is made
    // and after it has gone (the events then run unguarded).
    void guardWith(Application* application) { guard_ = application; }
    Application* guard() const { return guard_; }

private:
    Application* guard_ = nullptr;
};

}  // namespace cvn
