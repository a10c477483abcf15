// The village world as the game ships it: its levels with their titles, flags and music, the
// time budget on the first level only, rooms without parallax, the three stores, and the
// console with the way to the map in the lord's manor.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/ShippedLevel.h"
#include "platform/core/Resources.h"

namespace {

using shipped::embeddedLevel;
using shipped::json;

// The targets of the specials a level places on either plane.
std::set<std::string> placedTargets(const json& level) {
  std::set<std::string> targets;
  for (const char* plane : {"niveau", "niveau2"}) {
    const std::string list = level[plane]["speciaux"];
    std::size_t start = 0;
    while (start < list.size()) {
      const std::size_t end = std::min(list.find(';', start), list.size());
      const std::size_t index = std::stoul(list.substr(start, list.find(':', start) - start));
      targets.insert(level["specialElement"][index]["niveauSuivant"].get<std::string>());
      start = end + 1;
    }
  }
  return targets;
}

TEST(VillageLevels, EachLevelHasItsTitleFlagsAndMusic) {
  struct Expected {
    const char* name;
    const char* title;
    bool needConsole;
    const char* music;
  };
  const Expected village[] = {
      {"village", "Village", false, "AAPMusic02_Looped"},
      {"maison1", "", false, "AAPMusic02_Looped"},
      {"maison2", "", false, "AAPMusic02_Looped"},
      {"maison3", "", false, "AAPMusic02_Looped"},
      {"maison4", "", false, "AAPMusic02_Looped"},
      {"maison5", "", false, "AAPMusic02_Looped"},
      {"taverne", "", false, "ItalianMom"},
      {"villageboss", "", true, "BossTheme"},
      {"bonusms", "Bonus stage", false, "Sad-Town"},
  };
  for (const Expected& e : village) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(platform::resourceExists(e.name));
    const json level = embeddedLevel(e.name);
    EXPECT_EQ(level["nom"], e.title);
    EXPECT_EQ(level["meteo"], "none");
    EXPECT_EQ(level["night"], false);
    EXPECT_EQ(level["needConsole"], e.needConsole);
    EXPECT_EQ(level["musique"], e.music);
    if (std::string(e.title).empty()) {  // a room: no sky, and the world's countdown goes on
      EXPECT_TRUE(level["scrollings"].empty());
      for (const char* limit : {"maxTimeEasy", "maxTimeNormal", "maxTimeDifficult"})
        EXPECT_EQ(level[limit], 0) << limit;
    }
  }
  // The world's countdown starts from its first level's limits, shorter when harder.
  const json first = embeddedLevel("village");
  EXPECT_GE(first["maxTimeDifficult"].get<int>(), 5);
  EXPECT_GT(first["maxTimeEasy"].get<int>(), first["maxTimeDifficult"].get<int>());
  EXPECT_GE(first["width"].get<int>(), 119);
  EXPECT_GE(first["height"].get<int>(), 21);
  EXPECT_NE(first["niveau2"]["decorImage"], "");
  const json bonus = embeddedLevel("bonusms");
  EXPECT_EQ(bonus["width"], 6);
  EXPECT_EQ(bonus["height"], 35);
  EXPECT_EQ(bonus["tileImage"], "prixms.png");
}

TEST(VillageLevels, TheStoresAndTheWayToTheMapAreWhereThePlayerLooksForThem) {
  std::set<std::string> stores;
  for (const char* name : {"maison1", "maison2", "maison3", "maison4", "maison5", "taverne"})
    for (const std::string& target : placedTargets(embeddedLevel(name)))
      if (target.rfind("store:", 0) == 0) stores.insert(target.substr(6, target.find(':', 6) - 6));
  EXPECT_EQ(stores, (std::set<std::string>{"Black-smith", "Magic potions", "Food"}));
  EXPECT_TRUE(placedTargets(embeddedLevel("taverne"))
                  .count("store:Food:Taste my fresh products !|They are the best in the whole "
                         "country !"));
  // The village itself leads into every room, and reaches its back plane by teleporter.
  const std::set<std::string> doors = placedTargets(embeddedLevel("village"));
  for (const char* room :
       {"maison1", "maison2", "maison3", "maison4", "maison5", "taverne", "villageboss"}) {
    const bool found = std::any_of(doors.begin(), doors.end(), [&](const std::string& t) {
      return t.rfind(std::string(room) + ";", 0) == 0;
    });
    EXPECT_TRUE(found) << room;
  }
  EXPECT_TRUE(std::any_of(doors.begin(), doors.end(), [](const std::string& t) {
    return t.rfind("goto:", 0) == 0 && t.back() == '2';
  }));
  EXPECT_TRUE(placedTargets(embeddedLevel("villageboss")).count("map"));
}

}  // namespace
