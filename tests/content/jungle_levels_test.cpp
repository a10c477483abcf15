// The jungle world as shipped: its levels' titles, flags and music, the world's time budget on
// its first level, the heights that climb and the bottom that goes down, and its bonus stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ShippedLevel.h"

namespace {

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

}  // namespace
