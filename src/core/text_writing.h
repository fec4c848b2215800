#pragma once

#include <QString>
#include <QStringView>

namespace cvn {

// Texts written into strings that are kept from one cycle to the next: once
// a string has held a text as long as the one written, writing allocates
// nothing. The lists and the clock of a running scenario rewrite their texts
// at every cycle this way.

// Appends the integer in decimal, as QString::number writes it.
void appendDecimal(QString& out, qint64 value);
void appendDecimal(QString& out, quint64 value);

// Appends the last `width` characters of eighteen zeros followed by the
// value's decimal text, as padLeftZeros does with it: a fixed-width number.
void appendZeroFilled(QString& out, qint64 value, qint64 width);

// Makes target hold text's characters in target's own storage. Unlike an
// assignment it never shares the source's storage, so the source can be
// written again at once without a copy being made; an empty text leaves a
// null target, as QString::clear does.
void copyTextInto(QString& target, QStringView text);

}  // namespace cvn
