// The solver: tower rules, the candidates by trial order and rule, the
// same-destination offsets, rejected candidates undone, ACAS after the last.
#include "conflict_fixture.h"

#include <vector>

namespace cvn::testing {
namespace {

// One solver result, as read back from solabm and solalt after a call: abm is the sideways offset,
// positive to the right and negative to the left, and alt is the level change in feet. In the
// tables below one of the two is zero, since a candidate is either a turn or a level change.
struct Candidate {
    qint64 abm, alt;
    bool operator==(const Candidate&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Candidate; without it a failed comparison would print raw bytes.
void PrintTo(const Candidate& c, std::ostream* os) { *os << "{abm " << c.abm << ", alt " << c.alt << "}"; }

// Table tests call SetUp() again for every row, so each row starts from fresh flights and a and b
// are assigned anew.
class Solver : public ConflictFixture {
protected:
    qint64 a = 0, b = 0;

    // Two cruising flights side by side, 60 NM apart, far from their
    // destinations: every candidate can be applied.
    void SetUp() override {
        ConflictFixture::SetUp();
        twoCruising(a, b, "SOU2", "NOR2");
        // A degree of latitude is 60 NM, so 20.0 / 60 puts the hot spot 20 NM north of the first
        // flight's present position.
        app.hotspotlat = app.routelat(a, 1) + 20.0 / 60;
        app.hotspotlong = 0.5;
        // A limit this wide keeps turns from being rejected for their angle; the test that wants
        // such rejections lowers it to 1.
        app.pTurn = 180;
    }

    // The candidates one call after the other, as the pair pass makes them
    // when the verification rejects each: restored between the calls.
    std::vector<Candidate> candidates(qint64 calls) {
        app.App60SaveRoutings(a, b);
        app.sol = 0;
        std::vector<Candidate> list;
        for (qint64 n = 0; n < calls; ++n) {
            app.App50SolveConflict(a, b);
            list.push_back({app.solabm, app.solalt});
            app.App61RestoreRoutings(a, b);
        }
        return list;
    }
};

// Each row varies airports, phases or arrival gap around one rule. The gap test is strict: 119 s
// apart makes a tower case, 120 s does not.
TEST_F(Solver, TowerRules) {
    const struct {
        const char* what;
        const char *origA, *destA, *phaseA, *origB, *destB, *phaseB;
        qint64 etaGap;
        bool tower;
    } cases[] = {
        {"same origin, take-off and climb", "SOUT", "NORT", "take-off", "SOUT", "NOR2", "climb", 900, true},
        {"same origin, one cruising", "SOUT", "NORT", "cruise", "SOUT", "NOR2", "climb", 900, false},
        {"same destination 119 s apart", "SOUT", "NORT", "cruise", "SOU2", "NORT", "descent", 119, true},
        {"same destination 120 s apart", "SOUT", "NORT", "descent", "SOU2", "NORT", "descent", 120, false},
        {"first arrives where the second departs", "SOUT", "NORT", "descent", "NORT", "NOR2", "take-off", 900, true},
        {"first departs where the second arrives", "SOUT", "NORT", "climb", "SOU2", "SOUT", "cruise", 900, true},
        {"first departs where the second arrives, both climbing", "SOUT", "NORT", "climb", "SOU2", "SOUT", "climb",
         900, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        app.flightorig[a] = QString::fromLatin1(c.origA);
        app.flightdest[a] = QString::fromLatin1(c.destA);
        app.flightphase[a] = QString::fromLatin1(c.phaseA);
        app.flightorig[b] = QString::fromLatin1(c.origB);
        app.flightdest[b] = QString::fromLatin1(c.destB);
        app.flightphase[b] = QString::fromLatin1(c.phaseB);
        app.flighteta[a] = 5000;
        app.flighteta[b] = 5000 + c.etaGap;
        // The solver undoes rejected candidates from this saved state, so saving has to come after
        // the row's fields are set and before the call.
        app.App60SaveRoutings(a, b);
        app.sol = 0;
        app.App50SolveConflict(a, b);
        EXPECT_EQ(app.flightstatus[a] == QStringLiteral("TMA"), c.tower);
        EXPECT_EQ(app.flightstatus[b] == QStringLiteral("TMA"), c.tower);
        // A tower case takes no candidate; otherwise one at least is taken.
        EXPECT_EQ(app.sol == 0, c.tower);
    }
}

// The 32 candidates are eight rounds of four. Round n offers 3n to either side and 1000n feet up
// or down, so round 1 gives 3 and 1000, and round 8 gives 24 and 8000. The trial order only
// changes the sequence within a round.
TEST_F(Solver, CandidatesOfEachTrialOrder) {
    const struct {
        qint64 order;
        std::vector<Candidate> first8, last4;
    } cases[] = {
        {0,
         {{3, 0}, {-3, 0}, {0, 1000}, {0, -1000}, {6, 0}, {-6, 0}, {0, 2000}, {0, -2000}},
         {{24, 0}, {-24, 0}, {0, 8000}, {0, -8000}}},
        {1,
         {{0, 1000}, {0, -1000}, {3, 0}, {-3, 0}, {0, 2000}, {0, -2000}, {6, 0}, {-6, 0}},
         {{0, 8000}, {0, -8000}, {24, 0}, {-24, 0}}},
        {2,
         {{0, 1000}, {3, 0}, {-3, 0}, {0, -1000}, {0, 2000}, {6, 0}, {-6, 0}, {0, -2000}},
         {{0, 8000}, {24, 0}, {-24, 0}, {0, -8000}}},
        {7,  // any other value reads as the last order
         {{0, 1000}, {3, 0}, {-3, 0}, {0, -1000}, {0, 2000}, {6, 0}, {-6, 0}, {0, -2000}},
         {{0, 8000}, {24, 0}, {-24, 0}, {0, -8000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        SetUp();
        // Under this rule only the first flight manoeuvres, which leaves the trial order as the
        // one thing that differs between rows.
        app.pRule = 0;
        app.pOrder = c.order;
        const std::vector<Candidate> all = candidates(32);
        EXPECT_EQ(std::vector<Candidate>(all.begin(), all.begin() + 8), c.first8);
        EXPECT_EQ(std::vector<Candidate>(all.end() - 4, all.end()), c.last4);
        EXPECT_EQ(app.sol, 32);
    }
}

// Under the Smaller rule the lighter flight by flightacmtow moves; with equal masses neither is
// lighter and both move.
TEST_F(Solver, WhoManoeuvresUnderEachRule) {
    const struct {
        const char* what;
        qint64 rule;
        qint64 massA, massB;
        bool firstMoves, secondMoves;
    } cases[] = {
        {"First", 0, 100, 100, true, false},
        {"Both", 1, 100, 200, true, true},
        {"any other rule reads as Both", 5, 100, 200, true, true},
        {"Smaller, first lighter", 2, 100, 200, true, false},
        {"Smaller, second lighter", 2, 200, 100, false, true},
        {"Smaller, equal", 2, 100, 100, true, true},
    };
    for (const auto& c : cases) {
        for (qint64 order : {0, 1}) {  // a turn first, then a climb first
            SCOPED_TRACE(::testing::Message() << c.what << " order " << order);
            SetUp();
            app.pRule = c.rule;
            app.pOrder = order;
            app.flightacmtow[a] = c.massA;
            app.flightacmtow[b] = c.massB;
            // A manoeuvre inserts waypoints, so comparing the route names before and after shows
            // which flight was moved.
            const QStringList routeA = names(a), routeB = names(b);
            app.App60SaveRoutings(a, b);
            app.sol = 0;
            app.App50SolveConflict(a, b);
            EXPECT_EQ(app.sol, 1);
            EXPECT_EQ(names(a) != routeA, c.firstMoves);
            EXPECT_EQ(names(b) != routeB, c.secondMoves);
            // w1 belongs to the first flight and w2 to the second; zero means that flight got no
            // manoeuvre.
            EXPECT_EQ(app.w1 != 0, c.firstMoves);
            EXPECT_EQ(app.w2 != 0, c.secondMoves);
            EXPECT_EQ(app.flightstatus[a].isEmpty(), !c.firstMoves);
            EXPECT_EQ(app.flightstatus[b].isEmpty(), !c.secondMoves);
        }
    }
}

TEST_F(Solver, SameDestinationTurnsOnlyAndToOppositeSides) {
    // Both flights bound for NORT, 300 s apart, cruising: the second flight
    // comes from the west (its leg lies anticlockwise of the first's) or
    // from the east (clockwise).
    const struct {
        const char* what;
        double originLong;
        // These are the first flight's offsets for the first two candidates. The checks negate
        // them, because solabm ends up holding the second flight's: 2 and 3 here are read back as
        // -2 and -3.
        qint64 firstOffset1, firstOffset2;
    } cases[] = {{"second leg anticlockwise", 1.0, 2, 3}, {"second leg clockwise", -1.0, -1, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The base version is called on purpose: the one in Solver would add its own two cruising
        // flights.
        ConflictFixture::SetUp();
        addAerodrome("SOUT", 0.0, 0.0);
        addAerodrome("NORT", 5.0, 0.0);
        addAerodrome("SIDE", 0.0, c.originLong);
        a = addFlight("ONE", "A320", "SOUT", "NORT", 30000);
        b = addFlight("TWO", "A320", "SIDE", "NORT", 30000);
        buildRoutes();
        fly(a, 1200);
        fly(b, 1200);
        app.flighteta[a] = 4000;
        // The 300 s gap is above the 120 s limit, so the pair goes to the candidates and not to
        // the tower.
        app.flighteta[b] = 4300;
        app.hotspotlat = app.routelat(a, 1) + 20.0 / 60;
        app.hotspotlong = 0;
        app.pTurn = 180;
        app.pOrder = 1;  // climbs first: never taken here
        const std::vector<Candidate> all = candidates(32);
        // The offset left is the second flight's, opposite to the first's.
        EXPECT_EQ(all[0], (Candidate{-c.firstOffset1, 0}));
        EXPECT_EQ(all[1], (Candidate{-c.firstOffset2, 0}));
        for (const Candidate& k : all) EXPECT_EQ(k.alt, 0);
    }
}

TEST_F(Solver, TurnBeyondTheLimitIsRejectedAndTheNextTakenInTheSameCall) {
    // With the limit at 1 both 3-mile turns of the first round fail, so the one call runs on to
    // candidate 3, the climb of 1000 ft.
    app.pTurn = 1;
    app.pOrder = 0;  // right, left, climb, descend
    app.App60SaveRoutings(a, b);
    app.sol = 0;
    // Undoing a turn does not wind this counter back, so the rejected turns still show in it
    // afterwards.
    const qint64 waypoints = app.ctrwpt;
    app.App50SolveConflict(a, b);
    EXPECT_EQ(app.sol, 3);
    EXPECT_EQ(app.solalt, 1000);
    EXPECT_EQ(app.solabm, 0);
    // Two turns of the first flight were made and counted, then undone.
    EXPECT_EQ(app.ctrwpt, waypoints + 2 + 2);
    // waypointFind gives 0 when the route has no such point, so neither turn left its waypoint
    // behind.
    EXPECT_EQ(app.waypointFind(a, QStringLiteral("R")), 0);
    EXPECT_EQ(app.waypointFind(a, QStringLiteral("L")), 0);
}

TEST_F(Solver, RejectedLevelChangeIsUndoneBeforeTheNextCandidate) {
    // The second flight cruises at 1500 ft: it cannot descend 1000 ft.
    app.routealt(b, 1) = 1500;
    // The level is lowered at the present position and at the top of descent alike, so the cruise
    // between them is flat at 1500 ft.
    app.routealt(b, app.waypointFind(b, QStringLiteral("TOD"))) = 1500;
    // Both flights must move for this case: candidate 1 climbs the first and descends the second,
    // and it fails on the second after the first has already been changed.
    app.pRule = 1;
    app.pOrder = 1;  // climb, descend, ...
    app.App60SaveRoutings(a, b);
    app.sol = 0;
    app.App50SolveConflict(a, b);
    EXPECT_EQ(app.sol, 2);
    // The sign is the first flight's: it descends while the second climbs by the same amount.
    EXPECT_EQ(app.solalt, -1000);
    EXPECT_EQ(app.waypointFind(a, QStringLiteral("TOC")), 0) << "the climb of candidate 1 was undone";
    EXPECT_GT(app.waypointFind(a, QStringLiteral("BOD")), 0);
    EXPECT_GT(app.waypointFind(b, QStringLiteral("TOC")), 0);
    // The status starts with the direction and the change in hundreds of feet, so 1000 ft reads as
    // 10.
    EXPECT_TRUE(app.flightstatus[a].startsWith(QStringLiteral("D10")));
    EXPECT_TRUE(app.flightstatus[b].startsWith(QStringLiteral("C10")));
}

TEST_F(Solver, AfterTheLastCandidateTheConflictIsLeftToAcas) {
    // Run for its side effects only: it leaves sol at 32, so the next call finds no candidate
    // left.
    candidates(32);
    // Taken after the 32 calls, so the later check shows that the final call itself leaves the
    // second flight's status alone.
    const QString second = app.flightstatus[b];
    const int beeps = t.platform.beeps;
    app.App50SolveConflict(a, b);
    EXPECT_EQ(app.sol, 33);
    EXPECT_EQ(t.platform.beeps, beeps + 1);
    EXPECT_EQ(app.flightstatus[a], QStringLiteral("ACAS"));
    EXPECT_EQ(app.flightstatus[b], second);
    // The results are cleared too, so nothing of candidate 32 can be mistaken for a solution.
    EXPECT_EQ(app.solabm, 0);
    EXPECT_EQ(app.solalt, 0);
    EXPECT_EQ(app.w1, 0);
    EXPECT_EQ(app.w2, 0);
}

}  // namespace
}  // namespace cvn::testing
