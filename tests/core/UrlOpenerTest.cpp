/*
 * Tests openUrl with a recording spawner that SetUp installs and TearDown removes, so each launch
 * is stored as an argument vector instead of run. A web address reaches the opener as one separate
 * argument, however it is quoted, and other addresses launch nothing.
 */
#include <gtest/gtest.h>

#include "platform/core/UrlOpener.h"

using namespace platform;

namespace {

class UrlOpener : public ::testing::Test {
 protected:
  std::vector<std::vector<std::string>> spawned;
  void SetUp() override {
    setSpawner([this](const std::vector<std::string>& argv) { spawned.push_back(argv); });
  }
  void TearDown() override { setSpawner(nullptr); }
};

TEST_F(UrlOpener, TheAddressIsOneArgumentOfTheOpener) {
  const std::string hostile = "https://example.org/a b;rm -rf ~ && echo $(id)'\"";
  EXPECT_TRUE(openUrl(hostile));
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", hostile}));
}

TEST_F(UrlOpener, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(openUrl("http://example.org"));
  for (const char* address : {"file:///etc/passwd", "-h", "", "javascript:alert(1)"}) {
    EXPECT_FALSE(openUrl(address)) << address;
  }
  // The single recorded launch is the http address. None of the four refused addresses reached the
  // spawner.
  EXPECT_EQ(spawned.size(), 1u);
}

}  // namespace
