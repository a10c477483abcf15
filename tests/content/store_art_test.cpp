// The store's pictures: the frame's three at the sizes its screen shows them, and the ten
// articles on one 64 x 64 grid, each a solid object on a transparent ground, the three swords
// told apart by the colour of their blades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "artgen/Picture.h"

namespace {

const artgen::Picture& storePicture(const std::string& name) {
  static const artgen::Family family = artgen::storePictures();
  const auto found = std::find_if(family.begin(), family.end(),
                                  [&](const artgen::Picture& p) { return p.name == name; });
  if (found == family.end()) throw std::runtime_error("no picture " + name);
  return *found;
}

// The share of the picture's pixels that are opaque.
float coverage(const art::Canvas& c) {
  int opaque = 0;
  for (const art::Rgba& p : c.pixels()) opaque += p.a > 128 ? 1 : 0;
  return static_cast<float>(opaque) / static_cast<float>(c.pixels().size());
}

TEST(StoreArt, TheFramePicturesHaveTheSizesTheScreenShowsThemAt) {
  const struct {
    const char* name;
    int width, height;
  } table[] = {
      {"magasinfond", 800, 520}, {"magasinbanniere", 460, 76}, {"magasinmessage", 600, 72}};
  for (const auto& e : table) {
    SCOPED_TRACE(e.name);
    const art::Canvas& c = storePicture(e.name).image;
    EXPECT_EQ(c.width(), e.width);
    EXPECT_EQ(c.height(), e.height);
  }
  EXPECT_EQ(coverage(storePicture("magasinfond").image), 1.0f) << "the background is opaque";
}

TEST(StoreArt, EachArticleIsAnObjectOnATransparentGround) {
  for (const char* name :
       {"articleepee1", "articleepee2", "articleepee3", "articlebottes", "articleenergie",
        "articlevie", "articleendurance", "articlegel", "articlecerise", "articleviande"}) {
    SCOPED_TRACE(name);
    const art::Canvas& c = storePicture(name).image;
    EXPECT_EQ(c.width(), 64);
    EXPECT_EQ(c.height(), 64);
    EXPECT_GT(coverage(c), 0.12f) << "large enough to read on its card";
    EXPECT_LT(coverage(c), 0.7f) << "its outline shows";
    for (int x : {0, 63})
      for (int y : {0, 63}) EXPECT_EQ(c.at(x, y).a, 0) << "corner " << x << "," << y;
  }
}

// The mean colour of the opaque pixels around the middle of a sword's blade, which runs from
// the guard at the bottom left up to the point at the top right.
art::Rgba bladeColour(const char* name) {
  const art::Canvas& c = storePicture(name).image;
  int r = 0, g = 0, b = 0, n = 0;
  for (int y = 18; y <= 34; ++y)
    for (int x = 30; x <= 44; ++x) {
      const art::Rgba p = c.at(x, y);
      if (p.a < 128) continue;
      r += p.r;
      g += p.g;
      b += p.b;
      ++n;
    }
  if (n == 0) return {};
  return art::Rgba{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                   static_cast<std::uint8_t>(b / n), 255};
}

TEST(StoreArt, TheSwordsBladesAreBronzeSilverAndGold) {
  const art::Rgba bronze = bladeColour("articleepee1"), silver = bladeColour("articleepee2"),
                  gold = bladeColour("articleepee3");
  EXPECT_GT(bronze.r, bronze.b + 60) << "bronze is warm";
  EXPECT_LT(std::max({silver.r, silver.g, silver.b}) - std::min({silver.r, silver.g, silver.b}), 48)
      << "silver is nearly grey";
  EXPECT_GT(gold.g, bronze.g + 40) << "gold is yellower than bronze";
  EXPECT_GT(gold.r, gold.b + 100) << "gold is warm";
}

}  // namespace
