#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

namespace cvn::testing {

using Field = Corvane::PrefsField;
constexpr qint64 kAircraft = Corvane::kTabAircraft;
constexpr qint64 kAerodromes = Corvane::kTabAerodromes;
constexpr qint64 kFlights = Corvane::kTabFlights;
constexpr qint64 kNavaids = Corvane::kTabNavaids;

// A scenario started as the program starts one, and the preferences window
// driven through its handlers the way the window hands the user's actions
// on: a click, the editor's focus, the typing, the editor leaving the cell.
struct PrefsWindowRun {
    explicit PrefsWindowRun(const char* scenario = "Switzerland") : app(t.app) {
        app.App04Tables();
        app.PrefsDefaults();
        app.fAdmin = true;
        app.pScenario = QString::fromUtf8(scenario);
        app.App10Start();
    }

    // The Prefs button: a run pauses, the window opens.
    void open() {
        if (app.fRun) app.fBreak = true;
        app.PrefsOpen();
    }

    void selectTab(qint64 tab) { app.PrefsTabPrefs_Change(tab); }

    // Opens the editor on a cell, as a click on it does.
    void openCell(qint64 tab, qint64 row, qint64 column) {
        app.PrefsListbox_CellClick(tab, row, column);
        app.PrefsListbox_CellGotFocus(tab, row, column);
    }

    // Types into the cell open in the editor, without leaving it.
    void type(const char* text) {
        app.PrefsListbox_CellTextChange(app.listtab, app.listrow, app.listcol, QString::fromUtf8(text));
    }

    // A whole edit of a cell of the list shown: open, type, leave.
    void edit(qint64 row, qint64 column, const char* text) {
        const qint64 tab = app.prefsWin.TabPrefs;
        openCell(tab, row, column);
        app.PrefsListbox_CellTextChange(tab, row, column, QString::fromUtf8(text));
        app.PrefsListbox_CellLostFocus(tab, row, column);
    }

    // Types into a settings field after giving it the focus.
    void typeField(Corvane::PrefsField field, const char* text) {
        app.PrefsField_GotFocus(field);
        app.PrefsField_TextChange(field, QString::fromUtf8(text));
    }

    Corvane::TextList& list(qint64 tab) { return *app.prefsListOfTab(tab); }

    // Row of a list whose name (column 1) is the text; -1 when none is.
    qint64 rowNamed(qint64 tab, const char* name) {
        const Corvane::TextList& l = list(tab);
        for (qint64 row = 0; row < l.rowCount(); ++row) {
            if (l.cell(row, 1) == QString::fromUtf8(name)) return row;
        }
        return -1;
    }

    void expectEditorOn(qint64 tab, qint64 row, qint64 column) {
        EXPECT_EQ(app.prefsWin.editTab, tab);
        EXPECT_EQ(app.prefsWin.editRow, row);
        EXPECT_EQ(app.prefsWin.editColumn, column);
    }

    TestApp t;
    Corvane& app;
};

}  // namespace cvn::testing
