/*
 * Converts between calendar fields and day-count date-time values, and formats those values as
 * text. encodeDate counts days with daysFromCivil and shifts the result to the 1899 origin.
 * encodeTime turns a time of day into a fraction of a day. decodeDateTime reverses both: it rounds
 * to whole milliseconds, then splits the result into a day number and a time of day.
 * formatDateTime decodes once, then walks the pattern one run of letters at a time, taking its
 * separators from the locale.
 */
#include "platform/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Locale.h"
#include "platform/core/Rtl.h"

namespace platform {
namespace {

// Day 0 of date-time values (30 December 1899) is day -25569 of the Unix calendar.
constexpr long long kUnixEpochDay = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(long long year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the end of the shifted year.
  year -= month <= 2 ? 1 : 0;
  // This floors the division for negative years: year -1 gives era -1, not 0.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  // Months are renumbered so that March is 0 and January is 10; 1 March gives (153*0+2)/5 + 0 = 0.
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Tracing 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080. Then
  // 4*146097 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

// This is the inverse of daysFromCivil, again on a March-based year. The month and year are
// corrected back to January-based at the end.
void civilFromDays(long long days, int& year, int& month, int& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::string padded(int value, int width) {
  char buffer[16];
  // "%0*d" pads with zeros to the width but never cuts: year 12345 at width 4 stays five digits.
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// Length of the run of the same letter (any case) starting at `pos`.
std::size_t runLength(std::string_view pattern, std::size_t pos) {
  // The run compares letters case-insensitively, so "Hh" is one hour token of length 2.
  const char letter = lowerCase(pattern.substr(pos, 1))[0];
  std::size_t end = pos;
  while (end < pattern.size() && lowerCase(pattern.substr(end, 1))[0] == letter) {
    ++end;
  }
  return end - pos;
}

}  // namespace

TDateTime now() {
  return clock().nowDateTime();
}

TDateTime date() {
  return std::floor(now());
}

TDateTime encodeTime(int hour, int minute, int second, int millisecond) {
  const bool valid = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
                     second < 60 && millisecond >= 0 && millisecond < 1000;
  if (!valid) {
    throw InvalidTime();
  }
  const double ms = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
  return ms / kMsPerDay;
}

TDateTime encodeDate(int year, int month, int day) {
  const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                     day <= daysInMonth(year, month);
  if (!valid) {
    throw InvalidDate();
  }
  // For example, 1970-01-01 gives 0 + 25569 = 25569.
  return static_cast<double>(daysFromCivil(year, month, day) + kUnixEpochDay);
}

DateTimeParts decodeDateTime(TDateTime value) {
  DateTimeParts parts;
  // Rounding to the millisecond first means a value a hair under midnight decodes as 00:00 of the
  // next day, not as 23:59:59.999.
  const std::int64_t totalMs = roundHalfEven(value * kMsPerDay);
  const auto msPerDay = static_cast<std::int64_t>(kMsPerDay);
  // Both the division and the remainder truncate toward zero. For example, -1.25 gives day -1 and
  // remainder -21600000, which becomes 06:00 once its sign is dropped.
  const std::int64_t dayNumber = totalMs / msPerDay;  // truncated: the date part of the value
  std::int64_t timeMs = totalMs % msPerDay;
  if (timeMs < 0) {
    timeMs = -timeMs;
  }
  civilFromDays(dayNumber - kUnixEpochDay, parts.year, parts.month, parts.day);
  parts.millisecond = static_cast<int>(timeMs % 1000);
  parts.second = static_cast<int>(timeMs / 1000 % 60);
  parts.minute = static_cast<int>(timeMs / 60000 % 60);
  parts.hour = static_cast<int>(timeMs / 3600000);
  return parts;
}

std::string formatDateTime(std::string_view pattern, TDateTime value) {
  const DateTimeParts parts = decodeDateTime(value);
  const LocaleSettings& settings = locale();
  std::string out;
  bool afterHour = false;  // "m" right after an hour token means minutes
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    // Quoted text is copied without its quotes. A quote that is never closed copies the rest of
    // the pattern.
    if (c == '"' || c == '\'') {
      const std::size_t close = pattern.find(c, pos + 1);
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(pos + 1, end - pos - 1));
      pos = end == pattern.size() ? end : end + 1;
      continue;
    }
    const std::size_t run = runLength(pattern, pos);
    const char letter = lowerCase(pattern.substr(pos, 1))[0];
    bool isHour = false;
    switch (letter) {
      case 'y':
        // A run of three or more y's gives a four-digit year; one or two give the last two digits.
        out += run >= 3 ? padded(parts.year, 4) : padded(parts.year % 100, 2);
        break;
      case 'm':
        out += padded(afterHour ? parts.minute : parts.month, run >= 2 ? 2 : 1);
        break;
      case 'd':
        out += padded(parts.day, run >= 2 ? 2 : 1);
        break;
      case 'h':
        out += padded(parts.hour, run >= 2 ? 2 : 1);
        isHour = true;
        break;
      case 'n':
        out += padded(parts.minute, run >= 2 ? 2 : 1);
        break;
      case 's':
        out += padded(parts.second, run >= 2 ? 2 : 1);
        break;
      case 'z':
        out += padded(parts.millisecond, run >= 3 ? 3 : 1);
        break;
      case '/':
        out.append(run, settings.dateSeparator);
        pos += run;
        continue;  // separators keep the hour context ("hh:mm")
      case ':':
        out.append(run, settings.timeSeparator);
        pos += run;
        continue;
      default:
        // Any other run, such as letters that are not tokens or spaces, is copied as it stands.
        out.append(pattern.substr(pos, run));
        break;
    }
    // Every token other than a separator resets the hour context. So "hh:mm" prints minutes, but
    // "hh mm" prints the month, because the space clears it.
    afterHour = isHour;
    pos += run;
  }
  return out;
}

}  // namespace platform
