#pragma once

#include <QString>

namespace cvn {

// Every text comparison of the program ignores letter case.
bool textEq(const QString& a, const QString& b);

// Position (from 1) of the first occurrence of needle in text at or after
// position start; 0 when there is none.
qint64 textPos(const QString& text, const QString& needle, qint64 start = 1);

// Number of places where needle occurs in text, overlaps included. An empty
// needle counts (length of text) + 1.
qint64 textCount(const QString& text, const QString& needle);

// Every occurrence of needle replaced by replacement.
QString textReplaceAll(const QString& text, const QString& needle, const QString& replacement);

// The last n characters of zeros followed by the text: fixed-width numbers.
QString padLeftZeros(const QString& digits, qint64 width);

}  // namespace cvn
