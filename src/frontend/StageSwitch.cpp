// The stage switch: one routine records the stage and shows its screen with its music and its
// set-up; the intro's end leads to the menu, the how-to-play's button to the story, the
// story's button to the world map and the map's back arrow back to the menu.
#include "Main.h"
#include "play/Sounds.h"

using platform::Object;

namespace {

constexpr float kVolumeMusique = 0.7f;
constexpr float kVolumeClic = 0.9f;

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
    case TStage::history:
      afficherHistoire();
      break;
    case TStage::howToPlay:
      afficherHowToPlay();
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
  frmGameHistory->glowEffectJoypad->enabled = false;
  frmMap->layDemo->setVisible(isDemo);
  frmGameHistory->aniConsoles->stop();
  frmGameHistory->mpMusique->stop();
  frmGameHistory->setVisible(false);
  if (useJoypad) {
    composantActif = 20;
    afficherSelectionCarte();
  }
  layZoneJeu->setVisible(false);
  MediaMusique->stop();
  musiques = frmGameMenu->musics;
  sons = frmGameMenu->sounds;
  quitterEcranMenu();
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

// ---------------------------------------------------------------------------------------------
// The story and the how-to-play demonstration

void TfMain::afficherHistoire() {
  frmGameHowToPlay->mpMusique->stop();
  frmGameHowToPlay->aniPlayer->stop();
  frmGameHowToPlay->tChangementAction->setEnabled(false);
  frmGameHistory->glowEffectJoypad->enabled = useJoypad;
  if (useJoypad) frmGameHowToPlay->glowEffectJoypad->enabled = false;
  layZoneJeu->setVisible(false);
  frmGameHowToPlay->setVisible(false);
  chargerSon(frmGameHistory->mpMusique, "WackyWaiting");
  chargerSon(frmGameHistory->mpClic, "click1");
  frmGameHistory->musiques = frmGameMenu->musics;
  frmGameHistory->sons = frmGameMenu->sounds;
  frmGameHistory->initialiser();
  ajusterContenu(frmGameHistory->Layout7);
  frmGameHistory->setVisible(true);
  frmGameHistory->bringToFront();
}

void TfMain::afficherHowToPlay() {
  frmGameHowToPlay->glowEffectJoypad->enabled = useJoypad;
  layZoneJeu->setVisible(false);
  quitterEcranMenu();
  chargerSon(frmGameHowToPlay->mpMusique, "Drumming-Sticks");
  chargerSon(frmGameHowToPlay->mpClic, "click1");
  frmGameHowToPlay->musiques = frmGameMenu->musics;
  frmGameHowToPlay->sons = frmGameMenu->sounds;
  ajusterContenu(frmGameHowToPlay->Layout5);
  // With the gamepad, the action and jump buttons show the gamepad's own button names.
  if (useJoypad) {
    frmGameHowToPlay->lblBoutonA->setText(getLibelleBoutonJoypad(bAction));
    frmGameHowToPlay->lblBoutonB->setText(getLibelleBoutonJoypad(bSaut));
  }
  frmGameHowToPlay->Initialiser();
  frmGameHowToPlay->setVisible(true);
  frmGameHowToPlay->bringToFront();
}

// The menu gives way: its title ripple (which keeps its music going), its screen, its turning
// background and its music all stop.
void TfMain::quitterEcranMenu() {
  frmGameMenu->aniImgTitre->stop();
  frmGameMenu->setVisible(false);
  frmGameMenu->aniMenu1->setEnabled(false);
  frmGameMenu->aniMenu2->setEnabled(false);
  for (platform::FloatAnimation* rotation : frmGameMenu->rotationsSpheres) rotation->stop();
  frmGameMenu->mpMusique->stop();
}

// A screen's content larger than the window fills the window instead.
void TfMain::ajusterContenu(platform::Control* contenu) {
  if (contenu->height() > clientHeight() || contenu->width() > clientWidth())
    contenu->setAlign(platform::Align::Client);
}

void TfMain::frmGameHowToPlaybtnPlayClick(Object* /*Sender*/) {
  afficherStage(TStage::history);
}

void TfMain::frmGameHistorybtnPlayClick(Object* /*Sender*/) {
  if (sons) jouerSon(frmGameHistory->mpClic, kVolumeClic);
  afficherStage(TStage::map);
}
