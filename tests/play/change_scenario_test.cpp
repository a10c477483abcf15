// Leaving a level through its specials: each target form, the time carried across levels, the
// return to the map (or the bonus stage), and the levels that cannot be read.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Resources.h"
#include "play/change_fixture.h"

namespace {

double jours(double secondes) {
  return secondes * 1000.0 / platform::kMsPerDay;
}
double secondes(double jours) {
  return jours * platform::kMsPerDay / 1000.0;
}

// The fixture's flat level with a floor on its back plane too.
nlohmann::json niveauDeuxPlans() {
  nlohmann::json niveau = playfixture::niveauPlat();
  playfixture::ajouterPlateforme(niveau, 40 * playfixture::kTaille, playfixture::kTaille, 0, 14, 0,
                                 true);
  return niveau;
}

}  // namespace

class ChangeScenarioTest : public ChangeTest {
 protected:
  void SetUp() override {
    ChangeTest::SetUp();
    enregistrer("depart", niveauDeuxPlans());
    enregistrer("suite", niveauDeuxPlans());
    entrer("depart");
    ticks(3);
  }

  // Play runs in the level and no transition is under way.
  void attendreJeuEnCours() const {
    EXPECT_FALSE(f->enPause);
    EXPECT_TRUE(f->tGameloop->enabled());
    EXPECT_FALSE(f->PixelateEffect->enabled);
    EXPECT_FALSE(f->recWaiting->visible());
  }
};

TEST_F(ChangeScenarioTest, ALevelTargetDissolvesThenStartsTheLevelAtItsOwnStartAndSharpens) {
  f->nbEnergie = 40;
  activer("Suite");  // the level's name in any case
  EXPECT_TRUE(f->enPause);
  EXPECT_FALSE(f->imgPause->visible());
  EXPECT_TRUE(f->recWaiting->visible());
  EXPECT_TRUE(f->PixelateEffect->enabled);

  attendre(1550);  // the dissolve is over: the new level runs under the sharpening picture
  EXPECT_EQ(f->lblNomNiveau->text(), "Level suite");
  EXPECT_FALSE(f->enPause);
  EXPECT_TRUE(f->PixelateEffect->enabled);
  EXPECT_EQ(f->joueur->x(), 4 * playfixture::kTaille);
  EXPECT_FALSE(f->estSurPlan2);
  EXPECT_EQ(f->lblPlan->text(), "1");
  EXPECT_EQ(f->nbEnergie, f->maxEnergie);  // an own start refills the energy below "hard"

  attendre(1600);
  attendreJeuEnCours();
}

TEST_F(ChangeScenarioTest, ALevelTargetWithCellAndPlaneStartsThereAndKeepsTheEnergy) {
  f->nbEnergie = 40;
  activer("suite;13;8;2");
  finirTransition();
  EXPECT_EQ(f->joueur->x(), 13 * playfixture::kTaille);
  EXPECT_TRUE(f->estSurPlan2);
  EXPECT_EQ(f->joueur->parent(), f->layNiveau2);
  EXPECT_EQ(f->lblPlan->text(), "2");
  EXPECT_EQ(f->nbEnergie, 40);
  attendreJeuEnCours();
}

TEST_F(ChangeScenarioTest, TheMapTargetSavesStopsPlayAndShowsTheMapWithoutSharpening) {
  f->activeStage = TfMain::TStage::jeu;
  activer("MAP");
  attendre(1550);
  EXPECT_EQ(f->activeStage, TfMain::TStage::map);
  EXPECT_FALSE(f->tGameloop->enabled());
  EXPECT_FALSE(f->PixelateEffect->enabled);
  EXPECT_FALSE(f->recWaiting->visible());
  EXPECT_TRUE(f->recSpeciaux->children().empty());
  EXPECT_TRUE(f->listeScrollings.empty());
  EXPECT_TRUE(f->enPause);  // until the next level start
}

TEST_F(ChangeScenarioTest, TheMapWithTheConsoleCaughtInTimeStartsTheWorldsBonusStage) {
  enregistrer("bonusnes", changefixture::niveauBonus(6, 25, 3));
  f->nomNiveauBonus = "bonusnes";
  f->consoleAttrapee = true;
  attendre(1000);
  const double tempsDuNiveau = 300 - secondesRestantes();
  activer("map");
  attendre(1550);
  EXPECT_TRUE(f->niveauBonus);
  EXPECT_NEAR(secondes(f->tempsEcouleTotal), tempsDuNiveau, 0.001);  // counted once
  EXPECT_TRUE(f->layBonus->visible());
  EXPECT_FALSE(f->tGameloop->enabled());  // the ready and go pictures come first
  EXPECT_NE(f->activeStage, TfMain::TStage::map);
}

TEST_F(ChangeScenarioTest, WithoutTheConsoleOrWithoutABonusStageNameTheMapIsShown) {
  struct Cas {
    const char* nom;
    bool console;
    const char* nomNiveauBonus;
  };
  const Cas cas[] = {{"no console", false, "bonusnes"}, {"no bonus name", true, ""}};
  enregistrer("bonusnes", changefixture::niveauBonus(6, 25, 3));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    entrer("depart");
    f->consoleAttrapee = c.console;
    f->nomNiveauBonus = c.nomNiveauBonus;
    f->activeStage = TfMain::TStage::jeu;
    activer("map");
    attendre(1550);
    EXPECT_EQ(f->activeStage, TfMain::TStage::map);
    EXPECT_FALSE(f->niveauBonus);
  }
}

TEST_F(ChangeScenarioTest, AConsoleCaughtInAnEarlierLevelDoesNotCount) {
  enregistrer("bonusnes", changefixture::niveauBonus(6, 25, 3));
  f->nomNiveauBonus = "bonusnes";
  f->consoleAttrapee = true;
  activer("suite");
  finirTransition();
  EXPECT_FALSE(f->consoleAttrapee);
  activer("map");
  attendre(1550);
  EXPECT_EQ(f->activeStage, TfMain::TStage::map);
}

TEST_F(ChangeScenarioTest, TheTimeLeftBecomesTheNextLevelsLimitAndTheWorldTimeGrows) {
  attendre(10000);
  const double restant = secondesRestantes();
  activer("suite");
  finirTransition();  // paused while dissolving: that time does not count
  EXPECT_NEAR(secondes(f->maxTime), restant, 0.02);
  EXPECT_NEAR(secondes(f->tempsEcouleTotal), 300 - restant, 0.02);
  EXPECT_NEAR(secondes(f->saveTime), restant, 0.02);
}

TEST_F(ChangeScenarioTest, ARunOutChronoStaysRunOutInTheNextLevelAndLosesTheBonusStage) {
  enregistrer("bonusnes", changefixture::niveauBonus(6, 25, 3));
  f->nomNiveauBonus = "bonusnes";
  f->maxTime = jours(1);
  ticks(100);
  ASSERT_EQ(f->lblChrono->text(), "Bonus");
  activer("suite");
  finirTransition();
  EXPECT_LT(f->maxTime, 0);
  ticks(2);
  EXPECT_EQ(f->lblChrono->text(), "Bonus");

  f->consoleAttrapee = true;
  activer("map");
  attendre(1550);
  EXPECT_EQ(f->activeStage, TfMain::TStage::map);
  EXPECT_FALSE(f->niveauBonus);
}

TEST_F(ChangeScenarioTest, AGotoTargetFadesTheHeroOutMovesHimAndFadesHimBackWhilePlayGoesOn) {
  activer("GOTO:6:4:2");
  EXPECT_FALSE(f->enPause);
  attendre(350);
  EXPECT_EQ(f->joueur->x(), 6 * playfixture::kTaille);
  EXPECT_TRUE(f->estSurPlan2);
  EXPECT_FALSE(f->toucheAction);
  attendre(400);
  EXPECT_FLOAT_EQ(f->joueur->opacity(), 1);
  attendreJeuEnCours();
}

// The level (480 high, seen 230.4 high) puts its top or its bottom on the screen's edge near
// them; in the middle band the hero is centred vertically and the camera's reference Y is his
// new Y, so the move step that follows the teleport keeps the level where it was put.
TEST_F(ChangeScenarioTest, ATeleportAlignsTheLevelTopOrBottomOrCentresTheHero) {
  const float demiH = f->demiZoneJeuH;
  const struct {
    const char* ligne;
    float niveauY;
  } cas[] = {{"2", 0}, {"7", demiH - 7 * 32}, {"13", -(480 - 2 * demiH)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    f->oldPosY = 0;
    f->teleporterJoueur({"goto", "20", c.ligne, "1"});
    EXPECT_NEAR(f->layNiveau->y(), c.niveauY, 1e-3);
    EXPECT_NEAR(f->layNiveau2->y(), c.niveauY - 16, 1e-3);
    EXPECT_NEAR(f->layDecorDevant->y(), c.niveauY, 1e-3);
  }
  EXPECT_FLOAT_EQ(f->oldPosY, 0);  // left as it was outside the middle band
  f->teleporterJoueur({"goto", "20", "7", "1"});
  EXPECT_FLOAT_EQ(f->oldPosY, 7 * 32);
}

TEST_F(ChangeScenarioTest, AMalformedGotoMovesNobodyAndTheHeroFadesBackIn) {
  for (const char* cible : {"goto:5", "goto:a:b:c", "goto:"}) {
    SCOPED_TRACE(cible);
    const float x = f->joueur->x();
    f->toucheAction = true;
    activer(cible);
    // The action still held restarts the fade once, after the key's wait, at the next tick;
    // then the fade out and back in take 0.3 s each.
    attendre(800);
    EXPECT_EQ(f->joueur->x(), x);
    EXPECT_FALSE(f->toucheAction);
    EXPECT_FLOAT_EQ(f->joueur->opacity(), 1);
  }
}

TEST_F(ChangeScenarioTest, AStoreTargetPausesWithoutThePausePictureAndLeavesNothing) {
  activer("Store:Food");  // capital prefix, no text field
  EXPECT_TRUE(f->enPause);
  EXPECT_FALSE(f->imgPause->visible());
  EXPECT_FALSE(f->PixelateEffect->enabled);
  EXPECT_FALSE(f->recWaiting->visible());
  attendre(2000);
  EXPECT_EQ(f->lblNomNiveau->text(), "Level depart");
}

TEST_F(ChangeScenarioTest, ANoneTargetDoesNothing) {
  activer("NONE");
  attendre(2000);
  EXPECT_EQ(f->lblNomNiveau->text(), "Level depart");
  attendreJeuEnCours();
}

// A level that cannot be read sends the player back with one message box naming it; nothing
// escapes and no transition is left half done.
TEST_F(ChangeScenarioTest, ALevelThatCannotBeReadEndsOnTheMapOrMenuWithOneMessage) {
  nlohmann::json sansGravite = playfixture::niveauPlat();
  sansGravite.erase("gravity");
  enregistrer("sansgravite", sansGravite);
  nlohmann::json lourd = playfixture::niveauPlat();
  lourd["gravity"] = 4e6;
  enregistrer("lourd", lourd);
  const std::string texte = playfixture::niveauPlat().dump(2);
  platform::registerResource("coupe", std::string_view(texte).substr(0, texte.size() / 2));
  struct Cas {
    const char* cible;
    const char* joueur;
    TfMain::TStage stage;
  };
  const Cas cas[] = {
      {"nulle-part", "Ann", TfMain::TStage::map}, {"sansgravite;3;4;1", "Ann", TfMain::TStage::map},
      {"lourd", "Ann", TfMain::TStage::map},     // a number beyond its limit
      {"coupe", "Ann", TfMain::TStage::map},     // a file cut in half
      {"nulle-part", "", TfMain::TStage::menu},  // no game started: no map to go back to
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cible);
    entrer("depart");
    host.clearMessages();
    f->playerName = c.joueur;
    f->activeStage = TfMain::TStage::jeu;
    activer(c.cible);
    attendre(4000);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_NE(host.messages()[0].find(TfMain::lireCibleNiveau(c.cible).nom), std::string::npos);
    EXPECT_EQ(f->activeStage, c.stage);
    EXPECT_FALSE(f->tGameloop->enabled());
    EXPECT_FALSE(f->PixelateEffect->enabled);
    EXPECT_FALSE(f->recWaiting->visible());
    EXPECT_TRUE(f->recSpeciaux->children().empty());
  }
  host.clearMessages();  // seen: the player was told
}

TEST_F(ChangeScenarioTest, AFirstLevelThatCannotBeReadAlsoEndsCleanly) {
  host.clearMessages();
  f->playerName = "Ann";
  EXPECT_NO_THROW(f->changerNiveau("nosuchworld", -1, -1, 1));
  EXPECT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(f->activeStage, TfMain::TStage::map);
  host.clearMessages();
}

TEST_F(ChangeScenarioTest, TheLevelEndIsBarredUntilTheConsoleIsCaught) {
  nlohmann::json niveau = playfixture::niveauPlat();
  niveau["needConsole"] = true;
  changefixture::ajouterSpecial(niveau, "suite", "Exit", 13, 5, true);
  enregistrer("console", niveau);
  entrer("console");
  poser();
  ticks(2);
  ASSERT_TRUE(f->recInfoSpecial->visible());
  EXPECT_EQ(f->lblInfoSpecial->text(), "You need to get the console...");
  appuyer('A', 'a');
  ticks(3);
  relacher('A', 'a');
  EXPECT_FALSE(f->recWaiting->visible());
  EXPECT_FALSE(f->enPause);

  f->consoleAttrapee = true;
  ticks(2);
  EXPECT_EQ(f->lblInfoSpecial->text(), "Exit");
  appuyer('A', 'a');
  ticks(2);
  EXPECT_TRUE(f->recWaiting->visible());
  EXPECT_TRUE(f->enPause);
}

// The action key waits a moment before a special acts; the fade that follows still lasts its
// whole duration, counted from its own start.
TEST_F(ChangeScenarioTest, TheFadeAfterTheActionKeysWaitLastsItsWholeDuration) {
  struct Cas {
    const char* niveau;
    const char* cible;
    platform::FloatAnimation* TfMain::*fondu;
    double dureeMs;
  };
  const Cas cas[] = {{"sortie", "suite", &TfMain::aniPixel, 1500},
                     {"teleporteur", "goto:6:4:1", &TfMain::aniGoto, 300}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cible);
    nlohmann::json niveau = playfixture::niveauPlat();
    changefixture::ajouterSpecial(niveau, c.cible, "Go", 13, 5);
    enregistrer(c.niveau, niveau);
    entrer(c.niveau);
    poser();
    ticks(2);
    ASSERT_TRUE(f->recInfoSpecial->visible());
    const platform::FloatAnimation* fondu = f->*c.fondu;
    appuyer('A', 'a');
    for (int ms = 0; ms < 200 && !fondu->running(); ++ms) attendre(1);
    relacher('A', 'a');
    ASSERT_TRUE(fondu->running());
    const double debut = platform::clock().monotonicMs();
    while (fondu->running() && platform::clock().monotonicMs() - debut < 3000) attendre(1);
    const double duree = platform::clock().monotonicMs() - debut;
    EXPECT_GE(duree, c.dureeMs);
    EXPECT_LE(duree, c.dureeMs + platform::kFrameMs + 1);
    finirTransition();
  }
}
