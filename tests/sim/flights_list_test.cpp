#include "route_fixture.h"

namespace cvn::testing {
namespace {

class FlightsList : public RouteFixture {
protected:
    void SetUp() override {
        app.appendAerodrome({QStringLiteral("DEST"), 0.5, 5, 1400});
        app.flightcol = -1;
    }
    qint64 flyingFlight(qint64 alt, const char* phase = "climb") {
        const qint64 f = addFlight(250, 450, 280);
        buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, static_cast<double>(alt)}, {"DEST", 0.5, 5, 1400}}, phase);
        return f;
    }
    QStringList column(qint64 c) const {
        QStringList cells;
        for (qint64 r = 0; r <= app.flightrows.ubound(); ++r) cells << app.flightrows[r][c];
        return cells;
    }
};

TEST_F(FlightsList, ARowShowsTheFlightByTheColumnRules) {
    const qint64 f = flyingFlight(1235);
    app.flightstd[f] = 3600;
    app.flighteta[f] = 90000;
    app.App71UpdateFlight(f);
    ASSERT_EQ(app.flightrows.count(), 1);
    const QStringList expected = {"1",      "FL1",      "TEST",     "ORIG",   "DEST",   "01:00:00", "25:00:00",
                                  "climb",  "000.0°",   "250kts",   "1240ft", "30.0NM", "",         "", ""};
    EXPECT_EQ(app.flightrows[0], expected);

    app.flightphase[f] = QStringLiteral("cruise");
    app.routealt(f, 1) = 1234;
    app.flightconf[f] = 2;
    app.App71UpdateFlight(f);
    EXPECT_EQ(app.flightrows[0][9], QStringLiteral("450kts"));
    EXPECT_EQ(app.flightrows[0][10], QStringLiteral("1230ft"));
    EXPECT_EQ(app.flightrows[0][12], QStringLiteral("2"));

    // Boarding and take-off leave the speed cell as it was.
    app.flightphase[f] = QStringLiteral("take-off");
    app.App71UpdateFlight(f);
    EXPECT_EQ(app.flightrows[0][9], QStringLiteral("450kts"));

    app.flightphase[f] = QStringLiteral("landed");
    app.App71UpdateFlight(f);
    EXPECT_EQ(app.flightrows[0][7], QStringLiteral("landed"));
    EXPECT_EQ(app.flightrows[0][8], QString());
    EXPECT_EQ(app.flightrows[0][9], QString());
    EXPECT_EQ(app.flightrows[0][10], QStringLiteral("1400ft"));
    EXPECT_EQ(app.flightrows[0][11], QString());
    EXPECT_EQ(app.flightrows[0][5], QStringLiteral("01:00:00"));
    EXPECT_EQ(app.flightrows[0][12], QStringLiteral("2"));
    EXPECT_EQ(app.flightrows.count(), 1);
}

TEST_F(FlightsList, SortingByAltitudeOrdersNumbersAndFindsRowsAfterwards) {
    for (qint64 alt : {12000, 5000, 35000, 5000}) app.App71UpdateFlight(flyingFlight(alt));
    app.sortFlightColumn(10);
    EXPECT_EQ(column(0), QStringList({"2", "4", "1", "3"}));
    EXPECT_EQ(column(14), QStringList({"05000ft01", "05000ft03", "12000ft00", "35000ft02"}));

    // Updates write the right row and wait for one sort.
    app.routealt(2, 1) = 100;
    for (qint64 f = 0; f < 4; ++f) app.App71UpdateFlight(f);
    EXPECT_EQ(column(0), QStringList({"2", "4", "1", "3"}));
    EXPECT_EQ(app.flightrows[3][10], QStringLiteral("100ft"));
    t.platform.viewChanges.clear();
    app.refreshFlightList();
    EXPECT_EQ(column(0), QStringList({"3", "2", "4", "1"}));
    qint64 sorts = 0;
    for (const auto& change : t.platform.viewChanges) sorts += change.first == ViewChange::FlightList;
    EXPECT_EQ(sorts, 1);
    app.refreshFlightList();
    EXPECT_EQ(column(0), QStringList({"3", "2", "4", "1"}));
}

// Every cycle re-sorted the whole list whenever any row changed, though only
// a new row or a change of the sorted column's text can change the order.
struct ResortCase {
    const char* what;
    qint64 column;                     // sorted by
    void (*change)(Corvane&);          // of flight 3
    qint64 sorts;                      // after the round of updates
};
void PrintTo(const ResortCase& c, std::ostream* os) { *os << c.what; }

class FlightsListResort : public FlightsList, public ::testing::WithParamInterface<ResortCase> {};

TEST_P(FlightsListResort, ARoundOfUpdatesSortsOnlyWhenTheSortedColumnChanged) {
    const ResortCase& c = GetParam();
    for (qint64 alt : {12000, 5000, 35000, 5000}) app.App71UpdateFlight(flyingFlight(alt));
    app.sortFlightColumn(c.column);
    c.change(app);
    t.platform.viewChanges.clear();
    for (qint64 f = 0; f < 4; ++f) app.App71UpdateFlight(f);
    app.refreshFlightList();
    qint64 sorts = 0;
    qint64 rows = 0;
    for (const auto& change : t.platform.viewChanges) {
        sorts += change.first == ViewChange::FlightList;
        rows += change.first == ViewChange::FlightRow;
    }
    EXPECT_EQ(sorts, c.sorts);
    EXPECT_EQ(rows, 1) << "only flight 3's row changed";
    // The order shown is the one a sort from scratch gives.
    const QStringList shown = column(0);
    app.sortFlightColumn(c.column);
    EXPECT_EQ(column(0), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlightsListResort,
    ::testing::Values(ResortCase{"altitude, sorted by altitude", 10, [](Corvane& a) { a.routealt(2, 1) = 100; }, 1},
                      ResortCase{"distance, sorted by altitude", 10, [](Corvane& a) { a.flightdist[2] = 12; }, 0},
                      ResortCase{"phase, sorted by phase", 7,
                                 [](Corvane& a) { a.flightphase[2] = QStringLiteral("descent"); }, 1},
                      ResortCase{"altitude, sorted by phase", 7, [](Corvane& a) { a.routealt(2, 1) = 100; }, 0},
                      ResortCase{"altitude, sorted by flight", 0, [](Corvane& a) { a.routealt(2, 1) = 100; }, 0}));

TEST_F(FlightsList, DirectionsFollowThePressedColumns) {
    for (const char* phase : {"cruise", "climb", "cruise", "descent"}) app.App71UpdateFlight(flyingFlight(5000, phase));
    // "#" first: descending, but the key is the flight number alone.
    app.sortFlightColumn(0);
    EXPECT_EQ(app.flightrowdir[0], -1);
    EXPECT_EQ(column(0), QStringList({"1", "2", "3", "4"}));
    // Another column: ascending; speed texts compare as texts.
    app.sortFlightColumn(9);
    EXPECT_EQ(column(9), QStringList({"250kts", "280kts", "450kts", "450kts"}));
    app.sortFlightColumn(7);
    EXPECT_EQ(column(0), QStringList({"2", "1", "3", "4"}));
    // The same column again keeps its direction.
    app.flightrowdir[7] = -1;
    app.sortFlightColumn(7);
    EXPECT_EQ(column(0), QStringList({"4", "1", "3", "2"}));
    EXPECT_EQ(app.flightrows[1][14], QStringLiteral("4cruise99"));
}

TEST_F(FlightsList, DistanceAndConflictKeysArePaddedWithZeros) {
    struct Row {
        double distance;
        qint64 conflicts;
        const char* phase;
    };
    // 87.5 NM and 2 conflicts; 250 NM and 12; landed, with neither shown.
    const Row rows[] = {{87.5, 2, "cruise"}, {250, 12, "climb"}, {3, 0, "landed"}};
    for (const Row& row : rows) {
        const qint64 f = flyingFlight(5000, row.phase);
        app.flightdist[f] = row.distance;
        app.flightconf[f] = row.conflicts;
        app.App71UpdateFlight(f);
    }
    struct Case {
        qint64 column;
        QStringList keys;  // ascending, with the tie-break
        QStringList order;
    };
    const Case cases[] = {
        {11, {"00000000002", "00087.5NM00", "00250.0NM01"}, {"3", "1", "2"}},
        {12, {"00002", "00200", "01201"}, {"3", "1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        app.ListboxFlights_HeaderPressed(c.column);
        EXPECT_EQ(app.flightrowdir[c.column], 1);
        EXPECT_EQ(column(14), c.keys);
        EXPECT_EQ(column(0), c.order);
    }
}

// A second press on the sorted column's heading once changed nothing, so
// that no list could be sorted the other way round.
TEST_F(FlightsList, APressOnTheSortedHeadingReversesItsDirection) {
    for (qint64 alt : {12000, 5000, 35000, 5000}) app.App71UpdateFlight(flyingFlight(alt));
    struct Press {
        qint64 column;
        qint64 direction;
        QStringList order;
    };
    const Press presses[] = {
        {10, 1, {"2", "4", "1", "3"}},   // "Altitude" first: ascending
        {10, -1, {"3", "1", "2", "4"}},  // again: descending, equal keys still by flight
        {10, 1, {"2", "4", "1", "3"}},   // and back
        {6, 1, {"1", "2", "3", "4"}},    // "ETA": another column starts ascending
        {6, -1, {"1", "2", "3", "4"}},   // equal keys: flight order either way
        {0, 1, {"1", "2", "3", "4"}},    // "#" after another column: ascending
        {0, -1, {"1", "2", "3", "4"}},   // "#" in either direction: by flight
        {10, 1, {"2", "4", "1", "3"}},
        {10, -1, {"3", "1", "2", "4"}},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(::testing::Message() << "column " << press.column << " direction " << press.direction);
        app.ListboxFlights_HeaderPressed(press.column);
        EXPECT_EQ(app.flightcol, press.column);
        EXPECT_EQ(app.flightrowdir[press.column], press.direction);
        EXPECT_EQ(app.flightrowdir[14], press.direction);
        EXPECT_EQ(column(0), press.order);
    }
    EXPECT_EQ(column(14), QStringList({"35000ft97", "12000ft99", "05000ft98", "05000ft96"}));

    // The re-sort after a round of updates keeps the direction.
    for (qint64 f = 0; f < 4; ++f) app.App71UpdateFlight(f);
    app.refreshFlightList();
    EXPECT_EQ(app.flightrowdir[10], -1);
    EXPECT_EQ(column(0), QStringList({"3", "1", "2", "4"}));
}

TEST_F(FlightsList, TheTieBreakWidensPastNinetyNineFlights) {
    for (int k = 0; k < 120; ++k) app.App71UpdateFlight(flyingFlight(5000, "cruise"));
    for (qint64 direction : {1, -1}) {
        SCOPED_TRACE(direction);
        app.flightcol = 7;
        app.flightrowdir.resize(Corvane::kFlightCells - 1);
        app.flightrowdir[7] = direction;
        app.sortFlightColumn(7);
        QStringList expected;
        for (int k = 1; k <= 120; ++k) expected << QString::number(k);
        EXPECT_EQ(column(0), expected);
    }
}

}  // namespace
}  // namespace cvn::testing
