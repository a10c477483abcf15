// The menu's frame at 1920 x 1080 and at 1000 x 576: the lit spheres, the rippling title and the
// title chain drawn through the software renderer the snapshots use, and the same frame's scene
// update alone (animation step and paint handlers, nothing drawn).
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

constexpr double kFinChaineMs = 17000;  // the intro, then the menu's title chain

// The game started in a home of its own and shown on its menu, the window at largeur x hauteur.
class MenuAffiche {
 public:
  MenuAffiche(int largeur, int hauteur) {
    std::string dossier = (std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX").string();
    if (mkdtemp(dossier.data()) != nullptr) home_ = dossier;
    setenv("HOME", home_.c_str(), 1);
    host.nullWindow().usable =
        platform::RectF::fromXYWH(0, 0, static_cast<float>(largeur), static_cast<float>(hauteur));
    app.show(*fenetre);
    host.advance(app, kFinChaineMs);
    fenetre->setClientSize(static_cast<float>(largeur), static_cast<float>(hauteur));
  }
  ~MenuAffiche() {
    app.close();
    std::error_code ignore;
    std::filesystem::remove_all(home_, ignore);
  }

  std::string home_;
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> fenetre = std::make_unique<TfMain>();
};

void BM_MenuFrameDrawn(benchmark::State& state) {
  const auto largeur = static_cast<int>(state.range(0));
  const auto hauteur = static_cast<int>(state.range(1));
  MenuAffiche menu(largeur, hauteur);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, largeur, hauteur, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    platform::render::SceneRenderer scene(renderer, platform::render::sharedTextEngine());
    for (auto _ : state) {
      menu.host.advance(menu.app, platform::HeadlessHost::frameMs);
      // As the window draws it: the scene clears what its opaque background leaves uncovered.
      scene.draw(*menu.fenetre, SDL_Color{0, 0, 0, 255});
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_MenuFrameDrawn)->Args({1920, 1080})->Args({1000, 576})->Unit(benchmark::kMillisecond);

void BM_MenuFrameUpdate(benchmark::State& state) {
  MenuAffiche menu(1920, 1080);
  for (auto _ : state) menu.host.advance(menu.app, platform::HeadlessHost::frameMs);
}
BENCHMARK(BM_MenuFrameUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
