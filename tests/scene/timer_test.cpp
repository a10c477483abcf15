// Timers on virtual time through the headless host.
#include "platform/scene/Timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"

using namespace platform;

class TimerTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  Application app{host};
  Timer timer;
  std::vector<double> ticks;

  void SetUp() override {
    timer.setEnabled(false);
    timer.onTimer = [this](Object*) { ticks.push_back(platform::clock().monotonicMs()); };
  }
};

TEST_F(TimerTest, FirstExpiryIsOneIntervalAfterEnabling) {
  timer.setInterval(16);
  host.advance(app, 100);
  EXPECT_TRUE(ticks.empty());  // disabled: nothing

  timer.setEnabled(true);  // at 100
  host.advance(app, 50);
  EXPECT_EQ(ticks, (std::vector<double>{116, 132, 148}));

  timer.setEnabled(false);
  host.advance(app, 100);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(TimerTest, ALongHandlerDelaysTheNextExpiryWithoutCatchingUp) {
  timer.setInterval(16);
  timer.onTimer = [this](Object*) {
    ticks.push_back(platform::clock().monotonicMs());
    if (ticks.size() == 1) host.sleepMs(100);  // the first tick takes 100 ms
  };
  timer.setEnabled(true);
  host.advance(app, 160);
  // 16 ends at 116: one late tick at once, then every 16 ms again.
  EXPECT_EQ(ticks, (std::vector<double>{16, 116, 132, 148}));
}

TEST_F(TimerTest, ChangingTheIntervalRestartsTheCountdown) {
  timer.setInterval(100);
  timer.setEnabled(true);
  host.advance(app, 90);
  timer.setInterval(50);  // at 90, even while enabled
  host.advance(app, 110);
  EXPECT_EQ(ticks, (std::vector<double>{140, 190}));
}

// The run's energy drain is switched on at every tick of a run: were that to restart the
// countdown, it would never expire. Only switching off and on again restarts it.
TEST_F(TimerTest, SwitchingOnATimerThatIsOnKeepsItsCountdown) {
  timer.setInterval(100);
  timer.setEnabled(true);
  host.advance(app, 60);
  timer.setEnabled(true);  // at 60: changes nothing
  host.advance(app, 60);
  timer.setEnabled(false);  // at 120, then on again: the next expiry is 100 ms away
  timer.setEnabled(true);
  host.advance(app, 150);
  EXPECT_EQ(ticks, (std::vector<double>{100, 220}));
}

TEST_F(TimerTest, IntervalOfZeroOrLessNeverFires) {
  for (int interval : {0, -5}) {
    timer.setInterval(interval);
    timer.setEnabled(true);
    host.advance(app, 1000);
    EXPECT_TRUE(ticks.empty()) << interval;
    EXPECT_EQ(Timer::nextDueMs(), Timer::never);
  }
}

TEST_F(TimerTest, TimersFireInDueOrderAndMayFreeThemselves) {
  std::vector<int> order;
  auto* slow = new Timer;
  slow->setInterval(30);
  slow->onTimer = [&](Object* sender) {
    order.push_back(30);
    sender->destroy();  // freed inside its own handler
  };
  timer.setInterval(20);
  timer.onTimer = [&](Object*) { order.push_back(20); };
  timer.setEnabled(true);
  host.advance(app, 70);
  EXPECT_EQ(order, (std::vector<int>{20, 30, 20, 20}));
}

TEST_F(TimerTest, AFailingHandlerIsReportedOnceAndTheLoopGoesOn) {
  timer.setInterval(10);
  timer.onTimer = [this](Object*) {
    ticks.push_back(platform::clock().monotonicMs());
    if (ticks.size() == 1) throw std::runtime_error("List index out of bounds (3)");
  };
  timer.setEnabled(true);
  host.advance(app, 35);
  EXPECT_EQ(host.messages(), (std::vector<std::string>{"List index out of bounds (3)"}));
  EXPECT_EQ(ticks, (std::vector<double>{10, 20, 30}));
}
