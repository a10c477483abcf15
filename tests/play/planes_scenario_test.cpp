// The plane jumps through the loop: up held and jump pressed.
#include <gtest/gtest.h>

#include "PlayFixture.h"

using platform::vk::Space;
using platform::vk::Up;
using playfixture::kTaille;

using PlanesScenarioTest = PlayTest;

TEST_F(PlanesScenarioTest, UpAndJumpCarryTheHeroToTheBackPlaneAndBack) {
  nlohmann::json niveau = playfixture::niveauPlat(40, 15);
  // This full-width platform is the only difference from the level in the second test, where up
  // and jump then change nothing.
  playfixture::ajouterPlateforme(niveau, 40 * kTaille, kTaille, 0, 15, 0, true);
  demarrer(niveau);
  poser();

  // Both keys are held before the single tick, so one tick is enough for the hero to switch planes
  // and start jumping.
  appuyer(Up);
  appuyer(Space);
  ticks(1);
  EXPECT_TRUE(f->estSurPlan2);
  EXPECT_EQ(f->joueur->parent(), f->layNiveau2);
  EXPECT_TRUE(f->sautEnCours);
  relacher(Space);
  relacher(Up);
  poser();
  // The wait outlasts the fade, so the opacities read below are its final values.
  attendre(300);
  EXPECT_FLOAT_EQ(f->layNiveau->opacity(), f->aniBasculePlan2->stopValue);
  EXPECT_FLOAT_EQ(f->layDecorDevant->opacity(), f->layNiveau->opacity());
  EXPECT_EQ(f->lblPlan->text(), "2");
  // Standing on the back plane's floor, half a cell higher on the screen.
  EXPECT_FLOAT_EQ(f->layNiveau2->y(), f->layNiveau->y() - f->demiTile);

  // Pressed again from the back plane, the same keys bring the hero back to the front plane.
  appuyer(Up);
  appuyer(Space);
  ticks(1);
  EXPECT_FALSE(f->estSurPlan2);
  EXPECT_EQ(f->joueur->parent(), f->layNiveau);
  relacher(Space);
  relacher(Up);
  poser();
  attendre(300);
  // When the fade back to the front plane ends, the front plane is fully opaque again.
  EXPECT_FLOAT_EQ(f->layNiveau->opacity(), 1);
  EXPECT_EQ(f->lblPlan->text(), "1");
}

TEST_F(PlanesScenarioTest, WithoutABackPlaneUpAndJumpDoNothing) {
  demarrer(playfixture::niveauPlat(40, 15));
  poser();
  const float y = f->joueur->y();
  appuyer(Up);
  appuyer(Space);
  ticks(3);
  EXPECT_FALSE(f->estSurPlan2);
  EXPECT_FALSE(f->sautEnCours);
  EXPECT_FLOAT_EQ(f->joueur->y(), y);
}
