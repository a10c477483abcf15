// The on-screen control layer: touches and button presses set the same flags as the keys.
#include "play/PlayFixture.h"

namespace {

using playfixture::niveauPlat;

// The bottom-right corner of a control, in window coordinates (edges count as inside).
platform::PointF coinBasDroit(const platform::Control* c) {
  return c->localToAbsolute({c->width(), c->height()});
}

platform::PointF centre(const platform::Control* c) {
  return c->localToAbsolute({c->width() / 2, c->height() / 2});
}

TEST_F(PlayTest, TouchesPressTheButtonsTheyLieOnAndAnEmptyTouchStopsTheHero) {
  demarrer(niveauPlat());
  f->layIHMMobile->setVisible(true);
  f->initialiserNiveau(true, -1, -1, 1);  // the layer spans the bottom of the window
  ASSERT_FLOAT_EQ(f->layIHMMobile->width(), f->clientWidth());
  f->toucheSauter = true;
  app->touch({{coinBasDroit(f->RightBTN)}, {centre(f->JumpBTN)}}, platform::TouchAction::Down);
  EXPECT_TRUE(f->toucheDroite);
  EXPECT_TRUE(f->toucheSauter);
  EXPECT_FALSE(f->toucheGauche);
  app->touch({{centre(f->LeftBTN)}}, platform::TouchAction::Move);
  EXPECT_TRUE(f->toucheGauche);
  EXPECT_FALSE(f->toucheDroite);  // each event releases the others first
  EXPECT_FALSE(f->toucheSauter);
  app->touch({{centre(f->ActionBTN)}}, platform::TouchAction::Move);
  EXPECT_FALSE(f->toucheAction);  // action only on a new touch
  app->touch({{centre(f->ActionBTN)}}, platform::TouchAction::Down);
  EXPECT_TRUE(f->toucheAction);
  f->vitesseX = -3.5f;
  app->touch({}, platform::TouchAction::Down);
  EXPECT_FLOAT_EQ(f->vitesseX, 0);
  EXPECT_FALSE(f->toucheGauche);
}

TEST_F(PlayTest, TouchesDoNothingWhileTheControlLayerIsHidden) {
  demarrer(niveauPlat());
  app->touch({{coinBasDroit(f->RightBTN)}}, platform::TouchAction::Down);
  EXPECT_FALSE(f->toucheDroite);
}

TEST_F(PlayTest, TheArrowButtonsPressAndReleaseLikeTheKeys) {
  demarrer(niveauPlat());
  f->RightBTNMouseDown(f->RightBTN, platform::MouseButton::Left, 0, 0, 0);
  EXPECT_TRUE(f->toucheDroite);
  f->UpBTNMouseDown(f->UpBTN, platform::MouseButton::Left, 0, 0, 0);
  f->RightBTNMouseUp(f->RightBTN, platform::MouseButton::Left, 0, 0, 0);
  EXPECT_EQ(f->oldAnimation, TAnimationJoueur::haut);  // up held: look up, keep walking
  EXPECT_TRUE(f->toucheDroite);
  EXPECT_FALSE(f->toucheHaut);
  f->LeftBTNMouseDown(f->LeftBTN, platform::MouseButton::Left, 0, 0, 0);
  EXPECT_FALSE(f->toucheDroite);
  f->LeftBTNMouseUp(f->LeftBTN, platform::MouseButton::Left, 0, 0, 0);
  EXPECT_FALSE(f->toucheGauche);
  EXPECT_FALSE(f->joueurCourt);  // buttons never start a run
}

}  // namespace
