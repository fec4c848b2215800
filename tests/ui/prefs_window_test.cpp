#include "ui/prefs/prefs_list.h"
#include "ui/prefs/window_prefs.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QtMath>

#include <functional>

namespace cvn::testing {
namespace {

// The program started on Switzerland, and its preferences window opened
// with the main window's Preferences button and driven with the mouse and
// the keyboard.
class PrefsWindowUi : public UiTest {
protected:
    PrefsWindowUi() : app(UiTest::app()) {
        WindowPrefs::install(application);
        startUp();
    }
    ~PrefsWindowUi() override {
        if (WindowPrefs* window = application.windowPrefs()) window->close();
        settle();
    }

    WindowPrefs& open() {
        window().PushPrefs->click();
        settle();
        WindowPrefs* opened = application.windowPrefs();
        EXPECT_NE(opened, nullptr);
        return *opened;
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Brings a window to the front, as a click on it does.
    static void activate(QWidget* target) {
        target->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(target));
        settle();
    }

    // The window in front on its "ASAS" tab, the text typed over the turn
    // limit, which keeps the focus.
    WindowPrefs& typeIntoTheTurnLimit(const char* text) {
        app.pPanel = Corvane::kTabAsas;
        WindowPrefs& w = open();
        activate(&w);
        w.FieldTurn->setFocus();
        settle();
        w.FieldTurn->selectAll();
        QTest::keyClicks(w.FieldTurn, QString::fromUtf8(text));
        return w;
    }

    static void click(PrefsList* list, int row, int column) {
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }

    // The in-place editor of a list, while one is open (a closed one may
    // linger hidden until it is deleted).
    static QLineEdit* editor(PrefsList* list) {
        for (QLineEdit* edit : list->findChildren<QLineEdit*>()) {
            if (edit->isVisible()) return edit;
        }
        return nullptr;
    }

    static QString shown(PrefsList* list, int row, int column) {
        return list->model()->index(row, column).data().toString();
    }

    Corvane& app;
};

TEST_F(PrefsWindowUi, ShowsTheFilledWindow) {
    app.pPanel = 1;
    app.pTurn = 45;
    WindowPrefs& w = open();
    EXPECT_EQ(w.windowTitle(), "Preferences");
    EXPECT_EQ(w.centralWidget()->size(), QSize(750, 370));
    EXPECT_EQ(w.geometry().topLeft(), QPoint(585, 355));  // the content area
    EXPECT_EQ(w.TabPrefs->count(), 9);
    EXPECT_EQ(w.TabPrefs->currentIndex(), 1);
    EXPECT_EQ(w.FieldTurn->text(), "45");
    EXPECT_EQ(w.FieldSpeed->text(), "60");
    EXPECT_EQ(w.LabelSimSpeed->text(), "times  (1 simulated second = 1 flight minute)");
    EXPECT_EQ(w.PopupRules->count(), 3);
    EXPECT_EQ(w.PopupRules->currentText(), "Both");
    EXPECT_EQ(w.PopupScenarios->currentText(), "Switzerland");
    EXPECT_TRUE(w.CheckUpdate->isChecked());
    // The buttons as the window was created: the fill switches none.
    EXPECT_FALSE(w.PushSave->isEnabled());
    EXPECT_FALSE(w.PushNew->isEnabled());
    EXPECT_FALSE(w.PushDelete->isEnabled());
    EXPECT_EQ(w.ListboxFlights->model()->rowCount(), 6);
    EXPECT_EQ(w.ListboxFlights->model()->columnCount(), 9);
    EXPECT_EQ(shown(w.ListboxFlights, 0, 1), "HB-LEL");
    EXPECT_EQ(w.ListboxAD->model()->headerData(2, Qt::Horizontal).toString(), "Latitude");
    EXPECT_FALSE(w.ListboxEmer->isEnabled());
    EXPECT_FALSE(w.ListboxRest->isEnabled());
    // Every label shows plain text.
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
    }

    // The Prefs button on the open window brings it to the front as it is.
    w.FieldTurn->selectAll();
    QTest::keyClicks(w.FieldTurn, QStringLiteral("50"));
    EXPECT_EQ(&open(), &w);
    EXPECT_EQ(w.FieldTurn->text(), "50");
}

TEST_F(PrefsWindowUi, EditsCellsInPlaceWithTheKeyboard) {
    app.pPanel = Corvane::kTabAerodromes;
    WindowPrefs& w = open();
    PrefsList* list = w.ListboxAD;

    click(list, 1, 1);
    QLineEdit* edit = editor(list);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "LFSB");
    EXPECT_EQ(app.listrow, 1);
    EXPECT_EQ(app.listcol, 1);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("lfsx"));
    // Every key reaches the logic at once.
    EXPECT_EQ(app.prefsWin.ListboxAD.cell(1, 1), "lfsx");
    EXPECT_TRUE(w.PushSave->isEnabled());

    // Tab: the cell is checked and the next one opens.
    QTest::keyClick(edit, Qt::Key_Tab);
    settle();
    EXPECT_EQ(shown(list, 1, 1), "LFSX");
    EXPECT_EQ(app.listcol, 2);
    edit = editor(list);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4799N"));
    QTest::keyClick(edit, Qt::Key_Tab);
    settle();
    // A refused latitude: the mark, Save off, the same cell open again.
    EXPECT_EQ(shown(list, 1, 2), "?");
    EXPECT_FALSE(w.PushSave->isEnabled());
    EXPECT_EQ(app.listcol, 2);
    edit = editor(list);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "?");
    EXPECT_EQ(QApplication::focusWidget(), edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4735.0N"));
    // Return keeps the edit and closes only the editor.
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(shown(list, 1, 2), "47\u00b035'00.0\"N");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.PushSave->isEnabled());

    // New adds a numbered row with its first cell open.
    QTest::mouseClick(w.PushNew, Qt::LeftButton);
    settle();
    EXPECT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(shown(list, 4, 0), "5");
    EXPECT_NE(editor(list), nullptr);
    EXPECT_EQ(app.listrow, 4);
}

// Esc closes the window without taking anything over, also while a cell is
// being edited: one press, and the run that the opening paused goes on.
TEST_F(PrefsWindowUi, EscInACellEditorClosesTheWindow) {
    app.pPanel = Corvane::kTabAerodromes;
    window().PushRunBrkCont->click();
    ASSERT_TRUE(app.fRun);
    WindowPrefs& w = open();
    ASSERT_TRUE(app.fBreak);
    click(w.ListboxAD, 2, 1);
    QLineEdit* edit = editor(w.ListboxAD);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("XX"));
    QPointer<WindowPrefs> window = &w;
    const int beeps = platform.beeps;
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(app.wPrefs);
    EXPECT_FALSE(app.fBreak);
    EXPECT_EQ(app.adname[2], "LSZB");
    // The cell left by the closing is not checked.
    EXPECT_EQ(platform.beeps, beeps);
}

TEST_F(PrefsWindowUi, SaveRefusesAndShowsTheCellAtFault) {
    WindowPrefs& w = open();
    w.TabPrefs->setCurrentIndex(Corvane::kTabAircraft);
    settle();
    click(w.ListboxAircraft, 1, 1);  // PA34, flown by three flights
    platform.boxAnswers = {kButtonOk};
    QTest::mouseClick(w.PushDelete, Qt::LeftButton);
    settle();
    ASSERT_EQ(w.ListboxAircraft->model()->rowCount(), 6);

    QTest::mouseClick(w.PushSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.TabPrefs->currentIndex(), Corvane::kTabFlights);
    EXPECT_TRUE(w.ListboxFlights->editing());
    EXPECT_EQ(shown(w.ListboxFlights, 0, 2), "?");
    EXPECT_EQ(app.actype.count(), 7);

    // Mending the flight lets Save through: the window closes, the scenario restarts.
    QLineEdit* edit = editor(w.ListboxFlights);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("c172"));
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    for (const int row : {1, 3}) {
        click(w.ListboxFlights, row, 2);
        edit = editor(w.ListboxFlights);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("C172"));
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
    }
    QPointer<WindowPrefs> window = &w;
    QTest::mouseClick(w.PushSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(application.windowPrefs(), nullptr);
    EXPECT_FALSE(app.wPrefs);
    EXPECT_EQ(app.actype.count(), 6);
    EXPECT_EQ(app.flightactype[0], "C172");
    EXPECT_EQ(app.flightphase.count(), 6);
}

TEST_F(PrefsWindowUi, ARefusedFieldKeepsTheFocus) {
    app.pPanel = Corvane::kTabAsas;
    WindowPrefs& w = open();
    w.FieldTurn->setFocus();
    settle();
    EXPECT_EQ(app.fld, "FieldTurn");
    w.FieldTurn->selectAll();
    QTest::keyClicks(w.FieldTurn, QStringLiteral("70"));
    EXPECT_TRUE(w.PushSave->isEnabled());
    QTest::keyClick(w.FieldTurn, Qt::Key_Tab);
    settle();
    EXPECT_EQ(platform.boxTexts(), std::vector<QString>{"Sorry - turn-off more than 60\u00b0! "});
    EXPECT_EQ(w.FieldTurn->text(), "30");
    EXPECT_EQ(QApplication::focusWidget(), w.FieldTurn);
    EXPECT_EQ(app.fld, "FieldTurn");
}

// A window brought to the front takes the focus from the preferences
// window: the settings field being typed in is checked as when the user
// moves to another control, and after a refusal its window comes back to
// the front with the focus in the field.
TEST_F(PrefsWindowUi, AFieldIsCheckedWhenAnotherWindowComesToTheFront) {
    WindowPrefs& w = typeIntoTheTurnLimit("70");
    activate(&window());
    EXPECT_EQ(platform.boxTexts(), std::vector<QString>{"Sorry - turn-off more than 60\u00b0! "});
    EXPECT_EQ(w.FieldTurn->text(), "30");
    EXPECT_EQ(app.fld, "FieldTurn");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.FieldTurn);

    // Back and away again with the value put back: it passes silently, and
    // the other window stays in front.
    activate(&w);
    EXPECT_EQ(app.fld, "FieldTurn");
    activate(&window());
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(app.fld, "");
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &window());
}

// The field being typed in is checked also when it loses the focus because
// the window closes; nothing is taken over.
TEST_F(PrefsWindowUi, AFieldIsCheckedWhenTheWindowCloses) {
    struct Case {
        const char* what;
        std::function<void(WindowPrefs&)> close;
    };
    const Case cases[] = {
        {"Esc in the field", [](WindowPrefs& w) { QTest::keyClick(w.FieldTurn, Qt::Key_Escape); }},
        {"Control+\".\" in the field",
         [](WindowPrefs& w) { QTest::keyClick(w.FieldTurn, Qt::Key_Period, Qt::ControlModifier); }},
        {"the close box", [](WindowPrefs& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform.boxes.clear();
        WindowPrefs& w = typeIntoTheTurnLimit("70");
        QPointer<WindowPrefs> window = &w;
        c.close(w);
        settle();
        EXPECT_TRUE(window.isNull());
        EXPECT_FALSE(app.wPrefs);
        EXPECT_EQ(platform.boxTexts(), std::vector<QString>{"Sorry - turn-off more than 60\u00b0! "});
        EXPECT_EQ(app.pTurn, 30);
    }
}

// A refusal's notice comes to the front and so takes the focus from the
// field once more: that starts no second check and no second notice.
TEST_F(PrefsWindowUi, TheNoticeOfARefusalStartsNoFurtherCheck) {
    WindowPrefs& w = typeIntoTheTurnLimit("70");
    QWidget notice;
    notice.resize(200, 80);
    platform.onBeep = [&notice] {
        notice.show();
        activate(&notice);
    };
    w.close();
    settle();
    platform.onBeep = nullptr;
    EXPECT_EQ(platform.boxTexts(), std::vector<QString>{"Sorry - turn-off more than 60\u00b0! "});
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_FALSE(app.wPrefs);
}

// The lists show rows a line of their font high with the style's margins,
// as many as their height holds, under underlined headings; the cells and
// their editor are not underlined.
TEST_F(PrefsWindowUi, ListsShowLineHighRowsUnderUnderlinedHeadings) {
    app.pPanel = Corvane::kTabNavaids;
    WindowPrefs& w = open();
    Corvane::TextList& navaids = app.prefsWin.ListboxNavaids;
    while (navaids.rowCount() < 999) navaids.addRow(QString::number(navaids.rowCount() + 1));
    w.showData();
    settle();

    for (PrefsList* list : {w.ListboxAircraft, w.ListboxAD, w.ListboxFlights, w.ListboxNavaids}) {
        SCOPED_TRACE(list->model()->headerData(1, Qt::Horizontal).toString().toStdString());
        const QFont cells = list->cellFont(0, 1);
        EXPECT_FALSE(cells.underline());
        EXPECT_EQ(cells.pixelSize(), 10);
        const int margins = 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, list);
        EXPECT_EQ(list->verticalHeader()->defaultSectionSize(), qCeil(QFontMetricsF(cells).height()) + margins);
        EXPECT_TRUE(list->horizontalHeader()->font().underline());
        EXPECT_EQ(list->height(), 198);
    }

    // The list's own height holds as many whole rows as fit in it.
    PrefsList* list = w.ListboxNavaids;
    const int rowHeight = list->rowHeight(0);
    const int fitting = list->viewport()->height() / rowHeight;
    EXPECT_GE(fitting, 10);
    int whole = 0;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 1)))) ++whole;
    }
    EXPECT_EQ(whole, fitting);

    click(list, 1, 1);
    ASSERT_NE(editor(list), nullptr);
    EXPECT_FALSE(editor(list)->font().underline());

    for (const QTableWidget* disabled : {w.ListboxEmer, w.ListboxRest}) {
        EXPECT_TRUE(disabled->horizontalHeader()->font().underline());
        EXPECT_EQ(disabled->height(), 198);
    }
}

TEST_F(PrefsWindowUi, EscClosesReturnDoesNot) {
    window().PushRunBrkCont->click();
    ASSERT_TRUE(app.fRun);
    WindowPrefs& w = open();
    EXPECT_TRUE(app.fBreak);  // the opening paused the run
    QPointer<WindowPrefs> window = &w;
    QTest::keyClick(&w, Qt::Key_Return);
    settle();
    EXPECT_FALSE(window.isNull());
    EXPECT_TRUE(app.wPrefs);
    QTest::keyClick(&w, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(app.wPrefs);
    EXPECT_FALSE(app.fBreak);

    // The close box closes it the same way, and a new opening makes a new window.
    WindowPrefs& again = open();
    again.close();
    settle();
    EXPECT_FALSE(app.wPrefs);
    EXPECT_EQ(application.windowPrefs(), nullptr);
}

}  // namespace
}  // namespace cvn::testing
