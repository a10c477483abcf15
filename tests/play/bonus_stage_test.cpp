// The bonus stage: its build, the ready and go pictures, the flight, and its three endings.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "play/change_fixture.h"

namespace {

// Converts a time held as a fraction of a day into seconds.
double secondes(double jours) {
  return jours * platform::kMsPerDay / 1000.0;
}

}  // namespace

class BonusTest : public ChangeTest {
 protected:
  // Enters the stage `nom` (registered as given) and waits for the first tick.
  void entrerBonus(const nlohmann::json& niveau, const std::string& nom = "bonusnes") {
    enregistrer(nom, niveau);
    f->nomNiveauBonus = nom;
    f->saveTime = 10.0 * 1000 / platform::kMsPerDay;  // a carried time a stage ignores
    f->changerNiveau(nom, -1, -1, 1);
    ASSERT_TRUE(f->niveauBonus);
    // The ready (1 s + 3 s) and go (1 s) pictures, then the first tick.
    for (int i = 0; i < 400 && !f->tGameloop->enabled(); ++i) attendre(16);
    ASSERT_TRUE(f->tGameloop->enabled());
    ticks(1);
  }

  // Puts an object right on the flying hero.
  void surLeJoueur(platform::Image* objet) const {
    // Gives the object the same top-left corner as the hero's sprite, so the next tick finds them
    // overlapping.
    objet->setPosition(f->joueurBonus->x(), f->joueurBonus->y());
  }

  // Waits (ticking) until the result panel shows, at most two minutes.
  void attendreFin() {
    // 8000 ticks of 16 ms make 128 s.
    for (int i = 0; i < 8000 && !f->rectangleBonusFin->visible(); ++i) ticks(1);
    ASSERT_TRUE(f->rectangleBonusFin->visible());
  }
};

TEST_F(BonusTest, TheBuildMakesTheNamedGoldItemsAndCloudsBeyondTheRightEdge) {
  // The stage is registered and entered without waiting, so the build is checked before any tick.
  enregistrer("bonusnes", changefixture::niveauBonus(6, 25, 3));
  entrer("bonusnes");
  ASSERT_EQ(f->listeBonusOrBonus.size(), 6u);
  ASSERT_EQ(f->listeEnnemisBonus.size(), 4u);
  const float largeur = f->layZoneJeu->width();
  for (std::size_t i = 0; i < 6; ++i) {
    platform::Image* bonusOr = f->listeBonusOrBonus[i].get();
    EXPECT_EQ(bonusOr->name(), "bonus_" + std::to_string(i + 1));
    // Gold items start 5 to 504 pixels past the right edge.
    EXPECT_GE(bonusOr->x(), largeur + 5);
    EXPECT_LE(bonusOr->x(), largeur + 504);
    EXPECT_EQ(bonusOr->width(), 16);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    platform::Image* nuage = f->listeEnnemisBonus[i].get();
    EXPECT_EQ(nuage->name(), "bonusennemi_" + std::to_string(i));
    // Each cloud starts exactly 5 pixels past the edge, with a tag from 0 to 7.
    EXPECT_EQ(nuage->x(), largeur + 5);
    EXPECT_EQ(nuage->width(), 60);  // its picture's size
    EXPECT_GE(nuage->tag, 0);
    EXPECT_LE(nuage->tag, 7);
  }
  // The target count, 25, appears in the message.
  EXPECT_EQ(f->lblMessageBonus->text(), "Get 25 gold items and avoid the clouds");
  EXPECT_EQ(f->nbBonusOr, 0);
}

TEST_F(BonusTest, TheReadyAndGoPicturesTakeTheirSecondsFromTheMinuteAndThenTheLoopRuns) {
  entrerBonus(changefixture::niveauBonus(6, 25, -1));
  EXPECT_FLOAT_EQ(f->imgGo->opacity(), 0);
  // The stage's limit is one minute; the 10 s set in saveTime are not added.
  EXPECT_NEAR(secondes(f->maxTime), 60, 1e-6);  // its own limit, whatever was carried
  // About five seconds of the minute went to the pictures and the wait, so 54 remain.
  EXPECT_EQ(f->lblChrono->text(), "00:54");
  EXPECT_EQ(f->lblNbPoints->text(), "");
  EXPECT_FALSE(f->layEnergie->visible());
}

TEST_F(BonusTest, HoldingADirectionAcceleratesUpToSixAndTheEdgeStopsTheSprite) {
  entrerBonus(changefixture::niveauBonus(0, 0, -1));
  f->toucheDroite = true;
  ticks(1);
  // One tick adds 0.4.
  EXPECT_FLOAT_EQ(f->accelerationH, 0.4f);
  ticks(30);
  // 31 ticks would give 12.4, but the step stops at 6, reached after 15 ticks.
  EXPECT_NEAR(f->accelerationH, 6.0f, 1e-5);
  ticks(200);
  // The sprite's right side stays inside the zone, within 6 pixels (one step) of its edge.
  EXPECT_LT(f->joueurBonus->x() + f->joueurBonus->width(), f->layZoneJeu->width());
  EXPECT_GT(f->joueurBonus->x() + f->joueurBonus->width() + 6, f->layZoneJeu->width() - 0.5f);
  f->gererDirectionBonus("");  // the centred pad keeps the step reached
  // The centred pad clears the flag.
  EXPECT_FALSE(f->toucheDroite);
  EXPECT_NEAR(f->accelerationH, 6.0f, 1e-5);
}

TEST_F(BonusTest, GamepadDirectionsSetTheFourFlags) {
  entrerBonus(changefixture::niveauBonus(0, 0, -1));
  struct Cas {
    const char* direction;
    bool droite, gauche, haut, bas;
  };
  // Directions must match exactly: "Droite" with a capital and "" set no flag.
  const Cas cas[] = {
      {"haut", false, false, true, false},    {"hautDroite", true, false, true, false},
      {"droite", true, false, false, false},  {"basDroite", true, false, false, true},
      {"bas", false, false, false, true},     {"basGauche", false, true, false, true},
      {"gauche", false, true, false, false},  {"hautGauche", false, true, true, false},
      {"Droite", false, false, false, false}, {"", false, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.direction);
    f->toucheSauter = true;
    f->gererDirectionJeu(c.direction);
    EXPECT_EQ(f->toucheDroite, c.droite);
    EXPECT_EQ(f->toucheGauche, c.gauche);
    EXPECT_EQ(f->toucheHaut, c.haut);
    EXPECT_EQ(f->toucheBas, c.bas);
    // Every direction clears the jump flag.
    EXPECT_FALSE(f->toucheSauter);
  }
}

TEST_F(BonusTest, CollectingEnoughGoldAndSurvivingWinsTheWorldsFlag) {
  entrerBonus(changefixture::niveauBonus(1, 1, -1));
  platform::Image* bonusOr = f->listeBonusOrBonus[0].get();
  surLeJoueur(bonusOr);
  ticks(1);
  EXPECT_EQ(f->nbBonusOr, 1);
  // A collected item is moved back past the right edge at once.
  EXPECT_GT(bonusOr->x(), f->layZoneJeu->width());  // it comes back at once from the right
  ticks(1);
  // With the target of 1 met, the message changes on the next tick.
  EXPECT_EQ(f->lblMessageBonus->text(), "Stay focused until the end !");
  attendreFin();
  EXPECT_EQ(f->lblFinBonus->text(), "You won the bonus !\nWell done !");
  EXPECT_TRUE(f->imgFinBonus->visible());
  EXPECT_TRUE(f->aNesBonus);
  EXPECT_FALSE(f->tGameloop->enabled());
  // The strip child is removed when the stage ends.
  EXPECT_EQ(bonusOr->childCount(), 0u);  // frozen, without its strip

  // Closing the result panel returns to the map and clears the stage's lists and layers.
  f->btnFinBonus->onClick(f->btnFinBonus);
  EXPECT_EQ(f->activeStage, TfMain::TStage::map);
  EXPECT_TRUE(f->listeBonusOrBonus.empty());
  EXPECT_TRUE(f->listeScrollings.empty());
  EXPECT_FALSE(f->rectangleBonusFin->visible());
}

TEST_F(BonusTest, TimeUpWithTooLittleGoldLosesWithoutAFlag) {
  entrerBonus(changefixture::niveauBonus(0, 1, -1));  // no gold to be had
  attendreFin();
  EXPECT_EQ(f->lblFinBonus->text(), "Not enough gold diamond.\nTry again...");
  EXPECT_FALSE(f->imgFinBonus->visible());
  EXPECT_FALSE(f->aNesBonus);
  // The message has faded out, and nothing of its panel is left over the stage.
  for (std::size_t i = 0; i < f->layMessageBonus->childCount(); ++i) {
    const auto* c = f->layMessageBonus->child(i)->as<platform::Control>();
    if (c != nullptr) {
      EXPECT_FLOAT_EQ(c->opacity(), 0) << c->name();
    }
  }
}

TEST_F(BonusTest, TouchingACloudEndsTheStageAtOnceEvenWithTheTargetReached) {
  // A target of 0 is already met, yet the cloud ends the stage on that very tick.
  entrerBonus(changefixture::niveauBonus(0, 0, 0));
  platform::Image* nuage = f->listeEnnemisBonus[0].get();
  nuage->tag = 0;
  surLeJoueur(nuage);
  ticks(1);
  EXPECT_TRUE(f->rectangleBonusFin->visible());
  EXPECT_EQ(f->lblFinBonus->text(), "You touched a cloud.\nTry again...");
  EXPECT_FALSE(f->aNesBonus);
  EXPECT_FALSE(f->tGameloop->enabled());
}

TEST_F(BonusTest, GoldAndCloudInOneTickCountTheGoldAndEndNothing) {
  entrerBonus(changefixture::niveauBonus(1, 5, 0));
  platform::Image* nuage = f->listeEnnemisBonus[0].get();
  nuage->tag = 0;
  surLeJoueur(nuage);
  surLeJoueur(f->listeBonusOrBonus[0].get());
  ticks(1);
  // The gold counts on the tick the two overlap; the cloud's ending waits one more tick.
  EXPECT_EQ(f->nbBonusOr, 1);
  EXPECT_FALSE(f->rectangleBonusFin->visible());
  ticks(1);
  EXPECT_TRUE(f->rectangleBonusFin->visible());
}

TEST_F(BonusTest, TheCastlesStageWinsWithoutAFlagAndAClockJumpStillEndsTheStage) {
  entrerBonus(changefixture::niveauBonus(0, 0, -1), "bonusneogeo");
  attendre(1000);
  f->heureDebut -= 120.0 * 1000 / platform::kMsPerDay;  // the chrono jumps past "00:00"
  ticks(1);
  ASSERT_TRUE(f->rectangleBonusFin->visible());
  EXPECT_EQ(f->lblFinBonus->text(), "You won the bonus !\nWell done !");
  // The castles stage is won, but it sets no world flag.
  EXPECT_FALSE(f->aNesBonus || f->aMSBonus || f->aPCBonus || f->aMDBonus || f->aSNESBonus ||
               f->aSuperBonus);
}

TEST_F(BonusTest, EachWorldsStageWinsItsOwnFlag) {
  struct Cas {
    const char* stage;
    // Member pointer to the flag that this stage should win.
    bool TfMain::*drapeau;
  };
  const Cas cas[] = {
      {"bonusnes", &TfMain::aNesBonus},   {"bonusms", &TfMain::aMSBonus},
      {"bonuspc", &TfMain::aPCBonus},     {"bonusmd", &TfMain::aMDBonus},
      {"bonussnes", &TfMain::aSNESBonus}, {"bonussupergraphx", &TfMain::aSuperBonus},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.stage);
    // The flags are cleared for each case, so the count below sees only this stage's flag.
    f->aNesBonus = f->aMSBonus = f->aPCBonus = f->aMDBonus = f->aSNESBonus = f->aSuperBonus = false;
    entrerBonus(changefixture::niveauBonus(0, 0, -1), c.stage);  // nothing to collect: a win
    attendreFin();
    EXPECT_TRUE(f->*c.drapeau);
    const int gagnes =
        f->aNesBonus + f->aMSBonus + f->aPCBonus + f->aMDBonus + f->aSNESBonus + f->aSuperBonus;
    EXPECT_EQ(gagnes, 1);
    // Leaves the stage before the next case enters another.
    f->btnFinBonus->onClick(f->btnFinBonus);
  }
}
