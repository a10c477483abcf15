// The front and the back plane: the hero's jumps and switches between them, the fade of the
// front plane while he is behind it, and the stacking put in order when a fade ends.
#include "Main.h"
#include "play/Sounds.h"

using platform::Layout;
using platform::Object;

bool TfMain::Niveau2Possible() const {
  return recPlateforme2->childCount() > 0;
}

// The hero and his dust belong to the plane they are drawn and tested on.
void TfMain::placerJoueurSur(Layout* plan) {
  joueur->setParent(plan);
  joueurPoussiere->setParent(plan);
}

// The jump that carries the hero to `plan`, with its dust and sound.
void TfMain::sauterVersPlan(Layout* plan) {
  afficherPoussiereSaut();
  placerJoueurSur(plan);
  if (plan == layNiveau2) {
    toucheHaut = false;
  } else {
    toucheBas = false;
  }
  vitesseY = -13;
  toucheSauter = false;
  sautEnCours = true;
  if (sons) jouerSon(MediaSaut, 0.9f);
  direction = plan == layNiveau2 ? TDirection::fond : TDirection::devant;
  orienterSaut();
  basculePlanEnCours = true;
}

void TfMain::passerSurPlan2() {
  if (!Niveau2Possible() || estSurPlan2) return;
  if (sautEnCours) {
    orienterSaut();
    return;
  }
  sauterVersPlan(layNiveau2);
  aniBasculePlan2->start();
  estSurPlan2 = true;
}

void TfMain::passerSurPlan1() {
  if (!estSurPlan2) return;
  if (sautEnCours) {
    orienterSaut();
    return;
  }
  sauterVersPlan(layNiveau);
  aniBasculePlan1->start();
  estSurPlan2 = false;
}

void TfMain::basculerSurPlan2() {
  if (!Niveau2Possible() || estSurPlan2) return;
  placerJoueurSur(layNiveau2);
  basculePlanEnCours = true;
  aniBasculePlan2->start();
  estSurPlan2 = true;
}

void TfMain::basculerSurPlan1() {
  if (!estSurPlan2) return;
  placerJoueurSur(layNiveau);
  basculePlanEnCours = true;
  aniBasculePlan1->start();
  estSurPlan2 = false;
}

// The front decor fades with the front plane.
void TfMain::aniBasculePlan2Process(Object* /*Sender*/) {
  layDecorDevant->setOpacity(layNiveau->opacity());
}

void TfMain::aniBasculePlan1Process(Object* /*Sender*/) {
  layDecorDevant->setOpacity(layNiveau->opacity());
}

// The HUD and the on-screen controls stay above every layer brought forward.
void TfMain::ramenerDevantApresBascule() {
  if (recNuit->visible()) recNuit->bringToFront();
  mettreScrollingPremierPlan();
  layHUD->bringToFront();
  layIHMMobile->bringToFront();
}

void TfMain::aniBasculePlan2Finish(Object* /*Sender*/) {
  joueur->bringToFront();
  layNiveau->bringToFront();
  layDecorDevant->bringToFront();
  ramenerDevantApresBascule();
  lblPlan->setOpacity(1);
  lblPlan->setText("2");
  basculePlanEnCours = false;
  relacherHautBas();
}

void TfMain::aniBasculePlan1Finish(Object* /*Sender*/) {
  layNiveau->setOpacity(1);
  layDecorDevant->setOpacity(1);
  layNiveau->bringToFront();
  joueur->bringToFront();
  layDecorDevant->bringToFront();
  ramenerDevantApresBascule();
  lblPlan->setText("1");
  lblPlan->setOpacity(1);
  basculePlanEnCours = false;
  relacherHautBas();
}
