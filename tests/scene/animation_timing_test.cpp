// Timing of a float animation: start and delay, direction, loop, auto-reverse, stop, pause,
// enable, zero duration, re-parenting, and callbacks that free what is being animated.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/scene/Animation.h"
#include "platform/scene/Control.h"

namespace platform {
namespace {

// Advances every animation by `seconds` in steps of `dt`.
void advance(double seconds, double dt = 0.25) {
  const int steps = static_cast<int>(std::lround(seconds / dt));
  for (int i = 0; i < steps; ++i) Animation::stepAll(dt);
}

// A control at x = 50 with a one-second move of "Position.X" from 10 to 110 (not started).
class MoveTest : public ::testing::Test {
 protected:
  // Parent x starts at 50 rather than at startValue 10, so a test can tell "first value applied"
  // (x = 10) from "property not touched yet" (x = 50).
  void SetUp() override {
    parent.setX(50);
    move->propertyName = "Position.X";
    move->startValue = 10;
    move->stopValue = 110;
    move->duration = 1;
    // The counters record every onProcess and onFinish call; a start with no delay must fire
    // exactly one process event at once.
    move->onProcess = [this](Object*) { ++processes; };
    move->onFinish = [this](Object*) { ++finishes; };
  }

  Control parent;
  FloatAnimation* move = make<FloatAnimation>(&parent);
  int processes = 0;
  int finishes = 0;
};

TEST_F(MoveTest, StartWithoutDelayShowsTheFirstValueAtOnce) {
  move->start();
  EXPECT_TRUE(move->running());
  EXPECT_EQ(parent.x(), 10);
  EXPECT_EQ(processes, 1);
  advance(0.5);
  // Linear by default: 10 + (110 - 10) * 0.5 = 60.
  EXPECT_EQ(parent.x(), 60);
}

// Trace: after 0.25 s x is still 50. The 0.375 s step brings the total to 0.625 s. The delay ends
// at 0.5 s, but the 0.125 s past it is dropped, so x shows the first value 10 rather than 22.5. A
// further 0.25 s gives 35.
TEST_F(MoveTest, DelayIsWaitedAtEveryStartAndItsLeftoverDropped) {
  move->delay = 0.5f;
  move->start();
  EXPECT_TRUE(move->running());
  EXPECT_EQ(parent.x(), 50);
  EXPECT_EQ(processes, 0);
  advance(0.25);
  EXPECT_EQ(parent.x(), 50);
  Animation::stepAll(0.375);  // the delay ends 0.125 s into this step
  EXPECT_EQ(parent.x(), 10);
  EXPECT_EQ(processes, 1);
  advance(0.25);
  EXPECT_EQ(parent.x(), 35);

  // Restarting a running animation waits the whole delay again, so x stays at 35 instead of
  // jumping back to 10. After two 0.25 s steps the delay ends exactly and the first value 10
  // shows.
  move->start();
  EXPECT_EQ(parent.x(), 35);
  advance(0.5);
  EXPECT_EQ(parent.x(), 10);
}

// Expected x at start, after 0.25 s and at the end. With inverse the run goes from stopValue back
// to startValue: 110, 110 - 25 = 85, then 10.
struct DirectionCase {
  bool inverse;
  float first, quarter, last;
};

class MoveDirection : public MoveTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(MoveDirection, RunsOnceTowardsItsEndAndFinishes) {
  const DirectionCase& c = GetParam();
  move->inverse = c.inverse;
  move->start();
  EXPECT_EQ(parent.x(), c.first);
  advance(0.25);
  EXPECT_EQ(parent.x(), c.quarter);
  // At 0.75 s it is still running. The next 0.5 s crosses the one-second end, so the value is
  // clamped to the end value and the finish fires once; later steps do not fire it again.
  advance(0.5);
  EXPECT_TRUE(move->running());
  EXPECT_EQ(finishes, 0);
  advance(0.5);
  EXPECT_FALSE(move->running());
  EXPECT_EQ(parent.x(), c.last);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(move->inverse, c.inverse);
  advance(1);
  EXPECT_EQ(finishes, 1);
}

INSTANTIATE_TEST_SUITE_P(ForwardAndInverse, MoveDirection,
                         ::testing::Values(DirectionCase{false, 10, 35, 110},
                                           DirectionCase{true, 110, 85, 10}));

// Each pass is 1.25 s into a looping run. A plain loop is 0.25 s into its second run, giving 35.
// With auto-reverse that second second is the way back, giving 110 - 25 = 85. stopAtCurrent also
// counts as a finish, so the counter is reset for the next pass.
TEST_F(MoveTest, LoopsNeverFinish) {
  for (bool autoReverse : {false, true}) {
    SCOPED_TRACE(autoReverse ? "loop with auto-reverse" : "loop");
    move->loop = true;
    move->autoReverse = autoReverse;
    move->start();
    advance(1.25);
    EXPECT_EQ(parent.x(), autoReverse ? 85 : 35);
    advance(20);
    EXPECT_TRUE(move->running());
    EXPECT_EQ(finishes, 0);
    move->stopAtCurrent();
    finishes = 0;
  }
}

// Three 0.3 s steps leave x at 0.9 of the way. The fourth step reaches 1.2 s, and the 0.2 s past
// the end is carried into the next run: 10 + 100 * 0.2 = 30. EXPECT_NEAR is used because 0.3 is
// not exact in binary.
TEST_F(MoveTest, LoopCarriesTimePastTheEndIntoTheNextRun) {
  move->loop = true;
  move->start();
  advance(0.9, 0.3);  // 0.3, 0.6, 0.9
  Animation::stepAll(0.3);
  EXPECT_NEAR(parent.x(), 30, 1e-4);
}

// The forward run reaches 110 at 1 s but is still running. At 1.5 s it is halfway back at 60. At 2
// s it reaches 10, and only then does the single finish fire.
TEST_F(MoveTest, AutoReverseRunsForwardThenBackAndFinishesOnce) {
  move->autoReverse = true;
  move->start();
  advance(1);
  EXPECT_EQ(parent.x(), 110);
  EXPECT_TRUE(move->running());
  advance(0.5);
  EXPECT_EQ(parent.x(), 60);
  EXPECT_FALSE(move->inverse);  // the way back does not flip the public flag
  advance(0.5);
  EXPECT_EQ(parent.x(), 10);
  EXPECT_FALSE(move->running());
  EXPECT_EQ(finishes, 1);
  advance(2);
  EXPECT_EQ(finishes, 1);
}

// stop jumps to the end of the current direction: 110 forward, 10 inverse. stopAtCurrent keeps the
// value it has reached, here 35. All three count as one finish each.
TEST_F(MoveTest, StopAppliesTheEndValueAndStopAtCurrentFreezes) {
  move->start();
  advance(0.25);
  move->stop();
  EXPECT_EQ(parent.x(), 110);
  EXPECT_FALSE(move->running());
  EXPECT_EQ(finishes, 1);

  move->inverse = true;
  move->start();
  advance(0.25);
  move->stop();
  EXPECT_EQ(parent.x(), 10);
  EXPECT_EQ(finishes, 2);

  move->inverse = false;
  move->start();
  advance(0.25);
  move->stopAtCurrent();
  EXPECT_EQ(parent.x(), 35);
  EXPECT_FALSE(move->running());
  EXPECT_EQ(finishes, 3);
  advance(0.5);
  EXPECT_EQ(parent.x(), 35);

  // Neither does anything to an animation that is not running.
  parent.setX(0);
  // x was set to 0 by hand; a stop on an idle animation must not write an end value or fire
  // onFinish.
  move->stop();
  move->stopAtCurrent();
  EXPECT_EQ(parent.x(), 0);
  EXPECT_EQ(finishes, 3);
}

// While paused, steps neither move the value nor end the run. After resuming, the next 0.25 s
// continues from 35 to 60.
TEST_F(MoveTest, PauseFreezesWithoutEndingAndResumesFromThere) {
  move->start();
  advance(0.25);
  move->setPause(true);
  advance(1);
  EXPECT_EQ(parent.x(), 35);
  EXPECT_TRUE(move->running());
  EXPECT_EQ(finishes, 0);
  move->setPause(false);
  advance(0.25);
  EXPECT_EQ(parent.x(), 60);

  // Starting does not clear the pause; the first value is still shown.
  move->setPause(true);
  // start resets to the first value even while paused, but the pause holds it there.
  move->start();
  EXPECT_EQ(parent.x(), 10);
  advance(0.5);
  EXPECT_EQ(parent.x(), 10);
}

// Enabling starts the animation. Enabling again while it runs must not restart it; x stays 35
// rather than returning to 10. Disabling behaves like stop: it applies the end value 110 and fires
// one finish.
TEST_F(MoveTest, EnablingStartsAndDisablingStops) {
  move->setEnabled(true);
  EXPECT_TRUE(move->running());
  advance(0.25);
  move->setEnabled(true);  // already running: goes on
  EXPECT_EQ(parent.x(), 35);
  move->setEnabled(false);
  EXPECT_FALSE(move->running());
  EXPECT_EQ(parent.x(), 110);
  EXPECT_EQ(finishes, 1);
}

// With no duration, start applies the end value at once and skips the two-second delay. It fires
// one process event and one finish, and it is left not running.
TEST_F(MoveTest, ZeroDurationEndsAtStart) {
  move->duration = 0;
  move->delay = 2;
  move->start();
  EXPECT_EQ(parent.x(), 110);
  EXPECT_EQ(processes, 1);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(move->running());

  move->inverse = true;
  move->start();
  EXPECT_EQ(parent.x(), 10);
  EXPECT_EQ(finishes, 2);
}

TEST_F(MoveTest, ZeroDurationRestartedByItsFinishEndsAgainAtTheNextStep) {
  // An enemy turn restarts its move from the finish event; with no duration this must not
  // recurse without end.
  move->duration = 0;
  // The handler flips the direction and starts again from inside its own finish. The test expects
  // that restart to stay running and end only at the next step, so finishes reaches 2 and x is 10
  // after one frame.
  move->onFinish = [this](Object*) {
    ++finishes;
    move->inverse = !move->inverse;
    move->start();
  };
  move->start();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(parent.x(), 110);
  EXPECT_TRUE(move->running());
  Animation::stepAll(1.0 / 60);
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(parent.x(), 10);
}

// Exact float equality checks that the last step writes stopValue itself, not an eased
// approximation. The 0.3 s duration is not a whole number of 1/60 s steps.
TEST_F(MoveTest, ExactEndValuesWithUnevenSteps) {
  parent.setOpacity(0);
  move->propertyName = "opacity";
  move->startValue = 0.1f;
  move->stopValue = 0.7f;
  move->duration = 0.3f;
  move->interpolation = Interpolation::Sinusoidal;
  move->animationType = AnimationType::InOut;
  move->start();
  advance(1, 1.0 / 60);
  EXPECT_EQ(parent.opacity(), 0.7f);

  move->inverse = true;
  move->start();
  advance(1, 1.0 / 60);
  EXPECT_EQ(parent.opacity(), 0.1f);
}

// After setParent the running animation still drives the control it started on. Only the next
// start picks up the new parent, moving `other` to 35 while `parent` keeps its 35.
TEST_F(MoveTest, DrivesTheParentItHadWhenStarted) {
  Control other;
  other.setX(500);
  move->start();
  move->setParent(&other);
  advance(0.25);
  EXPECT_EQ(parent.x(), 35);
  EXPECT_EQ(other.x(), 500);
  move->start();
  advance(0.25);
  EXPECT_EQ(other.x(), 35);
  EXPECT_EQ(parent.x(), 35);
}

// startFromCurrent copies the property's value 50 into startValue at start; halfway gives 50 +
// (110 - 50) * 0.5 = 80.
TEST_F(MoveTest, StartFromCurrentBeginsAtThePropertyValue) {
  move->startFromCurrent = true;
  move->start();
  EXPECT_EQ(move->startValue, 50);
  advance(0.5);
  EXPECT_EQ(parent.x(), 80);
}

// "POSITION.x" resolves like "Position.X". An unknown name still runs and finishes once but writes
// to no property.
TEST_F(MoveTest, PropertyNamesIgnoreCaseAndUnknownNamesChangeNothing) {
  move->propertyName = "POSITION.x";
  move->start();
  EXPECT_EQ(parent.x(), 10);

  move->propertyName = "nothingHere";
  parent.setX(50);
  move->start();
  advance(1);
  EXPECT_EQ(parent.x(), 50);
  EXPECT_EQ(parent.y(), 0);
  EXPECT_EQ(finishes, 1);
}

// The fade runs 0 → 2 and back over 5 s each way. The control clamps opacity, so the highest value
// seen is 1. After 10 s of 0.1 s steps it is back near 0.
TEST(OpacityAnimation, ValuesPastOneAreKeptWithinRangeByTheControl) {
  Control parent;
  auto* fade = make<FloatAnimation>(&parent);
  fade->propertyName = "opacity";
  fade->startValue = 0;
  fade->stopValue = 2;
  fade->duration = 5;
  fade->loop = true;
  fade->autoReverse = true;
  float highest = 0;
  fade->onProcess = [&](Object*) { highest = std::max(highest, parent.opacity()); };
  fade->start();
  advance(10, 0.1);
  EXPECT_EQ(highest, 1);
  EXPECT_LT(parent.opacity(), 0.1f);
}

// The animation is created with new under the form and then moved to platform. deleteChildren
// stops it and returns it to the form without a finish. platform.y keeps the 100 * 0.25 = 25 it
// had reached.
TEST(PinnedAnimation, ReleasePassParksItWhereItStandsWithoutFinishing) {
  Control form;
  Control platform;
  auto* fall = new FloatAnimation(&form);  // made by the form's definition: pinned
  fall->setParent(&platform);
  fall->propertyName = "position.y";
  fall->stopValue = 100;
  fall->duration = 1;
  int finishes = 0;
  fall->onFinish = [&](Object*) { ++finishes; };
  fall->start();
  advance(0.25);
  platform.deleteChildren();
  EXPECT_FALSE(fall->running());
  EXPECT_EQ(fall->parent(), &form);
  EXPECT_EQ(finishes, 0);
  advance(1);
  EXPECT_EQ(platform.y(), 25);
}

// move's finish deletes the enemy, which also frees the looping sibling in the same pass. The Ref
// confirms the enemy is gone, and the unrelated animation on bystander still reaches 100.
TEST(AnimationCallbacks, FreeingTheParentFromAFinishHandlerIsSafe) {
  auto* level = new Control;
  auto* enemy = make<Control>(level);
  auto* move = make<FloatAnimation>(enemy);
  auto* sibling = make<FloatAnimation>(enemy);  // freed with the enemy before its own step
  Control bystander;
  auto* other = make<FloatAnimation>(&bystander);
  for (FloatAnimation* a : {move, sibling, other}) {
    a->propertyName = "position.x";
    a->stopValue = 100;
    a->duration = 0.5f;
  }
  sibling->loop = true;
  Ref<Control> enemyRef(enemy);
  move->onFinish = [&](Object* sender) { delete static_cast<Animation*>(sender)->parent(); };
  move->start();
  sibling->start();
  other->start();
  advance(0.5);
  EXPECT_FALSE(enemyRef);
  EXPECT_EQ(bystander.x(), 100);
  advance(0.5);
  delete level;
}

TEST_F(MoveTest, RestartedByItsLastProcessEventItDoesNotFinish) {
  // The guard on processes caps the restarts at three. A restart from the final process event must
  // stop the run from counting as finished, and x returns to 10.
  move->onProcess = [this](Object*) {
    if (!move->running() && finishes == 0 && processes++ < 3) move->start();
  };
  move->start();
  advance(1);
  EXPECT_TRUE(move->running());
  EXPECT_EQ(finishes, 0);
  EXPECT_EQ(parent.x(), 10);
}

// An animation created and started inside a finish handler is not stepped in that pass, so y stays
// 0. The next pass moves it 40 * 0.25 = 10. first deletes itself from its own handler.
TEST(AnimationCallbacks, AnimationsMadeByACallbackStepFromTheNextPass) {
  Control parent;
  auto* first = make<FloatAnimation>(&parent);
  first->duration = 0.25f;
  FloatAnimation* second = nullptr;
  first->onFinish = [&](Object*) {
    second = make<FloatAnimation>(&parent);
    second->propertyName = "position.y";
    second->stopValue = 40;
    second->duration = 1;
    second->start();
    delete first;  // freeing itself from its own finish
  };
  Ref<FloatAnimation> firstRef(first);
  first->start();
  Animation::stepAll(0.25);
  EXPECT_FALSE(firstRef);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(parent.y(), 0);
  Animation::stepAll(0.25);
  EXPECT_EQ(parent.y(), 10);
  const auto& all = Animation::all();
  EXPECT_NE(std::find(all.begin(), all.end(), second), all.end());
}

TEST(OneShotFade, RunsFromTheCurrentValueAndIsFreedAtTheNextStepAfterItEnds) {
  Control target;
  target.setOpacity(0.25f);
  // animateFloat starts from the current 0.25 and reaches 1 in 0.5 s: after 0.25 s it is 0.25 +
  // 0.75 * 0.5 = 0.625. It is appended as the target's last child and freed at the step after it
  // ends.
  FloatAnimation* fade = animateFloat(&target, "opacity", 1, 0.5f);
  ASSERT_NE(fade, nullptr);
  Ref<FloatAnimation> fadeRef(fade);
  EXPECT_EQ(target.child(target.childCount() - 1), fade);
  EXPECT_TRUE(fade->running());
  advance(0.25);
  EXPECT_EQ(target.opacity(), 0.625f);
  advance(0.25);
  EXPECT_EQ(target.opacity(), 1);
  EXPECT_TRUE(fadeRef);  // not freed inside its own finish
  Animation::stepAll(0.25);
  EXPECT_FALSE(fadeRef);
  EXPECT_EQ(target.childCount(), 0u);
}

// Freeing the target before the fade ends also frees the fade, as the Ref shows. animateFloat with
// a null target returns null.
TEST(OneShotFade, IsSafeWhenItsTargetIsFreedFirst) {
  auto target = std::make_unique<Control>();
  Ref<FloatAnimation> fade(animateFloat(target.get(), "opacity", 0, 0.4f));
  advance(0.25);
  target.reset();
  EXPECT_FALSE(fade);
  advance(1);
  EXPECT_EQ(animateFloat(nullptr, "opacity", 0, 1), nullptr);
}

}  // namespace
}  // namespace platform
