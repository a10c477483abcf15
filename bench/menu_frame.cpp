// The menu's frame at 1920 x 1080 and at 1000 x 576: the lit spheres, the rippling title and the
// title chain drawn through the software renderer the snapshots use, and the same frame's scene
// update alone (animation step and paint handlers, nothing drawn).
#include <benchmark/benchmark.h>

#include "ShownGame.h"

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

}  // namespace

BENCHMARK_MAIN();
