/*
 * Pins the text a scenario exports to, and the cases in which the export refuses to produce one.
 * One hand-built scenario is compared first as a whole and then field by field, so a shifted
 * column is reported at its position and not just as a long mismatch. Another test starts from
 * emptied tables to show which sections disappear. The last one spoils single values and calls
 * scenarioFileText directly, because it needs the returned flag and the problem text. Tables are
 * changed in place, so each test builds its own TestApp.
 */
#include "scenario_file_support.h"

using namespace cvn;
using cvn::testing::TestApp;
using namespace cvn::testing;

namespace {

const char* const kHandText =
    "Corvane\r\n"
    "%1\r\n"
    "Version 2024 Release 1\r\n"
    "\r\n"
    "Exported scenario: Hand 2026-12-17.txt\r\n"
    "Simulation speed: 60\r\n"
    "\r\n"
    "Aircraft (2):\r\n"
    " C172 080 110 070 14000 0700 0500 001200\r\n"
    " B777 250 490 280 43000 3000 3000 299370\r\n"
    "\r\n"
    "Aerodromes (3):\r\n"
    " LSZH 47\u00b027'30.0\"N 008\u00b032'54.0\"E 1416\r\n"
    " SCEL 33\u00b023'35.0\"S 070\u00b047'09.0\"W 1555\r\n"
    " XNEG 31\u00b030'00.0\"N 035\u00b030'00.0\"E -050\r\n"
    "\r\n"
    "Navaids (2):\r\n"
    " ZUE   47\u00b035'30.0\"N 008\u00b049'03.0\"E\r\n"
    " KLO12 00\u00b000'00.5\"S 179\u00b059'59.9\"W\r\n"
    "\r\n"
    "Flights (2):\r\n"
    " SWR12  C172 LSZH SCEL 12:34:56 09000\r\n"
    " AB     B777 SCEL LSZH 00:00:00 43000\r\n"
    "/*\r\n";

TEST(ScenarioText, ExactTextOfAHandBuiltScenario) {
    TestApp t;
    buildHandScenario(t.app);
    const QString expected = QString::fromUtf8(kHandText).arg(Corvane::rightsNotice());
    EXPECT_EQ(cvn::testing::exportText(t.app, QStringLiteral("Hand 2026-12-17.txt")), expected);
}

// Each field of each row, by its characters (from 1) as the format lays them out.
struct FieldAt {
    qsizetype first;
    qsizetype last;
    const char* text;
};

struct RowLayout {
    const char* heading;
    // Characters without the line ending, which the split removes. The degree sign counts as one,
    // although it takes two bytes in UTF-8.
    qsizetype length;
    std::vector<std::vector<FieldAt>> rows;
};

TEST(ScenarioText, EveryFieldStandsInItsColumns) {
    TestApp t;
    buildHandScenario(t.app);
    const QStringList lines = cvn::testing::exportText(t.app, QStringLiteral("x.txt")).split(QStringLiteral("\r\n"));
    const RowLayout layouts[] = {
        {"Aircraft (2):",
         40,
         {{{2, 5, "C172"}, {7, 9, "080"}, {11, 13, "110"}, {15, 17, "070"}, {19, 23, "14000"}, {25, 28, "0700"},
           {30, 33, "0500"}, {35, 40, "001200"}},
          {{2, 5, "B777"}, {7, 9, "250"}, {11, 13, "490"}, {15, 17, "280"}, {19, 23, "43000"}, {25, 28, "3000"},
           {30, 33, "3000"}, {35, 40, "299370"}}}},
        {"Aerodromes (3):",
         37,
         {{{2, 5, "LSZH"}, {7, 18, "47\u00b027'30.0\"N"}, {20, 32, "008\u00b032'54.0\"E"}, {34, 37, "1416"}},
          {{2, 5, "SCEL"}, {7, 18, "33\u00b023'35.0\"S"}, {20, 32, "070\u00b047'09.0\"W"}, {34, 37, "1555"}},
          {{2, 5, "XNEG"}, {7, 18, "31\u00b030'00.0\"N"}, {20, 32, "035\u00b030'00.0\"E"}, {34, 37, "-050"}}}},
        {"Navaids (2):",
         33,
         {{{2, 6, "ZUE  "}, {8, 19, "47\u00b035'30.0\"N"}, {21, 33, "008\u00b049'03.0\"E"}},
          {{2, 6, "KLO12"}, {8, 19, "00\u00b000'00.5\"S"}, {21, 33, "179\u00b059'59.9\"W"}}}},
        {"Flights (2):",
         37,
         {{{2, 7, "SWR12 "}, {9, 12, "C172"}, {14, 17, "LSZH"}, {19, 22, "SCEL"}, {24, 31, "12:34:56"},
           {33, 37, "09000"}},
          {{2, 7, "AB    "}, {9, 12, "B777"}, {14, 17, "SCEL"}, {19, 22, "LSZH"}, {24, 31, "00:00:00"},
           {33, 37, "43000"}}}},
    };
    for (const RowLayout& layout : layouts) {
        SCOPED_TRACE(layout.heading);
        const qsizetype at = lines.indexOf(QString::fromLatin1(layout.heading));
        // indexOf gives -1 for a missing heading; stopping here keeps the index at - 1 below from
        // going negative.
        ASSERT_GT(at, 0);
        EXPECT_EQ(lines[at - 1], QString());  // an empty line before each heading
        for (std::size_t r = 0; r < layout.rows.size(); ++r) {
            const QString& row = lines[at + 1 + static_cast<qsizetype>(r)];
            SCOPED_TRACE(row.toStdString());
            EXPECT_EQ(row.size(), layout.length);
            // A blank before every field: the first character and each gap.
            EXPECT_EQ(row[0], u' ');
            for (const FieldAt& f : layout.rows[r]) {
                // Columns count from 1 and include both ends, while mid takes a start from 0 and a
                // length: {7, 9, "080"} becomes mid(6, 3).
                EXPECT_EQ(row.mid(f.first - 1, f.last - f.first + 1), QString::fromUtf8(f.text)) << f.first;
                if (f.last < layout.length) {
                    // Counted from 0, index f.last is the character just after the field. The last
                    // field of a row ends at layout.length, so nothing follows it to check.
                    EXPECT_EQ(row[f.last], u' ') << f.last;
                }
            }
        }
    }
    // These fixed indexes count from 0 and rely on the rights notice filling one line: title,
    // notice, version, empty line, then this one.
    EXPECT_EQ(lines[4], QStringLiteral("Exported scenario: x.txt"));
    EXPECT_EQ(lines[5], QStringLiteral("Simulation speed: 60"));
}

TEST(ScenarioText, EmptyTablesAndTurnWaypointsWriteNoSection) {
    TestApp t;
    Corvane& app = t.app;
    app.resetAircraft();
    app.resetScenario();
    app.simspeed = 7;
    // The final true marks a turn waypoint. The export goes by this mark and not by the name, as
    // R99 below shows.
    addNavaid(app, "L3", 1, 1, true);
    addNavaid(app, "R17", 2, 2, true);
    // The closing mark follows the speed directly, since the empty line belongs to a section's
    // heading and no section is written.
    const QString bare = QStringLiteral(
        "Corvane\r\n%1\r\nVersion 2024 Release 1\r\n\r\nExported scenario: e\r\nSimulation speed: 7\r\n/*\r\n");
    EXPECT_EQ(cvn::testing::exportText(app, QStringLiteral("e")), bare.arg(Corvane::rightsNotice()));

    // A navaid of the user's that is named like a turn waypoint is part of the scenario.
    addNavaid(app, "R99", 3, 3);
    const QString text = cvn::testing::exportText(app, QStringLiteral("e"));
    // The heading counts the rows written, so it says 1 although the table now holds three
    // navaids.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nNavaids (1):\r\n R99   03\u00b0")));
    EXPECT_FALSE(text.contains(QStringLiteral("Aircraft")));
}

TEST(ScenarioText, ValuesThatCannotReadBackAreNotWritten) {
    struct Case {
        const char* what;
        std::function<void(Corvane&)> spoil;
        const char* problem;
    };
    // Each case breaks one row, and the message must name that row: flight 1 is AB, aerodrome 2 is
    // XNEG. A day's last second is 86399 (23:59:59), so 86400 is the first departure time refused.
    const Case cases[] = {
        {"late departure", [](Corvane& app) { app.flightstd[1] = 86400; },
         "The departure time of flight AB is not within one day"},
        {"negative departure", [](Corvane& app) { app.flightstd[0] = -1; },
         "The departure time of flight SWR12 is not within one day"},
        {"latitude", [](Corvane& app) { app.adlat[2] = 90.5; }, "The position of aerodrome XNEG is out of range"},
        {"longitude", [](Corvane& app) { app.navlong[0] = -180.01; }, "The position of navaid ZUE is out of range"},
        {"speed", [](Corvane& app) { app.simspeed = 0; }, "The simulation speed 0 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scenario for each case; otherwise an earlier spoiled value would remain and
        // could be the one reported.
        TestApp t;
        buildHandScenario(t.app);
        c.spoil(t.app);
        QString text = QStringLiteral("before");
        QString problem;
        EXPECT_FALSE(scenariofile::scenarioFileText(t.app, QStringLiteral("x"), text, problem));
        EXPECT_EQ(problem, QString::fromLatin1(c.problem));
        // The problem comes back through the argument alone, without a message box.
        EXPECT_TRUE(t.platform.boxes.empty());
    }
    // A turn waypoint is not written, so its position does not matter.
    TestApp t;
    buildHandScenario(t.app);
    // A latitude of 99 is beyond 90 and would be refused in a written row, so success shows that
    // skipped rows are not range-checked.
    t.app.navlat[1] = 99;
    QString text;
    QString problem;
    EXPECT_TRUE(scenariofile::scenarioFileText(t.app, QStringLiteral("x"), text, problem));
}

}  // namespace
