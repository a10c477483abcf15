// A scripted crossing of the castle, through the real play loop: over the ditch past a knight,
// up the steps over the walkway, under the barrel thrower, over the moat on its gliding plank,
// across the falling planks, up the battlements past a knight, over the pits past the last
// knight, up the planks over the keep's tower and into the hall, where the dark lord holding the
// keep's gate is struck down with the first sword, to the console and the exit to the map; the
// console caught in time opens the castle's bonus stage, which plays to its result. Keys are held
// as a player would hold them, tick by tick, at the normal difficulty.
#include <gtest/gtest.h>

#include "content/WorldCrossing.h"

namespace {

using crossing::Leg;

// Each leg reaches its level's exit without losing a life.
const Leg kCrossing[] = {
    {"To the castle",
     // the ditch and the first knight; the steps up to the walkway and down
     "right:192,right+jump:14,right:30,right:10,right+action:1,right:20,wait:15,"
     "right+action:1,right:20,wait:15,right+action:1,right:20,right:70,right+jump:14,right:20,"
     "right:10,right+jump:14,right:20,right:420,"
     // under the thrower, waiting for his barrel; the moat on the gliding plank
     "wait:30,right:50,right:30,right+jump:14,right:18,right:36,wait:140,right+jump:14,"
     "right:6,wait:200,right+jump:14,right:20,"
     // the falling planks; the steps up the battlements and their knight
     "right:108,right+jump:14,right:24,right+jump:14,right:24,right+jump:14,right:24,"
     "right+jump:14,right:24,right:90,right+jump:14,right:30,right+jump:14,right:20,right:7,"
     "right+action:1,right:20,wait:15,right+action:1,right:20,wait:15,right+action:1,right:20,"
     // over a pit onto the last knight; the second pit; up the tower's planks
     "right:326,right+jump:14,right:6,right+action:1,right:20,wait:15,right+action:1,right:20,"
     "wait:15,right+action:1,right:20,right:108,right+jump:14,right:30,right:100,"
     "right+jump:14,right:16,right+jump:14,right:16,right+jump:14,right:16,right+jump:14,"
     "right:30,"
     // into the hall, where eight strikes fell the dark lord; the console and the exit
     "right:432,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,"
     "wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,right:228,wait:5,action:1,"
     "wait:110"},
};

class CastleCrossing : public crossing::WorldCrossing {
 protected:
  void SetUp() override {
    showWindow();
    window->difficulte = TDifficulte::normal;
    window->aEpee = true;  // the castle opens to a hero who has crossed every other world
    // As the world map enters the castle, with its bonus stage.
    enterWorld("chateau1", "bonusneogeo");
  }
};

TEST_F(CastleCrossing, FromTheGateToTheMapWithTheConsoleThroughTheBonusStage) {
  ASSERT_NO_FATAL_FAILURE(crossLegs(kCrossing));
  EXPECT_GT(window->nbBonus, 0);
  // The castle's console sets no world flag: the return to the map with it in time opens the
  // bonus stage, and that alone shows it was caught. Idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_NO_FATAL_FAILURE(playBonusStageToItsResult());
  backToTheMap();
}

}  // namespace
