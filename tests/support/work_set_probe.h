#pragma once

// A work set filled with values that no triangle leaves behind, to see
// whether a computation wrote into it.
#include "geo/triangle_work_set.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace cvn::testing {

inline constexpr TriangleWorkSet kProbeWorkSet{-11.25, -22.25, -33.25, -44.25, -55.25, -66.25};

inline ::testing::AssertionResult workSetIs(const TriangleWorkSet& got, const TriangleWorkSet& expected) {
    const auto text = [](const TriangleWorkSet& w) {
        std::ostringstream out;
        out << std::setprecision(17) << "{" << w.sidea << ", " << w.sideb << ", " << w.sidec << ", " << w.alpha
            << ", " << w.beta << ", " << w.gamma << "}";
        return out.str();
    };
    // Exactly: the same operations on the same values give the same doubles.
    if (got.sidea == expected.sidea && got.sideb == expected.sideb && got.sidec == expected.sidec &&
        got.alpha == expected.alpha && got.beta == expected.beta && got.gamma == expected.gamma) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "work set " << text(got) << ", expected " << text(expected);
}

}  // namespace cvn::testing
