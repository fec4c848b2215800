/*
 * Drives simulation runs through the main window's run and stop buttons and checks what the window
 * then shows. Clicks change the state of the run, ticks advance it by cycles, and the captions,
 * fields, colours and timer are read back after each step. The steps within a test build on one
 * another, so their order matters. The load meter test instead writes the display state directly
 * and asks for a refresh.
 */
#include "ui/main/row_list.h"
#include "ui_fixture.h"

#include <QProgressBar>
#include <QTest>

namespace cvn::testing {
namespace {

class RunControls : public UiTest {
protected:
    void SetUp() override { startUp(); }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The palette tells the looks apart: white on black while a run goes, black on white once it
    // is paused or stopped.
    QColor textOf(QLineEdit* field) { return field->palette().color(QPalette::Text); }
    QColor backOf(QLineEdit* field) { return field->palette().color(QPalette::Base); }
};

TEST_F(RunControls, RunBreakContinueStopAndRunAgain) {
    WindowMain& w = window();

    click(w.PushRunBrkCont);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_TRUE(w.PushStop->isEnabled());
    EXPECT_TRUE(w.ProgressLoad->isEnabled());
    EXPECT_EQ(textOf(w.FieldTime), QColor(Qt::white));
    EXPECT_EQ(backOf(w.FieldSpeed), QColor(Qt::black));
    ASSERT_TRUE(timerRunning(TimerId::Sim));
    EXPECT_EQ(platform.timers[TimerId::Sim].periodMs, 1000);
    EXPECT_TRUE(platform.timers[TimerId::Sim].repeating);
    // The first cycle comes with the first tick, not with the press.
    EXPECT_EQ(app().ctrcycle, 0);

    // One tick is one cycle and moves the shown clock by one minute, so two cycles give 00:02:00.
    tick();
    EXPECT_EQ(w.FieldTime->text(), QStringLiteral("00:01:00"));
    EXPECT_EQ(w.FieldCycles->text(), QStringLiteral("1"));

    click(w.PushRunBrkCont);
    EXPECT_EQ(runCaption(), QStringLiteral("Continue"));
    EXPECT_FALSE(w.ProgressLoad->isEnabled());
    EXPECT_EQ(textOf(w.FieldTime), QColor(Qt::black));
    EXPECT_EQ(backOf(w.FieldTime), QColor(Qt::white));
    // The timer keeps running during a break, so this tick does arrive; the count staying at 1
    // shows that the cycle is held back.
    tick();
    EXPECT_EQ(w.FieldCycles->text(), QStringLiteral("1")) << "a paused run starts no cycle";
    EXPECT_TRUE(timerRunning(TimerId::Sim));

    click(w.PushRunBrkCont);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    tick();
    EXPECT_EQ(w.FieldCycles->text(), QStringLiteral("2"));
    EXPECT_EQ(w.FieldTime->text(), QStringLiteral("00:02:00"));

    // Counted just before the click, so that only the beep of the stop itself is measured.
    const int beeps = platform.beeps;
    click(w.PushStop);
    EXPECT_EQ(runCaption(), QStringLiteral("Re-Run"));
    EXPECT_FALSE(w.PushStop->isEnabled());
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    EXPECT_EQ(platform.beeps, beeps + 1);
    EXPECT_TRUE(app().fStop);
    EXPECT_EQ(textOf(w.FieldSpeed), QColor(Qt::black));
    // The stopped run stays on the screen until the next start.
    EXPECT_EQ(w.FieldTime->text(), QStringLiteral("00:02:00"));

    // The press alone resets the clock and the count; the first cycle again waits for a tick.
    click(w.PushRunBrkCont);
    EXPECT_EQ(w.FieldTime->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(w.FieldCycles->text(), QStringLiteral("0"));
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_TRUE(timerRunning(TimerId::Sim));
    tick();
    EXPECT_EQ(w.FieldTime->text(), QStringLiteral("00:01:00"));
}

// The caption after a stop depends on the scenario: the run stopped in the test above offers
// "Re-Run" instead.
TEST_F(RunControls, StopOnTheRandomScenarioOffersAnotherRun) {
    choose(QStringLiteral("Random"));
    platform.boxes.clear();
    click(window().PushRunBrkCont);
    tick();
    click(window().PushStop);
    EXPECT_EQ(runCaption(), QStringLiteral("Another Run"));
}

TEST_F(RunControls, WholeRunToItsEndThenRunAgainRestarts) {
    WindowMain& w = window();
    click(w.PushRunBrkCont);
    int ticks = 0;
    // The limit turns a run that never ends into a failed assertion below instead of an endless
    // loop.
    while (!app().fStop && ticks < 2000) {
        tick();
        ++ticks;
    }
    ASSERT_TRUE(app().fStop) << "the run did not end";
    // A run that ends by itself offers "Run", not the "Re-Run" of a stopped one, and its fields
    // keep the white on black look.
    EXPECT_EQ(runCaption(), QStringLiteral("Run"));
    EXPECT_TRUE(w.PushRunBrkCont->isEnabled());
    EXPECT_FALSE(w.PushStop->isEnabled());
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    EXPECT_EQ(w.FieldCompleted->text(), QStringLiteral("6"));
    EXPECT_EQ(w.FieldAirborne->text(), QStringLiteral("0"));
    // Holds only if every tick, the last one included, counted exactly one cycle.
    EXPECT_EQ(w.FieldCycles->text(), QString::number(ticks));
    EXPECT_EQ(w.ProgressLoad->value(), 0);
    EXPECT_EQ(textOf(w.FieldTime), QColor(Qt::white));
    EXPECT_EQ(backOf(w.FieldTime), QColor(Qt::black));
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(w.ListboxFlights->rowModel()->index(row, 7).data().toString(), QStringLiteral("landed"));
    }

    // The ended run is not continued: the scenario starts from its beginning.
    click(w.PushRunBrkCont);
    EXPECT_EQ(w.FieldTime->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(w.FieldCompleted->text(), QStringLiteral("0"));
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    tick();
    EXPECT_EQ(w.FieldCycles->text(), QStringLiteral("1"));
}

TEST_F(RunControls, LoadMeterMarkersStandWhereTheRefreshPutsThem) {
    WindowMain& w = window();
    click(w.PushRunBrkCont);
    tick();
    // A cycle of 900 ms after one of 450 ms: the markers at x 855 and 863 of
    // the window, below the bar.
    app().mainWin.loadValue = 900;
    // Set by hand, so the positions do not depend on how long a real cycle takes on the machine.
    app().mainWin.lastLeft = 855;
    app().mainWin.lastShown = true;
    app().mainWin.maxLeft = 863;
    app().mainWin.maxShown = true;
    // Writing the state does not go through a cycle, so the refresh is requested here.
    platform.viewChanged(ViewChange::Clock, -1);
    EXPECT_EQ(w.ProgressLoad->value(), 900);
    EXPECT_EQ(w.ProgressLoad->mapTo(w.Content, QPoint()), QPoint(848, 658));
    ASSERT_TRUE(w.LineLast->isVisible());
    ASSERT_TRUE(w.LineMax->isVisible());
    // Measured from the content area, like the bar: with its left edge at 848, the markers stand 7
    // and 15 pixels to the right of it.
    EXPECT_EQ(w.LineLast->mapTo(w.Content, QPoint()), QPoint(855, 677));
    EXPECT_EQ(w.LineMax->mapTo(w.Content, QPoint()), QPoint(863, 677));
    EXPECT_EQ(w.LineMax->height(), 16);

    // A new scenario start hides them again.
    app().App10Start();
    // No refresh is requested this time: the scenario start has to bring the window up to date
    // itself.
    EXPECT_FALSE(w.LineLast->isVisible());
    EXPECT_FALSE(w.LineMax->isVisible());
    EXPECT_EQ(w.ProgressLoad->value(), 0);
}

}  // namespace
}  // namespace cvn::testing
