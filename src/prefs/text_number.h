#pragma once

#include <QString>

namespace cvn {

// The number a text begins with: optional blanks, an optional sign, digits
// with an optional fraction ("12", "-7.9", ".5", "120KT" reads 120). A text
// that begins with no number, the empty text and "?" give 0. Exponents are
// not read ("1E3" is 1). A number too large for a double reads as infinity.
double numberOfText(const QString& text);

// The same number cut toward zero to an integer (7.9 gives 7, -0.5 gives 0),
// saturating at the 64-bit limits instead of overflowing.
qint64 integerOfText(const QString& text);

}  // namespace cvn
