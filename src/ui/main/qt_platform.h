#pragma once

#include "core/event_pacing.h"
#include "core/platform.h"

#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <functional>

namespace cvn {

// The platform seam on a Qt Widgets desktop.
class QtPlatform : public Platform {
public:
    QtPlatform();

    // Called when one of the program's timers fires.
    std::function<void(TimerId)> onTimer;
    // Called when the logic reports a change of something shown.
    std::function<void(ViewChange, qint64)> onViewChanged;
    // Runs the Quit command's steps with the exit code; answers the status
    // they ended with.
    std::function<int(int)> onQuit;

    int messageBox(const MessageBoxRequest& request) override;
    [[noreturn]] void exitProcess(int code) override;
    [[noreturn]] void quitInOrder(int code) override;
    void endAtOnceFromNowOn(int code) override;
    void writeErrorOutput(const QString& text) override;
    void pumpEvents() override;
    // Paced: a pass pumps only once the pump interval has gone by.
    bool eventsPending() override;
    double microseconds() override;
    QDateTime localNow() override;
    void startTimer(TimerId id, int periodMs, bool repeating) override;
    void stopTimer(TimerId id) override;
    void beep() override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    QString openFileDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;
    QString preferencesFolder() override;
    QString appDataFolder() override;
    QString desktopFolder() override;
    QString configFolder() override;
    QSize primaryScreenSize() override;
    QList<QRect> availableScreens() override;
    qint64 randomInt(qint64 lo, qint64 hi) override;
    bool openUrl(const QString& url) override;
    void viewChanged(ViewChange change, qint64 index) override;

    // A text as a view shows it: CR LF and CR become line breaks.
    static QString viewText(const QString& text);

private:
    QElapsedTimer clock_;
    std::array<QTimer, 3> timers_;
    RandomEngine random_;
    EventPacing pacing_;
};

}  // namespace cvn
