// One pair's resolution inside a cycle: its outcomes, what is counted,
// drawn and listed, and the conflicts list's texts.
#include "conflict_fixture.h"

namespace cvn::testing {
namespace {

// Sets up two opposing flights with their predictions and runs resolvePair on them, which ends as
// NoConflict, Solved, Tower, Acas or Stop. Each test then compares that outcome with the counters
// and, where it matters, with the statuses, the routes and the row added to the conflicts list.
// The search works on the hot zones, so a test that alters route altitudes has to build the
// prediction again before resolving. Stop and restart are brought in through the platform's onPump
// hook, which runs while resolvePair is under way. ConflictRows keeps the same two flights but
// calls App72UpdateConflicts itself with values set by hand.
class PairPass : public ConflictFixture {
protected:
    qint64 a = 0, b = 0;

    // Two flights head-on on one meridian at 30000 ft, 60 NM apart.
    void SetUp() override {
        ConflictFixture::SetUp();
        twoCruising(a, b, "NORT", "SOUT");
        app.flighteta[a] = 3000;
        app.flighteta[b] = 3600;
        // The predictions come last, since they are built from the routes that twoCruising has
        // just made.
        app.App31CreateHotzone(a);
        app.App31CreateHotzone(b);
    }

    // Passes the epoch as it stands at the call; if app.epoch moves on during the pass, the
    // outcome is Stop.
    Corvane::PairOutcome resolve() { return app.resolvePair(a, b, app.epoch); }

    // Rows of type D are passed over, so a match in colour alone is not enough.
    bool drawnIn(Colour colour) {
        for (qint64 k = 0; k <= app.zcol.ubound(); ++k) {
            if (app.zcol[k] == colour && app.ztype[k] != QStringLiteral("D")) return true;
        }
        return false;
    }
};

TEST_F(PairPass, PairsWithoutConflictAreLeftAlone) {
    app.routealt(b, 1) = 20000;
    // The loop ends before the last slot, so the destination keeps its own altitude. With the
    // present position also at 20000 ft, the flights are 10000 ft apart.
    for (qint64 k = 2; k < app.routectr[b] - 1; ++k) app.routealt(b, k) = 20000;
    app.App31CreateHotzone(b);
    const QStringList before = names(a);
    EXPECT_EQ(resolve(), Corvane::PairOutcome::NoConflict);
    // sol stays 0 because no candidate was tried.
    EXPECT_EQ(app.sol, 0);
    EXPECT_EQ(app.ctrconf, 0);
    EXPECT_EQ(app.conflictrows.count(), 0);
    EXPECT_EQ(names(a), before);
}

TEST_F(PairPass, SolvedByTheFirstCandidate) {
    // Defaults: both flights, climb and descend first.
    EXPECT_EQ(resolve(), Corvane::PairOutcome::Solved);
    EXPECT_EQ(app.sol, 1);
    EXPECT_EQ(app.ctrconf, 1);
    EXPECT_EQ(app.ctrsol, 1);
    EXPECT_EQ(app.ctracas, 0);
    EXPECT_EQ(app.flightconf[a], 1);
    EXPECT_EQ(app.flightconf[b], 1);
    // The two codes share one running counter: the first flight takes 01 and the second 02.
    EXPECT_EQ(app.flightstatus[a], QStringLiteral("C1001"));
    EXPECT_EQ(app.flightstatus[b], QStringLiteral("D1002"));
    ASSERT_EQ(app.conflictrows.count(), 1);
    const QStringList row = app.conflictrows[0];
    EXPECT_EQ(row[0], QStringLiteral("1"));
    EXPECT_EQ(row[1], QStringLiteral("ONE/TWO"));
    EXPECT_EQ(row[5], QStringLiteral("C/D 1000ft"));
    // The track cell is filled for turns alone; a level change fills the altitude cell instead,
    // here 30000 + 1000 and 30000 - 1000 ft as flight levels.
    EXPECT_EQ(row[6], QString());
    EXPECT_EQ(row[7], QStringLiteral("FL310/FL290"));
    EXPECT_EQ(row[8], QStringLiteral("1"));
    EXPECT_EQ(app.conflictsol[0], 1);
    EXPECT_TRUE(drawnIn(app.colwhite)) << "the spot of the candidate tried";
    ASSERT_FALSE(t.platform.viewChanges.empty());
    // The last view change names row 0, the one just added, so the view must be told after the row
    // exists.
    EXPECT_EQ(t.platform.viewChanges.back(), std::make_pair(ViewChange::ConflictRow, qint64{0}));
}

TEST_F(PairPass, SolvedByTurnsDrawsTheTurnWaypoints) {
    app.pOrder = 0;  // right turns first
    EXPECT_EQ(resolve(), Corvane::PairOutcome::Solved);
    ASSERT_EQ(app.conflictrows.count(), 1);
    const QStringList row = app.conflictrows[0];
    EXPECT_EQ(row[5], QStringLiteral("R/R 3NM"));
    // The cell shows the tracks after the turn, so they are read from the routes once resolvePair
    // has returned.
    EXPECT_EQ(row[6], app.convertTrackNumStr(app.routetrk(a, 1)) + QStringLiteral("\u00b0/") +
                          app.convertTrackNumStr(app.routetrk(b, 1)) + QStringLiteral("\u00b0"));
    EXPECT_EQ(app.navid.count(), 2);
    // Just the first three characters of each name are compared.
    EXPECT_TRUE(app.navid.values()[0].startsWith(QStringLiteral("R01")));
    EXPECT_TRUE(app.navid.values()[1].startsWith(QStringLiteral("R02")));
}

TEST_F(PairPass, TowerCase) {
    // Both flights now end at NORT, and their arrivals are 100 s apart (3000 and 3100) instead of
    // 600.
    app.flightdest[b] = QStringLiteral("NORT");
    app.flighteta[b] = 3100;
    EXPECT_EQ(resolve(), Corvane::PairOutcome::Tower);
    EXPECT_EQ(app.flightstatus[a], QStringLiteral("TMA"));
    EXPECT_EQ(app.flightstatus[b], QStringLiteral("TMA"));
    EXPECT_EQ(app.ctrconf, 1);
    // The conflict counts as one, but neither as solved nor as left to ACAS; one sum checks both
    // counters.
    EXPECT_EQ(app.ctrsol + app.ctracas, 0);
    ASSERT_EQ(app.conflictrows.count(), 1);
    EXPECT_EQ(app.conflictrows[0][5], QStringLiteral("in TMA by Twr"));
    EXPECT_EQ(app.conflictrows[0][8], QString());
    EXPECT_EQ(app.conflictsol[0], 0);
}

TEST_F(PairPass, EveryCandidateRejectedLeavesTheConflictToAcas) {
    // No step for a level change and no turn within the limit.
    app.pLvlch = 0;
    app.pTurn = 0;
    const QStringList before = names(a), beforeB = names(b);
    EXPECT_EQ(resolve(), Corvane::PairOutcome::Acas);
    // sol has run one past the last candidate: 33 is kept in conflictsol, while the list shows the
    // 32 that were tried.
    EXPECT_EQ(app.sol, 33);
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_EQ(app.flightstatus[a], QStringLiteral("ACAS"));
    // The trials altered both routes in turn, so both must be back as they were saved.
    EXPECT_EQ(names(a), before);
    EXPECT_EQ(names(b), beforeB);
    EXPECT_EQ(app.ctrconf, 1);
    EXPECT_EQ(app.ctracas, 1);
    ASSERT_EQ(app.conflictrows.count(), 1);
    EXPECT_EQ(app.conflictrows[0][5], QStringLiteral("ACAS"));
    EXPECT_EQ(app.conflictrows[0][8], QStringLiteral("32"));
    EXPECT_EQ(app.conflictsol[0], 33);
    EXPECT_TRUE(drawnIn(app.colred));
}

TEST_F(PairPass, StopBeforeTheSolverLeavesTheRoutesAsSaved) {
    const QStringList before = names(a);
    // The hook fires inside resolvePair, so the stop arrives after the pass has begun but before
    // the conflict is counted or listed.
    t.platform.onPump = [&] { app.fStop = true; };
    EXPECT_EQ(resolve(), Corvane::PairOutcome::Stop);
    EXPECT_EQ(names(a), before);
    EXPECT_EQ(app.ctrconf, 0);
    EXPECT_EQ(app.conflictrows.count(), 0);
}

TEST_F(PairPass, RestartDuringTheEventPassEndsThePass) {
    t.platform.onPump = [&] { app.epoch += 1; };
    EXPECT_EQ(resolve(), Corvane::PairOutcome::Stop);
    EXPECT_EQ(app.ctrconf, 0);
}

class ConflictRows : public PairPass {};

TEST_F(ConflictRows, CellsFollowTheStatusesAndTheHotspot) {
    const struct {
        const char* what;
        const char *statusA, *statusB;
        qint64 abm, alt, w1, w2, n;
        double lat, lon, dist;
        const char *position, *separation, *solution, *altitudes, *candidate;
    } cases[] = {
        {"first turned right", "R0101", "", 3, 0, 2, 0, 1, 46.5, 7.25, 2.84, "46.500N/7.250E", "2.8NM", "R/ 3NM", "",
         "1"},
        {"second turned left", "", "L0202", -6, 0, 0, 2, 6, -46.5, -7.25, 3.0, "46.500S/7.250W", "3.0NM", "/L 6NM", "",
         "6"},
        {"first climbed", "C1001", "", 0, 1000, 2, 0, 3, 47.12345, 8.5, 0.0, "47.123N/8.500E", "0.0NM",
         "C/- 1000ft", "FL310/FL300", "3"},
        {"second descended", "", "D2002", 0, -2000, 0, 2, 4, 0, 0, 1.23, "0.000N/0.000E", "1.2NM", "-/D 2000ft",
         "FL300/FL280", "4"},
        {"tower", "TMA", "TMA", 0, 0, 0, 0, 0, 1, 1, 2, "1.000N/1.000E", "2.0NM", "in TMA by Twr", "", ""},
        {"ACAS", "ACAS", "D2002", 0, 0, 0, 0, 33, 1, 1, 2, "1.000N/1.000E", "2.0NM", "ACAS", "", "32"},
    };
    // Rows pile up over the cases, so the number runs on from 1 to 6 and each case reads the last
    // row.
    qint64 number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The statuses choose the solution text. ACAS on the first flight wins even though the
        // second still carries D2002, and its altitude cell stays empty.
        app.flightstatus[a] = QString::fromLatin1(c.statusA);
        app.flightstatus[b] = QString::fromLatin1(c.statusB);
        app.solabm = c.abm;
        app.solalt = c.alt;
        app.w1 = c.w1;
        app.w2 = c.w2;
        // Slot 2 holds the new levels and slot 0 the old 30000 ft: a climb by the first gives
        // FL310/FL300, a descent by the second FL300/FL280.
        app.routealt(a, 2) = 31000;
        app.routealt(b, 2) = 28000;
        app.routealt(a, 0) = 30000;
        app.routealt(b, 0) = 30000;
        app.hotspotlat = c.lat;
        app.hotspotlong = c.lon;
        app.hotspotdist = c.dist;
        // 140 s is 2 * 60 + 20, shown as 00:02:20.
        app.tmr = 140;
        app.App72UpdateConflicts(a, b, c.n);
        const QStringList row = app.conflictrows[app.conflictrows.ubound()];
        ++number;
        ASSERT_EQ(row.size(), 10);
        EXPECT_EQ(row[0], QString::number(number));
        EXPECT_EQ(row[2], QStringLiteral("00:02:20"));
        EXPECT_EQ(row[3], QString::fromLatin1(c.position));
        EXPECT_EQ(row[4], QString::fromLatin1(c.separation));
        EXPECT_EQ(row[5], QString::fromLatin1(c.solution));
        // Solutions in NM are turns, and exactly those must fill the track cell; its text is not
        // compared here.
        EXPECT_EQ(row[6].isEmpty(), !row[5].contains(QStringLiteral("NM")));
        EXPECT_EQ(row[7], QString::fromLatin1(c.altitudes));
        EXPECT_EQ(row[8], QString::fromLatin1(c.candidate));
        EXPECT_EQ(row[9], QString());
    }
}

}  // namespace
}  // namespace cvn::testing
