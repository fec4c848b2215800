#pragma once

#include "scenario/built_in_scenarios.h"
#include "scenariofile/scenario_text.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <initializer_list>
#include <vector>

namespace cvn::testing {

// Loads a built-in scenario into the tables as the scenario loader does.
inline void loadBuiltIn(Corvane& app, const BuiltInEntry& entry) {
    app.resetAircraft();
    app.fillAircraft();
    app.resetScenario();
    (app.*(entry.builder))();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// The text that the export writes for the tables as they are.
inline QString exportText(Corvane& app, const QString& fileName) {
    QString text;
    QString problem;
    EXPECT_TRUE(scenariofile::scenarioFileText(app, fileName, text, problem)) << problem.toStdString();
    return text;
}

// Reads a file into the tables the way the scenario loader does.
inline void importFile(Corvane& app, const QString& path) {
    app.imppath = path;
    app.Scenario0Import();
}

// Everything of the scenario that a file carries, copied out of the tables,
// with the positions both as numbers and as the texts the file holds.
struct Tables {
    std::vector<QString> actype;
    std::vector<std::vector<qint64>> acvalues;
    std::vector<QString> adname, adlatText, adlongText, navid, navlatText, navlongText;
    std::vector<double> adlat, adlong, navlat, navlong;
    std::vector<qint64> adalt;
    std::vector<bool> navgenerated;
    std::vector<QString> flightname, flightorig, flightdest, flightactype;
    std::vector<qint64> flightstd, flightcrzalt;
    std::vector<std::vector<qint64>> flighttypevalues;
    qint64 simspeed = 0, rndlat = 0, rndlong = 0;
    QString impname;

    bool operator==(const Tables&) const = default;
};

inline Tables tablesOf(Corvane& app) {
    Tables t;
    for (qint64 a = 0; a <= app.actype.ubound(); ++a) {
        t.actype.push_back(app.actype[a]);
        t.acvalues.push_back({app.acclbspd[a], app.accrzspd[a], app.acdesspd[a], app.acmaxalt[a], app.acroc[a],
                              app.acrod[a], app.acmtow[a]});
    }
    for (qint64 a = 0; a <= app.adname.ubound(); ++a) {
        t.adname.push_back(app.adname[a]);
        t.adlat.push_back(app.adlat[a]);
        t.adlong.push_back(app.adlong[a]);
        t.adlatText.push_back(app.convertLatNumText(app.adlat[a]));
        t.adlongText.push_back(app.convertLongNumText(app.adlong[a]));
        t.adalt.push_back(app.adalt[a]);
    }
    for (qint64 n = 0; n <= app.navid.ubound(); ++n) {
        t.navid.push_back(app.navid[n]);
        t.navlat.push_back(app.navlat[n]);
        t.navlong.push_back(app.navlong[n]);
        t.navlatText.push_back(app.convertLatNumText(app.navlat[n]));
        t.navlongText.push_back(app.convertLongNumText(app.navlong[n]));
        t.navgenerated.push_back(app.navgenerated[n]);
    }
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
        t.flightname.push_back(app.flightname[f]);
        t.flightorig.push_back(app.flightorig[f]);
        t.flightdest.push_back(app.flightdest[f]);
        t.flightstd.push_back(app.flightstd[f]);
        t.flightcrzalt.push_back(app.flightcrzalt[f]);
        t.flightactype.push_back(app.flightactype[f]);
        t.flighttypevalues.push_back({app.flightclbspd[f], app.flightcrzspd[f], app.flightdescspd[f],
                                      app.flightroc[f], app.flightrod[f], app.flightacmtow[f],
                                      app.flightmaxalt[f]});
    }
    t.simspeed = app.simspeed;
    t.rndlat = app.rndlat;
    t.rndlong = app.rndlong;
    t.impname = app.impname;
    return t;
}

// Tables read back from a file equal the tables written, but for the
// positions, which the file holds to a tenth of a second of arc: they read
// back as the same texts, within half a tenth of a second, and the name,
// which the file sets.
inline void expectReadBackEqual(const Tables& written, const Tables& read) {
    constexpr double kHalfTenthSecond = 0.05 / 3600 + 1e-12;
    Tables expected = written;
    expected.adlat = read.adlat;
    expected.adlong = read.adlong;
    expected.navlat = read.navlat;
    expected.navlong = read.navlong;
    expected.impname = read.impname;
    EXPECT_EQ(expected.actype, read.actype);
    EXPECT_EQ(expected.acvalues, read.acvalues);
    EXPECT_EQ(expected.adname, read.adname);
    EXPECT_EQ(expected.adlatText, read.adlatText);
    EXPECT_EQ(expected.adlongText, read.adlongText);
    EXPECT_EQ(expected.adalt, read.adalt);
    EXPECT_EQ(expected.navid, read.navid);
    EXPECT_EQ(expected.navlatText, read.navlatText);
    EXPECT_EQ(expected.navlongText, read.navlongText);
    EXPECT_EQ(expected.navgenerated, read.navgenerated);
    EXPECT_EQ(expected.flightname, read.flightname);
    EXPECT_EQ(expected.flightorig, read.flightorig);
    EXPECT_EQ(expected.flightdest, read.flightdest);
    EXPECT_EQ(expected.flightactype, read.flightactype);
    EXPECT_EQ(expected.flightstd, read.flightstd);
    EXPECT_EQ(expected.flightcrzalt, read.flightcrzalt);
    EXPECT_EQ(expected.flighttypevalues, read.flighttypevalues);
    EXPECT_EQ(expected.simspeed, read.simspeed);
    EXPECT_EQ(expected.rndlat, read.rndlat);
    EXPECT_EQ(expected.rndlong, read.rndlong);
    EXPECT_TRUE(expected == read);
    const auto near = [&](const std::vector<double>& a, const std::vector<double>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], kHalfTenthSecond) << k;
    };
    near(written.adlat, read.adlat);
    near(written.adlong, read.adlong);
    near(written.navlat, read.navlat);
    near(written.navlong, read.navlong);
}

inline double degrees(qint64 d, qint64 m, double s) { return static_cast<double>(d) + static_cast<double>(m) / 60 + s / 3600; }

inline void addAircraft(Corvane& app, const char* type, std::initializer_list<qint64> values) {
    const qint64* v = values.begin();
    app.appendAircraftType({QString::fromLatin1(type), v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
}

inline void addAerodrome(Corvane& app, const char* name, double lat, double lon, qint64 alt) {
    app.appendAerodrome({QString::fromLatin1(name), lat, lon, alt});
}

inline void addNavaid(Corvane& app, const char* name, double lat, double lon, bool generated = false) {
    app.appendNavaid({QString::fromLatin1(name), lat, lon, generated});
}

inline void addFlight(Corvane& app, const char* name, const char* type, const char* orig, const char* dest, qint64 std,
               qint64 crzalt) {
    app.appendFlight({QString::fromLatin1(name), QString::fromLatin1(orig), QString::fromLatin1(dest), std, crzalt,
                      QString::fromLatin1(type)});
}

// A scenario built by hand with a value of every kind: a southern and
// western aerodrome, one below sea level, a navaid with a short name, a turn
// waypoint of a resolved conflict, a short flight name.
inline void buildHandScenario(Corvane& app) {
    app.resetAircraft();
    app.resetScenario();
    addAircraft(app, "C172", {80, 110, 70, 14000, 700, 500, 1200});
    addAircraft(app, "B777", {250, 490, 280, 43000, 3000, 3000, 299370});
    addAerodrome(app, "LSZH", degrees(47, 27, 30), degrees(8, 32, 54), 1416);
    addAerodrome(app, "SCEL", -degrees(33, 23, 35), -degrees(70, 47, 9), 1555);
    addAerodrome(app, "XNEG", degrees(31, 30, 0), degrees(35, 30, 0), -50);
    addNavaid(app, "ZUE", degrees(47, 35, 30), degrees(8, 49, 3));
    addNavaid(app, "R12", degrees(40, 0, 0), degrees(0, 0, 0), true);
    addNavaid(app, "KLO12", -degrees(0, 0, 0.5), -degrees(179, 59, 59.9));
    addFlight(app, "SWR12", "C172", "LSZH", "SCEL", 12 * 3600 + 34 * 60 + 56, 9000);
    addFlight(app, "AB", "B777", "SCEL", "LSZH", 0, 43000);
    app.simspeed = 60;
}

}  // namespace cvn::testing
