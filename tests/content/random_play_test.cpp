// Random play: a player who mashes the play keys in every embedded level, two fixed seeds each,
// through the real play loop. Keys are held in runs of 1 to 40 ticks, Escape now and then pauses
// and resumes; whatever the game reaches (another level, the map, game over, a bonus stage's
// result) play goes on, and after every run the game must still be sound: no failure shown to
// the player, the hero somewhere real, the energy and lives in range, and the loop running
// unless something legitimately holds it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "Main.h"
#include "frontend/UsualKeys.h"
#include "platform/core/Resources.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "platform/scene/Input.h"
#include "playlevel/KeyScript.h"

namespace {

constexpr double kTickMs = 16;
constexpr int kTicksPerLevel = 1500;
constexpr int kLongestRun = 40;
constexpr float kMostEnergyEver = 175;  // the store's last energy upgrade
constexpr float kHardestBlow = 50;      // a falling barrel; every other contact costs 25
// The keys a run may hold, by the names of the key scripts, each down in one run of `oneIn`:
// right more often than left, so that the hero gets on into the level and meets its creatures.
struct PlayKey {
  const char* name;
  int oneIn;
};
constexpr PlayKey kPlayKeys[] = {{"left", 4}, {"right", 2}, {"up", 3},
                                 {"down", 3}, {"jump", 3},  {"action", 3}};

// SplitMix64: small, fixed and apart from the game's own random numbers, so a seed always
// replays the same key runs.
class KeyDice {
 public:
  explicit KeyDice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int upTo(int most) { return 1 + static_cast<int>(next() % static_cast<std::uint64_t>(most)); }
  bool oneIn(int n) { return next() % static_cast<std::uint64_t>(n) == 0; }

 private:
  std::uint64_t state_;
};

// One run of the player's hands: Escape pressed first or not, then keys held for some ticks.
struct KeyRun {
  bool escape = false;
  std::string script;  // the held keys as a key-script step, "left+jump:12" or "wait:3"
};

// Escape comes seldom in play and soon once paused, so that pauses are short.
KeyRun rollRun(KeyDice& dice, bool paused) {
  KeyRun run;
  run.escape = dice.oneIn(paused ? 3 : 30);
  std::string keys;
  for (const PlayKey& key : kPlayKeys)
    if (dice.oneIn(key.oneIn)) keys += (keys.empty() ? "" : "+") + std::string(key.name);
  run.script = (keys.empty() ? "wait" : keys) + ":" + std::to_string(dice.upTo(kLongestRun));
  return run;
}

// Every embedded level, by resource name: the resources that hold both planes of a level.
std::vector<std::string> embeddedLevelNames() {
  std::vector<std::string> names;
  for (const std::string& name : platform::resourceNames()) {
    const auto parsed = nlohmann::json::parse(platform::readResourceText(name), nullptr, false);
    if (parsed.is_object() && parsed.contains("niveau") && parsed.contains("niveau2"))
      names.push_back(name);
  }
  return names;
}

struct PlayCase {
  std::string level;
  std::uint64_t seed = 0;
  TDifficulte difficulte = TDifficulte::normal;
};

std::string describe(const PlayCase& c) {
  char seed[24];
  std::snprintf(seed, sizeof seed, "0x%llX", static_cast<unsigned long long>(c.seed));
  return "level " + c.level + ", seed " + seed +
         (c.difficulte == TDifficulte::normal ? ", normal" : ", hard");
}

void PrintTo(const PlayCase& c, std::ostream* out) {
  *out << describe(c);
}

// Two seeds per level: one at the normal difficulty (playlevel's), one at the hardest, where
// the energy is carried from level to level.
std::vector<PlayCase> playCases() {
  std::vector<PlayCase> cases;
  for (const std::string& level : embeddedLevelNames()) {
    cases.push_back({level, 0x5EED0001, TDifficulte::normal});
    cases.push_back({level, 0x5EED0002, TDifficulte::difficile});
  }
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<PlayCase>& info) {
  return info.param.level + (info.param.difficulte == TDifficulte::normal ? "_normal" : "_hard");
}

class RandomPlay : public ::testing::TestWithParam<PlayCase> {
 protected:
  void SetUp() override {
    app.show(*window);
    window->setClientSize(1920, 1080);  // the default display: a play area of 768 x 432
  }

  // As the world map enters a world: the play stage's fresh set-up, then the level's own start.
  void enterLevel() {
    window->difficulte = GetParam().difficulte;
    window->nomNiveau = GetParam().level;
    window->tempsEcouleTotal = 0;
    window->saveTime = 0;
    window->afficherStage(TfMain::TStage::jeu);
    window->nbVie = 3;
    prendreTouchesUsuelles(*window);
  }

  void pressEscape() {
    app.keyDown(platform::vk::Escape, 0, 0);
    app.keyUp(platform::vk::Escape, 0, 0);
  }

  // The player dismisses what ends a visit (game over, a bonus stage's result) as its button
  // does; from the menu or the map he enters the level again.
  void goOnAfterAnEnd() {
    if (window->layGameOver->visible()) window->btnBackToMenuClick(window->btnBackToMenu);
    if (window->rectangleBonusFin->visible()) window->btnFinBonusClick(window->btnFinBonus);
    const TfMain::TStage stage = window->activeStage;
    if (stage == TfMain::TStage::map || stage == TfMain::TStage::menu) enterLevel();
  }

  bool inTransition() const {
    return window->PixelateEffect->enabled || window->recWaiting->visible() || window->estMort ||
           window->aniReady->running() || window->aniGo->running() ||
           window->rectangleBonusFin->visible();
  }

  // What is wrong with the game now, one line each.
  std::vector<std::string> faults() const {
    std::vector<std::string> found;
    for (const std::string& message : host.messages()) found.push_back("message box: " + message);
    for (const platform::Control* hero : {window->joueur, window->joueurBonus})
      if (!std::isfinite(hero->x()) || !std::isfinite(hero->y()))
        found.push_back("the hero " + hero->name() + " is at (" + std::to_string(hero->x()) + ", " +
                        std::to_string(hero->y()) + ")");
    const float energy = window->nbEnergie;
    // A blow takes the energy below zero; the next tick's end test then starts the death.
    const bool dying = window->estMort || window->tGameloop->enabled();
    const float lowest = dying ? -kHardestBlow : 0;
    if (!(energy >= lowest && energy <= window->maxEnergie &&
          window->maxEnergie <= kMostEnergyEver))
      found.push_back("energy " + std::to_string(energy) + " of " +
                      std::to_string(window->maxEnergie));
    if (window->nbVie < 0) found.push_back("lives " + std::to_string(window->nbVie));
    const bool loopHeld = window->enPause || window->layGameOver->visible() || inTransition() ||
                          window->activeStage == TfMain::TStage::map;
    if (!window->tGameloop->enabled() && !loopHeld)
      found.push_back("the loop timer is off in play");
    return found;
  }

  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> window = std::make_unique<TfMain>();
};

TEST_P(RandomPlay, MashingThePlayKeysNeverBreaksTheGame) {
  KeyDice dice(GetParam().seed);
  playlevel::KeyHolder keys(app);
  enterLevel();
  int tick = 0;
  for (int runNumber = 1; tick < kTicksPerLevel; ++runNumber) {
    const KeyRun run = rollRun(dice, window->enPause);
    if (run.escape) pressEscape();
    const playlevel::KeyStep step = playlevel::parseKeyScript(run.script).front();
    keys.hold(step.keys);
    host.advance(app, kTickMs * step.ticks);
    tick += step.ticks;
    const std::vector<std::string> found = faults();
    if (!found.empty()) {
      std::string report = describe(GetParam()) + ", run " + std::to_string(runNumber) +
                           " ending at tick " + std::to_string(tick) + ": " +
                           (run.escape ? "Escape, then " : "") + run.script + " in \"" +
                           window->lblNomNiveau->text() + "\"";
      for (const std::string& fault : found) report += "\n  " + fault;
      FAIL() << report;
    }
    goOnAfterAnEnd();
  }
  keys.releaseAll();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RandomPlay, ::testing::ValuesIn(playCases()), caseName);

}  // namespace
