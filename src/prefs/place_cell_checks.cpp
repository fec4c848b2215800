#include "core/corvane.h"
#include "prefs/cell_check_frame.h"
#include "prefs/cell_rules.h"
#include "prefs/text_number.h"

namespace cvn {

namespace {

// A coordinate cell: a text the parser refuses is not plausible; an accepted
// one is rewritten in its display form. The empty text and "?" read as 0.
QString latitudeProblem(Corvane& app, QString& text) {
    const Corvane::CoordResult read = Corvane::parseLatitude(text);
    if (!read.ok) return prefs::problemText("Latitude", text, QStringLiteral("is refused: ") + read.reason);
    text = app.convertLatNumText(read.value);
    return QString();
}

QString longitudeProblem(Corvane& app, QString& text) {
    const Corvane::CoordResult read = Corvane::parseLongitude(text);
    if (!read.ok) return prefs::problemText("Longitude", text, QStringLiteral("is refused: ") + read.reason);
    text = app.convertLongNumText(read.value);
    return QString();
}

}  // namespace

QString prefs::aerodromeCellProblem(Corvane& app, qint64 column, QString& text) {
    switch (column) {
    case 1: return codeProblem("Aerodrome", text);
    case 2: return latitudeProblem(app, text);
    case 3: return longitudeProblem(app, text);
    // Altitude in feet: an aerodrome may lie below sea level, so there is
    // no lower bound.
    case 4: return integerOfText(text) > 2000 ? problemText("Altitude", text, QStringLiteral("is above 2000 ft"))
                                              : QString();
    default: return QString();
    }
}

QString prefs::navaidCellProblem(Corvane& app, qint64 column, QString& text) {
    switch (column) {
    case 1: return text.size() < 1 || text.size() > 5
                       ? problemText("Navaid", text, QStringLiteral("is not 1 to 5 characters long"))
                       : QString();
    case 2: return latitudeProblem(app, text);
    case 3: return longitudeProblem(app, text);
    default: return QString();
    }
}

bool Corvane::plausiAD(qint64 row, qint64 column) {
    CVN_METHOD("Corvane.plausiAD");
    return prefs::checkCell(*this, prefsWin.ListboxAD, row, column,
                            [&](QString& text) { return prefs::aerodromeCellProblem(*this, column, text); });
}

bool Corvane::plausiNavaids(qint64 row, qint64 column) {
    CVN_METHOD("Corvane.plausiNavaids");
    return prefs::checkCell(*this, prefsWin.ListboxNavaids, row, column,
                            [&](QString& text) { return prefs::navaidCellProblem(*this, column, text); });
}

}  // namespace cvn
