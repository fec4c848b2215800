#pragma once

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace cvn {

// Buttons of a message box, and the codes a box returns.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Note, Caution, Stop, Question };
constexpr int kButtonOk = 1;
constexpr int kButtonCancel = 2;
constexpr int kButtonYes = 6;
constexpr int kButtonNo = 7;
// A box without a default button: Return answers nothing.
constexpr int kNoDefaultButton = 0;

// What a modal message box shows. The text is plain text.
struct MessageBoxRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = kButtonOk;  // the button code that Return presses
    QString title = QStringLiteral("Corvane");
};

// The program's timers; the Qt layer owns them and calls back into the
// application object when one fires.
enum class TimerId { Intro, Sim, Log };

// What the logic tells the windows it has changed. The windows decide how to
// show it; the logic never waits for them.
enum class ViewChange {
    Restart,        // a scenario (re)start has rebuilt everything
    FlightRow,      // one flight's row of the flights list (index = flight)
    FlightList,     // every flight's row
    ConflictRow,    // a new row of the conflicts list (index = row)
    Clock,          // clock, counters and load meter
    Radar,          // the display list changed: repaint the radar canvas
    Routings,       // the routings list is stale
    VersionLabel,   // the colour of the version label
    Trace,          // the debug trace line
    RunButtons,     // run, stop and preferences buttons
};

// What a file dialog shows and where it starts.
struct FileDialogRequest {
    QString title;
    QString prompt;         // what the user is asked to do
    QString folder;         // where the dialog opens
    QString suggestedName;  // save dialogs: the name offered
    QStringList filters;    // "Scenario files (*.txt)", the first one chosen
    QString defaultSuffix;  // save dialogs: added to a name without extension
};

// Seedable random engine with an unbiased bounded draw, so that one seed
// gives one sequence whatever the standard library.
class RandomEngine {
public:
    explicit RandomEngine(std::uint64_t seed = 0x5EEDC0DEULL) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next();
    // Uniform integer in lo..hi (both included); lo > hi gives lo.
    qint64 between(qint64 lo, qint64 hi);

private:
    std::uint64_t state_[4] = {};
};

// The one seam between the logic and the desktop: windows and message boxes,
// the event pump, clocks, timers, beep, clipboard, file dialogs, the user's
// folders, random numbers and process exit. The Qt layer implements it; tests
// replace it.
class Platform {
public:
    virtual ~Platform() = default;

    // Shows a modal message box. Returns the button pressed.
    virtual int messageBox(const MessageBoxRequest& request) = 0;

    // Ends the process at once with the exit code (-1 shows as 255). A test
    // platform records the code and unwinds instead.
    [[noreturn]] virtual void exitProcess(int code) = 0;

    // Quits as the Quit command does, without its questions (the run stops,
    // the main window closes, the preferences are written, the usage log's
    // closing record is attempted), then ends the process with the exit code. It never returns
    // to its caller, whose work cannot go on. A test platform records the
    // code and unwinds instead, after the same steps when it has them.
    [[noreturn]] virtual void quitInOrder(int code) = 0;

    // The last steps of a quit have begun (the usage log's closing wait comes
    // next), to end the process with the code: from now on a request from
    // outside to end it (a quit signal) ends it at once with the code
    // instead of waiting for them. Told again when the code changes.
    virtual void endAtOnceFromNowOn(int code) = 0;

    // Writes a message to the standard error output: where the program's
    // messages go when no one is there to answer a box (it ends by signal,
    // or its display has gone). Line ends become the output's.
    virtual void writeErrorOutput(const QString& text) = 0;

    // Lets pending user-interface events run once.
    virtual void pumpEvents() = 0;
    // Whether an event pass of a cycle pumps now: false when the platform
    // knows that nothing waits (user input from the window system counts as
    // waiting), or when its passes are paced and the last pump is too
    // recent (core/event_pacing.h). A platform that cannot tell answers true.
    virtual bool eventsPending() { return true; }

    // A monotonic clock in microseconds.
    virtual double microseconds() = 0;
    virtual QDateTime localNow() = 0;

    virtual void startTimer(TimerId id, int periodMs, bool repeating) = 0;
    virtual void stopTimer(TimerId id) = 0;

    virtual void beep() = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;

    // File dialogs; an empty result means the user cancelled.
    virtual QString openFileDialog(const FileDialogRequest& request) = 0;
    virtual QString saveFileDialog(const FileDialogRequest& request) = 0;

    // The user's folders. The preferences folder is empty when the user has
    // none (no home folder is set).
    virtual QString preferencesFolder() = 0;
    virtual QString appDataFolder() = 0;
    virtual QString desktopFolder() = 0;
    // Folder of the program's configuration file ("Corvane/corvane.conf" inside it).
    virtual QString configFolder() = 0;

    // Full width and height of the primary screen, in pixels.
    virtual QSize primaryScreenSize() = 0;
    // The screens' available areas (without panels), the primary one first.
    virtual QList<QRect> availableScreens() { return {QRect(QPoint(0, 0), primaryScreenSize())}; }

    // Uniform random integer in lo..hi.
    virtual qint64 randomInt(qint64 lo, qint64 hi) = 0;

    // Opens a web address or mail link with the desktop's handler. False
    // when the desktop has nothing to open it with.
    virtual bool openUrl(const QString& url) = 0;

    // The logic's notice that something shown has changed.
    virtual void viewChanged(ViewChange change, qint64 index = -1) = 0;
};

}  // namespace cvn
