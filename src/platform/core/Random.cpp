/*
 * Keeps a 32-bit linear congruential state that is itself the seed, so setSeed followed by the
 * same calls repeats the same numbers. random and random01 each advance it once per call through
 * next, and randomize replaces it with a hash of the clock and a reseed counter.
 */
#include "platform/core/Random.h"

#include <cstring>

#include "platform/core/Clock.h"

namespace platform {
namespace {

std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A strong 64-bit mix (splitmix64 finaliser): nearby inputs give unrelated outputs.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

std::uint32_t RandomGenerator::next() {
  seed_ = seed_ * 0x08088405u + 1u;
  return seed_;
}

int RandomGenerator::random(int n) {
  if (n <= 0) {
    return 0;
  }
  // Multiply and shift maps the full 32-bit range onto 0 .. n - 1: with next() = 2147483648 and n
  // = 10 the result is 5.
  return static_cast<int>((static_cast<std::uint64_t>(next()) * static_cast<std::uint64_t>(n)) >>
                          32);
}

double RandomGenerator::random01() {
  return next() / 4294967296.0;
}

void RandomGenerator::randomize() {
  static std::uint64_t reseedCount = 0;
  ++reseedCount;
  const IClock& source = clock();
  const std::uint64_t mixed =
      mix(bitsOf(source.monotonicMs()) ^ mix(bitsOf(source.nowDateTime()) ^ mix(reseedCount)));
  // Folding the high half into the low one keeps all 64 mixed bits in the 32-bit seed.
  seed_ = static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

RandomGenerator& randomGenerator() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace platform
