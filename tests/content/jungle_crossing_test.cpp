// A scripted crossing of the jungle, through the real play loop: from "jungle" up the heights,
// down to the bottom, through the deep jungle and over the great ape to the console and the
// exit to the map; the console caught in time opens the jungle's bonus stage, which plays to its
// result. Keys are held as a player would hold them, tick by tick, at the easy difficulty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "playlevel/KeyScript.h"

namespace {

constexpr double kTickMs = 16;

struct Leg {
  const char* title;  // the level the leg is played in
  const char* keys;   // ends by acting on the level's exit and waiting for the next level
};

// Each leg reaches its level's exit without losing a life; the timings follow the level's
// creatures and moving planks.
const Leg kCrossing[] = {
    {"The jungle",  // a pit, a snake, the hill, a plant, the waterfall plank, steps, falling planks
     "right:168,right+jump:5,right:28,right:36,right+jump:5,right:85,right:196,right+jump:5,"
     "right:40,right:10,wait:60,right:30,wait:320,right+jump:5,right:40,right:18,right+jump:5,"
     "right:27,right+jump:5,right:27,right+jump:5,right:27,right:36,right+jump:5,right:25,"
     "right+jump:5,right:25,right+jump:5,right:30,wait:5,right:70,wait:5,action:1,wait:100"},
    {"The jungle heights",  // the floor, planks up to the lift, the lift, up left and back
     "right:80,right+jump:5,right:28,right:10,right:54,right+jump:5,right:28,right:81,"
     "right+jump:5,right:28,right:155,jump:5,wait:35,right:30,right+jump:5,right:28,"
     "right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,"
     "right:28,wait:5,right:23,wait:120,right:22,wait:255,left+jump:5,left:28,left:20,"
     "left+jump:5,left:28,left:13,left+jump:5,left:28,left:13,left+jump:5,left:28,left:13,"
     "left+jump:5,left:28,left:13,left+jump:5,left:28,wait:5,right:18,right+jump:5,right:28,"
     "right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,"
     "right:28,right:100,wait:5,action:1,wait:100"},
    {"The bottom",  // down the slope over a snake, a plant, the ledges, the chasm, the floor
     "right:122,right+jump:5,right:28,right:20,right:50,right+jump:5,right:28,right:200,"
     "right:42,right+jump:5,right:28,right:5,right:72,wait:150,right:25,wait:270,"
     "right+jump:5,right:28,right:240,wait:5,action:1,wait:100"},
    {"Deep jungle",  // the hill's snake, planks over a pit, the stone block, the moving plank
     "right:188,right+jump:5,right:28,right:30,right:96,right+jump:5,right:28,right:10,"
     "right:15,right+jump:5,right:28,right:20,right+jump:5,right:28,wait:5,right:15,"
     "right+jump:5,right:27,right+jump:5,right:27,right:13,right+jump:5,right:28,wait:3,"
     "wait:150,right:25,wait:270,right+jump:5,right:28,right:40,right+jump:5,right:28,"
     "right:30,right:7,right+jump:5,right:28,right:88,wait:5,action:1,wait:100"},
    {"The boss",  // onto the bridge over the ape, down to the console, to the exit
     "right:170,right+jump:5,right:27,right+jump:5,right:27,right:300,wait:5,action:1,"
     "wait:100"},
};

class JungleCrossing : public ::testing::Test {
 protected:
  void SetUp() override {
    app.show(*window);
    app.resize(1920, 1080);  // the default display: a play area of 768 x 432
    window->layZoneJeu->setVisible(true);
    window->difficulte = TDifficulte::facile;
    window->initialiserFrame();
    window->nbVie = 3;
    // As the world map enters the jungle, with its bonus stage.
    window->nomNiveau = "jungle";
    window->nomNiveauBonus = "bonuspc";
    window->tempsEcouleTotal = 0;
    window->saveTime = 0;
    window->changerNiveau("jungle", -1, -1, 1);
  }

  void play(const std::string& script) {
    playlevel::KeyHolder keys(app);
    for (const playlevel::KeyStep& step : playlevel::parseKeyScript(script)) {
      keys.hold(step.keys);
      host.advance(app, kTickMs * step.ticks);
    }
    keys.releaseAll();
  }

  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> window = std::make_unique<TfMain>();
};

TEST_F(JungleCrossing, FromTheJungleToTheMapWithTheConsoleThroughTheBonusStage) {
  for (const Leg& leg : kCrossing) {
    SCOPED_TRACE(leg.title);
    ASSERT_EQ(window->lblNomNiveau->text(), leg.title) << "the level did not change";
    ASSERT_FALSE(window->consoleAttrapee);
    play(leg.keys);
    ASSERT_EQ(window->nbVie, 3) << "a life was lost";
  }
  EXPECT_TRUE(window->aPC);  // the jungle's console
  EXPECT_GT(window->nbBonus, 0);
  // The return to the map with the console in time opens the bonus stage; idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_TRUE(window->niveauBonus);
  EXPECT_EQ(window->lblNomNiveau->text(), "Bonus stage");
  play("wait:4500");
  ASSERT_TRUE(window->rectangleBonusFin->visible());
  EXPECT_FALSE(window->aPCBonus);
  window->btnFinBonusClick(window->btnFinBonus);
  EXPECT_EQ(window->activeStage, TfMain::TStage::map);
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

}  // namespace
