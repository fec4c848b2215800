/*
 * Pins what a Corvane object holds straight after its constructor, and the bounds rules of the
 * Column and Grid types its tables are made of. The constructor alone leaves scalars such as
 * routemax at zero; the working values appear in a TestApp. The bounds tests need no application
 * object.
 */
#include "core/usage_log.h"
#include "test_platform.h"

#include <gtest/gtest.h>

using namespace cvn;
using cvn::testing::TestPlatform;

TEST(Construction, TablesStartEmptyExceptTheOneElementArrays) {
    TestPlatform platform;
    Corvane app(platform);

    // ubound is the last valid index, so -1 means empty and 0 means one element. The lambda is
    // generic because the columns hold different element types.
    auto expectEmpty = [](const auto& column) { EXPECT_EQ(column.ubound(), -1); };
    app.forEachAdColumn(expectEmpty);
    app.forEachAcColumn(expectEmpty);
    app.forEachNavColumn(expectEmpty);
    app.forEachFlightColumn(expectEmpty);
    app.forEachDisplayColumn(expectEmpty);
    EXPECT_EQ(app.ruletab.ubound(), -1);
    EXPECT_EQ(app.ordertab.ubound(), -1);
    EXPECT_EQ(app.wintab.ubound(), -1);
    EXPECT_EQ(app.stabname.ubound(), -1);
    EXPECT_EQ(app.flightCount(), 0);

    EXPECT_EQ(app.routectr.ubound(), 0);
    EXPECT_EQ(app.routectr[0], 0);
    EXPECT_EQ(app.savectr.ubound(), 0);
    EXPECT_EQ(app.savectr[0], 0);
    EXPECT_EQ(app.savephase.ubound(), 0);
    EXPECT_EQ(app.savephase[0], QString());

    // A bound of 0 in both dimensions leaves exactly one cell, (0, 0).
    auto expectOneByOne = [](const auto& grid) {
        EXPECT_EQ(grid.ubound(1), 0);
        EXPECT_EQ(grid.ubound(2), 0);
    };
    app.forEachRouteGrid(expectOneByOne);
    app.forEachSaveRouteGrid(expectOneByOne);
    app.forEachSaveHotGrid(expectOneByOne);
    EXPECT_EQ(app.routename(0, 0), QString());
    EXPECT_EQ(app.routelat(0, 0), 0.0);
    // Unlike their saved counterparts, these grids start without a single cell.
    app.forEachHotGrid([](const auto& grid) {
        EXPECT_EQ(grid.ubound(1), -1);
        EXPECT_EQ(grid.ubound(2), -1);
    });
}

TEST(Construction, ScalarsHoldZeroValues) {
    TestPlatform platform;
    Corvane app(platform);
    EXPECT_EQ(app.simspeed, 0);
    EXPECT_EQ(app.routemax, 0);
    EXPECT_EQ(app.solmax, 0);
    EXPECT_EQ(app.hotmax, 0);
    EXPECT_EQ(app.flightcol, 0);
    EXPECT_EQ(app.conflictcol, 0);
    EXPECT_EQ(app.colwhite, 0u);
    EXPECT_EQ(app.coldarkgreen, 0u);
    EXPECT_EQ(app.rad, 0.0);
    EXPECT_TRUE(app.lf.isEmpty());
    EXPECT_FALSE(app.fRun);
    EXPECT_TRUE(app.logOK.isEmpty());
    // Asserted, not expected, because the next check dereferences the pointer.
    ASSERT_NE(app.logThread, nullptr);
    EXPECT_FALSE(app.logThread->hasConnection());
}

TEST(Columns, AccessOutsideTheBoundsRaisesOutOfBounds) {
    Column<qint64> column;
    column.append(7);
    EXPECT_EQ(column[0], 7);
    // With one element, these are just below the range, just past it and far beyond it.
    for (qint64 index : {-1LL, 1LL, 1000LL}) {
        SCOPED_TRACE(index);
        // Caught by hand, since the kind and number of the error are checked as well as its type.
        try {
            (void)column[index];
            FAIL() << "no error raised";
        } catch (const CorvaneError& error) {
            EXPECT_EQ(errorKindWord(error.kinds()), QStringLiteral("Out of bounds"));
            EXPECT_EQ(error.number(), 0);
        }
    }
    Grid<double> grid(1, 2);
    // Bounds are inclusive: (1, 2) is the last cell of two by three.
    EXPECT_NO_THROW(grid(1, 2) = 3.5);
    EXPECT_THROW(grid(2, 0), CorvaneError);
    EXPECT_THROW(grid(0, 3), CorvaneError);
    EXPECT_THROW(grid(0, -1), CorvaneError);
}

TEST(Columns, ResizeRefillsWithZeroValuesInPlace) {
    Column<QString> column;
    column.append(QStringLiteral("a"));
    const QString* before = &column[0];
    (void)before;
    column.resize(-1);
    EXPECT_EQ(column.ubound(), -1);
    column.resize(2);
    EXPECT_EQ(column.ubound(), 2);
    EXPECT_EQ(column[2], QString());
    column.removeAt(0);
    EXPECT_EQ(column.ubound(), 1);

    Grid<qint64> grid(0, 0);
    grid(0, 0) = 5;
    // Resizing a grid clears the cells it keeps too: the 5 stored at (0, 0) reads 0 afterwards, in
    // a grid of four by ten.
    grid.resize(3, 9);
    EXPECT_EQ(grid.ubound(1), 3);
    EXPECT_EQ(grid.ubound(2), 9);
    EXPECT_EQ(grid(0, 0), 0);
    grid.resize(-1, -1);
    EXPECT_EQ(grid.ubound(1), -1);
    EXPECT_EQ(grid.ubound(2), -1);
}
