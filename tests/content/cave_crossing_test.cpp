// A scripted crossing of the cave, through the real play loop: from the entrance through the
// cave and the dark cave, then up the flooding shaft ahead of the water to the console and the
// exit to the map; the console caught in time opens the cave's bonus stage, which plays to its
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

// Each leg reaches its level's exit without losing a life.
const Leg kCrossing[] = {
    {"Cave entrance",  // a pit, the hill, a second pit
     "right:175,right+jump:5,right:28,right:80,right+jump:5,right:28,right:200,right:27,"
     "right+jump:5,right:28,right:240,wait:5,action:1,wait:110"},
    {"The cave",  // a pit, the hill under the spider, a second pit, under the drips
     "right:249,right+jump:5,right:28,right:354,right+jump:5,right:28,right:307,wait:5,"
     "action:1,wait:110"},
    {"Dark cave",  // in the lantern light: a pit, the hill, a second pit
     "right:191,right+jump:5,right:28,right:302,right+jump:5,right:28,right:325,wait:5,"
     "action:1,wait:110"},
    {"Flood",  // up the planks ahead of the water, back for the console, on to the exit
     "right:46,"
     "jump:5,wait:35,jump:5,wait:35,jump:5,wait:35,jump:5,wait:35,"
     "jump:5,wait:35,jump:5,wait:35,jump:5,wait:35,jump:5,wait:35,"
     "jump:5,wait:35,jump:5,wait:35,jump:5,wait:35,jump:5,wait:35,"
     "jump:5,wait:35,jump:5,wait:35,"
     "left:16,right:135,wait:5,action:1,wait:110"},
};

class CaveCrossing : public ::testing::Test {
 protected:
  void SetUp() override {
    app.show(*window);
    app.resize(1920, 1080);  // the default display: a play area of 768 x 432
    window->layZoneJeu->setVisible(true);
    window->difficulte = TDifficulte::facile;
    window->initialiserFrame();
    window->nbVie = 3;
    // As the world map enters the jungle, with its bonus stage.
    window->nomNiveau = "grotte4";
    window->nomNiveauBonus = "bonusmd";
    window->tempsEcouleTotal = 0;
    window->saveTime = 0;
    window->changerNiveau("grotte4", -1, -1, 1);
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

TEST_F(CaveCrossing, FromTheEntranceToTheMapWithTheConsoleThroughTheBonusStage) {
  for (const Leg& leg : kCrossing) {
    SCOPED_TRACE(leg.title);
    ASSERT_EQ(window->lblNomNiveau->text(), leg.title) << "the level did not change";
    ASSERT_FALSE(window->consoleAttrapee);
    play(leg.keys);
    ASSERT_EQ(window->nbVie, 3) << "a life was lost";
  }
  EXPECT_TRUE(window->aMD);  // the cave's console
  EXPECT_GT(window->nbBonus, 0);
  // The return to the map with the console in time opens the bonus stage; idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_TRUE(window->niveauBonus);
  EXPECT_EQ(window->lblNomNiveau->text(), "Bonus stage");
  play("wait:4500");
  ASSERT_TRUE(window->rectangleBonusFin->visible());
  EXPECT_FALSE(window->aMDBonus);
  window->btnFinBonusClick(window->btnFinBonus);
  EXPECT_EQ(window->activeStage, TfMain::TStage::map);
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

}  // namespace
