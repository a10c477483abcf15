/*
 * Tests the runtime helpers: half-even rounding, integer, decimal and Boolean conversion with
 * their defaults and failures, locale-aware decimal output, checked division, and text, line and
 * UTF-8/UTF-16 utilities. Decimal cases run under both a point locale and a comma locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/core/Locale.h"
#include "platform/core/Rtl.h"

using namespace platform;

namespace {

// The decimal separator is '.' in the first locale and ',' in the second.
const LocaleSettings kPointLocale{'.', '/', ':'};
const LocaleSettings kCommaLocale{',', '.', ':'};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int64_t expected;
  };
  // Exact halves go to the even neighbour, so 10.5 gives 10 and -2.5 gives -2; 106/32 is 3.3125
  // and simply rounds down to 3.
  const Case cases[] = {{10.5, 10},  {11.5, 12},  {106.0 / 32.0, 3}, {0.5, 0},
                        {1.5, 2},    {-0.5, 0},   {-1.5, -2},        {-2.5, -2},
                        {2.4999, 2}, {2.5001, 3}, {-10.6, -11},      {0.0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
  }
}

TEST(RoundHalfEven, ValuesWithoutAWholeNumberFail) {
  EXPECT_THROW(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), Exception);
  EXPECT_THROW(roundHalfEven(std::numeric_limits<double>::infinity()), Exception);
  // 1e30 has no 64-bit whole number, just like NaN and infinity.
  EXPECT_THROW(roundHalfEven(1e30), Exception);
}

TEST(IntegerConversion, ReadsWholeNumbersAndFallsBackToTheDefault) {
  struct Case {
    const char* text;
    int expected;  // with default -7
  };
  // Leading spaces and a plus sign are accepted, but a trailing space is not; 2147483648 overflows
  // int, so the default comes back.
  const Case cases[] = {{"42", 42},
                        {"-13", -13},
                        {"+5", 5},
                        {"  8", 8},
                        {"0.5", -7},
                        {"", -7},
                        {"-", -7},
                        {"12a", -7},
                        {"8 ", -7},
                        {"2147483647", 2147483647},
                        {"-2147483648", -2147483647 - 1},
                        {"2147483648", -7},
                        {"99999999999999999999", -7}};
  for (const auto& c : cases) {
    EXPECT_EQ(strToIntDef(c.text, -7), c.expected) << '"' << c.text << '"';
  }
}

TEST(IntegerConversion, StrictReadNamesTheText) {
  EXPECT_EQ(strToInt("31"), 31);
  try {
    strToInt("3x");
    FAIL() << "no failure";
  } catch (const ConvertError& error) {
    EXPECT_STREQ(error.what(), "'3x' is not a valid integer value");
  }
}

// Both '.' and ',' are read as the decimal mark in either locale, E and e both mark an exponent,
// and surrounding spaces are accepted, unlike with integer reads.
TEST(DecimalConversion, AcceptsEitherMarkAndAnExponentInAnyLocale) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {{"1.5", 1.5},
                        {"1,5", 1.5},
                        {"0,800000011920929", 0.800000011920929},
                        {"0.800000011920929", 0.800000011920929},
                        {"2.98023223876953E-8", 2.98023223876953e-08},
                        {"2.98023223876953e-08", 2.98023223876953e-08},
                        {" -75 ", -75},
                        {".25", 0.25},
                        {"3.", 3},
                        {"1e3", 1000}};
  for (const auto& locale : {kPointLocale, kCommaLocale}) {
    ScopedLocale scoped(locale);
    for (const auto& c : cases) {
      EXPECT_DOUBLE_EQ(strToFloat(c.text), c.expected)
          << '"' << c.text << "\" with separator " << locale.decimalSeparator;
    }
  }
}

TEST(DecimalConversion, RejectsWhatIsNotADecimal) {
  for (const char* text :
       {"", ".", "abc", "1.5.2", "1e", "1e+", "0x10", "inf", "nan", "1 5", "1e999"}) {
    EXPECT_DOUBLE_EQ(strToFloatDef(text, 0.4), 0.4) << '"' << text << '"';
  }
  try {
    strToFloat("x1");
    FAIL() << "no failure";
  } catch (const ConvertError& error) {
    EXPECT_STREQ(error.what(), "'x1' is not a valid floating point value");
  }
}

TEST(DecimalOutput, GeneralFormatWithFifteenDigitsAndTheLocaleSeparator) {
  struct Case {
    double value;
    const char* point;
    const char* comma;
  };
  // Output uses 15 significant digits with trailing zeros dropped: 0.8f widened to double prints
  // 0.800000011920929, and small values take an exponent with at least two digits.
  const Case cases[] = {
      {0.8f, "0.800000011920929", "0,800000011920929"},
      {0.4f, "0.400000005960464", "0,400000005960464"},
      {1.0, "1", "1"},
      {75.0, "75", "75"},
      {-2.5, "-2.5", "-2,5"},
      {2.98023223876953e-08, "2.98023223876953e-08", "2,98023223876953e-08"},
  };
  for (const auto& c : cases) {
    {
      ScopedLocale scoped(kPointLocale);
      EXPECT_EQ(floatToStr(c.value), c.point);
    }
    ScopedLocale scoped(kCommaLocale);
    EXPECT_EQ(floatToStr(c.value), c.comma);
  }
}

TEST(DecimalOutput, ReadsBackWhatItWrote) {
  ScopedLocale scoped(kCommaLocale);
  // Fifteen digits are enough for each float to convert back to the same value, even with a comma
  // mark.
  for (float value : {0.8f, 0.4f, 2.98023223876953e-08f, 12.000002f}) {
    EXPECT_EQ(static_cast<float>(strToFloat(floatToStr(value))), value);
  }
}

TEST(BooleanConversion, NumbersWordsAndDefault) {
  struct Case {
    const char* text;
    bool defaultValue;
    bool expected;
  };
  // Any non-zero number is true, True and False are matched regardless of case, and any other word
  // or empty text gives the default.
  const Case cases[] = {{"1", false, true},    {"0", true, false},     {"-3", false, true},
                        {"True", false, true}, {"FALSE", true, false}, {"yes", false, false},
                        {"yes", true, true},   {"", true, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(strToBoolDef(c.text, c.defaultValue), c.expected) << '"' << c.text << '"';
  }
}

TEST(CheckedDivision, TruncatesAndRejectsZero) {
  EXPECT_EQ(intDiv(7, 2), 3);
  // Division truncates toward zero, so -7 / 2 is -3 and -7 mod 2 is -1.
  EXPECT_EQ(intDiv(-7, 2), -3);
  EXPECT_EQ(intMod(-7, 2), -1);
  // The lowest int divided by -1 gives back the lowest int instead of failing.
  EXPECT_EQ(intDiv(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
  EXPECT_THROW(intDiv(106, 0), DivByZero);
  EXPECT_THROW(intMod(106, 0), DivByZero);
}

TEST(TextHelpers, SplitKeepsEmptyFields) {
  // A trailing separator adds a trailing empty field, and empty text gives a single empty field.
  EXPECT_EQ(split("0:1:1;;0:2:2;", ';'), (std::vector<std::string>{"0:1:1", "", "0:2:2", ""}));
  EXPECT_EQ(split("", ':'), (std::vector<std::string>{""}));
  EXPECT_EQ(split(":", ':'), (std::vector<std::string>{"", ""}));
}

TEST(TextHelpers, CaseOnlyChangesAsciiLetters) {
  EXPECT_EQ(lowerCase("Walk.PNG"), "walk.png");
  // Only ASCII letters change case, so the bytes of é stay as they are.
  EXPECT_EQ(upperCase("évité"), "éVITé");
  EXPECT_TRUE(containsText("Bonus-Gold.PNG", ".png"));
  // Matching ignores case, and startsText takes the prefix first and the text second.
  EXPECT_TRUE(startsText("store:", "STORE:foret"));
  EXPECT_FALSE(startsText("goto:", "got"));
  EXPECT_EQ(trim(" \t name \r\n"), "name");
  EXPECT_EQ(replaceAll("a|b||c", "|", "\n"), "a\nb\n\nc");
}

TEST(TextHelpers, LinesOfEveryBreakConvention) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), (Lines{"a", "b"}));
  // A final break adds no empty line, but "\r\r" holds one empty line between its two breaks.
  EXPECT_EQ(splitLines("a\rb\r\r"), (Lines{"a", "b", ""}));
  EXPECT_EQ(splitLines("a\n\nb\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(splitLines(""), Lines{});
}

TEST(TextEncodings, RoundTripsAndReplacesInvalidInput) {
  // Zoé and a space take four UTF-16 units, and the code point beyond 16 bits takes a surrogate
  // pair, six units in all.
  const std::string text = "Zoé \xF0\x9F\x8E\xAE";  // e acute and a code point beyond 16 bits
  const std::u16string units = utf8ToUtf16(text);
  EXPECT_EQ(units.size(), 6u);  // the last code point takes two units
  EXPECT_EQ(utf16ToUtf8(units), text);
  EXPECT_EQ(utf8ToUtf16("a\xFF"
                        "b"),
            u"a\uFFFDb");
  EXPECT_EQ(utf8ToUtf16("\xC3"), u"\uFFFD");            // cut short
  // The overlong two-byte sequence yields one replacement per byte, and a lone surrogate becomes
  // the UTF-8 replacement bytes EF BF BD.
  EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
  EXPECT_EQ(sanitizeUtf8("ok\x80"), "ok\xEF\xBF\xBD");
}

}  // namespace
