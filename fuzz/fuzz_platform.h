#pragma once

#include "core/platform.h"

#include <QDir>

#include <cstdlib>

namespace cvn::fuzzing {

// A platform without a desktop for the fuzz target and its seed writer:
// message boxes are counted, and ending the process is a crash, since the
// reader must never end the program whatever it reads.
class QuietPlatform : public Platform {
public:
    int boxes = 0;
    RandomEngine random;
    // Where the preferences file is kept; none unless a target sets one.
    QString prefsFolder = QStringLiteral("/nonexistent/corvane-fuzz");

    int messageBox(const MessageBoxRequest& request) override {
        ++boxes;
        return request.defaultButton;
    }
    [[noreturn]] void exitProcess(int) override { std::abort(); }
    [[noreturn]] void quitInOrder(int) override { std::abort(); }
    void endAtOnceFromNowOn(int) override {}
    void writeErrorOutput(const QString&) override { ++boxes; }
    void pumpEvents() override {}
    double microseconds() override { return 0; }
    QDateTime localNow() override { return QDateTime(QDate(2024, 3, 5), QTime(9, 7)); }
    void startTimer(TimerId, int, bool) override {}
    void stopTimer(TimerId) override {}
    void beep() override {}
    QString clipboardText() override { return QString(); }
    void setClipboardText(const QString&) override {}
    QString openFileDialog(const FileDialogRequest&) override { return QString(); }
    QString saveFileDialog(const FileDialogRequest&) override { return QString(); }
    QString preferencesFolder() override { return prefsFolder; }
    // No other user folders: nothing here reads or writes them.
    QString appDataFolder() override { return nowhere(); }
    QString desktopFolder() override { return nowhere(); }
    QString configFolder() override { return nowhere(); }
    QSize primaryScreenSize() override { return QSize(1920, 1080); }
    qint64 randomInt(qint64 lo, qint64 hi) override { return random.between(lo, hi); }
    bool openUrl(const QString&) override { return true; }
    void viewChanged(ViewChange, qint64) override {}

private:
    static QString nowhere() { return QStringLiteral("/nonexistent/corvane-fuzz"); }
};

}  // namespace cvn::fuzzing
