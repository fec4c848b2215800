#pragma once

#include <QString>
#include <QStringView>

namespace cvn::textreading {

// True when the whole text is digits, optionally after one sign. The empty
// text is not numeric.
bool isNumeric(QStringView text);

// Characters first..last, counted from 1, of those that exist.
QStringView chars(const QString& text, qsizetype first, qsizetype last);

// Position (from 1) of the first c in text, 0 when there is none.
qsizetype position(const QString& text, QChar c);

// The last character is a decimal digit.
bool endsWithDigit(const QString& text);

// The digit right after the point at position p (from 1), as a number;
// 0 when that character is not a digit or there is none.
double digitAfter(const QString& text, qsizetype p);

}  // namespace cvn::textreading
