// Hero movement: walking, the speeds on slopes, jumps and their strips, crouching, looking up
// and the sword attacks.
#include <algorithm>
#include <ostream>
#include <string>

#include "play/PlayFixture.h"

namespace {

using platform::vk::Down;
using platform::vk::Left;
using platform::vk::Right;
using platform::vk::Space;
using platform::vk::Up;
using playfixture::niveauPlat;

constexpr std::uint16_t kToucheA = 'A';

// The highest point (smallest Y) the hero reaches within `n` ticks, and the tick it is reached.
struct Sommet {
  float y;
  int tick;
};

class Saut : public PlayTest {
 protected:
  Sommet sommetSur(int n) {
    Sommet s{f->joueur->y(), 0};
    for (int i = 1; i <= n; ++i) {
      ticks(1);
      if (f->joueur->y() < s.y) s = {f->joueur->y(), i};
    }
    return s;
  }
};

TEST_F(Saut, AJumpRisesNinetyNinePointTwoPixelsInSixteenTicks) {
  demarrer(niveauPlat());
  poser();
  const float sol = f->joueur->y();
  appuyer(Space);
  ticks(1);  // the jump starts at the end of this tick, after its gravity step
  relacher(Space);
  ASSERT_TRUE(f->sautEnCours);
  ASSERT_FLOAT_EQ(f->vitesseY, -13);
  const float depart = f->joueur->y();
  const Sommet s = sommetSur(30);
  EXPECT_NEAR(depart - s.y, 99.2, 1e-3);
  EXPECT_EQ(s.tick, 16);
  poser();
  EXPECT_FLOAT_EQ(f->joueur->y(), sol);
}

TEST_F(Saut, ARunningJumpRisesOneHundredSeventyTwoPointTwoPixelsInTwentyOneTicks) {
  lancerCourseADroite();
  ASSERT_TRUE(f->joueurCourt);
  appuyer(Space);
  ticks(1);
  relacher(Space);
  ASSERT_FLOAT_EQ(f->vitesseY, -17);
  const float depart = f->joueur->y();
  const Sommet s = sommetSur(30);
  EXPECT_NEAR(depart - s.y, 172.2, 1e-3);
  EXPECT_EQ(s.tick, 21);
}

// A side the hero faces: the key that turns him to it and his strips on that side.
struct Cote {
  const char* nom;
  std::uint16_t touche;
  platform::Bitmap TfMain::*saut;
  platform::Bitmap TfMain::*finSaut;
  platform::Bitmap TfMain::*attaqueAir;
};

const Cote kCotes[] = {
    {"Right", Right, &TfMain::playerSauter, &TfMain::playerSauterFin, &TfMain::playerAttaqueAir},
    {"Left", Left, &TfMain::playerSauterGauche, &TfMain::playerSauterFinGauche,
     &TfMain::playerAttaqueAirGauche},
};

void PrintTo(const Cote& cote, std::ostream* os) {
  *os << cote.nom;
}

std::string nomCote(const ::testing::TestParamInfo<Cote>& info) {
  return info.param.nom;
}

// A play fixture run once per side.
template <class Base>
class DeCote : public Base, public ::testing::WithParamInterface<Cote> {
 protected:
  // Turns the hero to the side (one step, then the key released) and starts a jump.
  void sauterDeCote() {
    this->appuyer(GetParam().touche);
    this->ticks(1);
    this->relacher(GetParam().touche);
    this->appuyer(Space);
    this->ticks(1);  // the jump starts at the end of this tick
    this->relacher(Space);
  }
};

class SautDeCote : public DeCote<Saut> {};

TEST_P(SautDeCote, TheJumpStripShowsWhileRisingAndTheJumpEndStripWhileFalling) {
  const Cote& cote = GetParam();
  demarrer(niveauPlat());
  poser();
  sauterDeCote();
  ticks(1);
  EXPECT_TRUE(bandeJoueur(f->*cote.saut));
  EXPECT_EQ(f->aniPlayer->animationCount, 3);
  ticks(15);  // the top of the jump
  EXPECT_TRUE(bandeJoueur(f->*cote.saut));
  ticks(1);
  EXPECT_TRUE(bandeJoueur(f->*cote.finSaut));
  EXPECT_TRUE(f->joueurPoussiere->visible());  // the jump dust
}

INSTANTIATE_TEST_SUITE_P(Cotes, SautDeCote, ::testing::ValuesIn(kCotes), nomCote);

TEST_F(Saut, HoldingJumpJumpsAgainOnTheFirstTickAfterEachLanding) {
  demarrer(niveauPlat());
  poser();
  appuyer(Space);
  ticks(1);
  ASSERT_TRUE(f->sautEnCours);
  int atterrissages = 0;
  for (int i = 0; i < 80 && atterrissages < 2; ++i) {
    ticks(1);
    if (f->enCollisionAvecPlateforme) {
      ++atterrissages;
      EXPECT_FLOAT_EQ(f->vitesseY, 0);
      ticks(1);
      EXPECT_TRUE(f->sautEnCours);
      EXPECT_FLOAT_EQ(f->vitesseY, -13);
    }
  }
  EXPECT_EQ(atterrissages, 2);
}

TEST_F(PlayTest, WalkingRightMovesTheHeroThreeAndAHalfPixelsATickAndRightWinsOverLeft) {
  demarrer(niveauPlat());
  poser();
  appuyer(Right);
  appuyer(Left);
  ticks(1);
  const float x = f->joueur->x();
  ticks(4);
  EXPECT_FLOAT_EQ(f->joueur->x(), x + 4 * 3.5f);
  EXPECT_FLOAT_EQ(f->vitesseX, -3.5f);
  EXPECT_EQ(f->direction, TDirection::droite);
  EXPECT_FALSE(f->toucheGauche);
  EXPECT_TRUE(bandeJoueur(f->playerWalk));
  EXPECT_EQ(f->oldAnimation, TAnimationJoueur::marcheDroite);
}

TEST_F(PlayTest, UpAndDownTogetherEndInTheCrouchAndDownInTheAirFallsAtFullSpeed) {
  demarrer(niveauPlat());
  poser();
  appuyer(Up);
  appuyer(Down);
  ticks(1);
  EXPECT_EQ(f->oldAnimation, TAnimationJoueur::bas);
  EXPECT_TRUE(bandeJoueur(f->playerCrouch));
  EXPECT_EQ(f->aniPlayer->animationCount, 6);
  relacher(Down);
  appuyer(Space);
  ticks(1);
  relacher(Space);
  ASSERT_TRUE(f->sautEnCours);
  appuyer(Down);
  ticks(1);
  EXPECT_FLOAT_EQ(f->vitesseY, 12);
}

// The speed of a step by slope, side and gait (the run already going).
struct CasVitesse {
  bool enMontee, enDescente, versDroite, court;
  float vitesseX;
};

class VitesseSurPente : public PlayTest, public ::testing::WithParamInterface<CasVitesse> {};

TEST_P(VitesseSurPente, IsSlowerOnlyUphill) {
  const CasVitesse c = GetParam();
  demarrer(niveauPlat());
  f->enMontee = c.enMontee;
  f->enDescente = c.enDescente;
  f->joueurCourt = c.court;
  if (c.versDroite) {
    f->avancer();
  } else {
    f->reculer();
  }
  EXPECT_FLOAT_EQ(f->vitesseX, c.vitesseX);
}

INSTANTIATE_TEST_SUITE_P(Cas, VitesseSurPente,
                         ::testing::Values(CasVitesse{true, false, true, false, -2},
                                           CasVitesse{true, false, true, true, -3},
                                           CasVitesse{false, true, false, false, 2},
                                           CasVitesse{false, true, false, true, 3},
                                           CasVitesse{false, true, true, false, -3.5f},
                                           CasVitesse{false, true, true, true, -6},
                                           CasVitesse{true, false, false, false, 3.5f},
                                           CasVitesse{true, false, false, true, 6}));

TEST_F(PlayTest, ARunStartsOnlyFromAStandstill) {
  f->aSuperBottes = true;
  demarrer(niveauPlat());
  f->peutCourirDroite = true;
  f->vitesseX = 0.05f;
  f->avancer();
  EXPECT_FALSE(f->joueurCourt);
  EXPECT_FLOAT_EQ(f->vitesseX, -3.5f);
  f->vitesseX = 0;
  f->avancer();
  EXPECT_TRUE(f->joueurCourt);
  EXPECT_FLOAT_EQ(f->vitesseX, -6);
}

class Attaque : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    f->aEpee = true;
    demarrer(niveauPlat());
    poser();
  }
  // Presses and releases the action key and lets one tick run.
  void frapper() {
    appuyer(kToucheA, U'a');
    ticks(1);
    relacher(kToucheA, U'a');
  }
  // Waits until the attack animation has ended.
  void finir() { attendre(600); }
};

TEST_F(Attaque, GroundAttacksAlternateTheTwoStripsAndAnAirAttackResetsToTheFirst) {
  frapper();
  EXPECT_TRUE(f->attaqueEncours);
  EXPECT_TRUE(bandeJoueur(f->playerAttaque1));
  EXPECT_EQ(f->aniPlayer->animationCount, 5);
  EXPECT_FLOAT_EQ(f->aniPlayer->duration, 0.5f);
  EXPECT_FALSE(f->aniPlayer->loop);
  finir();
  EXPECT_FALSE(f->attaqueEncours);
  EXPECT_TRUE(bandeJoueur(f->playerIdle));
  EXPECT_TRUE(f->aniPlayer->loop);
  frapper();
  EXPECT_TRUE(bandeJoueur(f->playerAttaque2));
  EXPECT_EQ(f->aniPlayer->animationCount, 6);
  finir();
  appuyer(Space);
  ticks(1);
  relacher(Space);
  frapper();
  EXPECT_TRUE(bandeJoueur(f->playerAttaqueAir));
  finir();
  poser();
  frapper();
  EXPECT_TRUE(bandeJoueur(f->playerAttaque1));
}

class AttaqueAerienne : public DeCote<Attaque> {};

// The jump strips wait for the end of an attack started in the air, on either side.
TEST_P(AttaqueAerienne, KeepsItsStripWhileTheJumpGoesOn) {
  const Cote& cote = GetParam();
  sauterDeCote();
  frapper();
  ASSERT_TRUE(f->attaqueEncours);
  EXPECT_TRUE(bandeJoueur(f->*cote.attaqueAir));
  ticks(3);
  ASSERT_TRUE(f->sautEnCours);
  EXPECT_TRUE(bandeJoueur(f->*cote.attaqueAir));
  EXPECT_EQ(f->aniPlayer->animationCount, 5);
}

INSTANTIATE_TEST_SUITE_P(Cotes, AttaqueAerienne, ::testing::ValuesIn(kCotes), nomCote);

TEST_F(Attaque, InputDuringAnAttackWaitsForItsEndExceptTheActionKey) {
  frapper();
  const float x = f->joueur->x();
  appuyer(Right);
  appuyer(kToucheA, U'a');
  ticks(5);
  EXPECT_FLOAT_EQ(f->joueur->x(), x);
  EXPECT_TRUE(f->toucheDroite);
  finir();
  EXPECT_FALSE(f->toucheAction);  // action must be pressed again
  EXPECT_GT(f->joueur->x(), x);
  EXPECT_FALSE(f->attaqueEncours);
}

TEST_F(PlayTest, OnlyTheFirstSwordAttacks) {
  f->aEpee2 = true;
  f->aEpee3 = true;
  demarrer(niveauPlat());
  poser();
  appuyer(kToucheA, U'a');
  ticks(1);
  EXPECT_FALSE(f->attaqueEncours);
}

TEST_F(Attaque, WithTheMissingConsoleMessageShownActionDoesNothing) {
  f->recInfoSpecial->setVisible(true);
  f->lblInfoSpecial->setText("You need to get the console...");
  const double avant = host.virtualClock().monotonicMs();
  f->toucheAction = true;
  f->gererAction();
  EXPECT_FALSE(f->attaqueEncours);
  EXPECT_DOUBLE_EQ(host.virtualClock().monotonicMs(), avant);  // no wait either
}

}  // namespace
