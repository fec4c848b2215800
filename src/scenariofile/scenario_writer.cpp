#include "core/numbers.h"
#include "core/texts.h"
#include "prefs/settings_table.h"
#include "scenariofile/scenario_text.h"

namespace cvn::scenariofile {

namespace {

// A whole number in a field of fixed width: its digits padded on the left
// with zeros, the last width characters of them. A negative number (only an
// aerodrome below sea level has one) keeps its sign in front of its digits,
// padded to the same width ("-050"); it is the last field of its row, so a
// longer one still reads back.
QString numberField(qint64 value, qint64 width) {
    const QString digits = numberText(value);
    if (value >= 0) return padLeftZeros(digits, width);
    const QString magnitude = digits.mid(1);
    return QStringLiteral("-") + (magnitude.size() < width - 1 ? padLeftZeros(magnitude, width - 1) : magnitude);
}

// A name in a field of fixed width: padded on the right with blanks, cut to
// the width.
QString nameField(const QString& name, qsizetype width) { return (name + QString(width, u' ')).left(width); }

QString heading(const char* section, qint64 rows) {
    return QString::fromLatin1(section) + QStringLiteral(" (") + numberText(rows) + QStringLiteral("):");
}

// The values that the file form cannot carry so that they read back.
QString unwritableValue(Corvane& app) {
    for (const prefs::NumberSetting& setting : prefs::kNumberSettings) {
        if (setting.member == &Corvane::pSpeed && !prefs::accepts(setting, app.simspeed)) {
            return QStringLiteral("The simulation speed ") + numberText(app.simspeed) +
                   QStringLiteral(" is out of range");
        }
    }
    for (qint64 a = 0; a <= app.adname.ubound(); ++a) {
        if (!(app.adlat[a] >= -90 && app.adlat[a] <= 90 && app.adlong[a] >= -180 && app.adlong[a] <= 180)) {
            return QStringLiteral("The position of aerodrome ") + app.adname[a] + QStringLiteral(" is out of range");
        }
    }
    for (qint64 n = 0; n <= app.navid.ubound(); ++n) {
        if (app.navgenerated[n]) continue;
        if (!(app.navlat[n] >= -90 && app.navlat[n] <= 90 && app.navlong[n] >= -180 && app.navlong[n] <= 180)) {
            return QStringLiteral("The position of navaid ") + app.navid[n] + QStringLiteral(" is out of range");
        }
    }
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
        if (app.flightstd[f] < 0 || app.flightstd[f] > 86399) {
            return QStringLiteral("The departure time of flight ") + app.flightname[f] +
                   QStringLiteral(" is not within one day");
        }
    }
    return QString();
}

}  // namespace

bool scenarioFileText(Corvane& app, const QString& fileName, QString& text, QString& problem) {
    problem = unwritableValue(app);
    if (!problem.isEmpty()) return false;

    text.clear();
    const auto line = [&](const QString& content) { text += content + app.lf; };
    const QString blank = QStringLiteral(" ");

    line(kProductName);
    line(Corvane::rightsNotice());
    line(app.longvers);
    line(QString());
    line(QStringLiteral("Exported scenario: ") + fileName);
    line(QStringLiteral("Simulation speed: ") + numberText(app.simspeed));

    if (app.actype.count() > 0) {
        line(QString());
        line(heading("Aircraft", app.actype.count()));
        for (qint64 a = 0; a <= app.actype.ubound(); ++a) {
            line(blank + app.actype[a] + blank + numberField(app.acclbspd[a], 3) + blank +
                 numberField(app.accrzspd[a], 3) + blank + numberField(app.acdesspd[a], 3) + blank +
                 numberField(app.acmaxalt[a], 5) + blank + numberField(app.acroc[a], 4) + blank +
                 numberField(app.acrod[a], 4) + blank + numberField(app.acmtow[a], 6));
        }
    }

    if (app.adname.count() > 0) {
        line(QString());
        line(heading("Aerodromes", app.adname.count()));
        for (qint64 a = 0; a <= app.adname.ubound(); ++a) {
            line(blank + app.adname[a] + blank + app.convertLatNumText(app.adlat[a]) + blank +
                 app.convertLongNumText(app.adlong[a]) + blank + numberField(app.adalt[a], 4));
        }
    }

    // Turn waypoints that a resolved conflict added for the time being are
    // not part of the scenario.
    qint64 navaids = 0;
    for (qint64 n = 0; n <= app.navid.ubound(); ++n) {
        if (!app.navgenerated[n]) ++navaids;
    }
    if (navaids > 0) {
        line(QString());
        line(heading("Navaids", navaids));
        for (qint64 n = 0; n <= app.navid.ubound(); ++n) {
            if (app.navgenerated[n]) continue;
            line(blank + nameField(app.navid[n], 5) + blank + app.convertLatNumText(app.navlat[n]) + blank +
                 app.convertLongNumText(app.navlong[n]));
        }
    }

    if (app.flightname.count() > 0) {
        line(QString());
        line(heading("Flights", app.flightname.count()));
        for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
            line(blank + nameField(app.flightname[f], 6) + blank + app.flightactype[f] + blank + app.flightorig[f] +
                 blank + app.flightdest[f] + blank + app.convertNumTime(app.flightstd[f]) + blank +
                 numberField(app.flightcrzalt[f], 5));
        }
    }

    line(QStringLiteral("/*"));
    return true;
}

}  // namespace cvn::scenariofile
