// A scripted crossing of the castle, through the real play loop: over the ditch and the hill,
// under the barrel thrower, over the moat and along the gallery above the dark lord to the
// console and the exit to the map; the console caught in time opens the castle's bonus stage,
// which plays to its result. Keys are held as a player would hold them, tick by tick, at the
// easy difficulty.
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
    {"To the castle",  // the ditch, a knight, the hill, the moat, the step, the gallery
     "right:213,right+jump:5,right:28,right:351,right+jump:5,right:28,right:257,"
     "right+jump:5,right:28,right:333,wait:5,action:1,wait:110"},
};

class CastleCrossing : public ::testing::Test {
 protected:
  void SetUp() override {
    app.show(*window);
    app.resize(1920, 1080);  // the default display: a play area of 768 x 432
    window->layZoneJeu->setVisible(true);
    window->difficulte = TDifficulte::facile;
    window->initialiserFrame();
    window->nbVie = 3;
    // As the world map enters the jungle, with its bonus stage.
    window->nomNiveau = "chateau1";
    window->nomNiveauBonus = "bonusneogeo";
    window->tempsEcouleTotal = 0;
    window->saveTime = 0;
    window->changerNiveau("chateau1", -1, -1, 1);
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

TEST_F(CastleCrossing, FromTheGateToTheMapWithTheConsoleThroughTheBonusStage) {
  for (const Leg& leg : kCrossing) {
    SCOPED_TRACE(leg.title);
    ASSERT_EQ(window->lblNomNiveau->text(), leg.title) << "the level did not change";
    ASSERT_FALSE(window->consoleAttrapee);
    play(leg.keys);
    ASSERT_EQ(window->nbVie, 3) << "a life was lost";
  }
  EXPECT_GT(window->nbBonus, 0);
  // The castle's console sets no world flag: the return to the map with it in time opens the
  // bonus stage, and that alone shows it was caught. Idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_TRUE(window->niveauBonus);
  EXPECT_EQ(window->lblNomNiveau->text(), "Bonus stage");
  play("wait:4500");
  ASSERT_TRUE(window->rectangleBonusFin->visible());
  window->btnFinBonusClick(window->btnFinBonus);
  EXPECT_EQ(window->activeStage, TfMain::TStage::map);
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

}  // namespace
