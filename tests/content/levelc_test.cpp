// The level compiler's parts: the ground derived from a grid, the faults a source can have,
// and the checker finding what would stop a level from reading or being played.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/TempFolder.h"
#include "levelc/Compiler.h"
#include "levelc/Geometry.h"
#include "levelc/LevelSource.h"
#include "levelc/Pictures.h"
#include "levelc/Validate.h"

namespace {

using levelc::Piece;
using nlohmann::json;

// ---------------------------------------------------------------------------------------------
// Ground

struct GroundCase {
  const char* what;
  std::vector<std::string> rows;
  bool borders;
  std::vector<Piece> floors, slopesUp, slopesDown, walls;
};

TEST(LevelcGround, GridsGiveTheirPlatformsSlopesAndWalls) {
  const GroundCase cases[] = {
      {"flat ground is one floor", {"....", "####"}, false, {{0, 2, 128, 32}}, {}, {}, {}},
      {"a step is a wall that starts 2 px under its surface and runs down the solid column",
       {"....", "..##", "####"},
       false,
       {{2, 2, 64, 32}, {0, 3, 64, 32}},
       {},
       {},
       {{2, 3, 32, 62}}},
      {"a rising chain is one square; the ground under it has no floor",
       {"...", "./#", "/##", "###"},
       false,
       {{2, 2, 32, 32}},
       {{0, 3, 64, 64}},
       {},
       {}},
      {"a falling chain is one square",
       {"\\..", "#\\.", "###"},
       false,
       {{2, 3, 32, 32}},
       {},
       {{0, 2, 64, 64}},
       {}},
      {"a pit has a wall on each side",
       {"#..#", "#..#"},
       false,
       {{0, 1, 32, 32}, {3, 1, 32, 32}},
       {},
       {},
       {{0, 2, 32, 62}, {3, 2, 32, 62}}},
      {"planks are floors without walls",
       {"....", ".==.", "...."},
       false,
       {{1, 2, 64, 32}},
       {},
       {},
       {}},
      {"borders close both sides over the level's height",
       {"..", "##"},
       true,
       {{0, 2, 64, 32}},
       {},
       {},
       {{-1, 2, 32, 64}, {2, 2, 32, 64}}},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.what);
    const levelc::Ground ground = levelc::deriveGround(levelc::Grid(c.rows), c.borders);
    EXPECT_EQ(ground.floors, c.floors);
    EXPECT_EQ(ground.slopesUp, c.slopesUp);
    EXPECT_EQ(ground.slopesDown, c.slopesDown);
    EXPECT_EQ(ground.walls, c.walls);
  }
}

TEST(LevelcGround, WallsOfStepsRunDownSoTheyNeverBounce) {
  // A one-cell step and a one-cell ledge: walls reach down through the ground below.
  const levelc::Ground ground =
      levelc::deriveGround(levelc::Grid({"......", ".#..#.", "######", "######"}), true);
  ASSERT_FALSE(ground.walls.empty());
  for (const Piece& wall : ground.walls) EXPECT_GT(wall.height, wall.width);
}

// Ceiling stone is stone whose underside a jump from below bounces off: one horizontal block per
// run over open cells. Plain stone, and ceiling stone resting on ground, give none; a run of one
// cell would give a square block, which does not bounce, and is a fault.
TEST(LevelcGround, CeilingStoneStopsAJumpFromBelow) {
  using levelc::Grid;
  EXPECT_EQ(levelc::deriveGround(Grid({"S%%%S", ".....", "#####"}), false).ceilings,
            (std::vector<Piece>{{1, 1, 96, 32}}));
  EXPECT_TRUE(levelc::deriveGround(Grid({"SSS", "...", "###"}), false).ceilings.empty());
  EXPECT_TRUE(levelc::deriveGround(Grid({"%%%", "###"}), false).ceilings.empty());
  EXPECT_TRUE(levelc::groundFaults(Grid({"S%%S", "....", "####"})).empty());
  EXPECT_EQ(levelc::groundFaults(Grid({"S%S", "...", "###"})).size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Sources

// Every picture a test level names, with its size.
levelc::PictureFolder testPictures() {
  levelc::PictureFolder pictures("");
  const std::map<std::string, std::pair<int, int>> sizes{
      {"tiles", {512, 32}},
      {"sky", {768, 432}},
      {"gem", {32, 16}},
      {"console", {32, 28}},
      {"sign", {32, 32}},
      {"idle", {768, 49}},
      {"idlegauche", {768, 49}},
      {"walk", {768, 49}},
      {"walkgauche", {768, 49}},
      {"run", {768, 49}},
      {"rungauche", {768, 49}},
      {"jump", {288, 49}},
      {"jumpgauche", {288, 49}},
      {"jumpend", {288, 49}},
      {"jumpendgauche", {288, 49}},
      {"sauterderriere", {96, 49}},
      {"sauterdevant", {96, 49}},
      {"hit", {384, 49}},
      {"hitgauche", {384, 49}},
      {"crouch", {576, 49}},
      {"crouchgauche", {576, 49}},
      {"playerattaque1", {480, 49}},
      {"playerattaque1gauche", {480, 49}},
      {"playerattaque2", {576, 49}},
      {"playerattaque2gauche", {576, 49}},
      {"playerattaqueair", {480, 49}},
      {"playerattaqueairgauche", {480, 49}},
      {"death", {576, 49}},
      {"deathgauche", {576, 49}},
      {"dustjump", {480, 49}},
      {"dustland", {576, 49}},
  };
  for (const auto& [name, size] : sizes)
    pictures.add(name, art::Canvas(size.first, size.second, art::rgb(0x336699)));
  // A parallax ridge: clear over its top 100 rows, opaque below.
  art::Canvas ridge(768, 200);
  for (int y = 100; y < 200; ++y)
    for (int x = 0; x < 768; ++x) ridge.set(x, y, art::rgb(0x558844));
  pictures.add("ridge", ridge);
  return pictures;
}

const char* kHeader = R"(title = Test
time = 5 4 3
tiles = tiles.png tiles.png
layer = sky.png 0 0
def d bonus image=gem.png count=2
def K enemy image=console.png pv=-1
def X special image=sign.png end to=map message="Home"
def > special image=sign.png to=other message="Next"
)";

// A 24 x 14 level: ground on the last row, the hero at column 1, then `row12` above the ground.
std::string testSource(const std::string& row12 = ".@..d..K..X..>") {
  std::string text = kHeader;
  text += "plan1:\n";
  for (int r = 0; r < 12; ++r) text += std::string(24, '.') + "\n";
  text += row12 + "\n" + std::string(24, '#') + "\nend\n";
  return text;
}

levelc::CompiledLevel compile(const std::string& text, levelc::PictureFolder& pictures) {
  return levelc::compileLevel(levelc::parseLevelSource("test", text, "."), pictures);
}

TEST(LevelcSource, AnElementRestsOnItsCellAndTheHeroStartsAboveHisCell) {
  levelc::PictureFolder pictures = testPictures();
  const levelc::CompiledLevel level = compile(testSource(), pictures);
  EXPECT_EQ(level.level["niveau"]["bonus"], "0:13:4");  // bottom on the cell's bottom line
  EXPECT_EQ(level.level["niveau"]["ennemis"], "0:13:7");
  EXPECT_EQ(level.level["playerStartPosX"], 1);
  EXPECT_EQ(level.level["playerStartPosY"], 11);  // feet in row 12, dropped from a row above
  EXPECT_EQ(level.level.size(), 55u);
  EXPECT_TRUE(level.level["tileSize"].is_number_integer());
  EXPECT_TRUE(level.level["maxTimeEasy"].is_number_integer());
  EXPECT_EQ(level.level["niveau"]["decorImage"], "test_plan1.png");
  EXPECT_EQ(level.plan1.width(), 24 * 32);
  EXPECT_EQ(level.plan1.height(), 14 * 32);
  EXPECT_TRUE(level.plan2.width() == 0);
}

// The back plane is drawn half a tile higher than the front one: its last row of tiles is laid
// again under its picture, so nothing behind shows along its bottom edge.
TEST(LevelcSource, TheBackPlaneContinuesBelowItsPicture) {
  levelc::PictureFolder pictures = testPictures();
  std::string text = testSource();
  text += "plan2:\n";
  for (int r = 0; r < 12; ++r) text += std::string(24, '.') + "\n";
  text += std::string(24, '.') + "\n" + std::string(20, '#') + "....\nend\n";
  const levelc::CompiledLevel level = compile(text, pictures);
  ASSERT_EQ(level.skirt2.width(), level.plan2.width());
  ASSERT_EQ(level.skirt2.height(), 32);
  for (int x : {0, 300, 639, 640, 700})
    EXPECT_EQ(level.skirt2.at(x, 5), level.plan2.at(x, 14 * 32 - 32 + 5)) << x;
  EXPECT_EQ(level.skirt2.at(700, 5).a, 0) << "a pit stays open";
  const json& decor = level.level["decorElement"];
  ASSERT_EQ(decor.size(), 1u);
  EXPECT_EQ(decor[0]["image"], "test_plan2_skirt.png");
  EXPECT_EQ(level.level["niveau2"]["decor"], "0:15:0");  // top on the picture's bottom line
  EXPECT_EQ(level.level["niveau"]["decor"], "");
  EXPECT_NE(pictures.picture("test_plan2_skirt"), nullptr);
}

// Slopes hold the hero by the left edge of his hit box ("37:1:25:49") and his feet are drawn 12
// px right of it: the painted surface over each column is where feet drawn there stand.
TEST(LevelcSource, SlopesArePaintedWhereTheHerosFeetStand) {
  levelc::PictureFolder pictures = testPictures();
  // A hill on the ground row: a rising slope in column 1, its top over columns 2 and 3, a
  // falling slope in column 4. The ground's top is at y 416, the hill's at 384. Further on, a
  // hill two cells high, whose slopes take two cells each.
  std::string text = kHeader;
  text += "plan1:\n";
  for (int r = 0; r < 10; ++r) text += std::string(24, '.') + "\n";
  text += "......@....d....K..X....\n";
  text += "............/#\\.........\n";
  text += "./##\\....../###\\........\n";
  text += std::string(24, '#') + "\nend\n";
  const levelc::CompiledLevel level = compile(text, pictures);
  const levelcheck::ColumnTops tops =
      levelcheck::columnTops(level.plan1.width(), level.plan1.height(),
                             [&](int x, int y) { return level.plan1.at(x, y).a; });
  constexpr int kHillTop = 12 * 32, kGroundTop = 13 * 32;
  // The surface under feet drawn at x: the slopes' rule for a hit box whose left edge is x - 12.
  const auto underFeet = [](int x) {
    const int left = x - 12;
    if (left >= 32 && left < 64) return kGroundTop - (left - 32);        // rising in column 1
    if (left >= 64 && left < 128) return kHillTop;                       // over columns 2 and 3
    if (left >= 128 && left < 160) return kHillTop + (left - 128);       // falling in column 4
    if (left >= 352 && left < 416) return kGroundTop - (left - 352);     // rising in 11 and 12
    if (left >= 416 && left < 448) return kHillTop - 32;                 // over column 13
    if (left >= 448 && left < 512) return kHillTop - 32 + (left - 448);  // falling in 14, 15
    return kGroundTop;
  };
  const auto grass = [](art::Rgba c) { return c.g > c.r; };
  for (int x = 8; x < 540; ++x) {
    const int top = tops[std::size_t(x)];
    EXPECT_NEAR(top, underFeet(x), 1) << "x " << x;
    EXPECT_TRUE(grass(level.plan1.at(x, top))) << "no grass on the surface at x " << x;
    for (int y = top + 12; y < level.plan1.height(); ++y)
      if (grass(level.plan1.at(x, y)))
        ADD_FAILURE() << "grass inside the ground at " << x << ", " << y;
  }
}

TEST(LevelcSource, FaultsOfASourceAreNamed) {
  struct Case {
    std::string text;
    const char* message;
  };
  std::string noStart = testSource("....d");
  std::string unclosed = testSource();
  unclosed.replace(unclosed.find("\"Home\""), 6, "\"Home");
  std::string slopeOverNothing = testSource();
  slopeOverNothing.replace(slopeOverNothing.find("plan1:\n") + 7, 1, "/");
  std::string smallBackPlane = testSource() + "plan2:\n....\n####\nend\n";
  std::string misspelt = testSource();
  misspelt.replace(misspelt.find("count=2"), 7, "cont=2");
  const Case cases[] = {
      {testSource(".@..q"), "\"q\" at column 4, row 12 has no definition"},
      {noStart, "no start"},
      {unclosed, "unclosed quote"},
      {slopeOverNothing, "has no ground under it"},
      {smallBackPlane, "plan2 is not the size of plan1"},
      {misspelt, "test.lvl:5: a bonus has no \"cont\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    levelc::PictureFolder pictures = testPictures();
    try {
      compile(c.text, pictures);
      ADD_FAILURE() << "compiled without a fault";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("test", 0), 0u) << "the level is not named";
    }
  }
}

// Includes that would never end, and text that is not UTF-8: the fault names the file and line.
TEST(LevelcSource, IncludeLoopsDevicesAndBrokenTextAreNamed) {
  TempFolder folder;
  folder.write("self.lvl", "title = Self\ninclude self.lvl\n");
  folder.write("a.lvl", "include one.kit\n");
  folder.write("one.kit", "# one\ninclude two.kit\n");
  folder.write("two.kit", "include one.kit\n");
  folder.write("device.lvl", "include /dev/zero\n");
  folder.write("folder.lvl", "include .\n");
  folder.write("latin1.lvl", "include latin1.kit\n");
  folder.write("latin1.kit", "# kit\n\ntitle = For\xEAt\n");
  folder.write("overlong.lvl", "title = \xC0\xAF\n");
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"self.lvl", "self.lvl:2: include self.lvl: the file includes itself"},
      {"a.lvl", "a.lvl:1: one.kit:2: two.kit:1: include one.kit: the file includes itself"},
      {"device.lvl", "device.lvl:1: cannot include /dev/zero: not a plain file"},
      {"folder.lvl", "not a plain file"},
      {"latin1.lvl", "latin1.lvl:1: latin1.kit:3: not UTF-8 text (byte 12)"},
      {"overlong.lvl", "overlong.lvl:1: not UTF-8 text (byte 9)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      levelc::readLevelSource(folder.file(c.file));
      ADD_FAILURE() << "read without a fault";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // UTF-8 text is read as it is.
  folder.write("utf8.lvl", "title = For\xC3\xAAt \xE2\x9C\x93\nplan1:\n@\n#\nend\n");
  EXPECT_EQ(levelc::readLevelSource(folder.file("utf8.lvl")).value("title"),
            "For\xC3\xAAt \xE2\x9C\x93");
}

// ---------------------------------------------------------------------------------------------
// Checker

class LevelcChecker : public ::testing::Test {
 protected:
  void SetUp() override {
    level = json::parse(compile(testSource(), pictures).level.dump());
    lookups.picture = [this](const std::string& name) -> std::optional<levelcheck::PictureSize> {
      const art::Canvas* picture = pictures.picture(name);
      if (picture == nullptr) return std::nullopt;
      return levelcheck::PictureSize{picture->width(), picture->height()};
    };
    lookups.level = [](const std::string& name) { return name == "test" || name == "other"; };
    lookups.tops = [this](const std::string& name) -> std::optional<levelcheck::ColumnTops> {
      const art::Canvas* picture = pictures.picture(name);
      if (picture == nullptr) return std::nullopt;
      return levelcheck::columnTops(picture->width(), picture->height(),
                                    [&](int x, int y) { return picture->at(x, y).a; });
    };
  }

  levelc::PictureFolder pictures = testPictures();
  json level;
  levelcheck::Lookups lookups;
};

TEST_F(LevelcChecker, ASoundLevelHasNoFault) {
  EXPECT_EQ(levelcheck::checkLevel(level, lookups), std::vector<std::string>{});
}

TEST_F(LevelcChecker, FindsWhatWouldStopTheLevel) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"a time limit of an hour", [](json& l) { l["maxTimeEasy"] = 60; },
       "\"maxTimeEasy\" is 60 minutes, outside 0 to 59"},
      {"a negative time limit", [](json& l) { l["maxTimeDifficult"] = -1; }, "outside 0 to 59"},
      {"a fraction for an integer", [](json& l) { l["tileSize"] = 32.5; },
       "\"tileSize\" has the wrong type"},
      {"a key left out", [](json& l) { l.erase("musique"); }, "\"musique\" is missing"},
      {"an item key left out", [](json& l) { l["bonusElement"][0].erase("point"); },
       "bonusElement[0].\"point\" is missing"},
      {"an index past its array", [](json& l) { l["niveau"]["bonus"] = "1:13:4"; },
       "index \"1\" is outside bonusElement"},
      {"a negative index", [](json& l) { l["niveau2"]["speciaux"] = "-1:13:4"; },
       "outside specialElement"},
      {"a short placement", [](json& l) { l["niveau"]["bonus"] = "0:13"; }, "fewer than three"},
      {"a bad random column", [](json& l) { l["niveau"]["ennemis"] = "0:13:r(2,x)"; },
       "column \"r(2,x)\""},
      {"a missing picture", [](json& l) { l["bonusElement"][0]["image"] = "lost.png"; },
       "picture \"lost.png\" does not exist"},
      {"a strip that does not cut", [](json& l) { l["bonusElement"][0]["count"] = 3; },
       "does not cut into 3 frames"},
      {"a hero strip with the wrong frames", [](json& l) { l["player-idle"] = "hit.png"; },
       "is not 8 frames of 96 x 49"},
      {"a target naming no level",
       [](json& l) { l["specialElement"][1]["niveauSuivant"] = "nowhere"; }, "names no level"},
      {"a teleport short of a field",
       [](json& l) { l["specialElement"][1]["niveauSuivant"] = "goto:1:2"; }, "not well formed"},
      {"a level target with a word for a cell",
       [](json& l) { l["specialElement"][1]["niveauSuivant"] = "other;a;2;1"; }, "not well formed"},
      {"a message that reads as a hit box",
       [](json& l) { l["specialElement"][1]["message"] = "Go: now"; }, "contains \":\""},
      {"an exit without a message", [](json& l) { l["specialElement"][1]["message"] = ""; },
       "can never be used"},
      {"a path without its duration", [](json& l) { l["ennemiElement"][0]["path"] = "0:0;32:0"; },
       "without \"durationPath\""},
      {"a tile past the tile set",
       [](json& l) {
         l["plateformElement"].push_back({{"width", 64},
                                          {"height", 32},
                                          {"style", 0},
                                          {"image", "1:17"},
                                          {"animation", "none"}});
       },
       "tile \"17\" is not in the tile set"},
      {"an unknown weather", [](json& l) { l["meteo"] = "sunny"; }, "not a known weather"},
      {"a level smaller than the screen", [](json& l) { l["niveau"]["decorImage"] = "sign.png"; },
       "smaller than 768 x 432"},
      {"a width the game does not read", [](json& l) { l["width"] = 5000; },
       "\"width\" is 5000, outside 0 to 4096"},
      {"a negative height", [](json& l) { l["height"] = -1; },
       "\"height\" is -1, outside 0 to 4096"},
      {"a bonus stage two billion wide",
       [](json& l) {
         l["nom"] = "Bonus test";
         l["width"] = 2000000000;
       },
       "\"width\" is 2000000000, outside 0 to 256 for a bonus stage"},
      {"a store whose title has no panel",
       [](json& l) { l["specialElement"][1]["niveauSuivant"] = "store:Bakery:Fresh bread"; },
       "the store \"Bakery\" is none of the three"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json spoilt = level;
    c.spoil(spoilt);
    const std::vector<std::string> faults = levelcheck::checkLevel(spoilt, lookups);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.message), std::string::npos) << faults[0];
  }
}

// The test level is 448 px high with its ground 32 px from the bottom: on the smallest view
// (240 rows, the level's bottom on the view's bottom) the ground starts at row 208. The ridge
// picture starts 100 rows below its posY.
TEST_F(LevelcChecker, AParallaxLayerMustShowAtTheSmallestView) {
  struct Layer {
    const char* image;
    int posY;
    bool foreground = false;
    bool continueY = false;
  };
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    const char* fault;  // nullptr: sound
  };
  const Case cases[] = {
      {"a ridge rising above the ground", {{"sky.png", 0}, {"ridge.png", 80}}, nullptr},
      {"a ridge 2 rows into the ground (its top at 210)",
       {{"sky.png", 0}, {"ridge.png", 110}},
       "scrollings[1] (\"ridge.png\", posY 110) is hidden at the smallest view, 320 x 240"},
      {"a ridge showing 15 rows above the ground",
       {{"sky.png", 0}, {"ridge.png", 93}},
       "scrollings[1]"},
      {"a ridge hidden behind the next one (10 rows shown)",
       {{"sky.png", 0}, {"ridge.png", 40}, {"ridge.png", 50}},
       "scrollings[1]"},
      {"a sky hidden behind a full picture in front of it",
       {{"sky.png", 0}, {"sky.png", 0}},
       "scrollings[0]"},
      {"a front layer needs only the view: 20 rows over the ground",
       {{"sky.png", 0}, {"ridge.png", 120, true}},
       nullptr},
      {"a front layer below the view", {{"sky.png", 0}, {"ridge.png", 130, true}}, "scrollings[1]"},
      {"a back layer does not hide a front one",
       {{"ridge.png", 60, true}, {"sky.png", 0}},
       nullptr},
      {"a layer that repeats vertically fills the view",
       {{"ridge.png", 300, false, true}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json changed = level;
    changed["scrollings"] = json::array();
    for (const Layer& l : c.layers)
      changed["scrollings"].push_back({{"image", l.image},
                                       {"vitesse", 0.5},
                                       {"posY", l.posY},
                                       {"foreground", l.foreground},
                                       {"continueY", l.continueY}});
    const std::vector<std::string> faults = levelcheck::checkLevel(changed, lookups);
    if (c.fault == nullptr) {
      EXPECT_EQ(faults, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
  }
}

TEST_F(LevelcChecker, AcceptsEveryTargetForm) {
  for (const char* target : {"", "none", "MAP", "other", "Other;13;8;1", "goto:6:4:2",
                             "store:Food:Taste my fresh products !|They are the best !",
                             "store:BLACK-SMITH:Good steel", "store:Magic potions:For every ill"}) {
    SCOPED_TRACE(target);
    json changed = level;
    changed["specialElement"][1]["niveauSuivant"] = target;
    EXPECT_EQ(levelcheck::checkLevel(changed, lookups), std::vector<std::string>{});
  }
}

TEST_F(LevelcChecker, AWorldNeedsTheConsoleAndTheMapExitInTheSameLevel) {
  // "test" holds the console, "map" exit and a sign to "other"; "other" leads back.
  json other = level;
  other["niveau"]["ennemis"] = "";
  other["niveau"]["speciaux"] = "1:13:13";
  other["specialElement"][1]["niveauSuivant"] = "test";
  EXPECT_TRUE(levelcheck::checkWorld("test", {{"test", level}, {"other", other}}).empty());

  // The console in the first level, the exit to the map in the next: the console is lost on
  // the way, so the world can never be finished.
  json first = level;
  first["niveau"]["speciaux"] = "1:13:13";
  json last = level;
  last["niveau"]["ennemis"] = "";
  EXPECT_EQ(levelcheck::checkWorld("test", {{"test", first}, {"other", last}}).size(), 1u);
  // A world whose first level is missing is not finished either.
  EXPECT_EQ(levelcheck::checkWorld("nowhere", {{"test", level}}).size(), 1u);
}

TEST_F(LevelcChecker, EveryDoorHasAWayBackToTheCellInFrontOfIt) {
  // "test" has a door at column 13 (its foot on line 13) into "other", in front of other's
  // door at column 5; what other's door leads to decides whether the doors pair up.
  auto withDoor = [&](const std::string& target, const std::string& place) {
    json l = level;
    l["specialElement"][1]["niveauSuivant"] = target;
    l["niveau"]["speciaux"] = "1:" + place;
    return l;
  };
  const json test = withDoor("other;4;11;1", "13:13");
  struct Case {
    const char* what;
    const char* back;   // the target of other's door
    const char* place;  // its place, "row:column"
    std::size_t faults;
  };
  const Case cases[] = {
      {"the door back leads in front of the door", "test;12;11;1", "13:5", 0},
      {"the way back is the level's start", "test", "13:5", 1},
      {"the way back lands far along the street", "test;30;11;1", "13:5", 1},
      {"the way back lands on the other plane", "test;12;11;2", "13:5", 1},
      {"the way back lands high above the door", "test;12;2;1", "13:5", 1},
      {"the door back stands away from where the hero comes in", "test;12;11;1", "13:20", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto faults =
        levelcheck::checkDoors({{"test", test}, {"other", withDoor(c.back, c.place)}});
    ASSERT_EQ(faults.size(), c.faults) << ::testing::PrintToString(faults);
    for (const std::string& f : faults)
      EXPECT_NE(f.find("has no door back"), std::string::npos) << f;
  }
}

// Nothing hurts a hero who does nothing at the start for five seconds. The test level starts him
// at column 1 (his body 69 to 94 px across), feet on the ground line at 416 px; each case places
// one enemy, a 32 x 32 sign, in one of the enemy lists.
TEST_F(LevelcChecker, NothingReachesAnIdleHeroInHisFirstFiveSeconds) {
  struct Case {
    const char* what;
    json enemy;         // keys that differ from a still creature of 1 hit point
    const char* list;   // the placement list
    const char* place;  // "row:column"
    bool hurts;
  };
  const Case cases[] = {
      {"a creature walking onto the start",
       {{"deplacement", "x:2:-5:linear:In:noloop:noautoreverse"}},
       "ennemis",
       "13:6",
       true},
      {"the same creature at hard only",
       {{"deplacement", "x:2:-5:linear:In:noloop:noautoreverse"}},
       "ennemisDifficile",
       "13:6",
       true},
      {"a creature walking away",
       {{"deplacement", "x:2:5:linear:In:noloop:noautoreverse"}},
       "ennemis",
       "13:6",
       false},
      {"a creature too slow to come within five seconds",
       {{"deplacement", "x:20:-5:linear:In:noloop:noautoreverse"}},
       "ennemis",
       "13:6",
       false},
      {"a bat whose path sweeps the start",
       {{"path", "0:0;-150:-20"}, {"durationPath", 6}},
       "ennemisNormal",
       "12:6",
       true},
      {"a creature anywhere along a random span", {}, "ennemis", "13:r(1,4)", true},
      {"spikes where he stands", {{"pv", -2}}, "ennemis", "13:2", true},
      {"spikes two cells away", {{"pv", -2}}, "ennemis", "13:4", false},
      {"the console where he stands", {{"pv", -1}}, "ennemis", "13:2", false},
      {"rising water that reaches him in five seconds",
       {{"pv", -3},
        {"hitBox", "0:4:768:28"},
        {"deplacement", "y:5:-55:linear:InOut:noloop:noautoreverse"}},
       "ennemis",
       "60:0",
       true},
      {"rising water that climbs 70 px in five seconds",
       {{"pv", -3},
        {"hitBox", "0:4:768:28"},
        {"deplacement", "y:120:-53:linear:InOut:noloop:noautoreverse"}},
       "ennemis",
       "60:0",
       false},
      {"barrels thrown onto the start",
       {{"path", "baril"}, {"durationPath", 1}},
       "ennemis",
       "6:1",
       true},
      {"barrels thrown far ahead",
       {{"path", "baril"}, {"durationPath", 1}},
       "ennemis",
       "6:12",
       false},
  };
  pictures.add("barilexplose", art::Canvas(32, 32));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json l = level;
    json enemy = l["ennemiElement"][0];
    enemy["image1"] = "sign.png";
    enemy["count"] = 1;
    enemy["pv"] = 1;
    if (c.enemy.is_object()) enemy.update(c.enemy);
    l["ennemiElement"].push_back(enemy);
    l["niveau"]["ennemis"] = "0:13:7";  // the console stays where it was
    l["niveau"][c.list] =
        (std::string(c.list) == "ennemis" ? "0:13:7;" : "") + std::string("1:") + c.place;
    ASSERT_EQ(levelcheck::checkLevel(l, lookups), std::vector<std::string>{});
    const auto faults = levelcheck::checkIdleStart(l, lookups);
    ASSERT_EQ(faults.size(), c.hurts ? 1u : 0u) << ::testing::PrintToString(faults);
    if (c.hurts) {
      EXPECT_NE(faults[0].find(std::string("niveau.") + c.list), std::string::npos);
    }
  }
  EXPECT_EQ(levelcheck::checkIdleStart(level, lookups), std::vector<std::string>{});
}

// Every world uses the back plane somewhere: one of the levels its exits reach has a platform on
// plane 2.
TEST_F(LevelcChecker, EveryWorldHasABackPlaneSomewhere) {
  json other = level;
  other["niveau"]["speciaux"] = "1:13:13";
  other["specialElement"][1]["niveauSuivant"] = "test";
  EXPECT_EQ(levelcheck::checkWorldBackPlane("test", {{"test", level}, {"other", other}}).size(),
            1u);
  other["niveau2"]["plateformes"] = "0:14:0";
  EXPECT_EQ(levelcheck::checkWorldBackPlane("test", {{"test", level}, {"other", other}}),
            std::vector<std::string>{});
  // A back plane in a level the world never reaches does not count.
  EXPECT_EQ(levelcheck::checkWorldBackPlane("test", {{"test", level}, {"elsewhere", other}}).size(),
            1u);
}

}  // namespace
