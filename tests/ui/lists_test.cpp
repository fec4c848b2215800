/*
 * Checks that the flights and conflicts lists of the main window show the rows the application
 * logic holds, in its order. The tests click the run button, advance the simulation with tick(),
 * then compare the list's model with flightrows or conflictrows cell by cell. Sorting goes through
 * the logic as well: a heading press changes the logic's rows and direction, and the list must
 * follow. Row colours, clicks and scroll bars are checked on the laid-out widget itself.
 */
#include "ui/main/row_list.h"
#include "ui_fixture.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace cvn::testing {
namespace {

class Lists : public UiTest {
protected:
    void SetUp() override { startUp(); }

    void runToTheEnd() {
        QTest::mouseClick(window().PushRunBrkCont, Qt::LeftButton);
        // The tick limit keeps a run that does not end from hanging the test. The assertion below
        // leaves this helper only, so the calling test goes on after a failure.
        for (int ticks = 0; !app().fStop && ticks < 3000; ++ticks) tick();
        ASSERT_TRUE(app().fStop) << "the run did not end";
    }
    // Every cell the list shows is the logic's row cell.
    void expectShowsRows(RowList* list, const Column<QStringList>& rows) {
        // The counts must match first, since the loops go by the logic's count. Where a row has
        // fewer cells than the list has columns, value(c) gives an empty string, so the list must
        // show an empty cell there.
        ASSERT_EQ(list->rowModel()->rowCount(), rows.count());
        for (int r = 0; r < rows.count(); ++r) {
            for (int c = 0; c < list->rowModel()->columnCount(); ++c) {
                ASSERT_EQ(list->rowModel()->index(r, c).data().toString(), rows[r].value(c)) << r << "/" << c;
            }
        }
    }
    // The colour of a list's row background, in its blank column.
    QColor rowBackground(RowList* list, int row, int column) {
        // The viewport is grabbed rather than the whole list, because visualRect gives viewport
        // coordinates.
        const QImage shot = list->viewport()->grab().toImage();
        const QRect cell = list->visualRect(list->rowModel()->index(row, column));
        return shot.pixelColor(cell.center());
    }
};

TEST_F(Lists, FlightRowsFollowTheCyclesAndSortByHeading) {
    WindowMain& w = window();
    QTest::mouseClick(w.PushRunBrkCont, Qt::LeftButton);
    // The check of column 7 relies on these eight cycles to take the first row's flight out of
    // boarding.
    for (int k = 0; k < 8; ++k) tick();
    expectShowsRows(w.ListboxFlights, app().flightrows);
    EXPECT_NE(w.ListboxFlights->rowModel()->index(0, 7).data().toString(), QStringLiteral("boarding"));

    // The heading press sorts through the logic: altitude, ascending.
    w.ListboxFlights->horizontalHeader()->sectionClicked(10);
    EXPECT_EQ(app().flightcol, 10);
    expectShowsRows(w.ListboxFlights, app().flightrows);
    // Heading 10 sorts by cell 14 of the row, not by cell 10. Neighbours may be equal here.
    for (int r = 1; r < app().flightrows.count(); ++r) {
        EXPECT_LE(app().flightrows[r - 1][14].compare(app().flightrows[r][14], Qt::CaseInsensitive), 0);
    }
    // Later cycles keep the order by that column.
    tick();
    expectShowsRows(w.ListboxFlights, app().flightrows);
    EXPECT_EQ(app().flightcol, 10);
}

// A second press on the sorted heading of the window's list once left the
// order as it was.
TEST_F(Lists, ASecondPressOnTheSortedHeadingReversesTheOrder) {
    WindowMain& w = window();
    choose(QStringLiteral("Formation"));
    QTest::mouseClick(w.PushRunBrkCont, Qt::LeftButton);
    for (int k = 0; k < 8; ++k) tick();
    QHeaderView* heading = w.ListboxFlights->horizontalHeader();
    // "Altitude": ascending, then descending, then ascending again.
    for (const int order : {1, -1, 1}) {
        SCOPED_TRACE(order);
        heading->sectionClicked(10);
        EXPECT_EQ(app().flightcol, 10);
        EXPECT_EQ(app().flightrowdir[10], order);
        expectShowsRows(w.ListboxFlights, app().flightrows);
        for (int r = 1; r < app().flightrows.count(); ++r) {
            // Multiplying by the order turns both directions into one test: in descending order
            // "b" before "a" compares above zero, and times -1 that is below zero. Equal
            // neighbours would fail, so this scenario must give the flights different texts in
            // cell 14.
            const int comparison = app().flightrows[r - 1][14].compare(app().flightrows[r][14], Qt::CaseInsensitive);
            EXPECT_LT(comparison * order, 0) << r;
        }
    }
    // The cycles keep the direction chosen.
    heading->sectionClicked(10);
    // The loop ended on ascending, so the press above gives descending, and the next cycle must
    // not turn it back.
    tick();
    EXPECT_EQ(app().flightrowdir[10], -1);
    expectShowsRows(w.ListboxFlights, app().flightrows);

    // The conflicts list: "#" first descending, then ascending as texts.
    for (int ticks = 0; app().conflictrows.count() < 10 && ticks < 3000; ++ticks) tick();
    ASSERT_GE(app().conflictrows.count(), 10);
    // The sort compares texts, not numbers, so in descending order "9" comes first and "10" lands
    // next to "1". That is why the loop above waits for the tenth row.
    w.ListboxConflicts->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(w.ListboxConflicts->rowModel()->index(0, 0).data().toString(), QStringLiteral("9"));
    w.ListboxConflicts->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(app().conflictrowdir[0], 1);
    expectShowsRows(w.ListboxConflicts, app().conflictrows);
    EXPECT_EQ(w.ListboxConflicts->rowModel()->index(0, 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(w.ListboxConflicts->rowModel()->index(1, 0).data().toString(), QStringLiteral("10"));
}

TEST_F(Lists, RowsAlternateTheirBackgrounds) {
    WindowMain& w = window();
    // The blank column 13 shows the row's own colour.
    EXPECT_EQ(rowBackground(w.ListboxFlights, 0, 13), QColor(0xE0, 0xE8, 0xF0));
    EXPECT_EQ(rowBackground(w.ListboxFlights, 1, 13), QColor(Qt::white));
    EXPECT_EQ(rowBackground(w.ListboxFlights, 2, 13), QColor(0xE0, 0xE8, 0xF0));
    // Cell texts are not underlined, the headings are.
    EXPECT_TRUE(w.ListboxFlights->horizontalHeader()->font().underline());
    // The using declaration makes initStyleOption public, so the test can call it directly without
    // painting.
    struct Probe : RowPaintDelegate {
        using RowPaintDelegate::RowPaintDelegate;
        using RowPaintDelegate::initStyleOption;
    };
    const Probe probe(0x010203, 0x040506, 0x070809, 0x0A0B0C, nullptr);
    QStyleOptionViewItem option;
    // The underline is set beforehand, so the check shows that the delegate clears it. Row 1 is an
    // odd row and takes the second colour, 0x040506.
    option.font.setUnderline(true);
    probe.initStyleOption(&option, w.ListboxFlights->rowModel()->index(1, 1));
    EXPECT_FALSE(option.font.underline());
    EXPECT_EQ(option.backgroundBrush.color(), QColor(0x04, 0x05, 0x06));
}

TEST_F(Lists, ClickOnAFlightRowShowsItsDataBlock) {
    WindowMain& w = window();
    QTest::mouseClick(w.PushRunBrkCont, Qt::LeftButton);
    for (int k = 0; k < 4; ++k) tick();
    const qint64 items = app().ztype.count();
    const int row = 3;
    // The first cell holds the flight number counted from one, and the index is one less. A cell
    // of 4 gives flight 3, and the click must set blipctr to 3 * 100 + 3 = 303.
    const qint64 flight = app().flightrows[row][0].toLongLong() - 1;
    const QRect cell = w.ListboxFlights->visualRect(w.ListboxFlights->rowModel()->index(row, 2));
    QTest::mouseClick(w.ListboxFlights->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(app().blipctr, flight * 100 + 3);
    ASSERT_GT(app().ztype.count(), items);
    // The click appends to the z columns, so the colour at ubound() belongs to what it added.
    EXPECT_EQ(app().zcol[app().zcol.ubound()], app().colorange);
    EXPECT_EQ(w.ListboxFlights->selectionModel()->selectedRows().value(0).row(), row);
}

TEST_F(Lists, ConflictRowsOfAWholeRunWithTheLastRowsInView) {
    choose(QStringLiteral("Formation"));
    WindowMain& w = window();
    runToTheEnd();
    const int rows = static_cast<int>(app().conflictrows.count());
    ASSERT_GT(rows, 14);
    expectShowsRows(w.ListboxConflicts, app().conflictrows);
    EXPECT_EQ(w.ListboxConflicts->rowModel()->index(0, 0).data().toString(), QStringLiteral("1"));
    // The last row is in view, with the scroll bar to reach the first.
    EXPECT_TRUE(w.ListboxConflicts->verticalScrollBar()->isVisible());
    EXPECT_EQ(w.ListboxConflicts->verticalScrollBar()->value(), w.ListboxConflicts->verticalScrollBar()->maximum());
    EXPECT_GT(w.ListboxConflicts->verticalScrollBar()->value(), 0);
    const QRect last = w.ListboxConflicts->visualRect(w.ListboxConflicts->rowModel()->index(rows - 1, 0));
    EXPECT_TRUE(w.ListboxConflicts->viewport()->rect().contains(last));
    EXPECT_EQ(app().mainWin.fieldTotalText, w.FieldTotal->text());
    EXPECT_EQ(w.FieldFound->text(), QString::number(app().ctrconf));
    EXPECT_EQ(w.FieldSolved->text(), QString::number(app().ctrsol));
    EXPECT_EQ(w.FieldACAS->text(), QString::number(app().ctracas));

    // A heading press sorts by that column; the list shows the new order.
    w.ListboxConflicts->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(app().conflictcol, 0);
    expectShowsRows(w.ListboxConflicts, app().conflictrows);
    EXPECT_EQ(w.ListboxConflicts->rowModel()->index(0, 0).data().toString(), QStringLiteral("9"));

    // A new start empties the list; Stop clears the selection.
    QTest::mouseClick(w.PushRunBrkCont, Qt::LeftButton);
    EXPECT_EQ(w.ListboxConflicts->rowModel()->rowCount(), 0);
    for (int ticks = 0; app().conflictrows.count() < 3 && ticks < 3000; ++ticks) tick();
    ASSERT_GE(w.ListboxConflicts->rowModel()->rowCount(), 3);
    // Row 2 is the third row, which is why the loop above waits for three conflicts.
    w.ListboxConflicts->selectRow(2);
    ASSERT_FALSE(w.ListboxConflicts->selectionModel()->selectedRows().isEmpty());
    QTest::mouseClick(w.PushStop, Qt::LeftButton);
    EXPECT_TRUE(w.ListboxConflicts->selectionModel()->selectedRows().isEmpty());
}

TEST_F(Lists, ManyFlightsShowTheScrollBar) {
    WindowMain& w = window();
    // The flights of the start scenario fit, so the bar seen later is due to the larger scenario.
    EXPECT_FALSE(w.ListboxFlights->verticalScrollBar()->isVisible());
    choose(QStringLiteral("Formation"));
    ASSERT_GT(app().flightrows.count(), 14);
    // The list lays its rows out at the next event passes.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.ListboxFlights->verticalScrollBar()->isVisible());
    expectShowsRows(w.ListboxFlights, app().flightrows);
}

}  // namespace
}  // namespace cvn::testing
