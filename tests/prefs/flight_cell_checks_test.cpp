#include "cell_check_support.h"

using namespace cvn;
using namespace cvn::testing;

namespace {

void fillLists(Corvane& app) {
    addRow(app.prefsWin.ListboxAircraft, {"A320", "250", "450", "280", "39000", "2500", "3000", "78000"});
    addRow(app.prefsWin.ListboxAircraft, {"C172", "80", "110", "90", "14000", "700", "500", "1100"});
    addRow(app.prefsWin.ListboxAD, {"LSZH", "47\u00b027'29.0\"N", "008\u00b033'01.0\"E", "1416"});
    addRow(app.prefsWin.ListboxAD, {"LSGG", "46\u00b014'18.0\"N", "006\u00b006'31.0\"E", "1411"});
    addRow(app.prefsWin.ListboxAD, {"EHAM", "52\u00b018'29.0\"N", "004\u00b045'52.0\"E", "-11"});
    addRow(app.prefsWin.ListboxAD, {"LSZB", "46\u00b054'43.0\"N", "007\u00b029'57.0\"E", ""});
    Corvane::TextList& flights = app.prefsWin.ListboxFlights;
    addRow(flights, {"SWR100", "A320", "LSZH", "LSGG", "00:10:00", "35000", "(direct)", ""});
    addRow(flights, {"XY12", "C172", "LSZB", "LSZH", "00:20:00", "8000", "", ""});
}

constexpr ListOf kList = &Corvane::PrefsWindowData::ListboxFlights;

}  // namespace

TEST(FlightCellCheck, NameTypeAndAerodromes) {
    runCellCases(fillLists, kList, &Corvane::plausiFlights,
                 {
                     {0, 1, "swr101", false, "SWR101"},
                     {0, 1, "a", false, "A"},
                     {0, 1, "ABCDEF", false, "ABCDEF"},
                     {0, 1, "ABCDEFG", true, ""},
                     {0, 1, "", true, ""},
                     {0, 1, "xy12", true, ""},  // the second row's name
                     {0, 1, "AB CD", true, ""},
                     {0, 1, "ABCD ", true, ""},
                     {0, 2, "c172", false, "C172"},
                     {0, 2, "B777", true, ""},
                     {0, 2, "", true, ""},
                     {0, 3, "lszb", false, "LSZB"},
                     {0, 3, "LSGG", true, ""},  // the destination
                     {0, 3, "EHAM", true, ""},  // below 0 ft
                     {0, 3, "XXXX", true, ""},
                     {0, 3, "", true, ""},
                     {0, 4, "lszb", false, "LSZB"},  // an empty altitude reads 0 ft
                     {0, 4, "lszh", true, ""},       // the origin
                     {0, 4, "EHAM", true, ""},
                     {1, 4, "LSGG", false, "LSGG"},
                 });
}

TEST(FlightCellCheck, DepartureTimes) {
    runCellCases(fillLists, kList, &Corvane::plausiFlights,
                 {
                     {0, 5, "45", false, "00:00:45"},
                     {0, 5, "5:7", false, "00:05:07"},
                     {0, 5, "1:2:3", false, "01:02:03"},
                     {0, 5, "12:30", false, "00:12:30"},
                     {0, 5, "23:59:59", false, "23:59:59"},
                     {0, 5, "", false, "00:00:00"},
                     {0, 5, ":", false, "00:00:00"},
                     {0, 5, "::", false, "00:00:00"},
                     {0, 5, "7.9", false, "00:00:07"},
                     {0, 5, "0:59:0", false, "00:59:00"},
                     {0, 5, "10:x:5s", false, "10:00:05"},
                     {0, 5, "60", true, ""},
                     {0, 5, "24:00:00", true, ""},
                     {0, 5, "0:60:0", true, ""},
                     {0, 5, "-1", true, ""},
                     {0, 5, "1:2:3:4", true, ""},
                     {0, 5, "99999999999999999999999", true, ""},
                 });
}

TEST(FlightCellCheck, CruiseAltitudeRoutingAndTheOtherColumns) {
    runCellCases(fillLists, kList, &Corvane::plausiFlights,
                 {
                     {1, 6, "1000", false, "1000"},  // from LSZB at 0 ft
                     {0, 6, "43000", false, "43000"},
                     {0, 6, "35000.9", false, "35000.9"},
                     {0, 6, "999", true, ""},
                     {0, 6, "43001", true, ""},
                     {0, 6, "350", true, ""},  // the column holds feet
                     {0, 6, "FL350", true, ""},
                     {0, 7, "", false, ""},
                     {0, 7, "(direct)", false, "(DIRECT)"},
                     {0, 7, "via hoc", false, "VIA HOC"},
                     {0, 8, "note", false, "NOTE"},
                     {0, 0, "1", false, "1"},
                 });
}

// The "?" goes into the checked cell, whichever test failed: a good time in
// a row whose name another row holds is refused, the name cell keeps its text.
TEST(FlightCellCheck, ARowWhoseNameIsTakenFailsInEveryColumn) {
    const auto fill = [](Corvane& app) {
        fillLists(app);
        app.prefsWin.ListboxFlights.setCell(1, 1, QStringLiteral("swr100"));
    };
    runCellCases(fill, kList, &Corvane::plausiFlights,
                 {
                     {0, 5, "00:10:00", true, ""},
                     {0, 6, "35000", true, ""},
                     {0, 7, "", true, ""},
                     {1, 2, "C172", true, ""},
                 });
}

// The lookups take the other lists as they stand, saved or not.
TEST(FlightCellCheck, TypesAndAerodromesAreLookedUpInTheListsAsTheyStand) {
    TestApp t;
    Corvane& app = t.app;
    fillLists(app);
    addRow(app.prefsWin.ListboxAircraft, {"B777", "290", "490", "300", "43000", "3000", "3500", "350000"});
    app.prefsWin.ListboxFlights.setCell(0, 2, QStringLiteral("b777"));
    EXPECT_FALSE(app.plausiFlights(0, 2));
    EXPECT_EQ(app.prefsWin.ListboxFlights.cell(0, 2), QStringLiteral("B777"));

    app.prefsWin.ListboxAircraft.removeRow(2);
    EXPECT_TRUE(app.plausiFlights(0, 2));

    app.prefsWin.ListboxAircraft.deleteAllRows();
    app.prefsWin.ListboxFlights.setCell(0, 2, QStringLiteral("A320"));
    EXPECT_TRUE(app.plausiFlights(0, 2));  // an empty aircraft list accepts no type

    app.prefsWin.ListboxAD.setCell(2, 4, QStringLiteral("0"));  // EHAM now at 0 ft
    app.prefsWin.ListboxFlights.setCell(0, 4, QStringLiteral("EHAM"));
    EXPECT_FALSE(app.plausiFlights(0, 4));
}

TEST(FlightCellCheck, RowsBelowADeletedRowAreCheckedAgainstTheRowsLeft) {
    TestApp t;
    Corvane& app = t.app;
    fillLists(app);
    addRow(app.prefsWin.ListboxFlights, {"XY12", "C172", "LSZB", "LSZH", "00:30:00", "8000", "", ""});
    EXPECT_TRUE(app.plausiFlights(2, 5));
    app.prefsWin.ListboxFlights.removeRow(1);
    app.prefsWin.ListboxFlights.setCell(1, 5, QStringLiteral("0:30:0"));
    EXPECT_FALSE(app.plausiFlights(1, 5));
    EXPECT_EQ(app.prefsWin.ListboxFlights.cell(1, 5), QStringLiteral("00:30:00"));
}

TEST(FlightCellCheck, NoCellBeingEditedChangesNothing) {
    expectNoCellIsChecked(fillLists, kList, &Corvane::plausiFlights);
}

// A route between two aerodromes on one spot has no length, and a flight
// without length cannot be flown: such an end is refused like the origin
// itself, whichever way the spot is written. The route's geometry takes
// two ends on one latitude less than 0.36 seconds of longitude apart as
// one meridian, so such a pair has no length either.
TEST(FlightCellCheck, AnEndWhereARouteHasNoLengthIsRefused) {
    const auto fill = [](Corvane& app) {
        fillLists(app);
        addRow(app.prefsWin.ListboxAD, {"LSZX", "47\u00b027'29.0\"N", "008\u00b033'01.0\"E", "1416"});
        addRow(app.prefsWin.ListboxAD, {"EAS1", "47\u00b027'29.0\"N", "008\u00b033'01.1\"E", "1416"});
        addRow(app.prefsWin.ListboxAD, {"NOR1", "47\u00b027'29.1\"N", "008\u00b033'01.0\"E", "1416"});
        addRow(app.prefsWin.ListboxAD, {"POL1", "90\u00b000'00.0\"N", "010\u00b000'00.0\"E", "0"});
        addRow(app.prefsWin.ListboxAD, {"POL2", "90\u00b000'00.0\"N", "120\u00b000'00.0\"W", "0"});
        addRow(app.prefsWin.ListboxAD, {"EAST", "00\u00b000'00.0\"N", "180\u00b000'00.0\"E", "0"});
        addRow(app.prefsWin.ListboxAD, {"WEST", "00\u00b000'00.0\"N", "180\u00b000'00.0\"W", "0"});
        addRow(app.prefsWin.ListboxFlights, {"POLE", "C172", "POL1", "LSZH", "00:30:00", "8000", "", ""});
        addRow(app.prefsWin.ListboxFlights, {"DATE", "C172", "EAST", "LSZH", "00:40:00", "8000", "", ""});
    };
    runCellCases(fill, kList, &Corvane::plausiFlights,
                 {
                     {0, 4, "LSZX", true, ""},  // origin LSZH
                     {0, 4, "EAS1", true, ""},
                     {0, 4, "NOR1", false, "NOR1"},
                     {1, 3, "lszx", true, ""},  // destination LSZH
                     {2, 4, "POL2", true, ""},  // both on the north pole
                     {3, 4, "WEST", true, ""},  // 180 east is 180 west
                     {3, 4, "POL1", true, ""},  // not on EAST's spot, but on the pole
                 });
}

// An aerodrome moved onto the other end's spot after the flight was entered
// makes the flight's cell refused, as Save checks it again.
TEST(FlightCellCheck, AnAerodromeMovedOntoTheOtherEndRefusesTheFlight) {
    TestApp t;
    Corvane& app = t.app;
    fillLists(app);
    EXPECT_FALSE(app.plausiFlights(0, 4));
    app.prefsWin.ListboxAD.setCell(1, 2, app.prefsWin.ListboxAD.cell(0, 2));
    app.prefsWin.ListboxAD.setCell(1, 3, app.prefsWin.ListboxAD.cell(0, 3));
    EXPECT_TRUE(app.plausiFlights(0, 4));
}

// The start lays the top of climb and the top of descent onto the route: a
// cruise altitude not above the origin, a route too short for any cruise
// (up to 500 NM it gives 1000 ft for every 10 NM) or a type climbing too
// slowly for its route once ended the program at the start. Such a flight
// is refused in its cruise altitude, also after its type was changed.
TEST(FlightCellCheck, ACruiseAltitudeWithoutRoomToClimbAndDescendIsRefused) {
    runCellCases(fillLists, kList, &Corvane::plausiFlights,
                 {
                     {0, 6, "1000", true, ""},  // below LSZH at 1416 ft
                     {0, 6, "1416", true, ""},
                     {0, 6, "1500", false, "1500"},
                     {0, 6, "43000", false, "43000"},  // cruises lower on the 124 NM to LSGG
                 });
    const auto shortHop = [](Corvane& app) {
        fillLists(app);
        // 2 NM north of LSZH.
        addRow(app.prefsWin.ListboxAD, {"NEAR", "47\u00b029'29.0\"N", "008\u00b033'01.0\"E", "0"});
        addRow(app.prefsWin.ListboxFlights, {"HOP", "C172", "NEAR", "LSZH", "00:30:00", "5000", "", ""});
        addRow(app.prefsWin.ListboxFlights, {"HOP2", "C172", "LSZB", "NEAR", "00:30:00", "5000", "", ""});
    };
    runCellCases(shortHop, kList, &Corvane::plausiFlights,
                 {
                     {2, 6, "1000", true, ""},
                     {2, 6, "5000", true, ""},
                     {3, 6, "5000", false, "5000"},  // about 55 NM from LSZB
                 });
    const auto slowClimber = [](Corvane& app) {
        fillLists(app);
        app.prefsWin.ListboxAircraft.setCell(1, 6, QStringLiteral("1"));  // C172 climbs 1 ft a minute
    };
    runCellCases(slowClimber, kList, &Corvane::plausiFlights,
                 {
                     {1, 6, "8000", true, ""},
                     {1, 6, "1000", true, ""},
                     {0, 6, "35000", false, "35000"},  // the A320 as before
                 });
}

// A route between ends on opposite meridians runs over a pole, where the
// course is due north or south and a point stepped along it was never
// brought back below 90 degrees; a route from or to a pole itself came to a
// course that does not compute: the program ended during the run. Both ends
// on the equator make no such route, and a pole may be passed close by.
TEST(FlightCellCheck, AnEndOnThePoleOrOnTheOppositeMeridianIsRefused) {
    const auto fill = [](Corvane& app) {
        fillLists(app);
        // LSZH lies at 008 33'01"E.
        addRow(app.prefsWin.ListboxAD, {"ANTI", "47\u00b027'29.0\"N", "171\u00b026'59.0\"W", "0"});
        addRow(app.prefsWin.ListboxAD, {"SOUT", "12\u00b000'00.0\"S", "171\u00b026'59.0\"W", "0"});
        addRow(app.prefsWin.ListboxAD, {"POLE", "90\u00b000'00.0\"N", "171\u00b026'59.0\"W", "0"});
        addRow(app.prefsWin.ListboxAD, {"NEAR", "47\u00b027'29.0\"N", "171\u00b027'00.0\"W", "0"});
        addRow(app.prefsWin.ListboxAD, {"SPOL", "90\u00b000'00.0\"S", "000\u00b000'00.0\"E", "0"});
        addRow(app.prefsWin.ListboxAD, {"BYPO", "89\u00b059'59.9\"N", "000\u00b000'00.0\"E", "0"});
        addRow(app.prefsWin.ListboxAD, {"EQ00", "00\u00b000'00.0\"N", "000\u00b000'00.0\"E", "0"});
        addRow(app.prefsWin.ListboxAD, {"EQ18", "00\u00b000'00.0\"N", "180\u00b000'00.0\"E", "0"});
        addRow(app.prefsWin.ListboxFlights, {"EQ", "A320", "EQ00", "LSZH", "00:30:00", "35000", "", ""});
    };
    runCellCases(fill, kList, &Corvane::plausiFlights,
                 {
                     {0, 4, "ANTI", true, ""},
                     {0, 4, "SOUT", true, ""},
                     {1, 3, "ANTI", true, ""},  // to LSZH
                     {0, 4, "POLE", true, ""},
                     {1, 3, "POLE", true, ""},
                     {0, 4, "SPOL", true, ""},
                     {0, 4, "BYPO", false, "BYPO"},
                     {0, 4, "NEAR", false, "NEAR"},  // one second of longitude off
                     {2, 4, "EQ18", false, "EQ18"},
                 });
}
