// Path animation: a closed smooth path of offsets from where the parent stood at the start.

#include <gtest/gtest.h>

#include "platform/scene/Animation.h"
#include "platform/scene/Control.h"

namespace platform {
namespace {

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.setPosition(100, 50);
    path->points = {{10, 0}, {10, 10}, {0, 10}};  // with the start: four steps of 0.25 s
    path->duration = 1;
    path->loop = true;
  }

  void expectAt(float x, float y) {
    EXPECT_NEAR(parent.x(), x, 1e-4);
    EXPECT_NEAR(parent.y(), y, 1e-4);
  }

  Control parent;
  PathAnimation* path = make<PathAnimation>(&parent);
};

TEST_F(PathTest, PassesThroughItsPointsAtEqualSharesAndClosesAtTheStart) {
  path->start();
  expectAt(100, 50);
  Animation::stepAll(0.25);
  expectAt(110, 50);
  Animation::stepAll(0.25);
  expectAt(110, 60);
  Animation::stepAll(0.25);
  expectAt(100, 60);
  Animation::stepAll(0.25);
  expectAt(100, 50);
  EXPECT_TRUE(path->running());
}

TEST_F(PathTest, FollowsASmoothCurveBetweenPoints) {
  path->start();
  Animation::stepAll(0.125);
  // Halfway along the first side of the square the curve bulges outwards, not along the chord.
  EXPECT_NEAR(parent.x(), 105, 1e-4);
  EXPECT_LT(parent.y(), 50);
}

TEST_F(PathTest, OffsetsAreFromThePositionAtEachStart) {
  path->loop = false;
  path->start();
  Animation::stepAll(0.25);
  path->stopAtCurrent();
  expectAt(110, 50);
  path->start();
  Animation::stepAll(0.5);
  expectAt(120, 60);
  path->stop();
  expectAt(110, 50);
}

TEST(PathWithoutPoints, StaysWhereItStarted) {
  Control parent;
  parent.setPosition(7, 9);
  auto* path = make<PathAnimation>(&parent);
  path->start();
  Animation::stepAll(0.1);
  EXPECT_EQ(parent.x(), 7);
  EXPECT_EQ(parent.y(), 9);
}

}  // namespace
}  // namespace platform
