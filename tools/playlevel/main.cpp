// playlevel: runs the real play loop on one level, for looking at levels while making them.
//
//   playlevel LEVEL [--headless] [--window WxH] [--ticks N] [--keys SCRIPT] [--snapshot FILE]
//             [--difficulty D] [--trace]
//
// In a window the keyboard plays (arrows, space to jump, A to act). Headless, the scripted keys
// are held tick after tick (16 ms each) for N ticks in all (by default the script's length, or
// 120), and the window is then written to FILE as a PNG. The window is W x H pixels (1920 x 1080
// by default, the play area then being 768 x 432 level pixels; without --window an opened window
// is made smaller when the screen cannot hold it). D is easy, normal or hard; --trace prints
// where the hero is after each step of the script.
#include "Main.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/UsualKeys.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Application.h"
#include "playlevel/KeyScript.h"

namespace {

constexpr double kTickMs = 16;
// The window of the default display option: a play area of 768 x 432 level pixels.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Window sizes accepted by --window, from a postage stamp to a 4K screen.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;

struct Options {
  std::string level;
  bool headless = false;
  bool windowGiven = false;
  int width = kWidth;
  int height = kHeight;
  int ticks = 0;
  std::string keys;
  std::string snapshot;
  bool trace = false;
  TDifficulte difficulty = TDifficulte::normal;
};

bool parseDifficulty(const std::string& text, TDifficulte& difficulty) {
  if (text == "easy")
    difficulty = TDifficulte::facile;
  else if (text == "normal")
    difficulty = TDifficulte::normal;
  else if (text == "hard")
    difficulty = TDifficulte::difficile;
  else
    return false;
  return true;
}

// "WxH" with both sides whole numbers within the accepted range.
bool parseWindow(const std::string& text, Options& o) {
  int width = 0, height = 0;
  char separator = 0;
  std::istringstream in(text);
  if (!(in >> width >> separator >> height) || (separator != 'x' && separator != 'X') || !in.eof())
    return false;
  if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide) return false;
  o.width = width;
  o.height = height;
  o.windowGiven = true;
  return true;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless")
      o.headless = true;
    else if (arg == "--trace")
      o.trace = true;
    else if (arg == "--window" && hasValue) {
      if (!parseWindow(argv[++i], o)) return false;
    } else if (arg == "--ticks" && hasValue)
      o.ticks = std::atoi(argv[++i]);
    else if (arg == "--keys" && hasValue)
      o.keys = argv[++i];
    else if (arg == "--snapshot" && hasValue)
      o.snapshot = argv[++i];
    else if (arg == "--difficulty" && hasValue) {
      if (!parseDifficulty(argv[++i], o.difficulty)) return false;
    } else if (arg.rfind("--", 0) != 0 && o.level.empty())
      o.level = arg;
    else
      return false;
  }
  return !o.level.empty();
}

// The main window set up for play as the game's start does, then the level entered as the
// world map enters a world's first level.
void enterLevel(platform::Application& app, TfMain& window, const Options& o, int width,
                int height) {
  app.show(window);
  // Straight into play: the intro and its music make way, the FPS label follows its option.
  window.frmGameIntro->setVisible(false);
  window.frmGameIntro->MediaPlayerMusique->stop();
  window.lblFPS->setVisible(window.showFPS);
  window.setClientSize(static_cast<float>(width), static_cast<float>(height));
  window.layZoneJeu->setVisible(true);
  window.difficulte = o.difficulty;
  window.initialiserFrame();
  window.nbVie = 3;
  prendreTouchesUsuelles(window);
  window.nomNiveau = o.level;
  window.tempsEcouleTotal = 0;
  window.saveTime = 0;
  window.changerNiveau(o.level, -1, -1, 1);
}

void printState(TfMain& window) {
  std::printf("\"%s\", hero at (%.0f, %.0f), %d lives, %d diamonds, energy %.0f, console %s%s\n",
              window.lblNomNiveau->text().c_str(), window.joueur->x(), window.joueur->y(),
              window.nbVie, window.nbBonus, window.nbEnergie,
              window.consoleAttrapee ? "caught" : "not caught",
              window.activeStage == TfMain::TStage::map ? ", back to the map" : "");
}

// Failures the game showed to the player; true when there were none.
bool reportMessages(const std::vector<std::string>& messages) {
  for (const std::string& m : messages) std::fprintf(stderr, "playlevel: message: %s\n", m.c_str());
  return messages.empty();
}

int runHeadless(const Options& o) {
  std::vector<playlevel::KeyStep> steps;
  try {
    steps = playlevel::parseKeyScript(o.keys);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playlevel: %s\n", e.what());
    return 2;
  }
  platform::HeadlessHost host;
  platform::Application app(host);
  auto window = std::make_unique<TfMain>();
  enterLevel(app, *window, o, o.width, o.height);
  const int scripted = std::accumulate(steps.begin(), steps.end(), 0,
                                       [](int sum, const auto& s) { return sum + s.ticks; });
  int left = o.ticks > 0 ? o.ticks : (scripted > 0 ? scripted : 120);
  int tick = 0;
  playlevel::KeyHolder keys(app);
  for (const playlevel::KeyStep& step : steps) {
    if (left <= 0) break;
    keys.hold(step.keys);
    const int held = std::min(step.ticks, left);
    host.advance(app, kTickMs * held);
    left -= held;
    tick += held;
    if (o.trace) std::printf("tick %5d: ", tick);
    if (o.trace) printState(*window);
  }
  keys.releaseAll();
  if (left > 0) host.advance(app, kTickMs * left);
  const bool clean = reportMessages(host.messages());
  if (!o.snapshot.empty() && !platform::render::snapshot(*window, o.width, o.height, o.snapshot)) {
    std::fprintf(stderr, "playlevel: cannot write %s\n", o.snapshot.c_str());
    return 1;
  }
  printState(*window);
  return clean ? 0 : 1;
}

int runWindow(const Options& o) {
  platform::sdl::SdlHost host;
  if (!host.ok()) {
    std::fprintf(stderr, "%s\n", host.error().c_str());
    return 1;
  }
  platform::sdl::SdlAudio audio;
  host.setAudio(audio);
  platform::Application app(host);
  auto window = std::make_unique<TfMain>();
  // The size asked for, or the default display's 16:9 window made smaller when the screen
  // cannot hold it.
  int width = o.width, height = o.height;
  if (!o.windowGiven) {
    const platform::SizeF screen = host.screenSize();
    width = std::clamp(static_cast<int>(screen.width) - 80, 1000, kWidth);
    height = width * 9 / 16;
  }
  enterLevel(app, *window, o, width, height);
  host.run(app);
  if (!o.snapshot.empty()) platform::render::snapshot(*window, width, height, o.snapshot);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: playlevel LEVEL [--headless] [--window WxH] [--ticks N] [--keys SCRIPT] "
                 "[--snapshot FILE] [--difficulty easy|normal|hard] [--trace]\n"
                 "       WxH: the window's width and height, %d to %d pixels each (default "
                 "%dx%d)\n",
                 kMinSide, kMaxSide, kWidth, kHeight);
    return 2;
  }
  return options.headless ? runHeadless(options) : runWindow(options);
}
