/*
 * Tests the date and time helpers: encoding clock times and calendar dates into a day-count value,
 * formatting that value with patterns and locale separators, and reading the current date from an
 * injected clock. A day is 1.0, so noon encodes to 0.5.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Locale.h"

using namespace platform;

namespace {

// Turns seconds into the same day-fraction unit that encodeTime produces, so case values can be
// written as durations; seconds(59 * 60) equals encodeTime(0, 59, 0, 0).
TDateTime seconds(double s) {
  return s * 1000.0 / kMsPerDay;
}

TEST(EncodeTime, AcceptsTheClockRangeOnly) {
  EXPECT_DOUBLE_EQ(encodeTime(12, 0, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(encodeTime(0, 59, 0, 0), seconds(59 * 60));
  // Each row puts exactly one component just outside its range: minute 60, hour 24, second 60,
  // millisecond 1000, or a negative minute.
  const int invalid[][4] = {
      {0, 60, 0, 0}, {24, 0, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {0, -1, 0, 0}};
  for (const auto& t : invalid) {
    EXPECT_THROW(encodeTime(t[0], t[1], t[2], t[3]), InvalidTime) << t[0] << " " << t[1];
  }
  try {
    encodeTime(0, 60, 0, 0);
  } catch (const InvalidTime& error) {
    EXPECT_STREQ(error.what(), "Invalid argument to time encode");
  }
}

TEST(EncodeDate, CountsDaysFromTheLastDaysOf1899) {
  // Day zero is 30 December 1899, so 1 January 1900 falls two days later and encodes to 2.
  EXPECT_DOUBLE_EQ(encodeDate(1899, 12, 30), 0);
  EXPECT_DOUBLE_EQ(encodeDate(1900, 1, 1), 2);
  EXPECT_DOUBLE_EQ(encodeDate(2024, 2, 29), 45351);
  // 2023 is not a leap year, so its 29 February is rejected while the 2024 one above is accepted.
  EXPECT_THROW(encodeDate(2023, 2, 29), InvalidDate);
  EXPECT_THROW(encodeDate(2024, 13, 1), InvalidDate);
}

TEST(FormatDateTime, ChronoAndClockPatterns) {
  struct Case {
    const char* pattern;
    TDateTime value;
    const char* expected;
  };
  const TDateTime when = encodeDate(2026, 3, 7) + encodeTime(21, 4, 9, 0);
  // Milliseconds are rounded first and the seconds then truncated: 59.9996 s rounds to 60000 ms
  // and shows 01:00, while 14.999 s is 14999 ms and shows 00:14; the last case stays on 31
  // December because 0.4 ms more still rounds to 999.
  const Case cases[] = {
      {"nn:ss", seconds(30), "00:30"},
      {"nn:ss", seconds(75), "01:15"},
      {"nn:ss", seconds(-15), "00:15"},  // a negative duration shows its length
      {"nn:ss", seconds(-75.4), "01:15"},
      {"nn:ss", seconds(59.9996), "01:00"},  // milliseconds rounded, then seconds cut
      {"nn:ss", seconds(59.9994), "00:59"},
      {"nn:ss", seconds(14.999), "00:14"},
      {"hh:mm:ss", when, "21:04:09"},
      {"hh:mm:ss", seconds(25 * 3600 + 1), "01:00:01"},  // hours of the day
      {"dd/mm/yyyy", when, "07/03/2026"},
      {"yyyymmdd", when, "20260307"},
      {"yyyymmdd", encodeDate(2026, 12, 31) + encodeTime(23, 59, 59, 999) + seconds(0.0004),
       "20261231"},
  };
  // The '/' and ':' in a pattern are written as the locale's separators, so this locale keeps the
  // patterns' own marks.
  ScopedLocale scoped({'.', '/', ':'});
  for (const auto& c : cases) {
    EXPECT_EQ(formatDateTime(c.pattern, c.value), c.expected) << c.pattern << " " << c.value;
  }
}

TEST(FormatDateTime, UsesTheLocaleSeparators) {
  ScopedLocale scoped({',', '.', '.'});
  const TDateTime when = encodeDate(2026, 3, 7) + encodeTime(8, 30, 0, 0);
  EXPECT_EQ(formatDateTime("dd/mm/yyyy", when), "07.03.2026");
  EXPECT_EQ(formatDateTime("hh:mm:ss", when), "08.30.00");
}

// The clock starts at 18:00 on 1 May (0.75 of a day); advancing 6 hours in milliseconds reaches
// midnight, so date() becomes 2 May and now() reads 00:00:00. The injected clock is cleared at the
// end so later tests never read this local fake.
TEST(Now, ReadsTheInjectedClock) {
  ScopedLocale scoped({'.', '/', ':'});
  VirtualClock fake(encodeDate(2026, 5, 1) + 0.75);
  setClock(&fake);
  EXPECT_DOUBLE_EQ(date(), encodeDate(2026, 5, 1));
  fake.advance(6 * 3600 * 1000.0);
  EXPECT_DOUBLE_EQ(date(), encodeDate(2026, 5, 2));
  EXPECT_EQ(formatDateTime("hh:mm:ss", now()), "00:00:00");
  setClock(nullptr);
}

}  // namespace
