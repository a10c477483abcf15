// A scripted crossing of the village, through the real play loop: from the street into the
// black-smith's house and back, into the taverne and back, by the teleporters along the back
// lane, then into the lord's manor, where the knight at the keep's gate is beaten, the console
// caught and the
// exit leads to the village's bonus stage, played to its result, and then to the map. Keys
// are held as a player would hold them, tick by tick, at the normal difficulty. The hero carries
// the first sword, as bought from the black-smith.
#include <gtest/gtest.h>

#include <string>

#include "content/WorldCrossing.h"

namespace {

struct Leg {
  const char* place;  // where the leg is played
  int width;          // that level's width in pixels, which tells the rooms apart
  const char* keys;   // ends by going through a door and waiting for the next level
};

// Each leg ends at a door; the timings follow the rats, the knight and the transitions.
const Leg kCrossing[] = {
    {"the street, to the black-smith's door", 11072, "right:62,wait:5,action:1,wait:100"},
    {"the black-smith's house, and out", 768, "wait:5,action:1,wait:100"},
    {"the street and the market square, to the taverne",  // a sword stroke at each rat
     11072,
     "right:60,wait:30,action:1,wait:35,right:56,action:1,wait:35,"
     "right:200,wait:5,action:1,wait:100"},
    {"the taverne, and out", 1024, "wait:5,action:1,wait:100"},
    {"the teleporter to the back lane, its rat, the teleporter over the stream, the east street "
     "with its rat, gaps, braziers and the planks to and fro, the teleporter at the east gate to "
     "the manor's yard, the manor's door",
     11072,
     "right:39,wait:5,action:1,wait:40,right:300,wait:8,action:1,wait:35,"
     "right:140,wait:5,action:1,wait:40,right:57,action:1,wait:35,"
     "right:41,right+jump:5,right:25,right:108,right+jump:5,right:25,right:98,"
     "right+jump:5,right:25,right:70,right+jump:5,right:25,right:104,wait:1,right:4,"
     "right+jump:5,right:20,wait:190,right:14,right+jump:5,right:25,right:173,"
     "right+jump:5,right:25,right:153,right+jump:5,right:25,right:88,right+jump:5,"
     "right:25,right:77,wait:1,right:4,right+jump:5,right:20,wait:190,right:14,"
     "right+jump:5,right:25,right:16,right+jump:5,right:25,right:80,right+jump:5,"
     "right:25,right:329,"
     "wait:5,action:1,wait:40,left:37,wait:5,action:1,wait:100"},
    {"the manor: the knight at the keep's gate struck until he falls, the dais, the console, "
     "the way out",
     1152,
     "right:205,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,"
     "action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,right:40,"
     "right+jump:5,right:60,wait:5,action:1,wait:100"},
};

class VillageCrossing : public crossing::WorldCrossing {
 protected:
  void SetUp() override {
    showWindow();
    window->difficulte = TDifficulte::normal;
    window->aEpee = true;
    // As the world map enters the village.
    enterWorld("village", "bonusms");
  }
};

TEST_F(VillageCrossing, FromTheStreetThroughTheHousesToTheMapWithTheConsole) {
  int lives = window->nbVie;
  const float energy = window->nbEnergie;
  for (const Leg& leg : kCrossing) {
    SCOPED_TRACE(leg.place);
    ASSERT_EQ(window->layNiveau->width(), leg.width) << "the level did not change";
    ASSERT_FALSE(window->consoleAttrapee);
    play(leg.keys);
    ASSERT_GE(window->nbVie, lives) << "a life was lost";
    ASSERT_GE(window->nbEnergie, energy) << "the hero was hurt";
    lives = window->nbVie;
  }
  EXPECT_TRUE(window->aMS);  // the village's console was caught
  // With the console caught in time, the village's bonus stage follows; left alone, the hero
  // catches no gold, and the stage ends on its result whose button shows the map.
  ASSERT_TRUE(window->niveauBonus);
  EXPECT_EQ(window->lblNomNiveau->text(), "Bonus stage");
  for (int i = 0; i < 8000 && !window->rectangleBonusFin->visible(); ++i) play("wait:1");
  ASSERT_TRUE(window->rectangleBonusFin->visible());
  EXPECT_FALSE(window->lblFinBonus->text().empty());
  EXPECT_FALSE(window->aMSBonus);
  window->btnFinBonus->onClick(window->btnFinBonus);
  EXPECT_EQ(window->activeStage, TfMain::TStage::map);
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

// The knight holds the keep's gate: a hero who has not bought a sword yet is turned back there,
// and the beams of the hall only hold diamonds.
TEST_F(VillageCrossing, WithoutASwordTheKnightCannotBePassed) {
  window->aEpee = false;
  window->nomNiveauBonus = "";  // the map would follow at once
  window->changerNiveau("villageboss", -1, -1, 1);
  play(
      "right:97,right+jump:8,right:20,wait:100,right:40,right:60,right+jump:5,right:30,"
      "wait:5,action:1,wait:100");
  EXPECT_FALSE(window->aMS);
  EXPECT_NE(window->activeStage, TfMain::TStage::map);
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

}  // namespace
