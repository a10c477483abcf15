// The game started over a headless host in a home folder of its own, its window at
// largeur x hauteur once `debutMs` of virtual time have run, and the loop that draws its frames
// through the software renderer the snapshots use. The frame benchmarks of the menu and the map
// start the game and draw it the same way, so both live here.
#pragma once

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

namespace bench {

class JeuAffiche {
 public:
  JeuAffiche(int largeur, int hauteur, double debutMs) : largeur_(largeur), hauteur_(hauteur) {
    std::string dossier = (std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX").string();
    if (mkdtemp(dossier.data()) != nullptr) home_ = dossier;
    setenv("HOME", home_.c_str(), 1);
    host.nullWindow().usable =
        platform::RectF::fromXYWH(0, 0, static_cast<float>(largeur), static_cast<float>(hauteur));
    app.show(*fenetre);
    host.advance(app, debutMs);
    fenetre->setClientSize(static_cast<float>(largeur), static_cast<float>(hauteur));
  }
  ~JeuAffiche() {
    app.close();
    std::error_code ignore;
    std::filesystem::remove_all(home_, ignore);
  }
  JeuAffiche(const JeuAffiche&) = delete;
  JeuAffiche& operator=(const JeuAffiche&) = delete;

  // Each turn of `state` advances the game one frame and draws the whole window.
  void dessinerImages(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, largeur_, hauteur_, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      platform::render::SceneRenderer scene(renderer, platform::render::sharedTextEngine());
      for (auto _ : state) {
        host.advance(app, platform::kFrameMs);
        // As the window draws it: the scene clears what its opaque covers leave uncovered.
        scene.draw(*fenetre, SDL_Color{0, 0, 0, 255});
        SDL_RenderPresent(renderer);
      }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> fenetre = std::make_unique<TfMain>();

 private:
  int largeur_;
  int hauteur_;
  std::string home_;
};

}  // namespace bench
