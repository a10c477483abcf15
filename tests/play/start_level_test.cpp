// Level start: the hero's start position, the energy, the input and run state, the loop.
#include "play/PlayFixture.h"

namespace {

using playfixture::niveauPlat;

TEST_F(PlayTest, OwnStartPutsTheHeroFourPixelsAboveHisStartAndTheLevelAtItsLeftEdge) {
  demarrer(niveauPlat());
  EXPECT_FLOAT_EQ(f->joueur->x(), 4 * 32);
  EXPECT_FLOAT_EQ(f->joueur->y(), 12 * 32 - 4);
  EXPECT_FLOAT_EQ(f->layNiveau->x(), 0);
  EXPECT_FLOAT_EQ(f->layNiveau2->x(), 0);
  EXPECT_FLOAT_EQ(f->layDecorDevant->x(), 0);
  EXPECT_FLOAT_EQ(f->oldPosY, f->joueur->y());
}

TEST_F(PlayTest, CellStartPutsTheHeroOnTheCellInTheMiddleOfTheScreen) {
  demarrer(niveauPlat(), 13, 8);
  EXPECT_FLOAT_EQ(f->joueur->x(), 416);
  EXPECT_FLOAT_EQ(f->joueur->y(), 256);
  EXPECT_FLOAT_EQ(f->layNiveau->x(), f->demiZoneJeuW - 416);
  EXPECT_FLOAT_EQ(f->layNiveau2->x(), f->layNiveau->x());
  EXPECT_FLOAT_EQ(f->layDecorDevant->x(), f->layNiveau->x());
}

TEST_F(PlayTest, AStartCellWithOneMinusOneIsACellNotTheOwnStart) {
  demarrer(niveauPlat(), -1, 5);
  EXPECT_FLOAT_EQ(f->joueur->x(), -32);
  EXPECT_FLOAT_EQ(f->joueur->y(), 160);
}

}  // namespace

namespace {

using playfixture::niveauPlat;

// Energy on entering a level: refilled at the level's own start below the hardest difficulty,
// carried over otherwise.
struct CasEnergie {
  TDifficulte difficulte;
  int initX, initY;
  float attendue;
};

class EnergieAuDepart : public PlayTest, public ::testing::WithParamInterface<CasEnergie> {};

TEST_P(EnergieAuDepart, IsRefilledOnlyAtTheOwnStartBelowTheHardestDifficulty) {
  const CasEnergie cas = GetParam();
  f->difficulte = cas.difficulte;
  f->nbEnergie = 10;
  demarrer(niveauPlat(), cas.initX, cas.initY);
  EXPECT_FLOAT_EQ(f->nbEnergie, cas.attendue);
  EXPECT_FLOAT_EQ(f->recEnergie->width(), f->maxEnergie + 4);
}

INSTANTIATE_TEST_SUITE_P(Cas, EnergieAuDepart,
                         ::testing::Values(CasEnergie{TDifficulte::facile, -1, -1, 75},
                                           CasEnergie{TDifficulte::normal, -1, -1, 75},
                                           CasEnergie{TDifficulte::difficile, -1, -1, 10},
                                           CasEnergie{TDifficulte::facile, 13, 8, 10},
                                           CasEnergie{TDifficulte::difficile, 13, 8, 10}));

TEST_F(PlayTest, ARestartRefillsTheEnergyGivesInvincibilityAndKeepsTheChrono) {
  demarrer(niveauPlat());
  ticks(3);
  f->lblChrono->setText("Bonus");
  f->lblChrono->textSettings.fontColor = 0xFFFF0000;
  f->nbEnergie = 5;
  f->initialiserNiveau(false, -1, -1, 1);
  EXPECT_FLOAT_EQ(f->nbEnergie, f->maxEnergie);
  EXPECT_TRUE(f->invincible);
  EXPECT_TRUE(f->tInvincible->enabled());
  EXPECT_EQ(f->lblChrono->text(), "Bonus");
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFF0000u);
  ticks(1);
  EXPECT_EQ(f->lblChrono->text(), "Bonus");
}

TEST_F(PlayTest, AFullStartShowsTheTimeLimitInWhiteAndEntersWithoutInvincibility) {
  demarrer(niveauPlat(), -1, -1, 1, 95);
  EXPECT_EQ(f->lblChrono->text(), "01:35");
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFFFFFFu);
  EXPECT_FALSE(f->invincible);
  EXPECT_FALSE(f->aniChrono->running());
}

TEST_F(PlayTest, TheStartReleasesEveryInputAndRunFlagAndFacesRightStandingStill) {
  f->toucheDroite = f->toucheGauche = f->toucheHaut = f->toucheBas = true;
  f->toucheSauter = f->toucheAction = true;
  f->joueurCourt = f->peutCourirDroite = f->detecterPeutCourirGauche = true;
  f->countRight = f->countLeft = 3;
  f->vitesseX = 2;
  f->vitesseY = -5;
  f->direction = f->oldDirection = TDirection::gauche;
  f->oldAnimation = TAnimationJoueur::mort;
  f->attaqueEncours = f->enPause = true;
  f->tCourt->setEnabled(true);
  demarrer(niveauPlat());
  EXPECT_FALSE(f->toucheDroite || f->toucheGauche || f->toucheHaut || f->toucheBas ||
               f->toucheSauter || f->toucheAction);
  EXPECT_FALSE(f->joueurCourt || f->peutCourirDroite || f->detecterPeutCourirGauche);
  EXPECT_EQ(f->countRight + f->countLeft, 0);
  EXPECT_FALSE(f->tCourt->enabled());
  EXPECT_FALSE(f->tPeutCourir->enabled());  // no great boots
  EXPECT_FLOAT_EQ(f->vitesseX, 0);
  EXPECT_FLOAT_EQ(f->vitesseY, 0);
  EXPECT_EQ(f->direction, TDirection::droite);
  EXPECT_EQ(f->oldDirection, TDirection::droite);
  EXPECT_EQ(f->oldAnimation, TAnimationJoueur::idleDroite);
  EXPECT_FALSE(f->attaqueEncours);
  EXPECT_EQ(f->attaque, 1);
  EXPECT_FALSE(f->enPause);
  EXPECT_TRUE(bandeJoueur(f->playerIdle));
  EXPECT_EQ(f->aniPlayer->animationCount, 8);
  EXPECT_TRUE(f->aniPlayer->loop);
  EXPECT_TRUE(f->aniPlayer->running());
  EXPECT_FALSE(f->joueurPoussiere->visible());
}

TEST_F(PlayTest, TheLoopRunsAfterAnOrdinaryStartAndTheFpsTimerOnlyWithItsOption) {
  demarrer(niveauPlat());
  EXPECT_TRUE(f->tGameloop->enabled());
  EXPECT_FALSE(f->tFPS->enabled());
  f->showFPS = true;
  f->aSuperBottes = true;
  demarrer(niveauPlat());
  EXPECT_TRUE(f->tFPS->enabled());
  EXPECT_TRUE(f->tPeutCourir->enabled());
}

TEST_F(PlayTest, AStartOnTheBackPlaneFadesTheFrontPlaneAndPutsTheHeroBehind) {
  f->opacity = 0.2f;
  demarrer(niveauPlat(), -1, -1, 2);
  EXPECT_TRUE(f->estSurPlan2);
  EXPECT_EQ(f->joueur->parent(), f->layNiveau2);
  EXPECT_EQ(f->joueurPoussiere->parent(), f->layNiveau2);
  EXPECT_FLOAT_EQ(f->layNiveau->opacity(), 0.2f);
  EXPECT_FLOAT_EQ(f->layDecorDevant->opacity(), 0.2f);
}

TEST_F(PlayTest, ALevelSmallerThanThePlayAreaShrinksItAndTheNextLevelIsComparedWithIt) {
  demarrer(niveauPlat(8, 5));  // 256 x 160, smaller than the 400 x 230.4 area both ways
  EXPECT_EQ(f->layZoneJeu->align(), platform::Align::Center);
  EXPECT_FLOAT_EQ(f->layZoneJeu->width(), 256);
  EXPECT_FLOAT_EQ(f->layZoneJeu->height(), 160);
  demarrer(niveauPlat(10, 6));  // at least as large as the shrunk area
  EXPECT_EQ(f->layZoneJeu->align(), platform::Align::Client);
}

}  // namespace

namespace {

TEST_F(PlayTest, TheNightMaskFollowsTheHeroWithItsBandsAroundIt) {
  nlohmann::json niveau = playfixture::niveauPlat();
  niveau["night"] = true;
  demarrer(niveau);
  ASSERT_TRUE(f->recNuit->visible());
  EXPECT_FLOAT_EQ(f->recNuitGauche->x(), -f->recNuitGauche->width());
  EXPECT_FLOAT_EQ(f->recNuitDroite->x(), f->recNuit->width());
  EXPECT_FLOAT_EQ(f->recNuitHaut->y(), -f->recNuitHaut->height());
  EXPECT_FLOAT_EQ(f->recNuitBas->y(), f->recNuit->height());
  poser();
  ticks(1);  // standing still: the mask is centred on the hero
  EXPECT_FLOAT_EQ(f->recNuit->x() + f->recNuit->width() / 2,
                  f->joueur->x() + f->joueur->width() / 2);
  EXPECT_FLOAT_EQ(f->recNuit->y() + f->recNuit->height() / 2,
                  f->joueur->y() + f->joueur->height() / 2);
}

}  // namespace
