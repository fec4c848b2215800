/*
 * Drives the main window with simulated key and mouse clicks and checks what they do to the run:
 * its speed, its run button, and whether the program quits. The fixture starts the application
 * before each test, and run() clicks the one button that starts, pauses and resumes. The simulated
 * clock moves on through tick(), so a test that needs a cycle calls it. Results are read from the
 * application's state as well as from the window's fields and captions.
 */
#include "ui/main/radar_canvas.h"
#include "ui_fixture.h"

#include <QFile>
#include <QTest>

namespace cvn::testing {
namespace {

class Keys : public UiTest {
protected:
    void SetUp() override { startUp(); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&window(), k, modifiers); }
    void run() { QTest::mouseClick(window().PushRunBrkCont, Qt::LeftButton); }
    QString speedShown() { return window().FieldSpeed->text(); }
};

TEST_F(Keys, SpeedKeysWhileRunning) {
    struct Case {
        const char* name;
        qint64 before;
        Qt::Key key;
        qint64 after;
    };
    const Case cases[] = {
        {"plus", 60, Qt::Key_Plus, 61},       {"plus at the top", 999, Qt::Key_Plus, 999},
        {"up", 60, Qt::Key_Up, 61},           {"right", 60, Qt::Key_Right, 61},
        {"minus", 60, Qt::Key_Minus, 59},     {"minus at the bottom", 1, Qt::Key_Minus, 1},
        {"down", 60, Qt::Key_Down, 59},       {"left", 2, Qt::Key_Left, 1},
        {"star", 5, Qt::Key_Asterisk, 60},    {"slash", 300, Qt::Key_Slash, 1},
        {"another key", 77, Qt::Key_A, 77},
    };
    // The speed keys act only during a run, so the run starts first. No tick follows until the
    // table is done, which leaves the clock at zero.
    run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own start speed, so none depends on the one before. The speed stops
        // at its limits: a plus at 999 leaves 999, a minus at 1 leaves 1.
        app().simspeed = c.before;
        key(c.key);
        EXPECT_EQ(app().simspeed, c.after);
        EXPECT_EQ(speedShown(), QString::number(c.after) + QStringLiteral("x"));
    }
    // A changed speed applies from the next cycle.
    app().simspeed = 120;
    // One cycle advances the clock by the speed in seconds: 120 from zero reads 00:02:00.
    tick();
    EXPECT_EQ(window().FieldTime->text(), QStringLiteral("00:02:00"));
}

TEST_F(Keys, SpeedKeysDoNothingUnlessRunning) {
    key(Qt::Key_Plus);
    EXPECT_EQ(app().simspeed, 60);
    run();
    key(Qt::Key_Space);  // pause
    ASSERT_EQ(runCaption(), QStringLiteral("Continue"));
    key(Qt::Key_Slash);
    EXPECT_EQ(app().simspeed, 60);
    EXPECT_EQ(speedShown(), QStringLiteral("60x"));
    // A secondary window suspends the run but the keys still work.
    key(Qt::Key_Space);
    application.MenuHelpHints_Action();
    // The hints window sets fBreak although the user did not pause, so fBreak alone cannot be what
    // turns the speed keys off.
    ASSERT_TRUE(app().fBreak);
    QTest::keyClick(&window(), Qt::Key_Minus);
    EXPECT_EQ(app().simspeed, 59);
}

TEST_F(Keys, SpaceAndReturnPressTheRunButtonWhateverHasTheFocus) {
    key(Qt::Key_Space);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    // The stop button has the focus: Space still presses the run button only.
    window().PushStop->setFocus();
    // The key goes to the stop button itself, where a plain button would take Space as its own
    // click. fStop staying false shows that the press did not also stop the run.
    QTest::keyClick(window().PushStop, Qt::Key_Space);
    EXPECT_EQ(runCaption(), QStringLiteral("Continue"));
    EXPECT_FALSE(app().fStop);
    QTest::keyClick(window().PushStop, Qt::Key_Return);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    key(Qt::Key_Enter);
    EXPECT_EQ(runCaption(), QStringLiteral("Continue"));
    // Space after a stop restarts the scenario and runs it.
    QTest::mouseClick(window().PushStop, Qt::LeftButton);
    ASSERT_EQ(runCaption(), QStringLiteral("Re-Run"));
    key(Qt::Key_Space);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_EQ(window().FieldTime->text(), QStringLiteral("00:00:00"));
}

TEST_F(Keys, EscapeQuitsAfterStoppingTheRun) {
    run();
    tick();
    key(Qt::Key_Escape);
    EXPECT_TRUE(application.quitting());
    EXPECT_EQ(application.exitCode(), 0);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(app().wMain);
    EXPECT_FALSE(app().fRun);
    EXPECT_TRUE(app().fStop);
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    // The preferences were written, with the main window's place.
    QFile prefs(app().prefsfile);
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(prefs.readAll()).contains(QStringLiteral("Windows: WM01500345")));
}

TEST_F(Keys, EscapeInsideACycleStopsTheRunBeforeTheProgramEnds) {
    choose(QStringLiteral("Box"));
    run();
    bool pressed = false;
    qint64 cyclesAtPress = 0;
    platform.onPump = [&] {
        // Event passes outside a cycle are ignored, because the case under test is a quit that
        // arrives while cycleDepth is above zero. Setting pressed before the click keeps a nested
        // event pass from sending Escape again.
        if (pressed || app().cycleDepth == 0) return;
        pressed = true;
        cyclesAtPress = app().ctrcycle;
        QTest::keyClick(&window(), Qt::Key_Escape);
    };
    for (int k = 0; k < 40 && !pressed; ++k) tick();
    // The callback holds references to local variables, so it is removed before the first
    // assertion that can leave the test.
    platform.onPump = nullptr;
    ASSERT_TRUE(pressed) << "no event pass inside a cycle";
    EXPECT_TRUE(application.quitting());
    EXPECT_EQ(app().cycleDepth, 0);
    EXPECT_FALSE(app().fRun);
    EXPECT_TRUE(app().fStop);
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    tick();
    EXPECT_EQ(app().ctrcycle, cyclesAtPress) << "no cycle after the quit";
    EXPECT_TRUE(QFile::exists(app().prefsfile));
}

TEST_F(Keys, CommandPeriodQuitsAndPeriodAloneDoesNot) {
    key(Qt::Key_Period);
    EXPECT_FALSE(application.quitting());
    key(Qt::Key_Period, Qt::ControlModifier);
    EXPECT_TRUE(application.quitting());
}

TEST_F(Keys, EscapeOnTheRadarCanvasPressesStop) {
    run();
    // Sent to the canvas, the key that quits from the window only stops the run.
    QTest::keyClick(window().CanvasAirspace, Qt::Key_Escape);
    EXPECT_EQ(runCaption(), QStringLiteral("Re-Run"));
    EXPECT_FALSE(application.quitting());
    run();
    QTest::keyClick(window().CanvasAirspace, Qt::Key_Period);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    QTest::keyClick(window().CanvasAirspace, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(runCaption(), QStringLiteral("Re-Run"));
}

}  // namespace
}  // namespace cvn::testing
