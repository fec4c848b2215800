#pragma once

#include <QString>

namespace cvn {

// The phases a flight goes through and the statuses it can hold, as the
// flight columns hold them. Compare them with textEq: texts read from files
// and typed in the windows may differ in letter case.
inline const QString kBoarding = QStringLiteral("boarding");
inline const QString kTakeOff = QStringLiteral("take-off");
inline const QString kClimb = QStringLiteral("climb");
inline const QString kCruise = QStringLiteral("cruise");
inline const QString kDescent = QStringLiteral("descent");
inline const QString kLanded = QStringLiteral("landed");
inline const QString kTMA = QStringLiteral("TMA");
inline const QString kACAS = QStringLiteral("ACAS");

}  // namespace cvn
