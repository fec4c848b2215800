#include "menu_fixture.h"
#include "ui/main/row_list.h"

#include <QHeaderView>
#include <QScrollBar>

namespace cvn::testing {
namespace {

// Lists of 12, 14, 15 and 30 rows: a list shows its scroll bar exactly when
// its rows do not fit, and every row can be brought wholly into view.
class ListRows : public MenuTest {
protected:
    void SetUp() override { startUp(); }

    static void fill(Column<QStringList>& rows, int count, int columns) {
        rows.clear();
        for (int r = 0; r < count; ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c) cells << QString::number(r + 1);
            rows.append(cells);
        }
    }

    // The routings list of the first flights only, with as many route points
    // as make the rows asked for, placed and sized by the logic.
    WindowRoutings* routingsOf(int rows) {
        constexpr int flights = 3;
        app().routectr.resize(flights - 1);
        for (int f = 0; f < flights; ++f) app().routectr[f] = (rows - flights) / flights + (f < (rows - flights) % flights);
        app().routingsDisplay(true);
        QCoreApplication::processEvents();
        return application.windowRoutings();
    }

    static bool wholeInView(const RowList& list, int row) {
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        return cell.isValid() && list.viewport()->rect().contains(cell);
    }
    static bool rowsFit(const RowList& list) {
        const int rows = list.model()->rowCount();
        return rows == 0 || rows * list.rowHeight(0) <= list.viewport()->height();
    }
    // Every row scrolled to shows whole; the scroll bar shows when needed.
    static void expectEveryRowReachable(RowList& list, int rows) {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(list.model()->rowCount(), rows);
        EXPECT_EQ(list.verticalScrollBar()->isVisible(), !rowsFit(list));
        for (int row = 0; row < rows; ++row) {
            list.scrollTo(list.model()->index(row, 0));
            EXPECT_TRUE(wholeInView(list, row)) << "row " << row << " of " << rows;
        }
    }
};

constexpr int kRowCounts[] = {12, 14, 15, 30};

TEST_F(ListRows, FlightsListReachesEveryRow) {
    RowList& list = *window().ListboxFlights;
    for (int rows : kRowCounts) {
        SCOPED_TRACE(rows);
        fill(app().flightrows, rows, 15);
        window().viewChanged(ViewChange::FlightList, 0);
        expectEveryRowReachable(list, rows);
    }
    // The list's own height holds fewer than twelve rows: the scroll bar
    // does not wait for a fifteenth.
    fill(app().flightrows, 12, 15);
    window().viewChanged(ViewChange::FlightList, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
}

TEST_F(ListRows, ConflictsListReachesEveryRowAndShowsItsLastOne) {
    RowList& list = *window().ListboxConflicts;
    for (int rows : kRowCounts) {
        SCOPED_TRACE(rows);
        fill(app().conflictrows, rows, 10);
        window().viewChanged(ViewChange::ConflictRow, rows - 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(wholeInView(list, rows - 1));
        expectEveryRowReachable(list, rows);
    }
}

TEST_F(ListRows, RoutingsListHoldsItsRowsAtTwelvePixelsEach) {
    for (int rows : kRowCounts) {
        SCOPED_TRACE(rows);
        WindowRoutings* routings = routingsOf(rows);
        ASSERT_NE(routings, nullptr);
        RowList& list = *routings->Listing;
        EXPECT_EQ(list.height(), rows * 12 + 18);
        EXPECT_EQ(list.rowHeight(0), 12);
        // The height made for the rows holds them all, without a scroll bar.
        EXPECT_TRUE(rowsFit(list));
        expectEveryRowReachable(list, rows);
    }
}

// The window used to keep the height of its longest list after the list
// got shorter.
TEST_F(ListRows, RoutingsWindowShrinksWithItsList) {
    for (int rows : {30, 12}) {
        SCOPED_TRACE(rows);
        WindowRoutings* routings = routingsOf(rows);
        ASSERT_NE(routings, nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(routings->centralWidget()->height(), rows * 12 + 18 + 28);
        const QWidget* bar = routings->menuWidget();
        EXPECT_EQ(routings->height(),
                  routings->centralWidget()->height() + (bar != nullptr && bar->isVisible() ? bar->height() : 0));
    }
}

TEST_F(ListRows, RoutingsListCutToTheScreenScrollsToEveryRow) {
    platform.screen = QSize(1920, 300);
    WindowRoutings* routings = routingsOf(30);
    ASSERT_NE(routings, nullptr);
    RowList& list = *routings->Listing;
    // Cut so far that the window fits with what the desktop adds to its
    // content: the menu bar and the frame.
    const int added = routings->frameGeometry().height() - routings->centralWidget()->height();
    EXPECT_EQ(list.height(), 300 - 39 - added - 28);
    EXPECT_FALSE(rowsFit(list));
    expectEveryRowReachable(list, 30);
}

// A restart used to leave the flights list where it was scrolled to, its
// first flights out of view.
TEST_F(ListRows, RestartShowsTheFlightsFromTheFirst) {
    choose(QStringLiteral("Formation"));
    RowList& list = *window().ListboxFlights;
    QCoreApplication::processEvents();
    list.scrollToBottom();
    ASSERT_GT(list.verticalScrollBar()->value(), 0);
    app().App10Start();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(wholeInView(list, 0));
}

}  // namespace
}  // namespace cvn::testing
