#include "reference_sphere.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <random>
#include <vector>

using namespace cvn;
using cvn::testing::TestApp;

namespace {

struct Pair {
    double lat1, long1, lat2, long2;
};

// Seeded draws that are the same on every standard library: the 64-bit
// Mersenne twister gives the same numbers everywhere, the distributions do not.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}
    double between(double lo, double hi) {
        const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        return lo + (hi - lo) * unit;
    }
    // A latitude uniform over the sphere's surface.
    double latitude() { return std::asin(between(-1, 1)) * 180 / std::numbers::pi; }

private:
    std::mt19937_64 engine_;
};

std::vector<Pair> pairsToCheck() {
    Draw draw(20240101);
    std::vector<Pair> pairs;
    for (int i = 0; i < 300; ++i) {
        pairs.push_back({draw.latitude(), draw.between(-180, 180), draw.latitude(), draw.between(-180, 180)});
    }
    // Short legs, as between a flight and its next waypoint.
    for (int i = 0; i < 60; ++i) {
        const double lat = draw.between(-70, 70);
        const double lon = draw.between(-180, 180);
        pairs.push_back({lat, lon, lat + draw.between(-0.5, 0.5), lon + draw.between(-0.5, 0.5)});
    }
    // On one meridian.
    for (int i = 0; i < 40; ++i) {
        const double lon = draw.between(-180, 180);
        pairs.push_back({draw.between(-89, 89), lon, draw.between(-89, 89), lon});
    }
    // On the equator, some of them more than 180 degrees of longitude apart.
    for (int i = 0; i < 40; ++i) {
        pairs.push_back({0, draw.between(-180, 180), 0, draw.between(-180, 180)});
    }
    // Across the 180° meridian, both ways.
    for (int i = 0; i < 40; ++i) {
        const double east = draw.between(150, 180);
        const double west = draw.between(-180, -150);
        const double lat1 = draw.between(-80, 80);
        const double lat2 = draw.between(-80, 80);
        if (i % 2 == 0) {
            pairs.push_back({lat1, east, lat2, west});
        } else {
            pairs.push_back({lat1, west, lat2, east});
        }
    }
    return pairs;
}

}  // namespace

TEST(GeographicLibCrossCheck, DistancesAndTracksAgreeOnTheSphere) {
    TestApp t;
    for (const Pair& p : pairsToCheck()) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << p.lat1 << "/" << p.long1 << " to " << p.lat2
                                          << "/" << p.long2);
        double distance = 0, azimuth1 = 0, azimuth2 = 0;
        cvn::testing::referenceSphere().Inverse(p.lat1, p.long1, p.lat2, p.long2, distance, azimuth1, azimuth2);

        const double ours = t.app.calcDistDiff(p.lat1, p.long1, p.lat2, p.long2);
        EXPECT_NEAR(ours, distance, 1e-6);
        const double track = t.app.convertAngleTrack(p.long1, p.lat1, p.long2, p.lat2, t.app.alpha);
        EXPECT_GE(track, 0);
        EXPECT_LT(track, 360);
        EXPECT_NEAR(std::remainder(track - azimuth1, 360), 0, 1e-6) << "track " << track << " azimuth " << azimuth1;
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}
