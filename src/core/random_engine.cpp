/*
 * Random integers drawn from a state of several words that one 64-bit seed fills. reseed spreads
 * the seed through splitMix, next advances the state, and between maps such draws onto a range.
 */
#include "core/platform.h"

namespace cvn {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Needs k from 1 to 63, as a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomEngine::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : state_) word = splitMix(x);
}

// xoshiro256**
std::uint64_t RandomEngine::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

qint64 RandomEngine::between(qint64 lo, qint64 hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    // Here span + 1 would wrap to 0 and the modulo below would divide by zero.
    if (span == UINT64_MAX) return static_cast<qint64>(next());
    const std::uint64_t range = span + 1;
    // Reject the top partial block so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    std::uint64_t draw;
    do {
        draw = next();
    } while (draw >= limit);
    // With lo -3 and hi 2, range is 6, and a draw of 10 gives -3 + 4 = 1.
    return static_cast<qint64>(static_cast<std::uint64_t>(lo) + draw % range);
}

}  // namespace cvn
