/*
 * Writes decimal degrees as degrees, minutes and seconds with a hemisphere letter. Both methods
 * share one formatter and differ in the width of the degrees, the letters and the range check,
 * which only latitude has.
 */
#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"

#include <cmath>

namespace cvn {

namespace {

// Degrees, minutes and seconds to the tenth, with a rounding carry passed on
// into the minutes and degrees ("46.99999" is 47°00'00.0", never 60
// seconds or 60 minutes).
QString dmsText(double value, qint64 degreeDigits, QChar hemisphere) {
    const double a = std::fabs(value);
    qint64 degrees = truncToInt(a);
    qint64 minutes = truncToInt((a - static_cast<double>(degrees)) * 60);
    // Only this last unit is rounded; there are 36000 tenths of a second in a degree.
    qint64 tenths = roundHalfAway((a - static_cast<double>(degrees) - static_cast<double>(minutes) / 60) * 36000);
    // The carry must go upwards in this order: 46.99999 gives 46, 59 and 600 tenths, then 60
    // minutes, then 47 degrees.
    if (tenths >= 600) {
        tenths = tenths - 600;
        minutes = minutes + 1;
    }
    if (minutes >= 60) {
        minutes = minutes - 60;
        degrees = degrees + 1;
    }
    return padLeftZeros(QString::number(degrees), degreeDigits) + QChar(0x00B0) +
           padLeftZeros(QString::number(minutes), 2) + QStringLiteral("'") +
           padLeftZeros(QString::number(tenths / 10), 2) + QStringLiteral(".") + QString::number(tenths % 10) +
           QStringLiteral("\"") + hemisphere;
}

}  // namespace

QString Corvane::convertLatNumText(double latitude) {
    CVN_METHOD("Corvane.convertLatNumText");
    if (latitude < -90 || latitude > 90) errorMsg(QStringLiteral("Latitude out of range!"));
    return dmsText(latitude, 2, latitude < 0 ? u'S' : u'N');
}

QString Corvane::convertLongNumText(double longitude) const {
    CVN_METHOD("Corvane.convertLongNumText");
    // Zero counts as east.
    return dmsText(longitude, 3, longitude < 0 ? u'W' : u'E');
}

}  // namespace cvn
