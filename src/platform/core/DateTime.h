// Date-time values: a double counting days since 30 December 1899 (1.0 = 24 hours); the
// fraction is the time of day. Durations are differences of such values.
#pragma once

#include <string>
#include <string_view>

namespace platform {

using TDateTime = double;

inline constexpr double kMsPerDay = 86400000.0;

// The local date and time, and the date alone, read from the clock in force.
TDateTime now();
TDateTime date();

// A time of day; throws InvalidTime unless 0 <= hour < 24, minute and second < 60, ms < 1000.
TDateTime encodeTime(int hour, int minute, int second, int millisecond);
// A calendar date; throws InvalidDate for a day that does not exist.
TDateTime encodeDate(int year, int month, int day);

struct DateTimeParts {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};
// Splits a value into calendar and clock fields. The time is taken from the whole value rounded
// to the millisecond; a negative value gives the time of its absolute fraction (a negative
// duration shows as its length).
DateTimeParts decodeDateTime(TDateTime value);

// Formats a value. Tokens: yyyy, yy, mm/m (month, or minutes right after an hour token),
// dd/d, hh/h, nn/n, ss/s, zzz; "/" and ":" become the locale's date and time separators; text
// in quotes is copied; every other character is copied.
std::string formatDateTime(std::string_view pattern, TDateTime value);

}  // namespace platform
