/*
 * Plays the main window through scripted keys for the world crossing tests. showWindow comes
 * first, then enterWorld loads the first level. play turns a key script into held keys and
 * advances the headless host in fixed ticks. crossLegs and the bonus stage steps are built on
 * play, and every step acts on the one window and app the fixture owns.
 */
#include "content/WorldCrossing.h"

#include "frontend/UsualKeys.h"
#include "playlevel/KeyScript.h"

namespace crossing {

namespace {
// One tick is 16 ms, so a step of n ticks advances the host by 16·n ms: "wait:4500" is 72 seconds.
constexpr double kTickMs = 16;
}  // namespace

void WorldCrossing::showWindow() {
  app.show(*window);
  app.resize(1920, 1080);  // the default display: a play area of 768 x 432
  window->layZoneJeu->setVisible(true);
  window->difficulte = TDifficulte::facile;
  window->initialiserFrame();
  window->nbVie = 3;
  prendreTouchesUsuelles(*window);
}

void WorldCrossing::enterWorld(const std::string& first, const std::string& bonus) {
  window->nomNiveau = first;
  window->nomNiveauBonus = bonus;
  window->tempsEcouleTotal = 0;
  window->saveTime = 0;
  window->changerNiveau(first, -1, -1, 1);
}

void WorldCrossing::play(const std::string& script) {
  playlevel::KeyHolder keys(app);
  for (const playlevel::KeyStep& step : playlevel::parseKeyScript(script)) {
    keys.hold(step.keys);
    host.advance(app, kTickMs * step.ticks);
  }
  // Letting every key go at the end stops keys from staying down into the next script.
  keys.releaseAll();
}

void WorldCrossing::crossLegs(std::span<const Leg> legs) {
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.title);
    // A failed assertion returns from crossLegs, so the legs after a wrong level are not played.
    ASSERT_EQ(window->lblNomNiveau->text(), leg.title) << "the level did not change";
    ASSERT_FALSE(window->consoleAttrapee);
    play(leg.keys);
    ASSERT_GE(window->nbVie, 3) << "a life was lost";
  }
}

void WorldCrossing::playBonusStageToItsResult() {
  ASSERT_TRUE(window->niveauBonus) << "the console was not caught";
  EXPECT_EQ(window->lblNomNiveau->text(), "Bonus stage");
  play("wait:4500");
  ASSERT_TRUE(window->rectangleBonusFin->visible());
}

void WorldCrossing::backToTheMap() {
  window->btnFinBonusClick(window->btnFinBonus);
  EXPECT_EQ(window->activeStage, TfMain::TStage::map);
  // Each message the host collected becomes a failure of its own.
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

}  // namespace crossing
