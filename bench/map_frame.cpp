// The world map's frame at 1920 x 1080 while the demo panel's slideshow dissolves: the painting,
// the pulsing worlds, the wobbling padlocks and the dissolving picture drawn through the
// software renderer the snapshots use.
#include <benchmark/benchmark.h>

#include "ShownGame.h"

namespace {

constexpr double kFinIntroMs = 11500;

// The game's map shown at 1920 x 1080 with the forest's two neighbours open.
void BM_MapFrameDrawn(benchmark::State& state) {
  bench::JeuAffiche carte(1920, 1080, kFinIntroMs);
  carte.fenetre->accesVillage = carte.fenetre->accesJungle = true;
  carte.fenetre->afficherStage(TfMain::TStage::map);
  carte.dessinerImages(state);
}
BENCHMARK(BM_MapFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
