// The user's number and date conventions: the separators that conversions and date formats use.
#pragma once

#include <string>

namespace platform {

struct LocaleSettings {
  char decimalSeparator = '.';
  char dateSeparator = '/';
  char timeSeparator = ':';
};

// The settings in force: read once from the environment's locale, unless overridden.
const LocaleSettings& locale();
// Replaces the settings (tests, or a host that knows better).
void setLocale(const LocaleSettings& settings);
// Returns to the settings of the environment's locale.
void resetLocale();

// Installs settings for the lifetime of the object and restores the previous ones afterwards.
class ScopedLocale {
 public:
  explicit ScopedLocale(const LocaleSettings& settings) : saved_(locale()) { setLocale(settings); }
  ~ScopedLocale() { setLocale(saved_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  LocaleSettings saved_;
};

}  // namespace platform
