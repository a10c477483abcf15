// The front and the back plane: the plane jumps and switches, the fades and what their ends
// put in order.
#include <gtest/gtest.h>

#include "collision_fixture.h"

class PlanesTest : public SceneJeuTest {
 protected:
  void SetUp() override {
    SceneJeuTest::SetUp();
    placerJoueur(600, 150);
    fenetre->layNiveau->setOpacity(1);
    fenetre->layDecorDevant->setOpacity(1);
  }
  // Gives the back plane a platform, which makes it reachable.
  void planArriere() {
    ajouterPlateforme(0, 300, 64, 16, TPlateformeStyle::horizontal, fenetre->recPlateforme2);
  }
};

TEST_F(PlanesTest, WithoutABackPlanePlatformAPlaneJumpDoesNothingAtAll) {
  TfMain& f = *fenetre;
  f.toucheHaut = true;
  f.passerSurPlan2();
  f.basculerSurPlan2();
  EXPECT_FALSE(f.estSurPlan2);
  EXPECT_FALSE(f.sautEnCours);
  EXPECT_FLOAT_EQ(f.vitesseY, 0);
  EXPECT_EQ(f.joueur->parent(), f.layNiveau);
  EXPECT_FALSE(f.aniBasculePlan2->running());
}

TEST_F(PlanesTest, AJumpToTheBackPlaneFadesTheFrontPlaneAndEndsInOrder) {
  TfMain& f = *fenetre;
  planArriere();
  f.toucheHaut = true;
  f.toucheSauter = true;
  f.passerSurPlan2();
  EXPECT_TRUE(f.estSurPlan2);
  EXPECT_TRUE(f.basculePlanEnCours);
  EXPECT_TRUE(f.sautEnCours);
  EXPECT_FLOAT_EQ(f.vitesseY, -13);
  EXPECT_FALSE(f.toucheHaut);
  EXPECT_FALSE(f.toucheSauter);
  EXPECT_EQ(f.direction, TDirection::fond);
  EXPECT_EQ(f.joueur->parent(), f.layNiveau2);
  EXPECT_EQ(f.joueurPoussiere->parent(), f.layNiveau2);
  // The hero keeps his place in the level.
  EXPECT_FLOAT_EQ(f.joueur->x(), 600);
  EXPECT_FLOAT_EQ(f.joueur->y(), 150);

  attendre(100);
  EXPECT_LT(f.layNiveau->opacity(), 1);
  EXPECT_GT(f.layNiveau->opacity(), 0.4f);
  EXPECT_FLOAT_EQ(f.layDecorDevant->opacity(), f.layNiveau->opacity());

  f.toucheBas = true;  // still held: released by the fade's end
  attendre(150);
  EXPECT_FLOAT_EQ(f.layNiveau->opacity(), 0.4f);
  EXPECT_FLOAT_EQ(f.layDecorDevant->opacity(), 0.4f);
  EXPECT_FALSE(f.basculePlanEnCours);
  EXPECT_EQ(f.lblPlan->text(), "2");
  EXPECT_FALSE(f.toucheHaut || f.toucheBas);
  // The front plane and its decor are drawn over the hero's plane, the HUD over everything.
  EXPECT_GT(f.layNiveau->index(), f.layNiveau2->index());
  EXPECT_GT(f.layDecorDevant->index(), f.layNiveau->index());
  EXPECT_GT(f.layHUD->index(), f.layDecorDevant->index());
}

TEST_F(PlanesTest, AJumpBackToTheFrontPlaneRestoresItsOpacity) {
  TfMain& f = *fenetre;
  planArriere();
  f.basculerSurPlan2();
  attendre(300);
  f.sautEnCours = false;
  f.toucheBas = true;
  f.passerSurPlan1();
  EXPECT_FALSE(f.estSurPlan2);
  EXPECT_EQ(f.direction, TDirection::devant);
  EXPECT_FALSE(f.toucheBas);
  EXPECT_EQ(f.joueur->parent(), f.layNiveau);
  attendre(300);
  EXPECT_FLOAT_EQ(f.layNiveau->opacity(), 1);
  EXPECT_FLOAT_EQ(f.layDecorDevant->opacity(), 1);
  EXPECT_EQ(f.lblPlan->text(), "1");
  EXPECT_FALSE(f.basculePlanEnCours);
}

TEST_F(PlanesTest, InTheAirAPlaneJumpOnlyReorientsTheJump) {
  TfMain& f = *fenetre;
  planArriere();
  f.sautEnCours = true;
  f.vitesseY = -4;
  f.passerSurPlan2();
  EXPECT_FALSE(f.estSurPlan2);
  EXPECT_FLOAT_EQ(f.vitesseY, -4);
  EXPECT_EQ(f.joueur->parent(), f.layNiveau);
  EXPECT_FALSE(f.aniBasculePlan2->running());
}

TEST_F(PlanesTest, ASwitchWithoutAJumpMovesNothingElseAndTheSamePlaneStartsNoFade) {
  TfMain& f = *fenetre;
  planArriere();
  f.basculerSurPlan1();  // already in front
  EXPECT_FALSE(f.aniBasculePlan1->running());
  f.basculerSurPlan2();
  EXPECT_TRUE(f.estSurPlan2);
  EXPECT_TRUE(f.aniBasculePlan2->running());
  EXPECT_FALSE(f.sautEnCours);
  EXPECT_FLOAT_EQ(f.vitesseY, 0);
  EXPECT_FALSE(f.joueurPoussiere->visible());
  attendre(300);
  f.basculerSurPlan2();  // already behind
  EXPECT_FALSE(f.aniBasculePlan2->running());
}

TEST_F(PlanesTest, TheFadeEndsAtTheGamesFrontPlaneOpacity) {
  TfMain& f = *fenetre;
  planArriere();
  f.aniBasculePlan2->stopValue = 0.2f;
  f.aniBasculePlan1->startValue = 0.2f;
  f.basculerSurPlan2();
  attendre(300);
  EXPECT_FLOAT_EQ(f.layNiveau->opacity(), 0.2f);
  EXPECT_FLOAT_EQ(f.layDecorDevant->opacity(), 0.2f);
}

TEST_F(PlanesTest, OnTheBackPlaneTheCollisionsUseTheBackContainers) {
  TfMain& f = *fenetre;
  planArriere();
  ajouterPlateforme(560, 190, 100, 16);  // a front platform under the hero
  f.basculerSurPlan2();
  f.vitesseY = 1;
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  ajouterPlateforme(560, 190, 100, 16, TPlateformeStyle::horizontal, f.recPlateforme2);
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecPlateforme);
}
