/*
 * Supplies the machine's clocks and picks the clock in force. clock() returns the clock set by
 * setClock, or a RealClock made on first use when none is set. RealClock reads steady_clock for
 * monotonic milliseconds, and reads system_clock, converted to local time, for the day-count
 * date-time value.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/core/DateTime.h"

namespace platform {

double RealClock::monotonicMs() const {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double RealClock::nowDateTime() const {
  using namespace std::chrono;
  const auto sinceEpoch = system_clock::now().time_since_epoch();
  const auto wholeSeconds = duration_cast<seconds>(sinceEpoch);
  // The sub-second remainder, 0 to 999, goes in as the millisecond field.
  const auto milliseconds = duration_cast<std::chrono::milliseconds>(sinceEpoch - wholeSeconds);
  const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
  std::tm local{};
  localtime_r(&seconds, &local);
  // localtime_r may report second 60 during a leap second, which encodeTime would reject with
  // InvalidTime, so it is capped at 59.
  return encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         encodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                    static_cast<int>(milliseconds.count()));
}

namespace {
IClock* installedClock = nullptr;
}

IClock& clock() {
  static RealClock realClock;
  return installedClock != nullptr ? *installedClock : realClock;
}

void setClock(IClock* clock) {
  installedClock = clock;
}

}  // namespace platform
