// Saving a pair's routes before a trial and restoring them after it.
#include "conflict_fixture.h"

#include <cstring>

namespace cvn::testing {
namespace {

class SaveRestore : public ConflictFixture {
protected:
    qint64 a = 0, b = 0;

    void SetUp() override {
        ConflictFixture::SetUp();
        twoCruising(a, b, "SOU2", "NOR2");
        app.App31CreateHotzone(a);
        app.App31CreateHotzone(b);
        app.hotspotlat = app.routelat(a, 1) + 20.0 / 60;
        app.hotspotlong = 0.2;
    }

    // Everything that the restore brings back, to the last bit.
    struct Snapshot {
        std::vector<QString> names;
        std::vector<double> numbers;
        std::vector<qint64> integers;
        QString phase;
        double dist;
        bool operator==(const Snapshot& o) const {
            return names == o.names && integers == o.integers && phase == o.phase &&
                   std::memcmp(&dist, &o.dist, sizeof dist) == 0 && numbers.size() == o.numbers.size() &&
                   std::memcmp(numbers.data(), o.numbers.data(), numbers.size() * sizeof(double)) == 0;
        }
    };
    Snapshot snapshot(qint64 f) {
        Snapshot s;
        for (qint64 k = 0; k < app.routectr[f]; ++k) {
            s.names.push_back(app.routename(f, k));
            s.numbers.insert(s.numbers.end(),
                             {app.routelat(f, k), app.routelong(f, k), app.routetrk(f, k), app.routedist(f, k)});
            s.integers.push_back(app.routealt(f, k));
        }
        for (qint64 t = 1; t <= app.hotmax; ++t) {
            s.numbers.insert(s.numbers.end(), {app.hotlat(f, t), app.hotlong(f, t)});
            s.integers.push_back(app.hotalt(f, t));
        }
        s.integers.push_back(app.routectr[f]);
        s.phase = app.flightphase[f];
        s.dist = app.flightdist[f];
        return s;
    }
};

TEST_F(SaveRestore, EveryRestoreGivesBackTheSavedState) {
    const Snapshot first = snapshot(a), second = snapshot(b);
    app.App60SaveRoutings(a, b);
    for (int trial = 0; trial < 3; ++trial) {
        SCOPED_TRACE(trial);
        // A turn and a level change that makes the second flight climb.
        ASSERT_GT(app.App51SolveWithTurn(a, 3), 0);
        app.solalt = 1000;
        ASSERT_GT(app.App52SolveWithLvlch(b, 1000), 0);
        app.App31CreateHotzone(a);
        app.App31CreateHotzone(b);
        ASSERT_EQ(app.flightphase[b], QStringLiteral("climb"));
        const qint64 longer = app.routectr[a];
        app.App61RestoreRoutings(a, b);
        EXPECT_TRUE(snapshot(a) == first);
        EXPECT_TRUE(snapshot(b) == second);
        // The trial's extra point stays in the slot after the last point.
        EXPECT_GT(longer, app.routectr[a]);
        EXPECT_FALSE(app.routename(a, app.routectr[a]).isEmpty());
    }
}

TEST_F(SaveRestore, RestoredTurnWaypointsAreDrawnAgain) {
    // An adopted turn waypoint of the first flight, 20 NM ahead, drawn.
    const qint64 k = app.App51SolveWithTurn(a, 3);
    app.waypointDraw(a, k);
    ASSERT_EQ(app.navid.count(), 1);
    ASSERT_EQ(app.navid[0], QStringLiteral("R0101"));
    app.flightconf[a] = 1;
    app.App31CreateHotzone(a);

    // A trial around a nearer hot spot drops it, and its row with it.
    app.App60SaveRoutings(a, b);
    app.hotspotlat = app.routelat(a, 1) + 40.0 / 60;
    app.hotspotlong = 0.0;
    app.App51SolveWithTurn(a, -6);
    ASSERT_EQ(app.waypointFind(a, QStringLiteral("R0101")), 0);
    ASSERT_EQ(app.navid.count(), 0);

    app.App61RestoreRoutings(a, b);
    EXPECT_EQ(app.waypointFind(a, QStringLiteral("R0101")), k);
    ASSERT_EQ(app.navid.count(), 1);
    EXPECT_EQ(app.navid[0], QStringLiteral("R0101"));
    EXPECT_TRUE(app.navgenerated[0]);
    EXPECT_EQ(app.navlat[0], app.routelat(a, k));
    // A second restore adds no second row.
    app.App61RestoreRoutings(a, b);
    EXPECT_EQ(app.navid.count(), 1);
}

TEST_F(SaveRestore, RoutingsListIsMarkedStaleOnlyWhileShown) {
    app.fRoutingsStale = false;
    app.App60SaveRoutings(a, b);
    app.App61RestoreRoutings(a, b);
    EXPECT_FALSE(app.fRoutingsStale);
    app.fRoutings = true;
    app.App60SaveRoutings(a, b);
    EXPECT_TRUE(app.fRoutingsStale);
    app.fRoutingsStale = false;
    app.App61RestoreRoutings(a, b);
    EXPECT_TRUE(app.fRoutingsStale);
}

}  // namespace
}  // namespace cvn::testing
