#include "test_platform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cvn::testing {
namespace {

// A started scenario with the routings display switched on.
struct RoutingsRun {
    explicit RoutingsRun(const char* scenario = "Switzerland") : app(t.app) {
        app.PrefsDefaults();
        app.pScenario = QString::fromUtf8(scenario);
        app.App10Start();
        app.routingsDisplay(true);
        app.showRoutings();
    }

    qint64 expectedRows() const {
        qint64 rows = 0;
        for (qint64 f = 0; f < app.flightname.count(); ++f) rows += 1 + app.routectr[f];
        return rows;
    }

    // Row of the header of flight n (from 1).
    qint64 headerRow(qint64 n) const {
        for (qint64 i = 0; i <= app.routingsWin.rows.ubound(); ++i) {
            if (app.routingsWin.rows[i][0] == QStringLiteral("Flight ") + QString::number(n)) return i;
        }
        return -1;
    }

    bool notified() const {
        return std::any_of(t.platform.viewChanges.begin(), t.platform.viewChanges.end(),
                           [](const auto& change) { return change.first == ViewChange::Routings; });
    }

    TestApp t;
    Corvane& app;
};

TEST(RoutingsList, RowsOfAStartedScenario) {
    RoutingsRun r;
    Corvane& app = r.app;
    EXPECT_TRUE(app.wRoutings);
    ASSERT_EQ(app.routingsWin.rows.count(), r.expectedRows());
    const QStringList expected[] = {
        {"Flight 1", "HB-LEL", "PA34", "boarding", "5 wpts", "40.3NM", "", ""},
        {"0", "LFSB", "007\u00b032'00.0\"E", "47\u00b035'00.0\"N", "000.0\u00b0", "0.0NM", "885ft", ""},
        {"1", "PPOS", "007\u00b032'00.0\"E", "47\u00b035'00.0\"N", "182.0\u00b0", "6.2NM", "885ft", ""},
        {"2", "TOC", "007\u00b031'40.3\"E", "47\u00b028'46.4\"N", "182.0\u00b0", "31.6NM", "4000ft", ""},
        {"3", "TOD", "007\u00b030'01.7\"E", "46\u00b057'11.9\"N", "182.0\u00b0", "2.5NM", "4000ft", ""},
        // The last point has no leg after it.
        {"4", "LSZB", "007\u00b029'54.0\"E", "46\u00b054'42.0\"N", "", "", "1500ft", ""},
        {"Flight 2", "HB-LEU", "PA34", "boarding", "5 wpts", "41.8NM", "", ""},
    };
    for (qint64 i = 0; i < 7; ++i) EXPECT_EQ(app.routingsWin.rows[i], expected[i]) << i;
    EXPECT_EQ(r.headerRow(6), 30);

    // Switched off, the list is left as it is.
    app.routingsDisplay(false);
    EXPECT_FALSE(app.wRoutings);
    app.routingsWin.rows.clear();
    app.showRoutings();
    EXPECT_TRUE(app.routingsWin.rows.empty());
}

// A manoeuvre changes a route inside a cycle; the list follows at the
// cycle's end with the generated waypoint in it.
TEST(RoutingsList, FollowsARouteChangedByAManoeuvre) {
    RoutingsRun r("Box");
    Corvane& app = r.app;
    app.fRun = true;
    // A flight with a turn waypoint in its route.
    qint64 turned = -1;
    QString waypoint;
    for (int tick = 0; tick < 400 && turned < 0; ++tick) {
        r.t.platform.viewChanges.clear();
        app.TimerSim_Action();
        for (qint64 i = 0; i <= app.navid.ubound() && turned < 0; ++i) {
            if (!app.navgenerated[i]) continue;
            for (qint64 f = 0; f <= app.routectr.ubound(); ++f) {
                if (app.waypointFind(f, app.navid[i]) > 0) {
                    turned = f;
                    waypoint = app.navid[i];
                }
            }
        }
    }
    ASSERT_GE(turned, 0) << "Box made no manoeuvre";
    EXPECT_TRUE(r.notified());

    app.showRoutings();
    ASSERT_EQ(app.routingsWin.rows.count(), r.expectedRows());
    const qint64 header = r.headerRow(turned + 1);
    ASSERT_GE(header, 0);
    EXPECT_EQ(app.routingsWin.rows[header][4], QString::number(app.routectr[turned]) + " wpts");
    bool listed = false;
    for (qint64 k = 0; k < app.routectr[turned]; ++k) {
        const QStringList& row = app.routingsWin.rows[header + 1 + k];
        EXPECT_EQ(row[1], app.routename(turned, k));
        listed = listed || row[1] == waypoint;
    }
    EXPECT_TRUE(listed) << waypoint.toStdString();
}

TEST(RoutingsList, PlacesAndSizesTheWindow) {
    struct Case {
        const char* what;
        int screenHeight;
        qint64 pointsPerFlight;  // -1: no flights at all
        qint64 height, listHeight;
        bool scrollBar;
    };
    const Case cases[] = {
        {"no flights", 1080, -1, 46, 18, false},
        {"59 rows", 800, 8, 754, 726, false},
        {"60 rows", 800, 9, 761, 733, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoutingsRun r;
        Corvane& app = r.app;
        r.t.platform.screen = QSize(1920, c.screenHeight);
        if (c.pointsPerFlight < 0) {
            app.forEachFlightColumn([](auto& column) { column.clear(); });
        } else {
            for (qint64 f = 0; f < app.flightname.count(); ++f) app.routectr[f] = 9;
            if (c.pointsPerFlight == 8) app.routectr[0] = 8;  // 6 headers + 53 points
        }
        app.showRoutings();
        EXPECT_EQ(app.routingsWin.height, c.height);
        EXPECT_EQ(app.routingsWin.listHeight, c.listHeight);
        EXPECT_EQ(app.routingsWin.scrollBar, c.scrollBar);
    }

    RoutingsRun r;
    Corvane& app = r.app;
    EXPECT_EQ(app.routingsWin.top, 38);
    EXPECT_EQ(app.routingsWin.left, 1920 - 465);
    app.WindowRoutings_Event_Moved(120, 40);
    app.showRoutings();
    EXPECT_EQ(app.routingsWin.top, 120);
    EXPECT_EQ(app.routingsWin.left, 40);
    // A window dragged off the main screen comes back to its default place.
    app.WindowRoutings_Event_Moved(-3, -700);
    app.showRoutings();
    EXPECT_EQ(app.routingsWin.top, 38);
    EXPECT_EQ(app.routingsWin.left, 1920 - 465);
}

// The window, with what the desktop adds around its content (title bar,
// borders, a menu bar inside the window), ends within the room the screen
// leaves for windows: panels are not room, and a list too long for it
// scrolls.
TEST(RoutingsList, TheWholeWindowFitsTheScreensRoom) {
    struct Case {
        const char* what;
        int screenHeight;
        QRect room;  // empty: the whole screen
        qint64 frame;
        qint64 height;
        bool scrollBar;
    };
    // Six flights of ten rows: a list of 738 pixels in a window of 766.
    const Case cases[] = {
        {"a frame and a menu bar on an 800-pixel screen", 800, {}, 44, 717, true},
        {"a panel below on a 900-pixel screen", 900, QRect(0, 0, 1920, 800), 0, 761, true},
        {"a panel above on an 800-pixel screen", 800, QRect(0, 30, 1920, 770), 0, 731, true},
        {"a panel and a frame, a pixel short", 1200, QRect(0, 0, 1920, 848), 44, 765, true},
        {"a panel and a frame, just room", 1200, QRect(0, 0, 1920, 849), 44, 766, false},
        {"room enough for frame and all", 900, {}, 44, 766, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoutingsRun r;
        Corvane& app = r.app;
        r.t.platform.screen = QSize(1920, c.screenHeight);
        const QRect room = c.room.isEmpty() ? QRect(0, 0, 1920, c.screenHeight) : c.room;
        r.t.platform.screens = {room};
        app.routingsWin.frameHeight = c.frame;
        for (qint64 f = 0; f < app.flightname.count(); ++f) app.routectr[f] = 9;
        app.showRoutings();
        EXPECT_EQ(app.routingsWin.height, c.height);
        EXPECT_EQ(app.routingsWin.listHeight, c.height - 28);
        EXPECT_EQ(app.routingsWin.scrollBar, c.scrollBar);
        // Even were the whole frame below the content's top, the window
        // would end inside the room.
        EXPECT_LE(app.routingsWin.top + app.routingsWin.height + c.frame, room.bottom() + 1);
    }
}

TEST(RoutingsList, AChosenFlightStaysInView) {
    RoutingsRun r;
    Corvane& app = r.app;
    // Without a choice the list keeps its scroll position.
    app.routingsWin.scroll = 7;
    app.showRoutings();
    EXPECT_EQ(app.wrs, 7);
    EXPECT_EQ(app.routingsWin.topRow, 7);
    EXPECT_EQ(app.routingsWin.selectedRow, -1);

    // The third point row below flight 2's header.
    const qint64 header = r.headerRow(2);
    EXPECT_FALSE(app.Listing_CellClick(header + 3, 4));
    EXPECT_EQ(app.flightnbr, 2);
    EXPECT_EQ(app.flightwpt, 3);
    app.showRoutings();
    EXPECT_EQ(app.routingsWin.topRow, header);
    EXPECT_EQ(app.routingsWin.selectedRow, header + 3);
    EXPECT_TRUE(app.routingsWin.scrollBar);

    app.Listing_CellClick(header, 0);
    EXPECT_EQ(app.flightwpt, 0);

    // The last flight's route lost points since the click: no row to select.
    const qint64 last = app.flightname.count();
    app.Listing_CellClick(r.headerRow(last) + 5, 0);
    app.routectr[last - 1] = 2;
    app.showRoutings();
    EXPECT_EQ(app.routingsWin.topRow, r.headerRow(last));
    EXPECT_EQ(app.routingsWin.selectedRow, -1);

    // A number that names no flight leaves the list where it is.
    app.flightnbr = 99;
    app.showRoutings();
    EXPECT_EQ(app.routingsWin.topRow, -1);
    EXPECT_EQ(app.routingsWin.selectedRow, -1);
}

TEST(RoutingsList, ClosingSwitchesTheDisplayOff) {
    struct Case {
        const char* key;
        bool command;
        bool closes;
    };
    for (const Case& c : {Case{"\x1b", false, true}, Case{".", false, false}, Case{".", true, true},
                          Case{"a", true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.command);
        RoutingsRun r;
        r.t.platform.viewChanges.clear();
        EXPECT_FALSE(r.app.WindowRoutings_Event_KeyDown(QString::fromLatin1(c.key), c.command));
        EXPECT_EQ(r.app.fRoutings, !c.closes);
        EXPECT_EQ(r.app.wRoutings, !c.closes);
        EXPECT_EQ(r.notified(), c.closes);
    }

    // A new start refreshes the open list and forgets the chosen flight.
    RoutingsRun r;
    r.app.Listing_CellClick(3, 0);
    r.t.platform.viewChanges.clear();
    r.app.App10Start();
    EXPECT_TRUE(r.notified());
    EXPECT_EQ(r.app.flightnbr, 0);
    EXPECT_EQ(r.app.flightwpt, 0);
}

}  // namespace
}  // namespace cvn::testing
