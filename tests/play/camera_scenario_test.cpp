// The camera through the loop: a walk across a whole level, from its left edge to its right.
#include <gtest/gtest.h>

#include "PlayFixture.h"

using platform::vk::Right;
using playfixture::kTaille;

using CameraScenarioTest = PlayTest;

TEST_F(CameraScenarioTest, AWalkAcrossTheLevelCrossesTheLeftEdgeFollowsAndStopsAtTheRight) {
  demarrer(playfixture::niveauPlat(60, 15));  // 1920 px wide, play area 400 wide
  poser();
  appuyer(Right);

  // Near the left edge the level stays and the hero crosses the screen.
  while (f->joueur->x() + f->demiJoueurW < f->demiZoneJeuW - 10) {
    ticks(1);
    ASSERT_FLOAT_EQ(f->layNiveau->x(), 0);
  }
  // In the middle the hero keeps his place on the screen while the level moves.
  ticks(10);
  ASSERT_FALSE(f->bornerAGauche);
  const float ecran = f->layNiveau->x() + f->joueur->x();
  for (int i = 0; i < 50; ++i) {
    ticks(1);
    ASSERT_FLOAT_EQ(f->layNiveau->x() + f->joueur->x(), ecran) << "tick " << i;
    ASSERT_FLOAT_EQ(f->layNiveau2->x(), f->layNiveau->x());
    ASSERT_FLOAT_EQ(f->layDecorDevant->x(), f->layNiveau->x());
  }
  EXPECT_LT(f->layNiveau->x(), 0);

  // At the right edge the level shows its end and the hero crosses the screen again.
  for (int i = 0; i < 800 && !f->bornerADroite; ++i) ticks(1);
  ASSERT_TRUE(f->bornerADroite);
  const float auBord = f->joueur->x();
  ticks(5);
  EXPECT_FLOAT_EQ(f->layNiveau->x(), -(60 * kTaille - 2 * f->demiZoneJeuW));
  EXPECT_GT(f->joueur->x(), auBord);
}

TEST_F(CameraScenarioTest, AWindowResizeRecomputesTheHalfSizes) {
  nlohmann::json niveau = playfixture::niveauPlat(60, 15);
  demarrer(niveau);
  poser();
  app->resize(1250, 576);
  EXPECT_FLOAT_EQ(f->demiZoneJeuW, 1250 / f->SCALE * 0.5f);
  EXPECT_FLOAT_EQ(f->demiZoneJeuH, 576 / f->SCALE * 0.5f);
}
