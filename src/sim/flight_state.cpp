/*
 * Both tests go by the flight's phase text alone: take-off counts as moving but not yet as in
 * flight, boarding and landed as neither.
 */
#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/texts.h"

namespace cvn {

bool Corvane::isMoving(qint64 f) const {
    const QString& phase = flightphase[f];
    return textEq(phase, kTakeOff) || textEq(phase, kClimb) || textEq(phase, kCruise) || textEq(phase, kDescent);
}

bool Corvane::isInflight(qint64 f) const {
    const QString& phase = flightphase[f];
    return textEq(phase, kClimb) || textEq(phase, kCruise) || textEq(phase, kDescent);
}

}  // namespace cvn
