// Fuzzes the level reader through the level change, as the world map enters a level: the input is
// the level file's text, read, built and started, then played for a few ticks with the hero
// running and jumping. A level that cannot be read must end in the level change's message, never
// in a crash, a hang, a memory blow-up or undefined behaviour.
//
// The main window is made once, from the committed screen definition, and each input is entered
// as a player enters a level after the previous one (the game's reseeded random numbers differ
// from run to run, as they do in play). The pictures the definition and a level may name are
// small ones registered at start: those the definition names ("res:..."), those the seeds use and
// those the code itself loads.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Resources.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "platform/scene/Input.h"

namespace {

constexpr const char* kLevelName = "fuzzlevel";
constexpr double kTickMs = 16;
constexpr int kTicks = 20;

// The pictures of the seeds (a tile set, a strip, a sky) and those the code loads by name.
constexpr const char* kPictures[] = {"tiles",       "sprite",      "strip",       "ciel",
                                     "decor",       "bonusOr",     "cloud1",      "cloud2",
                                     "cloud3",      "cloud4",      "cloud5",      "brouillard1",
                                     "brouillard2", "brouillard3", "barilExplose"};
// The seeds' plane pictures, which fix a level's extent: tall enough for the hero to stand in.
constexpr const char* kPlanes[] = {"plan1", "plan2"};

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small opaque picture as a PNG resource.
void registerPicture(const std::string& name, int width, int height) {
  platform::Bitmap picture(width, height);
  picture.clear(0xFF406080);
  const std::string path =
      std::string(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") + "/" + name + ".png";
  picture.savePng(path);
  platform::registerResource(name, readFile(path));
  std::remove(path.c_str());
}

struct Game {
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> window;

  Game() {
    // Every screen definition the main window holds, with stand-ins for the pictures they name.
    for (const auto& entry :
         std::filesystem::directory_iterator(TARVIK_SOURCE_DIR "/assets/screens")) {
      const std::vector<std::uint8_t> definition = readFile(entry.path().string());
      const std::string text(definition.begin(), definition.end());
      for (auto at = text.find("\"res:"); at != std::string::npos;
           at = text.find("\"res:", at + 1)) {
        registerPicture(text.substr(at + 5, text.find('"', at + 5) - at - 5), 128, 64);
      }
      platform::registerResource(entry.path().stem().string(), definition);
    }
    for (const char* name : kPictures) registerPicture(name, 128, 64);
    // The world map's slideshow, shown when a level leads back to the map.
    registerPicture(std::filesystem::path(TfMap::kImageNoire).stem().string(), 128, 64);
    for (const char* name : TfMap::kDiaporama)
      registerPicture(std::filesystem::path(name).stem().string(), 128, 64);
    for (const char* name : kPlanes) registerPicture(name, 640, 480);
    window = std::make_unique<TfMain>();
    app.show(*window);
    window->setClientSize(1000, 576);
  }

  // As the world map enters a world's first level, the player having dismissed what ended the
  // previous visit (game over, a bonus stage's result) as its button does.
  void enter() {
    if (window->layGameOver->visible()) window->btnBackToMenuClick(window->btnBackToMenu);
    if (window->rectangleBonusFin->visible()) window->btnFinBonusClick(window->btnFinBonus);
    window->difficulte = TDifficulte::difficile;
    window->nomNiveau = kLevelName;
    window->tempsEcouleTotal = 0;
    window->saveTime = 0;
    window->afficherStage(TfMain::TStage::jeu);
    window->nbVie = 3;
  }

  void play() {
    if (window->niveauBonus) {
      // The ready and go pictures would hold the loop for five seconds: they end at once.
      window->aniReady->stop();
      window->aniGoFinish(window->aniGo);
    }
    app.keyDown(platform::vk::Right, 0, 0);
    host.advance(app, kTickMs * kTicks / 2);
    app.keyDown(platform::vk::Space, U' ', 0);
    host.advance(app, kTickMs * kTicks / 2);
    app.keyUp(platform::vk::Space, U' ', 0);
    app.keyUp(platform::vk::Right, 0, 0);
    host.clearMessages();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  platform::registerResource(kLevelName, std::vector<std::uint8_t>(data, data + size));
  game.enter();
  game.play();
  return 0;
}
