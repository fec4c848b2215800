/*
 * Tests how Corvane::plausiAircraft judges an edited cell of the aircraft list. The case tables go
 * through runCellCases, which fills a new TestApp for each case, so no case sees what an earlier
 * one left. The check answers true for a refusal, which also puts "?" in the cell, beeps and
 * switches Save off; a pass leaves the text in upper case. Tests that need several checks on one
 * object, or Save off beforehand, call the check themselves.
 */
#include "cell_check_support.h"

using namespace cvn;
using namespace cvn::testing;

namespace {

// addRow puts the row number in column 0, so the code lands in column 1. The three codes differ,
// since a shared one would refuse cells whatever their own value.
void fillAircraft(Corvane& app) {
    Corvane::TextList& list = app.prefsWin.ListboxAircraft;
    addRow(list, {"A320", "250", "450", "280", "39000", "2500", "3000", "78000"});
    addRow(list, {"C172", "80", "110", "90", "14000", "700", "500", "1100"});
    addRow(list, {"B777", "290", "490", "300", "43000", "3000", "3500", "350000"});
}

constexpr ListOf kList = &Corvane::PrefsWindowData::ListboxAircraft;

}  // namespace

// Limits are tried from both sides, such as 43000 and 43001 in column 5. In column 2, 999.9 passes
// and 0.5 fails, as if only the whole part counted. The long row of nines exceeds 64 bits and must
// not wrap round into the range.
TEST(AircraftCellCheck, EachColumnsRule) {
    runCellCases(fillAircraft, kList, &Corvane::plausiAircraft,
                 {
                     {0, 1, "a320", false, "A320"},
                     {0, 1, "a321", false, "A321"},
                     {0, 1, "c172", true, ""},  // another row's code, in any letter case
                     {0, 1, "A32", true, ""},
                     {0, 1, "A3200", true, ""},
                     // A code with a blank is exported but cannot be imported again.
                     {0, 1, "a32 ", true, ""},
                     {0, 1, "a 32", true, ""},
                     {0, 1, " A32", true, ""},
                     {0, 1, "", true, ""},
                     {0, 1, "?", true, ""},
                     {1, 2, "1", false, "1"},
                     {1, 2, "999", false, "999"},
                     {1, 2, "999.9", false, "999.9"},
                     {1, 2, "120kt", false, "120KT"},
                     {1, 2, "0", true, ""},
                     {1, 2, "0.5", true, ""},
                     {1, 2, "1000", true, ""},
                     {1, 2, "", true, ""},
                     {1, 2, "?", true, ""},
                     {1, 2, "-5", true, ""},
                     {1, 3, "999", false, "999"},
                     {1, 3, "1000", true, ""},
                     {1, 4, "1", false, "1"},
                     {1, 4, "abc", true, ""},
                     {2, 5, "43000", false, "43000"},
                     {2, 5, "43001", true, ""},
                     {2, 5, "0", true, ""},
                     {2, 6, "5000", false, "5000"},
                     {2, 6, "5001", true, ""},
                     {2, 7, "5000", false, "5000"},
                     {2, 7, "5001", true, ""},
                     {2, 8, "500000", false, "500000"},
                     {2, 8, "500001", true, ""},
                     {2, 8, "99999999999999999999999", true, ""},
                     {2, 0, "x", false, "X"},  // the number column has no rule
                 });
}

// The name test runs whatever the column: a speed in range still fails in a
// row whose type code another row holds too.
TEST(AircraftCellCheck, ARowWhoseNameIsTakenFailsInEveryColumn) {
    const auto fill = [](Corvane& app) {
        fillAircraft(app);
        // Lower case must still match the first row's A320, so rows 0 and 2 now block each other.
        app.prefsWin.ListboxAircraft.setCell(2, 1, QStringLiteral("a320"));
    };
    runCellCases(fill, kList, &Corvane::plausiAircraft,
                 {
                     {2, 2, "250", true, ""},
                     {0, 8, "78000", true, ""},
                     {2, 0, "3", true, ""},
                     {1, 2, "80", false, "80"},  // the third row's code no longer stands in its way
                 });
}

TEST(AircraftCellCheck, NoCellBeingEditedChangesNothing) {
    expectNoCellIsChecked(fillAircraft, kList, &Corvane::plausiAircraft);
}

// runCellCases starts with Save on, so it cannot show whether a pass would switch it on.
TEST(AircraftCellCheck, APassingCheckLeavesSaveAsItWas) {
    TestApp t;
    fillAircraft(t.app);
    t.app.prefsWin.PushSaveEnabled = false;
    EXPECT_FALSE(t.app.plausiAircraft(0, 2));
    EXPECT_FALSE(t.app.prefsWin.PushSaveEnabled);
}

TEST(AircraftCellCheck, AMarkedCellIsJudgedAgainAsText) {
    TestApp t;
    fillAircraft(t.app);
    t.app.prefsWin.ListboxAircraft.setCell(1, 3, QStringLiteral("1000"));
    EXPECT_TRUE(t.app.plausiAircraft(1, 3));
    // listcell keeps the text that was judged, though the cell now holds the mark.
    EXPECT_EQ(t.app.listcell, QStringLiteral("1000"));
    EXPECT_TRUE(t.app.prefsWin.ListboxAircraft.holdsMark());
    EXPECT_TRUE(t.app.plausiAircraft(1, 3));  // "?" reads as 0
    EXPECT_EQ(t.app.listcell, QStringLiteral("?"));
    t.app.prefsWin.ListboxAircraft.setCell(1, 3, QStringLiteral("110"));
    EXPECT_FALSE(t.app.plausiAircraft(1, 3));
    EXPECT_FALSE(t.app.prefsWin.ListboxAircraft.holdsMark());
}
