// The castle world as shipped: its one level in the rain with the world's time budget, the
// boss theme's trigger standing before the dark lord, the barrel thrower, the console and the
// exit to the map in the same level; and its bonus stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ShippedLevel.h"
#include "platform/core/Resources.h"

namespace {

using shipped::embeddedLevel;
using shipped::json;
using shipped::split;

// The column of the first front-plane placement in `list` whose element passes `wanted`.
template <typename Wanted>
int columnOf(const json& level, const char* list, const char* elements, Wanted wanted) {
  for (const std::string& item : split(level["niveau"][list], ';')) {
    const auto fields = split(item, ':');
    if (fields.size() == 3 && wanted(level[elements][std::stoul(fields[0])]))
      return std::stoi(fields[2]);
  }
  return -1;
}

TEST(CastleLevels, TheCastleIsOneRainyLevelWithItsConsoleAndExit) {
  const json castle = embeddedLevel("chateau1");
  EXPECT_EQ(castle["nom"], "To the castle");
  EXPECT_EQ(castle["meteo"], "pluie");
  EXPECT_EQ(castle["night"], false);
  EXPECT_EQ(castle["musique"], "AAPMusic05_Looped");
  const int easy = castle["maxTimeEasy"], normal = castle["maxTimeNormal"],
            hard = castle["maxTimeDifficult"];
  EXPECT_LT(hard, normal);
  EXPECT_LT(normal, easy);
  EXPECT_GE(
      columnOf(castle, "ennemis", "ennemiElement", [](const json& e) { return e["pv"] == -1; }), 0);
  EXPECT_GE(
      columnOf(castle, "speciaux", "specialElement",
               [](const json& s) { return s["finNiveau"] == true && s["niveauSuivant"] == "map"; }),
      0);
}

TEST(CastleLevels, TheBossThemeStartsBeforeTheDarkLord) {
  const json castle = embeddedLevel("chateau1");
  const int music = columnOf(castle, "speciaux", "specialElement",
                             [](const json& s) { return s["musique"] == true; });
  // The boss: the enemy that takes the most blows.
  int most = 0;
  for (const json& e : castle["ennemiElement"]) most = std::max(most, e["pv"].get<int>());
  const int boss =
      columnOf(castle, "ennemis", "ennemiElement", [&](const json& e) { return e["pv"] == most; });
  ASSERT_GE(music, 0);
  ASSERT_GE(boss, 0);
  EXPECT_GE(most, 5);
  EXPECT_LT(music, boss - 4);  // the theme is playing before he comes into view
}

TEST(CastleLevels, ABarrelThrowerStandsAboveThePath) {
  const json castle = embeddedLevel("chateau1");
  int throwers = 0;
  for (const std::string& item : split(castle["niveau"]["ennemis"], ';')) {
    const auto fields = split(item, ':');
    const json& e = castle["ennemiElement"][std::stoul(fields[0])];
    if (e["path"] != "baril") continue;
    ++throwers;
    // Barrels drop six rows below the thrower onto the ground at row 12: he stands well above
    // the path, yet low enough for them to reach it.
    const int line = std::stoi(fields[1]);
    EXPECT_GE(line, 4);
    EXPECT_LE(line, 6);
  }
  EXPECT_EQ(throwers, 1);
  EXPECT_TRUE(platform::resourceExists("barilexplose"));
}

TEST(CastleLevels, TheBonusStageAsksThirtyFiveGoldAndShowsTheConsole) {
  shipped::expectBonusStage("bonusneogeo", "prixneogeo.png");
}

}  // namespace
