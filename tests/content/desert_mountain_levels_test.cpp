// The desert hills and the mountains as shipped: their levels' titles, weather, flags, music and
// exits, each world's time budget on its first level, the refuge's store, their bonus stages;
// their art: the ground by material name, the consoles at any size, parallax that repeats
// without a seam; and every level name the map, the worlds and the specials can ask for.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "artgen/Picture.h"
#include "artlib/Tiles.h"
#include "content/ShippedLevel.h"
#include "platform/core/Resources.h"

namespace {

using shipped::columnsDiffer;
using shipped::embeddedLevel;
using shipped::json;
using shipped::split;

// The front-plane specials of a level, as their "niveauSuivant" targets.
std::vector<std::string> targets(const json& level) {
  std::vector<std::string> found;
  for (const std::string& item : split(level["niveau"]["speciaux"], ';'))
    found.push_back(level["specialElement"][std::stoul(split(item, ':')[0])]["niveauSuivant"]);
  return found;
}

bool leadsTo(const json& level, const std::string& target) {
  for (const std::string& t : targets(level))
    if (t == target) return true;
  return false;
}

TEST(DesertMountainLevels, EachLevelHasItsTitleWeatherFlagsMusicAndExit) {
  struct Expected {
    const char* name;
    const char* title;
    const char* weather;
    const char* music;
    const char* exitTo;
  };
  const Expected levels[] = {
      {"hills1", "Hills fog", "brouillard", "Flowing-Rocks", "map"},
      {"montagne", "Mountains", "neige", "AAPMusic04_Looped", "montagnebatisse"},
      {"montagnebatisse", "The refuge", "neigeback", "AAPMusic04_Looped", "montagnetop"},
      {"montagnetop", "Mountain top", "neige", "AAPMusic04_Looped", "map"},
  };
  for (const Expected& e : levels) {
    SCOPED_TRACE(e.name);
    const json level = embeddedLevel(e.name);
    EXPECT_EQ(level["nom"], e.title);
    EXPECT_EQ(level["meteo"], e.weather);
    EXPECT_EQ(level["night"], false);
    EXPECT_EQ(level["needConsole"], false);
    EXPECT_EQ(level["musique"], e.music);
    EXPECT_TRUE(leadsTo(level, e.exitTo));
  }
}

TEST(DesertMountainLevels, EachFirstLevelCarriesItsWorldsTimeBudget) {
  // Later levels run on the time the first one left: tighter as the difficulty rises, and the
  // three mountain levels get more than the desert's one.
  std::map<std::string, int> easy;
  for (const char* first : {"hills1", "montagne"}) {
    SCOPED_TRACE(first);
    const json level = embeddedLevel(first);
    const int e = level["maxTimeEasy"], n = level["maxTimeNormal"], h = level["maxTimeDifficult"];
    EXPECT_GE(h, 3);
    EXPECT_LT(h, n);
    EXPECT_LT(n, e);
    easy[first] = e;
  }
  EXPECT_GT(easy["montagne"], easy["hills1"]);
}

TEST(DesertMountainLevels, TheRefugeHoldsThePotionStore) {
  const json refuge = embeddedLevel("montagnebatisse");
  int stores = 0;
  for (const std::string& t : targets(refuge))
    if (t.rfind("store:Magic potions:", 0) == 0) ++stores;
  EXPECT_EQ(stores, 1);
}

TEST(DesertMountainLevels, TheBonusStagesAskThirtyFiveGoldAndShowTheirConsoles) {
  const std::pair<const char*, const char*> stages[] = {{"bonussnes", "prixsnes.png"},
                                                        {"bonussupergraphx", "prixsuper.png"}};
  for (const auto& [name, prize] : stages) shipped::expectBonusStage(name, prize);
}

// Every level name the world map, the worlds' links and the bonus stages can ask for.
TEST(ShippedLevels, EveryNameTheGameCanAskForExists) {
  const char* const names[] = {
      "bonusnes",         "bonusmd",     "bonusms",   "bonusneogeo", "bonuspc",  "bonussnes",
      "bonussupergraphx", "foretouest",  "foretnord", "foretsud",    "foretest", "village",
      "maison1",          "maison2",     "maison3",   "maison4",     "maison5",  "taverne",
      "villageboss",      "jungle",      "jungle2",   "jungle3",     "jungle4",  "jungleboss",
      "grotte",           "grotte2",     "grotte3",   "grotte4",     "hills1",   "montagne",
      "montagnebatisse",  "montagnetop", "chateau1"};
  for (const char* name : names) EXPECT_TRUE(platform::resourceExists(name)) << name;
}

TEST(DesertMountainArt, TheGroundIsFoundByNameAndItsSlopesFollowTheirDiagonal) {
  for (const char* name : {"desert", "mountain"}) {
    SCOPED_TRACE(name);
    const auto named = art::materialsNamed(name);
    ASSERT_TRUE(named.has_value());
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
}

TEST(DesertMountainArt, TheConsolesAreDrawnAtAnySize) {
  // The level's, the prize's, the map's and the story's sizes, and odd ones.
  const std::pair<int, int> sizes[] = {{32, 28}, {106, 77}, {150, 128}, {17, 15}, {301, 99}};
  for (art::Canvas (*draw)(int, int) : {artgen::desertConsole, artgen::mountainConsole})
    for (const auto& [width, height] : sizes) {
      SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
      const art::Canvas console = draw(width, height);
      ASSERT_EQ(console.width(), width);
      ASSERT_EQ(console.height(), height);
      int opaque = 0;
      for (const art::Rgba& p : console.pixels()) opaque += p.a == 255 ? 1 : 0;
      EXPECT_GT(opaque * 2, width * height);  // the design fills most of its box
    }
}

// Where a layer repeats, its last column runs on into its first no more abruptly than any two
// neighbouring columns inside it.
TEST(DesertMountainArt, ParallaxLayersRepeatWithoutASeam) {
  std::map<std::string, art::Canvas> layers;
  for (const artgen::Picture& p : artgen::desertPictures()) layers[p.name] = p.image;
  for (const artgen::Picture& p : artgen::mountainPictures()) layers[p.name] = p.image;
  for (const char* name : {"hillsciel", "hillsdunes", "hillsrochers", "montagneciel",
                           "montagnepics", "montagnesapins"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(layers.count(name), 1u);
    const art::Canvas& c = layers[name];
    int inside = 0;
    for (int x = 0; x + 1 < c.width(); ++x) inside = std::max(inside, columnsDiffer(c, x, x + 1));
    EXPECT_LE(columnsDiffer(c, c.width() - 1, 0), inside);
  }
}

}  // namespace
