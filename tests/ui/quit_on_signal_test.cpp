// A SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C, a closed terminal) quits as
// the Quit command does, asking nothing: the preferences of the session are
// written and the closing record is started, whenever the signal comes.
#include "core/process_signals.h"
#include "core/signal_descriptor.h"
#include "recording_usage_log.h"
#include "ui_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>

#include <array>
#include <chrono>
#include <future>
#include <thread>
#include <csignal>
#include <memory>
#include <vector>

#include <unistd.h>

namespace cvn::testing {
namespace {

using namespace std::chrono_literals;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// The three signals with their usual effect for one scope, whatever the
// test was started with (a shell leaves SIGINT ignored in a job it runs in
// the background), and their earlier handling back afterwards.
class UsualSignalHandling {
public:
    UsualSignalHandling() {
        for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
            struct sigaction usual {};
            usual.sa_handler = SIG_DFL;
            ::sigaction(kQuitSignals[i], &usual, &earlier_[i]);
        }
    }
    ~UsualSignalHandling() {
        for (std::size_t i = 0; i < kQuitSignals.size(); ++i) ::sigaction(kQuitSignals[i], &earlier_[i], nullptr);
    }
    UsualSignalHandling(const UsualSignalHandling&) = delete;
    UsualSignalHandling& operator=(const UsualSignalHandling&) = delete;

private:
    std::array<struct sigaction, kQuitSignals.size()> earlier_{};
};

sighandler_t handlerOf(int signal) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// Lets the event loop run until the condition holds, for at most the time given.
bool eventLoopUntil(const std::function<bool()>& condition, qint64 mostMs = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < mostMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(QuitSignals, EachSignalRunsTheActionOnTheEventLoop) {
    const UsualSignalHandling usual;
    std::vector<int> seen;
    {
        QuitSignals caught;
        ASSERT_EQ(::raise(SIGTERM), 0);  // before the watch: it waits
        caught.watch([&seen](int signal) { seen.push_back(signal); });
        EXPECT_TRUE(seen.empty()) << "only the event loop runs the action";
        ASSERT_TRUE(eventLoopUntil([&] { return seen.size() == 1; }));
        for (const int signal : {SIGINT, SIGHUP}) {
            ASSERT_EQ(::raise(signal), 0);
            ASSERT_TRUE(eventLoopUntil([&] { return seen.back() == signal; }));
        }
        // One that comes while the action runs calls it again.
        caught.watch([&seen](int signal) {
            seen.push_back(signal);
            if (seen.size() == 4) {
                ::raise(SIGTERM);
                eventLoopUntil([&] { return seen.size() == 5; });
            }
        });
        ASSERT_EQ(::raise(SIGINT), 0);
        ASSERT_TRUE(eventLoopUntil([&] { return seen.size() == 5; }));
        // An ended watch runs nothing.
        caught.watch(nullptr);
        ASSERT_EQ(::raise(SIGHUP), 0);
        EXPECT_FALSE(eventLoopUntil([&] { return seen.size() > 5; }, 200));
    }
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGINT, SIGHUP, SIGINT, SIGTERM}));
    for (const int signal : kQuitSignals) EXPECT_EQ(handlerOf(signal), SIG_DFL) << "the earlier handling is back";
}

TEST(QuitSignals, ASignalIgnoredAtTheStartStaysIgnored) {
    const UsualSignalHandling usual;
    std::signal(SIGHUP, SIG_IGN);  // as nohup leaves it
    std::vector<int> seen;
    {
        QuitSignals caught;
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
        caught.watch([&seen](int signal) { seen.push_back(signal); });
        ASSERT_EQ(::raise(SIGHUP), 0);
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_TRUE(eventLoopUntil([&] { return !seen.empty(); }));
    }
    EXPECT_EQ(seen, std::vector<int>{SIGTERM});
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
}

// A handler that took the descriptor before it was taken away may still be
// about to write to it: the owner gets it back to close only once that
// handler is done, so no late write lands in a descriptor that meanwhile
// belongs to something else.
TEST(SignalDescriptor, ComesBackToItsOwnerOnlyOnceNoHandlerHoldsIt) {
    SignalDescriptor descriptor;
    descriptor.set(7);
    std::optional<SignalDescriptor::Borrow> handler(std::in_place, descriptor);
    ASSERT_EQ(handler->fd(), 7);
    std::promise<int> handedBack;
    std::future<int> back = handedBack.get_future();
    std::thread owner([&] { handedBack.set_value(descriptor.retire()); });

    // Without the wait it comes back at once; 2 s leave a loaded machine
    // plenty of time to show that.
    EXPECT_EQ(back.wait_for(2s), std::future_status::timeout);
    handler.reset();
    EXPECT_EQ(back.wait_for(60s), std::future_status::ready);
    owner.join();
    EXPECT_EQ(back.get(), 7);
    EXPECT_EQ(SignalDescriptor::Borrow(descriptor).fd(), -1) << "a later handler finds none";
}

// Once a quit's last steps have begun, a quit signal ends the process at
// once, in its handler, with the quit's status, while the main thread waits
// for something else (the usage log).
TEST(QuitSignalsDeathTest, ASignalInTheLastStepsEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int status : {0, 1}) {
        SCOPED_TRACE(status);
        EXPECT_EXIT(
            {
                const UsualSignalHandling usual;
                QuitSignals caught;
                caught.watch([](int) { std::_Exit(3); });
                QuitSignals::endAtOnceFromNowOn(status);
                // Sent once the thread is let go of: the process may end at once.
                std::promise<void> detached;
                std::thread([sent = detached.get_future()] {
                    sent.wait();
                    ::kill(::getpid(), SIGTERM);
                }).detach();
                detached.set_value();
                std::this_thread::sleep_for(20s);  // without it: only the event loop would see the signal
                std::_Exit(4);
            },
            ::testing::ExitedWithCode(status), "");
    }
}

// The desktop application wired as the program wires it, with a usage log
// that records the closing record asked for.
struct SignalledRun {
    SignalledRun() : application(platform) {
        platform.onViewChanged = [this](ViewChange change, qint64 index) { application.viewChanged(change, index); };
        platform.onQuit = [this](int code) { return application.quitWithoutQuestions(code); };
        auto installed = std::make_unique<RecordingUsageLog>();
        log = installed.get();
        app().logThread = std::move(installed);
    }
    ~SignalledRun() { QCoreApplication::processEvents(); }
    Corvane& app() { return application.corvane(); }
    // The log has answered: the closing record is due at the quit.
    void logOpen() {
        log->connected = true;
        app().logOK = QStringLiteral("Y");
    }
    // The process ends where the signal's quit ends: what counts is what
    // was done by then.
    struct AtTheEnd {
        std::optional<int> code;
        QByteArray prefs;
        std::size_t closings = 0;
    };
    AtTheEnd signal() {
        AtTheEnd end;
        end.code = exitCodeOf([&] { application.guarded([&] { application.quitOnSignal(); }); });
        end.prefs = fileBytes(app().prefsfile);
        end.closings = log->closings.size();
        return end;
    }

    UiTestPlatform platform;
    Application application;
    RecordingUsageLog* log = nullptr;
};

const QString kKeepQuestion = QStringLiteral("Would you like to keep the changed scenario before quitting?");

TEST(QuitOnSignal, TheSessionIsKeptWithoutAQuestion) {
    enum class When { Intro, MainWindow, NoticeOpen, QuitQuestionOpen };
    const struct {
        const char* name;
        When when;
        int keepQuestions;  // the user's own Quit asked once before the signal came
    } cases[] = {
        {"during the intro, before the main window", When::Intro, 0},
        {"with the main window up", When::MainWindow, 0},
        {"while a notice waits for its answer", When::NoticeOpen, 0},
        {"while the Quit command's question waits for its answer", When::QuitQuestionOpen, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignalledRun run;
        run.application.Event_Open();
        if (c.when != When::Intro) {
            run.application.timerFired(TimerId::Intro);
            QCoreApplication::processEvents();
            ASSERT_TRUE(run.app().wMain);
        }
        run.logOpen();
        run.app().pTurn = 45;             // changed in this session
        run.app().fCellChange = true;     // edited tables: Quit would ask to keep them
        run.platform.boxes.clear();

        SignalledRun::AtTheEnd end;
        switch (c.when) {
        case When::Intro:
        case When::MainWindow: end = run.signal(); break;
        case When::NoticeOpen:
            run.platform.duringNextBox = [&] { end = run.signal(); };
            run.app().noticeMsg(QStringLiteral("A notice."));
            break;
        case When::QuitQuestionOpen:
            run.platform.boxAnswers = {kButtonNo};
            run.platform.duringNextBox = [&] { end = run.signal(); };
            run.application.quit(0);
            break;
        }

        EXPECT_EQ(end.code, std::optional<int>(0));
        EXPECT_EQ(run.platform.quitCode, std::optional<int>(0));
        const std::vector<QString> boxes = run.platform.boxTexts();
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), kKeepQuestion), c.keepQuestions);
        EXPECT_TRUE(run.application.quitting());
        EXPECT_FALSE(run.app().fRun);
        EXPECT_TRUE(end.prefs.contains("\r\nTurn-off: 45\r\n")) << "the preferences were written";
        EXPECT_EQ(end.closings, 1u) << "the closing record was started";
    }
}

TEST(QuitOnSignal, ACrashedRunStillEndsWithStatusOne) {
    SignalledRun run;
    run.application.Event_Open();
    run.app().fCrash = true;  // the crash's export dialog is open
    EXPECT_EQ(run.signal().code, std::optional<int>(1));
    EXPECT_EQ(run.platform.quitCode, std::optional<int>(1));
}

// A file where the preferences folder should be: every write fails.
void blockPreferencesFolder(TestPlatform& platform) {
    const QString folder = platform.preferencesFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

// A signal while the Quit command's last steps show the notice of a failed
// write ends the process at once, with the quit's status: nothing is written
// again.
TEST(QuitOnSignal, ASignalInTheLastStepsEndsAtOnce) {
    SignalledRun run;
    run.application.Event_Open();
    run.logOpen();
    blockPreferencesFolder(run.platform);
    run.platform.boxes.clear();

    std::optional<int> second;
    run.platform.duringNextBox = [&] { second = run.signal().code; };
    run.application.guarded([&] { run.application.quit(0); });

    EXPECT_EQ(second, std::optional<int>(0));
    EXPECT_EQ(run.platform.exitCode, std::optional<int>(0)) << "ended at once";
    ASSERT_EQ(run.platform.boxes.size(), 1u) << "one write, one notice";
    EXPECT_TRUE(run.platform.boxes[0].text.startsWith(QStringLiteral("Unable to write preferences to ")));
}

// No one answers a box once the program ends by signal or has lost its
// display: the messages of the quit go to the error output, and a quit that
// could not write the preferences ends with status 1. Before the usage
// log's closing wait begins, the platform knows the status with which a
// signal then ends the process at once.
TEST(QuitOnSignal, NoBoxWaitsAndAFailedWriteEndsWithStatusOne) {
    enum class Cause { Signal, LostDisplay };
    const struct {
        const char* name;
        Cause cause;
        bool writable;
        bool crashed;
        int status;
    } cases[] = {
        {"a signal, the preferences written", Cause::Signal, true, false, 0},
        {"a signal, the preferences not written", Cause::Signal, false, false, 1},
        {"a signal after a crash, the preferences not written", Cause::Signal, false, true, 1},
        {"the display gone, the preferences written", Cause::LostDisplay, true, false, 1},
        {"the display gone, the preferences not written", Cause::LostDisplay, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignalledRun run;
        run.application.Event_Open();
        run.logOpen();
        run.app().pTurn = 45;
        run.app().fCrash = c.crashed;
        if (!c.writable) blockPreferencesFolder(run.platform);
        run.platform.boxes.clear();
        struct {
            std::optional<QByteArray> prefs;
            std::size_t closings = 0;
        } atEndAtOnce;
        run.platform.onEndAtOnce = [&] {
            atEndAtOnce.prefs = fileBytes(run.app().prefsfile);
            atEndAtOnce.closings = run.log->closings.size();
        };

        const std::optional<int> code = exitCodeOf([&] {
            run.application.guarded([&] {
                if (c.cause == Cause::Signal) {
                    run.application.quitOnSignal();
                } else {
                    run.application.quitOnLostDisplay();
                }
            });
        });

        EXPECT_EQ(code, std::optional<int>(c.status));
        EXPECT_EQ(run.application.exitCode(), c.status);
        EXPECT_TRUE(run.platform.boxes.empty());
        ASSERT_EQ(run.platform.errorOutput.size(), c.writable ? 0u : 1u);
        if (!c.writable) {
            EXPECT_TRUE(run.platform.errorOutput[0].startsWith(QStringLiteral("Unable to write preferences to ")));
        }
        EXPECT_EQ(run.platform.endsAtOnceWith, std::optional<int>(c.status));
        ASSERT_TRUE(atEndAtOnce.prefs.has_value()) << "told before the closing record";
        EXPECT_EQ(atEndAtOnce.prefs->contains("\r\nTurn-off: 45\r\n"), c.writable) << "told after the write";
        EXPECT_EQ(atEndAtOnce.closings, 0u);
        EXPECT_EQ(run.log->closings.size(), 1u) << "the closing record was started";
    }
}

// The boxes and dialogs that wait for an answer go as the quit begins: the
// quit runs inside the event pass of the one that waits, which never
// returns, and no one would answer it.
TEST(QuitOnSignal, TheBoxesThatWaitGo) {
    SignalledRun run;
    run.application.Event_Open();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Corvane"), QStringLiteral("A notice."));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QWidget other;  // a window that does not wait for an answer stays as it is
    other.show();
    ASSERT_TRUE(box.isVisible());

    EXPECT_EQ(run.signal().code, std::optional<int>(0));
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(other.isVisible());
}

// A fatal message ends the process once it is answered, writing nothing; a
// signal while it is shown ends it at once in the same way.
TEST(QuitOnSignal, AFatalMessageOnScreenEndsWithItsStatusWritingNothing) {
    SignalledRun run;
    run.application.Event_Open();
    run.logOpen();
    const QByteArray before = fileBytes(run.app().prefsfile);
    run.app().pTurn = 45;
    std::optional<int> signalled;
    run.platform.duringNextBox = [&] { signalled = run.signal().code; };

    const auto fatal = [&] { run.app().errorMsg(QStringLiteral("Latitude out of range!")); };
    EXPECT_EQ(exitCodeOf(fatal), std::optional<int>(-1));

    EXPECT_EQ(signalled, std::optional<int>(-1));
    EXPECT_EQ(fileBytes(run.app().prefsfile), before);
    EXPECT_TRUE(run.log->closings.empty());
    EXPECT_FALSE(run.application.quitting());
}

// A signal inside a box of the start-up ends the program without waiting for
// its answer. Before the settings are read the file is the only copy of
// them, and the program ends writing nothing; once the defaults replace a
// damaged file, those are written. A usage log that was not started yet
// opens nothing for the quit.
TEST(QuitOnSignal, ASignalDuringTheStartUpsNoticesKeepsTheUsersFile) {
    const QByteArray damaged = "Corvane Prefs\r\n-----------------\r\nVersion: 2024/1\r\nVisits: 7\r\n"
                               "Turn-off: 45\r\nScenario: Switzerland\r\n";
    enum class After { NoFile, AsBefore, Defaults };
    const struct {
        const char* name;
        bool refusedConfig;  // a configuration file with a password that others may read
        std::optional<QByteArray> prefsBefore;
        After after;
        bool backup;
    } cases[] = {
        {"the notice of a refused configuration file, no preferences file", true, std::nullopt, After::NoFile,
         false},
        {"the notice of a refused configuration file, a damaged preferences file", true, damaged, After::AsBefore,
         false},
        {"the notice of a damaged preferences file", false, damaged, After::Defaults, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignalledRun run;
        const QString configFolder = run.platform.configFolder() + QStringLiteral("/Corvane");
        ASSERT_TRUE(QDir().mkpath(configFolder));
        QFile config(configFolder + QStringLiteral("/corvane.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(c.refusedConfig ? "log_host = 127.0.0.1\nlog_password = secret\n" : "log_host = 127.0.0.1\n");
        config.close();
        ASSERT_TRUE(config.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          (c.refusedConfig ? QFileDevice::ReadOther : QFileDevice::Permissions())));
        const QString prefsFile = run.platform.preferencesFolder() + QStringLiteral("/Corvane Prefs");
        if (c.prefsBefore) {
            QFile prefs(prefsFile);
            ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
            prefs.write(*c.prefsBefore);
        }

        // The process ends inside the box: the start-up goes no further.
        run.platform.duringNextBox = [&] { run.application.guarded([&] { run.application.quitOnSignal(); }); };
        EXPECT_EQ(exitCodeOf([&] { run.application.Event_Open(); }), std::optional<int>(0));

        EXPECT_EQ(run.platform.boxes.size(), 1u);
        switch (c.after) {
        case After::NoFile: EXPECT_FALSE(QFile::exists(prefsFile)); break;
        case After::AsBefore: EXPECT_EQ(fileBytes(prefsFile), *c.prefsBefore); break;
        case After::Defaults:
            EXPECT_TRUE(fileBytes(prefsFile).contains("\r\nTurn-off: 30\r\n")) << "the defaults, not the 45 read";
            break;
        }
        EXPECT_EQ(QFile::exists(prefsFile + QStringLiteral(".bak")), c.backup);
        EXPECT_TRUE(run.log->openings.empty());
        EXPECT_TRUE(run.log->closings.empty());
    }
}

}  // namespace
}  // namespace cvn::testing
