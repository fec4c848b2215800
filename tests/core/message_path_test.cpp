/*
 * Follows a message from errorMsg, noticeMsg, fatalMsg or an unhandled CorvaneError to where it
 * ends up: a message box, or the error output when fUnattended is set. errorMsg decides by the
 * text's last character whether the program ends, while noticeMsg and fatalMsg ignore it. The test
 * platform records boxes, clipboard and error output, and exitCodeOf gives the code a call ended
 * with, or nullopt when it returned. Unhandled errors are first turned into a fatal text naming a
 * method from their stack. One death test lets a real process exit, to check the status seen from
 * outside.
 */
#include "core/process_exit.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cvn;
using cvn::testing::exitCodeOf;
using cvn::testing::TestApp;

namespace {

// Appended to each fatal text; the two line breaks in front set the request apart by an empty
// line.
const QString kFatalTail = QStringLiteral(
    "\r\n\r\nPlease report this unexpected error, thanks.\r\nThe program must unfortunately quit...");

}  // namespace

TEST(ErrorMsg, NoticeIsShownAndReturns) {
    TestApp t;
    // The first text has a blank after its '!', so its last character is not '!' and the call
    // returns.
    for (const QString& text : {QStringLiteral("Sorry - hotzone ahead less than 1 min! "), QString(),
                                QStringLiteral("Importing flight records mismatch.")}) {
        SCOPED_TRACE(text.toStdString());
        // Emptied so that the size check below counts this text's box alone.
        t.platform.boxes.clear();
        EXPECT_EQ(exitCodeOf([&] { t.app.errorMsg(text); }), std::nullopt);
        ASSERT_EQ(t.platform.boxes.size(), 1u);
        EXPECT_EQ(t.platform.boxes[0].text, text);
        EXPECT_EQ(t.platform.boxes[0].buttons, MsgButtons::Ok);
    }
}

TEST(ErrorMsg, FatalTextAddsTheClosingRequestAndEndsWithMinusOne) {
    TestApp t;
    // Here '!' is the very last character, which makes the same method end the program.
    EXPECT_EQ(exitCodeOf([&] { t.app.errorMsg(QStringLiteral("Latitude out of range!")); }), -1);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text, QStringLiteral("Latitude out of range!") + kFatalTail);
}

// A text that carries outside words (a file name, file content) decides
// nothing by its last character on the notice path.
TEST(NoticeMsg, NeverEndsTheProgramWhateverTheTextEndsIn) {
    TestApp t;
    for (const QString& text : {QStringLiteral("File: Wow!"), QStringLiteral("Stray record 'Hooray!...' found!"),
                                QStringLiteral("!"), QStringLiteral("Plain."), QString()}) {
        SCOPED_TRACE(text.toStdString());
        t.platform.boxes.clear();
        EXPECT_EQ(exitCodeOf([&] { t.app.noticeMsg(text); }), std::nullopt);
        ASSERT_EQ(t.platform.boxes.size(), 1u);
        EXPECT_EQ(t.platform.boxes[0].text, text) << "no closing request";
        EXPECT_EQ(t.platform.boxes[0].icon, MsgIcon::Note);
        EXPECT_EQ(t.platform.boxes[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(t.platform.boxes[0].title, QStringLiteral("Corvane"));
    }
    // Checked on the platform itself after all the texts, independently of what exitCodeOf
    // reported.
    EXPECT_FALSE(t.platform.exitCode.has_value());
}

TEST(FatalMsg, AlwaysEndsTheProgramWhateverTheTextEndsIn) {
    // Of these four, errorMsg would end the program on the first text alone.
    for (const QString& text : {QStringLiteral("Latitude out of range!"), QStringLiteral("Unknown state."),
                                QStringLiteral("Ends in a blank! "), QString()}) {
        SCOPED_TRACE(text.toStdString());
        // Built anew for each text, because the fatal call brings the previous instance to its
        // end.
        TestApp t;
        EXPECT_EQ(exitCodeOf([&] { t.app.fatalMsg(text); }), -1);
        ASSERT_EQ(t.platform.boxes.size(), 1u);
        EXPECT_EQ(t.platform.boxes[0].text, text + kFatalTail);
        EXPECT_EQ(t.platform.boxes[0].icon, MsgIcon::Stop);
        EXPECT_EQ(t.platform.boxes[0].title, QStringLiteral("Corvane"));
    }
}

// When no one is there to answer a box (the program ends by signal, or its
// display has gone), every message goes to the error output instead, with
// the fatal text's closing request; a fatal one still ends the process.
TEST(MessagePath, UnattendedMessagesGoToTheErrorOutput) {
    const struct {
        const char* name;
        // Takes the application as an argument, since each case runs on an instance made later in
        // the loop.
        std::function<void(Corvane&)> send;
        QString written;
        std::optional<int> exitCode;
    } cases[] = {
        {"a notice", [](Corvane& app) { app.noticeMsg(QStringLiteral("File: Wow!")); }, QStringLiteral("File: Wow!"),
         std::nullopt},
        {"a fixed notice text", [](Corvane& app) { app.errorMsg(QStringLiteral("Sorry - no room! ")); },
         QStringLiteral("Sorry - no room! "), std::nullopt},
        {"a fixed fatal text", [](Corvane& app) { app.errorMsg(QStringLiteral("Latitude out of range!")); },
         QStringLiteral("Latitude out of range!") + kFatalTail, -1},
        {"the fatal path", [](Corvane& app) { app.fatalMsg(QStringLiteral("Impossible state.")); },
         QStringLiteral("Impossible state.") + kFatalTail, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.app.fUnattended = true;
        EXPECT_EQ(exitCodeOf([&] { c.send(t.app); }), c.exitCode);
        EXPECT_TRUE(t.platform.boxes.empty());
        // Comparing the whole list also proves that nothing was written twice. The blank after "no
        // room!" must survive.
        EXPECT_EQ(t.platform.errorOutput, std::vector<QString>{c.written});
    }
}

// The real program must leave with status 255 and write nothing more.
class ExitingPlatform : public cvn::testing::TestPlatform {
public:
    // Replaces the recording of the test platform with a real exit. The system keeps the low eight
    // bits of the code, so -1 is seen as 255.
    void exitProcess(int code) override { exitProcessNow(code); }
};

// Both ways to the end: a fixed text ending in "!", and the fatal path
// whatever its text ends in.
TEST(ErrorMsgDeathTest, FatalTextEndsTheRealProcessWithStatus255) {
    // This style starts the test program afresh for the child instead of continuing from a bare
    // fork, which is unreliable once other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void(Corvane&)> ends[] = {
        [](Corvane& app) { app.errorMsg(QStringLiteral("Unable to write preferences!")); },
        [](Corvane& app) { app.fatalMsg(QStringLiteral("Impossible state.")); },
    };
    for (const auto& end : ends) {
        // The block runs in the child process, so the application is built and ended there while
        // the test run goes on.
        EXPECT_EXIT(
            {
                ExitingPlatform platform;
                Corvane app(platform);
                end(app);
            },
            ::testing::ExitedWithCode(255), "");
    }
}

TEST(UnhandledError, NumberedErrorNamesTheInnermostOwnMethod) {
    TestApp t;
    CorvaneError error(ErrorKinds{}, 5, QStringLiteral("abc"));
    // The innermost method comes first. The report keeps the name up to the '%' and drops the
    // rest: "Corvane.App20MainLoop".
    error.setStack({QStringLiteral("Corvane.App20MainLoop%v%o<Corvane>"), QStringLiteral("WindowMain.TimerSim_Action"),
                    QStringLiteral("REALbasic._RuntimeRun")});
    EXPECT_EQ(exitCodeOf([&] { t.app.Event_UnhandledException(error); }), -1);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_EQ(t.platform.boxes[0].text,
              QStringLiteral("Corvane bug in the subroutine 'Corvane.App20MainLoop':\r5 / 'abc'!") + kFatalTail);
    EXPECT_TRUE(t.platform.clipboard.isEmpty()) << "the stack goes to the clipboard in administrator mode only";
}

TEST(UnhandledError, KindWordWhenTheErrorHasNoNumber) {
    TestApp t;
    // Number 0 means the error has none, so the report gives the kind's word and leaves out the
    // message "none".
    CorvaneError error(ErrorKind::NilObject, 0, QStringLiteral("none"));
    // Neither entry counts as one of the program's own methods, so the quotes in the report stay
    // empty.
    error.setStack({QStringLiteral("Platform.Dispatch"), QStringLiteral("Runtime.Main")});
    EXPECT_EQ(exitCodeOf([&] { t.app.Event_UnhandledException(error); }), -1);
    EXPECT_EQ(t.platform.boxes.at(0).text,
              QStringLiteral("Corvane bug in the subroutine '':\rNil object exception!") + kFatalTail);
}

// An error can carry several kinds at once, and the word of the later table row is used: IO with
// Database gives "I/O". With no kind set the word is "Unhandled".
TEST(UnhandledError, LaterKindRowWins) {
    struct Case {
        ErrorKinds kinds;
        const char* word;
    } cases[] = {
        {kindsOf(ErrorKind::XmlReader) | kindsOf(ErrorKind::Xml), "XML reader"},
        {kindsOf(ErrorKind::IO) | kindsOf(ErrorKind::Database), "I/O"},
        {ErrorKinds{}, "Unhandled"},
        {kindsOf(ErrorKind::OutOfBounds), "Out of bounds"},
        {kindsOf(ErrorKind::ScriptAlreadyRunning), "Script already running"},
        {kindsOf(ErrorKind::Crypto), "Crypto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(errorKindWord(c.kinds), QString::fromLatin1(c.word));
    }
}

TEST(UnhandledError, OutOfBoundsInsideAnOwnMethodReachesTheReport) {
    TestApp t;
    // Set directly, because the methods stack is copied to the clipboard in administrator mode.
    t.app.fAdmin = true;
    auto failingEntryPoint = [&] {
        CVN_METHOD("WindowMain.PushRunBrkCont_Action");
        // The nested lambda opens a second method scope inside the first, giving a stack of two
        // with App20MainLoop innermost.
        [&] {
            CVN_METHOD("Corvane.App20MainLoop");
            (void)t.app.flightname[3];
        }();
    };
    EXPECT_EQ(exitCodeOf([&] { t.app.guarded(failingEntryPoint); }), -1);
    EXPECT_EQ(t.platform.boxes.at(0).text,
              QStringLiteral("Corvane bug in the subroutine 'Corvane.App20MainLoop':\rOut of bounds exception!") +
                  kFatalTail);
    // Innermost first, one method to a line. Both scopes have been left by the time the error is
    // handled, so their names must have been recorded before that.
    EXPECT_EQ(t.platform.clipboard,
              QStringLiteral("Corvane methods stack:\r\n\r\nCorvane.App20MainLoop\r\nWindowMain.PushRunBrkCont_Action\r\n"));
    EXPECT_EQ(MethodScope::depth(), 0u) << "every scope is left again while the error unwinds";
}

TEST(UnhandledError, NonFiniteNumberToIntegerIsAnInternalError) {
    TestApp t;
    // No CVN_METHOD is set here, so the name in the report comes from convertTrackNumStr itself.
    EXPECT_EQ(exitCodeOf([&] { t.app.guarded([&] { (void)t.app.convertTrackNumStr(std::nan("")); }); }), -1);
    // The number 1 selects the numbered form of the report; the message after the slash is left
    // open.
    EXPECT_TRUE(t.platform.boxes.at(0).text.startsWith(
        QStringLiteral("Corvane bug in the subroutine 'Corvane.convertTrackNumStr':\r1 / ")));
}
