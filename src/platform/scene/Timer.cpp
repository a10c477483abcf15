/*
 * Keeps every live timer in a shared registry so the scheduler can ask for the earliest due time
 * across all of them. A countdown runs from the monotonic clock at construction, at an interval
 * change or at enabling or disabling, and each restart bumps a generation number. fire runs the
 * handler and then moves the due time on unless that generation changed meanwhile.
 */
#include "platform/scene/Timer.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace platform {

namespace {

std::vector<Timer*>& registry() {
  // Built on first use, so timers constructed during static initialisation find it ready.
  static std::vector<Timer*> timers;
  return timers;
}

}  // namespace

Timer::Timer(Object* owner) : Object(owner) {
  registry().push_back(this);
  restartCountdown();
}

Timer::~Timer() {
  auto& timers = registry();
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::setInterval(int milliseconds) {
  interval_ = milliseconds;
  restartCountdown();
}

void Timer::setEnabled(bool enabled) {
  // Setting the same state again leaves the running countdown alone.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  restartCountdown();
}

void Timer::restartCountdown() {
  ++generation_;
  due_ = clock().monotonicMs() + interval_;
}

double Timer::dueMs() const {
  return (enabled_ && interval_ > 0) ? due_ : never;
}

void Timer::fire() {
  // fire does not check the clock; the caller decides that the due time has come.
  if (dueMs() == never) return;
  // The next expiry is scheduled when the handler ends, even by a failure, unless the handler
  // freed the timer or restarted its countdown.
  struct NextExpiry {
    Ref<Timer> timer;
    std::uint64_t generation;
    ~NextExpiry() {
      Timer* t = timer.get();
      if (t != nullptr && t->generation_ == generation) {
        // With due 1000 and interval 100, a handler ending at 1050 gives 1100; one ending at 1350
        // gives 1350, so missed expiries are not replayed.
        t->due_ = std::max(t->due_ + t->interval_, clock().monotonicMs());
      }
    }
  } next{Ref<Timer>(this), generation_};
  onTimer(this);
}

const std::vector<Timer*>& Timer::all() {
  return registry();
}

double Timer::nextDueMs() {
  double next = never;
  // Stays at never when every timer is disabled or has no interval.
  for (const Timer* timer : registry()) next = std::min(next, timer->dueMs());
  return next;
}

}  // namespace platform
