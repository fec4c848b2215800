/*
 * Reads typed text as a number by skipping leading spaces and leaving the parsing to helpers from
 * core/numbers.h.
 */
#include "prefs/text_number.h"

#include "core/numbers.h"

namespace cvn {

namespace {

// Blanks before the number are allowed in typed fields.
QStringView afterBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    return QStringView(text).mid(i);
}

}  // namespace

double numberOfText(const QString& text) { return leadingNumber(afterBlanks(text)); }

qint64 integerOfText(const QString& text) {
    const LeadingDigits n = leadingDigits(afterBlanks(text));
    if (n.whole.isEmpty()) return 0;
    qint64 value = 0;
    // Sign and digits are parsed together, because the lowest 64-bit value has no positive
    // counterpart to negate.
    parseSaturatedInt((n.negative ? QStringLiteral("-") : QString()) + n.whole, value);
    return value;
}

}  // namespace cvn
