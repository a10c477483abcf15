// Timers: an expiry one interval after enabling, then every interval; a late expiry delays the
// next one and missed expiries are never caught up. The application fires them.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace platform {

class Timer : public Object {
 public:
  explicit Timer(Object* owner = nullptr);
  ~Timer() override;

  // Milliseconds; an interval <= 0 never fires. A change restarts the countdown.
  int interval() const { return interval_; }
  void setInterval(int milliseconds);
  // Enabling starts a countdown of one interval; enabling a timer already enabled changes
  // nothing (its countdown goes on). Disabling stops further expiries.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  Event<void(Object*)> onTimer;

  // Clock time (ms) of the next expiry; +infinity when it cannot fire.
  double dueMs() const;
  // Runs the handler and schedules the next expiry (due = max(due + interval, now)).
  void fire();

  // Every timer that exists, in creation order.
  static const std::vector<Timer*>& all();
  // The earliest due time over all timers (+infinity when none can fire).
  static double nextDueMs();

  static constexpr double never = std::numeric_limits<double>::infinity();

 private:
  void restartCountdown();

  int interval_ = 1000;
  bool enabled_ = true;
  double due_ = 0;
  std::uint64_t generation_ = 0;  // changes whenever the countdown restarts
};

}  // namespace platform
