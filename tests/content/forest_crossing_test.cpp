// A scripted crossing of the forest, through the real play loop: from "foretOuest" through its
// signs and door to the east forest, where the console is caught and the exit leads back to the
// map. Keys are held as a player would hold them, tick by tick, at the normal difficulty.
#include <gtest/gtest.h>

#include <string>

#include "content/WorldCrossing.h"

namespace {

using crossing::Leg;

// Each leg reaches its level's exit without losing a life; the timings follow the level's
// creatures and moving planks.
const Leg kCrossing[] = {
    {"West forest",  // a gap, stone steps, a slime between two hills, the walkway behind the
                     // thorns, a moving plank, the climb over the wall, a slime, falling
                     // planks, the lift up the cliff, to the sign
     "right:310,right+jump:5,right:28,right:40,right+jump:5,right:25,right+jump:5,right:25,"
     "right+jump:5,right:25,right:60,right:280,wait:30,right+jump:5,right:30,right:60,"
     "right:250,up+jump:5,wait:40,right:228,up+jump:5,wait:40,right:220,wait:100,"
     "right+jump:5,right:20,wait:230,right+jump:5,right:30,right:240,right+jump:5,right:15,"
     "wait:10,right+jump:5,right:32,wait:5,right+jump:5,right:32,wait:5,right+jump:5,"
     "right:32,wait:5,right+jump:5,right:32,wait:5,right:160,wait:1,right:80,"
     "wait:1,right+jump:5,right:40,right:40,right:51,right+jump:5,right:27,right+jump:5,"
     "right:30,right+jump:5,right:30,right+jump:5,right:30,right:150,right:30,wait:160,"
     "right+jump:5,right:10,wait:250,right:540,wait:5,action:1,wait:100"},
    {"North forest",  // the pit passed behind, falling planks, a slime, the planks up the
                      // cliff, thorns and slimes on the plateau, the pillars, the moving
                      // plank, a slime, the bridge over the thorns, the dip, to the sign
     "right:283,up+jump:5,wait:40,right:203,up+jump:5,wait:40,right:162,right+jump:5,"
     "right:32,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,right:10,"
     "right+jump:5,right:32,right:30,right:220,wait:20,right+jump:5,right:32,right:60,"
     "right:93,right+jump:5,right:25,wait:5,right+jump:5,right:25,wait:5,right+jump:5,"
     "right:25,wait:5,right+jump:5,right:25,wait:5,right:30,right:92,right+jump:5,"
     "right:32,right:55,right+jump:5,right:32,right:30,wait:120,right+jump:5,right:32,"
     "right:30,right:12,right+jump:5,right:32,right:10,wait:1,right+jump:5,right:32,"
     "right:60,right:185,right+jump:5,right:32,right:8,right+jump:5,right:28,right:8,"
     "right+jump:5,right:28,right:8,right+jump:5,right:28,right:8,right+jump:5,right:28,"
     "right:8,right+jump:5,right:28,right+jump:5,right:32,right:109,wait:200,right+jump:5,"
     "right:20,wait:190,right+jump:5,right:32,right:40,wait:15,right+jump:5,right:32,"
     "right:60,right:26,right+jump:5,right:32,right:264,right+jump:5,right:32,right:137,"
     "wait:5,action:1,wait:100"},
    {"South forest",  // down the ledges, over the ruin's floor, the falling planks, the two
                      // moving planks and their pillar, the thorns between the hills, the
                      // mound's steps and thorns, a moving plank, to the old gate's wall, up
                      // the planks to the door
     "right:360,right+jump:5,right:20,wait:10,right+jump:5,right:25,right:381,"
     "right+jump:5,right:32,right:9,right+jump:5,right:32,right:9,right+jump:5,right:32,"
     "right:9,right+jump:5,right:32,right:9,right+jump:5,right:32,right+jump:5,right:32,"
     "right:30,right:151,wait:200,right+jump:5,right:20,wait:190,right+jump:5,right:20,"
     "wait:10,wait:290,right:8,right+jump:5,right:20,wait:200,right:15,right+jump:5,"
     "right:32,right:30,right:290,right+jump:5,right:32,right:40,right+jump:5,right:32,"
     "right:200,right+jump:5,right:25,wait:5,right+jump:5,right:25,wait:5,right+jump:5,"
     "right:25,wait:5,right+jump:5,right:25,wait:5,right:64,right+jump:5,right:32,"
     "right:155,wait:100,right+jump:5,right:20,wait:250,right:20,right+jump:5,right:32,"
     "right:300,left:107,right+jump:5,right:15,wait:10,right+jump:5,right:25,wait:5,"
     "right+jump:5,right:25,wait:5,right:20,right+jump:5,right:25,wait:5,right:148,wait:5,"
     "action:1,wait:100"},
    {"East forest",  // falling planks, a slime, the bridge over the thorns, the lift up the
                     // cliff, falling planks along it, the slimes in the dip, a moving plank,
                     // the tower's falling planks, a thorn, the console, the way to the map
     "right:310,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,"
     "right+jump:5,right:32,right+jump:5,right:32,right:22,wait:20,right+jump:5,right:32,"
     "right:60,right+jump:5,right:25,wait:5,right:375,right:43,wait:380,right+jump:5,"
     "right:10,wait:260,right:30,right:67,right+jump:5,right:32,right+jump:5,right:32,"
     "right+jump:5,right:32,right+jump:5,right:32,right:255,wait:100,right+jump:5,"
     "right:32,right:40,wait:1,right+jump:5,right:32,right:40,right:10,right+jump:5,"
     "right:25,wait:5,right+jump:5,right:25,wait:5,right:160,wait:200,right+jump:5,"
     "right:20,wait:230,right:10,right+jump:5,right:32,right:207,right+jump:5,right:25,"
     "wait:5,right+jump:5,right:25,wait:5,right+jump:5,right:25,wait:5,right:40,right:40,"
     "right:155,right+jump:5,right:32,right:285,wait:5,action:1,wait:100"},
};

class ForestCrossing : public crossing::WorldCrossing {
 protected:
  void SetUp() override {
    showWindow();
    window->difficulte = TDifficulte::normal;  // a practised player's crossing
    // As the world map enters the forest; without a bonus stage the return shows the map.
    enterWorld("foretOuest", "");
  }
};

TEST_F(ForestCrossing, FromTheWestForestToTheMapWithTheConsole) {
  ASSERT_NO_FATAL_FAILURE(crossLegs(kCrossing));
  EXPECT_TRUE(window->consoleAttrapee);
  EXPECT_TRUE(window->aNes);  // the forest's console
  EXPECT_EQ(window->activeStage, TfMain::TStage::map);
  EXPECT_GT(window->nbBonus, 0);
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

}  // namespace
