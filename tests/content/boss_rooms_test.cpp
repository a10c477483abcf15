// The boss rooms through the real play loop: from a boss room's start, holding Right, or Right
// with jumps, never reaches the console: the boss holds a low gate whose ceiling stops any jump
// over him, and he stops a hero who walks into him. Struck down with the first sword, as bought
// in the village, he lets the hero through to the console and the way back to the map. Rooms
// made to break the rule (a boss that does not stop the hero, a gate without its ceiling) are
// caught by the same attempts.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ShippedLevel.h"
#include "content/WorldCrossing.h"
#include "platform/core/Resources.h"

namespace boss_rooms_test {
namespace {

using nlohmann::json;

// Where an attempt starts: a boss room's own start, or a cell inside it (-1, -1: the start).
struct Start {
  const char* room;
  int column = -1, row = -1;
};

const Start kStarts[] = {
    {"villageboss"},
    {"jungleboss"},
    {"chateau1"},
    {"chateau1", 282, 10},  // the dark lord's hall, past the boss theme's trigger
};

// "right+jump:5,right:20" `times` times over.
std::string repeated(const std::string& step, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += (i > 0 ? "," : "") + step;
  return script;
}

// A player who does not fight: he holds Right, alone or with jumps of every rhythm, for 40 s.
const std::string kAttempts[] = {
    "right:2500",
    "right+jump:2500",
    repeated("right+jump:5,right:20", 100),
    repeated("right+jump:5,right:9", 180),
    repeated("right+jump:12,right:40", 48),
};

class BossRooms : public crossing::WorldCrossing {
 protected:
  void TearDown() override { platform::clearRegisteredResources(); }

 public:
  // Enters a room, in a window of its own, as the level before it leads there; the map follows
  // its exit at once.
  void enter(const Start& start, TDifficulte difficulty = TDifficulte::facile, bool sword = false) {
    window = std::make_unique<TfMain>();
    showWindow();
    window->difficulte = difficulty;
    window->aEpee = sword;
    window->nomNiveau = start.room;
    window->nomNiveauBonus = "";
    window->nbVie = 3;
    window->changerNiveau(start.room, start.column, start.row, 1);
  }

  // The attempts that reach the console from `start`, each played from the start afresh.
  std::vector<std::string> attemptsThatPass(const Start& start) {
    std::vector<std::string> passed;
    for (const std::string& keys : kAttempts) {
      enter(start);
      play(keys);
      if (window->consoleAttrapee) passed.push_back(keys.substr(0, 24));
    }
    return passed;
  }

  // The room's boss, the enemy that takes six strikes, while he stands.
  bool bossStands() const {
    for (platform::Object* enemy : window->recEnnemi->children())
      if (enemy->name().ends_with("_6")) return true;
    return false;
  }
};

TEST_F(BossRooms, HoldingRightWithOrWithoutJumpsNeverReachesTheConsole) {
  for (const Start& start : kStarts) {
    SCOPED_TRACE(std::string(start.room) + " from column " + std::to_string(start.column));
    EXPECT_EQ(attemptsThatPass(start), std::vector<std::string>{});
  }
}

// The fights: the hero walks up to the boss until his sword reaches him but the boss does not
// reach the hero, strikes until he falls, then walks on to the console and the way out.
TEST_F(BossRooms, StruckDownWithTheFirstSwordTheBossLetsTheHeroThrough) {
  struct Fight {
    Start start;
    std::string keys;
  };
  const std::string strikes = repeated("action:1,wait:40", 8);
  const Fight fights[] = {
      {{"villageboss"},
       "right:178," + strikes + ",right:40,right+jump:5,right:60,wait:5,action:1,wait:100"},
      {{"jungleboss"}, "right:111," + strikes + ",right:418,wait:5,action:1,wait:100"},
      {{"chateau1", 282, 10},
       "wait:10,right:159," + strikes + ",right:230,wait:5,action:1,wait:110"},
  };
  for (TDifficulte difficulty : {TDifficulte::facile, TDifficulte::normal}) {
    for (const Fight& fight : fights) {
      SCOPED_TRACE(std::string(fight.start.room) + " at difficulty " +
                   std::to_string(static_cast<int>(difficulty)));
      enter(fight.start, difficulty, true);
      const float energy = window->nbEnergie;
      ASSERT_TRUE(bossStands());
      play(fight.keys);
      EXPECT_FALSE(bossStands());
      EXPECT_TRUE(window->consoleAttrapee);
      EXPECT_EQ(window->activeStage, TfMain::TStage::map);
      EXPECT_EQ(window->nbVie, 3);
      EXPECT_GE(window->nbEnergie, energy) << "the boss reached the hero";
    }
  }
}

// The same attempts catch a room made to break the rule: with a boss who lets the hero walk
// into him, or a gate whose ceiling does not stop a jump, Right with jumps reaches the console.
TEST_F(BossRooms, ARoomMadeToBreakTheRuleIsCaught) {
  struct Broken {
    const char* what;
    const char* name;  // a room of the village, so that its console counts
    void (*breakIt)(json& room);
  };
  const Broken rooms[] = {
      {"a knight who does not stop the hero", "villagebossouvert",
       [](json& room) {
         for (json& e : room["ennemiElement"])
           if (e["pv"] == 6) e["bloquer"] = false;
       }},
      {"a gate without its ceiling", "villagebosssansplafond",
       [](json& room) {
         for (json& block : room["decorElementFromTileSet"])
           if (block["name"] == "ceiling") block["bloquer"] = false;
       }},
  };
  for (const Broken& broken : rooms) {
    SCOPED_TRACE(broken.what);
    json room = shipped::embeddedLevel("villageboss");
    broken.breakIt(room);
    platform::registerResource(broken.name, room.dump());
    EXPECT_NE(attemptsThatPass({broken.name}), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace boss_rooms_test
