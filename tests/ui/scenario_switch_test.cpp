/*
 * Drives the scenario pop-up of the main window and checks what a switch does to a run in
 * progress, to edited tables and to the file they are kept in. Each test starts from a program
 * already set up, queues the answers for message boxes and save dialogs in the test platform, and
 * only then chooses a scenario or closes the window. The queue has to be filled first, because the
 * question is over by the time the choice or the close returns. The closing tests get a similar
 * question but expect the application to quit instead of restarting.
 */
#include "ui/main/row_list.h"
#include "ui_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace cvn::testing {
namespace {

class ScenarioSwitch : public UiTest {
protected:
    void SetUp() override { startUp(); }
    // One button runs, breaks and continues, so the effect of a click depends on the state of the
    // run. The tests here call this with no run in progress, where it starts one.
    void run() { QTest::mouseClick(window().PushRunBrkCont, Qt::LeftButton); }
    // Files saved under this folder get a row of their own in the pop-up, files saved elsewhere do
    // not.
    QString exportPath(const QString& name) { return app().scenarioFolder() + QStringLiteral("/") + name; }
};

TEST_F(ScenarioSwitch, ChoosingAScenarioRestartsWithItWithoutAQuestion) {
    choose(QStringLiteral("Fan"));
    EXPECT_EQ(app().pScenario, QStringLiteral("Fan"));
    EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Fan"));
    // Rows count from zero: Switzerland is row 0, Fan row 1.
    EXPECT_EQ(app().winPrevPopScene, 1);
    EXPECT_EQ(window().FieldTotal->text(), QString::number(app().flightCount()));
    EXPECT_EQ(window().ListboxFlights->rowModel()->rowCount(), app().flightCount());
    // Equal row counts could still hide old rows, so the first flight's name, in column 1, is
    // compared with the new tables too.
    EXPECT_EQ(window().ListboxFlights->rowModel()->index(0, 1).data().toString(), app().flightname[0]);
    EXPECT_EQ(runCaption(), QStringLiteral("Run"));
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ScenarioSwitch, ARunningSimulationIsDropped) {
    run();
    // Each tick moves the clock on by a minute, so after two of them 00:00:00 below can only come
    // from a reset.
    tick();
    tick();
    choose(QStringLiteral("Crossing"));
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    EXPECT_EQ(runCaption(), QStringLiteral("Run"));
    EXPECT_EQ(window().FieldTime->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(app().fRun);
    EXPECT_FALSE(window().PushStop->isEnabled());
    // A fresh run must count from zero: one tick gives 00:01:00, where a clock carried over would
    // show 00:03:00.
    run();
    tick();
    EXPECT_EQ(window().FieldTime->text(), QStringLiteral("00:01:00"));
}

TEST_F(ScenarioSwitch, ASwitchInsideACycleEndsThatCycleAtOnce) {
    choose(QStringLiteral("Box"));
    run();
    // Serves both as the guard against switching twice and as the signal that ends the tick loop.
    bool switched = false;
    // The cycle lets events run before each flight pair: the user chooses
    // another scenario at the first such pass.
    platform.onPump = [&] {
        // The hook may also be called outside a cycle, where cycleDepth is 0, and again from
        // within choose(). The flag is therefore set before choose() is called, not after it.
        if (switched || app().cycleDepth == 0) return;
        switched = true;
        choose(QStringLiteral("Switzerland"));
    };
    // The limit of 40 ticks keeps the test from hanging if no event pass ever comes inside a
    // cycle.
    for (int k = 0; k < 40 && !switched; ++k) tick();
    // The hook refers to a local variable of this test, so it is removed as soon as it has done
    // its work.
    platform.onPump = nullptr;
    ASSERT_TRUE(switched) << "no event pass inside a cycle";
    // Depth zero shows that the interrupted cycle has unwound completely; a leftover count would
    // make later code believe it is still inside one.
    EXPECT_EQ(app().cycleDepth, 0);
    EXPECT_EQ(app().pScenario, QStringLiteral("Switzerland"));
    EXPECT_EQ(window().FieldTotal->text(), QStringLiteral("6"));
    EXPECT_EQ(window().ListboxFlights->rowModel()->rowCount(), 6);
    EXPECT_EQ(runCaption(), QStringLiteral("Run"));
    EXPECT_EQ(window().FieldTime->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    // The new scenario runs normally.
    run();
    tick();
    // The count starts again at 1, so nothing of the abandoned cycle is carried into the new run.
    EXPECT_EQ(window().FieldCycles->text(), QStringLiteral("1"));
}

TEST_F(ScenarioSwitch, EditedTablesAreOfferedForKeepingFirst) {
    struct Case {
        const char* name;
        int answer;
        // How many save dialogs the answer must bring up.
        int saveDialogs;
    };
    // No file name is queued for the second case, which is how its dialog ends without one. In
    // both cases the edits are dropped and the switch goes ahead.
    for (const Case& c : {Case{"no", kButtonNo, 0}, Case{"yes, dialog cancelled", kButtonYes, 1}}) {
        SCOPED_TRACE(c.name);
        // The first round leaves Fan selected, so going back makes the next choice of Fan a real
        // change. The records are cleared only afterwards, so that the counts below cover a single
        // switch.
        choose(QStringLiteral("Switzerland"));
        platform.boxes.clear();
        platform.saveDialogCount = 0;
        // The flag alone brings up the question; no cell needs to be edited.
        app().fCellChange = true;
        platform.boxAnswers = {c.answer};
        choose(QStringLiteral("Fan"));
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text,
                  QStringLiteral("Would you like to keep the changed scenario before switching to another one?"));
        EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Question);
        EXPECT_EQ(platform.boxes[0].defaultButton, kButtonYes);
        EXPECT_EQ(platform.boxes[0].title, QString());
        EXPECT_EQ(platform.saveDialogCount, c.saveDialogs);
        // The flag has to be down even after a cancelled dialog, or the next switch would ask
        // about edits that are already gone.
        EXPECT_FALSE(app().fCellChange);
        EXPECT_EQ(app().pScenario, QStringLiteral("Fan"));
        EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Fan"));
    }
}

TEST_F(ScenarioSwitch, KeepingTheEditedScenarioExportsItThenSwitches) {
    app().fCellChange = true;
    platform.boxAnswers = {kButtonYes};
    platform.saveDialogAnswers = {exportPath(QStringLiteral("Kept.txt"))};
    choose(QStringLiteral("Star"));
    EXPECT_TRUE(QFile::exists(exportPath(QStringLiteral("Kept.txt"))));
    EXPECT_EQ(app().pScenario, QStringLiteral("Star"));
    EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Star"));
    // The exported file is listed after a separator.
    EXPECT_EQ(window().PopupScene->findText(QStringLiteral("Kept.txt")), 9);
    EXPECT_TRUE(window().PopupScene->itemText(8).isEmpty());
}

// The keep question's export once made its file the scenario to start: one
// saved outside the scenario folder became the pending import, which this
// switch and every later one started instead of the scenario chosen. The
// dialog also offered the new choice's name for the edited tables.
TEST_F(ScenarioSwitch, KeepingStartsTheChosenScenarioWhereverTheFileGoes) {
    choose(QStringLiteral("Fan"));
    // Taken as a copy before any file is kept. Comparing names later proves that Fan's tables were
    // loaded, not merely that the pop-up shows its name.
    const std::vector<QString> fanFlights = app().flightname.values();
    struct Case {
        const char* where;
        QString path;
        bool listed;
    };
    const Case cases[] = {
        {"scenario folder", exportPath(QStringLiteral("Kept here.txt")), true},
        {"desktop", platform.desktopFolder() + QStringLiteral("/Kept there.txt"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        choose(QStringLiteral("Switzerland"));
        app().fCellChange = true;
        // Emptied in each round, since exactly one dialog is expected per switch.
        platform.saveDialogs.clear();
        platform.boxAnswers = {kButtonYes};
        platform.saveDialogAnswers = {c.path};
        choose(QStringLiteral("Fan"));
        ASSERT_EQ(platform.saveDialogs.size(), 1u);
        // The suggestion must carry the name of the scenario being left, whose tables are saved,
        // not that of the one just chosen.
        EXPECT_EQ(platform.saveDialogs[0].suggestedName, QStringLiteral("Switzerland 2026-12-17"));
        EXPECT_TRUE(QFile::exists(c.path));
        EXPECT_FALSE(app().fImp);
        EXPECT_EQ(app().pScenario, QStringLiteral("Fan"));
        EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Fan"));
        EXPECT_EQ(app().flightname.values(), fanFlights);
        // findText() gives -1 for a name that has no row, so the comparison turns into listed or
        // not listed.
        EXPECT_EQ(window().PopupScene->findText(QFileInfo(c.path).fileName()) >= 0, c.listed);
        // A later switch starts its own choice too.
        choose(QStringLiteral("Star"));
        EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Star"));
        choose(QStringLiteral("Fan"));
        EXPECT_EQ(app().flightname.values(), fanFlights);
    }
}

TEST_F(ScenarioSwitch, TheSeparatorPutsThePreviousChoiceBack) {
    platform.saveDialogAnswers = {exportPath(QStringLiteral("Mine.txt"))};
    // The pop-up has a separator only once there is a file to list, so one is exported first;
    // without it row 8 would not exist.
    app().App80Export();
    ASSERT_EQ(window().PopupScene->currentText(), QStringLiteral("Mine.txt"));
    choose(QStringLiteral("Fan"));
    // Read after Fan has started, so any later change of the value means another restart.
    const qint64 epoch = app().epoch;
    // The separator has no text to be chosen by, so its row is set directly.
    window().PopupScene->setCurrentIndex(8);
    EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Fan"));
    EXPECT_EQ(app().epoch, epoch) << "no restart";
    EXPECT_EQ(app().pScenario, QStringLiteral("Fan"));
    // A file row starts that scenario file.
    choose(QStringLiteral("Mine.txt"));
    EXPECT_EQ(app().impname, QStringLiteral("Mine.txt"));
    // Mine.txt was exported while Switzerland was loaded, hence its six flights.
    EXPECT_EQ(window().FieldTotal->text(), QStringLiteral("6"));
}

TEST_F(ScenarioSwitch, ClosingWithEditedTablesOffersKeepingThenQuits) {
    app().fCellChange = true;
    platform.boxAnswers = {kButtonYes};
    platform.saveDialogAnswers = {exportPath(QStringLiteral("Last.txt"))};
    window().close();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Would you like to keep the changed scenario before quitting?"));
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(platform.boxes[0].defaultButton, kButtonYes);
    EXPECT_EQ(platform.boxes[0].title, QString());
    EXPECT_TRUE(QFile::exists(exportPath(QStringLiteral("Last.txt"))));
    EXPECT_TRUE(application.quitting());
    EXPECT_FALSE(window().isVisible());
}

// The quit's export once made its file the scenario of the next start, with
// a restart inside the closing window: a file kept outside the scenario
// folder then greeted the next start with a notice that it was gone.
TEST_F(ScenarioSwitch, KeepingAtQuitLeavesTheNextStartOnItsScenario) {
    app().fCellChange = true;
    platform.boxAnswers = {kButtonYes};
    const QString path = platform.desktopFolder() + QStringLiteral("/Last there.txt");
    platform.saveDialogAnswers = {path};
    const qint64 epoch = app().epoch;
    window().close();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(application.quitting());
    EXPECT_EQ(app().epoch, epoch) << "no restart while closing";
    QFile prefs(app().prefsfile);
    // Opened without text mode, so the CR LF pairs reach the comparison unchanged. With a line end
    // on both sides, the match must be a whole line.
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_TRUE(prefs.readAll().contains("\r\nScenario: Switzerland\r\n"));
}

TEST_F(ScenarioSwitch, ClosingAnswerNoStillQuits) {
    app().fCellChange = true;
    platform.boxAnswers = {kButtonNo};
    // Leaves through the Exit button, where the tests above close the window; both ways must ask
    // the question.
    QTest::mouseClick(window().PushQuit, Qt::LeftButton);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.saveDialogCount, 0);
    EXPECT_TRUE(application.quitting());
    EXPECT_TRUE(QFile::exists(app().prefsfile));
}

}  // namespace
}  // namespace cvn::testing
