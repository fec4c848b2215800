/*
 * Drives the File and application menu commands and checks what they do to the run, the scenario
 * chooser, the dialogs and the scenario tables. A test brings the started program into a state
 * with button clicks and ticks, queues the user's answers in the platform object, then chooses a
 * menu item by its name. Answers must be queued before the choice, since the command asks for them
 * while it runs. Whether a restart happened is judged from the recorded view changes, so that
 * record is emptied just before a step that is to be observed.
 */
#include "menu_fixture.h"

#include "scenariofile/scenario_text.h"
#include "ui/main/window_hints.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace cvn::testing {
namespace {

class FileCommands : public MenuTest {
protected:
    void SetUp() override {
        startUp();
        // Starting up sends view changes itself, a restart among them. With the record emptied
        // here, restarted() speaks of the test's own steps.
        platform.viewChanges.clear();
    }

    // The view is the chooser's drop-down list, so this is false while the chooser merely shows
    // its current text.
    bool chooserListOpen() { return window().PopupScene->view()->isVisible(); }

    // A scenario file on the desktop under a name the scenario list does not hold.
    QString scenarioFile(const char* name) {
        QString text;
        QString problem;
        // EXPECT and not ASSERT: the fatal macros cannot be used in a function that returns a
        // value. A failure is recorded and the path is returned all the same.
        EXPECT_TRUE(scenariofile::scenarioFileText(app(), QString::fromLatin1(name), text, problem));
        const QString path = platform.desktopFolder() + QStringLiteral("/") + QString::fromLatin1(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // The file object goes out of scope here, which flushes and closes it, so the text is on
        // disk before the caller imports it.
        return path;
    }
};

TEST_F(FileCommands, OpenClicksTheScenarioChooserOpen) {
    ASSERT_FALSE(chooserListOpen());
    menus.choose(QStringLiteral("MenuFileOpen"));
    EXPECT_TRUE(chooserListOpen());
    window().PopupScene->hidePopup();
    // Nothing else happened: no stop, no restart.
    EXPECT_FALSE(app().fStop);
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_FALSE(restarted());
}

TEST_F(FileCommands, OpenStopsACycleThatIsStillUnderWay) {
    window().PushRunBrkCont->click();
    bool chosen = false;
    // The hook runs while a cycle lets events through, so the clicks inside it arrive with that
    // cycle still on the stack. A click between two ticks would not reach this state.
    platform.onPump = [&] {
        if (chosen) return;
        // Set before the first click, so that a further pump, from these clicks or a later cycle,
        // does not go through the sequence again.
        chosen = true;
        // Break in the middle of a cycle, then File/Open (enabled, the run flag is off).
        window().PushRunBrkCont->click();
        EXPECT_EQ(app().cycleDepth, 1);
        EXPECT_TRUE(enabled("MenuFileOpen"));
        menus.choose(QStringLiteral("MenuFileOpen"));
    };
    // The first cycle with a flight under way lets events run.
    for (int k = 0; k < 30 && !chosen; ++k) tick();
    // If none of the 30 ticks let events run, the hook was never called and the checks below would
    // say nothing about an interrupted cycle.
    ASSERT_TRUE(chosen);
    EXPECT_EQ(runCaption(), QStringLiteral("Re-Run")) << "Stop was pressed";
    EXPECT_TRUE(app().fStop);
    // One beep comes from the stop. Open on an idle program, in the test above, gives none.
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    EXPECT_TRUE(chooserListOpen());
    // The interrupted cycle has come to its end as well: the depth was 1 inside the hook and is
    // back at 0.
    EXPECT_EQ(app().cycleDepth, 0);
    window().PopupScene->hidePopup();
}

TEST_F(FileCommands, OpenClicksWhateverWindowOfTheProgramLiesOverTheChooser) {
    menus.choose(QStringLiteral("MenuHelpHints"));
    WindowHints* hints = application.windowHints();
    ASSERT_NE(hints, nullptr);
    // The hints window over the chooser's centre.
    const QPoint centre = window().PopupScene->mapToGlobal(window().PopupScene->rect().center());
    // The frame's corner goes 100 pixels left of and above the chooser's centre. The hints window
    // is several hundred pixels wide and high, so the centre falls inside it, which the next check
    // makes sure of.
    hints->move(centre - QPoint(100, 100));
    ASSERT_TRUE(hints->frameGeometry().contains(centre));
    menus.choose(QStringLiteral("MenuFileOpen"));
    // The click goes to a place on the screen, not to the chooser itself. The hints window on top
    // receives it, so the list stays shut and the hints stay open.
    EXPECT_FALSE(chooserListOpen());
    EXPECT_TRUE(app().wHints);
    EXPECT_FALSE(restarted());
}

TEST_F(FileCommands, RunPressesTheRunButtonOnlyWhenItReadsRunOrContinue) {
    menus.choose(QStringLiteral("MenuHelpHints"));
    // The hints window has to be in front first. Otherwise the later check that the main window
    // came forward would hold without the command doing anything.
    ASSERT_NE(menus.windowList().front(), &window());
    menus.choose(QStringLiteral("MenuFileRun"));
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_EQ(menus.windowList().front(), &window()) << "the main window came to the front";
    EXPECT_TRUE(timerRunning(TimerId::Sim));

    // These are the two captions at which File/Run must leave the button alone. The run started
    // above already reads "Break", so the first round presses nothing; the second finds "Break"
    // instead of "Re-Run" and presses Stop to get there.
    for (const char* caption : {"Break", "Re-Run"}) {
        SCOPED_TRACE(caption);
        if (runCaption() != QString::fromLatin1(caption)) window().PushStop->click();
        ASSERT_EQ(runCaption(), QString::fromLatin1(caption));
        // The flag is compared with its own earlier value, so one check serves both a going run
        // and a stopped one.
        const bool running = app().fRun;
        menus.choose(QStringLiteral("MenuFileRun"));
        EXPECT_EQ(runCaption(), QString::fromLatin1(caption));
        EXPECT_EQ(app().fRun, running);
    }

    // A paused run goes on.
    window().PushRunBrkCont->click();
    ASSERT_EQ(runCaption(), QStringLiteral("Break"));
    // The click before started a run from "Re-Run"; this one breaks it, which gives the paused
    // state that File/Run has to continue.
    window().PushRunBrkCont->click();
    ASSERT_EQ(runCaption(), QStringLiteral("Continue"));
    menus.choose(QStringLiteral("MenuFileRun"));
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_TRUE(app().fRun);
}

TEST_F(FileCommands, ACancelledImportLeavesAPausedRunAsItWas) {
    window().PushRunBrkCont->click();
    tick();
    window().PushRunBrkCont->click();
    ASSERT_EQ(runCaption(), QStringLiteral("Continue"));
    ASSERT_TRUE(enabled("MenuFileImport"));
    platform.viewChanges.clear();

    // No answer is queued for the open dialog, and that counts as a cancel.
    menus.choose(QStringLiteral("MenuFileImport"));
    EXPECT_EQ(platform.openDialogs.size(), 1u);
    EXPECT_FALSE(restarted());
    // No box at all: a cancelled import gives no message, and with unedited tables there is no
    // question about keeping them.
    EXPECT_TRUE(platform.boxes.empty());

    // Continue still runs cycles.
    window().PushRunBrkCont->click();
    // Taken after Continue and before the tick, so the difference of one below belongs to that
    // single tick.
    const qint64 cycles = app().ctrcycle;
    tick();
    EXPECT_EQ(app().ctrcycle, cycles + 1);
}

TEST_F(FileCommands, AnAcceptedImportRestartsOnceWithTheTimerOffAndTheRoutingsClosed) {
    const QString path = scenarioFile("Menu import.txt");
    window().PushRunBrkCont->click();
    window().PushRunBrkCont->click();
    // Raised by hand, without opening the routings window, so that the import has something to
    // clear.
    app().fRoutings = true;
    // The epoch rises by one with a restart. Comparing numbers also catches a second restart,
    // which restarted() alone would not tell from the first.
    const qint64 epoch = app().epoch;
    platform.openDialogAnswers.push_back(path);

    menus.choose(QStringLiteral("MenuFileImport"));
    // The text after << is evaluated only when the check fails, that is when there is a box, so
    // front() is not called on an empty list.
    EXPECT_TRUE(platform.boxes.empty()) << platform.boxTexts().front().toStdString();
    EXPECT_TRUE(app().fImp);
    EXPECT_EQ(app().impname, QStringLiteral("Menu import.txt"));
    EXPECT_EQ(app().epoch, epoch + 1) << "one restart";
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    EXPECT_FALSE(app().fRoutings);
    EXPECT_EQ(runCaption(), QStringLiteral("Run"));
    EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Menu import.txt"));
    // New Random Scenario waits until the import is no longer pending.
    app().pScenario = QStringLiteral("Random");
    EXPECT_FALSE(enabled("MenuFileRandom"));
}

// Import once dropped tables edited in the preferences without a word. It
// offers to keep them first; an import that then does not happen leaves
// them loaded and still counted as edited, so the next change asks again.
TEST_F(FileCommands, ImportOffersToKeepEditedTablesFirst) {
    // The member imported steers most of the checks. A restart and the pending import go with it;
    // the edited mark and the edited flight name go against it, since they must survive when
    // nothing was imported.
    struct Case {
        const char* what;
        int answer;
        QString keptTo;     // where the kept tables are saved; empty: not saved
        QString importing;  // the file chosen to import; empty: cancelled
        bool imported;
        const char* notice;  // the import's refusal, or nullptr
    };
    const QString folder = app().scenarioFolder();
    // The import files are written while this table is being built, so all of them exist before
    // the first case runs. The paths for kept tables lie partly in the scenario folder and partly
    // on the desktop, because only the former are expected in the chooser.
    const Case cases[] = {
        {"no, then imported", kButtonNo, QString(), scenarioFile("Imported 1.txt"), true, nullptr},
        {"kept, then imported", kButtonYes, folder + QStringLiteral("/Kept.txt"), scenarioFile("Imported 2.txt"), true,
         nullptr},
        {"kept, then the import cancelled", kButtonYes, platform.desktopFolder() + QStringLiteral("/Kept 3.txt"),
         QString(), false, nullptr},
        {"no, then the import cancelled", kButtonNo, QString(), QString(), false, nullptr},
        // The file just kept is listed already: an import of its name is refused.
        {"kept, then a refused import", kButtonYes, folder + QStringLiteral("/Shared.txt"), scenarioFile("Shared.txt"),
         false, "Scenario name already available - import aborted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().PushStop_Action();  // no import pending
        // A case without an import ends with the edited name loaded and the mark raised. Both must
        // go before the next case, so the mark is taken down first and the start then loads the
        // tables afresh.
        app().fCellChange = false;
        app().pScenario = QStringLiteral("Switzerland");
        app().App10Start();
        // This name is the marker for the whole case: if it is still there afterwards the tables
        // were left alone, if it is gone they were replaced.
        app().flightname[0] = QStringLiteral("EDITED");
        app().fCellChange = true;
        platform.boxes.clear();
        platform.saveDialogs.clear();
        platform.viewChanges.clear();
        // Assigned, not appended, so that an answer left over from the case before cannot be taken
        // for this one.
        platform.boxAnswers = {c.answer};
        if (!c.keptTo.isEmpty()) platform.saveDialogAnswers = {c.keptTo};
        // A case that cancels the import queues no file here.
        if (!c.importing.isEmpty()) platform.openDialogAnswers = {c.importing};

        menus.choose(QStringLiteral("MenuFileImport"));
        ASSERT_FALSE(platform.boxes.empty());
        EXPECT_EQ(platform.boxes[0].text,
                  QStringLiteral("Would you like to keep the changed scenario before switching to another one?"));
        // The save dialog belongs to the answer Yes; after No the command goes straight on to the
        // import.
        EXPECT_EQ(platform.saveDialogs.size(), c.answer == kButtonYes ? 1u : 0u);
        if (!platform.saveDialogs.empty()) {
            EXPECT_EQ(platform.saveDialogs[0].suggestedName, QStringLiteral("Switzerland 2026-12-17"));
        }
        EXPECT_EQ(QFile::exists(c.keptTo), !c.keptTo.isEmpty());
        EXPECT_EQ(restarted(), c.imported);
        EXPECT_EQ(app().fImp, c.imported);
        EXPECT_EQ(app().fCellChange, !c.imported);
        EXPECT_EQ(app().flightname[0] == QStringLiteral("EDITED"), !c.imported);
        if (c.imported) {
            EXPECT_EQ(window().PopupScene->currentText(), QFileInfo(c.importing).fileName());
            // In the second case Kept.txt was saved in the scenario folder, so the chooser must
            // list it although the imported file is the current one.
            if (c.keptTo.startsWith(folder)) {
                EXPECT_GE(window().PopupScene->findText(QFileInfo(c.keptTo).fileName()), 0);
            }
        }
        if (c.notice != nullptr) {
            // The question about keeping comes first and the refusal second. In the other cases
            // the question stays the only box.
            ASSERT_EQ(platform.boxes.size(), 2u);
            EXPECT_TRUE(platform.boxes[1].text.startsWith(QString::fromUtf8(c.notice)));
        } else {
            EXPECT_EQ(platform.boxes.size(), 1u);
        }
    }
}

TEST_F(FileCommands, ExportWritesTheScenarioOrChangesNothingWhenCancelled) {
    window().PushRunBrkCont->click();
    platform.viewChanges.clear();
    // Nothing is queued for the save dialog, so this first export is cancelled.
    menus.choose(QStringLiteral("MenuFileExport"));
    EXPECT_EQ(platform.saveDialogCount, 1);
    EXPECT_FALSE(restarted());
    EXPECT_TRUE(app().fRun) << "a cancelled export leaves the run going";
    EXPECT_TRUE(enabled("MenuFileExport"));

    const QString path = app().scenarioFolder() + QStringLiteral("/Swiss copy.txt");
    // With an answer the same command goes through. The checks show the written file becoming the
    // current scenario: a restart, the run off and its name in the chooser.
    platform.saveDialogAnswers.push_back(path);
    menus.choose(QStringLiteral("MenuFileExport"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(restarted());
    EXPECT_FALSE(app().fRun);
    EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Swiss copy.txt"));
}

TEST_F(FileCommands, NewRandomScenarioGeneratesAndStartsOne) {
    window().PushRunBrkCont->click();
    window().PushRunBrkCont->click();
    ASSERT_EQ(runCaption(), QStringLiteral("Continue"));
    platform.viewChanges.clear();
    menus.choose(QStringLiteral("MenuFileRandom"));
    EXPECT_EQ(app().pScenario, QStringLiteral("Random"));
    EXPECT_TRUE(restarted());
    // The announcement is the only box, as no table was edited and there is nothing to offer for
    // keeping.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.startsWith(QStringLiteral("A 'Random' scenario around ")));
    EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Random"));
    EXPECT_EQ(runCaption(), QStringLiteral("Run"));
    // The pause of the old run must not carry over into the new scenario, whose button reads "Run"
    // and not "Continue".
    EXPECT_FALSE(app().fBreak);
    EXPECT_TRUE(enabled("MenuFileRandom"));
}

// Tables edited in the preferences window once made the restart keep them,
// so no new random scenario came.
TEST_F(FileCommands, NewRandomScenarioReplacesEditedTablesAfterOfferingToKeepThem) {
    menus.choose(QStringLiteral("MenuFileRandom"));
    // A copy, since the second random scenario overwrites the table it is compared with.
    const std::vector<double> firstLatitudes = app().adlat.values();
    // Only the mark is raised and no cell is touched, so a difference in the latitudes later on
    // comes from a newly generated scenario.
    app().fCellChange = true;
    platform.boxes.clear();
    platform.boxAnswers.push_back(kButtonNo);
    menus.choose(QStringLiteral("MenuFileRandom"));
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_TRUE(platform.boxes[0].text.startsWith(QStringLiteral("Would you like to keep the changed scenario")));
    EXPECT_TRUE(platform.boxes[1].text.startsWith(QStringLiteral("A 'Random' scenario around ")));
    EXPECT_FALSE(app().fCellChange);
    EXPECT_EQ(platform.saveDialogCount, 0) << "No: nothing is exported";
    EXPECT_NE(app().adlat.values(), firstLatitudes) << "a new random scenario replaced the edited one";
}

// The kept scenario's file once became the scenario to start: saved outside
// the scenario folder, it was registered as the pending import and started
// instead of a new random scenario.
TEST_F(FileCommands, NewRandomScenarioComesAlsoAfterTheEditedOneWasKept) {
    menus.choose(QStringLiteral("MenuFileRandom"));
    const std::vector<double> firstLatitudes = app().adlat.values();
    // The desktop lies outside the scenario folder, which is the case where a kept file could be
    // mistaken for an import.
    const QString path = platform.desktopFolder() + QStringLiteral("/Kept random.txt");
    app().fCellChange = true;
    platform.boxes.clear();
    platform.boxAnswers = {kButtonYes};
    platform.saveDialogAnswers = {path};
    menus.choose(QStringLiteral("MenuFileRandom"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(app().fImp);
    EXPECT_EQ(window().PopupScene->currentText(), QStringLiteral("Random"));
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_TRUE(platform.boxes[1].text.startsWith(QStringLiteral("A 'Random' scenario around ")));
    EXPECT_NE(app().adlat.values(), firstLatitudes);
}

TEST_F(FileCommands, QuitStopsTheRunThenClosesTheMainWindow) {
    window().PushRunBrkCont->click();
    // With the preferences file gone beforehand, finding it at the end proves that quitting wrote
    // it.
    QFile::remove(app().prefsfile);
    menus.choose(QStringLiteral("MenuAppQuit"));
    EXPECT_TRUE(application.quitting());
    EXPECT_EQ(application.exitCode(), 0);
    EXPECT_FALSE(app().fRun);
    EXPECT_TRUE(app().fStop);
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    EXPECT_FALSE(app().wMain);
    EXPECT_TRUE(QFile::exists(app().prefsfile));
}

TEST_F(FileCommands, QuitReadsExitEverywhere) {
    EXPECT_EQ(shown("MenuAppQuit")->text(), QStringLiteral("Exit\tCtrl+Q"));
    // The keys go to the main window with no menu open, so this checks the shortcut itself and not
    // just the text shown after the tab.
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(application.quitting());
}

}  // namespace
}  // namespace cvn::testing
