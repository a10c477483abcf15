/*
 * Tests the resource lookup: names match regardless of case, resources registered at run time hide
 * embedded ones of the same name, and text is normalized on reading. Registrations are cleared
 * after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Resources.h"
#include "platform/core/Rtl.h"

using namespace platform;

namespace {

class Resources : public ::testing::Test {
 protected:
  // Registrations are global, so they are cleared to keep one test from leaking into the next.
  void TearDown() override { clearRegisteredResources(); }
};

TEST_F(Resources, NamesAreFoundWhateverTheirCase) {
  registerResource("Walk", std::vector<std::uint8_t>{1, 2, 3});
  for (const char* name : {"walk", "WALK", "wAlK"}) {
    EXPECT_TRUE(resourceExists(name)) << name;
    const auto bytes = openResource(name);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              (std::vector<std::uint8_t>{1, 2, 3}));
  }
  const auto names = resourceNames();
  // Names are listed in lower case.
  EXPECT_NE(std::find(names.begin(), names.end(), "walk"), names.end());
}

TEST_F(Resources, EveryEmbeddedResourceIsFoundByItsUpperCaseName) {
  for (const std::string& name : resourceNames()) {
    EXPECT_EQ(name, lowerCase(name));
    const auto bytes = openResource(name);
    // Upper-case lookup yields the very same bytes pointer, not a copy.
    EXPECT_EQ(openResource(upperCase(name)).data(), bytes.data()) << name;
  }
}

TEST_F(Resources, ARegisteredResourceHidesAnEmbeddedOne) {
  const auto names = resourceNames();
  if (names.empty()) {
    GTEST_SKIP() << "no embedded resources in this build";
  }
  // Registering under the upper-case form of an embedded name overrides it; after clearing, the
  // embedded resource is visible again.
  registerResource(upperCase(names.front()), std::string_view("override"));
  EXPECT_EQ(readResourceText(names.front()), "override");
  clearRegisteredResources();
  EXPECT_TRUE(resourceExists(names.front()));
}

TEST_F(Resources, AMissingNameFailsNamingIt) {
  EXPECT_FALSE(resourceExists("NoSuchLevel9"));
  try {
    openResource("NoSuchLevel9");
    FAIL() << "no failure";
  } catch (const ResourceNotFound& error) {
    EXPECT_STREQ(error.what(), "Resource NoSuchLevel9 not found");
  }
  EXPECT_THROW(readResourceText("NoSuchLevel9"), ResourceNotFound);
}

TEST_F(Resources, TextIsReadAsLinesJoinedWithLineFeeds) {
  registerResource("crlf", std::string_view("\xEF\xBB\xBF{\r\n\"a\": 1\r\n}\r\n"));
  registerResource("cr", std::string_view("x\ry\r"));
  registerResource("bad", std::string_view("caf\xE9"));
  // The byte-order mark goes, CRLF and CR become LF, the final break is dropped, and the invalid
  // byte becomes U+FFFD, written as EF BF BD.
  EXPECT_EQ(readResourceText("crlf"), "{\n\"a\": 1\n}");
  EXPECT_EQ(readResourceText("cr"), "x\ny");
  EXPECT_EQ(readResourceText("bad"), "caf\xEF\xBF\xBD");
}

}  // namespace
