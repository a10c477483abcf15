#include "frontend/GameHowToPlay.h"

#include "levels/Images.h"
#include "platform/scene/UiLoader.h"

using platform::Object;

namespace {

constexpr float kVolumeMusique = 0.7f;
constexpr float kPasHorizontal = 220;  // a walk or a run crosses this far
constexpr float kHauteurSaut = 128;
constexpr float kEcartPlans = 32;  // the back plane stands this much higher than the front
constexpr int kTagArc = 1, kTagCourseGauche = 2, kTagCourseDroite = 3;
constexpr int kTagDoublePulsation = 1;
// The pictures' widths at rest: left and right, up and down, action and jump.
constexpr float kLargeurFleche = 55, kLargeurHautBas = 50, kLargeurBouton = 90;
constexpr float kLargeurFlechePulsee = 45;  // a pulse shrinks an arrow to this width

}  // namespace

// One row per step, in the order of TAction.
const std::array<TGameHowToPlay::TEtape, 12> TGameHowToPlay::kEtapes = {{
    {"idle",
     8,
     true,
     0.8f,
     nullptr,
     false,
     {TBouton::aucun, TBouton::aucun},
     {},
     false,
     TMouvement::repos},
    {"walkgauche",
     8,
     true,
     0.8f,
     "Move left",
     false,
     {TBouton::gauche, TBouton::aucun},
     {{{TBouton::gauche, 55, 45}, {}}},
     false,
     TMouvement::marcheGauche},
    {"walk",
     8,
     true,
     0.8f,
     "Move right",
     false,
     {TBouton::droite, TBouton::aucun},
     {{{TBouton::droite, 55, 45}, {}}},
     false,
     TMouvement::marcheDroite},
    {"sauterDerriere",
     1,
     true,
     0.8f,
     "See background",
     false,
     {TBouton::haut, TBouton::aucun},
     {{{TBouton::haut, 50, 40}, {}}},
     false,
     TMouvement::arret},
    {"crouch",
     6,
     true,
     0.8f,
     "Crouch",
     false,
     {TBouton::bas, TBouton::aucun},
     {{{TBouton::bas, 50, 40}, {}}},
     false,
     TMouvement::arret},
    {"jump",
     3,
     false,
     0.4f,
     "Jump",
     false,
     {TBouton::saut, TBouton::aucun},
     {{{TBouton::saut, 90, 80}, {}}},
     false,
     TMouvement::saut},
    {"idle",
     8,
     true,
     0.8f,
     "Performs the action mentioned on the panel",
     true,
     {TBouton::action, TBouton::aucun},
     {{{TBouton::action, 90, 80}, {}}},
     false,
     TMouvement::aucun},
    {"playerAttaque1",
     5,
     true,
     0.5f,
     "Attack when you have a sword",
     false,
     {TBouton::action, TBouton::aucun},
     {{{TBouton::action, 90, 80}, {}}},
     false,
     TMouvement::aucun},
    {"sauterDerriere",
     1,
     false,
     0.4f,
     "Go on the back",
     false,
     {TBouton::saut, TBouton::haut},
     {{{TBouton::saut, 90, 80}, {TBouton::haut, 50, 40}}},
     false,
     TMouvement::sautFond},
    {"sauterDevant",
     1,
     false,
     0.4f,
     "Go on the front",
     false,
     {TBouton::saut, TBouton::haut},
     {{{TBouton::saut, 90, 80}, {TBouton::haut, 50, 40}}},
     false,
     TMouvement::sautDevant},
    {"rungauche",
     8,
     true,
     0.5f,
     "Run when you have a super boots",
     false,
     {TBouton::gauche, TBouton::aucun},
     {{{TBouton::gauche, 55, 45}, {}}},
     true,
     TMouvement::courseGauche},
    // The last run's first pulse grows the picture from almost nothing.
    {"run",
     8,
     true,
     0.5f,
     "Run when you have a super boots",
     false,
     {TBouton::droite, TBouton::aucun},
     {{{TBouton::droite, 1, 45}, {}}},
     true,
     TMouvement::courseDroite},
}};

TGameHowToPlay::TGameHowToPlay(Object* owner) : platform::Frame(owner) {
  platform::UiBinder b(*this);
  b.handler("tChangementActionTimer", &TGameHowToPlay::tChangementActionTimer);
  b.handler("aniDeplacementFinish", &TGameHowToPlay::aniDeplacementFinish);
  b.handler("aniZoomProcess", &TGameHowToPlay::aniZoomProcess);
  b.handler("aniZoomFinish", &TGameHowToPlay::aniZoomFinish);
  b.load("gamehowtoplay");
  b.field(imgTitre, "imgTitre");
  b.field(Layout5, "Layout5");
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
  if (!termine) action = static_cast<TAction>(static_cast<int>(action) + 1);
  executerAction();
}

void TGameHowToPlay::executerAction() {
  rgbEffect->enabled = false;
  rgbEffect2->enabled = false;
  // The Tag goes first: stopping a pulse then ends it without a second run.
  aniZoom->tag = 0;
  for (platform::FloatAnimation* zoom : {aniZoom, aniZoom2})
    if (zoom->running()) zoom->stop();
  imgLeft->setWidth(kLargeurFleche);
  imgRight->setWidth(kLargeurFleche);
  imgUp->setWidth(kLargeurHautBas);
  imgDown->setWidth(kLargeurHautBas);
  imgAction->setWidth(kLargeurBouton);
  imgJump->setWidth(kLargeurBouton);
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
  platform::FillRGBEffect* effets[] = {rgbEffect, rgbEffect2};
  for (std::size_t i = 0; i < etape.eclaires.size(); ++i) {
    if (etape.eclaires[i] == TBouton::aucun) continue;
    effets[i]->setParent(rectangle(etape.eclaires[i]));
    effets[i]->enabled = true;
  }
  if (etape.doublePulsation) aniZoom->tag = kTagDoublePulsation;
  pulser(aniZoom, etape.pulsations[0]);
  pulser(aniZoom2, etape.pulsations[1]);
  deplacer(etape.mouvement);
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

void TGameHowToPlay::pulser(platform::FloatAnimation* zoom, const TPulsation& pulsation) {
  if (pulsation.bouton == TBouton::aucun) return;
  zoom->setParent(image(pulsation.bouton));
  zoom->startValue = pulsation.de;
  zoom->stopValue = pulsation.a;
  zoom->start();
}

void TGameHowToPlay::deplacer(TMouvement mouvement) {
  const float pas = static_cast<float>(tChangementAction->interval()) / 1000;
  switch (mouvement) {
    case TMouvement::aucun:
      break;
    case TMouvement::repos:
      aniDeplacement->tag = 0;
      break;
    case TMouvement::arret:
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
  const float demiSaut = static_cast<float>(tChangementAction->interval() - 100) / 2 / 1000;
  aniDeplacement->propertyName = "Position.Y";
  aniDeplacement->startValue = depart;
  aniDeplacement->stopValue = depart - kHauteurSaut;
  aniDeplacement->interpolation = platform::Interpolation::Sinusoidal;
  aniDeplacement->animationType = platform::AnimationType::Out;
  aniDeplacement->duration = demiSaut;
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
      aniDeplacement->tag = 0;
      break;
    default:
      break;
  }
}

void TGameHowToPlay::aniZoomProcess(Object* /*Sender*/) {
  if (auto* bouton = dynamic_cast<platform::Control*>(aniZoom->parent())) bouton->repaint();
}

// A run pulses its button twice: the second pulse starts from the full width.
void TGameHowToPlay::aniZoomFinish(Object* /*Sender*/) {
  if (aniZoom->tag != kTagDoublePulsation) return;
  aniZoom->tag = 0;
  aniZoom->startValue = kLargeurFleche;
  aniZoom->stopValue = kLargeurFlechePulsee;
  aniZoom->start();
}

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
