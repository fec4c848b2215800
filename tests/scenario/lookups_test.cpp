/*
 * Tests the lookups that turn a code into data: aircraft figures, aerodrome position and
 * elevation, and the maximum altitude of a flight's type. Most tests fill small tables by hand,
 * call one lookup and read its result, or catch the program's exit and inspect the message box.
 * The last two run whole scenarios to check the rows stored per flight in flightorigad and
 * flightdestad: they must be used during a run and must not outlive the tables they index.
 */
#include "scenario_run.h"
#include "scenario_test_support.h"

using namespace cvn;
using cvn::testing::exitCodeOf;
using cvn::testing::firstLineOfLastBox;
using cvn::testing::TestApp;

namespace {

void addAerodrome(Corvane& app, const char* name, double latitude, double longitude, qint64 elevation) {
    app.appendAerodrome({QString::fromLatin1(name), latitude, longitude, elevation});
}

// Only the four columns that the lookups read are filled. The other flight columns stay shorter,
// so such a flight is good for a lookup but not for a run.
void addFlight(Corvane& app, const char* origin, const char* destination, const char* type) {
    app.flightname.append(QStringLiteral("T1"));
    app.flightorig.append(QString::fromLatin1(origin));
    app.flightdest.append(QString::fromLatin1(destination));
    app.flightactype.append(QString::fromLatin1(type));
}

}  // namespace

// The lookup takes no flight number. It appends one row to each type column, so a builder must
// call it once per flight and in flight order, or the figures end up beside the wrong flight.
TEST(GetACdata, CopiesTheTypeIntoTheFlightsTypeColumns) {
    TestApp t;
    t.app.fillAircraft();
    t.app.getACdata(QStringLiteral("C172"));
    EXPECT_EQ(t.app.flightactype[0], QStringLiteral("C172"));
    EXPECT_EQ(t.app.flightclbspd[0], 80);
    EXPECT_EQ(t.app.flightcrzspd[0], 120);
    EXPECT_EQ(t.app.flightdescspd[0], 140);
    EXPECT_EQ(t.app.flightroc[0], 800);
    EXPECT_EQ(t.app.flightrod[0], 1500);
    EXPECT_EQ(t.app.flightacmtow[0], 1200);
    EXPECT_EQ(t.app.flightmaxalt[0], 12000);

    // Each call appends one more row; the search ignores letter case.
    t.app.getACdata(QStringLiteral("b777"));
    EXPECT_EQ(t.app.flightcrzspd[1], 490);
    EXPECT_EQ(t.app.flightmaxalt[1], 41000);
    // Equal counts matter because the columns together form one row per flight; one column left
    // out would shift all later flights.
    t.app.forEachFlightTypeColumn([](const auto& c) { EXPECT_EQ(c.count(), 2); });
}

TEST(GetACdata, UnknownTypeIsFatalAndAppendsNothing) {
    struct Case {
        const char* what;
        bool withTypes;
    } cases[] = {{"empty type table", false}, {"code not in the table", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        if (c.withTypes) t.app.fillAircraft();
        EXPECT_EQ(exitCodeOf([&] { t.app.getACdata(QStringLiteral("ZZZZ")); }), -1);
        EXPECT_EQ(firstLineOfLastBox(t.platform), QStringLiteral("Unknown aircraft type to get data!"));
        // The type must be found before anything is appended; otherwise a failed lookup would
        // leave columns of different lengths.
        t.app.forEachFlightTypeColumn([](const auto& col) { EXPECT_EQ(col.count(), 0); });
    }
}

TEST(GetCoord, TheFirstAerodromeWithTheCodeWins) {
    TestApp t;
    addAerodrome(t.app, "LSGG", 46.2, 6.1, 1411);
    addAerodrome(t.app, "LSZH", 47.4, 8.5, 1417);
    addAerodrome(t.app, "LSZH", 10.0, 20.0, 99);
    addFlight(t.app, "lszh", "LSGG", "A320");

    t.app.getCoord(QStringLiteral("LSZH"));
    // The position is not returned but left in these two fields, where the next lookup overwrites
    // it.
    EXPECT_EQ(t.app.lat, 47.4);
    EXPECT_EQ(t.app.long_, 8.5);
    EXPECT_EQ(t.app.getADalt(0, QStringLiteral("Orig")), 1417);
    EXPECT_EQ(t.app.getADalt(0, QStringLiteral("Dest")), 1411);
}

// The program's own fixed texts: a code read from a file or a cell never
// reaches a text that ends the program.
TEST(Lookups, MissingCodesGiveTheirFatalTexts) {
    struct Case {
        const char* what;
        const char* origin;
        const char* destination;
        std::function<void(Corvane&)> lookup;
        // A null message marks a lookup that has to succeed. It is used for the flight with a
        // missing origin when only the destination is asked for: just the requested end may be
        // searched.
        const char* message;
    };
    const Case cases[] = {
        {"unknown aerodrome position", "LSGG", "LSGG", [](Corvane& app) { app.getCoord(QStringLiteral("XXXX")); },
         "Unknown coordinates of aerodrome!"},
        {"origin missing, destination known", "XXXX", "LSGG",
         [](Corvane& app) { app.getADalt(0, QStringLiteral("Orig")); }, "Unknown origine aerodrome altitude!"},
        {"origin missing, asked for the destination", "XXXX", "LSGG",
         [](Corvane& app) { app.getADalt(0, QStringLiteral("Dest")); }, nullptr},
        {"destination missing", "LSGG", "XXXX", [](Corvane& app) { app.getADalt(0, QStringLiteral("Dest")); },
         "Unknown destination aerodrome altitude!"},
        {"unknown type of a flight", "LSGG", "LSGG", [](Corvane& app) { app.getMaxAlt(0); },
         "Unknown max FL of aircraft type!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        t.app.fillAircraft();
        addAerodrome(t.app, "LSGG", 46.2, 6.1, 1411);
        // Q400 is not among the built-in types, which is what makes the maximum altitude lookup
        // fail. The other lookups do not read the type.
        addFlight(t.app, c.origin, c.destination, "Q400");
        // A marker value: a lookup that fails must leave the last position as it was, and this is
        // checked at the end.
        t.app.lat = 1.5;
        const auto code = exitCodeOf([&] { c.lookup(t.app); });
        if (!c.message) {
            EXPECT_EQ(code, std::nullopt);
            EXPECT_TRUE(t.platform.boxes.empty());
            continue;
        }
        EXPECT_EQ(code, -1);
        EXPECT_EQ(firstLineOfLastBox(t.platform), QString::fromLatin1(c.message));
        ASSERT_EQ(t.platform.boxes.size(), 1u);
        // The texts are checked for both codes, so a message that quoted its input would fail
        // here.
        EXPECT_FALSE(t.platform.boxes[0].text.contains(QStringLiteral("XXXX")));
        EXPECT_FALSE(t.platform.boxes[0].text.contains(QStringLiteral("Q400")));
        EXPECT_EQ(t.app.lat, 1.5);
    }
}

TEST(GetMaxAlt, ReadsTheMaximumAltitudeOfTheFlightsType) {
    TestApp t;
    t.app.fillAircraft();
    addFlight(t.app, "LSGG", "LSZH", "AVRJ");
    // The flight's own maximum altitude column is empty here, so the value can only come from the
    // type table.
    EXPECT_EQ(t.app.getMaxAlt(0), 31000);
}

// The cycle reads the elevations of a flight's origin (at take-off) and
// destination (the flights list of a landed flight) through the rows found
// when the routes were built, never by searching the table by code: with
// every aerodrome code changed after the start, which nothing in the program
// does, the run and its lists are the same as without.
TEST(GetADalt, TheCycleReadsTheRowsFoundWhenTheRoutesWereBuilt) {
    for (const char* scenario : {"Box", "Switzerland", "Random"}) {
        SCOPED_TRACE(scenario);
        cvn::testing::RunCounters counters[2];
        std::vector<QStringList> flightRows[2];
        for (int renamed = 0; renamed < 2; ++renamed) {
            TestApp t(6);
            t.app.PrefsDefaults();
            cvn::testing::startScenario(t.app, QString::fromLatin1(scenario));
            // The stored rows are verified before the renaming, while the codes still match;
            // afterwards they are the only link between a flight and its aerodromes.
            for (qint64 f = 0; f <= t.app.flightname.ubound(); ++f) {
                EXPECT_EQ(t.app.adname[t.app.flightorigad[f]], t.app.flightorig[f]);
                EXPECT_EQ(t.app.adname[t.app.flightdestad[f]], t.app.flightdest[f]);
            }
            if (renamed == 1) {
                // No flight refers to the new codes, so a search by code during the second run
                // would find nothing and end the program or change the results.
                for (qint64 k = 0; k <= t.app.adname.ubound(); ++k) t.app.adname[k] = QStringLiteral("?%1").arg(k);
            }
            EXPECT_EQ(exitCodeOf([&] { cvn::testing::runToEnd(t.app, 3000); }), std::nullopt);
            // Every flight must be done, otherwise the elevations of the destinations might never
            // have been read and the comparison would prove little.
            EXPECT_EQ(t.app.ctrdone, t.app.flightCount());
            counters[renamed] = cvn::testing::countersOf(t.app);
            for (qint64 r = 0; r <= t.app.flightrows.ubound(); ++r) flightRows[renamed].push_back(t.app.flightrows[r]);
        }
        EXPECT_EQ(counters[0], counters[1]);
        EXPECT_EQ(flightRows[0], flightRows[1]);
    }
}

// A new scenario's flights are looked up afresh: the rows found for the
// previous tables go with them.
TEST(GetADalt, RowsOfAnEarlierScenarioAreNotReadForNewTables) {
    TestApp t;
    t.app.PrefsDefaults();
    cvn::testing::startScenario(t.app, QStringLiteral("Switzerland"));
    t.app.resetScenario();
    t.app.fillAircraft();
    addAerodrome(t.app, "LSGG", 46.2, 6.1, 1411);
    // The new table has only two rows, with LSZH in row 1. A row kept from the four aerodromes of
    // Switzerland could point to the wrong one or past the end.
    addAerodrome(t.app, "LSZH", 47.4, 8.5, 1417);
    addFlight(t.app, "LSZH", "LSGG", "A320");
    EXPECT_EQ(t.app.getADalt(0, QStringLiteral("Orig")), 1417);
    // The end of the route can be given as a text or as an enum value; one call uses each form.
    EXPECT_EQ(t.app.getADalt(0, Corvane::RouteEnd::Destination), 1411);
}
