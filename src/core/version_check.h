#pragma once

#include <QString>

namespace cvn {

// The number at the start of a text: an optional sign, digits and an
// optional fraction, as far as they go; 0 when the text starts otherwise.
double leadingNumber(const QString& text);

// The comparable number of a version text such as "2024/1": the year (its
// first four characters) times 100 plus the release (its sixth and seventh
// characters), so that "2024/10" is above "2024/9".
double versionNumber(const QString& version);

}  // namespace cvn
