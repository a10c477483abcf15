// A scripted crossing of the forest, through the real play loop: from "foretOuest" through its
// signs and door to the east forest, where the console is caught and the exit leads back to the
// map. Keys are held as a player would hold them, tick by tick, at the easy difficulty.
#include <gtest/gtest.h>

#include <string>

#include "content/WorldCrossing.h"

namespace {

using crossing::Leg;

// Each leg reaches its level's exit without losing a life; the timings follow the level's
// creatures and moving planks.
const Leg kCrossing[] = {
    {"West forest",  // over a hill and a slime, a moving plank across the pit, to the sign
     "right:320,right+jump:5,right:25,wait:190,right:8,wait:240,right:62,right+jump:5,"
     "right:45,right+jump:5,right:176,right+jump:5,right:88,wait:10,action:1,wait:100"},
    {"North forest",  // a dip, stone steps, falling planks, the teleporter up the cliff
     "right:140,right+jump:5,right:110,right+jump:5,right:20,right+jump:5,right:108,"
     "right+jump:5,right:27,right+jump:5,right:27,right+jump:5,right:27,right+jump:5,"
     "right:84,wait:5,action:1,wait:40,right:38,wait:150,right+jump:5,right:58,"
     "right+jump:5,right:117,wait:5,action:1,wait:100"},
    {"South forest",  // two hills, the ruin's plank floor, a moving plank, to the door
     "right:345,right+jump:5,right:27,right+jump:5,right:20,right+jump:5,right:127,"
     "wait:200,right:24,wait:240,right:40,wait:300,right+jump:5,right:140,"
     "right+jump:5,right:28,right+jump:5,right:162,wait:5,action:1,wait:100"},
    {"East forest",  // falling planks, stone steps, thorns, planks over a pit, the console
     "right:90,right+jump:5,right:27,right+jump:5,right:27,right+jump:5,right:31,"
     "right+jump:5,right:115,right+jump:5,right:50,right+jump:5,right:100,"
     "right+jump:5,right:40,right+jump:5,right:105,right+jump:5,right:27,right+jump:5,"
     "right:27,right+jump:5,right:58,right+jump:5,right:30,wait:1,right:60,wait:1,"
     "right:12,wait:5,action:1,wait:100"},
};

class ForestCrossing : public crossing::WorldCrossing {
 protected:
  void SetUp() override {
    showWindow();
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
