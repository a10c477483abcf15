/*
 * Reads the user's decimal, date and time separators from the environment's locale and keeps them
 * in one process-wide slot. locale() fills the slot on first use, setLocale overwrites it, and
 * resetLocale empties it so that the next locale() reads the environment again.
 */
#include "platform/core/Locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <optional>

namespace platform {
namespace {

// The first character of a strftime format that is neither a directive nor a letter, e.g. the
// "/" of "%d/%m/%Y".
char separatorOf(const char* format, char fallback) {
  if (format == nullptr) {
    return fallback;
  }
  // Each "%" and the character after it are skipped together: "%H.%M" gives ".", while "%Y%m%d"
  // has no separator and gives the fallback.
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p == '%') {
      if (*(p + 1) == '\0') {
        break;
      }
      ++p;
      continue;
    }
    if (!std::isalnum(static_cast<unsigned char>(*p))) {
      return *p;
    }
  }
  return fallback;
}

LocaleSettings readEnvironmentLocale() {
  LocaleSettings settings;
  locale_t userLocale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(0));
  // When the environment's locale cannot be built, the defaults '.', '/' and ':' stay.
  if (userLocale == static_cast<locale_t>(0)) {
    return settings;
  }
  const char* radix = nl_langinfo_l(RADIXCHAR, userLocale);
  // Only a one-byte radix is taken; an empty or multi-byte one leaves the default ".".
  if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') {
    settings.decimalSeparator = radix[0];
  }
  settings.dateSeparator = separatorOf(nl_langinfo_l(D_FMT, userLocale), '/');
  settings.timeSeparator = separatorOf(nl_langinfo_l(T_FMT, userLocale), ':');
  freelocale(userLocale);
  return settings;
}

std::optional<LocaleSettings>& current() {
  static std::optional<LocaleSettings> settings;
  return settings;
}

}  // namespace

const LocaleSettings& locale() {
  auto& settings = current();
  if (!settings) {
    settings = readEnvironmentLocale();
  }
  return *settings;
}

void setLocale(const LocaleSettings& settings) {
  current() = settings;
}

void resetLocale() {
  current().reset();
}

}  // namespace platform
