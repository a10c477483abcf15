// A scripted crossing of the castle, through the real play loop: over the ditch and the hill,
// under the barrel thrower, over the moat and into the hall, where the dark lord holding the
// keep's gate is struck down with the first sword, to the console and the exit to the map; the
// console caught in time opens the castle's bonus stage, which plays to its result. Keys are held
// as a player would hold them, tick by tick, at the easy difficulty.
#include <gtest/gtest.h>

#include "content/WorldCrossing.h"

namespace {

using crossing::Leg;

// Each leg reaches its level's exit without losing a life.
const Leg kCrossing[] = {
    {"To the castle",  // the ditch, a knight, the hill, the moat, the step, the dark lord
     "right:213,right+jump:5,right:28,right:351,right+jump:5,right:28,right:257,"
     "right+jump:5,right:28,right:104,action:1,wait:40,action:1,wait:40,action:1,wait:40,"
     "action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,"
     "right:230,wait:5,action:1,wait:110"},
};

class CastleCrossing : public crossing::WorldCrossing {
 protected:
  void SetUp() override {
    showWindow();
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
