/*
 * Tests the 2D matrix, namely rotation direction, composition order with then, and inversion, and
 * checks that the system description starts with Linux and its version.
 */
#include <gtest/gtest.h>

#include "platform/core/Os.h"
#include "platform/core/Types.h"

using namespace platform;

namespace {

void expectNear(PointF actual, PointF expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Matrix, RotationIsClockwiseOnScreen) {
  // With y pointing down the screen, mapping (1, 0) to (0, 1) is a clockwise turn.
  expectNear(Matrix::rotation(90).map({1, 0}), {0, 1});
  expectNear(Matrix::rotation(90).map({0, 1}), {-1, 0});
}

TEST(Matrix, ThenAppliesInOrderAndInvertedUndoes) {
  const Matrix scaleThenMove = Matrix::scaling(2, 3).then(Matrix::translation(10, 20));
  // then applies the left matrix first: (1, 1) scales to (2, 3) and then moves to (12, 23), while
  // moving first gives (11, 21) and scaling gives (22, 63).
  expectNear(scaleThenMove.map({1, 1}), {12, 23});
  const Matrix moveThenScale = Matrix::translation(10, 20).then(Matrix::scaling(2, 3));
  expectNear(moveThenScale.map({1, 1}), {22, 63});

  const Matrix m = Matrix::rotation(30).then(scaleThenMove);
  expectNear(m.inverted().map(m.map({5, -7})), {5, -7});
  // A matrix that cannot be inverted inverts to the identity.
  expectNear(Matrix::scaling(0, 1).inverted().map({3, 4}), {3, 4});  // flattened: identity
}

TEST(Os, DescriptionNamesTheSystemAndItsVersion) {
  EXPECT_EQ(osName(), "Linux");
  EXPECT_TRUE(osDescription().starts_with("Linux (Version ")) << osDescription();
  EXPECT_EQ(osDescription().back(), ')');
}

}  // namespace
