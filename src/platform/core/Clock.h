// Injected time: every timer, animation, chrono and reseed reads the current clock.
#pragma once

#include <cstdint>

namespace platform {

class IClock {
 public:
  virtual ~IClock() = default;
  // Monotonic time in milliseconds since an arbitrary origin.
  virtual double monotonicMs() const = 0;
  // Local wall-clock date-time as a count of days (the runtime's date-time value).
  virtual double nowDateTime() const = 0;
};

// The machine's clocks.
class RealClock final : public IClock {
 public:
  double monotonicMs() const override;
  double nowDateTime() const override;
};

// A clock that only moves when told to (tests and the headless host).
class VirtualClock final : public IClock {
 public:
  explicit VirtualClock(double startDateTime = 46000.5) : startDateTime_(startDateTime) {}
  double monotonicMs() const override { return ms_; }
  double nowDateTime() const override { return startDateTime_ + ms_ / 86400000.0; }
  void advance(double ms) { ms_ += ms; }
  void setDateTime(double dateTime) { startDateTime_ = dateTime - ms_ / 86400000.0; }

 private:
  double ms_ = 0;
  double startDateTime_;
};

// The clock in force; the real clock unless a host or a test installed another.
IClock& clock();
void setClock(IClock* clock);  // nullptr restores the real clock

}  // namespace platform
