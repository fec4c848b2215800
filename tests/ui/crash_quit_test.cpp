// A route insertion that fails outside a trial manoeuvre crashes its flight:
// after the export offer the program quits as the Quit command does, with
// exit status 1, so the run's preferences and closing record are kept.
#include "recording_usage_log.h"
#include "ui_fixture.h"

#include <QFile>

#include <memory>

namespace cvn::testing {
namespace {

using CrashQuit = UiTest;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(CrashQuit, AFailedInsertionQuitsInOrderWithStatusOne) {
    startUp();
    ASSERT_TRUE(app().wMain);
    app().pSpeed = 150;         // a setting of this run, which the quit must write
    app().fCellChange = true;   // edited tables: the export is offered, once
    // The log is open: the closing record is handed to the log, without any network.
    auto installed = std::make_unique<RecordingUsageLog>();
    RecordingUsageLog& log = *installed;
    log.connected = true;
    app().logThread = std::move(installed);
    app().logOK = QStringLiteral("Y");
    platform.now = platform.now.addSecs(3600);
    platform.boxes.clear();

    const auto code = exitCodeOf([&] {
        application.guarded([&] { app().waypointInsertDist(0, QStringLiteral("TOC"), 1, -1, 0); });
    });

    EXPECT_EQ(code, std::optional<int>(1));
    EXPECT_EQ(platform.quitCode, std::optional<int>(1));
    EXPECT_FALSE(platform.exitCode.has_value()) << "the process was ended at once, skipping the quit";
    EXPECT_TRUE(application.quitting());
    EXPECT_EQ(application.exitCode(), 1);
    EXPECT_FALSE(app().wMain) << "the main window closes as on Quit";
    EXPECT_FALSE(timerRunning(TimerId::Sim));
    EXPECT_EQ(app().flightstatus[0], QStringLiteral("crashed"));
    EXPECT_EQ(platform.saveDialogCount, 1) << "the export is offered once, not again while quitting";
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.endsWith(QStringLiteral("distance -1 too short.")));
    EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Note);
    EXPECT_TRUE(fileBytes(app().prefsfile).contains("\r\nSpeed: 150\r\n")) << "the preferences are written";
    EXPECT_EQ(app().dt, platform.now) << "the closing record was started at the quit";
    ASSERT_EQ(log.closings.size(), 1u);
    EXPECT_EQ(log.closings[0].when, platform.now);
}

}  // namespace
}  // namespace cvn::testing
