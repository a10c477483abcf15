// Scripted crossings of the desert hills and of the mountains, through the real play loop: from
// each world's first level to the exit to the map with the console caught, which opens the
// world's bonus stage; the stage plays to its result. Keys are held as a player would hold
// them, tick by tick.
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
    {{"Mountains",  // a spike, the first rise, spikes, the gap, the second rise
      "right:100,right+jump:5,right:28,right:284,right+jump:5,right:28,right:68,right+jump:5,"
      "right:28,right:112,right+jump:5,right:28,right:180,right+jump:5,right:28,right:180,"
      "wait:5,action:1,wait:100"},
     {"The refuge",  // past the hut and its store, over the gap and a spike
      "right:449,right+jump:5,right:28,right:15,right+jump:5,right:28,right:163,wait:5,"
      "action:1,wait:100"},
     {"Mountain top",  // a spike, a gap, the rise, spikes, a gap, the summit and the console
      "right:112,right+jump:5,right:28,right:69,right+jump:5,right:28,right:136,right+jump:5,"
      "right:28,right:16,right+jump:5,right:28,right:39,right+jump:5,right:28,right:180,"
      "right+jump:5,right:28,right:365,wait:5,action:1,wait:100"}}};

// Names the world in the test's name and its failures.
void PrintTo(const World* world, std::ostream* out) {
  *out << world->first;
}

class DesertMountainCrossing : public crossing::WorldCrossing,
                               public ::testing::WithParamInterface<const World*> {
 protected:
  void SetUp() override {
    showWindow();
    // The desert is crossed as a practised player crosses it, at the normal difficulty.
    if (GetParam() == &kDesert) window->difficulte = TDifficulte::normal;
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
