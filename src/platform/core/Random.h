// Pseudo-random numbers: a small linear congruential generator, reproducible under a fixed seed.
#pragma once

#include <cstdint>

namespace platform {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 0) : seed_(seed) {}

  // 0 .. n - 1; 0 when n <= 0.
  int random(int n);
  // [0, 1).
  double random01();
  // A new seed from the clock in force mixed with a call counter, so two reseeds within the same
  // clock tick still start different sequences.
  void randomize();
  void setSeed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t seed() const { return seed_; }

 private:
  std::uint32_t next();
  std::uint32_t seed_;
};

// The program's generator and shortcuts to it.
RandomGenerator& randomGenerator();
inline int random(int n) {
  return randomGenerator().random(n);
}
inline double random01() {
  return randomGenerator().random01();
}
inline void randomize() {
  randomGenerator().randomize();
}
inline void setSeed(std::uint32_t seed) {
  randomGenerator().setSeed(seed);
}

}  // namespace platform
