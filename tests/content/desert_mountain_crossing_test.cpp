// Scripted crossings of the desert hills and of the mountains, through the real play loop: from
// each world's first level to the exit to the map with the console caught, which opens the
// world's bonus stage; the stage plays to its result. Keys are held as a player would hold
// them, tick by tick, at the easy difficulty.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

class DesertMountainCrossing : public ::testing::TestWithParam<const World*> {
 protected:
  void SetUp() override {
    app.show(*window);
    app.resize(1920, 1080);  // the default display: a play area of 768 x 432
    window->layZoneJeu->setVisible(true);
    window->difficulte = TDifficulte::facile;
    window->initialiserFrame();
    window->nbVie = 3;
    // As the world map enters the world, with its bonus stage.
    window->nomNiveau = GetParam()->first;
    window->nomNiveauBonus = GetParam()->bonus;
    window->tempsEcouleTotal = 0;
    window->saveTime = 0;
    window->changerNiveau(GetParam()->first, -1, -1, 1);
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

TEST_P(DesertMountainCrossing, FromTheFirstLevelToTheMapWithTheConsoleThroughTheBonusStage) {
  for (const Leg& leg : GetParam()->legs) {
    SCOPED_TRACE(leg.title);
    ASSERT_EQ(window->lblNomNiveau->text(), leg.title) << "the level did not change";
    ASSERT_FALSE(window->consoleAttrapee);
    play(leg.keys);
    ASSERT_EQ(window->nbVie, 3) << "a life was lost";
  }
  EXPECT_GT(window->nbBonus, 0);
  // The return to the map with the console in time opens the bonus stage; idle, the hero
  // catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_TRUE(window->niveauBonus) << "the console was not caught";
  EXPECT_EQ(window->lblNomNiveau->text(), "Bonus stage");
  play("wait:4500");
  ASSERT_TRUE(window->rectangleBonusFin->visible());
  EXPECT_FALSE(window->aSNESBonus);
  EXPECT_FALSE(window->aSuperBonus);
  window->btnFinBonusClick(window->btnFinBonus);
  EXPECT_EQ(window->activeStage, TfMain::TStage::map);
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

INSTANTIATE_TEST_SUITE_P(Worlds, DesertMountainCrossing, ::testing::Values(&kDesert, &kMountains),
                         [](const auto& info) {
                           return std::string(info.param == &kDesert ? "Desert" : "Mountains");
                         });

}  // namespace
