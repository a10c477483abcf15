// The two ways into a game: a new game under the name typed in the name panel, with the
// hidden-mode names of the full edition, and the load of a save chosen in the load panel. Both
// end by setting the key codes the keyboard handler reads.
#include <array>

#include "Main.h"
#include "frontend/Configuration.h"
#include "frontend/QvzArray.h"
#include "platform/core/Rtl.h"
#include "play/Sounds.h"

using platform::Object;

namespace {

constexpr float kVolumeNouvellePartie = 0.9f;

// What a hidden-mode name grants; a grant replaces each field it names and leaves the others.
struct TAvantage {
  const char* code;
  bool tousLesMondes = false;
  bool bronze = false;
  bool troisEpees = false;
  bool bottes = false;
  int diamants = -1;      // -1: unchanged
  int vies = -1;          // -1: unchanged
  float energieMax = -1;  // -1: unchanged
  float energie = -1;     // -1: unchanged
};

// The hidden-mode names, looked at in the full edition only, compared exactly with the whole
// name typed. Their order counts: the first equal name wins.
const std::array<TAvantage, 6> kCodesCaches = {{
    {.code = "QUARTZWILLOW_HAVEN",
     .tousLesMondes = true,
     .bronze = true,
     .troisEpees = true,
     .bottes = true,
     .diamants = 300,
     .energieMax = 125,
     .energie = 5},
    {.code = "PYLONS", .tousLesMondes = true, .bronze = true, .bottes = true},
    {.code = "KRVWMATEZZ", .bronze = true, .bottes = true},
    {.code = "HEXAGONALE!", .diamants = 300},
    {.code = "TURBOSLIDE", .vies = 30},
    {.code = "FLUXWORT", .bronze = true, .troisEpees = true},
}};

// The position of the hidden-mode name equal to `nom`, or -1.
int positionCodeCache(const std::string& nom) {
  std::vector<std::string> codes;
  for (const TAvantage& avantage : kCodesCaches) codes.emplace_back(avantage.code);
  return TQvzArray<std::string>::Create(codes).FindIndex(
      [&nom](const std::string& code) { return code == nom; });
}

}  // namespace

void TfMain::frmGameMenubtnValiderPseudoClick(Object* /*Sender*/) {
  const std::string nom = frmGameMenu->ePseudo->text();
  if (platform::trim(nom).empty()) {
    frmGameMenu->effectValiderPseudo->enabled = true;
    return;
  }
  frmGameMenu->effectValiderPseudo->enabled = false;
  playerName = nom;
  if (sons) jouerSon(frmGameMenu->mpClic, kVolumeNouvellePartie);
  reinitialiserPartie();
  nbVie = frmGameMenu->nbVie;
  if (!isDemo) {
    const int position = positionCodeCache(nom);
    if (position >= 0) {
      if (sons) jouerSon(frmGameMenu->mpSonCheat, kVolumeNouvellePartie);
      appliquerCodeCache(position);
    }
  }
  TGameMenu::fermerPanneau(frmGameMenu->layPlay);
  frmGameMenu->layPseudo->setVisible(false);
  difficulte = frmGameMenu->difficulte;
  opacity = frmGameMenu->nbOpacity->value();
  definirCodesTouches();
  appliquerOpaciteBascule(opacity);
  afficherStage(TStage::howToPlay);
}

void TfMain::frmGameMenuePseudoKeyDown(Object* Sender, std::uint16_t& Key, char32_t& /*KeyChar*/,
                                       platform::ShiftState /*Shift*/) {
  if (Key != platform::vk::Return) return;
  Key = 0;
  frmGameMenubtnValiderPseudoClick(Sender);
}

void TfMain::frmGameMenubtnChargerClick(Object* /*Sender*/) {
  chargerPartie(isDemo);
  definirCodesTouches();
}

// A new game starts clean: no world but the Forest, no sword, boots, freeze, console, bonus,
// diamond or point, and the start-up energy, endurance and freeze length, whatever the game
// played before in this run held.
void TfMain::reinitialiserPartie() {
  sauvegarde::TProgression neuve;
  neuve.playerName = playerName;
  neuve.difficulte = difficulte;
  neuve.nbVie = nbVie;
  static_cast<sauvegarde::TProgression&>(*this) = neuve;
  aFreeze = false;
  nbEnergie = maxEnergie;
  tEnnemiTouche->setInterval(tEnnemiToucheDelais);
}

void TfMain::appliquerCodeCache(int position) {
  const TAvantage& a = kCodesCaches[static_cast<std::size_t>(position)];
  if (a.tousLesMondes) {
    accesVillage = accesJungle = accesChateau = accesGrotte = accesDesert = accesMontagnes = true;
  }
  if (a.bronze) aEpee = true;
  if (a.troisEpees) aEpee2 = aEpee3 = true;
  if (a.bottes) aSuperBottes = true;
  if (a.diamants >= 0) nbBonus = a.diamants;
  if (a.vies >= 0) nbVie = a.vies;
  if (a.energieMax >= 0) maxEnergie = a.energieMax;
  if (a.energie >= 0) nbEnergie = a.energie;
}

// Each key code from the label chosen in its list; a list without a selection gives its
// action's usual key.
void TfMain::definirCodesTouches() {
  const auto code = [this](TOptionsConfig::Touche touche) {
    const std::string libelle =
        frmGameMenu->listesTouches[static_cast<std::size_t>(touche)]->selectedText();
    return libelle.empty() ? config::codeParDefaut(touche) : config::getCodeTouche(libelle);
  };
  codeToucheDroite = code(TOptionsConfig::droite);
  codeToucheGauche = code(TOptionsConfig::gauche);
  codeToucheHaut = code(TOptionsConfig::haut);
  codeToucheBas = code(TOptionsConfig::bas);
  codeToucheSaut = code(TOptionsConfig::saut);
  codeToucheAction = code(TOptionsConfig::action);
}
