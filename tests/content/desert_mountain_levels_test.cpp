// The desert hills and the mountains as shipped: their levels' titles, weather, flags, music and
// exits, each world's time budget on its first level, the refuge's store, their bonus stages;
// and every level name the map, the worlds and the specials can ask for.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ShippedLevel.h"
#include "platform/core/Resources.h"

namespace {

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

}  // namespace
