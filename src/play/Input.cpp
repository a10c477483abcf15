// Keyboard, touch and on-screen-button input: events only set or clear the six input flags,
// which the next tick turns into movement. Escape pauses at once; a release stops the hero and
// chooses his idle pose; a quick second press toward the facing side lets the great boots run.
#include <cstdint>

#include "Main.h"

namespace {

// A key matches an action when its virtual key code or its character equals the action's code.
bool correspond(std::uint16_t key, char32_t keyChar, int code) {
  return key == code || static_cast<std::int64_t>(keyChar) == code;
}

// The point lies on the control, edges included; the control's place in the window is the sum
// of its own position and those of its ancestors.
bool estDans(const platform::Control* bouton, platform::PointF point) {
  float gauche = 0;
  float haut = 0;
  for (const platform::Object* o = bouton; o != nullptr; o = o->parent()) {
    const auto* c = o->as<platform::Control>();
    if (c == nullptr || c->as<platform::Form>() != nullptr) break;
    gauche += c->x();
    haut += c->y();
  }
  return point.x >= gauche && point.x <= gauche + bouton->width() && point.y >= haut &&
         point.y <= haut + bouton->height();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Keyboard

void TfMain::FormKeyDown(platform::Object* /*Sender*/, std::uint16_t& Key, char32_t& KeyChar,
                         platform::ShiftState /*Shift*/) {
  if (!layZoneJeu->visible()) return;
  if (Key == platform::vk::Escape) {
    basculerPause(true);
  } else if (niveauBonus) {
    appuyerFlecheBonus(Key);
  } else if (!useJoypad) {
    appuyerToucheNiveau(Key, KeyChar);
  }
  Key = 0;
}

// In a bonus stage only the arrows act, each only when its flag is not yet set.
void TfMain::appuyerFlecheBonus(std::uint16_t key) {
  if (key == platform::vk::Left && !toucheGauche) {
    toucheGauche = true;
    toucheDroite = false;
  } else if (key == platform::vk::Up && !toucheHaut) {
    toucheHaut = true;
    toucheBas = false;
  } else if (key == platform::vk::Right && !toucheDroite) {
    toucheDroite = true;
    toucheGauche = false;
  } else if (key == platform::vk::Down && !toucheBas) {
    toucheBas = true;
    toucheHaut = false;
  }
}

// A press sets the flag of every action the key is configured for and never clears another.
void TfMain::appuyerToucheNiveau(std::uint16_t key, char32_t keyChar) {
  if (correspond(key, keyChar, codeToucheDroite)) {
    toucheDroite = true;
    detecterCourse();
  }
  if (correspond(key, keyChar, codeToucheGauche)) {
    toucheGauche = true;
    detecterCourse();
  }
  if (correspond(key, keyChar, codeToucheBas)) toucheBas = true;
  if (correspond(key, keyChar, codeToucheHaut)) toucheHaut = true;
  if (correspond(key, keyChar, codeToucheSaut)) toucheSauter = true;
  if (correspond(key, keyChar, codeToucheAction)) toucheAction = true;
}

void TfMain::FormKeyUp(platform::Object* /*Sender*/, std::uint16_t& Key, char32_t& KeyChar,
                       platform::ShiftState /*Shift*/) {
  if (enPause) return;
  if (niveauBonus) {
    relacherFlecheBonus(Key);
  } else {
    relacherToucheNiveau(Key, KeyChar);
  }
}

void TfMain::relacherFlecheBonus(std::uint16_t key) {
  if (key == platform::vk::Right) {
    toucheDroite = false;
    accelerationH = 0;
  } else if (key == platform::vk::Left) {
    toucheGauche = false;
    accelerationH = 0;
  } else if (key == platform::vk::Down) {
    toucheBas = false;
    accelerationV = 0;
  } else if (key == platform::vk::Up) {
    toucheHaut = false;
    accelerationV = 0;
  }
}

// Releases act at once, by the configured codes, whatever the control type.
void TfMain::relacherToucheNiveau(std::uint16_t key, char32_t keyChar) {
  const bool haut = correspond(key, keyChar, codeToucheHaut);
  const bool bas = correspond(key, keyChar, codeToucheBas);
  const bool saut = correspond(key, keyChar, codeToucheSaut);
  if (correspond(key, keyChar, codeToucheDroite)) {
    stopperMouvement(true);
    relacherDirection();
  }
  if (correspond(key, keyChar, codeToucheGauche)) {
    stopperMouvement(false);
    relacherDirection();
  }
  if (haut || bas) relacherHautBas();
  if (haut || bas || saut) toucheSauter = false;
  if (saut) direction = oldDirection;  // ends the facing of a plane-switch jump
  if (correspond(key, keyChar, codeToucheAction)) toucheAction = false;
}

// ---------------------------------------------------------------------------------------------
// Releases

void TfMain::stopperMouvement(bool droite) {
  vitesseX = 0;
  if (toucheHaut) {
    gererHaut();
    toucheHaut = false;
    return;
  }
  if (toucheBas) {
    gererBas();
    toucheBas = false;
    return;
  }
  if (!droite && oldDirection != TDirection::droite) {
    oldAnimation = TAnimationJoueur::idleGauche;
  } else {
    oldAnimation = TAnimationJoueur::idleDroite;
    toucheDroite = false;
  }
  toucheGauche = false;
}

void TfMain::relacherHautBas() {
  toucheHaut = false;
  toucheBas = false;
  stopperMouvement(direction == TDirection::droite);
}

// ---------------------------------------------------------------------------------------------
// Running with the great boots

// After a left or right release: the run ends when no direction is held any more; otherwise,
// with the boots, the side the hero faces is armed for a quick second press.
void TfMain::relacherDirection() {
  if (joueurCourt && !toucheDroite && !toucheGauche) {
    joueurCourt = false;
    tCourt->setEnabled(false);
    peutCourirDroite = false;
    peutCourirGauche = false;
    return;
  }
  if (!aSuperBottes) return;
  if (direction == TDirection::droite) {
    detecterPeutCourirDroite = true;
    detecterPeutCourirGauche = false;
  } else if (direction == TDirection::gauche) {
    detecterPeutCourirGauche = true;
    detecterPeutCourirDroite = false;
  } else {
    detecterPeutCourirDroite = false;
    detecterPeutCourirGauche = false;
    tPeutCourir->setEnabled(false);
    countRight = 0;
    countLeft = 0;
  }
}

// After a left or right press: the next step toward the facing side may start a run when that
// side was armed (or pressed twice on the gamepad) since the last run-detection tick.
void TfMain::detecterCourse() {
  if (!aSuperBottes) return;
  peutCourirDroite = false;
  peutCourirGauche = false;
  if ((detecterPeutCourirDroite || countRight > 1) && direction == TDirection::droite) {
    peutCourirDroite = true;
    peutCourirGauche = false;
  }
  if ((detecterPeutCourirGauche || countLeft > 1) && direction == TDirection::gauche) {
    peutCourirGauche = true;
    peutCourirDroite = false;
  }
}

void TfMain::tPeutCourirTimer(platform::Object* /*Sender*/) {
  countRight = 0;
  countLeft = 0;
  detecterPeutCourirDroite = false;
  detecterPeutCourirGauche = false;
}

// Running costs energy every 200 ms, but only while the level is actually being played: not
// while paused, nor once the loop has stopped (store, level change, map).
void TfMain::tCourtTimer(platform::Object* /*Sender*/) {
  if (enPause || !tGameloop->enabled()) return;
  afficherEnergie(float(double(nbEnergie) - double(endurance)));
}

// ---------------------------------------------------------------------------------------------
// Touch and on-screen buttons

void TfMain::FormTouch(platform::Object* /*Sender*/, const platform::Touches& Touches,
                       platform::TouchAction Action) {
  if (!layIHMMobile->visible()) return;
  toucheSauter = false;
  if (Action != platform::TouchAction::Down && Action != platform::TouchAction::Move) return;
  initialiserTouches(false);
  for (const platform::Touch& point : Touches) {
    appliquerPointTactile(point.location, Action == platform::TouchAction::Down);
  }
  if (!attaqueEncours && Touches.empty()) stopperMouvement(direction == TDirection::droite);
}

// One touch point tested against every button.
void TfMain::appliquerPointTactile(platform::PointF point, bool appui) {
  if (estDans(RightBTN, point)) toucheDroite = true;
  if (estDans(LeftBTN, point)) toucheGauche = true;
  if (estDans(UpBTN, point)) {
    toucheHaut = true;
    vitesseX = 0;
  }
  if (estDans(DownBTN, point)) {
    toucheBas = true;
    vitesseX = 0;
  }
  if (estDans(JumpBTN, point) && !sautEnCours) toucheSauter = true;
  if (appui && !attaqueEncours && estDans(ActionBTN, point)) {
    if (recInfoSpecial->visible()) {
      activerSpecial();
    } else {
      toucheAction = true;
    }
  }
}

void TfMain::LeftBTNMouseDown(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                              platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  toucheDroite = false;
  toucheGauche = true;
}

void TfMain::LeftBTNMouseUp(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                            platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  stopperMouvement(false);
}

void TfMain::RightBTNMouseDown(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                               platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  toucheDroite = true;
  toucheGauche = false;
}

void TfMain::RightBTNMouseUp(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                             platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  stopperMouvement(true);
}

void TfMain::UpBTNMouseDown(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                            platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  toucheHaut = true;
  toucheBas = false;
}

void TfMain::UpBTNMouseUp(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                          platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  relacherHautBas();
}

void TfMain::DownBTNMouseDown(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                              platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  toucheHaut = false;
  toucheBas = true;
}

void TfMain::DownBTNMouseUp(platform::Object* /*Sender*/, platform::MouseButton /*Button*/,
                            platform::ShiftState /*Shift*/, float /*x*/, float /*y*/) {
  relacherHautBas();
}

void TfMain::backMouseMove(platform::Object* /*Sender*/, platform::ShiftState /*Shift*/,
                           float /*x*/, float /*y*/) {
  stopperMouvement(direction == TDirection::droite);
}
