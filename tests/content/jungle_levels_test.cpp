// The jungle world as shipped: its levels' titles, flags and music, the world's time budget on
// its first level, the heights that climb and the bottom that goes down, its bonus stage; and
// its art: the ground by material name, the console at any size, parallax that repeats
// without a seam.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "artgen/Jungle.h"
#include "artgen/Picture.h"
#include "artlib/Tiles.h"
#include "content/ShippedLevel.h"

namespace {

using shipped::columnsDiffer;
using shipped::embeddedLevel;
using shipped::exitRow;
using shipped::json;

TEST(JungleLevels, EachLevelHasItsTitleFlagsMusicAndExit) {
  struct Expected {
    const char* name;
    const char* title;
    bool needConsole;
    const char* music;
    const char* exitTo;
  };
  const Expected jungle[] = {
      {"jungle", "The jungle", false, "AAPMusic03_Looped", "jungle2"},
      {"jungle2", "The jungle heights", false, "AAPMusic03_Looped", "jungle3"},
      {"jungle3", "The bottom", false, "AAPMusic03_Looped", "jungle4"},
      {"jungle4", "Deep jungle", false, "AAPMusic03_Looped", "jungleboss"},
      {"jungleboss", "The boss", true, "BossTheme", "map"},
  };
  for (const Expected& e : jungle) {
    SCOPED_TRACE(e.name);
    const json level = embeddedLevel(e.name);
    EXPECT_EQ(level["nom"], e.title);
    EXPECT_EQ(level["meteo"], "none");
    EXPECT_EQ(level["night"], false);
    EXPECT_EQ(level["needConsole"], e.needConsole);
    EXPECT_EQ(level["musique"], e.music);
    EXPECT_GE(exitRow(level, e.exitTo), 0);
  }
}

TEST(JungleLevels, TheFirstLevelCarriesTheWorldsTimeBudget) {
  // Later levels run on the time the first one left, so its limits are the world's: enough
  // for five levels, and tighter as the difficulty rises.
  const json first = embeddedLevel("jungle");
  const int easy = first["maxTimeEasy"], normal = first["maxTimeNormal"],
            hard = first["maxTimeDifficult"];
  EXPECT_GE(hard, 10);
  EXPECT_LT(hard, normal);
  EXPECT_LT(normal, easy);
}

TEST(JungleLevels, TheHeightsClimbAndTheBottomGoesDown) {
  const json heights = embeddedLevel("jungle2");
  // Far taller than the largest play area (432), so the camera follows the climb between its
  // top and bottom borders: from the foot of the trees to an exit near the top.
  EXPECT_GT(heights["height"].get<int>() * 32, 2 * 432);
  const int start = heights["playerStartPosY"], exit = exitRow(heights, "jungle3");
  EXPECT_GT(start - exit, 30);
  const json bottom = embeddedLevel("jungle3");
  EXPECT_GT(exitRow(bottom, "jungle4"), bottom["playerStartPosY"].get<int>() + 15);
}

TEST(JungleLevels, TheBonusStageAsksThirtyFiveGoldAndShowsTheConsole) {
  shipped::expectBonusStage("bonuspc", "prixpc.png");
}

// The jungle's ground keeps the rule every ground keeps: slopes fill up to their diagonal and
// not a pixel above it, so the hero stands on what he sees.
TEST(JungleArt, TheGroundIsFoundByNameAndItsSlopesFollowTheirDiagonal) {
  const auto named = art::materialsNamed("jungle");
  ASSERT_TRUE(named.has_value());
  EXPECT_FALSE(art::materialsNamed("moon").has_value());
  for (const art::Material& material : {named->front, named->back}) {
    art::Canvas up(32, 32), down(32, 32);
    art::paintTile(up, 0, 0, art::TileKind::SlopeUp, material);
    art::paintTile(down, 0, 0, art::TileKind::SlopeDown, material);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        EXPECT_EQ(up.at(x, y).a == 255, x + y >= 31) << x << "," << y;
        EXPECT_EQ(down.at(x, y).a == 255, y >= x) << x << "," << y;
      }
  }
}

TEST(JungleArt, TheConsoleIsDrawnAtAnySize) {
  // The level's, the prize's, the map's and the story's sizes, and odd ones.
  const std::pair<int, int> sizes[] = {{32, 28}, {106, 77}, {150, 128}, {17, 15}, {301, 99}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const art::Canvas console = artgen::jungleConsole(width, height);
    ASSERT_EQ(console.width(), width);
    ASSERT_EQ(console.height(), height);
    int opaque = 0;
    for (const art::Rgba& p : console.pixels()) opaque += p.a == 255 ? 1 : 0;
    // The design fills most of its box, whatever the box.
    EXPECT_GT(opaque * 2, width * height);
  }
}

// Where a layer repeats, its last column runs on into its first no more abruptly than any two
// neighbouring columns inside it.
TEST(JungleArt, ParallaxLayersRepeatWithoutASeam) {
  std::map<std::string, art::Canvas> layers;
  for (const artgen::Picture& p : artgen::junglePictures()) layers[p.name] = p.image;
  for (const char* name : {"junglebrume", "junglecanopee", "junglelianes", "junglefourres"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(layers.count(name), 1u);
    const art::Canvas& c = layers[name];
    int inside = 0;
    for (int x = 0; x + 1 < c.width(); ++x) inside = std::max(inside, columnsDiffer(c, x, x + 1));
    EXPECT_LE(columnsDiffer(c, c.width() - 1, 0), inside);
  }
}

}  // namespace
