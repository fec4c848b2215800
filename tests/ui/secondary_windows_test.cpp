/*
 * Checks the About and Hints windows and how they hold up a simulation while they are open.
 * Opening one during a run sets fBreak and closing it clears the flag again, whereas a run the
 * user has paused stays paused. The tests open the windows through the application's menu actions
 * and let pending events run after a key, a click or a close before they ask whether the window
 * has gone. The later tests cover the remembered place, the text of the guide and the closing of
 * the other windows when the main one is activated.
 */
#include "ui/main/window_about.h"
#include "ui/main/window_hints.h"
#include "ui_fixture.h"

#include <QPlainTextEdit>
#include <QTest>

namespace cvn::testing {
namespace {

class SecondaryWindows : public UiTest {
protected:
    void SetUp() override { startUp(); }
    void run() { QTest::mouseClick(window().PushRunBrkCont, Qt::LeftButton); }
    // A window closed by the user goes away through the event loop, so its pointer is looked at
    // only after this.
    void settle() { QCoreApplication::processEvents(); }
};

TEST_F(SecondaryWindows, AboutSuspendsARunUntilAKeyClosesIt) {
    run();
    tick();
    application.MenuAppAbout_Action();
    WindowAbout* about = application.windowAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Corvane \u00a9"));
    EXPECT_EQ(about->size(), QSize(375, 425));
    // Centred on a screen of 1920 x 1080 with halves cut off: (1920 - 375) / 2 gives 772 and (1080
    // - 425) / 2 gives 327.
    EXPECT_EQ(about->geometry().topLeft(), QPoint(772, 327));
    EXPECT_TRUE(app().wAbout);
    EXPECT_TRUE(app().fBreak);
    // The caption stays on Break, while a pause by the user shows Continue. This tells the two
    // kinds of halt apart.
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    tick();
    EXPECT_EQ(app().ctrcycle, 1) << "no cycle while the window is open";

    QTest::keyClick(about, Qt::Key_A);
    settle();
    EXPECT_EQ(application.windowAbout(), nullptr);
    EXPECT_FALSE(app().wAbout);
    EXPECT_FALSE(app().fBreak);
    // The same run goes on by itself: its count moves from 1 to 2 with no click on the run button.
    tick();
    EXPECT_EQ(app().ctrcycle, 2);
}

TEST_F(SecondaryWindows, AboutLeavesAPausedRunPausedAndClosesOnAClick) {
    run();
    run();  // pause
    ASSERT_EQ(runCaption(), QStringLiteral("Continue"));
    application.MenuAppAbout_Action();
    QTest::mouseClick(application.windowAbout(), Qt::LeftButton);
    settle();
    EXPECT_EQ(application.windowAbout(), nullptr);
    // This break belongs to the user, so closing the window must not lift it.
    EXPECT_TRUE(app().fBreak);
    EXPECT_FALSE(app().fRun);
    EXPECT_EQ(runCaption(), QStringLiteral("Continue"));
}

TEST_F(SecondaryWindows, WithoutARunTheWindowsTouchNoRunFlag) {
    application.MenuAppAbout_Action();
    application.windowAbout()->close();
    application.MenuHelpHints_Action();
    application.windowHints()->close();
    settle();
    EXPECT_FALSE(app().fRun);
    EXPECT_FALSE(app().fBreak);
    EXPECT_FALSE(app().fStop);
}

TEST_F(SecondaryWindows, HintsCloseOnEscCommandPeriodAndTheirButton) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Whether the key closes the window; fBreak and wHints must follow it.
        bool closes;
    };
    const Case cases[] = {
        {"period alone", Qt::Key_Period, Qt::NoModifier, false},
        {"another key", Qt::Key_X, Qt::NoModifier, false},
        {"command period", Qt::Key_Period, Qt::ControlModifier, true},
        {"escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"return presses Close", Qt::Key_Return, Qt::NoModifier, true},
    };
    // One run spans all the cases, so every round has to hand it back unbroken before the next
    // window can prove that it suspends it.
    run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        application.MenuHelpHints_Action();
        WindowHints* hints = application.windowHints();
        ASSERT_NE(hints, nullptr);
        EXPECT_TRUE(app().wHints);
        EXPECT_TRUE(app().fBreak);
        // The key may destroy the window, so the local pointer is not used after this line and the
        // application is asked again instead.
        QTest::keyClick(hints, c.key, c.modifiers);
        settle();
        EXPECT_EQ(application.windowHints() == nullptr, c.closes);
        EXPECT_EQ(app().wHints, !c.closes);
        EXPECT_EQ(app().fBreak, !c.closes);
        // A window that ignored its key is closed by hand, so that the next round opens a new one.
        if (!c.closes) application.windowHints()->close();
        settle();
    }
}

TEST_F(SecondaryWindows, HintsReopenWhereTheyWereLeft) {
    application.MenuHelpHints_Action();
    WindowHints* hints = application.windowHints();
    EXPECT_EQ(hints->windowTitle(), QStringLiteral("Hints"));
    EXPECT_EQ(hints->centralWidget()->size(), QSize(610, 500));
    // First opening: centred.
    EXPECT_EQ(hints->geometry().topLeft(), QPoint(655, 290));
    EXPECT_EQ(app().wht, 290);
    EXPECT_EQ(app().whl, 655);
    // The place remembered is the content area's, inside the frame.
    hints->move(100, 200);
    settle();
    // move() places the frame while geometry() leaves it out, so the expected place is read back
    // rather than taken as 100,200.
    const QPoint moved = hints->geometry().topLeft();
    EXPECT_EQ(app().wht, moved.y());
    EXPECT_EQ(app().whl, moved.x());
    QTest::mouseClick(hints->PushClose, Qt::LeftButton);
    settle();
    ASSERT_EQ(application.windowHints(), nullptr);

    application.MenuHelpHints_Action();
    EXPECT_EQ(application.windowHints()->geometry().topLeft(), moved);
}

TEST_F(SecondaryWindows, HintTextIsTheFixedGuide) {
    const QString text = WindowHints::hintText(QStringLiteral("https://a.example.org/thesis.pdf"),
                                               QStringLiteral("mail@example.org"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\nCorvane \u00a9\r\n\r\n\r\n\u2022 What is the purpose?\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\nEnjoy, Tamsel\r\n")));
    for (const char* heading : {"How do you start it?", "What can you monitor?", "Can I make changes?",
                                "Anything else?"}) {
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\n\u2022 ") + QString::fromLatin1(heading) +
                                  QStringLiteral("\r\n")))
            << heading;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("https://a.example.org/thesis.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("mail@example.org")));
    // In text with CR LF ends a carriage return stands between any two line feeds, so two in a row
    // would betray a bare one.
    EXPECT_FALSE(text.contains(u'\n' + QString() + u'\n')) << "only CR LF line ends";

    application.MenuHelpHints_Action();
    // The text area hands its text back with plain line feeds, so this comparison drops the
    // carriage returns.
    const QString shown = application.windowHints()->TextArea1->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\nCorvane \u00a9\n")));
    EXPECT_TRUE(shown.contains(app().config.feedbackAddress));
    EXPECT_TRUE(application.windowHints()->TextArea1->isReadOnly());
}

TEST_F(SecondaryWindows, ActivatingTheMainWindowClosesTheOthers) {
    application.MenuHelpHints_Action();
    // The two plain widgets differ only in their titles, so the title alone must spare the first.
    // Both live on the stack and may be closed but not deleted.
    QWidget preferences;
    preferences.setWindowTitle(QStringLiteral("Preferences"));
    preferences.show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.show();
    // Called directly, so the test does not depend on the window system passing on an activation.
    window().Event_Activate();
    settle();
    EXPECT_EQ(application.windowHints(), nullptr);
    EXPECT_FALSE(app().wHints);
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(preferences.isVisible());
    EXPECT_TRUE(window().isVisible());

    // A minimised hints window stays.
    application.MenuHelpHints_Action();
    application.windowHints()->showMinimized();
    window().Event_Activate();
    settle();
    EXPECT_NE(application.windowHints(), nullptr);
}

}  // namespace
}  // namespace cvn::testing
