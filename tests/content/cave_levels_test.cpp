// The cave world as shipped: its levels' titles, flags and music, the dark level, the world's
// time budget on its first level, the flood whose water stops under the exit, its bonus
// stage; and its art: the back plane's darker ground, the far wall that repeats both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "artgen/Picture.h"
#include "artlib/Tiles.h"
#include "content/ShippedLevel.h"

namespace {

using shipped::differ;
using shipped::embeddedLevel;
using shipped::exitRow;
using shipped::json;
using shipped::split;

TEST(CaveLevels, EachLevelHasItsTitleFlagsMusicAndExit) {
  struct Expected {
    const char* name;
    const char* title;
    bool night;
    const char* exitTo;
  };
  const Expected cave[] = {
      {"grotte4", "Cave entrance", false, "grotte"},
      {"grotte", "The cave", false, "grotte2"},
      {"grotte2", "Dark cave", true, "grotte3"},
      {"grotte3", "Flood", false, "map"},
  };
  for (const Expected& e : cave) {
    SCOPED_TRACE(e.name);
    const json level = embeddedLevel(e.name);
    EXPECT_EQ(level["nom"], e.title);
    EXPECT_EQ(level["meteo"], "none");
    EXPECT_EQ(level["night"], e.night);
    EXPECT_EQ(level["needConsole"], false);
    EXPECT_EQ(level["musique"], "AAPMusic06_Looped");
    EXPECT_GE(exitRow(level, e.exitTo), 0);
    // The cave's walls repeat as the view climbs: the far layer scrolls vertically too.
    ASSERT_FALSE(level["scrollings"].empty());
    EXPECT_TRUE(level["scrollings"][0]["continueY"].get<bool>());
  }
}

TEST(CaveLevels, TheFirstLevelCarriesTheWorldsTimeBudget) {
  const json first = embeddedLevel("grotte4");
  const int easy = first["maxTimeEasy"], normal = first["maxTimeNormal"],
            hard = first["maxTimeDifficult"];
  EXPECT_GE(hard, 8);
  EXPECT_LT(hard, normal);
  EXPECT_LT(normal, easy);
}

// The flood's waters are re-armed at the shaft's bottom (row 60) at every start but keep the stop
// each was given from its placement: its picture's top moved by its rows. Side by side they rise
// over the shaft's whole width, stop before they wet a hero standing at the exit on the top
// ledge, and leave a hero idle at the start dry for his first 5 s.
TEST(CaveLevels, TheFloodsWaterLeavesTheStartDryAndStopsUnderTheExit) {
  const json flood = embeddedLevel("grotte3");
  ASSERT_EQ(flood["height"].get<int>(), 60);
  int pictureHeight = 0;
  for (const artgen::Picture& p : artgen::cavePictures())
    if (p.name == "eaumontante") pictureHeight = p.image.height();
  ASSERT_GT(pictureHeight, 0);
  const int bottom = 60 * 32;
  const int exitFeet = exitRow(flood, "map") * 32;
  const int startFeet = (flood["playerStartPosY"].get<int>() + 1) * 32;
  int waters = 0, coveredTo = 0;
  for (const std::string& item : split(flood["niveau"]["ennemis"], ';')) {
    const auto fields = split(item, ':');
    const json& enemy = flood["ennemiElement"][std::stoul(fields[0])];
    if (enemy["pv"] != -3) continue;
    ++waters;
    const auto move = split(enemy["deplacement"], ':');
    ASSERT_GE(move.size(), 3u);
    EXPECT_EQ(move[0], "y");
    const auto hitBox = split(enemy["hitBox"], ':');
    ASSERT_EQ(hitBox.size(), 4u);
    const int crest = std::stoi(hitBox[1]);
    const int stop = std::stoi(fields[1]) * 32 - pictureHeight + std::stoi(move[2]) * 32;
    EXPECT_GT(stop + crest, exitFeet) << "the water reaches the exit";
    ASSERT_LT(stop, startFeet) << "the water never rises";
    const double pixelsPerSecond = double(bottom - stop) / std::stod(move[1]);
    EXPECT_GE((bottom + crest - startFeet) / pixelsPerSecond, 5.0) << "the start is flooded";
    const int left = std::stoi(fields[2]) * 32 + std::stoi(hitBox[0]);
    EXPECT_LE(left, coveredTo) << "a dry column";
    coveredTo = std::max(coveredTo, left + std::stoi(hitBox[2]));
  }
  EXPECT_GE(waters, 1);
  EXPECT_GE(coveredTo, flood["width"].get<int>() * 32) << "a dry column on the right";
}

TEST(CaveLevels, TheBonusStageAsksThirtyFiveGoldAndShowsTheConsole) {
  shipped::expectBonusStage("bonusmd", "prixmd.png");
}

TEST(CaveArt, TheGroundIsFoundByName) {
  for (const char* name : {"cave", "castle"}) {
    SCOPED_TRACE(name);
    const auto named = art::materialsNamed(name);
    ASSERT_TRUE(named.has_value());
    // The back plane is the darker one, so the plane the hero stands on reads first.
    const art::Rgba front = named->front.ground.base, back = named->back.ground.base;
    EXPECT_LT(back.r + back.g + back.b, front.r + front.g + front.b);
  }
}

// Where the far wall repeats, its last column runs on into its first, and its last row into
// its first, no more abruptly than neighbouring columns or rows inside it.
TEST(CaveArt, TheFarWallRepeatsBothWaysWithoutASeam) {
  art::Canvas wall;
  for (const artgen::Picture& p : artgen::cavePictures())
    if (p.name == "grottefond") wall = p.image;
  ASSERT_GT(wall.width(), 0);
  const int w = wall.width(), h = wall.height();
  auto columns = [&](int a, int b) {
    int n = 0;
    for (int y = 0; y < h; ++y) n += differ(wall.at(a, y), wall.at(b, y));
    return n;
  };
  auto rows = [&](int a, int b) {
    int n = 0;
    for (int x = 0; x < w; ++x) n += differ(wall.at(x, a), wall.at(x, b));
    return n;
  };
  int insideColumns = 0, insideRows = 0;
  for (int x = 0; x + 1 < w; ++x) insideColumns = std::max(insideColumns, columns(x, x + 1));
  for (int y = 0; y + 1 < h; ++y) insideRows = std::max(insideRows, rows(y, y + 1));
  EXPECT_LE(columns(w - 1, 0), insideColumns);
  EXPECT_LE(rows(h - 1, 0), insideRows);
}

}  // namespace
