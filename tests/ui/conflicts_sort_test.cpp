#include "test_platform.h"

#include <gtest/gtest.h>

namespace cvn::testing {
namespace {

class ConflictsSort : public ::testing::Test {
protected:
    ConflictsSort() { t.app.conflictcol = -1; }

    // Appends a row as the cycle writes it: running number, flights, and
    // the candidate number 100 + the row number to follow the rows.
    void addRow(const QString& flights) {
        QStringList cells(Corvane::kConflictCells);
        cells[0] = QString::number(t.app.conflictrows.count() + 1);
        cells[1] = flights;
        t.app.conflictrows.append(cells);
        t.app.conflictsol.append(100 + t.app.conflictrows.count());
    }
    QStringList column(qint64 c) {
        QStringList texts;
        for (qint64 r = 0; r <= t.app.conflictrows.ubound(); ++r) texts.append(t.app.conflictrows[r][c]);
        return texts;
    }

    TestApp t;
};

TEST_F(ConflictsSort, RunningNumbersSortAsTexts) {
    for (int k = 0; k < 12; ++k) addRow(QStringLiteral("AB1/CD2"));
    // The first press on "#" sorts descending.
    t.app.sortConflictColumn(0);
    EXPECT_EQ(column(0), QStringList({"9", "8", "7", "6", "5", "4", "3", "2", "1", "12", "11", "10"}));
    EXPECT_EQ(t.app.conflictcol, 0);
    // Its key: the cell text and 999 - n.
    EXPECT_EQ(t.app.conflictrows[0][9], QStringLiteral("9990"));
    // The candidate numbers move with their rows.
    for (qint64 r = 0; r < 12; ++r) EXPECT_EQ(t.app.conflictsol[r], 100 + t.app.conflictrows[r][0].toLongLong());

    t.app.conflictrowdir[0] = 1;
    t.app.sortConflictColumn(0);
    EXPECT_EQ(column(0), QStringList({"1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(t.app.conflictrows[3][9], QStringLiteral("12012"));
}

TEST_F(ConflictsSort, EqualTextsKeepRowOrderInBothDirections) {
    addRow(QStringLiteral("XYZ2/ABC1"));
    addRow(QStringLiteral("ABC1/XYZ2"));
    addRow(QStringLiteral("abc1/xyz2"));
    addRow(QStringLiteral("ABC1/XYZ2"));
    t.app.sortConflictColumn(0);
    // Another column than the last one sorts ascending.
    t.app.sortConflictColumn(1);
    EXPECT_EQ(t.app.conflictrowdir[1], 1);
    EXPECT_EQ(column(0), QStringList({"2", "3", "4", "1"}));
    EXPECT_EQ(t.app.conflictrows[0][9], QStringLiteral("ABC1/XYZ2002"));

    // The same column again keeps the direction the list holds for it.
    t.app.conflictrowdir[1] = -1;
    t.app.sortConflictColumn(1);
    EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(t.app.conflictrows[1][9], QStringLiteral("ABC1/XYZ2997"));
}

// A second press on the sorted heading once left its direction as it was.
TEST_F(ConflictsSort, APressOnTheSortedHeadingReversesItsDirection) {
    for (int k = 0; k < 12; ++k) addRow(k % 2 == 0 ? QStringLiteral("AB1/CD2") : QStringLiteral("EF3/GH4"));
    const QStringList descendingNumbers = {"9", "8", "7", "6", "5", "4", "3", "2", "1", "12", "11", "10"};
    const QStringList ascendingNumbers = {"1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9"};
    struct Press {
        qint64 column;
        qint64 direction;
        QStringList order;
    };
    const Press presses[] = {
        {0, -1, descendingNumbers},  // the first press on "#": descending
        {0, 1, ascendingNumbers},
        {0, -1, descendingNumbers},
        {1, 1, {"1", "3", "5", "7", "9", "11", "2", "4", "6", "8", "10", "12"}},
        {1, -1, {"2", "4", "6", "8", "10", "12", "1", "3", "5", "7", "9", "11"}},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(::testing::Message() << "column " << press.column << " direction " << press.direction);
        t.app.ListboxConflicts_HeaderPressed(press.column);
        EXPECT_EQ(t.app.conflictcol, press.column);
        EXPECT_EQ(t.app.conflictrowdir[press.column], press.direction);
        EXPECT_EQ(column(0), press.order);
        for (qint64 r = 0; r < 12; ++r) EXPECT_EQ(t.app.conflictsol[r], 100 + t.app.conflictrows[r][0].toLongLong());
    }
    // The key column's own heading sorts nothing.
    t.app.ListboxConflicts_HeaderPressed(9);
    EXPECT_EQ(t.app.conflictcol, 1);
    EXPECT_EQ(t.app.conflictrowdir[1], -1);
}

TEST_F(ConflictsSort, NewRowsFollowTheChosenColumn) {
    t.app.App04Tables();
    t.app.pScenario = QStringLiteral("Box");
    t.app.App10Start();
    ASSERT_EQ(t.app.conflictcol, -1);
    t.app.hotspotlat = 46.5;
    t.app.hotspotlong = 7.25;
    t.app.hotspotdist = 3;
    t.app.flightstatus[1] = QStringLiteral("TMA");
    t.app.App72UpdateConflicts(0, 1, 0);
    t.app.App72UpdateConflicts(0, 1, 0);
    t.app.sortConflictColumn(0);
    t.app.App72UpdateConflicts(0, 1, 0);
    // Descending by "#": the new row 3 stands first.
    EXPECT_EQ(column(0), QStringList({"3", "2", "1"}));
    // A scenario start forgets the sort.
    t.app.App10Start();
    EXPECT_EQ(t.app.conflictcol, -1);
    EXPECT_EQ(t.app.conflictrows.count(), 0);
}

TEST_F(ConflictsSort, TieBreakWidensPastNineHundredNinetyNineRows) {
    for (int k = 0; k < 1000; ++k) addRow(QStringLiteral("A/B"));
    t.app.sortConflictColumn(1);
    // Ascending by flights: rows in running order, the 1000th after the 999th.
    EXPECT_EQ(t.app.conflictrows[998][0], QStringLiteral("999"));
    EXPECT_EQ(t.app.conflictrows[999][0], QStringLiteral("1000"));
    EXPECT_EQ(t.app.conflictrows[999][9], QStringLiteral("A/B1000"));
    EXPECT_EQ(t.app.conflictrows[0][9], QStringLiteral("A/B0001"));
}

}  // namespace
}  // namespace cvn::testing
