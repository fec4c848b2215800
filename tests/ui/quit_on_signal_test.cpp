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

#include <array>
#include <chrono>
#include <future>
#include <thread>
#include <csignal>
#include <memory>
#include <vector>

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

// The desktop application wired as the program wires it, with a usage log
// that records the closing record asked for.
struct SignalledRun {
    SignalledRun() : application(platform) {
        platform.onViewChanged = [this](ViewChange change, qint64 index) { application.viewChanged(change, index); };
        platform.onQuit = [this](int code) { application.quitWithoutQuestions(code); };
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

// A second signal while the quit shows the notice of a failed write ends the
// process at once, with the quit's status: nothing is written again.
TEST(QuitOnSignal, ASecondSignalInTheLastStepsEndsAtOnce) {
    SignalledRun run;
    run.application.Event_Open();
    run.logOpen();
    // A file where the preferences folder should be: the write fails.
    const QString folder = run.platform.preferencesFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    run.platform.boxes.clear();

    std::optional<int> second;
    run.platform.duringNextBox = [&] { second = run.signal().code; };
    const std::optional<int> first = run.signal().code;

    EXPECT_EQ(second, std::optional<int>(0));
    EXPECT_EQ(run.platform.exitCode, std::optional<int>(0)) << "ended at once";
    EXPECT_EQ(first, std::optional<int>(0));
    ASSERT_EQ(run.platform.boxes.size(), 1u) << "one write, one notice";
    EXPECT_TRUE(run.platform.boxes[0].text.startsWith(QStringLiteral("Unable to write preferences to ")));
}

}  // namespace
}  // namespace cvn::testing
