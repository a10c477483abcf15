// Level start: the hero's start position and the camera, the energy, the input and run state,
// the loop; and the window's end with a level loaded.
#include <memory>
#include <string>
#include <utility>

#include "play/PlayFixture.h"

namespace {

using playfixture::niveauPlat;

// The expected numbers put the hero at tile column 4 and four pixels above tile row 12, with 32 px
// tiles. The three planes start at X 0, and oldPosY must equal the hero's Y after the start.
TEST_F(PlayTest, OwnStartPutsTheHeroFourPixelsAboveHisStartAndTheLevelAtItsLeftEdge) {
  demarrer(niveauPlat());
  EXPECT_FLOAT_EQ(f->joueur->x(), 4 * 32);
  EXPECT_FLOAT_EQ(f->joueur->y(), 12 * 32 - 4);
  EXPECT_FLOAT_EQ(f->layNiveau->x(), 0);
  EXPECT_FLOAT_EQ(f->layNiveau2->x(), 0);
  EXPECT_FLOAT_EQ(f->layDecorDevant->x(), 0);
  EXPECT_FLOAT_EQ(f->oldPosY, f->joueur->y());
}

// A cell start puts the hero on that cell: 13 × 32 = 416 and 8 × 32 = 256. The planes are then
// shifted so the hero stands at demiZoneJeuW. All three planes share the same X.
TEST_F(PlayTest, CellStartPutsTheHeroOnTheCellInTheMiddleOfTheScreen) {
  demarrer(niveauPlat(), 13, 8);
  EXPECT_FLOAT_EQ(f->joueur->x(), 416);
  EXPECT_FLOAT_EQ(f->joueur->y(), 256);
  EXPECT_FLOAT_EQ(f->layNiveau->x(), f->demiZoneJeuW - 416);
  EXPECT_FLOAT_EQ(f->layNiveau2->x(), f->layNiveau->x());
  EXPECT_FLOAT_EQ(f->layDecorDevant->x(), f->layNiveau->x());
}

// Only the pair -1, -1 means the level's own start. With -1, 5 the hero goes to the cell at -1 ×
// 32 = -32, 5 × 32 = 160, even though it lies left of the level.
TEST_F(PlayTest, AStartCellWithOneMinusOneIsACellNotTheOwnStart) {
  demarrer(niveauPlat(), -1, 5);
  EXPECT_FLOAT_EQ(f->joueur->x(), -32);
  EXPECT_FLOAT_EQ(f->joueur->y(), 160);
}

// The vertical camera at a cell start, in the 480 px high fixture level seen through a play
// area 230.4 px high (half: 115.2).
struct CasCamera {
  const char* nom;
  int ligne;             // start row: the hero's Y is 32 times it
  float niveauYAttendu;  // layNiveau's Y
};

class CameraAuDepart : public PlayTest, public ::testing::WithParamInterface<CasCamera> {};

// The four rows bracket two thresholds. Row 3 (Y 96) and row 4 (Y 128) lie either side of the half
// area, 115.2. Row 7 (Y 224) and row 8 (Y 256) lie either side of 480 - 230.4 = 249.6, the last
// screen's top. Past that point the camera stops at -249.6 instead of centring, which would give
// 115.2 - 256 = -140.8.
TEST_P(CameraAuDepart, ShowsTheTopTheHeroInTheMiddleOrTheBottom) {
  const CasCamera c = GetParam();
  demarrer(niveauPlat(), 13, c.ligne);
  ASSERT_FLOAT_EQ(f->demiZoneJeuH, 115.2f);
  EXPECT_NEAR(f->layNiveau->y(), c.niveauYAttendu, 1e-3);
  EXPECT_FLOAT_EQ(f->layNiveau2->y(), f->layNiveau->y() - 16);  // half a tile higher
  EXPECT_FLOAT_EQ(f->layDecorDevant->y(), f->layNiveau->y());
}

// The last argument names each instance after its case's nom, so a failing case shows which camera
// rule broke.
INSTANTIATE_TEST_SUITE_P(
    Cas, CameraAuDepart,
    ::testing::Values(CasCamera{"AboveHalfTheAreaShowsTheTop", 3, 0},
                      CasCamera{"JustBelowHalfTheAreaCentresTheHero", 4, 115.2f - 128},
                      CasCamera{"HigherThanTheLastScreenCentresTheHero", 7, 115.2f - 224},
                      CasCamera{"OnTheLastScreenShowsTheBottom", 8, -(480 - 230.4f)}),
    [](const auto& info) { return std::string(info.param.nom); });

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

// nbEnergie is set to 10 before each start, so 10 means the energy was carried over and 75 means
// it was refilled.
TEST_P(EnergieAuDepart, IsRefilledOnlyAtTheOwnStartBelowTheHardestDifficulty) {
  const CasEnergie cas = GetParam();
  f->difficulte = cas.difficulte;
  f->nbEnergie = 10;
  demarrer(niveauPlat(), cas.initX, cas.initY);
  EXPECT_FLOAT_EQ(f->nbEnergie, cas.attendue);
  // The gauge's frame is sized from maxEnergie, 4 px wider, whether the energy was refilled or
  // not.
  EXPECT_FLOAT_EQ(f->recEnergie->width(), f->maxEnergie + 4);
}

// The own start (-1, -1) refills on facile and normal but not on difficile. The cell start (13, 8)
// never refills, even on facile.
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
  // initialiserNiveau with false as its first argument is the restart here. It refills to
  // maxEnergie and starts the invincibility timer, but leaves the chrono label's text and colour
  // as they were, even after the tick that follows.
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
  // The fifth argument of 95 seconds shows as minutes and seconds: 1 min 35 s gives "01:35".
  demarrer(niveauPlat(), -1, -1, 1, 95);
  EXPECT_EQ(f->lblChrono->text(), "01:35");
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFFFFFFu);
  EXPECT_FALSE(f->invincible);
  EXPECT_FALSE(f->aniChrono->running());
}

// Every flag and counter is set to its non-starting value first, so each expectation proves that
// the start itself reset it.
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
  // Standing still shows the idle strip as an 8-frame looping animation that is already running.
  EXPECT_TRUE(bandeJoueur(f->playerIdle));
  EXPECT_EQ(f->aniPlayer->animationCount, 8);
  EXPECT_TRUE(f->aniPlayer->loop);
  EXPECT_TRUE(f->aniPlayer->running());
  EXPECT_FALSE(f->joueurPoussiere->visible());
}

// Each start reads showFPS and aSuperBottes afresh: the second start turns on tFPS and tPeutCourir
// once both options are set.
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

// A start on plane 2 moves the hero and his dust under layNiveau2. It also gives the front plane
// and the front scenery the window's opacity value.
TEST_F(PlayTest, AStartOnTheBackPlaneFadesTheFrontPlaneAndPutsTheHeroBehind) {
  f->opacity = 0.2f;
  demarrer(niveauPlat(), -1, -1, 2);
  EXPECT_TRUE(f->estSurPlan2);
  EXPECT_EQ(f->joueur->parent(), f->layNiveau2);
  EXPECT_EQ(f->joueurPoussiere->parent(), f->layNiveau2);
  EXPECT_FLOAT_EQ(f->layNiveau->opacity(), 0.2f);
  EXPECT_FLOAT_EQ(f->layDecorDevant->opacity(), 0.2f);
}

// 8 × 5 tiles is 256 × 160. The second level, 10 × 6 tiles, is 320 × 192. That is still smaller
// than the full 400 × 230.4 area, yet the area goes back to Client. So each level is compared with
// the area as the previous level left it.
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

namespace {

// A level object that notes, as it goes, whether two components of the window are still there.
class Sonde : public platform::Image {
 public:
  // The probe keeps references to two components and a pointer to the test's flag. It reports only
  // from its destructor.
  Sonde(platform::Ref<platform::Object> chrono, platform::Ref<platform::Object> pause,
        bool* composantsPresents)
      : chrono_(std::move(chrono)),
        pause_(std::move(pause)),
        composantsPresents_(composantsPresents) {}
  // When the probe is freed, the flag records whether both references still test true at that
  // moment.
  ~Sonde() override { *composantsPresents_ = chrono_ && pause_; }
  Sonde(const Sonde&) = delete;
  Sonde& operator=(const Sonde&) = delete;

 private:
  platform::Ref<platform::Object> chrono_, pause_;
  bool* composantsPresents_;
};

TEST_F(PlayTest, ClosingTheWindowFreesTheLevelWhileItsComponentsAreStillThere) {
  demarrer(playfixture::niveauPlat());
  poser();
  bool composantsPresents = false;
  // The probe is made under recEnnemi, a level object, and given lblChrono and imgPause. The flag
  // can therefore be true only if the level is freed while those two still exist.
  platform::make<Sonde>(f->recEnnemi, f->lblChrono, f->imgPause, &composantsPresents);
  fenetre.reset();
  // f pointed into the window just freed, so it is cleared.
  f = nullptr;
  EXPECT_TRUE(composantsPresents);

  // A window that never loaded a level closes just as well.
  auto jamaisJoue = std::make_unique<TfMain>();
  // The teardown must cope with no level loaded: nothing was started, so there is nothing from a
  // level to free.
  EXPECT_NO_THROW(jamaisJoue.reset());
}

}  // namespace
