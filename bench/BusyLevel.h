// A built level made busy (many enemies, bonuses and decors on one floor) and the main window
// over a headless host, for the benchmarks. `fois` multiplies the level's length and every
// count of placed objects together, so the objects keep their density.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Main.h"
#include "platform/core/Resources.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "support/LevelBuilder.h"

namespace bench {

inline constexpr int kColonnes = 200;  // the length of the 1x level, in cells
inline constexpr int kLignes = 15;
inline constexpr int kTaille = 32;
inline constexpr int kEnnemis = 120;
inline constexpr int kBonus = 100;
inline constexpr int kDecors = 100;

inline std::string placements(int n, int ligne, int pas, int colonnes) {
  std::string liste;
  for (int i = 0; i < n; ++i) {
    if (!liste.empty()) liste += ";";
    liste += "0:" + std::to_string(ligne) + ":" + std::to_string((i * pas) % colonnes);
  }
  return liste;
}

// The empty level made long and busy: no music, a floor of platforms each as long as the 1x level
// (a platform's width has a limit), and many enemies, bonuses and decors placed. The plane picture
// stays the 1x level's (a longer level shows its sky beyond).
inline nlohmann::json niveauCharge(int fois) {
  const int colonnes = kColonnes * fois;
  nlohmann::json niveau = fixture::niveauVide();
  niveau["nom"] = "Bench";
  niveau["musique"] = "none";
  niveau["tileSize"] = kTaille;
  niveau["width"] = colonnes;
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
  plan["plateformes"] = placements(fois, kLignes, kColonnes, colonnes);  // one floor per 1x length
  plan["ennemis"] = placements(kEnnemis * fois, 3, 1, colonnes);  // high above the hero's path
  plan["bonus"] = placements(kBonus * fois, 6, 2, colonnes);
  plan["decor"] = placements(kDecors * fois, 14, 2, colonnes);
  niveau["niveau2"]["decorImage"] = "decorbench.png";
  return niveau;
}

// The pictures the busy level names; the plane picture is a ground band under see-through sky,
// as a plane's decor is mostly see-through.
inline void enregistrerImages() {
  fixture::enregistrerImage("sprite", 96, 49);
  fixture::enregistrerImage("tiles", 128, 64);
  fixture::enregistrerImage("fleurs", 128, 32);
  fixture::enregistrerImage("bonus", 80, 16);
  fixture::enregistrerImage("slime", 128, 24);
  platform::Bitmap decor(kColonnes * kTaille, kLignes * kTaille);
  platform::Bitmap sol(kColonnes * kTaille, 3 * kTaille);
  sol.clear(0xFF5A7D3C);
  decor.copyFrom(sol, {0, 0, sol.width(), sol.height()}, 0, (kLignes - 3) * kTaille);
  fixture::enregistrerImage("decorbench", decor);
}

// A main window over a headless host with the busy level of `fois` registered as "bench".
struct Banc {
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> fenetre;

  explicit Banc(int fois = 1) {
    enregistrerImages();
    platform::registerResource("bench", std::string_view(niveauCharge(fois).dump()));
    fenetre = std::make_unique<TfMain>();
    app.show(*fenetre);
    fenetre->nbVie = 3;
    fenetre->initialiserFrame();
  }
  ~Banc() {
    fenetre.reset();
    platform::clearRegisteredResources();
  }
  Banc(const Banc&) = delete;
  Banc& operator=(const Banc&) = delete;

  // The level read and started, its hero landed and its animations running.
  void jouer() {
    TfMain& f = *fenetre;
    f.chargerNiveau("bench");
    f.maxTime = 300.0 / 86400.0;
    f.initialiserNiveau(true, -1, -1, 1);
    host.advance(app, 500);
  }
};

}  // namespace bench
