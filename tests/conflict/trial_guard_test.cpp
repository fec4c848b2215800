// A refused trial manoeuvre puts every table back row for row, also when it
// appended navaid rows or dropped some from the middle of the table.
#include "conflict_fixture.h"

#include "conflict/trial_guard.h"

#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

namespace cvn::testing {
namespace {

using conflict::TrialGuard;

// Everything a manoeuvre may touch, of every flight.
struct Snapshot {
    // Rows are kept in table order, so a row put back in another place counts as a difference.
    std::vector<std::tuple<QString, double, double, bool>> navaids;
    std::vector<std::tuple<QString, double, double, double, double, qint64>> points;
    std::vector<std::tuple<qint64, double, QString, QString>> flights;
    qint64 ctrwpt = 0;
    // Compares member by member, and the doubles with plain equality: a restored value has to be
    // the same number, not a close one.
    bool operator==(const Snapshot&) const = default;
};

// A failure names the navaid rows and each flight's route length and status.
void PrintTo(const Snapshot& s, std::ostream* out) {
    *out << "navaids";
    // A star marks a generated row, one drawn for a turn and not loaded with the scenario.
    for (const auto& row : s.navaids) *out << ' ' << std::get<0>(row).toStdString() << (std::get<3>(row) ? "*" : "");
    for (const auto& flight : s.flights)
        *out << "; route of " << std::get<0>(flight) << " points, status " << std::get<3>(flight).toStdString();
    *out << "; waypoint counter " << s.ctrwpt;
}

Snapshot snapshot(const Corvane& app) {
    Snapshot s;
    for (qint64 row = 0; row <= app.navid.ubound(); ++row)
        s.navaids.emplace_back(app.navid[row], app.navlat[row], app.navlong[row], app.navgenerated[row]);
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
        // Runs to routemax and not to the route's length, so leftovers in the slots behind the
        // last point must be put back too.
        for (qint64 k = 0; k <= app.routemax; ++k) {
            s.points.emplace_back(app.routename(f, k), app.routelat(f, k), app.routelong(f, k), app.routetrk(f, k),
                                  app.routedist(f, k), app.routealt(f, k));
        }
        s.flights.emplace_back(app.routectr[f], app.flightdist[f], app.flightphase[f], app.flightstatus[f]);
    }
    s.ctrwpt = app.ctrwpt;
    return s;
}

QStringList navaidNames(const Corvane& app) {
    QStringList names;
    for (qint64 row = 0; row <= app.navid.ubound(); ++row) names << app.navid[row];
    return names;
}

class TrialGuardTest : public ConflictFixture {
protected:
    qint64 f = 0;

    // A cruising flight with two turn waypoints of earlier solutions, drawn
    // as navaids between two scenario navaids: ANAV, XNEAR, FAR10, ZNAV.
    void SetUp() override {
        ConflictFixture::SetUp();
        // Rows are appended, so the order of these calls puts the two drawn waypoints in the
        // middle of the table, between the scenario navaids.
        app.appendNavaid({QStringLiteral("ANAV"), 1.0, 0.5, false});
        f = northbound("N1", "A320", 1200);
        app.waypointInsertDist(f, QStringLiteral("XNEAR"), 1, 5, 30000);
        app.waypointInsertDist(f, QStringLiteral("FAR10"), 2, 100, 30000);
        // The slot is looked up by name, because each insertion can shift the points behind it.
        app.waypointDraw(f, app.waypointFind(f, QStringLiteral("XNEAR")));
        app.waypointDraw(f, app.waypointFind(f, QStringLiteral("FAR10")));
        app.appendNavaid({QStringLiteral("ZNAV"), 2.0, 0.5, false});
        ASSERT_EQ(navaidNames(app), (QStringList{"ANAV", "XNEAR", "FAR10", "ZNAV"}));
    }

    // Finds the row anew at each call, since an earlier drop moves the later rows up: once ANAV is
    // gone, ZNAV is in row 2 instead of 3. An unknown name gives -1 and fails the test, but the
    // assertion leaves just this helper.
    void dropRow(const char* name) {
        const qint64 row = navaidNames(app).indexOf(QString::fromLatin1(name));
        ASSERT_GE(row, 0);
        app.dropNavaid(row);
    }
};

TEST_F(TrialGuardTest, RefusalPutsBackAppendedAndDroppedRowsInEveryOrder) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a turn waypoint drawn", [this] { app.waypointDraw(f, 2); }},
        {"a turn waypoint's row dropped from the middle",
         [this] { app.waypointRemove(f, app.waypointFind(f, QStringLiteral("XNEAR"))); }},
        {"the first and the last row dropped", [this] {
             dropRow("ANAV");
             dropRow("ZNAV");
         }},
        {"a row drawn, then one before it dropped",
         [this] {
             // The table has four rows before and four after, so its length alone does not show
             // what to undo: NEW01 has to go and XNEAR has to return to row 1.
             app.appendNavaid({QStringLiteral("NEW01"), 3, 3, true});
             dropRow("XNEAR");
         }},
        {"a row drawn and dropped again, then another drawn",
         [this] {
             app.appendNavaid({QStringLiteral("NEW01"), 3, 3, true});
             dropRow("FAR10");
             // A row both drawn and dropped within the trial must not come back on refusal, while
             // FAR10, which was there before, must.
             dropRow("NEW01");
             app.appendNavaid({QStringLiteral("NEW02"), 4, 4, true});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the state that the refusal before it put back, so no new set-up
        // is needed.
        const Snapshot before = snapshot(app);
        {
            // The guard has to exist before the change, as it can undo just what happens after its
            // construction.
            TrialGuard guard(app, f);
            c.change();
            ASSERT_NE(snapshot(app), before) << "the change changed nothing";
            // refuse returns -1, the manoeuvres' own refusal value, so they can pass it straight
            // on.
            EXPECT_EQ(guard.refuse(), -1);
            EXPECT_EQ(snapshot(app), before);
        }
        // Checked again once the guard is gone: its end must not undo a second time.
        EXPECT_EQ(snapshot(app), before);
        EXPECT_TRUE(app.navDrops.rows.empty());
        // No trial is open any more, and with none open no dropped row needs to be kept.
        EXPECT_EQ(app.navDrops.trials, 0);
    }
}

TEST_F(TrialGuardTest, AnAcceptedTrialKeepsItsChanges) {
    {
        // Leaving the scope without a call to refuse accepts the trial.
        TrialGuard guard(app, f);
        dropRow("XNEAR");
        app.appendNavaid({QStringLiteral("NEW01"), 3, 3, true});
    }
    EXPECT_EQ(navaidNames(app), (QStringList{"ANAV", "FAR10", "ZNAV", "NEW01"}));
    EXPECT_TRUE(app.navDrops.rows.empty()) << "the drops of an accepted trial are settled";
}

TEST_F(TrialGuardTest, AnInnerRefusalUndoesOnlyWhatCameAfterIt) {
    const Snapshot start = snapshot(app);
    TrialGuard outer(app, f);
    dropRow("ANAV");
    const Snapshot afterOuterChange = snapshot(app);
    {
        TrialGuard inner(app, f);
        dropRow("FAR10");
        app.appendNavaid({QStringLiteral("NEW01"), 3, 3, true});
        inner.refuse();
    }
    // The inner refusal brings back FAR10 and removes NEW01, but ANAV stays dropped, since that
    // happened before the inner guard.
    EXPECT_EQ(snapshot(app), afterOuterChange);
    // The outer guard can still restore ANAV, so the inner refusal must leave the record of that
    // drop in place.
    outer.refuse();
    EXPECT_EQ(snapshot(app), start);
}

TEST_F(TrialGuardTest, RefusedTurnThatDroppedAnEarlierTurnWaypointLeavesNoTrace) {
    // Five far points leave no slot once the top of descent is back in: the
    // turn drops XNEAR, which lies behind its waypoint, and is then refused.
    for (int k = 1; k < 5; ++k) {
        app.waypointInsertDist(f, QStringLiteral("FAR%1").arg(k + 10), 1, 100 + 10 * k, 30000);
    }
    // Four points of the plain route, XNEAR, FAR10 and the four added here make ten.
    ASSERT_EQ(app.routectr[f], 10);
    // The hot spot lies 20 minutes of latitude, 20 NM, straight ahead, well beyond XNEAR, which
    // was inserted at distance 5.
    app.hotspotlat = app.routelat(f, 1) + 20.0 / 60;
    app.hotspotlong = app.routelong(f, 1);
    const Snapshot before = snapshot(app);
    EXPECT_EQ(app.App51SolveWithTurn(f, 3), -1);
    EXPECT_EQ(snapshot(app), before);
    EXPECT_EQ(navaidNames(app), (QStringList{"ANAV", "XNEAR", "FAR10", "ZNAV"}));
    // Running out of slots is an ordinary refusal, so no message box appears.
    EXPECT_TRUE(t.platform.boxes.empty());
}

}  // namespace
}  // namespace cvn::testing
