// Level start: what a visit of a world prepares once, and the starting state of a level that has
// just been read (or restarted after a lost life).
#include <cmath>
#include <string>

#include "Main.h"
#include "platform/core/DateTime.h"
#include "play/Sounds.h"

namespace {

constexpr platform::AlphaColor kChronoBlanc = 0xFFFFFFFF;

// The sound effects loaded when play is entered, with their sound names, in loading order.
struct SonJeu {
  platform::MediaPlayer* TfMain::*player;
  const char* nom;  // the sound file's name
};
constexpr SonJeu kSonsJeu[] = {
    {&TfMain::MediaSaut, "phaseJump1"},
    {&TfMain::MediaBonusDiamant, "coin2"},
    {&TfMain::MediaTomber, "fall2"},
    {&TfMain::MediaTouche, "impactPunch_medium_000"},
    {&TfMain::MediaBonusNourriture, "upgrade1"},
    {&TfMain::mediaCoup, "woosh2"},
    {&TfMain::MediaEnnemiTouche, "impactPlate_light_004"},
    {&TfMain::mpEnnemiMeurt, "hit5"},
    {&TfMain::mpJoueurMeurt, "fall5"},
    {&TfMain::MediaTir, "hit1"},
    {&TfMain::mpUpgradePlayer, "coin2"},
    {&TfMain::MediaMusiqueBoss, "BossTheme"},
    {&TfMain::mpGetConsole, "upgrade5"},
    {&TfMain::mpVie, "upgrade2"},
    {&TfMain::mpMusiqueGameover, "GameOver"},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Small routines

void TfMain::initialiserTouches(bool initierAction) {
  toucheDroite = false;
  toucheGauche = false;
  toucheHaut = false;
  toucheBas = false;
  if (initierAction) toucheAction = false;
  toucheSauter = false;
}

void TfMain::initialiserEnergie() {
  recMarqueurEnergie->setWidth(maxEnergie);
  nbEnergie = recMarqueurEnergie->width();
  recMarqueurEnergie->setWidth(recEnergie->width() - 4);
}

// ---------------------------------------------------------------------------------------------
// Entering a world

void TfMain::initialiserFrame() {
  viderListesDuMonde();
  vitesseXMax = 3.5f;
  vitesseXMaxCourt = 6.0f;
  vitesseXMaxEnMontee = 2.0f;
  vitesseXMaxEnMonteeCourt = 3.0f;
  vitesseYMax = 12.0f;
  demiJoueurW = joueur->width() * 0.5f;
  for (const SonJeu& son : kSonsJeu) chargerSon(this->*son.player, son.nom);
  layZoneJeu->setScale(SCALE, SCALE);
}

// The element lists are emptied and reused at every entry into a world.
void TfMain::viderListesDuMonde() {
  listeDecor.clear();
  listeDecorsTileset.clear();
  listeBonus.clear();
  listeEnnemis.clear();
  listeSpecial.clear();
  listePlateformes.clear();
  listeDecor2.clear();
  listeDecorsTileset2.clear();
  listeBonus2.clear();
  listeEnnemis2.clear();
  listeSpecial2.clear();
  listePlateformes2.clear();
}

// ---------------------------------------------------------------------------------------------
// Starting a level

void TfMain::initialiserNiveau(bool complet, int initX, int initY, int plan) {
  placerNuit();
  reinitialiserEtatDepart();
  placerCommandesTactiles();
  montrerJoueurDuNiveau();
  enCollisionAvecEnnemi = false;
  aniPlayer->animationBitmap = playerIdle;
  aniPlayer->animationCount = 8;
  aniPlayer->duration = 0.8f;
  aniPlayer->loop = true;
  aniPlayer->start();
  aniPlayer->setPause(false);
  reinitialiserCourseEtBornes();
  placerSurPlanDeDepart(plan);
  mettreScrollingPremierPlan();
  joueurPoussiere->setVisible(false);
  attaqueEncours = false;
  layNomNiveau->setOpacity(1);
  vitesseX = 0;
  vitesseY = 0;
  recEnergie->setWidth(maxEnergie + 4);
  calculerDemiZoneJeu();
  if (!complet) {
    initialiserEnergie();
    invincible = true;
    // Two full seconds from now: the timer may still be counting down from the hit that ended
    // the last life, and switching a running timer on does not restart it.
    tInvincible->setEnabled(false);
    tInvincible->setEnabled(true);
  } else {
    preparerNouveauNiveau(initX == -1 && initY == -1);
  }
  armerEauMontante();
  placerJoueurAuDepart(initX, initY);
  oldPosY = joueur->y();
  if (!niveauBonus) placerCameraVerticale();
  heureDebut = platform::now();
  initialiserTouches(true);
  oldAnimation = TAnimationJoueur::idleDroite;
  if (musiques) jouerSon(MediaMusique, 0.7f);
  placerScrollingsAuDepart();
  direction = TDirection::droite;
  oldDirection = TDirection::droite;
  joueur->bringToFront();
  joueurBonus->bringToFront();
  layHUD->bringToFront();
  layIHMMobile->bringToFront();
  aniNomNiveau->start();
  lancerNiveau();
  endormirEnnemisLointains();  // the camera has jumped: what is near now is caught up
}

// The night mask and its four dark bands around it.
void TfMain::placerNuit() {
  if (!night) {
    recNuit->setVisible(false);
    return;
  }
  recNuit->setPosition(0, 0);
  recNuit->setVisible(true);
  const float ww = width();
  const float wh = height();
  recNuitHaut->setSize(ww * SCALE, wh);
  recNuitHaut->setPosition(-recNuitHaut->width() * 0.5f, -recNuitHaut->height());
  recNuitBas->setSize(ww * SCALE, wh);
  recNuitBas->setPosition(-recNuitBas->width() * 0.5f, recNuit->height());
  recNuitGauche->setSize(ww * 0.5f, wh);
  recNuitGauche->setPosition(-recNuitGauche->width(), 0);
  recNuitDroite->setSize(ww * 0.5f, wh);
  recNuitDroite->setPosition(recNuit->width(), 0);
  centrerNuit();
}

void TfMain::reinitialiserEtatDepart() {
  countLeft = 0;
  countRight = 0;
  lblChrono->setOpacity(1);
  attaque = 1;
  layNiveau->bringToFront();
  estMort = false;
  basculePlanEnCours = false;
  enPause = false;
  toucheJoypadPause = false;
}

// The on-screen controls, while shown, span the bottom of the window.
void TfMain::placerCommandesTactiles() {
  if (!layIHMMobile->visible()) return;
  layIHMMobile->setWidth(clientWidth());
  layIHMMobile->setY(clientHeight() - layIHMMobile->height());
}

void TfMain::montrerJoueurDuNiveau() {
  if (!niveauBonus) {
    joueur->setVisible(true);
    joueurBonus->setVisible(false);
    if (aSuperBottes) tPeutCourir->setEnabled(true);
    return;
  }
  chargerSon(MediaMusique, "Flowing-Rocks");
  joueurBonus->setPosition(float(playerStartPosX),
                           (layZoneJeu->height() - joueurBonus->height()) / 2);
  joueur->setVisible(false);
  joueurBonus->setVisible(true);
  aniPlayerJoueurBonus->start();
}

void TfMain::reinitialiserCourseEtBornes() {
  peutCourirDroite = false;
  peutCourirGauche = false;
  detecterPeutCourirDroite = false;
  detecterPeutCourirGauche = false;
  invincible = false;
  joueurCourt = false;
  tCourt->setEnabled(false);
  aniPoussiereJouee = true;
  musiqueChangee = false;
  MediaMusiqueBoss->stop();
  layHUD->setPosition(0, 0);
  bornerADroite = false;
  bornerAGauche = false;
  bornerEnHaut = false;
  bornerEnBas = false;
  gestionAttaqueEncours = false;
  layDecorDevant->bringToFront();
  if (recNuit->visible()) recNuit->bringToFront();
  mettreScrollingPremierPlan();
}

void TfMain::placerSurPlanDeDepart(int plan) {
  estSurPlan2 = plan != 1;
  platform::Layout* conteneur = estSurPlan2 ? layNiveau2 : layNiveau;
  joueur->setParent(conteneur);
  joueurPoussiere->setParent(conteneur);
  const float opacitePremierPlan = estSurPlan2 ? opacity : 1.0f;
  layNiveau->setOpacity(opacitePremierPlan);
  layDecorDevant->setOpacity(opacitePremierPlan);
}

// A level reached by a level change (not a restart): console, chrono, energy and alignment.
void TfMain::preparerNouveauNiveau(bool departPropre) {
  consoleAttrapee = false;
  lblChrono->setText(formaterChrono(maxTime));
  if (difficulte != TDifficulte::difficile && departPropre) initialiserEnergie();
  lblChrono->textSettings.fontColor = kChronoBlanc;
  aniChrono->stopAtCurrent();
  alignerZoneJeu();
}

// The play area fills the window unless the level is smaller than it in a direction.
void TfMain::alignerZoneJeu() {
  if (niveauBonus) {
    layZoneJeu->setAlign(platform::Align::Client);
    return;
  }
  const bool assezHaut = layNiveau->height() >= layZoneJeu->height();
  const bool assezLarge = layNiveau->width() >= layZoneJeu->width();
  if (assezHaut && assezLarge) {
    layZoneJeu->setAlign(platform::Align::Client);
  } else if (assezHaut) {
    layZoneJeu->setAlign(platform::Align::Horizontal);
  } else if (assezLarge) {
    layZoneJeu->setAlign(platform::Align::VertCenter);
    layZoneJeu->setHeight(layNiveau->height());
    layZoneJeu->setWidth(layNiveau->width());
  } else {
    layZoneJeu->setAlign(platform::Align::Center);
    layZoneJeu->setSize(layNiveau->width(), layNiveau->height());
  }
}

void TfMain::armerEauMontante() {
  if (niveauBonus || nbEnnemi == 0) return;
  initialiserEauMontante(recEnnemi);
  if (Niveau2Possible() && recEnnemi2->childCount() > 0) initialiserEauMontante(recEnnemi2);
}

void TfMain::placerJoueurAuDepart(int initX, int initY) {
  if (initX == -1 && initY == -1) {
    if (!niveauBonus) {
      joueur->setX(float(playerStartPosX));
      joueur->setY(float(playerStartPosY - 4));
    }
    layNiveau->setX(0);
    layNiveau2->setX(0);
    layDecorDevant->setX(0);
    return;
  }
  joueur->setX(float(initX * TileSize));
  joueur->setY(float(initY * TileSize));
  layNiveau->setX(demiZoneJeuW - joueur->x());
  layNiveau2->setX(layNiveau->x());
  layDecorDevant->setX(layNiveau->x());
}

// The level's top, the hero in the middle, or the level's bottom on the screen.
void TfMain::placerCameraVerticale() {
  const float y = joueur->y();
  const float hauteurNiveau = layNiveau->height();
  const float hauteurZone = layZoneJeu->height();
  if (y <= demiZoneJeuH) {
    layNiveau->setY(0);
  } else if (y < hauteurNiveau - hauteurZone) {
    layNiveau->setY(demiZoneJeuH - y);
  } else {
    layNiveau->setY(-(hauteurNiveau - hauteurZone));
  }
  layNiveau2->setY(layNiveau->y() - demiTile);
  layDecorDevant->setY(layNiveau->y());
  calculerDemiZoneJeu();
  gererDeplacement();
}

void TfMain::placerScrollingsAuDepart() {
  for (const auto& ref : listeScrollings) {
    TScrolling* couche = ref.get();
    if (couche == nullptr) continue;
    couche->setX(0);
    couche->setY(float(couche->fPosY));
    const float hauteurImage =
        couche->fRectangle != nullptr ? float(couche->fRectangle->fill.bitmap.height()) : 0;
    if (hauteurImage > height()) couche->setY(height() - hauteurImage);
  }
}

// The loop starts at once in a level; a bonus stage first shows its ready and go pictures.
void TfMain::lancerNiveau() {
  if (niveauBonus) {
    rectangleBonusFin->setVisible(false);
    genererBonusOr();
    genererNuages();
    layBonus->setVisible(true);
    imgReady->setOpacity(1);
    imgGo->setOpacity(0);
    layBonus->bringToFront();
    aniReady->start();
    return;
  }
  layBonus->setVisible(false);
  for (const auto& ref : listeScrollings) {
    TScrolling* couche = ref.get();
    if (couche != nullptr && couche->fForeGround && !couche->fContinueY) {
      couche->setY(layNiveau->y());
    }
  }
  tGameloop->setEnabled(true);
  if (showFPS) tFPS->setEnabled(true);
}
