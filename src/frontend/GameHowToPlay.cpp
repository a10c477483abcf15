/*
 * Runs the how-to-play demonstration as a walk through the kEtapes table, driven by a timer. Each
 * tick of tChangementAction advances action and calls executerAction. executerAction first undoes
 * the last step's highlights, pulses, panel and caption, then passes the step's row to
 * afficherEtape. That row picks the hero's strip for aniPlayer, the caption, the buttons lit
 * through rgbEffect/rgbEffect2 and pulsed through aniZoom/aniZoom2, and the movement carried by
 * aniDeplacement and aniDeplacement2. The Tag of each animation carries state from its start to
 * its finish handler: a jump's fall, a run's idle strip, a run's second pulse.
 */
#include "frontend/GameHowToPlay.h"

#include <string>

#include "frontend/DesignFit.h"
#include "levels/Images.h"
#include "platform/scene/UiLoader.h"

using platform::Object;

namespace {

constexpr float kVolumeMusique = 0.7f;
constexpr float kPasHorizontal = 220;  // a walk or a run crosses this far
constexpr float kHauteurSaut = 128;
constexpr float kEcartPlans = 32;  // the back plane stands this much higher than the front
// Tags on aniDeplacement that tell aniDeplacementFinish what follows: the jump's fall, or the idle
// strip facing left or right. 0 means nothing follows.
constexpr int kTagArc = 1, kTagCourseGauche = 2, kTagCourseDroite = 3;
// Set on aniZoom when a step pulses twice. It has the same value as kTagArc but sits on another
// animation.
constexpr int kTagDoublePulsation = 1;
// A pulse shrinks a picture by this much; the last run's first pulse grows its picture from
// almost nothing instead.
constexpr float kRetraitPulsation = 10;
// Start width of the last run's first pulse, which then grows to 45 (55 − 10).
constexpr float kDepartCourse = 1;

}  // namespace

// One row per step, in the order of TAction.
const std::array<TGameHowToPlay::TEtape, 12> TGameHowToPlay::kEtapes = {{
    {"idle", 8, true, 0.8f, nullptr, false, TBouton::aucun, TBouton::aucun, TPulsation::une,
     TMouvement::repos},
    {"walkgauche", 8, true, 0.8f, "Move left", false, TBouton::gauche, TBouton::aucun,
     TPulsation::une, TMouvement::marcheGauche},
    {"walk", 8, true, 0.8f, "Move right", false, TBouton::droite, TBouton::aucun, TPulsation::une,
     TMouvement::marcheDroite},
    {"sauterDerriere", 1, true, 0.8f, "See background", false, TBouton::haut, TBouton::aucun,
     TPulsation::une, TMouvement::arret},
    {"crouch", 6, true, 0.8f, "Crouch", false, TBouton::bas, TBouton::aucun, TPulsation::une,
     TMouvement::arret},
    {"jump", 3, false, 0.4f, "Jump", false, TBouton::saut, TBouton::aucun, TPulsation::une,
     TMouvement::saut},
    {"idle", 8, true, 0.8f, "Performs the action mentioned on the panel", true, TBouton::action,
     TBouton::aucun, TPulsation::une, TMouvement::aucun},
    {"playerAttaque1", 5, true, 0.5f, "Attack when you have a sword", false, TBouton::action,
     TBouton::aucun, TPulsation::une, TMouvement::aucun},
    {"sauterDerriere", 1, false, 0.4f, "Go on the back", false, TBouton::saut, TBouton::haut,
     TPulsation::une, TMouvement::sautFond},
    {"sauterDevant", 1, false, 0.4f, "Go on the front", false, TBouton::saut, TBouton::haut,
     TPulsation::une, TMouvement::sautDevant},
    {"rungauche", 8, true, 0.5f, "Run when you have a super boots", false, TBouton::gauche,
     TBouton::aucun, TPulsation::deux, TMouvement::courseGauche},
    {"run", 8, true, 0.5f, "Run when you have a super boots", false, TBouton::droite,
     TBouton::aucun, TPulsation::deuxDepuisRien, TMouvement::courseDroite},
}};

// Every handler is registered before the definition is loaded, which matches handlers to its event
// names. The controls are fetched after the load, and rapportLiaisons keeps what the binder found.
TGameHowToPlay::TGameHowToPlay(Object* owner) : platform::Frame(owner) {
  platform::UiBinder b(*this);
  b.handler("tChangementActionTimer", &TGameHowToPlay::tChangementActionTimer);
  b.handler("aniDeplacementFinish", &TGameHowToPlay::aniDeplacementFinish);
  b.handler("aniZoomProcess", &TGameHowToPlay::aniZoomProcess);
  b.handler("aniZoomFinish", &TGameHowToPlay::aniZoomFinish);
  b.handler("Layout5Resized", &TGameHowToPlay::Layout5Resized);
  b.load("gamehowtoplay");
  b.field(imgTitre, "imgTitre");
  b.field(Layout5, "Layout5");
  b.field(layDessin, "layDessin");
  b.field(layHowToPlay, "layHowToPlay");
  b.field(imgJoueur, "imgJoueur");
  b.field(aniPlayer, "aniPlayer");
  b.field(aniDeplacement, "aniDeplacement");
  b.field(aniDeplacement2, "aniDeplacement2");
  b.field(recInfoSpecial, "recInfoSpecial");
  b.field(lblMessage, "lblMessage");
  b.field(layIHMMobile, "layIHMMobile");
  b.field(LeftBTN, "LeftBTN");
  b.field(UpBTN, "UpBTN");
  b.field(DownBTN, "DownBTN");
  b.field(RightBTN, "RightBTN");
  b.field(ActionBTN, "ActionBTN");
  b.field(JumpBTN, "JumpBTN");
  b.field(imgLeft, "imgLeft");
  b.field(imgUp, "imgUp");
  b.field(imgDown, "imgDown");
  b.field(imgRight, "imgRight");
  b.field(imgAction, "imgAction");
  b.field(imgJump, "imgJump");
  b.field(lblBoutonA, "lblBoutonA");
  b.field(lblBoutonB, "lblBoutonB");
  b.field(rgbEffect, "rgbEffect");
  b.field(rgbEffect2, "rgbEffect2");
  b.field(aniZoom, "aniZoom");
  b.field(aniZoom2, "aniZoom2");
  b.field(btnPlay, "btnPlay");
  b.field(lblPlay, "lblPlay");
  b.field(glowEffectJoypad, "glowEffectJoypad");
  b.field(tChangementAction, "tChangementAction");
  b.field(mpMusique, "mpMusique");
  b.field(mpClic, "mpClic");
  rapportLiaisons = b.report();
}

// Clears termine and resets action to idle, so the screen can be run again. The hero is placed at
// (layHowToPlay width − hero width) / 2, e.g. (800 − 96) / 2 = 352.
void TGameHowToPlay::Initialiser() {
  termine = false;
  imgJoueur->setX((layHowToPlay->width() - imgJoueur->width()) / 2);
  mpMusique->setVolume(kVolumeMusique);
  if (musiques) mpMusique->play();
  action = TAction::idle;
  tChangementAction->setEnabled(true);
  executerAction();
}

void TGameHowToPlay::tChangementActionTimer(Object* /*Sender*/) {
  // While termine is false, action moves on by one. Once termine is set, action stays on runRight,
  // so kEtapes is never indexed past its last row and the end is shown.
  if (!termine) action = static_cast<TAction>(static_cast<int>(action) + 1);
  executerAction();
}

void TGameHowToPlay::executerAction() {
  // Everything the last step turned on is undone first, so a step only shows what its own row asks
  // for.
  rgbEffect->enabled = false;
  rgbEffect2->enabled = false;
  // The Tag goes first: stopping a pulse then ends it without a second run.
  aniZoom->tag = 0;
  for (platform::FloatAnimation* zoom : {aniZoom, aniZoom2})
    if (zoom->running()) zoom->stop();
  // TBouton::aucun is left out, since image() returns nullptr for it.
  for (TBouton bouton : {TBouton::gauche, TBouton::haut, TBouton::bas, TBouton::droite,
                         TBouton::action, TBouton::saut})
    image(bouton)->setWidth(largeurRepos(bouton));
  recInfoSpecial->setVisible(false);
  lblMessage->setVisible(false);
  if (termine) {
    afficherFin();
    return;
  }
  afficherEtape(kEtapes[static_cast<std::size_t>(action)]);
}

void TGameHowToPlay::afficherFin() {
  tChangementAction->setEnabled(false);
  lblPlay->setText("Start");
  lblMessage->setText("You are ready to play !");
  lblMessage->setVisible(true);
}

void TGameHowToPlay::afficherEtape(const TEtape& etape) {
  jouerBande(etape.bande, etape.images, etape.boucle, etape.duree);
  if (etape.legende != nullptr) {
    lblMessage->setText(etape.legende);
    lblMessage->setVisible(true);
  }
  recInfoSpecial->setVisible(etape.panneau);
  // Only aniZoom gets the second pulse, because only aniZoomFinish reads this Tag.
  if (etape.pulsation != TPulsation::une) aniZoom->tag = kTagDoublePulsation;
  // Example: runRight pulses its arrow from 1 to 45, runLeft from 55 to 45, and jump, a one-pulse
  // step, from 90 to 80.
  const float depart =
      etape.pulsation == TPulsation::deuxDepuisRien ? kDepartCourse : largeurRepos(etape.bouton);
  eclairer(rgbEffect, aniZoom, etape.bouton, depart);
  // bouton2 is aucun on every row except back and front, which also light the up button and pulse
  // it from 50 to 40.
  eclairer(rgbEffect2, aniZoom2, etape.bouton2, largeurRepos(etape.bouton2));
  deplacer(etape.mouvement);
  // Set only after the last row has been shown, so the next tick shows the end instead of
  // advancing.
  if (action == TAction::runRight) termine = true;
}

// The strip is read afresh from its picture, then shown forward from its first frame.
void TGameHowToPlay::jouerBande(const char* bande, int images, bool boucle, float duree) {
  platform::Bitmap bandeLue;
  chargerBitmap(bandeLue, std::string(bande) + ".png", true);
  aniPlayer->animationCount = images;
  aniPlayer->loop = boucle;
  aniPlayer->duration = duree;
  aniPlayer->inverse = false;
  aniPlayer->animationBitmap = bandeLue;
  aniPlayer->start();
}

// The button lit by the fill effect, its picture pulsing from `depart` to its pulsed width.
void TGameHowToPlay::eclairer(platform::FillRGBEffect* effet, platform::FloatAnimation* zoom,
                              TBouton bouton, float depart) {
  // With no button, the effect and the pulse stay off, as executerAction left them.
  if (bouton == TBouton::aucun) return;
  // The effect and the pulse are moved under the chosen button's rectangle and picture, so one
  // pair serves every step.
  effet->setParent(rectangle(bouton));
  effet->enabled = true;
  zoom->setParent(image(bouton));
  zoom->startValue = depart;
  // The pulse ends 10 below the rest width, e.g. 90 − 10 = 80 for the jump button. executerAction
  // puts the rest width back at the next step.
  zoom->stopValue = largeurRepos(bouton) - kRetraitPulsation;
  zoom->start();
}

void TGameHowToPlay::deplacer(TMouvement mouvement) {
  // One step's interval in seconds: 2000 ms gives a 2 s walk of 220, and a run at pas / 2 takes 1
  // s.
  const float pas = static_cast<float>(tChangementAction->interval()) / 1000;
  switch (mouvement) {
    case TMouvement::aucun:
      break;
    case TMouvement::repos:
      // Only the Tag is cleared, so a movement still running ends without any follow-up in
      // aniDeplacementFinish.
      aniDeplacement->tag = 0;
      break;
    case TMouvement::arret:
      // The Tag is cleared before stop, so a finish event raised by stopping triggers nothing.
      aniDeplacement->tag = 0;
      aniDeplacement->stop();
      break;
    case TMouvement::marcheGauche:
      deplacerX(-kPasHorizontal, pas, 0);
      break;
    case TMouvement::marcheDroite:
      deplacerX(kPasHorizontal, pas, 0);
      break;
    case TMouvement::courseGauche:
      deplacerX(-kPasHorizontal, pas / 2, kTagCourseGauche);
      break;
    case TMouvement::courseDroite:
      deplacerX(kPasHorizontal, pas / 2, kTagCourseDroite);
      break;
    case TMouvement::saut:
      sauter(0);
      break;
    case TMouvement::sautFond:
      // Y grows downward, so −32 lands 32 higher, on the back plane, and +32 lands on the front
      // plane.
      sauter(-kEcartPlans);
      break;
    case TMouvement::sautDevant:
      sauter(kEcartPlans);
      break;
  }
}

// The easing is left as the last movement set it: linear until the first jump, then the jump's.
void TGameHowToPlay::deplacerX(float distance, float duree, int tag) {
  aniDeplacement->propertyName = "Position.X";
  // Starts from where the hero stands, so moves add up: a walk left then right brings him back,
  // and so do the two runs.
  aniDeplacement->startValue = imgJoueur->x();
  aniDeplacement->stopValue = imgJoueur->x() + distance;
  aniDeplacement->duration = duree;
  aniDeplacement->tag = tag;
  aniDeplacement->start();
}

// Up by the jump's height, then down to where he stood shifted by `decalageArrivee`; each half
// takes half the step, less a little so that the landing comes before the next step.
void TGameHowToPlay::sauter(float decalageArrivee) {
  const float depart = imgJoueur->y();
  // Example: a 2000 ms interval gives (2000 − 100) / 2 / 1000 = 0.95 s for each half, so he lands
  // 0.1 s before the next step.
  const float demiSaut = static_cast<float>(tChangementAction->interval() - 100) / 2 / 1000;
  aniDeplacement->propertyName = "Position.Y";
  aniDeplacement->startValue = depart;
  aniDeplacement->stopValue = depart - kHauteurSaut;
  aniDeplacement->interpolation = platform::Interpolation::Sinusoidal;
  aniDeplacement->animationType = platform::AnimationType::Out;
  aniDeplacement->duration = demiSaut;
  // Only the rise starts here. Its kTagArc makes aniDeplacementFinish start the fall prepared in
  // aniDeplacement2.
  aniDeplacement->tag = kTagArc;
  aniDeplacement2->propertyName = "Position.Y";
  aniDeplacement2->startValue = depart - kHauteurSaut;
  aniDeplacement2->stopValue = depart + decalageArrivee;
  aniDeplacement2->interpolation = platform::Interpolation::Sinusoidal;
  aniDeplacement2->animationType = platform::AnimationType::In;
  aniDeplacement2->duration = demiSaut;
  aniDeplacement->start();
}

void TGameHowToPlay::aniDeplacementFinish(Object* /*Sender*/) {
  switch (aniDeplacement->tag) {
    case kTagArc:
      aniDeplacement2->start();
      break;
    case kTagCourseGauche:
    case kTagCourseDroite:
      // After a run the hero stands still, facing the way he ran.
      jouerBande(aniDeplacement->tag == kTagCourseGauche ? "idlegauche" : "idle", 8, true, 0.8f);
      // Cleared so that a later finish of this animation does not play the idle strip again.
      aniDeplacement->tag = 0;
      break;
    default:
      break;
  }
}

void TGameHowToPlay::aniZoomProcess(Object* /*Sender*/) {
  // The pulse's parent is the picture eclairer placed it under, and that picture's parent is the
  // button rectangle, which is repainted on each frame. The cast yields nothing when a link is
  // missing or is not a control.
  Object* image = aniZoom->parent();
  if (auto* bouton = dynamic_cast<platform::Control*>(image ? image->parent() : nullptr))
    bouton->repaint();
}

// A run pulses its arrow twice: the second pulse starts from an arrow's full width.
void TGameHowToPlay::aniZoomFinish(Object* /*Sender*/) {
  // The Tag is cleared before the restart, so the end of the second pulse stops here.
  if (aniZoom->tag != kTagDoublePulsation) return;
  // The left arrow has the same rest width, 55, so the second pulse goes from 55 to 45 for either
  // run.
  const float fleche = largeurRepos(TBouton::droite);
  aniZoom->tag = 0;
  aniZoom->startValue = fleche;
  aniZoom->stopValue = fleche - kRetraitPulsation;
  aniZoom->start();
}

// The rectangle that eclairer makes the fill effect's parent. aucun gives nullptr.
platform::Rectangle* TGameHowToPlay::rectangle(TBouton bouton) const {
  switch (bouton) {
    case TBouton::gauche:
      return LeftBTN;
    case TBouton::haut:
      return UpBTN;
    case TBouton::bas:
      return DownBTN;
    case TBouton::droite:
      return RightBTN;
    case TBouton::action:
      return ActionBTN;
    case TBouton::saut:
      return JumpBTN;
    case TBouton::aucun:
      break;
  }
  return nullptr;
}

platform::Image* TGameHowToPlay::image(TBouton bouton) const {
  switch (bouton) {
    case TBouton::gauche:
      return imgLeft;
    case TBouton::haut:
      return imgUp;
    case TBouton::bas:
      return imgDown;
    case TBouton::droite:
      return imgRight;
    case TBouton::action:
      return imgAction;
    case TBouton::saut:
      return imgJump;
    case TBouton::aucun:
      break;
  }
  return nullptr;
}

// The pictures' widths at rest: the arrows, the narrower up and down, the action and jump.
float TGameHowToPlay::largeurRepos(TBouton bouton) {
  switch (bouton) {
    case TBouton::gauche:
    case TBouton::droite:
      return 55;
    case TBouton::haut:
    case TBouton::bas:
      return 50;
    case TBouton::action:
    case TBouton::saut:
      return 90;
    case TBouton::aucun:
      break;
  }
  // aucun gives 0. eclairer returns before using it, so 0 never sets a pulse.
  return 0;
}

void TGameHowToPlay::Layout5Resized(Object* /*Sender*/) {
  ecrans::ajusterDessin(*layDessin, *Layout5);
}
