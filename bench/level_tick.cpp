// Reading levels and one level tick: every shipped level's read, and the busy built level's read,
// tick, and tick with its frame's animation step, made 1x, 4x and 16x as long with as many more
// objects.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BusyLevel.h"
#include "platform/scene/Animation.h"

namespace {

long objetsDeScene(const platform::Object* objet) {
  long n = 0;
  for (const platform::Object* enfant : objet->children()) n += 1 + objetsDeScene(enfant);
  return n;
}

long animationsEnCours() {
  long n = 0;
  for (const platform::Animation* a : platform::Animation::all()) n += a->running() ? 1 : 0;
  return n;
}

void BM_LectureNiveauCharge(benchmark::State& state) {
  bench::Banc banc(static_cast<int>(state.range(0)));
  for (auto _ : state) banc.fenetre->chargerNiveau("bench");
  state.counters["objets"] = double(objetsDeScene(banc.fenetre->layZoneJeu));
}
BENCHMARK(BM_LectureNiveauCharge)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_TickNiveauCharge(benchmark::State& state) {
  bench::Banc banc(static_cast<int>(state.range(0)));
  banc.jouer();
  TfMain& f = *banc.fenetre;
  for (auto _ : state) f.boucleJeu();
  state.counters["objets"] = double(objetsDeScene(f.layZoneJeu));
  state.counters["animations"] = double(animationsEnCours());
}
BENCHMARK(BM_TickNiveauCharge)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// One 16 ms stretch of play as the game's window runs it, drawing aside: the level tick, then one
// frame's animation step (every running animation, most of them enemies off screen).
void BM_TickEtAnimationsNiveauCharge(benchmark::State& state) {
  constexpr int kTickMs = 16;
  bench::Banc banc(static_cast<int>(state.range(0)));
  banc.jouer();
  TfMain& f = *banc.fenetre;
  for (auto _ : state) {
    f.boucleJeu();
    banc.host.sleepMs(kTickMs);
    banc.app.stepAnimations(kTickMs / 1000.0);
  }
  state.counters["animations"] = double(animationsEnCours());
}
BENCHMARK(BM_TickEtAnimationsNiveauCharge)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Reads a shipped level, as the level change does.
void BM_LectureNiveau(benchmark::State& state, const std::string& niveau) {
  platform::HeadlessHost host;
  platform::Application app{host};
  TfMain fenetre;
  app.show(fenetre);
  fenetre.initialiserFrame();
  for (auto _ : state) fenetre.chargerNiveau(niveau);
}

// The shipped levels: the embedded resources that hold a level's two planes.
bool estUnNiveau(const std::string& ressource) {
  const auto texte = nlohmann::json::parse(platform::readResourceText(ressource), nullptr, false);
  return texte.is_object() && texte.contains("niveau") && texte.contains("niveau2");
}

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& ressource : platform::resourceNames()) {
    if (!estUnNiveau(ressource)) continue;
    benchmark::RegisterBenchmark(("BM_LectureNiveau/" + ressource).c_str(), BM_LectureNiveau,
                                 ressource)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
