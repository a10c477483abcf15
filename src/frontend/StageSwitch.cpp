// The stage switch: one routine records the stage and shows its screen with its music and its
// set-up; the intro's end leads to the menu.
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
  frmGameIntro->setVisible(false);
  layGameOver->setVisible(false);
  layZoneJeu->setPosition(0, 0);
}

void TfMain::frmGameIntroaniLibelleFinish(Object* /*Sender*/) {
  if (activeStage == TStage::intro && !layZoneJeu->visible()) afficherStage(TStage::menu);
}
