#pragma once

#include <QString>

namespace cvn {

// Number to text: the shortest decimal that reads back as the same double,
// in plain notation ("." as point, leading "-", no exponent, no grouping).
QString numberText(double value);

// Decimal text of an integer.
inline QString numberText(qint64 value) { return QString::number(value); }

// Double to integer, rounding halves away from zero. A value that is not
// finite or does not fit 64 bits is an internal error, never undefined
// behaviour.
qint64 roundHalfAway(double value);

// Largest integer not above the value, checked like roundHalfAway.
qint64 floorToInt(double value);

// Integer part toward zero, checked like roundHalfAway.
qint64 truncToInt(double value);

// Reads a decimal integer from text, saturating at the 64-bit limits
// instead of overflowing. Returns false when the text is not a number.
bool parseSaturatedInt(const QString& text, qint64& result);

}  // namespace cvn
