/*
 * Puts the program's list models under Qt's model tester and checks that rows change only together
 * with their announcement. The tester's complaints go to the Qt log, where ModelTesterReports
 * picks them out, and ItemModels attaches a tester to each model given to watch(). The long test
 * then runs, restarts and edits, and expects no complaint. The last test takes a single
 * preferences model and changes the list behind it before calling refresh().
 */
#include "ui/main/row_list.h"
#include "ui/main/window_routings.h"
#include "ui/prefs/prefs_list.h"
#include "ui/prefs/window_prefs.h"
#include "ui_fixture.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace cvn::testing {
namespace {

// What Qt's model tester reports while it lives; it reports through the log
// under its own category.
class ModelTesterReports {
public:
    // Qt takes a plain function as message handler, so the static handle() finds its object
    // through current_. The handler before it is kept for the destructor to put back. One object
    // may live at a time: a second would take current_ over and leave it null at its end.
    ModelTesterReports() : previous_(qInstallMessageHandler(&ModelTesterReports::handle)) { current_ = this; }
    ~ModelTesterReports() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    ModelTesterReports(const ModelTesterReports&) = delete;
    ModelTesterReports& operator=(const ModelTesterReports&) = delete;

    QStringList reports;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Warnings and worse from the tester are collected and go no further. The other messages
        // are passed on to the earlier handler, so the log is otherwise as usual.
        if (current_ != nullptr && type != QtDebugMsg && type != QtInfoMsg &&
            qstrcmp(context.category, "qt.modeltest") == 0) {
            current_->reports << text;
            return;
        }
        if (current_ != nullptr && current_->previous_ != nullptr) current_->previous_(type, context, text);
    }

    static inline ModelTesterReports* current_ = nullptr;
    QtMessageHandler previous_;
};

// The program started, with the preferences and routings windows at hand,
// and every list model it shows watched by Qt's model tester.
class ItemModels : public UiTest {
protected:
    // Both windows are installed before a test calls startUp(), so that the program can open them
    // when asked.
    ItemModels() {
        WindowPrefs::install(application);
        WindowRoutings::install(application);
    }
    // The second pass picks up events that were posted while the first was at work.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // The tester goes with its model.
    void watch(QAbstractItemModel* model) {
        // In Warning mode a broken rule is written to the log and the test goes on, so one run can
        // collect several reports.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, model);
        ++watched;
    }
    void run(int ticks) {
        // The number of ticks is an upper limit: the loop ends early once the simulation timer is
        // off.
        for (int k = 0; k < ticks && timerRunning(TimerId::Sim); ++k) tick();
        settle();
    }

    ModelTesterReports log;
    int watched = 0;
};

TEST_F(ItemModels, EveryListKeepsQtsModelRulesWhileAScenarioRunsAndListsAreEdited) {
    startUp();
    watch(window().ListboxFlights->model());
    watch(window().ListboxConflicts->model());
    app().routingsDisplay(true);
    settle();
    ASSERT_NE(application.windowRoutings(), nullptr);
    // This model comes with the routings window, so it can be watched only after the window was
    // opened and the events were handled.
    watch(application.windowRoutings()->Listing->model());

    window().PushRunBrkCont->click();
    run(300);
    EXPECT_GT(app().ctrcycle, 0);
    // A scenario restart changes every list at once.
    choose(QStringLiteral("Fan"));
    settle();
    window().PushRunBrkCont->click();
    run(100);

    window().PushPrefs->click();
    settle();
    WindowPrefs* prefs = application.windowPrefs();
    ASSERT_NE(prefs, nullptr);
    for (const qint64 tab : {Corvane::kTabAircraft, Corvane::kTabAerodromes, Corvane::kTabFlights,
                             Corvane::kTabNavaids}) {
        watch(prefs->listOfTab(tab)->model());
    }
    for (const qint64 tab : {Corvane::kTabFlights, Corvane::kTabNavaids, Corvane::kTabAircraft}) {
        SCOPED_TRACE(tab);
        prefs->TabPrefs->setCurrentIndex(static_cast<int>(tab));
        settle();
        PrefsList* list = prefs->listOfTab(tab);
        const int rows = list->model()->rowCount();
        prefs->PushNew->click();
        settle();
        EXPECT_EQ(list->model()->rowCount(), rows + 1);
        // A new row may open a cell editor. If it does, text is entered and confirmed, so that an
        // edit goes through the model as well.
        if (QLineEdit* editor = list->cellEditor()) {
            QTest::keyClicks(editor, QStringLiteral("ZZ"));
            QTest::keyClick(editor, Qt::Key_Return);
            settle();
        }
        list->showSelection(0);
        // The row is selected in the window's list and in the program's own list, so that both
        // agree on what Delete is to remove.
        app().prefsListOfTab(tab)->selectRow(0);
        prefs->PushDelete->click();
        settle();
    }
    prefs->PushReset->click();
    settle();
    prefs->close();
    settle();
    window().PushRunBrkCont->click();
    run(50);

    // Two lists of the main window, one of the routings window and four of the preferences make
    // seven. A smaller number would mean that an empty report covers fewer models.
    EXPECT_EQ(watched, 7);
    EXPECT_TRUE(log.reports.isEmpty()) << log.reports.join(u'\n').toStdString();
}

// A row count read from the live list once let a view see rows that were
// never announced, and ask for rows that were already gone.
TEST(PrefsListRows, ChangeOnlyWithTheirAnnouncement) {
    Corvane::TextList list(3);
    list.addRow(QStringLiteral("1"));
    PrefsListModel model(list, {QStringLiteral("#"), QStringLiteral("A"), QStringLiteral("B")});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    list.addRow(QStringLiteral("2"));
    // The list holds two rows by now, but the model still answers with the count it took when it
    // was made.
    EXPECT_EQ(model.rowCount(), 1) << "a new row shows only once announced";
    EXPECT_FALSE(model.index(1, 0).isValid());
    model.refresh();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("2"));

    // The last row goes first, so that index 0 is still right for the second removal.
    list.removeRow(1);
    list.removeRow(0);
    EXPECT_EQ(model.rowCount(), 2) << "removed rows stay until announced";
    // The model still counts two rows while the list has none, so reading must give an invalid
    // value, and writing must be refused, instead of reaching past the end of the list.
    EXPECT_FALSE(model.index(1, 0).data().isValid());
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("x"), Qt::EditRole));
    model.refresh();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    // Both refreshes changed the number of rows and were told as resets, with no change of single
    // cells beside them.
    EXPECT_EQ(changes.count(), 0);
}

}  // namespace
}  // namespace cvn::testing
