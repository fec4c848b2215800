#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "prefs/cell_check_frame.h"
#include "prefs/cell_rules.h"
#include "prefs/text_number.h"

#include <cmath>
#include <optional>

namespace cvn {

namespace {

constexpr qint64 kOriginColumn = 3;
constexpr qint64 kDestinationColumn = 4;

bool badFlightName(const QString& name) { return name.size() < 1 || name.size() > 6 || prefs::holdsBlank(name); }

// Row of the list whose name (column 1) equals the text; -1 when none does.
qint64 rowNamed(const Corvane::TextList& list, const QString& name) {
    for (qint64 row = 0; row < list.rowCount(); ++row) {
        if (textEq(list.cell(row, 1), name)) return row;
    }
    return -1;
}

// The positions of a route's two ends, the aerodromes of rows from and to;
// none when a position does not read, which is left to its own cell's check.
struct RouteEnds {
    double latFrom, longFrom, latTo, longTo;
};

std::optional<RouteEnds> routeEnds(const Corvane::TextList& aerodromes, qint64 from, qint64 to) {
    const Corvane::CoordResult latFrom = Corvane::parseLatitude(aerodromes.cell(from, 2));
    const Corvane::CoordResult longFrom = Corvane::parseLongitude(aerodromes.cell(from, 3));
    const Corvane::CoordResult latTo = Corvane::parseLatitude(aerodromes.cell(to, 2));
    const Corvane::CoordResult longTo = Corvane::parseLongitude(aerodromes.cell(to, 3));
    if (!latFrom.ok || !longFrom.ok || !latTo.ok || !longTo.ok) return std::nullopt;
    return RouteEnds{latFrom.value, longFrom.value, latTo.value, longTo.value};
}

// The length of a route between the two ends; none when one end lies on
// the other's spot, or so near it that the leg's triangle has no solution:
// such a route leaves a flight nothing to fly.
std::optional<double> flyableLength(Corvane& app, const RouteEnds& ends) {
    const std::optional<double> length = app.legLength(ends.latFrom, ends.longFrom, ends.latTo, ends.longTo);
    if (!length || *length == 0) return std::nullopt;
    return length;
}

// Whether the great circle between the two ends runs over a pole: ends on
// opposite meridians, not both on the equator (an end on a pole is refused
// by itself). A route's course over a pole is due north or south, and a
// point stepped along it is never brought back below 90 degrees, so such a
// route cannot be flown.
bool routeOverAPole(Corvane& app, const RouteEnds& ends) {
    if (ends.latFrom == 0 && ends.latTo == 0) return false;
    return std::fabs(app.trunc180(ends.longTo - ends.longFrom)) == 180;
}

// An origin or destination must be an aerodrome of the list that lies not
// below 0 ft, since a route never flies below 0 ft, and a flight must end
// somewhere else than it starts: a route to its own origin, or to an
// aerodrome on the same spot, has no length.
QString endpointProblem(Corvane& app, const Corvane::PrefsWindowData& lists, qint64 row, qint64 column,
                        const QString& code) {
    const char* what = column == kOriginColumn ? "Origin" : "Destination";
    const qint64 aerodrome = rowNamed(lists.ListboxAD, code);
    if (aerodrome < 0) return prefs::problemText(what, code, QStringLiteral("is no aerodrome of the scenario"));
    if (integerOfText(lists.ListboxAD.cell(aerodrome, 4)) < 0) {
        return prefs::problemText(what, code, QStringLiteral("lies below 0 ft"));
    }
    // On a pole the route's geometry breaks down: a flight leaving the south
    // pole is stepped beyond it, one homing onto a pole comes so near that
    // its course no longer computes. A route may pass close by a pole, but
    // it cannot begin or end there.
    const Corvane::CoordResult latitude = Corvane::parseLatitude(lists.ListboxAD.cell(aerodrome, 2));
    if (latitude.ok && std::fabs(latitude.value) == 90) {
        return prefs::problemText(what, code, QStringLiteral("lies on a pole"));
    }
    const qint64 otherEnd = column == kOriginColumn ? kDestinationColumn : kOriginColumn;
    const QString otherCode = lists.ListboxFlights.cell(row, otherEnd);
    if (textEq(otherCode, code)) {
        return prefs::problemText(what, code, QStringLiteral("is both origin and destination"));
    }
    const qint64 otherAerodrome = rowNamed(lists.ListboxAD, otherCode);
    if (otherAerodrome < 0) return QString();
    const qint64 origin = column == kOriginColumn ? aerodrome : otherAerodrome;
    const qint64 destination = column == kOriginColumn ? otherAerodrome : aerodrome;
    const std::optional<RouteEnds> ends = routeEnds(lists.ListboxAD, origin, destination);
    if (!ends) return QString();
    if (!flyableLength(app, *ends)) {
        return prefs::problemText(what, code,
                                  QStringLiteral("and '") + otherCode + QStringLiteral("' lie on one spot"));
    }
    if (routeOverAPole(app, *ends)) {
        return prefs::problemText(what, code,
                                  QStringLiteral("and '") + otherCode +
                                      QStringLiteral("' lie on opposite meridians: the route runs over a pole"));
    }
    return QString();
}

// The start lays a flight's route out from its origin to its destination,
// with the top of climb and the top of descent on it: a route up to 500 NM
// long cruises at most 1000 ft for every 10 NM, the climb and the descent
// take the distance that the type's speeds and rates give them. A route
// whose top of climb does not lie beyond the origin, or whose top of descent
// does not lie between the top of climb and the destination, cannot be
// flown. Cells that do not read are left to their own checks.
QString climbAndDescentProblem(Corvane& app, const Corvane::PrefsWindowData& lists, qint64 row,
                               const QString& text) {
    const QString originCode = lists.ListboxFlights.cell(row, kOriginColumn);
    const QString destinationCode = lists.ListboxFlights.cell(row, kDestinationColumn);
    const qint64 type = rowNamed(lists.ListboxAircraft, lists.ListboxFlights.cell(row, 2));
    const qint64 origin = rowNamed(lists.ListboxAD, originCode);
    const qint64 destination = rowNamed(lists.ListboxAD, destinationCode);
    if (type < 0 || origin < 0 || destination < 0 || origin == destination) return QString();
    const Corvane::TextList& aircraft = lists.ListboxAircraft;
    const qint64 climbSpeed = integerOfText(aircraft.cell(type, 2));
    const qint64 descentSpeed = integerOfText(aircraft.cell(type, 4));
    const qint64 climbRate = integerOfText(aircraft.cell(type, 6));
    const qint64 descentRate = integerOfText(aircraft.cell(type, 7));
    if (climbSpeed < 1 || descentSpeed < 1 || climbRate < 1 || descentRate < 1) return QString();

    const Corvane::TextList& aerodromes = lists.ListboxAD;
    const std::optional<RouteEnds> ends = routeEnds(aerodromes, origin, destination);
    if (!ends) return QString();
    const std::optional<double> length = flyableLength(app, *ends);
    if (!length) return QString();

    // The start's own steps.
    const double D = *length;
    const qint64 A = Corvane::routeCruiseAltitude(D, integerOfText(text));
    const qint64 originAlt = integerOfText(aerodromes.cell(origin, 4));
    const qint64 destAlt = integerOfText(aerodromes.cell(destination, 4));
    const double climb = Corvane::levelChangeDistance(A - originAlt, climbRate, climbSpeed);
    const double descent = Corvane::levelChangeDistance(A - destAlt, descentRate, descentSpeed);
    const double topOfDescent = D - climb - descent;
    if (climb > 0 && climb <= D && topOfDescent > 0 && topOfDescent <= D) return QString();
    return prefs::problemText("Cruise altitude", text,
                              QStringLiteral("leaves no room to climb from '") + originCode +
                                  QStringLiteral("' and descend to '") + destinationCode + QStringLiteral("'"));
}

QString twoDigits(qint64 value) { return padLeftZeros(numberText(value), 2); }

// A departure time as seconds, minutes:seconds or hours:minutes:seconds,
// each part the whole number it begins with. The cell is rewritten as
// hh:mm:ss whatever the outcome.
QString departureTimeProblem(QString& text) {
    const QString typed = text;
    const QStringList parts = text.split(u':');
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    bool refused = false;
    switch (textCount(text, QStringLiteral(":"))) {
    case 0:
        seconds = integerOfText(parts[0]);
        break;
    case 1:
        minutes = integerOfText(parts[0]);
        seconds = integerOfText(parts[1]);
        break;
    case 2:
        hours = integerOfText(parts[0]);
        minutes = integerOfText(parts[1]);
        seconds = integerOfText(parts[2]);
        break;
    default:
        refused = true;
        break;
    }
    refused = refused || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59;
    text = twoDigits(hours) + QStringLiteral(":") + twoDigits(minutes) + QStringLiteral(":") + twoDigits(seconds);
    return refused ? prefs::problemText("Departure time", typed, QStringLiteral("is no time of day")) : QString();
}

}  // namespace

QString prefs::flightCellProblem(Corvane& app, const Corvane::PrefsWindowData& lists, qint64 row, qint64 column,
                                 QString& text) {
    switch (column) {
    case 1: return badFlightName(text)
                       ? problemText("Flight", text, QStringLiteral("is not 1 to 6 characters without blanks"))
                       : QString();
    case 2: return rowNamed(lists.ListboxAircraft, text) < 0
                       ? problemText("Aircraft type", text, QStringLiteral("is not in the aircraft table"))
                       : QString();
    case kOriginColumn:
    case kDestinationColumn: return endpointProblem(app, lists, row, column, text);
    case 5: return departureTimeProblem(text);
    case 6: {
        const QString range = rangeProblem("Cruise altitude", text, 1000, 43000);  // feet
        return range.isEmpty() ? climbAndDescentProblem(app, lists, row, text) : range;
    }
    default: return QString();                                          // number, routing and the blank column
    }
}

bool Corvane::plausiFlights(qint64 row, qint64 column) {
    CVN_METHOD("Corvane.plausiFlights");
    return prefs::checkCell(*this, prefsWin.ListboxFlights, row, column,
                            [&](QString& text) {
                                return prefs::flightCellProblem(*this, prefsWin, row, column, text);
                            });
}

}  // namespace cvn
