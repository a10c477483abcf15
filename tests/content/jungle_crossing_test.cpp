// A scripted crossing of the jungle, through the real play loop: from "jungle" up the heights,
// down to the bottom, through the deep jungle and past the great ape, struck down with the
// first sword, to the console and the exit to the map; the console caught in time opens the
// jungle's bonus stage, which plays to its result. Keys are held as a player would hold them, tick
// by tick, at the normal difficulty.
#include <gtest/gtest.h>

#include "content/WorldCrossing.h"

namespace jungle_crossing_test {
namespace {

using crossing::Leg;

// Each leg reaches its level's exit without losing a life; the timings follow the level's
// creatures and moving planks.
const Leg kCrossing[] = {
    {"The jungle",  // a pit, a snake, the hill, the waterfall plank, steps, falling planks,
                    // the ridge, planks that fall, the sliding plank, the floor, a pit, the steps
     "right:168,right+jump:5,right:28,right:36,right+jump:5,right:85,right:196,"
     "right+jump:5,right:40,right:10,wait:60,right:30,wait:320,right+jump:5,right:40,"
     "right:18,right+jump:5,right:27,right+jump:5,right:27,right+jump:5,right:27,right:36,"
     "right+jump:5,right:25,right+jump:5,right:25,right+jump:5,right:30,wait:5,right:70,"
     "right:33,right+jump:5,right:28,right:12,right+jump:5,right:28,right:72,right+jump:5,"
     "right:28,right:145,right:12,right+jump:5,right:30,right+jump:5,right:30,"
     "right+jump:5,right:30,right:74,right+jump:5,right:28,wait:10,right:12,right+jump:5,"
     "right:28,right:60,right+jump:5,right:28,right:105,right+jump:5,right:28,right:322,"
     "right+jump:5,right:28,right:188,right+jump:5,right:28,right:96,right+jump:5,"
     "right:28,right:165,right+jump:5,right:28,right:142,right+jump:5,right:28,right:14,"
     "right+jump:5,right:28,right:40,right+jump:5,right:28,right:34,right+jump:5,right:28,"
     "right:90,right:50,right+jump:5,right:28,right:60,right+jump:5,right:28,right:57,"
     "wait:5,action:1,wait:100"},
    {"The jungle heights",  // the floor, planks up to the lift, the lift, up left and back, then
                            // the canopy: falling planks, a snake, the sliding plank, plants, a
                            // bridge
     "right:80,right+jump:5,right:28,right:10,right:54,right+jump:5,right:28,right:81,"
     "right+jump:5,right:28,right:155,jump:5,wait:35,right:30,right+jump:5,right:28,"
     "right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,"
     "right:28,wait:5,right:23,wait:120,right:22,wait:255,left+jump:5,left:28,left:20,"
     "left+jump:5,left:28,left:13,left+jump:5,left:28,left:13,left+jump:5,left:28,left:13,"
     "left+jump:5,left:28,left:13,left+jump:5,left:28,wait:5,right:18,right+jump:5,"
     "right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,right:13,"
     "right+jump:5,right:28,right:114,right+jump:5,right:26,right+jump:5,right:26,"
     "right+jump:5,right:26,right:12,right+jump:5,right:28,right:9,right+jump:5,right:28,"
     "wait:40,right:12,right+jump:5,right:28,right:24,right+jump:5,right:28,right:20,"
     "right+jump:5,right:36,right+jump:5,right:32,right:1,right+jump:5,right:30,"
     "right+jump:5,right:26,right:42,right+jump:5,right:28,right+jump:5,right:40,wait:200,"
     "right:30,right+jump:5,right:28,right:15,right+jump:5,right:28,right:42,right+jump:5,"
     "right:28,right:10,right+jump:5,right:28,right:18,right+jump:5,right:32,right+jump:5,"
     "right:32,right+jump:5,right:32,right+jump:5,right:28,right+jump:5,right:28,right:15,"
     "right+jump:5,right:28,right:7,wait:5,action:1,wait:100"},
    {"The bottom",  // shelf after shelf down over the falls: snakes, a plant, falling planks,
                    // the sliding plank, the stone, the parrot's plant, the river floor
     "right:153,right+jump:5,right:45,wait:80,right:66,right+jump:5,right:28,right:18,"
     "right+jump:5,right:45,right:48,right+jump:5,right:28,right:57,right+jump:5,right:28,"
     "wait:20,right:99,right+jump:5,right:28,right:15,right+jump:5,right:34,right+jump:5,"
     "right:34,right+jump:5,right:34,right+jump:5,right:34,right:120,wait:90,right:16,"
     "right+jump:5,right:28,wait:170,right:12,right+jump:5,right:28,right:52,right+jump:5,"
     "right:28,right:39,right+jump:5,right:28,right:18,right+jump:5,right:45,right:48,"
     "right+jump:5,right:28,right:96,right+jump:5,right:45,wait:220,right:87,right+jump:5,"
     "right:28,right:60,right+jump:5,right:45,right:150,right+jump:5,right:28,right:42,"
     "right+jump:5,right:28,right:84,right+jump:5,right:28,right:81,right+jump:5,right:28,"
     "right:193,right+jump:5,right:28,right:78,right+jump:5,right:30,right+jump:5,"
     "right:30,right+jump:5,right:30,right:96,right+jump:5,right:28,right:222,"
     "right+jump:5,right:28,right:72,right+jump:5,right:28,right:66,right+jump:5,right:28,"
     "right:45,wait:5,action:1,wait:100"},
    {"Deep jungle",  // the shelf, the floor, the walkway behind, the steps, falling planks,
                     // the high ledge and its cache, the moving plank, the stumps, the trees
     "right:40,wait:20,right:175,right+jump:5,right:28,wait:40,right:36,right+jump:5,"
     "right:28,right:44,right+jump:5,right:28,right:33,right+jump:5,right:28,right:54,"
     "up+jump:5,wait:40,right:120,right+jump:5,right:28,right:84,up+jump:5,wait:40,"
     "right:96,right+jump:5,right:28,right:12,right+jump:5,right:28,right:14,right+jump:5,"
     "right:28,right:39,right+jump:5,right:34,right+jump:5,right:34,right+jump:5,right:34,"
     "right+jump:5,right:34,right:61,right+jump:5,right:28,right:42,right+jump:5,right:28,"
     "right:8,right+jump:5,right:90,right:120,wait:120,right:9,right+jump:5,right:28,"
     "wait:160,right:12,right+jump:5,right:28,right:62,right+jump:5,right:28,right:85,"
     "right+jump:5,right:28,right:39,right+jump:5,right:28,right:12,right+jump:5,right:40,"
     "right:39,right+jump:5,right:28,right:30,right+jump:5,right:40,right:69,right+jump:5,"
     "right:28,right:60,right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,"
     "right:72,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,"
     "right+jump:5,right:32,right:111,right+jump:5,right:28,right:87,right+jump:5,"
     "right:28,right:162,right+jump:5,right:28,right:51,right+jump:5,right:28,right:66,"
     "right+jump:5,right:28,right:75,wait:5,action:1,wait:100"},
    {"The boss",  // up to the ape at its den's low mouth, struck until it falls, the exit
     "right:111,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,"
     "wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,right:418,wait:5,action:1,"
     "wait:100"},
};

class JungleCrossing : public crossing::WorldCrossing {
 protected:
  void SetUp() override {
    showWindow();
    window->difficulte = TDifficulte::normal;
    window->aEpee = true;  // the first sword, as bought in the village
    // As the world map enters the jungle, with its bonus stage.
    enterWorld("jungle", "bonuspc");
  }
};

TEST_F(JungleCrossing, FromTheJungleToTheMapWithTheConsoleThroughTheBonusStage) {
  ASSERT_NO_FATAL_FAILURE(crossLegs(kCrossing));
  EXPECT_TRUE(window->aPC);  // the jungle's console
  EXPECT_GT(window->nbBonus, 0);
  // The return to the map with the console in time opens the bonus stage; idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_NO_FATAL_FAILURE(playBonusStageToItsResult());
  EXPECT_FALSE(window->aPCBonus);
  backToTheMap();
}

}  // namespace
}  // namespace jungle_crossing_test
