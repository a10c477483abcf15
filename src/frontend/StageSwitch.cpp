// The stage switch: one routine records the stage and shows its screen with its music and its
// set-up; the intro's end leads to the menu, the map's back arrow back to it.
#include "Main.h"
#include "play/Sounds.h"

using platform::Object;

namespace {

constexpr float kVolumeMusique = 0.7f;

}  // namespace

void TfMain::afficherStage(TStage stage) {
  activeStage = stage;
  switch (stage) {
    case TStage::intro:
      afficherIntro();
      break;
    case TStage::menu:
      afficherMenu();
      break;
    case TStage::map:
      afficherMap();
      break;
    case TStage::jeu:
      afficherJeu();
      break;
    default:
      break;
  }
}

void TfMain::afficherIntro() {
  frmGameIntro->MediaPlayerMusique->setVolume(kVolumeMusique);
  frmGameIntro->setVisible(true);
  frmGameIntro->Initialiser();
}

void TfMain::afficherMenu() {
  frmGameMenu->mpMusique->setVolume(kVolumeMusique);
  frmMap->mpMusique->stop();
  frmMap->arreterDiaporama();
  frmGameMenu->nbOpacity->setValue(opacity);
  chargerSon(frmGameMenu->mpMusique, "Drumming-Sticks");
  chargerSon(frmGameMenu->mpClic, "click1");
  chargerSon(frmGameMenu->mpSonCheat, "powerUp7");
  mpMusiqueGameover->stop();
  frmGameMenu->RippleEffect1->frequency = 0;
  frmGameMenu->aniMenu1->setEnabled(true);
  frmGameMenu->aniMenu2->setEnabled(true);
  for (platform::FloatAnimation* rotation : frmGameMenu->rotationsSpheres)
    rotation->setEnabled(true);
  frmGameMenu->initialiser();
  useJoypad = frmGameMenu->cbTypeControl->itemIndex() == 1;
  bSaut = frmGameMenu->btnJump;
  bAction = frmGameMenu->btnAction;
  bPause = frmGameMenu->btnPause;
  appliquerResolution();
  frmGameMenu->setVisible(true);
  frmMap->setVisible(false);
  frmGameIntro->setVisible(false);
  layGameOver->setVisible(false);
  layZoneJeu->setPosition(0, 0);
}

void TfMain::frmGameIntroaniLibelleFinish(Object* /*Sender*/) {
  if (activeStage == TStage::intro && !layZoneJeu->visible()) afficherStage(TStage::menu);
}

// Music and sound options reach the window only here: the screens shown before the map use the
// menu's options themselves.
void TfMain::afficherMap() {
  frmMap->layDemo->setVisible(isDemo);
  if (useJoypad) {
    composantActif = 20;
    afficherSelectionCarte();
  }
  layZoneJeu->setVisible(false);
  MediaMusique->stop();
  musiques = frmGameMenu->musics;
  sons = frmGameMenu->sounds;
  frmGameMenu->aniImgTitre->stop();
  frmGameMenu->setVisible(false);
  frmGameMenu->aniMenu1->setEnabled(false);
  frmGameMenu->aniMenu2->setEnabled(false);
  for (platform::FloatAnimation* rotation : frmGameMenu->rotationsSpheres) rotation->stop();
  frmGameMenu->mpMusique->stop();
  afficherCarte();
}

// Play always starts the chosen world from its first level, with a fresh set-up.
void TfMain::afficherJeu() {
  lblFPS->setVisible(frmGameMenu->showFPS);
  frmMap->mpMusique->stop();
  frmMap->arreterDiaporama();
  useJoypad = frmGameMenu->cbTypeControl->itemIndex() == 1;
  frmMap->setVisible(false);
  frmMap->aniZoom->stop();
  frmMap->aniBtnMenu->stop();
  layZoneJeu->setVisible(true);
  layNiveau->setPosition(0, 0);
  layHUD->setPosition(0, 0);
  initialiserFrame();
  changerNiveau(nomNiveau, -1, -1, 1);
}

void TfMain::frmMapImage2Click(Object* /*Sender*/) {
  afficherStage(TStage::menu);
}
