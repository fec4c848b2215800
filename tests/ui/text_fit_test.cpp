/*
 * Measures whether the texts of the main, routings and preferences windows fit into the room their
 * widgets leave them. The free functions ask the widget's style for that room, and the check
 * methods of the fixture compare it with the text measured in the widget's font. A text that does
 * not fit is recorded in misfits_ and fails nothing at once, so a test can go through whole
 * scenarios and report everything together. A test that uses the checks therefore has to end by
 * expecting misfits_ to be empty. The windows must be open and laid out before they are measured.
 */
#include "menu_fixture.h"
#include "ui/main/row_list.h"
#include "ui/main/widget_kit.h"
#include "ui/prefs/prefs_list.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <map>

namespace cvn::testing {
namespace {

// What the style leaves of a list cell for its text: the column less the
// grid line and the text margin on either side.
double cellRoom(const QTableView& list, int column) {
    // Qt's item views keep the style's focus margin plus one pixel free on each side of a cell's
    // text. With a metric of 2, a column of 50 with a grid leaves 50 - 1 - 2 * 3 = 43.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return list.columnWidth(column) - (list.showGrid() ? 1 : 0) - 2 * margin;
}

// A heading has margins of its own and gives up nothing for the grid line, so a column can be wide
// enough for its cells and still cut its heading, or the other way round.
double headingRoom(const QTableView& list, int column) {
    const QHeaderView* header = list.horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return list.columnWidth(column) - 2 * margin;
}

// A control named by its place in its window.
QString placeOf(const QWidget& control) {
    // The place becomes part of the key in misfits_. Without it all labels of a window would share
    // one entry and only the widest misfit among them would be reported.
    const QPoint place = control.mapTo(control.window(), QPoint());
    return QStringLiteral(" at %1,%2").arg(place.x()).arg(place.y());
}

QRectF fieldTextRoom(const QLineEdit& field) {
    // The widget's own way of filling this option is protected, so the parts that matter for the
    // rectangle are set by hand here and in the two functions below.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    // A field without a frame has more room for its text, so its line width has to be zero.
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    // The line edit keeps two pixels free on either side of its text, one
    // above and below it.
    return QRectF(field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field)).adjusted(2, 1, -2, -1);
}

double fieldRoom(const QLineEdit& field) { return fieldTextRoom(field).width(); }

// As text, such as 185,115 45x16, a failed comparison shows both rectangles in readable form.
QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

// Where the style draws a pop-up's selected text, and a button's caption.
QRect popupTextRoom(const QComboBox& popup) {
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.rect = popup.rect();
    // The style may place the text differently for an editable or frameless pop-up, so both
    // settings are passed on.
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    return popup.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup);
}

// Gives the area inside the button's border, which is smaller than the button itself.
QRect buttonTextRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The texts seen that do not show whole: the widest one of each control or
// column.
struct Misfit {
    QString text;
    double needs = 0;
    double room = 0;
};

class TextFit : public MenuTest {
protected:
    // Call this only for a text already found not to fit: merely looking up the entry creates it,
    // and any entry fails the test.
    void misfit(const QString& where, const QString& text, double needs, double room) {
        Misfit& widest = misfits_[where];
        // A new entry needs 0 px, so the first text always replaces it. After that only a wider
        // one does: 52 px replaces 48, while another text of 52 changes nothing.
        if (needs > widest.needs) widest = Misfit{text, needs, room};
    }

    // The cells in the list's font without the headings' underline, or in
    // the font that the list draws each cell in.
    void checkCells(const QTableView& list, const QString& name,
                    const std::function<QFont(int row, int column)>& cellFont = {}) {
        QFont font = list.font();
        font.setUnderline(false);
        const QAbstractItemModel* model = list.model();
        for (int column = 0; column < model->columnCount(); ++column) {
            // A hidden column has width 0, so each of its texts would count as a misfit though
            // nobody sees it.
            if (list.isColumnHidden(column)) continue;
            const double room = cellRoom(list, column);
            // Rows come from the model, so those scrolled out of sight are measured as well.
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, column).data().toString();
                // An empty cellFont means one font for all cells. Widths are fractional, so an
                // overflow of less than a pixel is found too.
                const double needs = QFontMetricsF(cellFont ? cellFont(row, column) : font).horizontalAdvance(text);
                if (needs > room) misfit(name + QStringLiteral(" column %1").arg(column), text, needs, room);
            }
        }
    }

    void checkHeadings(const QTableView& list, const QString& name) {
        // The header is a widget with its own font, which may differ from that of the cells.
        const QFontMetricsF metrics(list.horizontalHeader()->font());
        const QAbstractItemModel* model = list.model();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (list.isColumnHidden(column)) continue;
            const QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            const double needs = metrics.horizontalAdvance(text);
            const double room = headingRoom(list, column);
            if (needs > room) misfit(name + QStringLiteral(" heading %1").arg(column), text, needs, room);
        }
    }

    void checkLabel(const QLabel& label, const QString& name) {
        const QRect room = label.contentsRect();
        const QFontMetricsF metrics(label.font());
        const QString text = label.text();
        // A label without text cannot be cut off, even if it is lower than a line of its font.
        if (text.isEmpty()) return;
        // Wrapped text is laid out within the label's width and grows downwards, so its total
        // height matters too. With lines of 14 px, a label 30 px high holds two lines (28) but not
        // three (42).
        const QRectF needs = label.wordWrap()
                                 ? metrics.boundingRect(QRectF(room), Qt::TextWordWrap | label.alignment(), text)
                                 : metrics.boundingRect(QRectF(room), Qt::TextSingleLine | label.alignment(), text);
        if (needs.width() > room.width() || metrics.height() > room.height() ||
            (label.wordWrap() && needs.height() > room.height())) {
            // Only widths are recorded, also when the height was the reason, so a listed label may
            // need less width than it has.
            misfit(name + placeOf(label), text, needs.width(), room.width());
        }
    }

    // Compares the width only; checkRoom() covers the height as well.
    void checkField(const QLineEdit& field, const QString& name) {
        const double needs = QFontMetricsF(field.font()).horizontalAdvance(field.text());
        const double room = fieldRoom(field);
        if (needs > room) misfit(name + placeOf(field), field.text(), needs, room);
    }

    // A text in the room a control's style leaves for it, in width and in
    // height.
    void checkRoom(const QWidget& control, const QString& name, const QString& text, const QRectF& room) {
        const QFontMetricsF metrics(control.font());
        const double width = metrics.horizontalAdvance(text);
        if (width > room.width()) misfit(name + placeOf(control), text, width, room.width());
        // Height has its own key, so a control that is both too narrow and too low appears twice
        // in the list.
        if (metrics.height() > room.height()) {
            misfit(name + QStringLiteral(" height") + placeOf(control), text, metrics.height(), room.height());
        }
    }

    void checkMainWindow() {
        WindowMain& w = window();
        checkCells(*w.ListboxFlights, QStringLiteral("flights list"));
        checkCells(*w.ListboxConflicts, QStringLiteral("conflicts list"));
        for (const QLabel* label : w.findChildren<QLabel*>()) {
            // Labels out of sight are passed over. As this method runs again after every tick, one
            // that appears during the run is caught then.
            if (label->isVisible()) checkLabel(*label, QStringLiteral("main window label"));
        }
        for (const QLineEdit* field : w.findChildren<QLineEdit*>()) {
            if (field->isVisible()) checkField(*field, QStringLiteral("main window field"));
        }
        // The routings window may be closed, in which case its list is simply left out;
        // runWhileChecking() opens it beforehand.
        if (const WindowRoutings* routings = application.windowRoutings()) {
            checkCells(*routings->Listing, QStringLiteral("routings list"));
        }
    }

    // Checks before the start, after each tick and once more at the end, because times, flights
    // and conflicts change during the run and a text may be too wide for a single tick only. An
    // assertion in here leaves this method but not the test that called it.
    void runWhileChecking(const QString& scenario) {
        // Switzerland is already selected after the start, and choosing it again would be no
        // change.
        if (scenario != app().selectedSceneText()) choose(scenario);
        ASSERT_EQ(app().selectedSceneText(), scenario);
        app().routingsDisplay(true);
        // The routings window gets its layout through the event loop, so its columns are measured
        // only after this.
        QCoreApplication::processEvents();
        checkMainWindow();
        window().PushRunBrkCont->click();
        // A scenario ends by setting fStop. The limit of 3000 ticks turns one that never ends into
        // a failure instead of a hang.
        for (int ticks = 0; !app().fStop && ticks < 3000; ++ticks) {
            tick();
            checkMainWindow();
        }
        ASSERT_TRUE(app().fStop) << scenario.toStdString() << " did not end";
        checkMainWindow();
    }

    // Gives one line for each entry, sorted by key because the map is. A line reads like: flights
    // list column 2: "text" needs 52 px, has 48.
    QString misfitList() const {
        QString listed;
        for (const auto& [where, widest] : misfits_) {
            listed += QStringLiteral("%1: \"%2\" needs %3 px, has %4\n")
                          .arg(where, widest.text)
                          .arg(widest.needs)
                          .arg(widest.room);
        }
        return listed;
    }

    // Collects over all scenarios of one test. Each test has its own fixture object, so the map
    // starts out empty.
    std::map<QString, Misfit> misfits_;
};

TEST_F(TextFit, EveryTextOfEveryScenarioShowsWhole) {
    startUp();
    for (const char* scenario : {"Switzerland", "Fan", "Crossing", "Box", "Opposite", "Star", "Formation", "Random"}) {
        SCOPED_TRACE(scenario);
        runWhileChecking(QString::fromUtf8(scenario));
    }
    const WindowMain& w = window();
    // checkMainWindow() leaves the headings out, so they are measured here, once for all the runs.
    checkHeadings(*w.ListboxFlights, QStringLiteral("flights list"));
    checkHeadings(*w.ListboxConflicts, QStringLiteral("conflicts list"));
    // The window opened during the runs must still be there, as its list is read next.
    ASSERT_NE(application.windowRoutings(), nullptr);
    checkHeadings(*application.windowRoutings()->Listing, QStringLiteral("routings list"));
    EXPECT_TRUE(misfits_.empty()) << misfits_.size() << " texts do not show whole:\n"
                                  << misfitList().toStdString();
}

TEST_F(TextFit, TheWindowsUseTheNarrowSansAtTheLayoutsSizes) {
    startUp();
    const WindowMain& w = window();
    // QFontInfo names the font really in use rather than the one asked for, so a silent substitute
    // for a missing font is noticed.
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), kProgramFontFamily);
    EXPECT_EQ(QFontInfo(w.ListboxFlights->font()).family(), kProgramFontFamily);
    EXPECT_EQ(QFontInfo(w.LabelXSW->font()).family(), kProgramFontFamily);
    EXPECT_EQ(w.ListboxFlights->font().pixelSize(), 9);
    EXPECT_EQ(w.LabelXSW->font().pixelSize(), 10);
    EXPECT_EQ(w.LabelInterval->font().pixelSize(), 8);
}

// The preferences window's fields, pop-ups and Reset stand at the layout's
// places and heights, and their texts show whole there.
TEST_F(TextFit, PreferencesControlsHoldTheirTextsAtTheLayoutsHeights) {
    startUp();
    window().PushPrefs->click();
    QCoreApplication::processEvents();
    WindowPrefs* prefs = application.windowPrefs();
    ASSERT_NE(prefs, nullptr);
    // The rectangle is meant relative to the central widget, not to the whole window.
    struct Place {
        const QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {prefs->FieldSpeed, {185, 115, 45, 16}},   {prefs->FieldAside, {185, 246, 45, 16}},
        {prefs->FieldTurn, {185, 146, 45, 16}},    {prefs->FieldLvlch, {185, 176, 45, 16}},
        {prefs->FieldAhead, {185, 216, 45, 16}},   {prefs->PopupScenarios, {185, 76, 170, 18}},
        {prefs->PopupRules, {185, 76, 80, 18}},    {prefs->PopupOrder, {185, 106, 80, 18}},
        {prefs->PushReset, {302, 106, 76, 18}},
    };
    for (const Place& place : places) {
        // PopupScenarios and PopupRules are both expected at 185,76, so the trace names the
        // control along with its place.
        SCOPED_TRACE(place.control->objectName().toStdString() + placeOf(*place.control).toStdString());
        // Taken from the central widget, so a menu bar above it does not shift the figures.
        const QRect shown(place.control->mapTo(prefs->centralWidget(), QPoint()), place.control->size());
        EXPECT_EQ(rectText(shown), rectText(place.rect));
    }

    // Every value a field takes: the bounds and the widest speed.
    for (QLineEdit* field : {prefs->FieldTurn, prefs->FieldLvlch, prefs->FieldAhead, prefs->FieldAside,
                             prefs->FieldSpeed}) {
        // The three-digit values differ in their digits, because a font need not give all digits
        // the same width; 1000 is the longest.
        for (const char* value : {"5", "60", "500", "1000", "999", "888"}) {
            field->setText(QString::fromLatin1(value));
            checkRoom(*field, QStringLiteral("preferences field"), field->text(), fieldTextRoom(*field));
        }
    }
    for (const QComboBox* popup : {prefs->PopupScenarios, prefs->PopupRules, prefs->PopupOrder}) {
        // With an empty pop-up the loop below would pass without having checked anything.
        ASSERT_GT(popup->count(), 0);
        // Any row can become the selected text, so all of them are held against the room of the
        // closed pop-up.
        for (int row = 0; row < popup->count(); ++row) {
            checkRoom(*popup, QStringLiteral("preferences pop-up"), popup->itemText(row), popupTextRoom(*popup));
        }
    }
    checkRoom(*prefs->PushReset, QStringLiteral("Reset"), prefs->PushReset->text(), buttonTextRoom(*prefs->PushReset));
    EXPECT_TRUE(misfits_.empty()) << misfitList().toStdString();
}

// Every heading and every cell of the preferences window's lists shows
// whole, for every scenario, and the row numbers do up to 999.
TEST_F(TextFit, PreferencesListsShowEveryHeadingAndCellWhole) {
    startUp();
    for (const char* scenario : {"Switzerland", "Fan", "Crossing", "Box", "Opposite", "Star", "Formation", "Random"}) {
        SCOPED_TRACE(scenario);
        // Needed only when the scenario is not yet selected, as Switzerland is on the first round.
        if (QString::fromUtf8(scenario) != app().selectedSceneText()) choose(QString::fromUtf8(scenario));
        window().PushPrefs->click();
        QCoreApplication::processEvents();
        WindowPrefs* prefs = application.windowPrefs();
        ASSERT_NE(prefs, nullptr);
        if (QString::fromUtf8(scenario) == QStringLiteral("Random")) {
            Corvane::TextList& navaids = app().prefsWin.ListboxNavaids;
            while (navaids.rowCount() < 999) navaids.addRow(QString::number(navaids.rowCount() + 1));
            // The window was opened before the rows were added, so it has to be filled again from
            // the application's list.
            prefs->showData();
        }
        for (const PrefsList* list : {prefs->ListboxAircraft, prefs->ListboxAD, prefs->ListboxFlights,
                                      prefs->ListboxNavaids}) {
            // The heading of column 1 tells the lists apart in the report.
            const QString name =
                QStringLiteral("preferences list ") + list->model()->headerData(1, Qt::Horizontal).toString();
            // These lists can draw cells in different fonts, so each cell is measured in its own.
            // The function is used only during this call, while the list exists.
            checkCells(*list, name, [list](int row, int column) { return list->cellFont(row, column); });
            checkHeadings(*list, name);
        }
        checkHeadings(*prefs->ListboxEmer, QStringLiteral("emergencies list"));
        checkHeadings(*prefs->ListboxRest, QStringLiteral("restrictions list"));
        // The window is closed and the events are run, so that the next round opens it anew on the
        // tables of the next scenario.
        prefs->close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(misfits_.empty()) << misfits_.size() << " texts do not show whole:\n"
                                  << misfitList().toStdString();
}

TEST_F(TextFit, SpeedExplanationOfThePreferencesWrapsWithinItsLabel) {
    startUp();
    // The values cover the smallest speed, the step from 60 to 61 and two long ones, since the
    // explanation depends on the number.
    for (qint64 speed : {1, 60, 61, 959, 999}) {
        SCOPED_TRACE(speed);
        // Set before the window is opened, so the explanation is built for this speed.
        app().simspeed = speed;
        window().PushPrefs->click();
        QCoreApplication::processEvents();
        WindowPrefs* prefs = application.windowPrefs();
        ASSERT_NE(prefs, nullptr);
        // checkLabel() allows several lines only for a label that wraps; otherwise it would
        // measure the explanation as a single line.
        EXPECT_TRUE(prefs->LabelSimSpeed->wordWrap());
        EXPECT_TRUE(prefs->LabelSimSpeed->text().contains(QStringLiteral("second")));
        checkLabel(*prefs->LabelSimSpeed, QStringLiteral("speed explanation"));
        prefs->close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(misfits_.empty()) << misfitList().toStdString();
}

}  // namespace
}  // namespace cvn::testing
