#pragma once

#include "core/corvane.h"
#include "core/platform.h"

#include <QDir>
#include <QTemporaryDir>

#include <deque>
#include <ostream>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace cvn::testing {

// Thrown by the test platform where the real program would end the process,
// so that a test can see the exit code and go on. It is deliberately not a
// std::exception: no handler of the program catches it.
struct ProcessExit {
    int code;
};

// A platform that records what the logic shows and answers from scripts.
class TestPlatform : public Platform {
public:
    explicit TestPlatform(std::uint64_t seed = 12345);

    struct Box : MessageBoxRequest {
        std::size_t viewChangesBefore = 0;  // how many view changes came before the box
    };
    std::vector<Box> boxes;          // every message box shown, in order
    std::deque<int> boxAnswers;      // answers to the next boxes; empty: the default button
                                     // (kNoDefaultButton when the box has none)
    std::function<void()> duringNextBox;  // runs once, while the next box is open, before its answer
    std::optional<int> exitCode;     // set when the logic ended the process
    std::optional<int> quitCode;     // set when the logic quit in order
    // The Quit command's steps, where a test has them; answers the status
    // they ended with, which the process then ends with.
    std::function<int(int)> onQuit;
    // The code a request from outside would end the process with at once,
    // once the last steps of a quit have begun; runs the hook then.
    std::optional<int> endsAtOnceWith;
    std::function<void()> onEndAtOnce;
    std::vector<QString> errorOutput;  // every message written to the error output

    std::function<void()> onPump;    // runs at every event pass
    int pumpCount = 0;
    // What eventsPending() answers, asked once per pass; empty: something
    // is always pending, so that every pass pumps.
    std::function<bool()> pendingAnswer;
    int pendingQueries = 0;

    double clockMicros = 0;          // the microsecond clock; advance it by hand
    QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0));

    struct TimerState {
        bool running = false;
        int periodMs = 0;
        bool repeating = false;
    };
    std::map<TimerId, TimerState> timers;

    int beeps = 0;
    QString clipboard;
    std::deque<QString> openDialogAnswers;  // empty: cancelled
    std::deque<QString> saveDialogAnswers;  // empty: cancelled
    int saveDialogCount = 0;                // save dialogs offered
    std::vector<QString> openedUrls;        // every address handed to the desktop
    bool desktopOpensUrls = true;           // false: the desktop has no program for them
    std::vector<std::pair<ViewChange, qint64>> viewChanges;
    // What each file dialog was offered, in order.
    std::vector<FileDialogRequest> saveDialogs;
    std::vector<FileDialogRequest> openDialogs;

    QSize screen = QSize(1920, 1080);  // the primary screen
    // The screens' available areas, the primary one first; empty: the
    // primary screen alone, whole.
    QList<QRect> screens;

    QTemporaryDir home;  // every user folder lies in here
    RandomEngine random;

    // Texts of the boxes shown, in order.
    std::vector<QString> boxTexts() const;

    int messageBox(const MessageBoxRequest& request) override;
    [[noreturn]] void exitProcess(int code) override;
    [[noreturn]] void quitInOrder(int code) override;
    void endAtOnceFromNowOn(int code) override;
    void writeErrorOutput(const QString& text) override { errorOutput.push_back(text); }
    void pumpEvents() override;
    bool eventsPending() override;
    double microseconds() override { return clockMicros; }
    QDateTime localNow() override { return now; }
    void startTimer(TimerId id, int periodMs, bool repeating) override;
    void stopTimer(TimerId id) override;
    void beep() override { ++beeps; }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString openFileDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;
    QString preferencesFolder() override { return folder("prefs"); }
    QString appDataFolder() override { return folder("data"); }
    QString desktopFolder() override { return folder("desktop"); }
    QString configFolder() override { return folder("config"); }
    QSize primaryScreenSize() override { return screen; }
    QList<QRect> availableScreens() override { return screens.isEmpty() ? Platform::availableScreens() : screens; }
    qint64 randomInt(qint64 lo, qint64 hi) override { return random.between(lo, hi); }
    bool openUrl(const QString& url) override {
        openedUrls.push_back(url);
        return desktopOpensUrls;
    }
    void viewChanged(ViewChange change, qint64 index) override { viewChanges.emplace_back(change, index); }

    QString folder(const char* name);
};

// Runs an action that is expected to end the process; returns the exit code,
// or nothing when the action returned normally.
std::optional<int> exitCodeOf(const std::function<void()>& action);

// Runs an action while no file may grow beyond the given size, so that a
// write fails half-way, as on a full disk; the limit binds the superuser
// too. Returns the exit code as exitCodeOf does. False in ok when the limit
// could not be set (the action is then not run).
std::optional<int> exitCodeUnderFileSizeLimit(qint64 bytes, const std::function<void()>& action, bool& ok);

// An application object on a test platform, with the start-up definitions run.
struct TestApp {
    explicit TestApp(std::uint64_t seed = 12345);
    TestPlatform platform;
    Corvane app;
};

}  // namespace cvn::testing
