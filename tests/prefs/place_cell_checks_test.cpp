/*
 * Tests how plausiAD and plausiNavaids judge and rewrite edited cells of the aerodrome and navaid
 * lists. The case tables run through runCellCases, which types each text into a freshly filled
 * list and compares the answer, the cell, the beep and the Save button. Besides refusing bad text,
 * these checks bring coordinates into one form of degrees, minutes and seconds, so the expected
 * text often differs from the typed one.
 */
#include "cell_check_support.h"

using namespace cvn;
using namespace cvn::testing;

namespace {

void fillAerodromes(Corvane& app) {
    Corvane::TextList& list = app.prefsWin.ListboxAD;
    addRow(list, {"LSZH", "47\u00b027'29.0\"N", "008\u00b033'01.0\"E", "1416"});
    addRow(list, {"LSGG", "46\u00b014'18.0\"N", "006\u00b006'31.0\"E", "1411"});
    addRow(list, {"EHAM", "52\u00b018'29.0\"N", "004\u00b045'52.0\"E", "-11"});
}

void fillNavaids(Corvane& app) {
    Corvane::TextList& list = app.prefsWin.ListboxNavaids;
    addRow(list, {"HOC", "47\u00b028'18.0\"N", "007\u00b040'01.0\"E"});
    addRow(list, {"TRA", "47\u00b041'20.4\"N", "008\u00b026'13.2\"E"});
}

}  // namespace

// 47.689n is decimal degrees: 0.689 x 60 = 41.34 minutes, and 0.34 x 60 = 20.4 seconds. 4614.0N is
// degrees and minutes run together, 46 and 14.0, so 4660.0N fails on its 60 minutes. Empty text
// and "?" become a zero coordinate, so a marked coordinate passes when checked again; an altitude
// without a number passes too, but keeps its text.
TEST(AerodromeCellCheck, EachColumnsRule) {
    runCellCases(fillAerodromes, &Corvane::PrefsWindowData::ListboxAD, &Corvane::plausiAD,
                 {
                     {0, 1, "lszh", false, "LSZH"},
                     {0, 1, "lsgg", true, ""},  // another row's code
                     {0, 1, "LSZ", true, ""},
                     {0, 1, "LSZHX", true, ""},
                     {0, 1, "lsz ", true, ""},
                     {0, 1, "ls z", true, ""},
                     {0, 1, "\tLSZ", true, ""},
                     {0, 1, "?", true, ""},
                     {0, 2, "4614.0N", false, "46\u00b014'00.0\"N"},
                     {0, 2, "4614.0s", false, "46\u00b014'00.0\"S"},
                     {0, 2, "47.689n", false, "47\u00b041'20.4\"N"},
                     {0, 2, "47\u00b027'29.0\"n", false, "47\u00b027'29.0\"N"},
                     {0, 2, "", false, "00\u00b000'00.0\"N"},
                     {0, 2, "?", false, "00\u00b000'00.0\"N"},
                     {0, 2, "91N", true, ""},
                     {0, 2, "4660.0N", true, ""},
                     {0, 2, "north", true, ""},
                     {0, 3, "00607.0E", false, "006\u00b007'00.0\"E"},
                     {0, 3, "8.437e", false, "008\u00b026'13.2\"E"},
                     {0, 3, "00607.0w", false, "006\u00b007'00.0\"W"},
                     {0, 3, "", false, "000\u00b000'00.0\"E"},
                     {0, 3, "?", false, "000\u00b000'00.0\"E"},
                     {0, 3, "181E", true, ""},
                     {0, 3, "east", true, ""},
                     {0, 4, "2000", false, "2000"},
                     {0, 4, "-50", false, "-50"},
                     {0, 4, "", false, ""},
                     {0, 4, "high", false, "HIGH"},
                     {0, 4, "?", false, "?"},
                     {0, 4, "2001", true, ""},
                     {0, 0, "1", false, "1"},
                 });
}

TEST(AerodromeCellCheck, ARowWhoseNameIsTakenFailsInEveryColumn) {
    const auto fill = [](Corvane& app) {
        fillAerodromes(app);
        app.prefsWin.ListboxAD.setCell(2, 1, QStringLiteral("lszh"));
    };
    // 4614.0N would pass in a row with a name of its own, so its refusal comes from the shared
    // name alone. The second row shares no name and still passes.
    runCellCases(fill, &Corvane::PrefsWindowData::ListboxAD, &Corvane::plausiAD,
                 {
                     {0, 4, "1416", true, ""},
                     {2, 2, "4614.0N", true, ""},
                     {1, 4, "1411", false, "1411"},
                 });
}

TEST(AerodromeCellCheck, NoCellBeingEditedChangesNothing) {
    expectNoCellIsChecked(fillAerodromes, &Corvane::PrefsWindowData::ListboxAD, &Corvane::plausiAD);
}

// Navaid names may have one to five characters, so "?" passes as a name here, while an aerodrome
// code needs four. Decimals of a minute become seconds: 4741.3N gives 0.3 x 60 = 18.
TEST(NavaidCellCheck, EachColumnsRule) {
    runCellCases(fillNavaids, &Corvane::PrefsWindowData::ListboxNavaids, &Corvane::plausiNavaids,
                 {
                     {0, 1, "hoc", false, "HOC"},
                     {0, 1, "a", false, "A"},
                     {0, 1, "abcde", false, "ABCDE"},
                     {0, 1, "?", false, "?"},
                     {0, 1, "ABCDEF", true, ""},
                     {0, 1, "", true, ""},
                     {0, 1, "tra", true, ""},  // another row's name
                     {1, 2, "4741.3N", false, "47\u00b041'18.0\"N"},
                     {1, 2, "", false, "00\u00b000'00.0\"N"},
                     {1, 2, "90.5N", true, ""},
                     {1, 3, "00826.2E", false, "008\u00b026'12.0\"E"},
                     {1, 3, "180.5E", true, ""},
                     {1, 0, "2", false, "2"},
                 });
}

// An index that is negative or past the end must reach no cell, so the answer is false without
// anything having passed.
TEST(NavaidCellCheck, NoCellBeingEditedChangesNothing) {
    expectNoCellIsChecked(fillNavaids, &Corvane::PrefsWindowData::ListboxNavaids, &Corvane::plausiNavaids);
}
