// The world map as the main window uses it: the map laid out for the window with its music, its
// padlocks and pulses from the worlds open in this game and, in the demo edition, its
// slideshow; a click on an open world starts that world's run.
#include "Main.h"
#include "frontend/Worlds.h"
#include "play/Sounds.h"

using platform::Object;

namespace {

constexpr const char* kMusiqueCarte = "MusicMap";

}  // namespace

bool TfMain::accesMonde(TMonde monde) const {
  const mondes::TDrapeau acces = mondes::monde(monde).acces;
  return acces == nullptr || this->*acces;
}

// The map is stretched over the whole window, and each world keeps its spot on the painting.
void TfMain::afficherCarte() {
  const float largeur = clientWidth();
  const float hauteur = clientHeight();
  for (const TMondeCarte& monde : frmMap->mondes()) {
    frmMap->placerMonde(monde, largeur, hauteur);
    if (monde.monde == TMonde::foret) {
      chargerSon(frmMap->mpMusique, kMusiqueCarte);
      if (musiques) frmMap->mpMusique->play();
    } else {
      frmMap->montrerAcces(monde, accesMonde(monde.monde));
    }
  }
  frmMap->aniZoom->start();
  frmMap->aniBtnMenu->start();
  frmMap->setVisible(true);
  if (isDemo) frmMap->initialiserDemo();
  frmMap->bringToFront();
}

// Each entry starts a new run of the world: no life lost yet, no time played or carried.
void TfMain::entrerMonde(TMonde monde) {
  if (!accesMonde(monde)) return;
  const mondes::TMondeJeu& entree = mondes::monde(monde);
  nomNiveau = entree.premierNiveau;
  niveau = entree.mot;
  nomNiveauBonus = entree.niveauBonus;
  tempsEcouleTotal = 0;
  saveTime = 0;
  oneLife = true;
  afficherStage(TStage::jeu);
}

void TfMain::frmMapimgForetClick(Object* /*Sender*/) {
  entrerMonde(TMonde::foret);
}
void TfMain::frmMapimgGrotteClick(Object* /*Sender*/) {
  entrerMonde(TMonde::grotte);
}
void TfMain::frmMapimgVillageClick(Object* /*Sender*/) {
  entrerMonde(TMonde::village);
}
void TfMain::frmMapimgJungleClick(Object* /*Sender*/) {
  entrerMonde(TMonde::jungle);
}
void TfMain::frmMapimgMontagnesClick(Object* /*Sender*/) {
  entrerMonde(TMonde::montagnes);
}
void TfMain::frmMapimgDesertClick(Object* /*Sender*/) {
  entrerMonde(TMonde::desert);
}
void TfMain::frmMapimgChateauClick(Object* /*Sender*/) {
  entrerMonde(TMonde::chateau);
}
