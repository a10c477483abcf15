// The main window's save and load: its progress (the window is a save's progression) written
// on every return to the map and read from the load panel.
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

}  // namespace

void TfMain::sauvegarderPartie(const std::string& nom, bool demo) {
  if (nom.empty()) return;
  const sauvegarde::TVisite visite{niveau, tempsEcouleTotal, oneLife, consoleAttrapee};
  sauvegarde::appliquerOuvertures(*this, visite, demo);
  try {
    if (!platform::createFolders(dossiers::getCheminSauvegardes())) {
      throw platform::Exception("Cannot create " + dossiers::getCheminSauvegardes());
    }
    const std::string chemin = sauvegarde::cheminSauvegarde(nom);
    const auto lignes = sauvegarde::ecrireLignes(
        lignesDeBase(chemin), *this, visite, platform::formatDateTime("yyyymmdd", platform::now()),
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
    sauvegarde::TProgression& progression = *this;
    progression = sauvegarde::lireLignes(sauvegarde::lireFichier(chemin), progression, demo);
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

// The plane-switch fades end on the front plane's opacity.
void TfMain::appliquerOpaciteBascule(float valeur) {
  aniBasculePlan1->startValue = valeur;
  aniBasculePlan2->stopValue = valeur;
}
