// The level tick: friction and gravity in single precision, the pause, the chrono and its time
// bookkeeping, the object animations near the hero and the frames-per-second counter.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/scene/Animation.h"
#include "play/PlayFixture.h"
#include "support/WindowSteps.h"

namespace {

using playfixture::niveauPlat;

double secondes(double s) {
  return s * 1000.0 / platform::kMsPerDay;
}

// The values follow from subtracting the exact 0.1 (as a double) and storing a single: the
// single nearest 0.1 would leave 1.08778e-6 after the 35 ticks.
TEST_F(PlayTest, FrictionBringsASpeedTowardZeroWithoutSnappingAndLeavesZeroAlone) {
  f->vitesseX = 3.5f;
  for (int i = 0; i < 35; ++i) EtapesFenetre::appliquerFrottement(*f);
  EXPECT_FLOAT_EQ(f->vitesseX, 1.08927486e-6f);
  EtapesFenetre::appliquerFrottement(*f);
  EXPECT_FLOAT_EQ(f->vitesseX, -0.0999989137f);
  EtapesFenetre::appliquerFrottement(*f);
  EXPECT_FLOAT_EQ(f->vitesseX, 1.08629467e-6f);
  f->vitesseX = -3.5f;
  EtapesFenetre::appliquerFrottement(*f);
  EXPECT_FLOAT_EQ(f->vitesseX, -3.4f);
  f->vitesseX = 0;
  EtapesFenetre::appliquerFrottement(*f);
  EXPECT_EQ(f->vitesseX, 0.0f);
}

TEST_F(PlayTest, GravitySettlesJustAboveTheFallSpeedCap) {
  demarrer(niveauPlat());
  f->vitesseY = 0;
  for (int i = 0; i < 15; ++i) EtapesFenetre::appliquerGravite(*f);
  EXPECT_FLOAT_EQ(f->vitesseY, 12.000002f);
  EXPECT_GT(f->vitesseY, 12.0f);
  EtapesFenetre::appliquerGravite(*f);
  EXPECT_FLOAT_EQ(f->vitesseY, 12.000002f);
  f->vitesseY = 11.6f;
  EtapesFenetre::appliquerGravite(*f);
  EtapesFenetre::appliquerGravite(*f);
  EXPECT_FLOAT_EQ(f->vitesseY, 12.4f);
  const float y = f->joueur->y();
  EtapesFenetre::appliquerGravite(*f);
  EXPECT_FLOAT_EQ(f->oldPosY, y);
  EXPECT_FLOAT_EQ(f->joueur->y(), y + 12.4f);
}

TEST_F(PlayTest, WhilePausedTicksChangeNothingAndTheChronoResumesWhereItStopped) {
  demarrer(niveauPlat(), -1, -1, 1, 120);
  poser();
  appuyer(platform::vk::Right);
  ticks(30);
  attendre(1000);
  const std::string chrono = f->lblChrono->text();
  appuyer(platform::vk::Escape);
  ASSERT_TRUE(f->enPause);
  EXPECT_TRUE(f->imgPause->visible());
  EXPECT_FALSE(f->toucheDroite);  // pausing releases every input
  EXPECT_TRUE(f->aniPlayer->pause());
  const float x = f->joueur->x();
  const float niveauX = f->layNiveau->x();
  appuyer(platform::vk::Right);  // presses still set flags while paused
  EXPECT_TRUE(f->toucheDroite);
  attendre(5000);
  EXPECT_FLOAT_EQ(f->joueur->x(), x);
  EXPECT_FLOAT_EQ(f->layNiveau->x(), niveauX);
  EXPECT_EQ(f->lblChrono->text(), chrono);
  appuyer(platform::vk::Escape);
  EXPECT_FALSE(f->enPause);
  EXPECT_FALSE(f->imgPause->visible());
  EXPECT_FALSE(f->toucheDroite);  // resuming releases every input too
  EXPECT_FALSE(f->aniPlayer->pause());
  ticks(1);
  EXPECT_EQ(f->lblChrono->text(), chrono);
}

TEST_F(PlayTest, ThePauseFreezesTheObjectAnimationsOfTheLevelAndTheResumeRestartsThem) {
  demarrer(niveauPlat());
  auto* ennemi = platform::make<platform::Image>(f->recEnnemi);
  auto* mouvement = platform::make<platform::FloatAnimation>(ennemi);
  mouvement->propertyName = "Position.X";
  mouvement->stopValue = 100;
  mouvement->duration = 10;
  mouvement->start();
  f->basculerPause(false);
  EXPECT_TRUE(mouvement->pause());
  EXPECT_FALSE(f->imgPause->visible());  // no picture without the menu
  f->basculerPause(false);
  EXPECT_FALSE(mouvement->pause());
}

TEST_F(PlayTest, TheChronoTurnsRedAtThirtySecondsAndReadsBonusOnceRunOut) {
  demarrer(niveauPlat(), -1, -1, 1, 31.5);
  ticks(1);
  EXPECT_EQ(f->lblChrono->text(), "00:31");
  EXPECT_TRUE(f->lblChrono->textSettings.bold);
  attendre(1000);
  EXPECT_EQ(f->lblChrono->text(), "00:30");
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFF0000u);
  EXPECT_TRUE(f->aniChrono->running());
  attendre(30000);
  EXPECT_EQ(f->lblChrono->text(), "Bonus");
  EXPECT_TRUE(f->lblChrono->textSettings.strikeOut);
  EXPECT_FALSE(f->lblChrono->textSettings.bold);
  EXPECT_FALSE(f->aniChrono->running());
  EXPECT_FLOAT_EQ(f->lblChrono->opacity(), 1);
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFF0000u);
  attendre(5000);
  EXPECT_EQ(f->lblChrono->text(), "Bonus");  // it no longer counts
}

// A stall of the clock over "00:00", or a limit carried in below zero, still ends the time,
// in red although "00:30" was never shown.
TEST_F(PlayTest, TheChronoCountsAnyRemainingTimeAtOrBelowZeroAsRunOut) {
  demarrer(niveauPlat(), -1, -1, 1, 2.5);
  ticks(1);
  EXPECT_EQ(f->lblChrono->text(), "00:02");
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFFFFFFu);
  host.virtualClock().advance(4000);
  ticks(1);
  EXPECT_EQ(f->lblChrono->text(), "Bonus");
  EXPECT_TRUE(f->lblChrono->textSettings.strikeOut);
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFF0000u);

  demarrer(niveauPlat(), -1, -1, 1, -5);
  ticks(1);
  EXPECT_EQ(f->lblChrono->text(), "Bonus");
  EXPECT_TRUE(f->lblChrono->textSettings.strikeOut);
  EXPECT_EQ(f->lblChrono->textSettings.fontColor, 0xFFFF0000u);
  EXPECT_FALSE(f->aniChrono->running());
}

TEST(FormaterChrono, ShowsMinutesOfTheHourAndWholeSecondsOfTheAbsoluteTime) {
  const struct {
    double secondes;
    const char* texte;
  } cas[] = {{0, "00:00"},  {0.999, "00:00"}, {59.999, "00:59"},   {61.5, "01:01"},
             {-5, "00:05"}, {300, "05:00"},   {3600 + 65, "01:05"}};
  for (const auto& c : cas) {
    EXPECT_EQ(TfMain::formaterChrono(secondes(c.secondes)), c.texte) << c.secondes;
  }
}

// An image with a running-or-not animation, in `conteneur` at X `x`.
platform::FloatAnimation* imageAnimee(platform::Layout* conteneur, float x) {
  auto* image = platform::make<platform::Image>(conteneur);
  image->setX(x);
  auto* animation = platform::make<platform::FloatAnimation>(image);
  animation->propertyName = "Opacity";
  animation->startValue = 1;
  animation->stopValue = 0.5f;
  animation->duration = 100;
  return animation;
}

TEST_F(PlayTest, OnlyTheObjectsWithinOneAndAHalfScreensOfTheHeroAnimate) {
  demarrer(niveauPlat());
  const float pos = float(f->getPositionJoueur().X);
  const float portee = 1.5f * f->layZoneJeu->width();
  auto* auBord = imageAnimee(f->recDecorAnime, pos + portee);
  auto* auDela = imageAnimee(f->recBonus, pos + portee + 1);
  auto* arretee = imageAnimee(f->recPlateforme2, pos + portee + 1);
  arretee->start();
  f->gererAnimations();
  EXPECT_TRUE(auBord->running());
  EXPECT_FALSE(auDela->running());
  EXPECT_FALSE(arretee->running());

  f->needConsole = true;  // such a level leaves every object animation as it is
  auto* proche = imageAnimee(f->recDecorAnime, pos);
  f->joueur->setX(pos + 10 * portee);
  f->gererAnimations();
  EXPECT_FALSE(proche->running());
  EXPECT_TRUE(auBord->running());
}

// A stopped animation's finish event may free objects the walk has yet to reach: they are
// skipped, and every object after them is still started or stopped.
TEST_F(PlayTest, AFinishEventMayFreeObjectsNotYetStartedOrStopped) {
  demarrer(niveauPlat());
  const float pos = float(f->getPositionJoueur().X);
  const float loin = pos + 10 * f->layZoneJeu->width();
  auto* proche = imageAnimee(f->recBonus, pos);
  auto* arretee = imageAnimee(f->recBonus, loin);
  auto* liberee = imageAnimee(f->recBonus, pos);
  auto* suivante = imageAnimee(f->recBonus, pos);
  auto* aArreter = imageAnimee(f->recBonus, loin);
  arretee->start();
  aArreter->start();
  platform::Object* cible = liberee->parent();
  arretee->onFinish = [&](platform::Object*) {
    if (cible != nullptr) cible->destroy();
    cible = nullptr;
  };
  f->gererAnimations();
  EXPECT_TRUE(proche->running());
  EXPECT_FALSE(arretee->running());
  EXPECT_EQ(cible, nullptr);
  EXPECT_TRUE(suivante->running());
  EXPECT_FALSE(aArreter->running());
}

TEST_F(PlayTest, TheFramesPerSecondCountTheRepaintsOfAVisiblePlayArea) {
  f->showFPS = true;
  demarrer(niveauPlat());
  attendre(1000);
  EXPECT_NE(f->lblFPS->text(), "FPS: 0");
  f->layZoneJeu->setVisible(false);
  attendre(1000);
  EXPECT_EQ(f->lblFPS->text(), "FPS: 0");
}

}  // namespace
