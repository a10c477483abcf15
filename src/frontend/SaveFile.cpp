// The main window's save and load: its progress fields copied into a save's progression and
// back, the file written on every return to the map and read from the load panel.
#include "Main.h"
#include "frontend/GameFolders.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/scene/MessageBox.h"
#include "play/Sounds.h"

namespace {

constexpr const char* kPartieNonEnregistree = "The game could not be saved.";
constexpr float kVolumeClicChargement = 0.7f;

// The old save's lines to start from; a missing or damaged file gives none, so a save is never
// refused because of what the old file holds.
std::vector<std::string> lignesDeBase(const std::string& chemin) {
  if (!platform::fileExists(chemin)) return {};
  try {
    return sauvegarde::lireFichier(chemin);
  } catch (const platform::Exception&) {
    return {};
  }
}

using sauvegarde::TProgression;

// The flags a save carries, each with its field of the window.
struct TLienDrapeau {
  bool TfMain::*fenetre;
  bool TProgression::*progression;
};
constexpr TLienDrapeau kDrapeaux[] = {
    {&TfMain::aEpee, &TProgression::aEpee},
    {&TfMain::aEpee2, &TProgression::aEpee2},
    {&TfMain::aEpee3, &TProgression::aEpee3},
    {&TfMain::aSuperBottes, &TProgression::aSuperBottes},
    {&TfMain::accesJungle, &TProgression::accesJungle},
    {&TfMain::accesVillage, &TProgression::accesVillage},
    {&TfMain::accesGrotte, &TProgression::accesGrotte},
    {&TfMain::accesDesert, &TProgression::accesDesert},
    {&TfMain::accesMontagnes, &TProgression::accesMontagnes},
    {&TfMain::accesChateau, &TProgression::accesChateau},
    {&TfMain::aNes, &TProgression::aNes},
    {&TfMain::aMS, &TProgression::aMS},
    {&TfMain::aPC, &TProgression::aPC},
    {&TfMain::aMD, &TProgression::aMD},
    {&TfMain::aSNES, &TProgression::aSNES},
    {&TfMain::aSuper, &TProgression::aSuper},
    {&TfMain::aNeo, &TProgression::aNeo},
    {&TfMain::aNesBonus, &TProgression::aNesBonus},
    {&TfMain::aMSBonus, &TProgression::aMSBonus},
    {&TfMain::aPCBonus, &TProgression::aPCBonus},
    {&TfMain::aMDBonus, &TProgression::aMDBonus},
    {&TfMain::aSNESBonus, &TProgression::aSNESBonus},
    {&TfMain::aSuperBonus, &TProgression::aSuperBonus},
};

}  // namespace

void TfMain::sauvegarderPartie(const std::string& nom, bool demo) {
  if (nom.empty()) return;
  const sauvegarde::TVisite visite{niveau, tempsEcouleTotal, oneLife, consoleAttrapee};
  sauvegarde::TProgression p = progression();
  sauvegarde::appliquerOuvertures(p, visite, demo);
  appliquerProgression(p);
  try {
    if (!platform::createFolders(dossiers::getCheminSauvegardes())) {
      throw platform::Exception("Cannot create " + dossiers::getCheminSauvegardes());
    }
    const std::string chemin = sauvegarde::cheminSauvegarde(nom);
    const auto lignes = sauvegarde::ecrireLignes(
        lignesDeBase(chemin), p, visite, platform::formatDateTime("yyyymmdd", platform::now()),
        sauvegarde::getOS());
    platform::writeFileAtomic(chemin, sauvegarde::texteFichier(lignes));
  } catch (const platform::Exception&) {
    platform::showMessage(kPartieNonEnregistree);
  }
}

void TfMain::chargerPartie(bool demo) {
  if (sons) jouerSon(frmGameMenu->mpClic, kVolumeClicChargement);
  const platform::ListBoxItem* choisi = frmGameMenu->lbSaveStates->selected();
  if (choisi == nullptr) return;
  try {
    const std::string chemin =
        platform::joinPath(dossiers::getCheminSauvegardes(), choisi->tagString);
    appliquerProgression(
        sauvegarde::lireLignes(sauvegarde::lireFichier(chemin), progression(), demo));
  } catch (const platform::Exception&) {
    platform::showMessage(sauvegarde::kMessageEndommage);
    return;
  }
  tEnnemiTouche->setInterval(tEnnemiToucheDelais);
  TGameMenu::fermerPanneau(frmGameMenu->layPlay);
  TGameMenu::fermerPanneau(frmGameMenu->layLoad);
  opacity = frmGameMenu->opacity;
  appliquerOpaciteBascule(opacity);
  afficherStage(TStage::map);
}

sauvegarde::TProgression TfMain::progression() const {
  sauvegarde::TProgression p;
  for (const auto& lien : kDrapeaux) p.*lien.progression = this->*lien.fenetre;
  p.playerName = playerName;
  p.difficulte = difficulte;
  p.maxEnergie = maxEnergie;
  p.nbVie = nbVie;
  p.puissanceEpee = puissanceEpee;
  p.nbBonus = nbBonus;
  p.endurance = endurance;
  p.nbPoints = nbPoints;
  p.tEnnemiToucheDelais = tEnnemiToucheDelais;
  return p;
}

void TfMain::appliquerProgression(const sauvegarde::TProgression& p) {
  for (const auto& lien : kDrapeaux) this->*lien.fenetre = p.*lien.progression;
  playerName = p.playerName;
  difficulte = p.difficulte;
  maxEnergie = p.maxEnergie;
  nbVie = p.nbVie;
  puissanceEpee = p.puissanceEpee;
  nbBonus = p.nbBonus;
  endurance = p.endurance;
  nbPoints = p.nbPoints;
  tEnnemiToucheDelais = p.tEnnemiToucheDelais;
}

// The plane-switch fades end on the front plane's opacity.
void TfMain::appliquerOpaciteBascule(float valeur) {
  aniBasculePlan1->startValue = valeur;
  aniBasculePlan2->stopValue = valeur;
}
