/*
 * Tests typed reads from a parsed JSON object: by name and dotted path, with range and enum
 * bounds, and over arrays of objects. It also tests the failure messages, which name the path, and
 * parse failures, which name the source. Each key in the sample level exercises one type or
 * boundary.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Json.h"

using namespace platform;

namespace {

// "grand" is 2^32, beyond int; "texte" is a string of digits; "trois" is a whole-valued float;
// "immense" is beyond float range.
const char* kLevel = R"({
  "tileSize": 32,
  "gravite": 0.5,
  "meteo": "pluie",
  "nuit": true,
  "niveau": {"decor": "foret", "largeur": 120},
  "scrollings": [{"image": "ciel.png", "vitesse": 0.25}, {"image": "mont.png", "vitesse": 0.5}],
  "style": 4,
  "grand": 4294967296,
  "texte": "12",
  "trois": 3.0,
  "recul": -5,
  "immense": 1e300
})";

class JsonRead : public ::testing::Test {
 protected:
  // The second argument names the source in parse failures.
  Json level = parseObject(kLevel, "level");

  // The text of the failure a read raises.
  template <typename Read>
  std::string failureOf(Read read) {
    // Returns the exception text, or "no failure", so a read that unexpectedly succeeds shows up
    // as a mismatched message.
    try {
      read();
    } catch (const Exception& error) {
      return error.what();
    }
    return "no failure";
  }
};

TEST_F(JsonRead, TypedReadsByNameAndDottedPath) {
  EXPECT_EQ(getInt(level, "tileSize"), 32);
  // A whole-valued float such as 3.0 reads as an integer, and an integer reads as a float.
  EXPECT_EQ(getInt(level, "trois"), 3);
  EXPECT_EQ(getInt(level, "recul"), -5);
  EXPECT_FLOAT_EQ(getFloat(level, "gravite"), 0.5f);
  EXPECT_FLOAT_EQ(getFloat(level, "tileSize"), 32.0f);
  EXPECT_EQ(getString(level, "meteo"), "pluie");
  EXPECT_TRUE(getBool(level, "nuit"));
  EXPECT_EQ(getString(level, "niveau.decor"), "foret");
  EXPECT_EQ(getInt(level, "niveau.largeur"), 120);
  EXPECT_EQ(getArray(level, "scrollings").size(), 2u);
  // With a count of 5, ordinals 0 to 4 are valid, so 4 is accepted; the failure cases pass a count
  // of 4 to reject it.
  EXPECT_EQ(getEnumOrdinal(level, "style", 5, "TPlateformeStyle"), 4);
  // Bounded reads take both ends of their limit.
  EXPECT_EQ(getIntInRange(level, "tileSize", 1, 32), 32);
  EXPECT_EQ(getIntInRange(level, "recul", -5, 0), -5);
  EXPECT_FLOAT_EQ(getFloatInRange(level, "gravite", 0.5f, 1), 0.5f);
}

TEST_F(JsonRead, FailuresNameThePath) {
  struct Case {
    std::function<void()> read;
    const char* message;
  };
  // A dotted path through a string reports not found; 2^32 and the digit string are not integers;
  // 1e300 overflows a float. A range read reports the value and both limits, but a wrong type
  // fails before the range is checked.
  const Case cases[] = {
      {[&] { getInt(level, "absent"); }, "Value 'absent' not found"},
      {[&] { getString(level, "niveau.fond"); }, "Value 'niveau.fond' not found"},
      {[&] { getString(level, "meteo.type"); }, "Value 'meteo.type' not found"},
      {[&] { getInt(level, "meteo"); }, "Value 'meteo' is not a valid integer"},
      {[&] { getInt(level, "texte"); }, "Value 'texte' is not a valid integer"},
      {[&] { getInt(level, "gravite"); }, "Value 'gravite' is not a valid integer"},
      {[&] { getInt(level, "grand"); }, "Value 'grand' is not a valid integer"},
      {[&] { getBool(level, "tileSize"); }, "Value 'tileSize' is not a valid Boolean"},
      {[&] { getString(level, "nuit"); }, "Value 'nuit' is not a valid string"},
      {[&] { getFloat(level, "meteo"); }, "Value 'meteo' is not a valid float"},
      {[&] { getFloat(level, "immense"); }, "Value 'immense' is not a valid float"},
      {[&] { getIntInRange(level, "tileSize", 1, 16); },
       "Value 'tileSize' is 32, outside the limit 1 to 16"},
      {[&] { getIntInRange(level, "recul", 0, 10); },
       "Value 'recul' is -5, outside the limit 0 to 10"},
      {[&] { getIntInRange(level, "texte", 0, 10); }, "Value 'texte' is not a valid integer"},
      {[&] { getFloatInRange(level, "gravite", -0.25f, 0.25f); },
       "Value 'gravite' is 0.5, outside the limit -0.25 to 0.25"},
      {[&] { getArray(level, "niveau"); }, "Value 'niveau' is not a valid array"},
      {[&] { getEnumOrdinal(level, "style", 4, "TPlateformeStyle"); },
       "Value 'style' is not a valid TPlateformeStyle"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(failureOf(c.read), c.message);
  }
}

TEST_F(JsonRead, IteratesAnArrayOfObjects) {
  std::vector<std::string> images;
  forEachObject(level, "scrollings", [&](const Json& item, std::size_t index) {
    images.push_back(getString(item, "image") + "@" + std::to_string(index));
  });
  EXPECT_EQ(images, (std::vector<std::string>{"ciel.png@0", "mont.png@1"}));

  // The second item is a number, so the failure names it by its index as items[1].
  const Json mixed = parseObject(R"({"items": [{}, 3]})", "mixed");
  EXPECT_EQ(failureOf([&] { forEachObject(mixed, "items", [](const Json&, std::size_t) {}); }),
            "Value 'items[1]' is not a valid object");
}

TEST(JsonParse, SyntaxErrorsAndNonObjectRootsFailNamingTheSource) {
  // Every failure is raised as NotAJsonObject, naming the source and the reason. A syntax error
  // gives its line and column, a non-object root gives its type, trailing text is rejected, and a
  // huge exponent reports overflow. The parser's own exception name never leaks into the message.
  const std::pair<const char*, const char*> cases[] = {
      {"", "syntax error"},
      {"{\"a\": [1, 2", "line 1, column 12: syntax error"},
      {"{\"a\": }", "syntax error"},
      {"[1, 2]", "its root is array"},
      {"42", "its root is number"},
      {"{} trailing", "syntax error"},
      {"{\"gravity\": 7.7E04794655863498117405}", "number overflow"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      parseObject(text, "foretouest");
      ADD_FAILURE() << "no failure for " << text;
    } catch (const NotAJsonObject& error) {
      EXPECT_THAT(error.what(), ::testing::StartsWith("foretouest is not a JSON object ("));
      EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("json.exception")));
      EXPECT_THAT(error.what(), ::testing::HasSubstr(reason)) << text;
    }
  }
  EXPECT_TRUE(parseObject("{}", "empty").empty());
}

}  // namespace
