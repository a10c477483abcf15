// One level tick on a busy level (hundreds of scene objects, over a hundred running animations)
// and the time to read that level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frontend/Main.h"
#include "platform/core/Resources.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Application.h"

namespace {

constexpr int kColonnes = 200;
constexpr int kLignes = 15;
constexpr int kTaille = 32;
constexpr int kEnnemis = 120;
constexpr int kBonus = 100;
constexpr int kDecors = 100;

void enregistrerImage(const std::string& nom, int largeur, int hauteur) {
  platform::Bitmap image(largeur, hauteur);
  image.clear(0xFF406080);
  const auto chemin = std::filesystem::temp_directory_path() /
                      ("tarvik-bench-" + std::to_string(::getpid()) + "-" + nom + ".png");
  image.savePng(chemin.string());
  std::ifstream in(chemin, std::ios::binary);
  std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  in.close();
  std::filesystem::remove(chemin);
  platform::registerResource(nom, std::move(octets));
}

std::string placements(int n, int ligne, int pas) {
  std::string liste;
  for (int i = 0; i < n; ++i) {
    if (!liste.empty()) liste += ";";
    liste += "0:" + std::to_string(ligne) + ":" + std::to_string((i * pas) % kColonnes);
  }
  return liste;
}

nlohmann::json niveauCharge() {
  const nlohmann::json vide = {
      {"decorImage", ""}, {"decor", ""},   {"decorFromTileSet", ""}, {"plateformes", ""},
      {"bonus", ""},      {"ennemis", ""}, {"ennemisNormal", ""},    {"ennemisDifficile", ""},
      {"speciaux", ""}};
  nlohmann::json niveau = {{"nom", "Bench"},
                           {"acte", ""},
                           {"tileImage", "tiles.png"},
                           {"tilebackImage", "tiles.png"},
                           {"musique", "none"},
                           {"needConsole", false},
                           {"tileSize", kTaille},
                           {"night", false},
                           {"meteo", "none"},
                           {"width", kColonnes},
                           {"height", kLignes},
                           {"playerStartPosX", 4},
                           {"playerStartPosY", 12},
                           {"gravity", 0.8},
                           {"maxTimeEasy", 5},
                           {"maxTimeNormal", 5},
                           {"maxTimeDifficult", 5},
                           {"playerHitBox", "37:1:25:49"},
                           {"attaqueHitBox", 25},
                           {"layIHM", ""},
                           {"scrollings", nlohmann::json::array()},
                           {"decorElementFromTileSet", nlohmann::json::array()},
                           {"specialElement", nlohmann::json::array()},
                           {"niveau", vide},
                           {"niveau2", vide}};
  for (const char* cle : {"player-idle",
                          "player-crouch",
                          "player-crouch-left",
                          "player-hit",
                          "player-hit-left",
                          "player-attaque1",
                          "player-attaque1-left",
                          "player-attaqueAir",
                          "player-attaqueAir-left",
                          "player-attaque2",
                          "player-attaque2-left",
                          "player-idle-left",
                          "dust-jump",
                          "dust-land",
                          "player-walk",
                          "player-run",
                          "player-walk-left",
                          "player-run-left",
                          "player-jump",
                          "player-jump-left",
                          "player-jumpEnd",
                          "player-jumpEnd-left",
                          "player-jump-back",
                          "player-jump-front",
                          "player-death",
                          "player-death-left"}) {
    niveau[cle] = "sprite.png";
  }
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
    enregistrerImage("sprite", 96, 49);
    enregistrerImage("tiles", 128, 64);
    enregistrerImage("fleurs", 128, 32);
    enregistrerImage("bonus", 80, 16);
    enregistrerImage("slime", 128, 24);
    enregistrerImage("decorbench", kColonnes * kTaille, kLignes * kTaille);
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
