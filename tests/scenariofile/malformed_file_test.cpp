#include "scenario_file_support.h"

#include <sys/stat.h>

#include <functional>

using namespace cvn;
using namespace cvn::testing;

namespace {

// The lines of the hand-built scenario's file, from 1: 5 the name, 6 the
// speed, 8 "Aircraft (2):", 9-10 C172 and B777, 12 "Aerodromes (3):", 13-15
// LSZH, SCEL and XNEG (below sea level), 17 "Navaids (2):", 18-19 ZUE and
// KLO12, 21 "Flights (2):", 22 SWR12 LSZH-SCEL, 23 AB SCEL-LSZH, 24 "/*".
class ScenarioFileReading : public ::testing::Test {
protected:
    TestApp t;
    Corvane& app = t.app;
    QString handText;
    QString path;

    void SetUp() override {
        buildHandScenario(app);
        handText = exportText(app, QStringLiteral("Hand.txt"));
        path = t.platform.folder("files") + QStringLiteral("/Bad.txt");
        // Another scenario is loaded when the file is read.
        loadBuiltIn(app, kBuiltInScenarios[0]);
        app.simspeed = 33;
        app.impname = QStringLiteral("Before");
        app.rndlat = 1;
        app.rndlong = 2;
    }

    QString refusal(const QString& reason, qint64 line) const {
        return reason + QStringLiteral(" - import aborted.\r\nFile: Bad.txt") +
               (line > 0 ? QStringLiteral(", line ") + QString::number(line) : QString());
    }

    // Reading the file shows exactly the one notice and changes nothing.
    void expectRefused(const QString& notice) {
        const Tables before = tablesOf(app);
        t.platform.boxes.clear();
        importFile(app, path);
        EXPECT_EQ(t.platform.boxTexts(), std::vector<QString>{notice});
        EXPECT_FALSE(t.platform.exitCode.has_value());
        EXPECT_TRUE(tablesOf(app) == before);
    }

    void expectAccepted() {
        t.platform.boxes.clear();
        importFile(app, path);
        EXPECT_EQ(t.platform.boxTexts(), std::vector<QString>{});
    }
};

struct Spoilt {
    const char* what;
    std::function<void(QString&)> spoil;
    std::function<QString()> reason;
    qint64 line;
};

QString text(const char* s) { return QString::fromUtf8(s); }

void replaceOnce(QString& text, const char* from, const char* to) {
    const qsizetype at = text.indexOf(QString::fromUtf8(from));
    ASSERT_GE(at, 0) << from;
    text.replace(at, QString::fromUtf8(from).size(), QString::fromUtf8(to));
}

std::function<void(QString&)> replacing(const char* from, const char* to) {
    return [from, to](QString& text) { replaceOnce(text, from, to); };
}

std::function<QString()> says(const char* reason) {
    return [reason] { return QString::fromUtf8(reason); };
}

TEST_F(ScenarioFileReading, EachSpoiltFileIsRefusedWithItsNoticeAndChangesNothing) {
    const Spoilt cases[] = {
        {"a section shorter than its count", replacing("Aircraft (2):", "Aircraft (3):"),
         says("Importing aircraft records mismatch"), 11},
        {"the last section shorter than its count", replacing("Flights (2):", "Flights (3):"),
         says("Importing flight records mismatch"), 24},
        {"no end marker", replacing("/*\r\n", ""), says("Importing incomplete scenario"), 23},
        {"cut off in a row", [](QString& t) { t.truncate(t.indexOf(text(" SWR12")) + 15); },
         says("Importing incomplete scenario"), 22},
        {"empty file", [](QString& t) { t.clear(); }, says("Unknown scenario file format"), 1},
        {"another product", replacing("Corvane\r\n", "Corvine\r\n"), says("Unknown scenario file format"), 1},
        {"unknown aircraft type", replacing(" SWR12  C172", " SWR12  B747"),
         says("Aircraft type 'B747' is not in the aircraft table"), 22},
        {"unknown origin", replacing("C172 LSZH SCEL", "C172 XXXX SCEL"),
         says("Origin 'XXXX' is no aerodrome of the scenario"), 22},
        {"unknown destination", replacing("C172 LSZH SCEL", "C172 LSZH LSZX"),
         says("Destination 'LSZX' is no aerodrome of the scenario"), 22},
        {"origin equal to the destination", replacing("B777 SCEL LSZH", "B777 LSZH LSZH"),
         says("Origin 'LSZH' is both origin and destination"), 23},
        {"destination on the origin's spot",
         [](QString& t) {
             // SCEL's line takes LSZH's position and altitude.
             const qsizetype from = t.indexOf(text("\r\n LSZH ")) + 7;
             const qsizetype to = t.indexOf(text("\r\n SCEL ")) + 7;
             ASSERT_GT(from, 7);
             ASSERT_GT(to, 7);
             const QString lszh = t.mid(from, t.indexOf(text("\r\n"), from) - from);
             t.replace(to, t.indexOf(text("\r\n"), to) - to, lszh);
         },
         says("Origin 'LSZH' and 'SCEL' lie on one spot"), 22},
        {"a climb too slow for the route", replacing("0700 0500", "0001 0500"),
         says("Cruise altitude '09000' leaves no room to climb from 'LSZH' and descend to 'SCEL'"), 22},
        {"destination on the origin's opposite meridian", replacing("070\u00b047'09.0\"W", "171\u00b027'06.0\"W"),
         says("Origin 'LSZH' and 'SCEL' lie on opposite meridians: the route runs over a pole"), 22},
        {"destination on the south pole", replacing("33\u00b023'35.0\"S", "90\u00b000'00.0\"S"),
         says("Destination 'SCEL' lies on a pole"), 22},
        {"origin below 0 ft", replacing("B777 SCEL LSZH", "B777 XNEG LSZH"), says("Origin 'XNEG' lies below 0 ft"),
         23},
        {"latitude minutes of 67", replacing("LSZH 47\u00b027'", "LSZH 47\u00b067'"),
         [] {
             return text("Latitude '47\u00b067'30.0\"N' is refused: ") +
                    Corvane::parseLatitude(text("47\u00b067'30.0\"N")).reason;
         },
         13},
        {"longitude with a wrong letter", replacing("070\u00b047'09.0\"W", "070\u00b047'09.0\"X"),
         [] {
             return text("Longitude '070\u00b047'09.0\"X' is refused: ") +
                    Corvane::parseLongitude(text("070\u00b047'09.0\"X")).reason;
         },
         14},
        {"no coordinates", replacing(" XNEG 31\u00b030'00.0\"N 035\u00b030'00.0\"E -050", " XNEG"),
         says("Latitude missing"), 15},
        {"departure hour 25", replacing("12:34:56", "25:34:56"),
         says("Departure time '25:34:56' is refused: Time hour is wrong"), 22},
        {"departure time in another form", replacing("12:34:56", "12:34:5 "),
         says("Departure time '12:34:5' is not written as hh:mm:ss"), 22},
        {"simulation speed 0", replacing("Simulation speed: 60", "Simulation speed: 0"),
         says("Simulation speed '0' is not between 1 and 999"), 6},
        {"climb speed 0", replacing(" C172 080", " C172 000"), says("Climb speed '000' is not between 1 and 999"),
         9},
        {"rate of descent 0", replacing("0700 0500", "0700 0000"),
         says("Rate of descent '0000' is not between 1 and 5000"), 9},
        {"cruise altitude too high", replacing("12:34:56 09000", "12:34:56 50000"),
         says("Cruise altitude '50000' is not between 1000 and 43000"), 22},
        {"a short type code", replacing(" B777 250", " B77  250"),
         says("Aircraft type 'B77' is not 4 characters without blanks"), 10},
        {"a type code with a blank inside", replacing(" C172 080", " C 72 080"),
         says("Aircraft type 'C 72' is not 4 characters without blanks"), 9},
        {"an aerodrome code with a blank inside", replacing(" XNEG 31", " XN G 31"),
         says("Aerodrome 'XN G' is not 4 characters without blanks"), 15},
        {"an aerodrome twice", replacing(" SCEL 33", " LSZH 33"), says("Aerodrome 'LSZH' is listed twice"), 13},
        {"a flight twice", replacing(" AB     B777", " swr12  B777"), says("Flight 'SWR12' is listed twice"), 22},
        {"too many rows", replacing("Navaids (2):", "Navaids (1000):"), says("More than 999 rows in one table"), 17},
        // A huge count for a table that already has rows once overflowed the room check.
        {"a count beyond any integer", replacing("Navaids (2):", "Aircraft (99999999999999999999):"),
         says("More than 999 rows in one table"), 17},
        {"a heading without its count", replacing("Navaids (2):", "Navaids:"),
         says("Section heading without its row count"), 17},
        {"a negative count", replacing("Navaids (2):", "Navaids (-2):"), says("Section heading without its row count"),
         17},
        {"a control character", replacing("Version 2024", "Version\t2024"), says("Control character in the line"), 3},
        {"a character of two text units", replacing(" ZUE  ", " Z\U0001F600  "),
         says("Character outside the file form in the line"), 18},
        // Nothing of a row is dropped on reading: a flight name was once cut
        // at its first blank without a word.
        {"a flight name with a blank inside", replacing(" AB     B777", " XY 34  B777"),
         says("Flight 'XY 34' is not 1 to 6 characters without blanks"), 23},
        {"a type code running into the next field", replacing(" B777 250", " B777X250"),
         says("Character 'X' at position 6 lies outside the fields of the row"), 10},
        {"a navaid id of six characters", replacing(" ZUE   47", " ZUERIX47"),
         says("Character 'X' at position 7 lies outside the fields of the row"), 18},
        {"more after a flight row's last field", replacing("12:34:56 09000", "12:34:56 09000 FL90"),
         says("Character 'F' at position 39 lies outside the fields of the row"), 22},
        {"a seventh digit of a take-off mass", replacing(" 001200", " 0012000"),
         says("Character '0' at position 41 lies outside the fields of the row"), 9},
        {"a compact aerodrome row with a value too many",
         replacing(" LSZH 47\u00b027'30.0\"N 008\u00b032'54.0\"E 1416", " LSZH 4727.5N 00832.9E 1416 99"),
         says("Character '9' at position 29 lies outside the fields of the row"), 13},
        {"a compact navaid row with a value too many",
         replacing(" ZUE   47\u00b035'30.0\"N 008\u00b049'03.0\"E", " ZUE   4735.5N 00849.1E 5"),
         says("Character '5' at position 25 lies outside the fields of the row"), 18},
        {"a climb speed with a letter", replacing(" C172 080", " C172 08X"), says("Value '08X' is not a whole number"),
         9},
        {"an aerodrome altitude with a letter", replacing("E -050", "E -05X"),
         says("Altitude '-05X' is not a whole number"), 15},
        {"a cruise altitude with a decimal point", replacing("12:34:56 09000", "12:34:56 090.5"),
         says("Cruise altitude '090.5' is not a whole number"), 22},
        {"a simulation speed with a letter", replacing("Simulation speed: 60", "Simulation speed: 60x"),
         says("Simulation speed '60x' is not a whole number"), 6},
    };
    for (const Spoilt& c : cases) {
        SCOPED_TRACE(c.what);
        QString spoilt = handText;
        c.spoil(spoilt);
        writeBytes(path, spoilt.toUtf8());
        expectRefused(refusal(c.reason(), c.line));
    }
}

// A file that is no UTF-8 text is refused at the line of its first wrong
// byte, lines counted as the reader counts them, whatever ends them.
TEST_F(ScenarioFileReading, BytesThatAreNoUtf8AreRefusedWithTheirLine) {
    const struct {
        const char* what;
        const char* lineEnd;
        std::function<void(QByteArray&)> spoil;
        qint64 line;
    } cases[] = {
        {"two bytes of another encoding", "\r\n", [](QByteArray& b) { b.replace("Version", "Vers\xff\xfeon"); }, 3},
        {"the same, lines ended by LF", "\n", [](QByteArray& b) { b.replace("Version", "Vers\xff\xfeon"); }, 3},
        {"the same, lines ended by CR", "\r", [](QByteArray& b) { b.replace("Version", "Vers\xff\xfeon"); }, 3},
        {"in the first line", "\r\n", [](QByteArray& b) { b.replace("Corvane", "Corvane\x80"); }, 1},
        // A file saved in the Windows encoding: its degree signs are one byte.
        {"a degree sign of one byte", "\r\n", [](QByteArray& b) { b.replace("LSZH 47\xc2\xb0", "LSZH 47\xb0"); },
         13},
        {"at the start of a line", "\r\n", [](QByteArray& b) { b.replace("\n SWR12", "\n\xe9SWR12"); }, 22},
        {"a character cut short by its line end", "\r\n",
         [](QByteArray& b) { b.replace("Release 1", "Release 1\xe2\x82"); }, 3},
        {"a character cut short by its line end, lines ended by LF", "\n",
         [](QByteArray& b) { b.replace("Release 1", "Release 1\xe2\x82"); }, 3},
        {"a character in more bytes than it takes", "\r\n", [](QByteArray& b) { b.replace(" ZUE ", " Z\xc0\xaf" "E"); },
         18},
        {"a half of a two-unit character", "\r\n", [](QByteArray& b) { b.replace(" ZUE ", " Z\xed\xa0\x80" "E"); },
         18},
        // Once the end marker was read, what a decoder left pending was
        // dropped without a word.
        {"a character cut off by the end of the file", "\r\n",
         [](QByteArray& b) { b.replace("/*\r\n", "/*\xc3"); }, 24},
        {"a character cut off after the last line end", "\r\n", [](QByteArray& b) { b.append("\xc3"); }, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = QString(handText).replace(text("\r\n"), text(c.lineEnd)).toUtf8();
        c.spoil(bytes);
        writeBytes(path, bytes);
        expectRefused(refusal(text("The file is not UTF-8 text"), c.line));
    }
}

TEST_F(ScenarioFileReading, WhatIsNoScenarioTextIsRefused) {
    // One byte over the limit: refused before anything is read.
    QByteArray big = handText.toUtf8();
    big.append(QByteArray(scenariofile::kMostFileBytes - big.size() + 1, 'x'));
    writeBytes(path, big);
    expectRefused(refusal(text("The file is larger than 1 MiB, too large for a scenario"), 0));
    // At the limit the file is read; what follows the end marker is not.
    big.chop(1);
    writeBytes(path, big);
    expectAccepted();

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    expectRefused(refusal(text("The file cannot be read (not a regular file)"), 0));
    ASSERT_TRUE(QDir().rmdir(path));

    // Nothing writes to the FIFO: reading it would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    expectRefused(refusal(text("The file cannot be read (not a regular file)"), 0));
    ASSERT_TRUE(QFile::remove(path));

    expectRefused(refusal(text("The file cannot be read (No such file or directory)"), 0));
}

TEST_F(ScenarioFileReading, AnyLineEndsAreRead) {
    buildHandScenario(app);
    const Tables hand = tablesOf(app);
    struct Ends {
        const char* what;
        const char* lineEnd;
    };
    for (const Ends& e : {Ends{"LF", "\n"}, Ends{"CR", "\r"}, Ends{"CR LF", "\r\n"}}) {
        SCOPED_TRACE(e.what);
        QString spoilt = handText;
        spoilt.replace(text("\r\n"), text(e.lineEnd));
        writeBytes(path, spoilt.toUtf8());
        loadBuiltIn(app, kBuiltInScenarios[0]);
        expectAccepted();
        Tables read = tablesOf(app);
        EXPECT_EQ(read.impname, QStringLiteral("Hand.txt"));
        read.impname = hand.impname;
        // The turn waypoint was not written.
        Tables expected = hand;
        expected.navid.erase(expected.navid.begin() + 1);
        expected.navlat.erase(expected.navlat.begin() + 1);
        expected.navlong.erase(expected.navlong.begin() + 1);
        expected.navlatText.erase(expected.navlatText.begin() + 1);
        expected.navlongText.erase(expected.navlongText.begin() + 1);
        expected.navgenerated.erase(expected.navgenerated.begin() + 1);
        expectReadBackEqual(expected, read);
    }
}

TEST_F(ScenarioFileReading, LenientReadingOfWhatIsWrittenOtherwise) {
    // Lower case, trailing blanks, a byte-order mark, a heading met twice,
    // the compact coordinates of the built-in scenarios, and a file without
    // aircraft types whose flights fly built-in ones.
    const QString other = text(
        "\xef\xbb\xbf"
        "corvane whatever follows\r\n"
        "Exported scenario: Other one   \r\n"
        "\r\n"
        "Aerodromes (1):   \r\n"
        " lsgg 4614.0N 00607.0E 1411\r\n"
        "Flights (1):\r\n"
        " xy1    c172 LSGG lszh 00:02:20 05000   \r\n"
        "Aerodromes (1):\r\n"
        " LSZH 47\u00b027'30.0\"N 008\u00b032'54.0\"E 1416\r\n"
        "Navaids (1):\r\n"
        " abc   4630.5S 17030.0W\r\n"
        "/*\r\n"
        "anything after the end marker\r\n");
    writeBytes(path, other.toUtf8());
    expectAccepted();
    EXPECT_EQ(app.actype.count(), 7);  // the built-in types
    EXPECT_EQ(app.actype[0], QStringLiteral("C172"));
    ASSERT_EQ(app.adname.count(), 2);
    EXPECT_EQ(app.adname[0], QStringLiteral("LSGG"));
    EXPECT_DOUBLE_EQ(app.adlat[0], 46 + 14.0 / 60);
    EXPECT_DOUBLE_EQ(app.adlong[0], 6 + 7.0 / 60);
    EXPECT_EQ(app.adalt[0], 1411);
    EXPECT_EQ(app.navid[0], QStringLiteral("ABC"));
    EXPECT_DOUBLE_EQ(app.navlat[0], -(46 + 30.5 / 60));
    EXPECT_DOUBLE_EQ(app.navlong[0], -(170 + 30.0 / 60));
    ASSERT_EQ(app.flightname.count(), 1);
    EXPECT_EQ(app.flightname[0], QStringLiteral("XY1"));
    EXPECT_EQ(app.flightactype[0], QStringLiteral("C172"));
    EXPECT_EQ(app.flightdest[0], QStringLiteral("LSZH"));
    EXPECT_EQ(app.flightstd[0], 140);
    EXPECT_EQ(app.flightcrzalt[0], 5000);
    EXPECT_EQ(app.flightclbspd[0], app.acclbspd[0]);
    EXPECT_EQ(app.impname, QStringLiteral("Other one"));
    EXPECT_EQ(app.simspeed, 33);  // the file sets none
}

TEST_F(ScenarioFileReading, StrayRowsAreSkippedWithOneNotice) {
    QString spoilt = handText;
    replaceOnce(spoilt, "Aircraft (2):", "Aircraft (1):");  // the B777 row is left over
    replaceOnce(spoilt, "\r\nNavaids", "\r\n stray one\r\n  and two\r\nNavaids");
    // The left-over type is not in the table: a flight of it is refused.
    writeBytes(path, spoilt.toUtf8());
    expectRefused(refusal(text("Aircraft type 'B777' is not in the aircraft table"), 25));

    replaceOnce(spoilt, " AB     B777", " AB     C172");
    writeBytes(path, spoilt.toUtf8());
    t.platform.boxes.clear();
    importFile(app, path);
    EXPECT_EQ(t.platform.boxTexts(),
              std::vector<QString>{text("Stray record ' B777 250 ...' found - ignored. (line 10)\r\n"
                                        "Stray record ' stray one...' found - ignored. (line 17)\r\n"
                                        "Stray record '  and two...' found - ignored. (line 18)\r\n"
                                        "File: Bad.txt")});
    EXPECT_EQ(app.actype.count(), 1);
    EXPECT_EQ(app.flightname.count(), 2);
    EXPECT_EQ(app.impname, QStringLiteral("Hand.txt"));

    // Many strays: the first ten are named.
    QString many = handText;
    QString rows;
    for (int k = 0; k < 12; ++k) rows += QStringLiteral(" row %1\r\n").arg(k);
    many.replace(text("/*\r\n"), rows + text("/*\r\n"));
    writeBytes(path, many.toUtf8());
    t.platform.boxes.clear();
    importFile(app, path);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    EXPECT_TRUE(t.platform.boxes[0].text.endsWith(text("Stray record ' row 9...' found - ignored. (line 33)\r\n"
                                                       "and 2 more stray records - ignored.\r\nFile: Bad.txt")));
}

}  // namespace
