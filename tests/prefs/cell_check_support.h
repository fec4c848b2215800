#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace cvn::testing {

// Appends a row of cells to a list; the first cell is the row number.
inline void addRow(Corvane::TextList& list, std::initializer_list<const char*> cells) {
    list.addRow(QString::number(list.rowCount() + 1));
    qint64 column = 1;
    for (const char* text : cells) list.setCell(list.rowCount() - 1, column++, QString::fromUtf8(text));
}

// One edit of a cell and what the check makes of it.
struct CellCase {
    qint64 row;
    qint64 column;
    const char* typed;
    bool refused;
    const char* after;  // the cell's text after a passing check
};

using ListOf = Corvane::TextList Corvane::PrefsWindowData::*;
using CellCheck = bool (Corvane::*)(qint64, qint64);

// Runs each case on freshly filled lists: the answer, the cell, listcell,
// the beep, the Save button and fFill, and that no other cell changed.
inline void runCellCases(const std::function<void(Corvane&)>& fill, ListOf listOf, CellCheck check,
                         std::initializer_list<CellCase> cases) {
    for (const CellCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << ", column " << c.column << ", typed '" << c.typed
                                        << "'");
        TestApp t;
        Corvane& app = t.app;
        fill(app);
        Corvane::TextList& list = app.prefsWin.*listOf;
        const QString typed = QString::fromUtf8(c.typed);
        list.setCell(c.row, c.column, typed);
        const Corvane::TextList before = list;
        app.prefsWin.PushSaveEnabled = true;

        EXPECT_EQ((app.*check)(c.row, c.column), c.refused);

        EXPECT_EQ(list.cell(c.row, c.column), c.refused ? QStringLiteral("?") : QString::fromUtf8(c.after));
        EXPECT_EQ(app.listcell, typed.toUpper());
        EXPECT_EQ(t.platform.beeps, c.refused ? 1 : 0);
        EXPECT_EQ(app.prefsWin.PushSaveEnabled, !c.refused);
        EXPECT_FALSE(app.fFill);
        EXPECT_TRUE(t.platform.boxes.empty());
        for (qint64 r = 0; r < list.rowCount(); ++r) {
            for (qint64 k = 0; k < list.columnCount(); ++k) {
                if (r != c.row || k != c.column) {
                    EXPECT_EQ(list.cell(r, k), before.cell(r, k)) << r << "/" << k;
                }
            }
        }
    }
}

// A cell that no check may touch: a negative row, or one the list does not hold.
inline void expectNoCellIsChecked(const std::function<void(Corvane&)>& fill, ListOf listOf, CellCheck check) {
    TestApp t;
    Corvane& app = t.app;
    fill(app);
    const Corvane::TextList before = app.prefsWin.*listOf;
    app.listcell = QStringLiteral("as it was");
    for (const bool saveEnabled : {true, false}) {
        app.prefsWin.PushSaveEnabled = saveEnabled;
        const qint64 rows = before.rowCount();
        for (const auto& [row, column] : {std::pair<qint64, qint64>{-1, -1}, {-1, 1}, {rows, 1}, {0, -1},
                                          {0, before.columnCount()}}) {
            SCOPED_TRACE(::testing::Message() << "row " << row << ", column " << column);
            EXPECT_FALSE((app.*check)(row, column));
            EXPECT_EQ(app.prefsWin.PushSaveEnabled, saveEnabled);
        }
    }
    const Corvane::TextList& after = app.prefsWin.*listOf;
    ASSERT_EQ(after.rowCount(), before.rowCount());
    for (qint64 r = 0; r < after.rowCount(); ++r) {
        for (qint64 k = 0; k < after.columnCount(); ++k) EXPECT_EQ(after.cell(r, k), before.cell(r, k));
    }
    EXPECT_EQ(app.listcell, QStringLiteral("as it was"));
    EXPECT_EQ(t.platform.beeps, 0);
}

}  // namespace cvn::testing
