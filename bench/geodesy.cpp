// The geodesy on the hot path of every simulation cycle: one great-circle
// distance, and one track from the angle that the distance leaves.
#include "test_platform.h"

#include <benchmark/benchmark.h>

namespace {

void BM_calcDistDiff(benchmark::State& state) {
    cvn::testing::TestApp t;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.app.calcDistDiff(46.25, 7.5, 47.0, 8.75));
    }
}
BENCHMARK(BM_calcDistDiff);

void BM_convertAngleTrack(benchmark::State& state) {
    cvn::testing::TestApp t;
    t.app.calcDistDiff(46.25, 7.5, 47.0, 8.75);
    const double sidea = t.app.sidea, sideb = t.app.sideb, sidec = t.app.sidec;
    const double alpha = t.app.alpha, beta = t.app.beta, gamma = t.app.gamma;
    for (auto _ : state) {
        // The track overwrites part of the work set; give it back the
        // triangle of the two points each time.
        t.app.sidea = sidea;
        t.app.sideb = sideb;
        t.app.sidec = sidec;
        t.app.alpha = alpha;
        t.app.beta = beta;
        t.app.gamma = gamma;
        benchmark::DoNotOptimize(t.app.convertAngleTrack(7.5, 46.25, 8.75, 47.0, alpha));
    }
}
BENCHMARK(BM_convertAngleTrack);

}  // namespace
