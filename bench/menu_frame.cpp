// The menu's frame at 1920 x 1080 and at 1000 x 576: the lit spheres, the rippling title and the
// title chain drawn through the software renderer the snapshots use, and the same frame's scene
// update alone (animation step and paint handlers, nothing drawn). Under a display, the menu's
// frame also through a window's own renderer (the process's CPU time: a GL driver fills pixels
// on threads of its own; `valgrind --tool=callgrind --toggle-collect='*WindowFrame::draw*'` with
// LP_NUM_THREADS=0 counts a frame's instructions).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ShownGame.h"
#include "WindowFrame.h"

namespace {

constexpr double kFinChaineMs = 17000;  // the intro, then the menu's title chain

void BM_MenuFrameDrawn(benchmark::State& state) {
  bench::JeuAffiche menu(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         kFinChaineMs);
  menu.dessinerImages(state);
}
BENCHMARK(BM_MenuFrameDrawn)->Args({1920, 1080})->Args({1000, 576})->Unit(benchmark::kMillisecond);

void BM_MenuFrameUpdate(benchmark::State& state) {
  bench::JeuAffiche menu(1920, 1080, kFinChaineMs);
  for (auto _ : state) menu.host.advance(menu.app, platform::kFrameMs);
}
BENCHMARK(BM_MenuFrameUpdate)->Unit(benchmark::kMicrosecond);

// The menu at rest drawn frame after frame in a window (only under a display).
void BM_MenuFenetre(benchmark::State& state) {
  const auto largeur = static_cast<int>(state.range(0));
  const auto hauteur = static_cast<int>(state.range(1));
  bench::JeuAffiche menu(largeur, hauteur, kFinChaineMs);
  bench::WindowFrame image(largeur, hauteur);
  if (!image.ready(state)) return;
  image.prepare(*menu.fenetre);
  for (auto _ : state) {
    menu.host.advance(menu.app, platform::kFrameMs);
    image.draw(*menu.fenetre);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") != nullptr) {
    benchmark::RegisterBenchmark("BM_MenuFenetre", BM_MenuFenetre)
        ->Args({1000, 576})
        ->Args({1920, 1080})
        ->MeasureProcessCPUTime()  // the GL driver fills pixels on threads of its own
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
