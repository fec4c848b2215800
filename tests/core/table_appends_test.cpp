// Every table grows through one append that fills each of its columns, and
// a column that has fallen out of step is caught at the next append.
#include "test_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace cvn::testing {
namespace {

// Returns the row count of each column that visit presents, in visiting order. The callback is
// generic because the columns hold different types, and visit may pass it to several forEach
// functions in turn to gather their columns in one list.
template <typename Visit>
std::vector<qint64> countsOf(Visit&& visit) {
    std::vector<qint64> counts;
    visit([&counts](const auto& column) { counts.push_back(column.count()); });
    return counts;
}

// One table with the operations both tests need on it, so that a new entry in the list is covered
// by both at once.
struct AppendCase {
    const char* table;
    std::function<void(Corvane&)> append;
    // The columns come from the table's own visitor, so the tests need no column names: what is
    // counted is what the visitor presents.
    std::function<std::vector<qint64>(Corvane&)> counts;
    std::function<void(Corvane&)> outOfStep;  // grows one column alone
};

const std::vector<AppendCase>& appendCases() {
    // Built at the first call and shared by both tests. The stored callbacks capture nothing and
    // work on the application they are handed, so no state passes from one test to the next.
    static const std::vector<AppendCase> cases = {
        {"aerodromes", [](Corvane& app) { app.appendAerodrome({QStringLiteral("LSZH"), 47.5, 8.5, 1416}); },
         [](Corvane& app) { return countsOf([&](auto&& f) { app.forEachAdColumn(f); }); },
         [](Corvane& app) { app.adalt.append(0); }},
        {"aircraft types",
         [](Corvane& app) { app.appendAircraftType({QStringLiteral("B738"), 250, 450, 250, 41000, 2000, 3000, 79000}); },
         [](Corvane& app) { return countsOf([&](auto&& f) { app.forEachAcColumn(f); }); },
         [](Corvane& app) { app.acmtow.append(1); }},
        {"navaids", [](Corvane& app) { app.appendNavaid({QStringLiteral("ZUE"), 47.6, 8.8, false}); },
         [](Corvane& app) { return countsOf([&](auto&& f) { app.forEachNavColumn(f); }); },
         [](Corvane& app) { app.navgenerated.append(true); }},
        {"flights",
         [](Corvane& app) {
             app.appendFlight({QStringLiteral("AB123"), QStringLiteral("LSZH"), QStringLiteral("LSGG"), 600, 30000,
                               QStringLiteral("A320")});
         },
         [](Corvane& app) {
             // The flight columns are spread over two visitors. Counting both into one list also
             // holds the columns of one group against those of the other.
             return countsOf([&](auto&& f) {
                 app.forEachFlightScenarioColumn(f);
                 app.forEachFlightTypeColumn(f);
             });
         },
         [](Corvane& app) { app.flightmaxalt.append(0); }},
        {"flight start states", [](Corvane& app) { app.appendFlightStartState(); },
         [](Corvane& app) { return countsOf([&](auto&& f) { app.forEachFlightStateColumn(f); }); },
         [](Corvane& app) { app.flightconf.append(0); }},
        {"display list",
         [](Corvane& app) { app.appendDisplayItem(QStringLiteral("B"), 10, 20, QStringLiteral("AB123"), Colour{}); },
         [](Corvane& app) { return countsOf([&](auto&& f) { app.forEachDisplayColumn(f); }); },
         [](Corvane& app) { app.zfig.append({}); }},
        {"scenario chooser", [](Corvane& app) { app.appendSceneChoice(QStringLiteral("Fan"), QString()); },
         [](Corvane& app) { return countsOf([&](auto&& f) { app.forEachPopupSceneColumn(f); }); },
         [](Corvane& app) { app.popupScenePath.append(QString()); }},
        {"scenario files",
         [](Corvane& app) { app.appendScenarioFile(QStringLiteral("a.txt"), QStringLiteral("/data/a.txt")); },
         [](Corvane& app) { return countsOf([&](auto&& f) { app.forEachScenarioFileColumn(f); }); },
         [](Corvane& app) { app.stabname.append(QString()); }},
    };
    return cases;
}

// The flights' type lookup needs the aircraft types.
void withTypes(Corvane& app) {
    app.resetAircraft();
    app.fillAircraft();
}

TEST(TableAppend, AddsExactlyOneRowToEveryColumnOfItsTable) {
    for (const AppendCase& c : appendCases()) {
        SCOPED_TRACE(c.table);
        TestApp t;
        withTypes(t.app);
        c.append(t.app);  // a second row, so that a column that is never appended to shows
        const std::vector<qint64> before = c.counts(t.app);
        c.append(t.app);
        const std::vector<qint64> after = c.counts(t.app);
        // Asserted, because the loop below uses the same index in both lists.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t k = 0; k < after.size(); ++k) {
            SCOPED_TRACE(k);
            // Growth is measured against the earlier count, since withTypes has already filled the
            // aircraft types and that table does not start empty.
            EXPECT_EQ(after[k], before[k] + 1);
            // Growth by one is not enough on its own: columns of 2 and 3 rows would pass it by
            // becoming 3 and 4. Comparing with the first column shows that all are equally long.
            EXPECT_EQ(after[k], after[0]);
        }
    }
}

// The first append succeeds on equal columns, outOfStep then lengthens one column behind the
// table's back, and the second append must throw instead of adding a row to unequal columns.
TEST(TableAppend, AColumnOutOfStepIsReportedAtTheNextAppend) {
    for (const AppendCase& c : appendCases()) {
        SCOPED_TRACE(c.table);
        TestApp t;
        withTypes(t.app);
        c.append(t.app);
        c.outOfStep(t.app);
        try {
            c.append(t.app);
            // Reached only when nothing was thrown. The failure is recorded and the loop goes on
            // to the remaining tables.
            ADD_FAILURE() << "the unequal columns went unnoticed";
        } catch (const CorvaneError& error) {
            // Only the OutOfBounds kind is required; the test does not mind further kinds in the
            // same error.
            EXPECT_TRUE(error.kinds().test(static_cast<std::size_t>(ErrorKind::OutOfBounds)));
        }
    }
}

TEST(TableAppend, TheFlightRowTakesItsPerformanceFromItsType) {
    TestApp t;
    withTypes(t.app);
    t.app.appendFlight({QStringLiteral("AB123"), QStringLiteral("LSZH"), QStringLiteral("LSGG"), 600, 30000,
                        QStringLiteral("S340")});
    EXPECT_EQ(t.app.flightname[0], QStringLiteral("AB123"));
    EXPECT_EQ(t.app.flightorig[0], QStringLiteral("LSZH"));
    EXPECT_EQ(t.app.flightdest[0], QStringLiteral("LSGG"));
    EXPECT_EQ(t.app.flightstd[0], 600);
    EXPECT_EQ(t.app.flightcrzalt[0], 30000);
    EXPECT_EQ(t.app.flightactype[0], QStringLiteral("S340"));
    // Speed and maximum altitude are not among the values passed in. They are looked up by the
    // type name, so 300 and 25000 are the figures of the S340 row that withTypes loaded.
    EXPECT_EQ(t.app.flightcrzspd[0], 300);
    EXPECT_EQ(t.app.flightmaxalt[0], 25000);
}

TEST(NavaidTable, InsertAndDropKeepTheOtherRowsInOrder) {
    TestApp t;
    for (const char* name : {"AAA", "CCC"}) t.app.appendNavaid({QString::fromLatin1(name), 1, 2, false});
    // Inserting at 1 puts the row between the two others, so CCC has to move from 1 to 2. The
    // values 3, 4 and true differ from those of its neighbours, which shows that each column
    // received the new row at the same place.
    t.app.insertNavaid(1, {QStringLiteral("BBB"), 3, 4, true});
    ASSERT_EQ(t.app.navid.count(), 3);
    EXPECT_EQ(t.app.navid[1], QStringLiteral("BBB"));
    EXPECT_EQ(t.app.navlat[1], 3);
    EXPECT_EQ(t.app.navlong[1], 4);
    EXPECT_TRUE(t.app.navgenerated[1]);
    EXPECT_EQ(t.app.navid[2], QStringLiteral("CCC"));

    // Dropping the first row moves the rest up by one, so BBB becomes row 0.
    t.app.dropNavaid(0);
    ASSERT_EQ(t.app.navid.count(), 2);
    EXPECT_EQ(t.app.navid[0], QStringLiteral("BBB"));
    EXPECT_TRUE(t.app.navDrops.rows.empty()) << "a drop outside a trial is kept nowhere";
    // Two rows are left, so 4 lies even beyond the place just after the last row, which would be
    // 2.
    EXPECT_THROW(t.app.insertNavaid(4, {}), CorvaneError);
}

}  // namespace
}  // namespace cvn::testing
