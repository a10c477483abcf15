// An animation's time counts from its start: one started by a handler after a blocking wait, or
// in the middle of a frame, lasts its full duration; one already running keeps real time.
#include <gtest/gtest.h>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Application.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Timer.h"

using namespace platform;

namespace {

class AnimationStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.setClientSize(1000, 576);
    app.show(form);
  }

  // A move of `seconds` on a new control; `finishedAtMs` receives the clock time of its end.
  FloatAnimation* move(float seconds, double& finishedAtMs) {
    auto* moved = make<Layout>(&form);
    auto* animation = make<FloatAnimation>(moved);
    animation->propertyName = "Position.X";
    animation->stopValue = 100;
    animation->duration = seconds;
    animation->onFinish = [&finishedAtMs](Object*) {
      finishedAtMs = platform::clock().monotonicMs();
    };
    return animation;
  }

  HeadlessHost host;
  Application app{host};
  Form form;
};

}  // namespace

// A timer handler waits (blocking), then starts a fade; another fade was already running.
TEST_F(AnimationStartTest, AWaitBeforeTheStartIsNotCountedAndAWaitDuringTheRunIs) {
  double lateEnd = -1;
  double runningEnd = -1;
  FloatAnimation* late = move(0.3f, lateEnd);
  FloatAnimation* running = move(0.3f, runningEnd);
  double lateStart = -1;
  auto* timer = make<Timer>(&form);
  timer->setInterval(40);
  timer->onTimer = [&](Object*) {
    timer->setEnabled(false);
    host.sleepMs(100);
    lateStart = platform::clock().monotonicMs();
    late->start();
  };
  const double runningStart = platform::clock().monotonicMs();
  running->start();
  timer->setEnabled(true);

  host.advance(app, 1000);
  ASSERT_GE(lateStart, 0);
  // Each ends at the first frame at or after its end: within one frame.
  EXPECT_GE(lateEnd - lateStart, 300);
  EXPECT_LE(lateEnd - lateStart, 300 + platform::kFrameMs);
  EXPECT_GE(runningEnd - runningStart, 300);
  EXPECT_LE(runningEnd - runningStart, 300 + platform::kFrameMs);
}

// Started between two frames, an animation moves at the next frame only by its own time.
TEST_F(AnimationStartTest, AStartBetweenFramesMovesOnlyByTheTimeSinceTheStart) {
  double end = -1;
  FloatAnimation* animation = move(1, end);
  host.advance(app, 20);  // one frame at 16.7 ms, the next due at 33.3 ms
  animation->start();
  host.advance(app, 14);  // the frame at 33.3 ms: 13.3 ms after the start
  const auto* moved = animation->parent()->as<Control>();
  EXPECT_NEAR(moved->x(), 100 * (platform::kFrameMs * 2 - 20) / 1000, 1e-3);
}
