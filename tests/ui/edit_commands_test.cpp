/*
 * Drives the Edit menu's items and File Save against a live preferences window and checks the
 * result in three places: the widget's own text, the test platform's clipboard and the
 * application's `prefsWin` copy. A test first shows a tab, which sets `app().fld` or lets a list
 * cell be opened, then puts the selection or cursor in place, and then chooses the item. That
 * order matters, because the target of an edit comes from the front window, the tab, `fld` and the
 * open cell editor at that moment. `listcell` is filled before some Clear commands to show which
 * of them empty it.
 */
#include "menu_fixture.h"

#include "ui/prefs/prefs_list.h"
#include "ui/prefs/window_prefs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace cvn::testing {
namespace {

// The preferences window opened from the App menu, its fields and cells
// edited through the Edit menu.
class EditCommands : public MenuTest {
protected:
    // The preferences must be the front window before a test starts, since the Edit items find a
    // target only there; the last assertion stops the test early if they are not.
    void SetUp() override {
        startUp();
        menus.choose(QStringLiteral("MenuAppPrefs"));
        settle();
        prefs = application.windowPrefs();
        ASSERT_NE(prefs, nullptr);
        ASSERT_EQ(menus.windowList().front(), prefs);
    }
    // Asks the application for the window again instead of using `prefs`: a test that saves has
    // already closed it, and the stored pointer would then be stale.
    void TearDown() override {
        if (WindowPrefs* window = application.windowPrefs()) window->close();
        settle();
    }

    // The second pass picks up events that handlers of the first one leave in the queue.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Shows a tab as a click on it does, coming from a list tab, so that the
    // tab's own handling runs (it gives a settings tab's field the focus).
    void showTab(qint64 tab) {
        // The starting tab must differ from the wanted one, because setting the current index to
        // itself signals no change and the tab's handling would not run. So Aircraft is reached
        // from Aerodromes, and the others from Aircraft.
        const qint64 from = tab == Corvane::kTabAircraft ? Corvane::kTabAerodromes : Corvane::kTabAircraft;
        for (const qint64 shown : {from, tab}) {
            prefs->TabPrefs->setCurrentIndex(static_cast<int>(shown));
            settle();
        }
    }
    // Opens a cell of a list tab for editing as a click does.
    QLineEdit* editCell(qint64 tab, int row, int column) {
        showTab(tab);
        PrefsList* list = prefs->listOfTab(tab);
        // `visualRect` answers in viewport coordinates, so the click below goes to the viewport
        // and not to the list itself. The tab has to be showing by then. The result is null if the
        // click opened no editor, which callers must check.
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
        return list->cellEditor();
    }
    void edit(const char* item) { menus.choose(QString::fromLatin1(item)); }

    // The Edit items that the enabling pass turns on.
    QString editItems() {
        // Runs the enabling pass now, so the states read below belong to the present selection and
        // clipboard and not to an earlier moment.
        menus.Event_EnableMenuItems();
        QStringList on;
        for (const char* name : {"MenuEditCut", "MenuEditCopy", "MenuEditPaste", "MenuEditClear", "MenuEditAll"}) {
            // Dropping the 8 letters of "MenuEdit" turns "MenuEditCut" into "Cut". The names keep
            // the loop's order, and an empty result means that all five items are off.
            if (menus.bar().item(QString::fromLatin1(name)).enabled) on << QString::fromLatin1(name).mid(8);
            EXPECT_EQ(shown(name)->isEnabled(), menus.bar().item(QString::fromLatin1(name)).enabled) << name;
        }
        return on.join(u' ');
    }

    // Not owned here, and valid only while the window that SetUp opened stays open.
    WindowPrefs* prefs = nullptr;
};

TEST_F(EditCommands, TheFocusedSettingsFieldIsCutCopiedPastedAndCleared) {
    showTab(Corvane::kTabAsas);
    QLineEdit* turn = prefs->FieldTurn;
    ASSERT_EQ(app().fld, QStringLiteral("FieldTurn"));
    ASSERT_EQ(turn->selectedText(), QStringLiteral("30")) << "the tab gives the field the focus, all selected";
    platform.clipboard = QStringLiteral("45");
    // All is missing because the whole text is already selected.
    EXPECT_EQ(editItems(), QStringLiteral("Cut Copy Paste Clear"));

    edit("MenuEditCopy");
    EXPECT_EQ(platform.clipboard, QStringLiteral("30"));
    EXPECT_EQ(turn->text(), QStringLiteral("30"));
    EXPECT_FALSE(prefs->PushSave->isEnabled());

    // Moving the cursor drops the selection, which turns Cut and Copy off and brings All back;
    // Clear stays on because it can take the whole text.
    turn->setCursorPosition(1);
    EXPECT_EQ(editItems(), QStringLiteral("Paste Clear All"));
    edit("MenuEditAll");
    EXPECT_EQ(turn->selectedText(), QStringLiteral("30"));

    platform.clipboard = QStringLiteral("45\r\nmore");
    edit("MenuEditPaste");
    EXPECT_EQ(turn->text(), QStringLiteral("45")) << "the clipboard's first line replaces the selection";
    EXPECT_EQ(app().prefsWin.FieldTurn, QStringLiteral("45")) << "the window took the change as typed";
    EXPECT_TRUE(prefs->PushSave->isEnabled());

    turn->setSelection(0, 1);
    edit("MenuEditCut");
    EXPECT_EQ(platform.clipboard, QStringLiteral("4"));
    EXPECT_EQ(turn->text(), QStringLiteral("5"));
    EXPECT_FALSE(turn->hasSelectedText());
    EXPECT_EQ(app().prefsWin.FieldTurn, QStringLiteral("5"));

    app().listcell = QStringLiteral("LSZH");
    turn->setCursorPosition(0);
    edit("MenuEditClear");
    EXPECT_EQ(turn->text(), QString()) << "nothing selected: the whole text goes";
    EXPECT_EQ(app().prefsWin.FieldTurn, QString());
    EXPECT_EQ(app().listcell, QString());
    // Without text there is nothing to cut, copy, clear or select, and emptying the clipboard
    // takes Paste away as well, so no item is left.
    platform.clipboard.clear();
    EXPECT_EQ(editItems(), QString()) << "an empty field offers only Paste";
}

TEST_F(EditCommands, ClearTakesOnlyTheSelectedCharacters) {
    showTab(Corvane::kTabAsas);
    QLineEdit* turn = prefs->FieldTurn;
    turn->selectAll();
    QTest::keyClicks(turn, QStringLiteral("123456"));
    turn->setSelection(2, 2);
    // Characters 2 and 3 of "123456", the "34", go, and the cursor stays at 2 where they stood.
    edit("MenuEditClear");
    EXPECT_EQ(turn->text(), QStringLiteral("1256"));
    EXPECT_FALSE(turn->hasSelectedText());
    EXPECT_EQ(turn->cursorPosition(), 2);
    EXPECT_EQ(app().prefsWin.FieldTurn, QStringLiteral("1256"));
}

TEST_F(EditCommands, SettingsTabsWithoutAFocusedFieldHaveNoTarget) {
    // With text on the clipboard, Paste would show up as soon as a target were found, so an empty
    // item list below really means no target.
    platform.clipboard = QStringLiteral("7");
    showTab(Corvane::kTabScenarios);
    ASSERT_EQ(app().fld, QStringLiteral("FieldSpeed"));
    EXPECT_EQ(editItems(), QStringLiteral("Cut Copy Paste Clear"));

    // A name left in fld that belongs to the other tab, or none at all.
    for (const char* fld : {"FieldTurn", ""}) {
        SCOPED_TRACE(fld);
        // Only the name is changed, not the keyboard focus: the target follows `fld` checked
        // against the current tab.
        app().fld = QString::fromLatin1(fld);
        EXPECT_EQ(editItems(), QString());
        app().listcell = QStringLiteral("kept?");
        // The items are chosen although the pass has turned them off, so their handlers must cope
        // with having no target. `listcell` is refilled in each round because Clear empties it.
        for (const char* item : {"MenuEditCut", "MenuEditCopy", "MenuEditPaste", "MenuEditAll", "MenuEditClear"}) {
            edit(item);
        }
        EXPECT_EQ(prefs->FieldSpeed->text(), QStringLiteral("60"));
        EXPECT_EQ(platform.clipboard, QStringLiteral("7"));
        EXPECT_EQ(app().listcell, QString()) << "Clear empties listcell on a tab without a target";
    }
    showTab(Corvane::kTabGeneral);
    EXPECT_EQ(editItems(), QString());
}

TEST_F(EditCommands, TheCellBeingEditedIsTheTarget) {
    QLineEdit* cell = editCell(Corvane::kTabFlights, 0, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->text(), QStringLiteral("HB-LEL"));
    platform.clipboard.clear();
    // Selects "LEL" in "HB-LEL". All is offered because the selection is partial, and Paste is not
    // because the clipboard was emptied.
    cell->setSelection(3, 3);
    EXPECT_EQ(editItems(), QStringLiteral("Cut Copy Clear All"));

    edit("MenuEditCut");
    EXPECT_EQ(platform.clipboard, QStringLiteral("LEL"));
    EXPECT_EQ(cell->text(), QStringLiteral("HB-"));
    EXPECT_EQ(app().prefsWin.ListboxFlights.cell(0, 1), QStringLiteral("HB-"));
    EXPECT_TRUE(prefs->PushSave->isEnabled());

    // Pasting in the middle keeps the cursor behind the pasted text.
    cell->setCursorPosition(2);
    // "LEL" goes in at position 2 of "HB-", giving "HB" + "LEL" + "-" with the cursor at 2 + 3 =
    // 5.
    edit("MenuEditPaste");
    EXPECT_EQ(cell->text(), QStringLiteral("HBLEL-"));
    EXPECT_EQ(cell->cursorPosition(), 5);
    EXPECT_EQ(app().prefsWin.ListboxFlights.cell(0, 1), QStringLiteral("HBLEL-"));

    edit("MenuEditAll");
    EXPECT_EQ(cell->selectedText(), QStringLiteral("HBLEL-"));
    edit("MenuEditCopy");
    EXPECT_EQ(platform.clipboard, QStringLiteral("HBLEL-"));
    app().listcell = QStringLiteral("HB-LEL");
    cell->setSelection(0, 2);
    edit("MenuEditClear");
    EXPECT_EQ(cell->text(), QStringLiteral("LEL-"));
    EXPECT_EQ(app().listcell, QString());
    // The other lists are untouched.
    EXPECT_EQ(app().prefsWin.ListboxNavaids.cell(0, 1), prefs->ListboxNavaids->model()->index(0, 1).data().toString());
}

// Unlike a settings tab without a target, a list tab without an open editor keeps `listcell` when
// Clear is chosen, and `fCellChange` must stay false because no table was edited.
TEST_F(EditCommands, AListTabWithNoCellBeingEditedIsLeftAlone) {
    showTab(Corvane::kTabNavaids);
    ASSERT_EQ(prefs->ListboxNavaids->cellEditor(), nullptr);
    platform.clipboard = QStringLiteral("ZUE");
    EXPECT_EQ(editItems(), QString()) << "not even Paste";
    app().listcell = QStringLiteral("kept");
    edit("MenuEditClear");
    edit("MenuEditPaste");
    EXPECT_EQ(app().listcell, QStringLiteral("kept"));
    EXPECT_FALSE(app().fCellChange);
}

// `fld` still names a valid field of the current tab, so the window order alone switches the items
// off. Here too Clear leaves `listcell` as it was.
TEST_F(EditCommands, WithAnotherWindowInFrontTheEditItemsAreOff) {
    showTab(Corvane::kTabAsas);
    ASSERT_EQ(app().fld, QStringLiteral("FieldTurn"));
    platform.clipboard = QStringLiteral("45");
    menus.bringToFront(&window());
    ASSERT_EQ(menus.windowList().front(), &window());
    ASSERT_TRUE(app().wPrefs) << "the main window's coming to the front keeps the preferences open";
    EXPECT_EQ(editItems(), QString());
    app().listcell = QStringLiteral("kept");
    edit("MenuEditPaste");
    edit("MenuEditClear");
    EXPECT_EQ(prefs->FieldTurn->text(), QStringLiteral("30"));
    EXPECT_EQ(app().listcell, QStringLiteral("kept"));
}

TEST_F(EditCommands, TheEditShortcutsActInTheField) {
    showTab(Corvane::kTabAsas);
    QLineEdit* turn = prefs->FieldTurn;
    // The text must arrive in the test platform's clipboard, which a copy made by the line edit on
    // its own would not reach.
    QTest::keyClick(turn, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform.clipboard, QStringLiteral("30")) << "Ctrl+C went through the Edit menu's Copy";
    // The field is still all selected after the copy, so Clear, reached here by its shortcut,
    // leaves it empty.
    QTest::keyClick(turn, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(turn->text(), QString());
    EXPECT_EQ(app().prefsWin.FieldTurn, QString());
}

TEST_F(EditCommands, FileSaveChecksSavesClosesAndRestarts) {
    EXPECT_TRUE(enabled("MenuFileSave"));
    EXPECT_FALSE(enabled("MenuAppPrefs"));
    showTab(Corvane::kTabAsas);
    QLineEdit* turn = prefs->FieldTurn;

    // A value out of range: its notice, nothing saved, the window stays.
    turn->selectAll();
    QTest::keyClicks(turn, QStringLiteral("99"));
    // `epoch` tells whether a restart took place: it must be unchanged after the refused save and
    // exactly one higher after the accepted one.
    const qint64 epoch = app().epoch;
    edit("MenuFileSave");
    settle();
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_NE(application.windowPrefs(), nullptr);
    EXPECT_EQ(app().epoch, epoch);
    EXPECT_EQ(app().pTurn, 30);

    turn->selectAll();
    QTest::keyClicks(turn, QStringLiteral("45"));
    edit("MenuFileSave");
    settle();
    EXPECT_EQ(app().pTurn, 45);
    // From here on `prefs` and `turn` must not be used, as the save has closed their window.
    EXPECT_EQ(application.windowPrefs(), nullptr);
    EXPECT_FALSE(app().wPrefs);
    EXPECT_EQ(app().epoch, epoch + 1);
    EXPECT_FALSE(enabled("MenuFileSave"));
    EXPECT_TRUE(enabled("MenuAppPrefs"));
}

TEST_F(EditCommands, ThePassSetsThePreferencesButtons) {
    showTab(Corvane::kTabAircraft);
    // Disabled by hand first, so that finding it enabled afterwards proves the pass did it. Delete
    // follows `fCellClick` in both directions.
    prefs->PushNew->setEnabled(false);
    app().fCellClick = true;
    menus.Event_EnableMenuItems();
    EXPECT_TRUE(prefs->PushNew->isEnabled());
    EXPECT_TRUE(prefs->PushDelete->isEnabled());
    app().fCellClick = false;
    menus.Event_EnableMenuItems();
    EXPECT_FALSE(prefs->PushDelete->isEnabled());
}

}  // namespace
}  // namespace cvn::testing
