#pragma once

#include <QString>
#include <QStringView>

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

// The number at the start of a text: an optional sign, digits and an
// optional point with digits, as far as they go ("07" is 7, "30.5" is 30.5,
// "12." is 12, ".5" is 0.5, "120KT" is 120). Exponents are not read. A text
// that does not start with a number gives 0; a number too large for a double
// gives infinity with its sign.
struct LeadingDigits {
    bool found = false;     // at least one digit
    bool negative = false;
    QString whole;          // digits before the point
    QString fraction;       // digits after the point
};
LeadingDigits leadingDigits(QStringView text);
double leadingNumber(QStringView text);

// Reads a decimal integer from text, saturating at the 64-bit limits
// instead of overflowing. Returns false when the text is not a number.
bool parseSaturatedInt(const QString& text, qint64& result);

}  // namespace cvn
