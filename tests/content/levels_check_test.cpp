// The level checker over every embedded level: each one passes the checks the level compiler
// runs, reads through the real level reader at every difficulty, stands its hero on ground
// that is drawn, and the forest world has its levels with their titles and flags.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "content/ShippedLevel.h"
#include "levelc/Validate.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Resources.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Application.h"

namespace levels_check_test {
namespace {

using nlohmann::json;

// Every embedded level, by resource name: the resources that hold a level object.
const std::map<std::string, json>& embeddedLevels() {
  static const std::map<std::string, json> levels = [] {
    std::map<std::string, json> found;
    for (const std::string& name : platform::resourceNames()) {
      json parsed = json::parse(platform::readResourceText(name), nullptr, false);
      if (parsed.is_object() && parsed.contains("niveau") && parsed.contains("niveau2"))
        found[name] = std::move(parsed);
    }
    return found;
  }();
  return levels;
}

platform::Bitmap embeddedPicture(const std::string& name) {
  return platform::Bitmap::fromPng(platform::openResource(name));
}

// The resource name of an image reference ("Walk.png" -> "walk").
std::string pictureName(const std::string& reference) {
  std::string name = reference.substr(0, reference.rfind('.'));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool isBonusStage(const json& level) {
  std::string title = level["nom"];
  for (char& c : title) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return title.find("bonus") != std::string::npos;
}

std::size_t placedCount(const std::string& list) {
  return list.empty() ? 0 : shipped::split(list, ';').size();
}

// The checker's view of the embedded pictures and levels.
levelcheck::Lookups embeddedLookups() {
  levelcheck::Lookups lookups;
  lookups.picture = [](const std::string& name) -> std::optional<levelcheck::PictureSize> {
    if (!platform::resourceExists(name)) return std::nullopt;
    const platform::Bitmap picture = embeddedPicture(name);
    return levelcheck::PictureSize{picture.width(), picture.height()};
  };
  lookups.level = [](const std::string& name) { return embeddedLevels().count(name) > 0; };
  lookups.tops = [](const std::string& name) -> std::optional<levelcheck::ColumnTops> {
    if (!platform::resourceExists(name)) return std::nullopt;
    const platform::Bitmap picture = embeddedPicture(name);
    return levelcheck::columnTops(picture.width(), picture.height(), [&](int x, int y) {
      return platform::alphaOf(picture.pixel(x, y));
    });
  };
  return lookups;
}

TEST(LevelsCheck, EveryEmbeddedLevelPassesTheChecker) {
  ASSERT_FALSE(embeddedLevels().empty());
  const levelcheck::Lookups lookups = embeddedLookups();
  for (const auto& [name, level] : embeddedLevels())
    for (const std::string& fault : levelcheck::checkLevel(level, lookups))
      ADD_FAILURE() << name << ": " << fault;
}

TEST(LevelsCheck, EveryWorldHasTheConsoleAndTheExitToTheMapInOneLevel) {
  int worlds = 0;
  for (const std::string& first : levelcheck::worldFirstLevels()) {
    if (embeddedLevels().count(first) == 0) continue;
    ++worlds;
    for (const std::string& fault : levelcheck::checkWorld(first, embeddedLevels()))
      ADD_FAILURE() << fault;
  }
  EXPECT_GE(worlds, 1) << "not even the forest's first level is embedded";
}

TEST(LevelsCheck, EveryDoorHasItsWayBack) {
  for (const std::string& fault : levelcheck::checkDoors(embeddedLevels())) ADD_FAILURE() << fault;
}

TEST(LevelsCheck, TheForestHasItsLevelsWithTheirTitlesAndFlags) {
  struct Expected {
    const char* name;
    const char* title;
    const char* meteo;
    bool needConsole;
    const char* music;
  };
  const Expected forest[] = {
      {"foretouest", "West forest", "none", false, "AAPMusic01_Looped"},
      {"foretnord", "North forest", "none", false, "AAPMusic01_Looped"},
      {"foretsud", "South forest", "none", false, "AAPMusic01_Looped"},
      {"foretest", "East forest", "pluie", true, "BossTheme"},
      {"bonusnes", "Bonus stage", "none", false, "Sad-Town"},
  };
  for (const Expected& e : forest) {
    SCOPED_TRACE(e.name);
    ASSERT_EQ(embeddedLevels().count(e.name), 1u);
    const json& level = embeddedLevels().at(e.name);
    EXPECT_EQ(level["nom"], e.title);
    EXPECT_EQ(level["meteo"], e.meteo);
    EXPECT_EQ(level["night"], false);
    EXPECT_EQ(level["needConsole"], e.needConsole);
    EXPECT_EQ(level["musique"], e.music);
  }
  // The world's countdown starts from its first level's limits.
  const json& first = embeddedLevels().at("foretouest");
  EXPECT_GE(first["maxTimeDifficult"].get<int>(), 5);
  const json& bonus = embeddedLevels().at("bonusnes");
  EXPECT_EQ(bonus["width"], 6);
  EXPECT_EQ(bonus["height"], 25);
}

class LevelRead : public ::testing::TestWithParam<TDifficulte> {
 protected:
  platform::HeadlessHost host;
};

TEST_P(LevelRead, EveryLevelReadsThroughTheLevelReader) {
  for (const auto& [name, level] : embeddedLevels()) {
    SCOPED_TRACE(name);
    auto fenetre = std::make_unique<TfMain>();
    fenetre->difficulte = GetParam();
    ASSERT_NO_THROW(fenetre->chargerNiveau(name));
    EXPECT_EQ(fenetre->lblNomNiveau->text(), level["nom"].get<std::string>());
    // The specials are built last: all of them are there, so the read ran to its end.
    EXPECT_EQ(fenetre->recSpeciaux->childCount() + fenetre->recSpeciaux2->childCount(),
              placedCount(level["niveau"]["speciaux"]) + placedCount(level["niveau2"]["speciaux"]));
    if (isBonusStage(level)) continue;
    const platform::Bitmap front = embeddedPicture(pictureName(level["niveau"]["decorImage"]));
    EXPECT_EQ(fenetre->layNiveau->width(), front.width());
    EXPECT_EQ(fenetre->layNiveau->height(), front.height());
  }
}

INSTANTIATE_TEST_SUITE_P(AtEveryDifficulty, LevelRead,
                         ::testing::Values(TDifficulte::facile, TDifficulte::normal,
                                           TDifficulte::difficile));

// Where the hero's feet rest on an invisible platform, the plane's picture shows ground. The
// outermost 2 pixels of a floor's right end are not asked for (the planks' ends are rounded off
// there), nor half the hero's hit box at its left end, where a rising slope ends in the floor's
// corner. A slope holds the hero by the left edge of his hit box while his feet are drawn at its
// middle: its surface is looked for there.
std::vector<std::string> undrawnGround(const json& level, const char* plane) {
  std::vector<std::string> faults;
  const std::string list = level[plane]["plateformes"];
  if (list.empty()) return faults;
  const platform::Bitmap picture = embeddedPicture(pictureName(level[plane]["decorImage"]));
  const int feet = std::stoi(shipped::split(level["playerHitBox"].get<std::string>(), ':')[2]) / 2;
  for (const std::string& item : shipped::split(list, ';')) {
    const auto fields = shipped::split(item, ':');
    const json& element = level["plateformElement"][std::stoul(fields[0])];
    if (element["image"] != "") continue;  // a visible platform carries its own picture
    const int width = element["width"], height = element["height"], style = element["style"];
    const int x = std::stoi(fields[2]) * 32, y = std::stoi(fields[1]) * 32 - height;
    const bool slope = style == 1 || style == 2;
    for (int d = slope ? 2 : feet; d < width - 2; d += 3) {
      // The surface under the hero's feet: flat, falling (descend) or rising (monte).
      const int surface = style == 1 ? y + d : style == 2 ? y + height - d : y;
      const int under = slope ? x + d + feet : x + d;
      // Ground at the surface; on a slope, where no scenery stands, nothing just above it.
      if ((picture.pixel(under, surface) >> 24) == 0 ||
          (slope && (picture.pixel(under, surface - 3) >> 24) != 0)) {
        faults.push_back(std::string(plane) + " platform " + item + ": ground not drawn at x " +
                         std::to_string(under) + ", y " + std::to_string(surface));
        break;
      }
    }
  }
  return faults;
}

TEST(LevelsGround, TheHeroStandsOnWhatHeSees) {
  for (const auto& [name, level] : embeddedLevels()) {
    if (isBonusStage(level)) continue;
    for (const char* plane : {"niveau", "niveau2"})
      for (const std::string& fault : undrawnGround(level, plane))
        ADD_FAILURE() << name << ": " << fault;
  }
}

// ---------------------------------------------------------------------------------------------
// Rules of play every shipped level keeps.

TEST(LevelsCheck, NothingHurtsAnIdleHeroAtTheStart) {
  const levelcheck::Lookups lookups = embeddedLookups();
  for (const auto& [name, level] : embeddedLevels())
    for (const std::string& fault : levelcheck::checkIdleStart(level, lookups))
      ADD_FAILURE() << name << ": " << fault;
}

// A level started at 1920 x 1080 in a window of its own (a room before it would have shrunk the
// play area), with three lives and no points.
struct StartedLevel {
  StartedLevel(const std::string& name, TDifficulte difficulte) {
    app.show(*window);
    app.resize(1920, 1080);
    window->layZoneJeu->setVisible(true);
    window->difficulte = difficulte;
    window->initialiserFrame();
    window->nomNiveau = name;
    window->nbVie = 3;
    window->nbPoints = 0;
    window->changerNiveau(name, -1, -1, 1);
  }
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> window = std::make_unique<TfMain>();
};

// The same through the real play loop, at the hardest difficulty: a hero left alone at every
// level's start scores nothing (nothing scores without the player) and is not hurt.
TEST(LevelsCheck, AnIdleHeroScoresNothingAndIsNotHurt) {
  for (const auto& [name, level] : embeddedLevels()) {
    if (isBonusStage(level)) continue;
    SCOPED_TRACE(name);
    StartedLevel started(name, TDifficulte::difficile);
    TfMain& window = *started.window;
    const float energy = window.nbEnergie;
    started.host.advance(started.app, levelcheck::kIdleStartSeconds * 1000);
    ASSERT_EQ(window.nbVie, 3) << "the level did not play";
    EXPECT_EQ(window.nbPoints, 0) << "the score rose by itself";
    EXPECT_GE(window.nbEnergie, energy) << "the hero was hurt";
  }
}

TEST(LevelsCheck, EveryWorldUsesTheBackPlane) {
  for (const std::string& first : levelcheck::worldFirstLevels())
    for (const std::string& fault : levelcheck::checkWorldBackPlane(first, embeddedLevels()))
      ADD_FAILURE() << fault;
}

// A level's opening screen: the window as the level starts.
platform::Bitmap openingScreen(const std::string& name) {
  StartedLevel started(name, TDifficulte::facile);
  return platform::render::snapshotBitmap(*started.window, 1920, 1080).value_or(platform::Bitmap());
}

// The share of two screens' pixels that are the same, read on every second pixel of every
// second row.
double sharedPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height() || a.isEmpty()) return 0;
  long long same = 0, all = 0;
  for (int y = 0; y < a.height(); y += 2)
    for (int x = 0; x < a.width(); x += 2, ++all) same += a.pixel(x, y) == b.pixel(x, y);
  return double(same) / double(all);
}

constexpr double kMostSharedPixels = 0.8;

// The pairs of levels whose openings share too many pixels, each "a b" with a < b.
std::set<std::string> openingsAlike(const std::vector<std::string>& names) {
  std::vector<platform::Bitmap> screens;
  for (const std::string& name : names) screens.push_back(openingScreen(name));
  std::set<std::string> alike;
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      if (sharedPixels(screens[i], screens[j]) > kMostSharedPixels)
        alike.insert(names[i] + " " + names[j]);
  return alike;
}

TEST(LevelsCheck, EveryLevelOpensOnItsOwnScreen) {
  std::vector<std::string> names;
  for (const auto& [name, level] : embeddedLevels())
    if (!isBonusStage(level)) names.push_back(name);
  for (const std::string& pair : openingsAlike(names))
    ADD_FAILURE() << pair << ": the openings share more than " << kMostSharedPixels * 100
                  << " % of their pixels";
}

// The check itself: a level and its copy open alike; two levels of one world that differ do not.
TEST(LevelsCheck, TwoLevelsOpeningAlikeAreFound) {
  platform::registerResource("jungleboss2", platform::readResourceText("jungleboss"));
  EXPECT_EQ(openingsAlike({"jungleboss", "jungleboss2", "village"}),
            std::set<std::string>{"jungleboss jungleboss2"});
  platform::clearRegisteredResources();
}

}  // namespace
}  // namespace levels_check_test
