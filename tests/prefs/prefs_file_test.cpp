/*
 * Drives the application object's preference handling against real files and pins down the written
 * bytes, the parsing of lines, the notices and the recovery from damaged, unreadable or unwritable
 * files. A test sets members or writes raw bytes to prefsfile, calls PrefsRead or PrefsWrite, then
 * checks the members, the bytes on disk and the boxes recorded by the platform. The platform also
 * supplies the clock, the screen size and the folder, so a second Corvane built on the same
 * platform sees what the first one wrote. Such a hand-built object runs App02Definitions before
 * PrefsRead. The last tests cover getWindowCorners, whose format makes up the Windows line.
 */
#include "prefs_file_support.h"
#include "test_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

using namespace cvn;
using cvn::testing::exitCodeOf;
using cvn::testing::fileOf;
using cvn::testing::kDamagedNotice;
using cvn::testing::readBytes;
using cvn::testing::runBoundByFileModes;
using cvn::testing::TestApp;
using cvn::testing::TestPlatform;
using cvn::testing::writeBytes;

// With no file present, PrefsRead itself writes one from the defaults, which is why no PrefsWrite
// call appears here.
TEST(PrefsFile, FirstStartWritesTheDefaultsByteForByte) {
    TestApp t;
    // The clock is moved after TestApp is built, so the two uses of the time can be told apart:
    // the Last line is stamped at the moment of writing, as 5.3.2024,09:07, with the seconds
    // dropped.
    t.platform.now = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 42));
    t.app.PrefsRead();

    EXPECT_TRUE(t.platform.boxes.empty());
    // The file says Visits: 1 while pVisits stays 0, because the count is raised only in the
    // written text. The panel line ends in CR CR LF; as a lone CR also ends a line, a read finds
    // an empty line there, which changes nothing.
    EXPECT_EQ(readBytes(t.app.prefsfile),
              QByteArray("Corvane Prefs\r\n"
                         "-----------------\r\n"
                         "Version: 2024/1\r\n"
                         "Visits: 1\r\n"
                         "Last: 5.3.2024,09:07\r\n"
                         "Upgrade: True\r\n"
                         "Debug mode: False\r\n"
                         "Windows: WM00000000,WP00000000,WH00000000,WR00000000\r\n"
                         "Pref panel: 1\r\r\n"
                         "Scenario: Switzerland\r\n"
                         "Rules: 1\r\n"
                         "Order: 1\r\n"
                         "Speed: 60\r\n"
                         "Turn-off: 30\r\n"
                         "Level-change: 1000\r\n"
                         "Ahead: 10\r\n"
                         "Aside: 3\r\n"
                         "/*\r\n"));
    // The settings keep their defaults; the start-up time stays in pLast.
    EXPECT_EQ(t.app.pVisits, 0);
    EXPECT_EQ(t.app.pLast, QStringLiteral("2026-12-17 10:30:00"));
    EXPECT_EQ(t.app.pVers, QStringLiteral("2024/1"));
    EXPECT_EQ(t.app.pScenario, QStringLiteral("Switzerland"));
    EXPECT_EQ(t.app.pSpeed, 60);
}

// Each preference starts from a value unlike its default, so a reset that is left out shows up.
TEST(PrefsFile, DefaultsLeaveDebugLeftsAndRunningSpeedAlone) {
    TestApp t;
    Corvane& app = t.app;
    app.pDebug = true;
    app.wmt = 120, app.wml = 300, app.wmh = 780, app.wmw = 1230;
    app.wrt = 40, app.wrl = 50;
    app.simspeed = 7;
    app.pSpeed = 500, app.pTurn = 6, app.pLvlch = 700, app.pAhead = 2, app.pAside = 9;
    app.pRule = 0, app.pOrder = 2, app.pPanel = 5, app.pVisits = 17, app.pUpgrade = false;
    app.pScenario = QStringLiteral("Box");
    app.pVers = QStringLiteral("2020/1");
    app.PrefsDefaults();

    EXPECT_EQ(app.pSpeed, 60);
    EXPECT_EQ(app.pTurn, 30);
    EXPECT_EQ(app.pLvlch, 1000);
    EXPECT_EQ(app.pAhead, 10);
    EXPECT_EQ(app.pAside, 3);
    EXPECT_EQ(app.pRule, 1);
    EXPECT_EQ(app.pOrder, 1);
    EXPECT_EQ(app.pPanel, 1);
    EXPECT_EQ(app.pVisits, 0);
    EXPECT_TRUE(app.pUpgrade);
    EXPECT_EQ(app.pScenario, QStringLiteral("Switzerland"));
    EXPECT_EQ(app.pVers, QStringLiteral("2024/1"));
    // The window tops checked here go to 0, but the lefts, the height and the width keep what they
    // had: wmt falls from 120 to 0 while wml stays 300. Code that counts on PrefsDefaults to clear
    // a whole position would get a half-reset one.
    EXPECT_EQ(app.wmt, 0);
    EXPECT_EQ(app.wrt, 0);
    EXPECT_TRUE(app.pDebug);
    EXPECT_EQ(app.wml, 300);
    EXPECT_EQ(app.wmh, 780);
    EXPECT_EQ(app.wmw, 1230);
    EXPECT_EQ(app.wrl, 50);
    EXPECT_EQ(app.simspeed, 7);
}

// The preference values are valid but not the defaults: one out of range would be replaced on
// reading, and a default would pass even if its key were not read.
TEST(PrefsFile, NonDefaultValuesSurviveAWriteAndARead) {
    TestApp t;
    Corvane& app = t.app;
    app.pVers = QStringLiteral("2023/9");
    app.pVisits = 41;
    app.pUpgrade = false;
    app.pDebug = true;
    app.pPanel = 4;
    app.pScenario = QStringLiteral("Random 46N:7E");
    app.pRule = 2;
    app.pOrder = 0;
    app.pSpeed = 150;
    app.pTurn = 45;
    app.pLvlch = 500;
    app.pAhead = 7;
    app.pAside = 9;
    app.wmt = 120, app.wml = 300;
    app.wpt = 50, app.wpl = 1500;
    app.wht = 1000, app.whl = 1900;
    app.wrt = 7, app.wrl = 0;
    app.PrefsWrite();

    Corvane next(t.platform);
    next.App02Definitions();
    // Must be set before the read: Debug mode is honoured only in administrator mode, so without
    // it pDebug would come back false.
    next.fAdmin = true;
    next.PrefsRead();

    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_EQ(next.pVers, QStringLiteral("2023/9"));
    // The first object wrote 41 + 1 = 42, and reading takes that number as it stands; the next 1
    // is added by the next write.
    EXPECT_EQ(next.pVisits, 42);
    EXPECT_EQ(next.pLast, QStringLiteral("17.12.2026,10:30"));
    EXPECT_FALSE(next.pUpgrade);
    EXPECT_TRUE(next.pDebug);
    EXPECT_EQ(next.pPanel, 4);
    EXPECT_EQ(next.pScenario, QStringLiteral("Random 46N:7E"));
    EXPECT_EQ(next.pRule, 2);
    EXPECT_EQ(next.pOrder, 0);
    EXPECT_EQ(next.pSpeed, 150);
    EXPECT_EQ(next.pTurn, 45);
    EXPECT_EQ(next.pLvlch, 500);
    EXPECT_EQ(next.pAhead, 7);
    EXPECT_EQ(next.pAside, 9);
    EXPECT_EQ(next.wmt, 120);
    EXPECT_EQ(next.wml, 300);
    EXPECT_EQ(next.wpt, 50);
    EXPECT_EQ(next.wpl, 1500);
    EXPECT_EQ(next.wht, 1000);
    EXPECT_EQ(next.whl, 1900);
    EXPECT_EQ(next.wrt, 7);
    EXPECT_EQ(next.wrl, 0);

    // Writing what was read gives the same file but for the visits count.
    const QByteArray first = readBytes(app.prefsfile);
    next.PrefsWrite();
    QByteArray second = readBytes(app.prefsfile);
    // The second write turns 42 into 43, so that text is put back before comparing. The Last line
    // needs no such care, as both writes take the same time from the shared platform.
    EXPECT_EQ(second.replace("Visits: 43", "Visits: 42"), first);
}

// The written number is worked out from pVisits, which is not raised itself, so both writes put
// down 8 + 1 = 9. If PrefsWrite raised the member, the second write of the same run would put down
// 10.
TEST(PrefsFile, VisitsAreCountedOncePerRun) {
    TestApp t;
    t.app.pVisits = 8;
    t.app.PrefsWrite();
    t.app.PrefsWrite();
    EXPECT_TRUE(readBytes(t.app.prefsfile).contains("\r\nVisits: 9\r\n"));
    EXPECT_EQ(t.app.pVisits, 8);
}

// A line end inside a value would start a new line in the file, so the version text used here
// would be read back as a speed setting. The writer drops the CR and LF characters and joins what
// is left.
TEST(PrefsFile, WrittenValuesNeverHoldLineEnds) {
    TestApp t;
    t.app.pScenario = QStringLiteral("Two\r\nLines\rAnd\nMore");
    t.app.pVers = QStringLiteral("2024/1\r\nSpeed: 999");
    t.app.PrefsWrite();
    const QByteArray bytes = readBytes(t.app.prefsfile);
    EXPECT_TRUE(bytes.contains("\r\nScenario: TwoLinesAndMore\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nVersion: 2024/1Speed: 999\r\n"));
    // Eighteen lines and the empty one after the panel line, nothing more.
    EXPECT_EQ(bytes.count("\r\n"), 18);
    // One CR more than LF, because the panel line ends in CR CR LF.
    EXPECT_EQ(bytes.count('\r'), 19);
    EXPECT_EQ(bytes.count('\n'), 18);
}

TEST(PrefsFile, HowLinesAreRead) {
    // Each row gives the raw bytes of a file, the administrator mode and a check of the result.
    // For Speed:45 the character skipped after the colon is the 4, which leaves 5, still a valid
    // speed.
    const struct {
        const char* name;
        QByteArray file;
        bool admin;
        std::function<void(const Corvane&)> expect;
    } cases[] = {
        {"a lower-case key still counts", fileOf({"speed: 45", "/*"}), false,
         [](const Corvane& a) { EXPECT_EQ(a.pSpeed, 45); }},
        {"the character after the colon is skipped, whatever it is", fileOf({"Speed:45", "/*"}), false,
         [](const Corvane& a) { EXPECT_EQ(a.pSpeed, 5); }},
        {"a fraction is cut off", fileOf({"Speed: 45.9", "Turn-off: 59.99", "/*"}), false,
         [](const Corvane& a) {
             // Both values would also be valid if rounded, to 46 and 60, so these results show
             // that the fraction is dropped.
             EXPECT_EQ(a.pSpeed, 45);
             EXPECT_EQ(a.pTurn, 59);
         }},
        {"the later of two lines wins", fileOf({"Speed: 45", "Speed: 90", "/*"}), false,
         [](const Corvane& a) { EXPECT_EQ(a.pSpeed, 90); }},
        {"nothing after the end marker is read", fileOf({"Speed: 45", "/*", "Speed: 90", "Rules: 2"}), false,
         [](const Corvane& a) {
             EXPECT_EQ(a.pSpeed, 45);
             EXPECT_EQ(a.pRule, 1);
         }},
        {"the end marker alone changes nothing", fileOf({"/*"}), false,
         [](const Corvane& a) {
             // A file that holds just the marker counts as complete: it brings no notice and stays
             // in place, unlike an empty file.
             EXPECT_EQ(a.pSpeed, 60);
             EXPECT_EQ(a.pVisits, 0);
         }},
        {"only the first colon separates key and value",
         fileOf({"Scenario: Box: the second", "Last: 5.3.2024,09:07", "/*"}), false,
         [](const Corvane& a) {
             // The value is everything after the first colon and the character that follows it, so
             // later colons, such as the one in the time 09:07, remain part of it.
             EXPECT_EQ(a.pScenario, QStringLiteral("Box: the second"));
             EXPECT_EQ(a.pLast, QStringLiteral("5.3.2024,09:07"));
         }},
        {"unknown keys, lines without a colon and empty lines change nothing",
         fileOf({"Corvane Prefs", "", "Speed 45", "Colour: red", "Speeds: 45", "/*"}), false,
         [](const Corvane& a) { EXPECT_EQ(a.pSpeed, 60); }},
        {"LF and lone CR end lines too", QByteArray("Speed: 45\nRules: 2\rOrder: 0\r\n/*"), false,
         [](const Corvane& a) {
             // The marker at the end of this file has no line end of its own and still counts.
             EXPECT_EQ(a.pSpeed, 45);
             EXPECT_EQ(a.pRule, 2);
             EXPECT_EQ(a.pOrder, 0);
         }},
        {"Upgrade is on only for True in any letter case", fileOf({"Upgrade: yes", "/*"}), false,
         [](const Corvane& a) { EXPECT_FALSE(a.pUpgrade); }},
        {"Upgrade: tRUE", fileOf({"Upgrade: False", "Upgrade: tRUE", "/*"}), false,
         [](const Corvane& a) { EXPECT_TRUE(a.pUpgrade); }},
        {"debug mode outside administrator mode stays off", fileOf({"Debug mode: True", "/*"}), false,
         [](const Corvane& a) { EXPECT_FALSE(a.pDebug); }},
        {"debug mode in administrator mode", fileOf({"Debug mode: true", "/*"}), true,
         [](const Corvane& a) { EXPECT_TRUE(a.pDebug); }},
        {"a window missing from the line has top and left 0", fileOf({"Windows: WP00500120", "/*"}), false,
         [](const Corvane& a) {
             // A window entry is a two-letter code, four characters for the top and four for the
             // left: WP00500120 splits into 0050 and 0120, which gives 50 and 120.
             EXPECT_EQ(a.wpt, 50);
             EXPECT_EQ(a.wpl, 120);
             EXPECT_EQ(a.wmt, 0);
             EXPECT_EQ(a.wml, 0);
             EXPECT_EQ(a.wht, 0);
             EXPECT_EQ(a.wrl, 0);
         }},
        {"window codes in any letter case and order; a negative top reads 0",
         fileOf({"Windows: wr01110222,WH00-50040,wm01200300", "/*"}), false,
         [](const Corvane& a) {
             EXPECT_EQ(a.wrt, 111);
             EXPECT_EQ(a.wrl, 222);
             // WH00-50040 splits into 00-5 and 0040. The minus sign takes up one of the four
             // places, so the left is still found where it belongs and gives 40.
             EXPECT_EQ(a.wht, 0);
             EXPECT_EQ(a.whl, 40);
             EXPECT_EQ(a.wmt, 120);
             EXPECT_EQ(a.wml, 300);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        t.app.fAdmin = c.admin;
        writeBytes(t.app.prefsfile, c.file);
        t.app.PrefsRead();
        c.expect(t.app);
        // Odd single lines are not damage: as long as the end marker is there, no notice appears.
        EXPECT_TRUE(t.platform.boxes.empty());
        EXPECT_EQ(readBytes(t.app.prefsfile), c.file);  // read, never rewritten
    }
}

// Limits are tried from both sides: Speed keeps 1 and 999, while 0 and 1000 fall back to 60. Text
// that is no number, and numbers too large for 64 bits, fall back as well. Lying between two
// accepted values is not enough: Level-change takes 500 and 700 but turns 550 into 1000.
TEST(PrefsFile, ValuesOutOfRangeTakeTheDefaultOfJustThatKey) {
    const struct {
        const char* line;
        // A pointer to member lets one loop check different settings. It fits only the qint64
        // members, so a bool and a text setting are checked as neighbours instead.
        qint64 Corvane::*member;
        // For Visits the largest accepted number is one below the qint64 maximum, since PrefsWrite
        // adds 1: 9223372036854775806 is kept and 9223372036854775807 becomes 0.
        qint64 expected;
    } cases[] = {
        {"Speed: 1", &Corvane::pSpeed, 1},
        {"Speed: 999", &Corvane::pSpeed, 999},
        {"Speed: 0", &Corvane::pSpeed, 60},
        {"Speed: 1000", &Corvane::pSpeed, 60},
        {"Speed: -7.9", &Corvane::pSpeed, 60},
        {"Speed: fast", &Corvane::pSpeed, 60},
        {"Speed: 99999999999999999999999999", &Corvane::pSpeed, 60},
        {"Turn-off: 5", &Corvane::pTurn, 5},
        {"Turn-off: 60", &Corvane::pTurn, 60},
        {"Turn-off: 4", &Corvane::pTurn, 30},
        {"Turn-off: 61", &Corvane::pTurn, 30},
        {"Level-change: 500", &Corvane::pLvlch, 500},
        {"Level-change: 700", &Corvane::pLvlch, 700},
        {"Level-change: 400", &Corvane::pLvlch, 1000},
        {"Level-change: 1100", &Corvane::pLvlch, 1000},
        {"Level-change: 550", &Corvane::pLvlch, 1000},
        {"Ahead: 1", &Corvane::pAhead, 1},
        {"Ahead: 0", &Corvane::pAhead, 10},
        {"Ahead: 11", &Corvane::pAhead, 10},
        {"Aside: 10", &Corvane::pAside, 10},
        {"Aside: 0", &Corvane::pAside, 3},
        {"Aside: 11", &Corvane::pAside, 3},
        {"Rules: 0", &Corvane::pRule, 0},
        {"Rules: 2", &Corvane::pRule, 2},
        {"Rules: 3", &Corvane::pRule, 1},
        {"Order: -1", &Corvane::pOrder, 1},
        {"Order: 2", &Corvane::pOrder, 2},
        {"Pref panel: 0", &Corvane::pPanel, 0},
        {"Pref panel: 8", &Corvane::pPanel, 8},
        {"Pref panel: 9", &Corvane::pPanel, 1},
        {"Visits: 12", &Corvane::pVisits, 12},
        {"Visits: -4", &Corvane::pVisits, 0},
        {"Visits: 9223372036854775806", &Corvane::pVisits, std::numeric_limits<qint64>::max() - 1},
        {"Visits: 9223372036854775807", &Corvane::pVisits, 0},
        {"Visits: 123456789012345678901234567890", &Corvane::pVisits, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TestApp t;
        // The neighbouring keys are valid and must keep their values.
        writeBytes(t.app.prefsfile, fileOf({"Upgrade: False", c.line, "Scenario: Box", "/*"}));
        t.app.PrefsRead();
        EXPECT_EQ(t.app.*c.member, c.expected);
        EXPECT_FALSE(t.app.pUpgrade);
        EXPECT_EQ(t.app.pScenario, QStringLiteral("Box"));
        EXPECT_TRUE(t.platform.boxes.empty());
    }
}

// The write adds 1 to the largest count a read lets through, which gives exactly the qint64
// maximum. A larger count would overflow a signed number, which is undefined in C++, so the limit
// in the reader and the addition in the writer have to change together.
TEST(PrefsFile, LargestVisitsCountIsWrittenWithoutOverflow) {
    TestApp t;
    writeBytes(t.app.prefsfile, fileOf({"Visits: 9223372036854775806", "/*"}));
    t.app.PrefsRead();
    t.app.PrefsWrite();
    EXPECT_TRUE(readBytes(t.app.prefsfile).contains("\r\nVisits: 9223372036854775807\r\n"));
}

// The space after the colon is the skipped character, so the value is empty text; it is replaced
// just as a number out of range is.
TEST(PrefsFile, AnEmptyScenarioNameTakesTheDefault) {
    TestApp t;
    writeBytes(t.app.prefsfile, fileOf({"Scenario: ", "/*"}));
    t.app.PrefsRead();
    EXPECT_EQ(t.app.pScenario, QStringLiteral("Switzerland"));
}

TEST(PrefsFile, ADamagedFileIsKeptAsBackupAndTheDefaultsAreUsed) {
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"cut off after the speed", fileOf({"Corvane Prefs", "-----------------", "Rules: 2", "Speed: 45"})},
        {"cut off without a final line end", QByteArray("Corvane Prefs\r\nSpeed: 45\r\nRules: 2")},
        {"empty", QByteArray()},
        {"the marker inside a longer line", fileOf({"Speed: 45", "/* end"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        Corvane& app = t.app;
        const QString older = t.platform.preferencesFolder() + QStringLiteral("/Corvane Prefs.bak");
        const QString backup = t.platform.preferencesFolder() + QStringLiteral("/Corvane Prefs 2.bak");
        // Takes the first backup name, so the damaged file has to go to the second one.
        writeBytes(older, "an older backup");
        writeBytes(app.prefsfile, c.file);

        // No exit code is expected: a damaged file brings a notice but must not end the program.
        EXPECT_EQ(exitCodeOf([&] { app.PrefsRead(); }), std::nullopt);

        EXPECT_EQ(t.platform.boxTexts(), std::vector<QString>{kDamagedNotice});
        EXPECT_EQ(t.platform.boxes[0].icon, MsgIcon::Note);
        EXPECT_EQ(app.pSpeed, 60);
        EXPECT_EQ(app.pRule, 1);
        EXPECT_FALSE(QFileInfo::exists(app.prefsfile));
        EXPECT_EQ(readBytes(older), QByteArray("an older backup")) << "a backup is never replaced";
        // The backup holds the damaged bytes unchanged, with no marker or line end added, so the
        // settings in it can still be looked up.
        EXPECT_EQ(readBytes(backup), c.file);

        // The program ends by writing a complete file again.
        app.PrefsWrite();
        EXPECT_TRUE(readBytes(app.prefsfile).endsWith("\r\nSpeed: 60\r\nTurn-off: 30\r\nLevel-change: 1000\r\n"
                                                       "Ahead: 10\r\nAside: 3\r\n/*\r\n"));
    }
}

// A platform whose preferences folder cannot be created: a plain file stands
// where one of its parent folders should be. This holds for every user,
// the superuser too.
class BlockedPlatform : public TestPlatform {
public:
    // The base class is built first, so home already has a path here. The file must exist before
    // the preferences folder is asked for, or that folder could simply be created.
    BlockedPlatform() { writeBytes(home.path() + QStringLiteral("/blocked"), "not a folder"); }
    QString preferencesFolder() override { return home.path() + QStringLiteral("/blocked/prefs"); }
};

TEST(PrefsFile, AnUnwritableFolderGivesANoticeAndTheProgramGoesOn) {
    BlockedPlatform platform;
    Corvane app(platform);
    app.App02Definitions();

    // No file is found, so PrefsRead tries to write the defaults as on a first start. That attempt
    // fails, which is why a read gives a notice about writing.
    EXPECT_EQ(exitCodeOf([&] { app.PrefsRead(); }), std::nullopt);

    ASSERT_EQ(platform.boxes.size(), 1u);
    const QString& notice = platform.boxes[0].text;
    // Only the start is compared, up to the bracket that opens the reason, so the test does not
    // depend on how the reason is worded.
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Unable to write preferences to ") + app.prefsfile + QStringLiteral(" (")))
        << notice.toStdString();
    EXPECT_FALSE(notice.endsWith(u'!'));
    EXPECT_EQ(app.pSpeed, 60);
    EXPECT_EQ(app.pVisits, 0);

    // Writing at the end fails the same way, again only with a notice.
    EXPECT_EQ(exitCodeOf([&] { app.PrefsWrite(); }), std::nullopt);
    EXPECT_EQ(platform.boxes.size(), 2u);
}

TEST(PrefsFile, SomethingUnreadableInTheFilesPlaceGivesANoticeAndTheDefaults) {
    TestApp t;
    Corvane& app = t.app;
    ASSERT_TRUE(QDir().mkpath(app.prefsfile));  // a folder where the file should be

    EXPECT_EQ(exitCodeOf([&] { app.PrefsRead(); }), std::nullopt);
    // Unlike a missing file, a folder in the file's place is a failure to read and starts no
    // write, so there is a single box.
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(t.platform.boxes[0].text.startsWith(QStringLiteral("Unable to read preferences from ") + app.prefsfile));
    EXPECT_TRUE(t.platform.boxes[0].text.endsWith(QStringLiteral("\r\nThe default values are being used.")));
    EXPECT_EQ(app.pSpeed, 60);
    EXPECT_TRUE(QFileInfo(app.prefsfile).isDir());  // left where it is

    EXPECT_EQ(exitCodeOf([&] { app.PrefsWrite(); }), std::nullopt);
    ASSERT_EQ(t.platform.boxes.size(), 2u);
    EXPECT_TRUE(t.platform.boxes[1].text.startsWith(QStringLiteral("Unable to write preferences to ")));
}

// A file that is there but cannot be read (here: write-only) gives the
// defaults; the quit then writes them, but only after keeping the unread
// file as the backup, so its settings are not lost.
TEST(PrefsFile, AnUnreadableFileIsKeptAsBackupBeforeTheDefaultsAreWritten) {
    TestApp t;
    Corvane& app = t.app;
    const QString older = t.platform.preferencesFolder() + QStringLiteral("/Corvane Prefs.bak");
    const QString backup = t.platform.preferencesFolder() + QStringLiteral("/Corvane Prefs 2.bak");
    writeBytes(older, "an older backup");
    const QByteArray own = fileOf({"Corvane Prefs", "-----------------", "Speed: 150", "Rules: 2", "/*"});
    writeBytes(app.prefsfile, own);
    // Leaves the owner only the right to write, so opening for reading is refused with the reason
    // expected in the notice, Permission denied.
    ASSERT_TRUE(QFile::setPermissions(app.prefsfile, QFileDevice::WriteOwner));

    // Both start at 0, which the checks below refuse, so a result that was never set cannot pass
    // for nullopt.
    std::optional<int> readCode = 0;
    std::optional<int> writeCode = 0;
    // The superuser could read the file in spite of its mode, so both calls run on a thread that
    // has given up that power. The helper returns false, without running them, if this fails. It
    // joins the thread before returning, so the captured locals outlive it.
    ASSERT_TRUE(runBoundByFileModes([&] {
        readCode = exitCodeOf([&] { app.PrefsRead(); });
        writeCode = exitCodeOf([&] { app.PrefsWrite(); });
    }));

    EXPECT_EQ(readCode, std::nullopt);
    EXPECT_EQ(writeCode, std::nullopt);
    // One text for two calls: the write adds no notice, since keeping the old file and writing the
    // new one both succeed.
    EXPECT_EQ(t.platform.boxTexts(),
              std::vector<QString>{QStringLiteral("Unable to read preferences from ") + app.prefsfile +
                                   QStringLiteral(" (Permission denied).\r\nThe default values are being used.")});
    EXPECT_EQ(app.pSpeed, 60);
    // The unread file, whole, is the backup beside the older one; the
    // written file holds the defaults.
    EXPECT_EQ(readBytes(older), QByteArray("an older backup"));
    // The backup still has the write-only mode, so without this step readBytes would return
    // <missing> for a user bound by file modes.
    ASSERT_TRUE(QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(readBytes(backup), own);
    EXPECT_TRUE(readBytes(app.prefsfile).contains("\r\nSpeed: 60\r\n"));
    // Guards against the new file taking over the write-only mode of the one it replaces.
    EXPECT_TRUE(QFileInfo(app.prefsfile).permissions() & QFileDevice::ReadOwner) << "the next start can read it";

    // Once kept, later writes go straight to the file.
    app.PrefsWrite();
    EXPECT_EQ(readBytes(backup), own);
}

// A write that fails half-way leaves the old file as it was. The failure is
// forced with a file-size limit, which binds the superuser too.
TEST(PrefsFile, AFailedWriteKeepsTheOldFile) {
    TestApp t;
    Corvane& app = t.app;
    app.pSpeed = 150;
    app.PrefsWrite();
    const QByteArray old = readBytes(app.prefsfile);
    ASSERT_TRUE(old.contains("Speed: 150"));

    // With another speed the new contents differ from the old, so the comparison at the end would
    // notice a write that went through.
    app.pSpeed = 90;
    bool limited = false;
    // The first four lines alone take 15 + 19 + 17 + 11 = 62 bytes, so 64 bytes cannot hold the
    // file. The flag limited is checked next, so the test does not pass when the limit was not in
    // force.
    const auto code = cvn::testing::exitCodeUnderFileSizeLimit(64, [&] { app.PrefsWrite(); }, limited);
    ASSERT_TRUE(limited);

    EXPECT_EQ(code, std::nullopt);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(t.platform.boxes[0].text.startsWith(QStringLiteral("Unable to write preferences to ")));
    EXPECT_EQ(readBytes(app.prefsfile), old);
    // No temporary file is left behind either.
    EXPECT_EQ(QDir(t.platform.preferencesFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Corvane Prefs")});
}

// The result is the code, four characters of top and four of left. A window that would reach past
// the lower or right edge is pulled back: 1080 - 780 = 300 and 1920 - 1230 = 690 give WM03000690.
// For one wider than the screen, 1920 - 2500 is negative and the left becomes 0.
TEST(WindowCorners, PositionsAreKeptOnTheScreen) {
    const struct {
        const char* name;
        QSize screen;
        // Height comes before width here and in the call, whereas QSize takes the width first.
        qint64 top, left, height, width;
        // A negative left becomes 0, but a negative top is kept, so -5 is written as 00-5. With
        // height and width 0 the limits are the screen's own 1080 and 1920. Longer numbers lose
        // their leading digits to keep the field at four characters: 12345 becomes 2345.
        const char* expected;
    } cases[] = {
        {"on the screen", QSize(1920, 1080), 120, 300, 780, 1230, "WM01200300"},
        {"pushed back up and left", QSize(1920, 1080), 400, 800, 780, 1230, "WM03000690"},
        {"left of the screen", QSize(1920, 1080), 400, -40, 780, 1230, "WM03000000"},
        {"wider than the screen", QSize(1920, 1080), 10, 10, 100, 2500, "WM00100000"},
        {"a negative top keeps its sign", QSize(1920, 1080), -5, 20, 100, 100, "WM00-50020"},
        {"never opened: only the screen bounds it", QSize(1920, 1080), 2000, 2500, 0, 0, "WM10801920"},
        {"more than four digits keep the last four", QSize(40000, 40000), 12345, 23456, 0, 0, "WM23453456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        // Has to come before the call, which takes its limits from the platform's screen.
        t.platform.screen = c.screen;
        EXPECT_EQ(t.app.getWindowCorners(QStringLiteral("WM"), c.top, c.left, c.height, c.width),
                  QString::fromLatin1(c.expected));
    }
}

TEST(WindowCorners, TheWindowsLineHoldsTheFourWindowsInOrder) {
    TestApp t;
    Corvane& app = t.app;
    // 400 + 780 and 800 + 1230 both reach past the screen, so the line carries 0300 and 0690
    // instead.
    app.wmt = 400, app.wml = 800, app.wmh = 780, app.wmw = 1230;
    app.wpt = -5, app.wpl = 100, app.wph = 370, app.wpw = 750;
    app.wht = 60, app.whl = 70;
    app.wrt = 80, app.wrl = 90;
    app.PrefsWrite();
    EXPECT_TRUE(readBytes(app.prefsfile).contains("\r\nWindows: WM03000690,WP00-50100,WH00600070,WR00800090\r\n"));

    // The negative top reads back as 0.
    Corvane next(t.platform);
    next.App02Definitions();
    next.PrefsRead();
    // What comes back is the position as limited by the write, not the 400 and 800 that were set.
    EXPECT_EQ(next.wmt, 300);
    EXPECT_EQ(next.wml, 690);
    EXPECT_EQ(next.wpt, 0);
    EXPECT_EQ(next.wpl, 100);
}
