// The camera: border flags, the level moving under the hero, the parallax layers and resizing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "collision_fixture.h"

using platform::Image;

namespace {

// A parallax layer of `vitesse` with a picture of w x h, added to the level's list.
TScrolling* ajouterCouche(TfMain& f, float vitesse, int w, int h, bool continueY = false,
                          bool devant = false) {
  auto* couche = platform::make<TScrolling>(f.layZoneJeu);
  couche->fVitesse = vitesse;
  couche->fContinueY = continueY;
  couche->fForeGround = devant;
  couche->fRectangle->fill.bitmap = platform::Bitmap(w, h);
  f.listeScrollings.emplace_back(couche);
  return couche;
}

}  // namespace

class CameraTest : public SceneJeuTest {
 protected:
  // One move step after the hero moved by the level speed `vx` (negative: to the right).
  void pas(float vx) {
    fenetre->vitesseX = vx;
    fenetre->oldPosY = fenetre->joueur->y();
    fenetre->gererDeplacement();
  }
};

TEST(PositionJoueur, RoundsHalvesToEven) {
  const struct {
    float x;
    int attendu;
  } cas[] = {{10.5f, 10}, {11.5f, 12}, {10.4f, 10}, {-0.5f, 0}, {-1.5f, -2}};
  platform::HeadlessHost host;
  platform::Application app(host);
  TfMain f;
  for (const auto& c : cas) {
    f.joueur->setPosition(c.x, c.x);
    EXPECT_EQ(f.getPositionJoueur(), (TPoint{c.attendu, c.attendu})) << c.x;
  }
}

TEST_F(CameraTest, HalfSizesAreInLevelPixels) {
  EXPECT_FLOAT_EQ(fenetre->demiZoneJeuW, 200);
  EXPECT_NEAR(fenetre->demiZoneJeuH, 115.2, 1e-4);
}

TEST_F(CameraTest, MidLevelTheLevelMovesUnderAStillHero) {
  TfMain& f = *fenetre;
  TScrolling* couche = ajouterCouche(f, 0.3f, 100, 50);
  couche->setX(-50);
  f.layNiveau->setPosition(-400, -100);
  f.layNiveau2->setPosition(-400, -116);
  f.layDecorDevant->setPosition(-400, -100);
  placerJoueur(600, 200);
  pas(-3.5f);
  EXPECT_FALSE(f.bornerAGauche || f.bornerADroite || f.bornerEnHaut || f.bornerEnBas);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -403.5f);
  EXPECT_FLOAT_EQ(f.layNiveau2->x(), -403.5f);
  EXPECT_FLOAT_EQ(f.layDecorDevant->x(), -403.5f);
  EXPECT_FLOAT_EQ(f.joueur->x(), 603.5f);
  EXPECT_FLOAT_EQ(couche->x(), -51.05f);
  // On the screen the hero has not moved.
  EXPECT_FLOAT_EQ(f.layNiveau->x() + f.joueur->x(), 200);
}

TEST_F(CameraTest, AFallMovesTheLevelUpAndKeepsThePlanesTogether) {
  TfMain& f = *fenetre;
  f.layNiveau->setPosition(-400, -100);
  placerJoueur(600, 200);
  f.joueur->setY(206);  // fell 6 px this tick
  f.vitesseX = 0;
  f.gererDeplacement();
  EXPECT_FLOAT_EQ(f.layNiveau->y(), -106);
  EXPECT_FLOAT_EQ(f.layNiveau2->y(), -122);
  EXPECT_FLOAT_EQ(f.layDecorDevant->y(), -106);
}

TEST_F(CameraTest, NearTheLeftEdgeTheLevelStaysAndTheHeroCrossesTheScreen) {
  TfMain& f = *fenetre;
  placerJoueur(100, 200);  // 100 + 48 < 200
  pas(-3.5f);
  EXPECT_TRUE(f.bornerAGauche);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), 0);
  EXPECT_FLOAT_EQ(f.layNiveau2->x(), 0);
  EXPECT_FLOAT_EQ(f.joueur->x(), 103.5f);
  // Walking left goes on below 0 until the hero's body (his hit box, from 37 px into his
  // picture) meets the level's edge, which is the screen's.
  placerJoueur(1, 200);
  pas(3.5f);
  EXPECT_FLOAT_EQ(f.joueur->x(), -2.5f);
  placerJoueur(-35, 200);
  pas(3.5f);
  EXPECT_FLOAT_EQ(f.joueur->x(), -37);
}

TEST_F(CameraTest, AtTheRightEdgeTheLevelShowsItsEndAndTheHeroCannotLeave) {
  TfMain& f = *fenetre;
  placerJoueur(1254, 200);
  pas(-3.5f);
  EXPECT_TRUE(f.bornerADroite);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -(1280 - 400));
  EXPECT_FLOAT_EQ(f.layNiveau2->x(), -(1280 - 400));
  EXPECT_FLOAT_EQ(f.layDecorDevant->x(), -(1280 - 400));
  // His body, 37 to 62 px into his picture, ends at the level's edge, not half past it.
  EXPECT_FLOAT_EQ(f.joueur->x(), 1280 - 62);
}

TEST_F(CameraTest, TopAndBottomBordersHoldTheLevelVertically) {
  TfMain& f = *fenetre;
  placerJoueur(600, 50);  // near the top
  f.layNiveau->setY(0);
  pas(0);
  EXPECT_TRUE(f.bornerEnHaut);
  EXPECT_FALSE(f.bornerEnBas);
  EXPECT_FLOAT_EQ(f.layNiveau->y(), 0);
  EXPECT_FLOAT_EQ(f.layNiveau2->y(), -16);

  placerJoueur(600, 400);  // near the bottom: the level's bottom on the screen's bottom
  pas(0);
  EXPECT_TRUE(f.bornerEnBas);
  EXPECT_NEAR(f.layNiveau->y(), -(480 - 230.4), 1e-3);
  EXPECT_NEAR(f.layNiveau2->y(), -(480 - 230.4) - 16, 1e-3);
  EXPECT_NEAR(f.layDecorDevant->y(), -(480 - 230.4), 1e-3);
}

TEST_F(CameraTest, ALevelShorterThanTheScreenIsHeldAtItsTop) {
  TfMain& f = *fenetre;
  f.layZoneJeu->setAlign(platform::Align::VertCenter);
  f.layNiveau->setHeight(200);
  placerJoueur(600, 100);
  pas(-3.5f);
  EXPECT_TRUE(f.bornerEnHaut && f.bornerEnBas);
  EXPECT_FLOAT_EQ(f.layNiveau->y(), 0);
  EXPECT_FLOAT_EQ(f.layNiveau2->y(), -16);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -3.5f);
}

// A short level (200 high) near its left edge: the side, top and bottom flags are all set. The
// side rule puts the level's bottom on the screen's bottom, then the top flag wins.
TEST_F(CameraTest, WithASideFlagTheTopFlagWinsOverTheBottomOne) {
  TfMain& f = *fenetre;
  f.layNiveau->setHeight(200);
  f.layNiveau->setPosition(0, 0);
  placerJoueur(100, 100);
  pas(-3.5f);
  ASSERT_TRUE(f.bornerAGauche && f.bornerEnHaut && f.bornerEnBas);
  EXPECT_FLOAT_EQ(f.layNiveau->y(), 0);
  EXPECT_FLOAT_EQ(f.layNiveau2->y(), -16);
  EXPECT_FLOAT_EQ(f.layDecorDevant->y(), 0);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), 0);
  EXPECT_FLOAT_EQ(f.joueur->x(), 103.5f);
}

// Mid-level, the Horizontal and Center alignments hold the level's X: the hero crosses the
// screen instead. Horizontal keeps the top and bottom flags of the last step; Center sets them
// all, and the top one wins.
TEST_F(CameraTest, HorizontalAndCenterAlignmentsHoldTheLevelAndMoveTheHero) {
  struct Cas {
    platform::Align alignement;
    bool hautAvant, basAvant;  // the flags left by the previous step
    bool haut, bas;
    float niveauY;
  };
  const Cas cas[] = {
      {platform::Align::Horizontal, false, false, false, false, -100 + 6},
      {platform::Align::Horizontal, false, true, false, true, -(480 - 230.4f)},
      {platform::Align::Center, false, false, true, true, 0},
  };
  for (const Cas& c : cas) {
    TfMain& f = *fenetre;
    f.layZoneJeu->setAlign(c.alignement);
    f.layNiveau->setPosition(-400, -100);
    f.bornerEnHaut = c.hautAvant;
    f.bornerEnBas = c.basAvant;
    placerJoueur(600, 200);
    f.vitesseX = -3.5f;
    f.joueur->setY(194);  // rose 6 px this tick
    f.gererDeplacement();
    const auto quoi = ::testing::Message() << static_cast<int>(c.alignement) << c.basAvant;
    EXPECT_TRUE(f.bornerAGauche) << quoi;
    EXPECT_EQ(f.bornerEnHaut, c.haut) << quoi;
    EXPECT_EQ(f.bornerEnBas, c.bas) << quoi;
    EXPECT_FLOAT_EQ(f.layNiveau->x(), 0) << quoi;
    EXPECT_FLOAT_EQ(f.layNiveau2->x(), 0) << quoi;
    EXPECT_FLOAT_EQ(f.joueur->x(), 603.5f) << quoi;
    EXPECT_NEAR(f.layNiveau->y(), c.niveauY, 1e-3) << quoi;
    EXPECT_NEAR(f.layNiveau2->y(), c.niveauY - 16, 1e-3) << quoi;
    EXPECT_NEAR(f.layDecorDevant->y(), c.niveauY, 1e-3) << quoi;
  }
}

// Against a blocking decor the level only follows the hero when the play area fills the window.
TEST_F(CameraTest, ABlockingDecorMovesNothingWhenThePlayAreaIsNotClientAligned) {
  TfMain& f = *fenetre;
  f.layZoneJeu->setAlign(platform::Align::Horizontal);
  ajouterObjet(f.recDecorBloquant, "decor0", 660, 150, 32, 64);
  f.layNiveau->setPosition(-400, -100);
  placerJoueur(600, 150);
  f.oldPosY = 156;  // rose 6 px this tick
  f.direction = TDirection::droite;
  f.vitesseX = -3.5f;
  f.gererDeplacement();
  ASSERT_EQ(f.nomDecorTouche, "decor0>");
  EXPECT_TRUE(f.bornerAGauche && f.bornerADroite);
  EXPECT_FLOAT_EQ(f.joueur->x(), 600);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -400);
  EXPECT_FLOAT_EQ(f.layNiveau->y(), -100);
}

TEST_F(CameraTest, ABlockingDecorStopsTheHeroOnlyOnItsLatchedSide) {
  TfMain& f = *fenetre;
  ajouterObjet(f.recDecorBloquant, "decor0", 660, 150, 32, 64);
  f.layNiveau->setX(-400);
  placerJoueur(600, 150);
  f.direction = TDirection::droite;
  pas(-3.5f);
  EXPECT_EQ(f.nomDecorTouche, "decor0>");
  EXPECT_FLOAT_EQ(f.vitesseX, 0);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -400);
  EXPECT_FLOAT_EQ(f.joueur->x(), 600);

  // Facing left against the same latch: the speed is kept and the hero walks away.
  f.direction = TDirection::gauche;
  pas(3.5f);
  EXPECT_FLOAT_EQ(f.vitesseX, 3.5f);
}

TEST_F(CameraTest, AFloorBlockBouncesTheHero) {
  TfMain& f = *fenetre;
  ajouterObjet(f.recDecorBloquant, "dalle", 560, 190, 200, 32);
  f.layNiveau->setX(-400);
  placerJoueur(600, 150);
  f.vitesseY = 4;
  pas(0);
  EXPECT_FLOAT_EQ(f.vitesseY, -4);
}

TEST_F(CameraTest, InContactWithAnEnemyNothingScrolls) {
  TfMain& f = *fenetre;
  ajouterEnnemi(650, 150, 1);
  f.layNiveau->setX(-400);
  placerJoueur(600, 150);
  pas(-3.5f);
  ASSERT_TRUE(f.enCollisionAvecEnnemi);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -400);
  EXPECT_FLOAT_EQ(f.joueur->x(), 600);
}

// While the contact holds (the invincibility over), every move step restarts the hit sound
// from its beginning; the energy is not taken again.
TEST_F(CameraTest, InContactWithAnEnemyEachStepRestartsTheHitSound) {
  TfMain& f = *fenetre;
  brancherSon(f.MediaTouche, "touche");
  ajouterEnnemi(650, 150, 1);
  f.layNiveau->setX(-400);
  placerJoueur(600, 150);
  pas(-3.5f);
  ASSERT_TRUE(f.enCollisionAvecEnnemi);
  EXPECT_EQ(host.simAudio().played(), std::vector<std::string>{"touche"});
  attendre(100);
  EXPECT_NEAR(f.MediaTouche->currentTime(), 0.1, 1e-6);

  f.tInvincibleTimer(f.tInvincible);
  pas(-3.5f);
  EXPECT_EQ(host.simAudio().played().size(), 2u);
  EXPECT_EQ(f.MediaTouche->currentTime(), 0);
  EXPECT_EQ(f.MediaTouche->state(), platform::MediaState::Playing);
  EXPECT_FLOAT_EQ(f.nbEnergie, 75 - 25);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -400);
}

TEST_F(CameraTest, ParallaxStripsWrapByOnePicture) {
  struct Cas {
    const char* quoi;
    float avant, vitesseX;
    bool plateforme;
    float apres;
  };
  // A layer of speed 1 over a picture 100 wide.
  const Cas cas[] = {
      {"moved to 0.5 goes to -w", -0.5f, 1, false, -100},
      {"moved to -w - 0.5 goes to 0", -99.5f, -1, false, 0},
      {"moved to exactly -w goes to 0", -99, -1, false, 0},
      {"a platform ride does not wrap at the right", -0.5f, 1, true, 0.5f},
      {"inside the picture nothing changes", -50, -1, false, -51},
  };
  for (const Cas& c : cas) {
    TfMain& f = *fenetre;
    f.listeScrollings.clear();
    TScrolling* couche = ajouterCouche(f, 1, 100, 50);
    couche->setX(c.avant);
    f.deplacerScrollings(TAxes::x, c.vitesseX, 0, c.plateforme);
    EXPECT_FLOAT_EQ(couche->x(), c.apres) << c.quoi;
  }
}

TEST_F(CameraTest, VerticalParallaxOnlyForRepeatingLayersAndForegroundFollowsTheLevel) {
  TfMain& f = *fenetre;
  TScrolling* fixe = ajouterCouche(f, 0.5f, 100, 50);
  fixe->setY(7);
  TScrolling* repete = ajouterCouche(f, 0.5f, 100, 50, true);
  repete->setY(-10);
  TScrolling* devant = ajouterCouche(f, 1.2f, 100, 50, false, true);
  TScrolling* immobile = ajouterCouche(f, 0, 100, 50, false, true);
  immobile->setPosition(3, 4);
  f.layNiveau->setY(-30);
  f.deplacerScrollings(TAxes::all, -2, -4, false);
  EXPECT_FLOAT_EQ(fixe->y(), 7);
  EXPECT_FLOAT_EQ(repete->y(), -12);
  EXPECT_FLOAT_EQ(devant->y(), -30);
  EXPECT_FLOAT_EQ(immobile->x(), 3);
  EXPECT_FLOAT_EQ(immobile->y(), 4);
}

TEST_F(CameraTest, ForegroundLayersComeInFrontWithTheFrontDecorsOpacity) {
  TfMain& f = *fenetre;
  TScrolling* devant = ajouterCouche(f, 1, 100, 50, false, true);
  TScrolling* fond = ajouterCouche(f, 1, 100, 50);
  fond->bringToFront();
  f.layDecorDevant->setOpacity(0.4f);
  f.mettreScrollingPremierPlan();
  EXPECT_FLOAT_EQ(devant->opacity(), 0.4f);
  EXPECT_FLOAT_EQ(fond->opacity(), 1);
  EXPECT_GT(devant->index(), fond->index());
  EXPECT_EQ(f.layHUD->index(), static_cast<int>(f.layZoneJeu->childCount()) - 1);
}

TEST(CameraSansNiveau, AResizeBeforeAnyLevelRunsOnTheEmptyScene) {
  platform::HeadlessHost host;
  platform::Application app(host);
  TfMain f;
  f.FormResize(&f);
  // The play area is not scaled yet: its size is divided by the scale.
  EXPECT_FLOAT_EQ(f.demiZoneJeuW, f.layZoneJeu->width() / f.SCALE * 0.5f);
  EXPECT_FLOAT_EQ(f.demiZoneJeuH, f.layZoneJeu->height() / f.SCALE * 0.5f);
}

TEST_F(CameraTest, AResizeWidensTheStripsAndLeavesAnEmptyPictureInert) {
  TfMain& f = *fenetre;
  TScrolling* couche = ajouterCouche(f, 0.5f, 100, 60, true);
  TScrolling* vide = ajouterCouche(f, 0.5f, 0, 0, true);
  placerJoueur(600, 200);
  f.FormResize(&f);
  EXPECT_FLOAT_EQ(couche->fRectangle->width(), 100 * (400.0f / 100 + 1));
  EXPECT_NEAR(couche->fRectangle->height(), 60 * (230.4 / 60 + 1), 1e-3);
  EXPECT_FLOAT_EQ(couche->height(), 60);
  EXPECT_FLOAT_EQ(vide->fRectangle->width(), 0);
  f.deplacerScrollings(TAxes::all, -3, -3, false);
  EXPECT_FALSE(std::isnan(vide->x()) || std::isnan(vide->y()));
}
