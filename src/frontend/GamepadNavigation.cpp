// The gamepad highlight: a glow made the child of the control that the action button will
// press. Positions are focus codes, row x 10 + column; the direction pad adds -10, +10, -1 or
// +1, and a move that lands on no control of the screen's grid is taken back. Each screen has
// its own grid (the menu's depends on the panel that is open) and its own highlight.
#include <optional>
#include <vector>

#include "Main.h"
#include "frontend/Worlds.h"

using platform::Control;

namespace {

// A run of focus codes held by one control.
struct TCaseGrille {
  int premier, dernier;
  const char* controle;
};

const std::vector<TCaseGrille> kGrilleMenu = {
    {10, 12, "btnPlay"},    {20, 20, "btnCredit"},  {21, 21, "btnHighScore"},
    {22, 22, "btnOptions"}, {30, 32, "btnQuitter"},
};
const std::vector<TCaseGrille> kGrillePlay = {
    {10, 10, "btnNewGame"}, {11, 11, "btnLoadGame"}, {20, 21, "btnQuitPlay"}};
const std::vector<TCaseGrille> kGrillePseudo = {
    {10, 11, "ePseudo"}, {20, 20, "btnCancelPseudo"}, {21, 21, "btnValiderPseudo"}};
const std::vector<TCaseGrille> kGrilleLoad = {
    {10, 11, "lbSaveStates"}, {20, 20, "btnAnnuler"}, {21, 21, "btnCharger"}};
const std::vector<TCaseGrille> kGrilleCredits = {{40, 49, "btnOkCredits"}};
const std::vector<TCaseGrille> kGrilleHallOfFame = {{50, 59, "btnOkHallOfFame"}};
const std::vector<TCaseGrille> kGrilleOptions = {{60, 69, "btnOkOptions"}};

// The grid of the menu as it stands: the first panel shown, in this order, decides (an inner
// panel counts by its own visibility).
const std::vector<TCaseGrille>& grilleMenu(const TGameMenu& menu) {
  const std::pair<const platform::Layout*, const std::vector<TCaseGrille>*> panneaux[] = {
      {menu.layLoad, &kGrilleLoad},
      {menu.layPseudo, &kGrillePseudo},
      {menu.layPlay, &kGrillePlay},
      {menu.layCredits, &kGrilleCredits},
      {menu.layHallOfFame, &kGrilleHallOfFame},
      {menu.layOptions, &kGrilleOptions},
  };
  for (const auto& [panneau, grille] : panneaux) {
    if (panneau->visible()) return *grille;
  }
  return kGrilleMenu;
}

// The name of the control at `code` on a grid; null when no control holds it.
const char* controleDeGrille(const std::vector<TCaseGrille>& grille, int code) {
  for (const TCaseGrille& c : grille) {
    if (code >= c.premier && code <= c.dernier) return c.controle;
  }
  return nullptr;
}

// What a direction word adds to a focus code; the pause row moves only sideways.
int pasDeDirection(const std::string& direction, bool verticale) {
  if (direction == "gauche") return -1;
  if (direction == "droite") return 1;
  if (!verticale) return 0;
  if (direction == "haut") return -10;
  if (direction == "bas") return 10;
  return 0;
}

void poserSurbrillance(platform::GlowEffect* surbrillance, platform::Object* porteur) {
  surbrillance->setParent(porteur);
  surbrillance->enabled = true;
}

void rangerSurbrillance(platform::GlowEffect* surbrillance, platform::Object* porteur) {
  surbrillance->enabled = false;
  surbrillance->setParent(porteur);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Main menu

void TfMain::initialiserSelectionMenu(int code) {
  if (!useJoypad) {
    rangerSurbrillance(frmGameMenu->glowEffectJoypad, frmGameMenu->layMenu);
    return;
  }
  composantActif = code;
  poserSurbrillance(frmGameMenu->glowEffectJoypad, frmGameMenu->btnPlay);
  afficherSelectionMenu();
}

void TfMain::naviguerMenu(const std::string& direction) {
  if (!useJoypad) {
    rangerSurbrillance(frmGameMenu->glowEffectJoypad, frmGameMenu->layMenu);
    return;
  }
  oriComposantActif = composantActif;
  composantActif += pasDeDirection(direction, true);
  afficherSelectionMenu();
}

void TfMain::afficherSelectionMenu() {
  frmGameMenu->jouerClic();
  const char* nom = controleDeGrille(grilleMenu(*frmGameMenu), composantActif);
  auto* controle =
      nom == nullptr ? nullptr : dynamic_cast<Control*>(platform::findInScope(*frmGameMenu, nom));
  if (controle == nullptr) {
    composantActif = oriComposantActif;
    return;
  }
  poserSurbrillance(frmGameMenu->glowEffectJoypad, controle);
}

// ---------------------------------------------------------------------------------------------
// World map

namespace {

// The map grid: each world's codes (the world table's cells), and the back arrow's.
constexpr int kCodeRetour = 30;
constexpr int kCodeJungle = mondes::monde(TMonde::jungle).premiereCase;
constexpr int kCodeMontagnes = mondes::monde(TMonde::montagnes).premiereCase;
constexpr int kCodeChateau = mondes::monde(TMonde::chateau).premiereCase;
constexpr int kCodeVillage = mondes::monde(TMonde::village).premiereCase;

// A code of the map grid: a world's picture (open while its padlock is hidden), or the back
// arrow when it names no world.
struct TCaseCarte {
  std::optional<TMonde> monde;
};

std::optional<TCaseCarte> caseCarte(int code) {
  if (code == kCodeRetour) return TCaseCarte{};
  for (const mondes::TMondeJeu& m : mondes::kMondes) {
    if (code >= m.premiereCase && code <= m.derniereCase) return TCaseCarte{m.monde};
  }
  return std::nullopt;
}

bool mondeOuvert(const TfMap& carte, TMonde monde) {
  const platform::Image* cadenas = carte.monde(monde).cadenas;
  return cadenas == nullptr || !cadenas->visible();
}

// The control of an open code, or none for a code outside the grid or a locked world.
platform::Image* controleCarte(const TfMap& carte, int code) {
  const std::optional<TCaseCarte> c = caseCarte(code);
  if (!c) return nullptr;
  if (!c->monde) return carte.Image2;
  return mondeOuvert(carte, *c->monde) ? carte.monde(*c->monde).image : nullptr;
}

}  // namespace

void TfMain::naviguerCarte(const std::string& direction) {
  if (!useJoypad) {
    rangerSurbrillance(frmMap->glowEffectJoypad, frmMap->Image2);
    return;
  }
  oriComposantActif = composantActif;
  composantActif += pasDeDirection(direction, true);
  afficherSelectionCarte();
}

// The castle, locked, is skipped over from the village straight to the jungle when that one is
// open; the mountains' two codes are kept as one.
void TfMain::afficherSelectionCarte() {
  frmGameMenu->jouerClic();
  if (composantActif == kCodeChateau && !mondeOuvert(*frmMap, TMonde::chateau) &&
      oriComposantActif == kCodeVillage && mondeOuvert(*frmMap, TMonde::jungle)) {
    composantActif = kCodeJungle;
  }
  platform::Image* controle = controleCarte(*frmMap, composantActif);
  if (controle == nullptr) {
    composantActif = oriComposantActif;
    return;
  }
  if (caseCarte(composantActif)->monde == TMonde::montagnes) composantActif = kCodeMontagnes;
  poserSurbrillance(frmMap->glowEffectJoypad, controle);
}

// ---------------------------------------------------------------------------------------------
// Pause menu: one row of four icons, 10 to 13

void TfMain::naviguerMenuPause(const std::string& direction) {
  if (!useJoypad) {
    rangerSurbrillance(glowEffectJoypad, imgMusics);
    return;
  }
  oriComposantActif = composantActif;
  composantActif += pasDeDirection(direction, false);
  afficherSelectionPause();
}

void TfMain::afficherSelectionPause() {
  frmGameMenu->jouerClic();
  platform::Image* const icones[] = {imgMusics, imgSound, imgJoypad, imgFPS};
  const int colonne = composantActif - 10;
  if (colonne < 0 || colonne > 3) {
    composantActif = oriComposantActif;
    return;
  }
  poserSurbrillance(glowEffectJoypad, icones[colonne]);
}

// ---------------------------------------------------------------------------------------------
// Story and how-to-play: no grid, no sound

void TfMain::afficherSelectionHistory(const std::string& /*direction*/) {
  poserSurbrillance(frmGameHistory->glowEffectJoypad, frmGameHistory->btnPlay);
}

void TfMain::afficherSelectionHowToPlay(const std::string& /*direction*/) {
  poserSurbrillance(frmGameHowToPlay->glowEffectJoypad, frmGameHowToPlay->btnPlay);
}
