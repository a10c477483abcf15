/*
 * Tests the random generator: empty or negative ranges give zero, draws stay within [0, range),
 * the same seed repeats its sequence, and reseeding twice under a frozen clock still gives
 * different sequences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// Collects count draws from [0, range) so that two sequences can be compared whole.
std::vector<int> draws(RandomGenerator& generator, int count, int range) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    values.push_back(generator.random(range));
  }
  return values;
}

TEST(Random, EmptyOrNegativeRangesGiveZero) {
  RandomGenerator generator(1234);
  // Zero, a negative number and the lowest int all give 0, and so does the free random().
  for (int n : {0, -3, -2147483647 - 1}) {
    EXPECT_EQ(generator.random(n), 0) << n;
  }
  EXPECT_EQ(random(0), 0);
  EXPECT_EQ(random(-3), 0);
}

TEST(Random, StaysInsideItsRange) {
  RandomGenerator generator(99);
  bool sawLowest = false, sawHighest = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = generator.random(7);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 7);
    sawLowest |= value == 0;
    sawHighest |= value == 6;
    const double real = generator.random01();
    ASSERT_GE(real, 0.0);
    ASSERT_LT(real, 1.0);
  }
  // In 2000 draws from seven values, both ends, 0 and 6, must appear.
  EXPECT_TRUE(sawLowest && sawHighest);
}

TEST(Random, AFixedSeedRepeatsItsSequence) {
  RandomGenerator first(2024), second(2024);
  EXPECT_EQ(draws(first, 20, 1000), draws(second, 20, 1000));
}

TEST(Random, TwoReseedsInTheSameClockTickDiffer) {
  // The clock never advances, so randomize must not seed from the clock tick alone.
  VirtualClock frozen;
  setClock(&frozen);
  RandomGenerator generator;
  generator.randomize();
  const auto firstSequence = draws(generator, 8, 1000000);
  generator.randomize();
  const auto secondSequence = draws(generator, 8, 1000000);
  setClock(nullptr);
  EXPECT_NE(firstSequence, secondSequence);
}

}  // namespace
