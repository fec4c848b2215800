/*
 * Checks the start of the program, which has two phases. Event_Open() sets up the tables, writes a
 * missing preferences file and shows the intro window; the intro timer then replaces it with the
 * main window on the default scenario. Some tests walk through these phases by hand, others let
 * startUp() do so and then repeat the set-up or the version check. The last one runs in a child
 * process, because it changes a limit and a signal setting that hold for a whole process.
 */
#include "ui/main/row_list.h"
#include "ui/main/window_intro.h"
#include "ui_fixture.h"

#include <QFile>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

namespace cvn::testing {
namespace {

using StartUp = UiTest;

TEST_F(StartUp, IntroWindowThenMainWindowOnTheDefaultScenario) {
    // Called here instead of startUp(), so that the state between the two phases can be seen.
    application.Event_Open();

    // First phase: tables, the intro window and its single-shot timer.
    ASSERT_NE(application.windowIntro(), nullptr);
    EXPECT_TRUE(application.windowIntro()->isVisible());
    EXPECT_EQ(application.windowIntro()->LabelVersion->text(), QStringLiteral("Version 2024/1"));
    EXPECT_EQ(application.windowIntro()->LabelCopyright->text(), Corvane::rightsNotice());
    // Centred on the 1920 x 1080 screen.
    EXPECT_EQ(application.windowIntro()->geometry().topLeft(), QPoint(791, 440));
    EXPECT_EQ(application.windowIntro()->LabelCopyright->y(), 178);
    ASSERT_TRUE(timerRunning(TimerId::Intro));
    // Only the period is checked: the test fires the timer itself and does not wait two seconds.
    EXPECT_EQ(platform.timers[TimerId::Intro].periodMs, 2000);
    EXPECT_FALSE(platform.timers[TimerId::Intro].repeating);
    EXPECT_EQ(app().ruletab.count(), 3);
    EXPECT_EQ(app().ordertab[2], QStringLiteral("CRLD"));
    EXPECT_EQ(app().actype.count(), 7);
    // The main window must not exist before the timer has fired, so nothing above this may reach
    // for window().
    EXPECT_FALSE(application.hasWindowMain());
    // The preferences file did not exist: it is written with the defaults.
    EXPECT_TRUE(QFile::exists(app().prefsfile));

    fire(TimerId::Intro);
    // Lets the intro window finish closing before its pointer is checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(application.windowIntro(), nullptr);
    WindowMain& w = window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Corvane"));
    EXPECT_EQ(w.Content->size(), QSize(1230, 780));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(w.size(), w.minimumSize());
    EXPECT_EQ(w.size(), w.maximumSize());
    // Centred: no remembered place yet.
    EXPECT_EQ(w.geometry().topLeft(), QPoint(345, 150));
    EXPECT_EQ(app().wmt, 150);
    EXPECT_EQ(app().wml, 345);
    EXPECT_TRUE(app().wMain);

    const QStringList builtIns = {"Switzerland", "Fan", "Crossing", "Box", "Opposite", "Star", "Formation", "Random"};
    // Exactly eight rows also means no separator and no file rows on a first start. The assertion
    // comes before the loop, which reads every row.
    ASSERT_EQ(w.PopupScene->count(), builtIns.size());
    for (int row = 0; row < builtIns.size(); ++row) EXPECT_EQ(w.PopupScene->itemText(row), builtIns[row]);
    EXPECT_EQ(w.PopupScene->currentText(), QStringLiteral("Switzerland"));

    EXPECT_EQ(w.FieldTotal->text(), QStringLiteral("6"));
    EXPECT_EQ(w.ListboxFlights->rowModel()->rowCount(), 6);
    EXPECT_EQ(w.ListboxFlights->rowModel()->index(0, 1).data().toString(), app().flightname[0]);
    EXPECT_EQ(w.ListboxConflicts->rowModel()->rowCount(), 0);
    EXPECT_EQ(w.FieldTime->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(w.FieldSpeed->text(), QStringLiteral("60x"));
    EXPECT_EQ(w.PushRunBrkCont->text(), QStringLiteral("Run"));
    EXPECT_TRUE(w.PushRunBrkCont->isEnabled());
    EXPECT_TRUE(w.PushRunBrkCont->isDefault());
    EXPECT_FALSE(w.PushStop->isEnabled());
    EXPECT_EQ(w.PushQuit->text(), QStringLiteral("Exit"));
    EXPECT_EQ(w.FieldRules->text(), QStringLiteral("Both"));
    EXPECT_EQ(w.FieldOrder->text(), QStringLiteral("CDRL"));
    EXPECT_EQ(w.FieldAhead->text(), QStringLiteral("10 min."));
    EXPECT_EQ(w.FieldAside->text(), QStringLiteral("3 NM"));
    // The main window spells the version out, while the intro window shows the short form 2024/1.
    EXPECT_EQ(w.LabelVersion->text(), QStringLiteral("Version 2024 Release 1"));
    EXPECT_EQ(w.LabelCopyright->text(), Corvane::rightsNotice());
    EXPECT_EQ(w.LabelYNW->text(), app().mainWin.labelYNWText);
    EXPECT_EQ(w.LabelXSE->text(), app().mainWin.labelXSEText);
    EXPECT_EQ(w.LabelInterval->text(),
              QStringLiteral("0  .  1  .  2  .  3  .  4  .  5  .  6  .  7  .  8   . sec . "));
    EXPECT_FALSE(w.LineLast->isVisible());
    EXPECT_FALSE(w.LineMax->isVisible());
    // A missing preferences file is normal on a first start and must not bring up a message.
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(app().fInit);
}

TEST_F(StartUp, RepeatedSetUpsMoveNothingFurther) {
    startUp();
    WindowMain& w = window();
    // Geometry and scale text are taken before the repeats: a set-up that shifted things relative
    // to where they stand would add up over the two further calls.
    const QRect flights = w.ListboxFlights->geometry();
    const QString scale = w.LabelInterval->text();
    app().App10Start();
    app().App10Start();
    EXPECT_EQ(w.ListboxFlights->geometry(), flights);
    // Measured from the content area, so the figures hold whatever widget is the list's direct
    // parent.
    EXPECT_EQ(w.ListboxFlights->mapTo(w.Content, QPoint()), QPoint(645, 76));
    EXPECT_EQ(w.ListboxFlights->height(), 189);
    EXPECT_EQ(w.ListboxConflicts->mapTo(w.Content, QPoint()), QPoint(645, 322));
    EXPECT_EQ(w.LabelInterval->text(), scale);
    EXPECT_EQ(w.LabelInterval->font().pixelSize(), 8);
}

TEST_F(StartUp, DebugModeShortensTheIntroAndMarksTheVersion) {
    app().App02Definitions();
    // Set between the two calls, so that the definitions are already made and the intro finds the
    // flag when it picks its period and label.
    app().pDebug = true;
    application.App03Intro();
    EXPECT_EQ(platform.timers[TimerId::Intro].periodMs, 500);
    EXPECT_EQ(application.windowIntro()->LabelVersion->text(), QStringLiteral("Version 2024/1 DEBUG"));
}

TEST_F(StartUp, VersionLabelTurnsDarkRedForANewerPublishedVersion) {
    startUp();
    // Later than the program's own 2024/1, so it counts as newer.
    app().logProgVers = QStringLiteral("2025/1");
    app().App10Start();
    EXPECT_EQ(window().LabelVersion->palette().color(QPalette::WindowText), QColor(0xC0, 0x00, 0x00));
    // The check itself colours the label black when nothing newer is out.
    app().logProgVers = QStringLiteral("2024/1");
    // Called alone, without a new set-up, after the label has turned red: the check must itself
    // undo the colour once the published version equals the program's.
    app().verifyVersion();
    EXPECT_EQ(window().LabelVersion->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// With no room for any file (ulimit -f 0) the first start fails to write its
// preferences file. The program must show the notice and go on, not be
// killed by the limit's signal. The child process starts the program as it
// really starts, from a signal disposition of its own.
TEST(StartUpDeathTest, AFileSizeLimitGivesTheWriteNoticeInsteadOfKillingTheProgram) {
    // In this style the child runs the test program afresh instead of going on from a fork of the
    // parent, so no state of earlier tests reaches it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The default action of SIGXFSZ ends a process, so restoring it leaves the program to cope
    // with the signal by itself. The exit code tells the outcomes apart: 0 for the notice seen, 2
    // for a limit that could not be set, 3 for a start without the notice. The inner block
    // destroys the application before the exit, which runs no destructors.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            if (getrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
            limit.rlim_cur = 0;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
            bool notice = false;
            {
                UiTestPlatform platform;
                Application application(platform);
                application.Event_Open();
                for (const QString& text : platform.boxTexts()) {
                    // Only the beginning is compared, since the path follows it. Once found, the
                    // notice stays found whatever boxes come after it.
                    notice = notice || text.startsWith(QStringLiteral("Unable to write preferences to "));
                }
            }
            std::_Exit(notice ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace cvn::testing
