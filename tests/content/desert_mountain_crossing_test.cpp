// Scripted crossings of the desert hills and of the mountains, through the real play loop: from
// each world's first level to the exit to the map with the console caught, which opens the
// world's bonus stage; the stage plays to its result. Keys are held as a player would hold
// them, tick by tick, at the normal difficulty.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/WorldCrossing.h"

namespace {

using crossing::Leg;

struct World {
  const char* first;  // the world's first level, as the map enters it
  const char* bonus;  // its bonus stage
  std::vector<Leg> legs;
};

// Each leg reaches its level's exit without losing a life.
const World kDesert{
    "hills1",
    "bonussnes",
    {{"Hills fog",  // cacti, a pit, the moving plank, the mesa's steps and falling planks,
                    // the chasm passed behind, a scorpion, the lift, the ridge, the console
      "right:284,right+jump:5,right:32,right:27,right+jump:5,right:32,right:27,"
      "right+jump:5,right:32,right:35,right+jump:5,right:32,right:37,right+jump:5,right:32,"
      "right:89,wait:150,right+jump:5,right:20,wait:225,right+jump:5,right:32,right:316,"
      "right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,"
      "right:32,right:30,right:238,up+jump:5,wait:40,right:150,wait:1,right+jump:5,"
      "right:32,right:60,right:35,up+jump:5,wait:40,right:93,right+jump:5,right:32,right:7,"
      "right+jump:5,right:32,right:25,wait:1,right+jump:5,right:32,right:60,wait:160,"
      "right+jump:5,right:10,wait:250,right:30,right:318,right+jump:5,right:32,right:216,"
      "right+jump:5,right:32,right:21,right+jump:5,right:32,right:21,right+jump:5,right:32,"
      "right:80,wait:1,right+jump:5,right:32,right:60,right:33,wait:5,action:1,wait:100"}}};

const World kMountains{
    "montagne",
    "bonussupergraphx",
    {{"Mountains",  // spikes, the first rise, spikes, the gap, the steps, the plateau
                    // under the diamonds, the falling planks, behind the snowdrift on the
                    // back plane, the plank to and fro, the snowman, the lift, the ridge,
                    // the gap, the snowman and the last spike
      "right:184,right+jump:5,right:28,wait:1,right:95,right+jump:5,right:28,wait:1,"
      "right:135,right+jump:5,right:28,wait:1,right:20,right+jump:5,right:28,wait:1,right:71,"
      "right+jump:5,right:28,wait:1,right:7,right+jump:5,right:28,wait:1,right:20,wait:1,"
      "right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,wait:1,right:30,"
      "wait:5,right:17,right+jump:5,right:28,wait:1,right:128,right+jump:5,right:28,"
      "right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,wait:3,right+jump:5,"
      "right:28,right:65,up+jump:5,wait:35,right:165,up+jump:5,wait:35,right:38,right+jump:5,"
      "right:28,wait:1,right:83,wait:120,right+jump:5,right:20,wait:200,right:18,"
      "right+jump:5,right:28,wait:3,right:50,right+jump:5,right:28,right+jump:5,right:28,"
      "right:40,right:47,wait:1,right+jump:5,right:10,wait:225,right+jump:5,right:28,wait:2,"
      "right:92,right+jump:5,right:28,wait:1,right:31,right+jump:5,right:28,wait:1,right:100,"
      "right:23,right+jump:5,right:28,wait:1,right:116,right+jump:5,right:28,wait:1,"
      "right:160,wait:100,right+jump:5,right:28,right:10,right+jump:5,right:28,right:35,"
      "right+jump:5,right:28,wait:1,right:358,wait:5,action:1,wait:100"},
     {"The refuge",  // past the hut and its store, the steps between spikes, the
                     // falling planks, the plank to and fro, over the field of spikes on the
                     // planks, the snowman, two gaps, the lift to the diamonds, spikes, a gap
      "right:412,right+jump:5,right:28,wait:1,right:10,right+jump:5,right:28,wait:1,right:6,"
      "right+jump:5,right:28,wait:1,right:20,right+jump:5,right:28,wait:1,right:123,"
      "right+jump:5,right:28,wait:2,right+jump:5,right:28,wait:2,right+jump:5,right:28,"
      "wait:2,right+jump:5,right:28,wait:3,wait:5,right:45,right+jump:5,right:28,wait:1,"
      "right:30,wait:150,right+jump:5,right:20,wait:200,right:18,right+jump:5,right:28,"
      "wait:3,right:104,right+jump:5,right:28,wait:1,right:82,right+jump:5,right:28,wait:1,"
      "right:255,right+jump:5,right:28,wait:2,right:80,wait:1,right+jump:5,right:28,right:10,"
      "right+jump:5,right:28,right:115,right+jump:5,right:28,wait:1,right:65,right+jump:5,"
      "right:28,wait:1,right:7,right+jump:5,right:28,wait:1,right:83,wait:150,right+jump:5,"
      "right:10,wait:245,right:8,right+jump:5,right:28,wait:2,right:30,wait:20,right:17,"
      "right+jump:5,right:28,wait:1,right:80,right:10,right+jump:5,right:28,wait:1,right:16,"
      "right+jump:5,right:28,wait:1,right:166,right+jump:5,right:28,wait:1,right:376,wait:5,"
      "action:1,wait:100"},
     {"Mountain top",  // down from the outcrop, spikes, a gap, the falling planks, the
                       // plank to and fro, behind the crevasse on the back plane, the lift, the
                       // ridge, gaps, the snowman, the steps, the summit and the console
      "right:184,right+jump:5,right:28,wait:1,right:35,right+jump:5,right:28,wait:1,right:55,"
      "right+jump:5,right:28,wait:1,right:87,right+jump:5,right:28,right+jump:5,right:28,"
      "right+jump:5,right:28,right+jump:5,right:28,wait:3,right:105,right+jump:5,right:28,"
      "wait:1,right:44,wait:180,right+jump:5,right:20,wait:200,right:18,right+jump:5,"
      "right:28,wait:3,right:100,up+jump:5,wait:35,right:168,up+jump:5,wait:35,right:28,"
      "right+jump:5,right:28,wait:1,right:122,wait:100,right+jump:5,right:10,wait:255,"
      "right:8,right+jump:5,right:28,wait:2,right:82,right+jump:5,right:28,wait:1,right:32,"
      "right+jump:5,right:28,wait:1,right:95,right+jump:5,right:28,wait:1,right:100,right:16,"
      "right+jump:5,right:28,wait:1,right:100,right+jump:5,right:28,wait:1,right:10,wait:1,"
      "right+jump:5,right:28,right:10,right+jump:5,right:28,right:10,right:20,right+jump:5,"
      "right:28,wait:1,right:9,right+jump:5,right:28,wait:1,right:10,right+jump:5,right:28,"
      "wait:1,right:10,right+jump:5,right:28,wait:1,right:107,wait:150,right+jump:5,right:28,"
      "right:21,right+jump:5,right:28,right:10,right+jump:5,right:28,right:10,right:324,"
      "wait:5,action:1,wait:100"}}};

// Names the world in the test's name and its failures.
void PrintTo(const World* world, std::ostream* out) {
  *out << world->first;
}

class DesertMountainCrossing : public crossing::WorldCrossing,
                               public ::testing::WithParamInterface<const World*> {
 protected:
  void SetUp() override {
    showWindow();
    // Both worlds are crossed as a practised player crosses them, at the normal difficulty.
    window->difficulte = TDifficulte::normal;
    // As the world map enters the world, with its bonus stage.
    enterWorld(GetParam()->first, GetParam()->bonus);
  }
};

TEST_P(DesertMountainCrossing, FromTheFirstLevelToTheMapWithTheConsoleThroughTheBonusStage) {
  ASSERT_NO_FATAL_FAILURE(crossLegs(GetParam()->legs));
  EXPECT_GT(window->nbBonus, 0);
  // The return to the map with the console in time opens the bonus stage; idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_NO_FATAL_FAILURE(playBonusStageToItsResult());
  EXPECT_FALSE(window->aSNESBonus);
  EXPECT_FALSE(window->aSuperBonus);
  backToTheMap();
}

INSTANTIATE_TEST_SUITE_P(Worlds, DesertMountainCrossing, ::testing::Values(&kDesert, &kMountains),
                         [](const auto& info) {
                           return std::string(info.param == &kDesert ? "Desert" : "Mountains");
                         });

}  // namespace
