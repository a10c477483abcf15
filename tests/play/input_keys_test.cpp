// Keyboard input: presses set flags, releases stop the hero and pick his idle pose, Escape
// pauses, and a quick second press lets the great boots run, which costs energy.
#include "play/PlayFixture.h"

namespace {

using platform::vk::Down;
using platform::vk::Escape;
using platform::vk::Left;
using platform::vk::Right;
using platform::vk::Space;
using platform::vk::Up;
using playfixture::niveauPlat;

TEST_F(PlayTest, APressSetsTheFlagOfEveryActionItIsConfiguredForAndIsConsumed) {
  demarrer(niveauPlat());
  f->codeToucheSaut = Right;  // right also jumps
  std::uint16_t key = Right;
  char32_t keyChar = 0;
  f->FormKeyDown(f, key, keyChar, 0);
  EXPECT_TRUE(f->toucheDroite);
  EXPECT_TRUE(f->toucheSauter);
  EXPECT_FALSE(f->toucheGauche);
  EXPECT_EQ(key, 0);
  appuyer('A', U'a');  // the action key matches by its character
  EXPECT_TRUE(f->toucheAction);
  appuyer(Right);  // a repeated press changes nothing more
  EXPECT_TRUE(f->toucheDroite);
  EXPECT_FALSE(f->toucheGauche);
}

TEST_F(PlayTest, WithTheGamepadTheKeysMoveNothingButEscapePausesAndReleasesAct) {
  demarrer(niveauPlat());
  f->useJoypad = true;
  appuyer(Right);
  appuyer(Space);
  EXPECT_FALSE(f->toucheDroite || f->toucheSauter);
  f->toucheGauche = true;
  relacher(Left);
  EXPECT_FALSE(f->toucheGauche);
  appuyer(Escape);
  EXPECT_TRUE(f->enPause);
}

TEST_F(PlayTest, WithoutThePlayAreaKeysAreLeftAlone) {
  demarrer(niveauPlat());
  f->layZoneJeu->setVisible(false);
  std::uint16_t key = Escape;
  char32_t keyChar = 0;
  f->FormKeyDown(f, key, keyChar, 0);
  EXPECT_FALSE(f->enPause);
  EXPECT_EQ(key, Escape);
}

TEST_F(PlayTest, WhilePausedReleasesAreIgnored) {
  demarrer(niveauPlat());
  appuyer(Escape);
  appuyer(Right);
  relacher(Right);
  EXPECT_TRUE(f->toucheDroite);
}

// What a release leaves, from the keys held and the last horizontal facing.
struct CasRelachement {
  const char* nom;
  bool droite, gauche, haut, bas;
  TDirection oldDirection;
  std::uint16_t relachee;
  bool droiteApres, gaucheApres, hautApres, basApres;
  TAnimationJoueur pose;
};

class Relachement : public PlayTest, public ::testing::WithParamInterface<CasRelachement> {};

TEST_P(Relachement, StopsTheHeroAndChoosesThePose) {
  const CasRelachement c = GetParam();
  demarrer(niveauPlat());
  f->oldDirection = c.oldDirection;
  f->direction = c.oldDirection;
  if (c.droite) appuyer(Right);
  if (c.gauche) appuyer(Left);
  if (c.haut) appuyer(Up);
  if (c.bas) appuyer(Down);
  f->vitesseX = -3.5f;
  relacher(c.relachee);
  EXPECT_FLOAT_EQ(f->vitesseX, 0);
  EXPECT_EQ(f->toucheDroite, c.droiteApres);
  EXPECT_EQ(f->toucheGauche, c.gaucheApres);
  EXPECT_EQ(f->toucheHaut, c.hautApres);
  EXPECT_EQ(f->toucheBas, c.basApres);
  EXPECT_EQ(f->oldAnimation, c.pose);
}

using enum TAnimationJoueur;
constexpr TDirection D = TDirection::droite;
constexpr TDirection G = TDirection::gauche;

INSTANTIATE_TEST_SUITE_P(
    Cas, Relachement,
    ::testing::Values(CasRelachement{"RightAlone", true, false, false, false, D, Right, false,
                                     false, false, false, idleDroite},
                      CasRelachement{"LeftFacingRightStopsBoth", true, true, false, false, D, Left,
                                     false, false, false, false, idleDroite},
                      CasRelachement{"LeftFacingLeftKeepsRight", true, true, false, false, G, Left,
                                     true, false, false, false, idleGauche},
                      CasRelachement{"RightWhileUpLooksUpAndWalksOn", true, false, true, false, D,
                                     Right, true, false, false, false, haut},
                      CasRelachement{"RightWhileDownCrouchesAndWalksOn", true, false, false, true,
                                     D, Right, true, false, false, false, bas},
                      CasRelachement{"UpWhileDownClearsBoth", false, false, true, true, D, Up,
                                     false, false, false, false, idleDroite}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PlayTest, AQuickSecondPressTowardTheFacingSideStartsARunWithTheBoots) {
  f->aSuperBottes = true;
  demarrer(niveauPlat());
  poser();
  appuyer(Right);
  relacher(Right);
  EXPECT_TRUE(f->detecterPeutCourirDroite);
  appuyer(Right);
  EXPECT_TRUE(f->peutCourirDroite);
  ticks(1);
  EXPECT_TRUE(f->joueurCourt);
  EXPECT_TRUE(f->tCourt->enabled());
  EXPECT_FLOAT_EQ(f->vitesseX, -6);
  EXPECT_TRUE(bandeJoueur(f->playerRun));

  appuyer(Down);  // a release while down is held only crouches: right stays held
  relacher(Right);
  EXPECT_TRUE(f->toucheDroite);
  EXPECT_TRUE(f->joueurCourt);
  relacher(Right);  // the last direction released ends the run
  EXPECT_FALSE(f->joueurCourt);
  EXPECT_FALSE(f->tCourt->enabled());
  EXPECT_FALSE(f->peutCourirDroite);
}

TEST_F(PlayTest, WithoutTheBootsOrAfterTheDetectionTickASecondPressOnlyWalks) {
  demarrer(niveauPlat());
  poser();
  appuyer(Right);
  relacher(Right);
  appuyer(Right);
  EXPECT_FALSE(f->peutCourirDroite);
  ticks(1);
  EXPECT_FALSE(f->joueurCourt);
  EXPECT_FLOAT_EQ(f->vitesseX, -3.5f);
  relacher(Right);

  f->aSuperBottes = true;
  demarrer(niveauPlat());
  poser();
  appuyer(Right);
  relacher(Right);
  attendre(500);  // a run-detection tick passes
  appuyer(Right);
  EXPECT_FALSE(f->peutCourirDroite);
}

TEST_F(PlayTest, RunningCostsEnergyEveryFifthOfASecondButNotWhilePaused) {
  lancerCourseADroite();
  ASSERT_TRUE(f->joueurCourt);
  const float energie = f->nbEnergie;
  attendre(1000);
  EXPECT_NEAR(f->nbEnergie, energie - 5 * f->endurance, 1e-4);
  EXPECT_FLOAT_EQ(f->recMarqueurEnergie->width(), f->nbEnergie);
  const float avantPause = f->nbEnergie;
  appuyer(Escape);
  attendre(2000);
  EXPECT_FLOAT_EQ(f->nbEnergie, avantPause);

  appuyer(Escape);  // resumed, the run drains again until a release ends it
  attendre(200);
  EXPECT_LT(f->nbEnergie, avantPause);
  f->tGameloop->setEnabled(false);  // the loop off, as after a lost life or on the map
  const float boucleArretee = f->nbEnergie;
  attendre(2000);
  EXPECT_TRUE(f->joueurCourt);
  EXPECT_FLOAT_EQ(f->nbEnergie, boucleArretee);
}

// A release while the hero faces a plane switch (from behind or from the front) disarms both
// sides and stops the run detection until the next level start.
class RelachementFaceAuPlan : public PlayTest, public ::testing::WithParamInterface<TDirection> {};

TEST_P(RelachementFaceAuPlan, DisarmsBothSidesAndStopsTheDetection) {
  f->aSuperBottes = true;
  demarrer(niveauPlat());
  ASSERT_TRUE(f->tPeutCourir->enabled());
  f->direction = GetParam();
  f->detecterPeutCourirDroite = true;
  f->detecterPeutCourirGauche = true;
  f->countRight = 2;
  f->countLeft = 3;
  appuyer(Right);
  relacher(Right);
  EXPECT_FALSE(f->detecterPeutCourirDroite);
  EXPECT_FALSE(f->detecterPeutCourirGauche);
  EXPECT_FALSE(f->tPeutCourir->enabled());
  EXPECT_EQ(f->countRight, 0);
  EXPECT_EQ(f->countLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Faces, RelachementFaceAuPlan,
                         ::testing::Values(TDirection::fond, TDirection::devant));

TEST_F(PlayTest, InABonusStageOnlyTheArrowsActAndOnlyWhenNotAlreadyHeld) {
  demarrer(niveauPlat());
  f->niveauBonus = true;
  f->tGameloop->setEnabled(false);
  appuyer(Space);
  appuyer('A', U'a');
  EXPECT_FALSE(f->toucheSauter || f->toucheAction);
  appuyer(Left);
  appuyer(Right);
  EXPECT_TRUE(f->toucheDroite);
  EXPECT_FALSE(f->toucheGauche);
  f->toucheGauche = true;
  appuyer(Right);  // already held: the left flag stays
  EXPECT_TRUE(f->toucheGauche);
  f->accelerationH = 2;
  relacher(Right);
  EXPECT_FALSE(f->toucheDroite);
  EXPECT_FLOAT_EQ(f->accelerationH, 0);
}

}  // namespace
