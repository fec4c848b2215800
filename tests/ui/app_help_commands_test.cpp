/*
 * Chooses menu items by name, and once by key, then checks the application's flags, the windows
 * and labels, and what the test platform recorded: message boxes, opened addresses and beeps.
 * SetUp brings the application up before each test, so a test sets only the flags its item depends
 * on. Where a window is closed, pending events are processed before the flags or the window
 * pointer are read. The tests that run through tables of cases share one application across their
 * cases, so they put back or clear whatever the next case would otherwise inherit.
 */
#include "menu_fixture.h"

#include "ui/main/window_about.h"
#include "ui/main/window_hints.h"

#include <QLabel>
#include <QTest>

namespace cvn::testing {
namespace {

class AppHelpCommands : public MenuTest {
protected:
    // View changes recorded while the application starts are dropped, so that the list holds only
    // what a test itself causes.
    void SetUp() override {
        startUp();
        platform.viewChanges.clear();
    }
};

TEST_F(AppHelpCommands, AboutAndHintsPauseARunWhileTheyAreOpen) {
    // The window is fetched through a function because it is looked up again after the item is
    // chosen. The flag is held by pointer, so each check reads its present value.
    struct Case {
        const char* item;
        std::function<QWidget*()> window;
        bool* open;
    };
    const Case cases[] = {
        {"MenuAppAbout", [&] { return static_cast<QWidget*>(application.windowAbout()); }, &app().wAbout},
        {"MenuHelpHints", [&] { return static_cast<QWidget*>(application.windowHints()); }, &app().wHints},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Not running: the pause flag is left as it is.
        menus.choose(QString::fromLatin1(c.item));
        // An assertion rather than an expectation, since the window is dereferenced to close it
        // below.
        ASSERT_NE(c.window(), nullptr);
        EXPECT_TRUE(*c.open);
        EXPECT_FALSE(app().fBreak);
        c.window()->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(*c.open);

        // The second half repeats the choice with a run in progress, where opening the window must
        // set the pause flag.
        window().PushRunBrkCont->click();
        menus.choose(QString::fromLatin1(c.item));
        EXPECT_TRUE(app().fBreak) << "no further cycle while the window is open";
        const qint64 cycles = app().ctrcycle;
        // A tick during the pause must leave the cycle counter where it was.
        tick();
        EXPECT_EQ(app().ctrcycle, cycles);
        c.window()->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(app().fBreak);
        // Closing the window is enough to resume: the next tick adds exactly one cycle, with no
        // press on the run button.
        tick();
        EXPECT_EQ(app().ctrcycle, cycles + 1);
        // Ends the run, so that the next case again begins with none in progress, as its first
        // half expects.
        window().PushStop->click();
    }
}

TEST_F(AppHelpCommands, AboutIsOffWhileItsWindowIsOpen) {
    EXPECT_TRUE(enabled("MenuAppAbout"));
    menus.choose(QStringLiteral("MenuAppAbout"));
    EXPECT_FALSE(enabled("MenuAppAbout"));
    application.windowAbout()->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(enabled("MenuAppAbout"));
}

// The hook is replaced by a counter, so the test sees that the window was asked for. Without a run
// the request leaves the pause flag alone; during a run it sets it.
TEST_F(AppHelpCommands, PreferencesPausesARunAndOpensTheWindow) {
    int opened = 0;
    application.preparePreferences = [&] { ++opened; };
    menus.choose(QStringLiteral("MenuAppPrefs"));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(app().fBreak);
    window().PushRunBrkCont->click();
    menus.choose(QStringLiteral("MenuAppPrefs"));
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(app().fBreak);
}

TEST_F(AppHelpCommands, UpgradeOpensTheDownloadPageUnlessSupportHasEnded) {
    const QString sad = QStringLiteral(
        "A sad Message:\r\nCorvane will not be supported anymore!\r\nPlease enjoy the existing version, or write a "
        "feedback, or check out the download web page...");
    // The notice is null where the page opens, and the word "sad" stands for the long message
    // above.
    struct Case {
        const char* published;
        const char* page;
        bool opened;
        const char* notice;
    };
    // An empty or slashless published version still opens the page, as "2025/1" does, while
    // "2024/99" brings the end-of-support message even with an https address. The last two cases
    // keep a good version and vary only the address, so the refusal comes from its scheme.
    const Case cases[] = {
        {"2025/1", "https://corvane.example.org/download", true, nullptr},
        {"", "https://corvane.example.org/download", true, nullptr},
        {"9", "https://corvane.example.org/download", true, nullptr},
        {"2024/99", "https://corvane.example.org/download", false, "sad"},
        {"2025/1", "http://corvane.example.org/download", false,
         "The download page http://corvane.example.org/download is not a secure (https) web address."},
        {"2025/1", "javascript:alert(1)", false,
         "The download page javascript:alert(1) is not a secure (https) web address."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.published) + " " + c.page);
        // The checks below count exactly one address or one box, so leftovers of the previous case
        // must go.
        platform.boxes.clear();
        platform.openedUrls.clear();
        app().logProgVers = QString::fromLatin1(c.published);
        app().itsite = QString::fromLatin1(c.page);
        const std::optional<int> exit = exitCodeOf([&] { menus.choose(QStringLiteral("MenuHelpUpgrade")); });
        EXPECT_FALSE(exit.has_value()) << "the notices are not fatal";
        if (c.opened) {
            ASSERT_EQ(platform.openedUrls.size(), 1u);
            EXPECT_EQ(platform.openedUrls[0], app().itsite);
            EXPECT_TRUE(platform.boxes.empty());
        } else {
            EXPECT_TRUE(platform.openedUrls.empty());
            ASSERT_EQ(platform.boxes.size(), 1u);
            // One side is made a std::string so that the characters are compared; two plain
            // pointers would compare as addresses. This branch is reached only by cases whose
            // notice is not null.
            EXPECT_EQ(platform.boxes[0].text, c.notice == std::string("sad") ? sad : QString::fromLatin1(c.notice));
        }
    }
}

TEST_F(AppHelpCommands, UpgradeIsOnExactlyWhileANewerVersionIsKnown) {
    EXPECT_FALSE(enabled("MenuHelpUpgrade"));
    app().fNewVers = true;
    EXPECT_TRUE(enabled("MenuHelpUpgrade"));
}

TEST_F(AppHelpCommands, FeedbackOpensTheMailLinkWithItsSubject) {
    menus.choose(QStringLiteral("MenuHelpFeedback"));
    ASSERT_EQ(platform.openedUrls.size(), 1u);
    EXPECT_EQ(platform.openedUrls[0], app().emailaddr);
    // The literal pins the encoding too: the subject's spaces must reach the desktop as %20.
    EXPECT_EQ(platform.openedUrls[0],
              QStringLiteral("mailto:feedback@example.org?subject=Corvane%20Version%202024%20Release%201%20Feedback"));
    EXPECT_TRUE(enabled("MenuHelpFeedback"));
}

// Without a mail program or a browser the address is shown, so that the
// user can take it by hand; the program goes on.
TEST_F(AppHelpCommands, AnAddressTheDesktopCannotOpenIsANoticeNamingIt) {
    struct Case {
        const char* item;
        const char* notice;
    };
    const Case cases[] = {
        {"MenuHelpFeedback",
         "The feedback link mailto:feedback@example.org?subject=Corvane%20Version%202024%20Release%201%20Feedback "
         "could not be opened: there is no program on this desktop to open it."},
        {"MenuHelpUpgrade",
         "The download page https://corvane.example.org/download could not be opened: there is no program on this "
         "desktop to open it."},
    };
    platform.desktopOpensUrls = false;
    // The address has to be https, or the notice about an insecure page would come instead of the
    // one expected here.
    app().itsite = QStringLiteral("https://corvane.example.org/download");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        platform.boxes.clear();
        platform.openedUrls.clear();
        const std::optional<int> exit = exitCodeOf([&] { menus.choose(QString::fromLatin1(c.item)); });
        EXPECT_FALSE(exit.has_value());
        EXPECT_EQ(platform.openedUrls.size(), 1u) << "the desktop was asked";
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, QString::fromLatin1(c.notice));
        EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Note);
        EXPECT_FALSE(application.quitting());
    }
}

TEST_F(AppHelpCommands, DebugSwitchesTheModeTheVersionMarkAndTheCheckMark) {
    app().fAdmin = true;
    app().pDebug = false;
    ASSERT_TRUE(enabled("MenuHelpDebug"));
    // The caption is kept from before the switch, so that both the added suffix and its complete
    // removal can be checked.
    const QString version = window().LabelVersion->text();
    ASSERT_FALSE(version.contains(QStringLiteral("DEBUG")));

    menus.choose(QStringLiteral("MenuHelpDebug"));
    EXPECT_TRUE(app().pDebug);
    EXPECT_EQ(window().LabelVersion->text(), version + QStringLiteral(" DEBUG"));
    EXPECT_EQ(platform.beeps, 1);
    // The mark is checked twice, on the menu entry as shown and on the menu bar's own item, which
    // could otherwise disagree.
    EXPECT_TRUE(shown("MenuHelpDebug")->isChecked());
    EXPECT_TRUE(menus.bar().item(QStringLiteral("MenuHelpDebug")).checked);

    // A text is placed in both the stored trace and its label, because switching the mode off must
    // empty both.
    app().mainWin.traceText = QStringLiteral("a notice");
    window().LabelTrace->setText(app().mainWin.traceText);
    menus.choose(QStringLiteral("MenuHelpDebug"));
    EXPECT_FALSE(app().pDebug);
    EXPECT_EQ(window().LabelVersion->text(), version);
    EXPECT_TRUE(window().LabelTrace->text().isEmpty());
    EXPECT_TRUE(app().mainWin.traceText.isEmpty());
    // The count runs on from the first switch: one beep for turning the mode on, one for turning
    // it off.
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_FALSE(shown("MenuHelpDebug")->isChecked());
    // The next scenario start shows the version as the mode says.
    app().App10Start();
    EXPECT_EQ(window().LabelVersion->text(), version);
}

TEST_F(AppHelpCommands, ShowRoutingsSwitchesTheRoutingsDisplay) {
    EXPECT_FALSE(enabled("MenuWindowRoutings")) << "for the administrator only";
    app().fAdmin = true;
    ASSERT_TRUE(enabled("MenuWindowRoutings"));
    // Values other than zero, so that the reset to 0 on opening the display can be seen.
    app().flightnbr = 3;
    app().flightwpt = 2;
    menus.choose(QStringLiteral("MenuWindowRoutings"));
    ASSERT_NE(application.windowRoutings(), nullptr);
    EXPECT_TRUE(app().fRoutings);
    EXPECT_EQ(app().flightnbr, 0);
    EXPECT_EQ(app().flightwpt, 0);
    EXPECT_EQ(shown("MenuWindowRoutings")->text(), QStringLiteral("Hide Routings\tCtrl+R"));
    // It floats without taking the focus: the main window stays in front.
    EXPECT_EQ(menus.windowList().front(), &window());
    EXPECT_TRUE(enabled("MenuFileRun"));
    EXPECT_EQ(windowItems(), QStringList({"Corvane", "Routings"}));

    // The same item now closes the window; its pointer is expected to be null only after the
    // events are processed.
    menus.choose(QStringLiteral("MenuWindowRoutings"));
    QCoreApplication::processEvents();
    EXPECT_EQ(application.windowRoutings(), nullptr);
    EXPECT_FALSE(app().fRoutings);
    EXPECT_EQ(shown("MenuWindowRoutings")->text(), QStringLiteral("Show Routings\tCtrl+R"));

    // Closed by its own frame: the caption follows at the next pass.
    menus.choose(QStringLiteral("MenuWindowRoutings"));
    ASSERT_NE(application.windowRoutings(), nullptr);
    application.windowRoutings()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(app().fRoutings);
    menus.Event_EnableMenuItems();
    EXPECT_EQ(shown("MenuWindowRoutings")->text(), QStringLiteral("Show Routings\tCtrl+R"));
}

TEST_F(AppHelpCommands, CtrlRChoosesRunFirstAndShowRoutingsWhenRunIsOff) {
    // Show Routings is off without this flag, and the second key press would then have no item to
    // reach.
    app().fAdmin = true;
    // Both items carry Ctrl+R. The first press starts the run, which turns the run caption to
    // "Break" and leaves the routings hidden; the second press, the same key, then opens them.
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_FALSE(app().fRoutings);
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(app().fRoutings);
    EXPECT_NE(application.windowRoutings(), nullptr);
}

}  // namespace
}  // namespace cvn::testing
