// One level tick on a busy level (hundreds of scene objects, over a hundred running animations)
// and the time to read that level.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "frontend/Main.h"
#include "platform/core/Resources.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Application.h"
#include "support/LevelBuilder.h"

namespace {

constexpr int kColonnes = 200;
constexpr int kLignes = 15;
constexpr int kTaille = 32;
constexpr int kEnnemis = 120;
constexpr int kBonus = 100;
constexpr int kDecors = 100;

std::string placements(int n, int ligne, int pas) {
  std::string liste;
  for (int i = 0; i < n; ++i) {
    if (!liste.empty()) liste += ";";
    liste += "0:" + std::to_string(ligne) + ":" + std::to_string((i * pas) % kColonnes);
  }
  return liste;
}

// The empty level made wide and busy: no music, one floor platform, and many enemies, bonuses and
// decors placed.
nlohmann::json niveauCharge() {
  nlohmann::json niveau = fixture::niveauVide();
  niveau["nom"] = "Bench";
  niveau["musique"] = "none";
  niveau["tileSize"] = kTaille;
  niveau["width"] = kColonnes;
  niveau["height"] = kLignes;
  for (const char* temps : {"maxTimeEasy", "maxTimeNormal", "maxTimeDifficult"}) niveau[temps] = 5;
  niveau["player-death-left"] = "sprite.png";
  niveau["plateformElement"] = {{{"width", kColonnes * kTaille},
                                 {"height", kTaille},
                                 {"style", 0},
                                 {"image", ""},
                                 {"animation", "none"}}};
  niveau["decorElement"] = {{{"image", "fleurs.png"},
                             {"count", 4},
                             {"rowcount", 1},
                             {"duration", 1.0},
                             {"opacity", 1.0},
                             {"bloquer", false},
                             {"devant", false}}};
  niveau["bonusElement"] = {
      {{"image", "bonus.png"}, {"count", 5}, {"duration", 0.8}, {"point", 1}, {"typeBonus", 1}}};
  niveau["ennemiElement"] = {{{"image1", "slime.png"},
                              {"image2", "slime.png"},
                              {"count", 4},
                              {"duration", 0.6},
                              {"deplacement", "x:3:-64:linear:In:noloop:noautoreverse"},
                              {"hitBox", "2:6:28:18"},
                              {"pv", 2},
                              {"tir", 0},
                              {"bloquer", false},
                              {"path", ""},
                              {"opacity", 1.0}}};
  auto& plan = niveau["niveau"];
  plan["decorImage"] = "decorbench.png";
  plan["plateformes"] = "0:" + std::to_string(kLignes) + ":0";
  plan["ennemis"] = placements(kEnnemis, 3, 1);  // high above the hero's path
  plan["bonus"] = placements(kBonus, 6, 2);
  plan["decor"] = placements(kDecors, 14, 2);
  niveau["niveau2"]["decorImage"] = "decorbench.png";
  return niveau;
}

// A window over a headless host with the busy level registered.
struct Banc {
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> fenetre;

  Banc() {
    fixture::enregistrerImage("sprite", 96, 49);
    fixture::enregistrerImage("tiles", 128, 64);
    fixture::enregistrerImage("fleurs", 128, 32);
    fixture::enregistrerImage("bonus", 80, 16);
    fixture::enregistrerImage("slime", 128, 24);
    fixture::enregistrerImage("decorbench", kColonnes * kTaille, kLignes * kTaille);
    platform::registerResource("bench", std::string_view(niveauCharge().dump()));
    fenetre = std::make_unique<TfMain>();
    app.show(*fenetre);
    fenetre->nbVie = 3;
    fenetre->initialiserFrame();
  }
  ~Banc() {
    fenetre.reset();
    platform::clearRegisteredResources();
  }
};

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

void BM_LectureNiveau(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) banc.fenetre->chargerNiveau("bench");
  state.counters["objets"] = double(objetsDeScene(banc.fenetre->layZoneJeu));
}
BENCHMARK(BM_LectureNiveau)->Unit(benchmark::kMillisecond);

void BM_TickNiveau(benchmark::State& state) {
  Banc banc;
  TfMain& f = *banc.fenetre;
  f.chargerNiveau("bench");
  f.maxTime = 300.0 / 86400.0;
  f.initialiserNiveau(true, -1, -1, 1);
  banc.host.advance(banc.app, 500);  // the hero lands, the animations run
  for (auto _ : state) f.boucleJeu();
  state.counters["objets"] = double(objetsDeScene(f.layZoneJeu));
  state.counters["animations"] = double(animationsEnCours());
}
BENCHMARK(BM_TickNiveau)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
