/*
 * Checks where windows open, first as plain arithmetic and then on the real main window. Two
 * tables feed openingPlace, which turns a remembered place into an opening one, and
 * keepTitleBarOnScreen, which brings back a window whose title bar can't be reached. The last test
 * runs the program's start and checks that the main window uses the remembered place and records
 * later moves.
 */
#include "ui/main/window_placement.h"
#include "ui_fixture.h"

namespace cvn::testing {
namespace {

// Centring halves the spare room: (1920 - 1230) / 2 = 345 and (1080 - 780) / 2 = 150. A remembered
// top of 300 just fits, as 300 + 780 = 1080, while 400 ends at 1180 and falls back to 50. Each
// direction is corrected by itself, so a left of 800, ending at 2030, becomes 0 and the top stays.
TEST(OpeningPlace, RememberedPlaceKeptOnTheScreenOrCentred) {
    struct Case {
        const char* name;
        qint64 top, left;
        QSize screen;
        QPoint expected;  // left, top
    };
    const QSize window(1230, 780);
    const QSize full(1920, 1080);
    const Case cases[] = {
        {"nothing remembered: centred", 0, 0, full, {345, 150}},
        {"remembered", 300, 200, full, {200, 300}},
        {"bottom below the screen: to the top", 400, 200, full, {200, 50}},
        {"right edge beyond the screen: to the left edge", 250, 800, full, {0, 250}},
        {"top under 50 raised", 30, 100, full, {100, 50}},
        {"negative left", 100, -20, full, {0, 100}},
        {"negative top counts as none: centred", -5, 900, full, {345, 150}},
        {"screen smaller than the window", 0, 0, QSize(1024, 600), {0, 50}},
        {"odd sizes: halves dropped", 0, 0, QSize(1921, 1081), {345, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openingPlace(c.top, c.left, window, c.screen), c.expected);
    }
}

// A place is kept while enough of the title bar shows on some screen: 120 px is enough, 20 px is
// not. Otherwise the window is pushed just inside the first screen listed: 1920 - 465 = 1455 from
// the left, 1050 - 400 = 650 from the top. The top stays at least 50 below the screen's edge, even
// for a window larger than the screen.
TEST(TitleBarOnScreen, APlaceWhereNoScreenIsComesOntoThePrimaryOne) {
    struct Case {
        const char* name;
        QList<QRect> screens;
        QRect content;
        QPoint expected;  // left, top
    };
    const QRect primary(0, 0, 1920, 1050);  // a panel below
    const QRect right(1920, 0, 1280, 1024);
    const QRect left(-1280, 0, 1280, 1024);
    const QSize window(465, 400);
    const Case cases[] = {
        {"on the primary screen", {primary, right}, QRect(QPoint(300, 200), window), {300, 200}},
        {"on the second screen", {primary, right}, QRect(QPoint(2500, 300), window), {2500, 300}},
        {"on a screen that is gone", {primary}, QRect(QPoint(2500, 300), window), {1455, 300}},
        {"on a screen left of the primary", {primary, left}, QRect(QPoint(-1000, 300), window), {-1000, 300}},
        {"left of the primary, that screen gone", {primary}, QRect(QPoint(-1000, 300), window), {0, 300}},
        {"title bar 120 px on the screen", {primary}, QRect(QPoint(1800, 300), window), {1800, 300}},
        {"title bar 20 px on the screen", {primary}, QRect(QPoint(1900, 300), window), {1455, 300}},
        {"title bar above the screen", {primary}, QRect(QPoint(300, 0), window), {300, 50}},
        {"far below the screen", {primary}, QRect(QPoint(300, 9999), window), {300, 650}},
        {"larger than the screen", {primary}, QRect(5000, 5000, 2000, 1200), {0, 50}},
        {"primary screen not at the origin", {QRect(1920, 0, 1920, 1080)}, QRect(QPoint(100, 100), window),
         {1920, 100}},
        {"no screens known: left alone", {}, QRect(QPoint(9000, 9000), window), {9000, 9000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keepTitleBarOnScreen(c.content, c.screens), c.expected);
    }
}

class MainWindowPlace : public UiTest {};

TEST_F(MainWindowPlace, OpensAtTheRememberedPlaceAndRemembersMoves) {
    application.Event_Open();
    // Set after Event_Open and before the Intro timer fires, since that start is what places the
    // window.
    app().wmt = 120;
    app().wml = 40;
    fire(TimerId::Intro);
    EXPECT_EQ(window().geometry().topLeft(), QPoint(40, 120));
    EXPECT_EQ(app().wmh, window().height());
    EXPECT_EQ(app().wmw, window().width());
    window().move(300, 90);
    QCoreApplication::processEvents();
    // Compared with geometry() rather than with 300 and 90, because move() places the frame while
    // the remembered values are those of the content area inside it.
    EXPECT_EQ(app().wmt, window().geometry().top());
    EXPECT_EQ(app().wml, window().geometry().left());
}

}  // namespace
}  // namespace cvn::testing
