// The cost of drawing one play frame through the software renderer (the fallback without GL, and
// every snapshot): each forest level at two window sizes, and the busy built level made 1x, 4x
// and 16x as long with as many more objects. Under a display, each forest frame also through a
// window's own renderer, presented and finished, and the present alone at both sizes. A GL driver
// such as llvmpipe fills pixels on threads of its own: the window figures are the process's CPU
// time; `valgrind --tool=callgrind --toggle-collect='*WindowFrame::draw*'` with LP_NUM_THREADS=0
// counts a frame's instructions on one thread, a figure that load on the machine does not move.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "BusyLevel.h"
#include "WindowFrame.h"
#include "frontend/UsualKeys.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextEngine.h"
#include "playlevel/KeyScript.h"

namespace {

constexpr double kTickMs = 16;

// A software renderer drawing into a surface of the window's size, kept from frame to frame as a
// window's renderer is.
class SoftwareFrame {
 public:
  SoftwareFrame(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        scene_(std::make_unique<platform::render::SceneRenderer>(
            renderer_, platform::render::sharedTextEngine())) {}
  ~SoftwareFrame() {
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;

  // One frame as the window host draws it.
  void draw(platform::Control& root) {
    scene_->draw(root, SDL_Color{0, 0, 0, 255});
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<platform::render::SceneRenderer> scene_;
};

// The main window in play on a shipped level as the world map enters it, the hero run right for
// two seconds so that the scene has scrolled.
struct Partie {
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> fenetre = std::make_unique<TfMain>();

  Partie(const std::string& niveau, int largeur, int hauteur) {
    app.show(*fenetre);
    fenetre->frmGameIntro->setVisible(false);  // as the game hides it once the intro is over
    fenetre->setClientSize(static_cast<float>(largeur), static_cast<float>(hauteur));
    fenetre->layZoneJeu->setVisible(true);
    fenetre->initialiserFrame();
    fenetre->nbVie = 3;
    prendreTouchesUsuelles(*fenetre);
    fenetre->nomNiveau = niveau;
    fenetre->changerNiveau(niveau, -1, -1, 1);
    playlevel::KeyHolder touches(app);
    touches.hold(playlevel::parseKeyScript("right:1").front().keys);
    host.advance(app, kTickMs * 120);
    touches.releaseAll();
    host.advance(app, kTickMs * 30);
  }
};

void BM_ImageDeJeu(benchmark::State& state, const std::string& niveau, int largeur, int hauteur) {
  Partie partie(niveau, largeur, hauteur);
  SoftwareFrame image(largeur, hauteur);
  for (auto _ : state) image.draw(*partie.fenetre);
}

// The same frame through a window's renderer (only under a display).
void BM_ImageFenetre(benchmark::State& state, const std::string& niveau, int largeur, int hauteur) {
  Partie partie(niveau, largeur, hauteur);
  bench::WindowFrame image(largeur, hauteur);
  if (!image.ready(state)) return;
  image.prepare(*partie.fenetre);
  for (auto _ : state) image.draw(*partie.fenetre);
}

// The present alone at a window size: the part of each window frame that drawing less cannot
// lower.
void BM_PresentFenetre(benchmark::State& state) {
  const auto largeur = static_cast<int>(state.range(0));
  const auto hauteur = static_cast<int>(state.range(1));
  bench::WindowFrame image(largeur, hauteur);
  if (!image.ready(state)) return;
  for (auto _ : state) image.present();
}

void BM_ImageNiveauCharge(benchmark::State& state) {
  bench::Banc banc(static_cast<int>(state.range(0)));
  banc.fenetre->setClientSize(1000.0f, 576.0f);
  banc.jouer();
  SoftwareFrame image(1000, 576);
  for (auto _ : state) image.draw(*banc.fenetre);
}
BENCHMARK(BM_ImageNiveauCharge)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The forest levels, and the Desert's hills1 for its fog.
  for (const char* niveau : {"foretouest", "foretnord", "foretest", "foretsud", "hills1"}) {
    for (const auto& [largeur, hauteur] : {std::pair{1000, 576}, std::pair{1920, 1080}}) {
      benchmark::RegisterBenchmark(("BM_ImageDeJeu/" + std::string(niveau) + "/" +
                                    std::to_string(largeur) + "x" + std::to_string(hauteur))
                                       .c_str(),
                                   BM_ImageDeJeu, niveau, largeur, hauteur)
          ->Unit(benchmark::kMillisecond);
      if (std::getenv("DISPLAY") == nullptr) continue;
      benchmark::RegisterBenchmark(("BM_ImageFenetre/" + std::string(niveau) + "/" +
                                    std::to_string(largeur) + "x" + std::to_string(hauteur))
                                       .c_str(),
                                   BM_ImageFenetre, niveau, largeur, hauteur)
          ->MeasureProcessCPUTime()  // the GL driver fills pixels on threads of its own
          ->Unit(benchmark::kMillisecond);
    }
  }
  if (std::getenv("DISPLAY") != nullptr) {
    benchmark::RegisterBenchmark("BM_PresentFenetre", BM_PresentFenetre)
        ->Args({1000, 576})
        ->Args({1920, 1080})
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
