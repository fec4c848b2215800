#include "core/corvane.h"
#include "core/texts.h"

namespace cvn {

bool Corvane::isMoving(qint64 f) {
    const QString& phase = flightphase[f];
    return textEq(phase, QStringLiteral("take-off")) || textEq(phase, QStringLiteral("climb")) ||
           textEq(phase, QStringLiteral("cruise")) || textEq(phase, QStringLiteral("descent"));
}

bool Corvane::isInflight(qint64 f) {
    const QString& phase = flightphase[f];
    return textEq(phase, QStringLiteral("climb")) || textEq(phase, QStringLiteral("cruise")) ||
           textEq(phase, QStringLiteral("descent"));
}

}  // namespace cvn
