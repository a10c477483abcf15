// A scripted crossing of the cave, through the real play loop: from the entrance through the
// cave and the dark cave, then up the flooding shaft ahead of the water to the console and the
// exit to the map; the console caught in time opens the cave's bonus stage, which plays to its
// result. Keys are held as a player would hold them, tick by tick, at the normal difficulty.
#include <gtest/gtest.h>

#include "content/WorldCrossing.h"

namespace cave_crossing_test {
namespace {

using crossing::Leg;

// Each leg reaches its level's exit without losing a life.
const Leg kCrossing[] = {
    {"Cave entrance",  // down the slope, a pit, the steps, the falling planks, behind the
                       // rock wall on the back plane, the tunnel, the mine plank, the hidden
                       // ledge, the rock steps, the slope, two pits, the lift
     "right:265,right+jump:5,right:28,right:121,right+jump:5,right:28,right:8,right+jump:5,"
     "right:28,right:9,right+jump:5,right:28,right:150,right+jump:5,right:28,right+jump:5,"
     "right:28,right+jump:5,right:28,right+jump:5,right:28,right:5,right:75,up+jump:5,wait:35,"
     "right:185,up+jump:5,wait:35,right:146,right+jump:5,right:28,right:60,right+jump:5,"
     "right:28,right:104,wait:317,right+jump:5,right:22,wait:300,right+jump:5,right:28,wait:5,"
     "right:110,right+jump:5,right:28,right:6,right+jump:5,right:28,wait:3,right+jump:5,"
     "right:28,wait:3,right:20,wait:10,right:54,right+jump:5,right:28,right:7,right+jump:5,"
     "right:28,right:7,right+jump:5,right:28,right:147,right+jump:5,right:28,right:45,"
     "right+jump:5,right:28,right:75,wait:20,right+jump:5,right:10,wait:390,right+jump:5,"
     "right:28,right:150,right:200,right:114,wait:5,action:1,wait:110"},
    {"The cave",  // two pits, the hill under the spider, the falling planks, the mine
                  // plank, the lift, the pillars, the passage, the last bridge
     "right:264,right+jump:5,right:28,right:97,right+jump:5,right:28,right:404,right+jump:5,"
     "right:28,right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,wait:2,"
     "right:150,wait:180,right+jump:5,right:20,wait:200,right:18,right+jump:5,right:28,"
     "right:204,wait:1,right+jump:5,right:10,wait:225,right+jump:5,right:28,wait:2,right:141,"
     "right+jump:5,right:28,wait:14,right:4,right+jump:5,right:28,wait:3,right:6,right+jump:5,"
     "right:28,wait:3,right:8,right+jump:5,right:28,wait:3,right:8,right+jump:5,right:28,"
     "wait:3,right:152,right+jump:5,right:28,right:568,right+jump:5,right:28,right+jump:5,"
     "right:28,right+jump:5,right:28,right+jump:5,right:28,wait:3,right:506,wait:5,action:1,"
     "wait:110"},
    {"Dark cave",  // in the lantern light: two pits, the hollow, behind the wide pit on
                   // the back plane, the falling planks, the mine plank, the hidden ledge,
                   // six small pits, the last slope
     "right:190,right+jump:5,right:28,right:114,right+jump:5,right:28,right:460,up+jump:5,"
     "wait:35,right:146,up+jump:5,wait:35,right:166,right+jump:5,right:28,right+jump:5,"
     "right:28,right+jump:5,right:28,right+jump:5,right:28,wait:3,right:193,wait:180,"
     "right+jump:5,right:20,wait:200,right:18,right+jump:5,right:28,wait:3,right:111,"
     "right+jump:5,right:28,right:6,right+jump:5,right:28,right:65,right+jump:5,right:28,"
     "wait:3,right:20,wait:10,right:105,right+jump:5,right:28,wait:2,right:80,right+jump:5,"
     "right:28,wait:2,right:80,right+jump:5,right:28,wait:2,right:74,right+jump:5,right:28,"
     "wait:2,right:105,right+jump:5,right:28,wait:2,right:95,right+jump:5,right:28,wait:2,"
     "right:600,right:178,wait:5,action:1,wait:110"},
    {"Flood",  // up the planks ahead of the water, past the spider, a ride on the mine plank,
               // the falling planks, the last climb; back for the console, on to the exit
     "right:53,right+jump:5,right:28,wait:5,right:24,right+jump:5,right:28,wait:5,left:10,"
     "left+jump:5,left:28,wait:5,left:19,left+jump:5,left:28,wait:2,left:10,left+jump:5,"
     "left:28,wait:45,right+jump:5,right:22,wait:320,right:20,right+jump:5,right:25,wait:5,"
     "left+jump:5,left:25,left+jump:5,left:25,left+jump:5,left:25,left+jump:5,left:25,wait:10,"
     "right:22,right+jump:5,right:25,wait:3,right:20,right+jump:5,right:25,wait:3,right:20,"
     "right+jump:5,right:25,wait:3,left+jump:5,left:25,wait:3,left:22,left+jump:5,left:25,"
     "wait:3,left:20,left+jump:5,left:25,wait:10,right:8,right+jump:5,right:25,wait:3,"
     "right:17,right+jump:5,right:25,wait:3,right:25,right+jump:5,right:25,wait:3,left:25,"
     "left+jump:5,left:25,wait:3,left:62,right:140,wait:5,action:1,wait:110"},
};

class CaveCrossing : public crossing::WorldCrossing {
 protected:
  void SetUp() override {
    showWindow();
    window->difficulte = TDifficulte::normal;
    // As the world map enters the cave, with its bonus stage.
    enterWorld("grotte4", "bonusmd");
  }
};

TEST_F(CaveCrossing, FromTheEntranceToTheMapWithTheConsoleThroughTheBonusStage) {
  ASSERT_NO_FATAL_FAILURE(crossLegs(kCrossing));
  EXPECT_TRUE(window->aMD);  // the cave's console
  EXPECT_GT(window->nbBonus, 0);
  // The return to the map with the console in time opens the bonus stage; idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_NO_FATAL_FAILURE(playBonusStageToItsResult());
  EXPECT_FALSE(window->aMDBonus);
  backToTheMap();
}

}  // namespace
}  // namespace cave_crossing_test
