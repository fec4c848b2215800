#pragma once

#include <QString>

namespace cvn {

// The comparable number of a version text such as "2024/1": the year (its
// first four characters) times 100 plus the release (its sixth and seventh
// characters), so that "2024/10" is above "2024/9".
double versionNumber(const QString& version);

}  // namespace cvn
