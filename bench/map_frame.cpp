// The world map's frame at 1920 x 1080 while the demo panel's slideshow dissolves: the painting,
// the pulsing worlds, the wobbling padlocks and the dissolving picture drawn through the
// software renderer the snapshots use.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/scene/Application.h"

namespace {

constexpr int kLargeur = 1920;
constexpr int kHauteur = 1080;
constexpr double kFinIntroMs = 11500;

// The game started in a home of its own, its map shown at 1920 x 1080 with the forest's two
// neighbours open.
class CarteAffichee {
 public:
  CarteAffichee() {
    std::string dossier = (std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX").string();
    if (mkdtemp(dossier.data()) != nullptr) home_ = dossier;
    setenv("HOME", home_.c_str(), 1);
    host.nullWindow().usable = platform::RectF::fromXYWH(0, 0, kLargeur, kHauteur);
    app.show(*fenetre);
    host.advance(app, kFinIntroMs);
    fenetre->setClientSize(kLargeur, kHauteur);
    fenetre->accesVillage = fenetre->accesJungle = true;
    fenetre->afficherStage(TfMain::TStage::map);
  }
  ~CarteAffichee() {
    app.close();
    std::error_code ignore;
    std::filesystem::remove_all(home_, ignore);
  }

  std::string home_;
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> fenetre = std::make_unique<TfMain>();
};

void BM_MapFrameDrawn(benchmark::State& state) {
  CarteAffichee carte;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kLargeur, kHauteur, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    platform::render::SceneRenderer scene(renderer, platform::render::sharedTextEngine());
    for (auto _ : state) {
      carte.host.advance(carte.app, platform::HeadlessHost::frameMs);
      SDL_RenderClear(renderer);
      scene.draw(*carte.fenetre);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_MapFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
