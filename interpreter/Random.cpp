#include "Random.h"

#include <chrono>
#include <cstdint>

namespace eqn {
namespace {

std::uint64_t state = 0x853c49e6748fea9bULL;

// splitmix64: a full-period 64-bit generator, ample for any drawing.
std::uint64_t next64() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

float nextRandom() {
    // The top 24 bits give every float in [0, 1) that has a 2^-24 grid.
    return static_cast<float>(next64() >> 40) * 0x1p-24f;
}

void reseedFromClock() {
    state = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace eqn
