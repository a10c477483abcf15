// Hero movement: the per-tick input step turns the input flags into walking, running, jumps,
// crouching, looking up and sword attacks, and keeps the hero animation on the matching strip.
#include "Main.h"
#include "platform/scene/Application.h"
#include "play/Sounds.h"

namespace {

constexpr float kVitesseSaut = -13.0f;        // px per tick
constexpr float kVitesseSautCourse = -17.0f;  // px per tick, when running
constexpr float kVolumeBruitage = 0.9f;
constexpr int kImagesMarche = 8;
constexpr int kImagesSaut = 3;
constexpr int kAttenteActivationMs = 100;
const char* const kConsoleManquante = "You need to get the console...";

}  // namespace

void TfMain::jouerBandeJoueur(const platform::Bitmap& strip, int frames) {
  aniPlayer->animationBitmap = strip;
  aniPlayer->animationCount = frames;
}

// ---------------------------------------------------------------------------------------------
// The input step

void TfMain::gererTouches() {
  if (niveauBonus) {
    if (toucheDroite) deplacerBonusDroite();
    if (toucheGauche) deplacerBonusGauche();
    if (toucheHaut) deplacerBonusHaut();
    if (toucheBas) deplacerBonusBas();
    return;
  }
  if (attaqueEncours) return;
  if (!toucheHaut) {
    ramenerPremierPlan();
  } else {
    regarderEnHaut();
  }
  if (toucheBas) {
    gererBas();
    vitesseX = 0;
    if (sautEnCours) vitesseY = vitesseYMax;  // fast fall
  }
  if (toucheSauter) sauter();
  if (toucheDroite) avancer();
  if (toucheGauche) reculer();
  if (toucheAction) gererAction();
}

// On the front plane, the front plane is fully opaque unless up is held.
void TfMain::ramenerPremierPlan() {
  if (estSurPlan2) return;
  layNiveau->setOpacity(1);
  layDecorDevant->setOpacity(1);
  mettreScrollingPremierPlan();
}

// Looking up fades the front plane when there is a back plane to look at.
void TfMain::regarderEnHaut() {
  if (!sautEnCours && Niveau2Possible() && layNiveau->opacity() == 1.0f) {
    platform::animateFloat(layNiveau, "Opacity", opacity, 0.2f);
    platform::animateFloat(layDecorDevant, "Opacity", opacity, 0.2f);
    mettreScrollingPremierPlan();
  }
  gererHaut();
  vitesseX = 0;
}

// ---------------------------------------------------------------------------------------------
// Walking and running

void TfMain::avancer() {
  if (attaqueEncours) return;
  toucheGauche = false;
  const float vitessePrecedente = vitesseX;
  vitesseX = enMontee ? -vitesseXMaxEnMontee : -vitesseXMax;
  direction = TDirection::droite;
  oldDirection = TDirection::droite;
  if (sautEnCours) {
    orienterSaut();
    return;
  }
  if (joueurCourt || (peutCourirDroite && vitessePrecedente == 0)) {
    courir();
    vitesseX = enMontee ? -vitesseXMaxEnMonteeCourt : -vitesseXMaxCourt;
    oldAnimation = TAnimationJoueur::courtDroite;
    jouerBandeJoueur(playerRun, kImagesMarche);
  } else {
    oldAnimation = TAnimationJoueur::marcheDroite;
    jouerBandeJoueur(playerWalk, kImagesMarche);
  }
}

void TfMain::reculer() {
  if (attaqueEncours) return;
  toucheDroite = false;
  const float vitessePrecedente = vitesseX;
  vitesseX = enDescente ? vitesseXMaxEnMontee : vitesseXMax;
  direction = TDirection::gauche;
  oldDirection = TDirection::gauche;
  if (sautEnCours) {
    orienterSaut();
    return;
  }
  if (joueurCourt || (peutCourirGauche && vitessePrecedente == 0)) {
    courir();
    vitesseX = enDescente ? vitesseXMaxEnMonteeCourt : vitesseXMaxCourt;
    oldAnimation = TAnimationJoueur::courtGauche;
    jouerBandeJoueur(playerRunGauche, kImagesMarche);
  } else {
    oldAnimation = TAnimationJoueur::marcheGauche;
    jouerBandeJoueur(playerWalkGauche, kImagesMarche);
  }
}

// The run goes on, draining energy, until the last direction key is released.
void TfMain::courir() {
  joueurCourt = true;
  tCourt->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Jumping

void TfMain::sauter() {
  if (attaqueEncours || !enCollisionAvecPlateforme) return;
  enDescente = false;
  enMontee = false;
  if (toucheHaut) {
    if (estSurPlan2) {
      passerSurPlan1();
    } else {
      passerSurPlan2();
    }
    return;
  }
  sautEnCours = true;
  if (sons) jouerSon(MediaSaut, kVolumeBruitage);
  afficherPoussiereSaut();
  orienterSaut();
  vitesseY = joueurCourt ? kVitesseSautCourse : kVitesseSaut;
}

// Rising (or level) shows the jump strip, falling the jump-end strip; a plane-switch jump
// shows the hero from behind or from the front and stops him horizontally.
void TfMain::orienterSaut() {
  if (!sautEnCours) return;
  const bool monte = joueur->y() <= oldPosY;
  switch (direction) {
    case TDirection::droite:
    case TDirection::gauche: {
      if (attaqueEncours) return;  // a sword attack keeps its own strip, on either side
      const bool versDroite = direction == TDirection::droite;
      const platform::Bitmap& montee = versDroite ? playerSauter : playerSauterGauche;
      const platform::Bitmap& descente = versDroite ? playerSauterFin : playerSauterFinGauche;
      jouerBandeJoueur(monte ? montee : descente, kImagesSaut);
      break;
    }
    case TDirection::fond:
      jouerBandeJoueur(playerSauterDerriere, 1);
      vitesseX = 0;
      break;
    case TDirection::devant:
      jouerBandeJoueur(playerSauterDevant, 1);
      vitesseX = 0;
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Poses

void TfMain::gererHaut() {
  if (sautEnCours) return;
  oldAnimation = TAnimationJoueur::haut;
  jouerBandeJoueur(estSurPlan2 ? playerSauterDevant : playerSauterDerriere, 1);
}

void TfMain::gererBas() {
  oldAnimation = TAnimationJoueur::bas;
  jouerBandeJoueur(direction == TDirection::droite ? playerCrouch : playerCrouchGauche, 6);
}

void TfMain::setAnimationPrecedente() {
  switch (oldAnimation) {
    case TAnimationJoueur::idleDroite:
      jouerBandeJoueur(playerIdle, kImagesMarche);
      break;
    case TAnimationJoueur::idleGauche:
      jouerBandeJoueur(playerIdleGauche, kImagesMarche);
      break;
    case TAnimationJoueur::marcheDroite:
      jouerBandeJoueur(playerWalk, kImagesMarche);
      break;
    case TAnimationJoueur::marcheGauche:
      jouerBandeJoueur(playerWalkGauche, kImagesMarche);
      break;
    case TAnimationJoueur::haut:
      gererHaut();
      break;
    case TAnimationJoueur::bas:
      gererBas();
      break;
    case TAnimationJoueur::actionDroite:
      if (!attaqueEncours) jouerBandeJoueur(playerIdle, kImagesMarche);
      break;
    case TAnimationJoueur::actionGauche:
      if (!attaqueEncours) jouerBandeJoueur(playerIdleGauche, kImagesMarche);
      break;
    case TAnimationJoueur::courtDroite:
    case TAnimationJoueur::courtGauche:
    case TAnimationJoueur::touche:
    case TAnimationJoueur::mort:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Attacks

// With a special's info box shown, action activates the special (unless the console is
// missing); otherwise, with the first sword, a sword attack starts.
void TfMain::gererAction() {
  if (recInfoSpecial->visible()) {
    if (lblInfoSpecial->text() != kConsoleManquante) {
      if (platform::Application* app = platform::Application::current()) {
        app->host().sleepMs(kAttenteActivationMs);
      }
      activerSpecial();
    }
    return;
  }
  if (attaqueEncours || !aEpee) return;
  attaqueEncours = true;
  const bool versDroite = direction == TDirection::droite;
  oldAnimation = versDroite ? TAnimationJoueur::actionDroite : TAnimationJoueur::actionGauche;
  if (sautEnCours) {
    jouerBandeJoueur(versDroite ? playerAttaqueAir : playerAttaqueAirGauche, 5);
    attaque = 1;
  } else if (attaque == 1) {
    jouerBandeJoueur(versDroite ? playerAttaque1 : playerAttaque1Gauche, 5);
    attaque = 2;
  } else {
    jouerBandeJoueur(versDroite ? playerAttaque2 : playerAttaque2Gauche, 6);
    attaque = 1;
  }
  aniPlayer->duration = 0.5f;
  aniPlayer->loop = false;
  if (sons) jouerSon(mediaCoup, kVolumeBruitage);
  aniPlayer->start();
}

// The end of an attack, a hit or the death (the looping poses never end).
void TfMain::aniPlayerFinish(platform::Object* /*Sender*/) {
  if (aniPlayer->loop) return;
  if (estMort) {
    relancerApresMort();
    return;
  }
  attaqueEncours = false;
  toucheAction = false;
  gestionAttaqueEncours = false;
  jouerBandeJoueur(direction == TDirection::droite ? playerIdle : playerIdleGauche, kImagesMarche);
  aniPlayer->loop = true;
  aniPlayer->duration = 0.8f;
  aniPlayer->inverse = false;
  aniPlayer->start();
}

// ---------------------------------------------------------------------------------------------
// Dust

void TfMain::afficherPoussiereSaut() {
  aniPoussiereJouee = false;
  montrerPoussiere(joueur->y(), dustJump, 5, 0.4f);
}

void TfMain::afficherPoussiereAtterrissage() {
  montrerPoussiere(joueur->y() + 2, dustLand, 6, 0.6f);
  aniPoussiereJouee = true;
}

void TfMain::montrerPoussiere(float y, const platform::Bitmap& strip, int frames, float duree) {
  joueurPoussiere->setPosition(joueur->x(), y);
  joueurPoussiere->setVisible(true);
  joueurPoussiere->bringToFront();
  aniPoussiere->animationBitmap = strip;
  aniPoussiere->animationCount = frames;
  aniPoussiere->duration = duree;
  aniPoussiere->start();
}

void TfMain::aniPoussiereFinish(platform::Object* /*Sender*/) {
  joueurPoussiere->setVisible(false);
}
