#pragma once

#include "core/corvane.h"

namespace cvn {

// Adds the time from its making to its end, however the scope is left, to
// one step of the cycle profile; does nothing while no profile is attached.
class ProfileSpan {
public:
    ProfileSpan(Corvane::CycleProfile* profile, double Corvane::CycleProfile::*step)
        : profile_(profile), step_(step), start_(profile ? Corvane::profileClock() : 0) {}
    ~ProfileSpan() {
        if (profile_) profile_->*step_ += Corvane::profileClock() - start_;
    }
    ProfileSpan(const ProfileSpan&) = delete;
    ProfileSpan& operator=(const ProfileSpan&) = delete;

private:
    Corvane::CycleProfile* profile_;
    double Corvane::CycleProfile::*step_;
    double start_;
};

}  // namespace cvn
