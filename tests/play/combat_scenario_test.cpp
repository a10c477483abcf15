// Combat scenarios through the loop: keys pressed, ticks run, the scene read back.
#include <gtest/gtest.h>

#include "PlayFixture.h"

using platform::Image;
using platform::vk::Right;
using playfixture::kTaille;

namespace {

// An enemy standing on the floor of a flat fixture level (15 rows: floor top at 448).
Image* ennemiAuSol(TfMain& f, float x, float pv, const std::string& nom) {
  auto* ennemi = platform::make<Image>(f.recEnnemi);
  ennemi->setName(nom);
  ennemi->setPosition(x, 448 - 32);
  ennemi->setSize(32, 32);
  ennemi->tagFloat = pv;
  return ennemi;
}

}  // namespace

using CombatScenarioTest = PlayTest;

TEST_F(CombatScenarioTest, FallingOutOfTheLevelCostsALifeAndRestartsAtTheStart) {
  nlohmann::json niveau = playfixture::niveauPlat(40, 15);
  niveau["plateformElement"][0]["width"] = 8 * kTaille;  // the floor ends at X 256
  demarrer(niveau);
  poser();
  f->oneLife = true;
  f->afficherEnergie(30);
  const float departX = f->joueur->x();
  appuyer(Right);
  for (int i = 0; i < 400 && f->nbVie == 3; ++i) ticks(1);
  ASSERT_EQ(f->nbVie, 2);
  EXPECT_TRUE(f->oneLife);
  EXPECT_FLOAT_EQ(f->nbEnergie, f->maxEnergie);
  EXPECT_TRUE(f->invincible);
  EXPECT_FLOAT_EQ(f->joueur->x(), departX);
  EXPECT_TRUE(f->tGameloop->enabled());
}

TEST_F(CombatScenarioTest, AnEnergyDeathPlaysTheDeathThenRestartsAtTheStartCell) {
  demarrer(playfixture::niveauPlat(40, 15));
  poser();
  f->oneLife = true;
  f->afficherEnergie(0);
  ticks(1);
  EXPECT_TRUE(f->estMort);
  EXPECT_EQ(f->nbVie, 2);
  EXPECT_FALSE(f->oneLife);
  EXPECT_FALSE(f->tGameloop->enabled());
  EXPECT_TRUE(bandeJoueur(f->playerMort));

  attendre(1100);  // the death lasts one second
  EXPECT_FALSE(f->estMort);
  EXPECT_TRUE(f->tGameloop->enabled());
  EXPECT_FLOAT_EQ(f->nbEnergie, f->maxEnergie);
  EXPECT_TRUE(f->invincible);
  EXPECT_FLOAT_EQ(f->joueur->x(), 4 * kTaille);  // the start cell
  EXPECT_EQ(f->nbVie, 2);
}

// The hit that empties the energy starts the invincibility's countdown; the restart a second
// later still gives two full seconds, counted from the restart.
TEST_F(CombatScenarioTest, ARestartAfterAFatalHitIsInvincibleForTwoFullSeconds) {
  demarrer(playfixture::niveauPlat(80, 15));
  poser();
  f->afficherEnergie(25);
  f->joueur->setX(800);
  f->layNiveau->setX(-600);
  ennemiAuSol(*f, 800 + 70, 1, "ennemi0_1");
  appuyer(Right);
  for (int i = 0; i < 30 && !f->estMort; ++i) ticks(1);
  ASSERT_TRUE(f->estMort);
  relacher(Right);
  for (int ms = 0; ms < 2000 && f->estMort; ++ms) attendre(1);
  ASSERT_FALSE(f->estMort);
  ASSERT_TRUE(f->invincible);
  int invincibleMs = 0;
  for (; invincibleMs < 5000 && f->invincible; ++invincibleMs) attendre(1);
  EXPECT_NEAR(invincibleMs, 2000, 20);
}

TEST_F(CombatScenarioTest, TheLastLifeLostEndsTheGameOnTheTickAfterTheRestart) {
  demarrer(playfixture::niveauPlat(40, 15));
  poser();
  f->nbVie = 1;
  f->afficherEnergie(0);
  ticks(1);
  EXPECT_EQ(f->nbVie, 0);
  EXPECT_FALSE(f->layGameOver->visible());
  // The death ends after a second with a restart; the tick after it ends the game.
  attendre(1100);
  EXPECT_TRUE(f->layGameOver->visible());
  EXPECT_FALSE(f->layZoneJeu->visible());
  EXPECT_FALSE(f->tGameloop->enabled());
}

TEST_F(CombatScenarioTest, WalkingIntoAnEnemyCostsEnergyHoldsTheLevelAndGivesTwoSeconds) {
  demarrer(playfixture::niveauPlat(80, 15));
  poser();
  f->afficherEnergie(75);
  // Far enough right that the camera follows the hero.
  f->joueur->setX(800);
  f->layNiveau->setX(-600);
  ennemiAuSol(*f, 800 + 70, 1, "ennemi0_1");
  appuyer(Right);
  float niveauX = f->layNiveau->x();
  for (int i = 0; i < 30 && f->nbEnergie == 75; ++i) {
    niveauX = f->layNiveau->x();
    ticks(1);
  }
  ASSERT_FLOAT_EQ(f->nbEnergie, 50);
  EXPECT_FLOAT_EQ(f->layNiveau->x(), niveauX);  // the tick of the contact does not scroll
  EXPECT_TRUE(f->invincible);
  EXPECT_TRUE(f->effetTouche->enabled);
  ticks(20);
  EXPECT_FLOAT_EQ(f->nbEnergie, 50);  // invincible: no further cost
  attendre(2000);
  EXPECT_FALSE(f->invincible);
  EXPECT_FALSE(f->effetTouche->enabled);
}

TEST_F(CombatScenarioTest, ASwordKillRemovesTheEnemyAndScoresTenPerHitPoint) {
  demarrer(playfixture::niveauPlat(40, 15));
  poser();
  f->aEpee = true;
  f->aEpee3 = true;
  f->nbPoints = 0;
  ennemiAuSol(*f, f->joueur->x() + 70, 2, "ennemi0_2");
  appuyer('A', U'a');
  ticks(3);
  EXPECT_EQ(f->recEnnemi->childCount(), 0u);
  EXPECT_EQ(f->nbPoints, 20);
  EXPECT_TRUE(f->iExplosion->visible());
  EXPECT_FLOAT_EQ(f->nbEnergie, f->maxEnergie);
}
