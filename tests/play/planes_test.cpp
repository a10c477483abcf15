// The front and the back plane: the plane jumps and switches, the fades and what their ends
// put in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// On the back plane every object test reads the back containers (the front ones, holding the
// same objects, are ignored), and the particle, explosion and info box go onto the back plane.
TEST_F(PlanesTest, OnTheBackPlaneBonusesSpecialsDecorsAndEnemiesAreTheBackOnes) {
  TfMain& f = *fenetre;
  f.estSurPlan2 = true;
  for (platform::Layout* conteneur : {f.recBonus, f.recSpeciaux}) {
    ajouterObjet(conteneur, "devant", 630, 160, 16, 16, "0:0:16:16")->tagString = "1";
  }
  ajouterObjet(f.recDecorBloquant, "devant", 630, 150, 32, 64);
  ajouterEnnemi(630, 150, 1);

  placerJoueur(600, 150);
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_EQ(f.nbBonus, 0);
  EXPECT_FLOAT_EQ(f.nbEnergie, 75);

  platform::Image* bonus = ajouterObjet(f.recBonus2, "bonus0", 630, 160, 16, 16);
  bonus->tagString = "1";
  ajouterObjet(f.recSpeciaux2, "special0", 630, 160, 16, 16)->hint = "Behind";
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecSpecial);
  EXPECT_EQ(f.nbBonus, 1);
  EXPECT_EQ(f.iParticuleBonus->parent(), f.layNiveau2);
  EXPECT_EQ(f.recInfoSpecial->parent(), f.layNiveau2);
  EXPECT_TRUE(f.recInfoSpecial->visible());

  f.direction = TDirection::droite;
  ajouterObjet(f.recDecorBloquant2, "decor0", 650, 150, 32, 64);
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecDecor);
  EXPECT_EQ(f.nomDecorTouche, "decor0>");
  f.recDecorBloquant2->deleteChildren();

  platform::Image* ennemi = ajouterEnnemi(640, 150, 1);
  ennemi->setParent(f.recEnnemi2);
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecEnnemi);
  EXPECT_FLOAT_EQ(f.nbEnergie, 50);

  f.tInvincibleTimer(f.tInvincible);
  f.aEpee = true;
  f.attaqueEncours = true;
  f.gestionAttaqueEncours = false;
  f.enCollisionAvecEnnemi = false;
  f.testerCollisions();
  EXPECT_EQ(f.recEnnemi2->childCount(), 0u);
  EXPECT_EQ(f.iExplosion->parent(), f.layNiveau2);
  EXPECT_EQ(f.recEnnemi->childCount(), 1u);  // the front enemy is untouched
}

// The plane jump plays the jump sound; with no back plane there is no jump and no sound.
TEST_F(PlanesTest, APlaneJumpPlaysTheJumpSoundOnlyWhenThereIsABackPlane) {
  TfMain& f = *fenetre;
  brancherSon(f.MediaSaut, "saut");
  f.passerSurPlan2();
  EXPECT_TRUE(host.simAudio().played().empty());

  planArriere();
  f.passerSurPlan2();
  EXPECT_EQ(host.simAudio().played(), std::vector<std::string>{"saut"});
  EXPECT_FLOAT_EQ(f.MediaSaut->volume(), 0.9f);
}
