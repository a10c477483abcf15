// Scripted crossings of the desert hills and of the mountains, through the real play loop: from
// each world's first level to the exit to the map with the console caught, which opens the
// world's bonus stage; the stage plays to its result. Keys are held as a player would hold
// them, tick by tick, at the easy difficulty.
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
    {{"Hills fog",  // a pit, a cactus, the dune, the moving plank, the step, a pit, the console
      "right:190,right+jump:5,right:28,right:16,right+jump:5,right:28,right:218,right+jump:5,"
      "right:28,wait:120,right:14,wait:240,right:16,right+jump:5,right:28,right:124,"
      "right+jump:5,right:28,right:43,right+jump:5,right:28,right:200,wait:5,action:1,"
      "wait:100"}}};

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
