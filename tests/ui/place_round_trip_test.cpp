#include "ui/main/window_hints.h"
#include "ui/main/window_routings.h"
#include "ui/prefs/window_prefs.h"
#include "ui_fixture.h"

#include <QFile>

namespace cvn::testing {
namespace {

// Opens one kind of window in a started program and returns it.
using Opener = std::function<QWidget*(Application&)>;

QWidget* openMain(Application& application) { return &application.windowMain(); }

QWidget* openPrefs(Application& application) {
    application.openPreferences();
    return application.windowPrefs();
}

QWidget* openHints(Application& application) {
    application.MenuHelpHints_Action();
    return application.windowHints();
}

QWidget* openRoutings(Application& application) {
    application.corvane().routingsDisplay(true);
    QCoreApplication::processEvents();
    return application.windowRoutings();
}

// Whole runs of the program on one platform, so that the preferences file
// one run writes is the one the next run reads.
class PlaceRoundTrip : public ::testing::Test {
protected:
    struct Run {
        QRect opened;    // where the window opened (its content area)
        QString places;  // the preferences file's "Windows" line after the run
    };

    // Starts the program, opens the window, moves it when asked, closes it
    // and quits, which writes the preferences file.
    Run runOnce(const Opener& open, std::optional<QPoint> moveTo = std::nullopt) {
        Application application(platform);
        platform.onViewChanged = [&](ViewChange change, qint64 index) { application.viewChanged(change, index); };
        WindowPrefs::install(application);
        WindowRoutings::install(application);
        application.Event_Open();
        application.timerFired(TimerId::Intro);
        QCoreApplication::processEvents();

        Run run;
        QWidget* window = open(application);
        QCoreApplication::processEvents();
        if (window == nullptr) {
            ADD_FAILURE() << "the window did not open";
            return run;
        }
        run.opened = window->geometry();
        if (moveTo) {
            // The user drags the window: its frame moves, the content with it.
            window->move(window->pos() + (*moveTo - window->geometry().topLeft()));
            QCoreApplication::processEvents();
        }
        if (window != &application.windowMain()) {
            window->close();
            QCoreApplication::processEvents();
        }
        application.quit();
        QCoreApplication::processEvents();
        platform.onViewChanged = nullptr;

        QFile prefs(application.corvane().prefsfile);
        if (prefs.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(prefs.readAll()).split(QStringLiteral("\r\n"))) {
                if (line.startsWith(QStringLiteral("Windows: "))) run.places = line;
            }
        }
        return run;
    }

    UiTestPlatform platform;
};

struct WindowCase {
    const char* name;
    const char* code;  // the window's item in the "Windows" line
    Opener open;
};

const WindowCase kWindows[] = {
    {"main", "WM", openMain},
    {"preferences", "WP", openPrefs},
    {"hints", "WH", openHints},
    {"routings", "WR", openRoutings},
};

// Regression: the preferences window remembered its frame's place and was
// given it back as its content's, so it rose by its title bar at every start.
TEST_F(PlaceRoundTrip, AWindowLeftWhereItOpenedReopensThereAtEveryStart) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        platform.home.remove();
        ASSERT_TRUE(platform.home.isValid());
        const Run first = runOnce(c.open);
        for (int again = 0; again < 3; ++again) {
            const Run next = runOnce(c.open);
            EXPECT_EQ(next.opened, first.opened) << "start " << again + 2;
            EXPECT_EQ(next.places, first.places) << "start " << again + 2;
        }
    }
}

TEST_F(PlaceRoundTrip, AMovedWindowReopensWhereItWasLeft) {
    const QPoint place(300, 200);
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        const Run moved = runOnce(c.open, place);
        // The file holds the content area's top and left, not the frame's.
        EXPECT_TRUE(moved.places.contains(QString::fromLatin1(c.code) + QStringLiteral("02000300"))) << moved.places.toStdString();
        for (int again = 0; again < 3; ++again) {
            EXPECT_EQ(runOnce(c.open).opened.topLeft(), place) << "start " << again + 2;
        }
    }
}

// A routings window left on a second screen that is gone comes back onto
// the primary screen; while the second screen is there it stays on it. (The
// file keeps a left of at most the primary screen's width, the routings
// window's own width counting as 0: the second screen's left edge.)
TEST_F(PlaceRoundTrip, ARoutingsWindowOnAScreenThatIsGoneComesBackOnThePrimaryOne) {
    const QRect primary(0, 0, 1920, 1080);
    platform.screens = {primary, QRect(1920, 0, 1920, 1080)};
    runOnce(openRoutings, QPoint(2500, 300));
    EXPECT_EQ(runOnce(openRoutings).opened.topLeft(), QPoint(1920, 300));

    platform.screens = {primary};
    const QRect back = runOnce(openRoutings).opened;
    EXPECT_TRUE(primary.contains(back)) << back.x() << "," << back.y();
    EXPECT_EQ(back.topLeft(), QPoint(1920 - back.width(), 300));
}

}  // namespace
}  // namespace cvn::testing
