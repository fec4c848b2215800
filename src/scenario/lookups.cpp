#include "core/corvane.h"
#include "core/texts.h"

namespace cvn {

namespace {

// Row of the first entry equal to the code, -1 when there is none.
qint64 findRow(const Column<QString>& codes, const QString& code) {
    for (qint64 k = 0; k <= codes.ubound(); ++k) {
        if (textEq(codes[k], code)) return k;
    }
    return -1;
}

}  // namespace

// A code that its table lacks is a broken table, never outside input: the
// import and the preferences window check every reference before a table
// changes. So these reports are fatal; they leave the code out, since a text
// that came from a file or a cell never ends the program.

// Copies the type's performance into a new row of the flight's type columns;
// called right after the flight's own columns were appended.
void Corvane::getACdata(const QString& type) {
    CVN_METHOD("Corvane.getACdata");
    const qint64 k = findRow(actype, type);
    if (k < 0) {
        errorMsg(QStringLiteral("Unknown aircraft type to get data!"));
        return;
    }
    flightactype.append(type);
    flightclbspd.append(acclbspd[k]);
    flightcrzspd.append(accrzspd[k]);
    flightdescspd.append(acdesspd[k]);
    flightroc.append(acroc[k]);
    flightrod.append(acrod[k]);
    flightacmtow.append(acmtow[k]);
    flightmaxalt.append(acmaxalt[k]);
}

void Corvane::getCoord(const QString& code) {
    CVN_METHOD("Corvane.getCoord");
    const qint64 k = findRow(adname, code);
    if (k < 0) {
        fatalMsg(QStringLiteral("Unknown coordinates of aerodrome!"));
        return;
    }
    lat = adlat[k];
    long_ = adlong[k];
}

qint64 Corvane::getADalt(qint64 f, const QString& which) {
    return getADalt(f, textEq(which, QStringLiteral("Orig")) ? RouteEnd::Origin : RouteEnd::Destination);
}

qint64 Corvane::getADalt(qint64 f, RouteEnd end) {
    CVN_METHOD("Corvane.getADalt");
    const bool origin = end == RouteEnd::Origin;
    const Column<qint64>& resolved = origin ? flightorigad : flightdestad;
    const qint64 k = f <= resolved.ubound() ? resolved[f] : findRow(adname, origin ? flightorig[f] : flightdest[f]);
    if (k < 0) {
        errorMsg(origin ? QStringLiteral("Unknown origine aerodrome altitude!")
                        : QStringLiteral("Unknown destination aerodrome altitude!"));
        return 0;
    }
    return adalt[k];
}

void Corvane::resolveRouteEnds() {
    flightorigad.clear();
    flightdestad.clear();
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        flightorigad.append(findRow(adname, flightorig[f]));
        flightdestad.append(findRow(adname, flightdest[f]));
    }
}

qint64 Corvane::getMaxAlt(qint64 f) {
    CVN_METHOD("Corvane.getMaxAlt");
    const qint64 k = findRow(actype, flightactype[f]);
    if (k < 0) {
        fatalMsg(QStringLiteral("Unknown max FL of aircraft type!"));
        return 0;
    }
    return acmaxalt[k];
}

}  // namespace cvn
