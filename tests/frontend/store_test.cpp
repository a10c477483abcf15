// The store's rules on the main window: the diamond line, the confirmation box and its refusal,
// every article's effect on the hero, the energy bar and the counters (limits included), the
// greys lifted by what is owned, the panel chosen by the title, and the way out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "support/GameFixture.h"

namespace {

class Store : public GameTest {
 protected:
  void SetUp() override {
    creerFenetre(true);
    f = fenetre.get();
    app->show(*f);
    magasin = f->frmStore;
    f->sons = false;
    regler(75, 75);
  }

  // The energy maximum and the current energy, with the bar sized as play sizes it.
  void regler(float maximum, float energie) {
    f->maxEnergie = maximum;
    f->recEnergie->setWidth(maximum + 4);
    f->afficherEnergie(energie);
  }

  // Chooses the article, then presses Buy as the pointer would: only when it reacts to clicks.
  void acheter(const std::string& cle) {
    f->selectionnerArticle(cle);
    if (magasin->btnBuy->hitTest) magasin->btnBuy->click();
  }

  HomeFolder home;
  TfMain* f = nullptr;
  TfStore* magasin = nullptr;
};

TEST_F(Store, TheDiamondLineSaysDiamondUpToOneAndDiamondsFromTwo) {
  const struct {
    int diamants;
    const char* texte;
  } cas[] = {{0, "You have 0 diamond."},
             {1, "You have 1 diamond."},
             {2, "You have 2 diamonds."},
             {140, "You have 140 diamonds."}};
  for (const auto& c : cas) EXPECT_EQ(TfMain::texteVousAvez(c.diamants), c.texte);
}

TEST_F(Store, ChoosingAnArticleAsksForItsPriceOrRefusesWhenDiamondsFallShort) {
  const struct {
    const char* cle;
    int diamants;
    const char* question;
    bool achetable;
  } cas[] = {
      {"sword1", 20, "Sure to buy bronze sword for 20 ?", true},  // exactly the price
      {"sword1", 19, "You don't have enough diamond.", false},    // one short
      {"onelife", 500, "Sure to buy one life for 100 ?", true},
      {"freeze", 59, "You don't have enough diamond.", false},
      {"cerise", 5, "Sure to buy cherry for 5 ?", true},
      {"meat", 0, "You don't have enough diamond.", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle);
    f->nbBonus = c.diamants;
    f->selectionnerArticle(c.cle);
    EXPECT_TRUE(magasin->recConfirm->visible());
    EXPECT_EQ(magasin->lblConfirmation->text(), c.question);
    EXPECT_EQ(magasin->btnBuy->tagString, c.cle);
    EXPECT_EQ(magasin->btnBuy->hitTest, c.achetable) << "Buy reacts only when affordable";
    EXPECT_EQ(magasin->MonochromeEffect3->enabled, !c.achetable) << "Buy is grey when refused";
  }
}

TEST_F(Store, ARefusedArticleCannotBeBoughtWithThePointer) {
  f->nbBonus = 19;
  f->afficherMagasin("Black-smith", "", TfMain::texteVousAvez(19));
  host.advance(*app, 600);
  f->selectionnerArticle("sword1");
  const platform::PointF centre = magasin->btnBuy->localToAbsolute(
      {magasin->btnBuy->width() / 2, magasin->btnBuy->height() / 2});
  app->mouseDown(platform::MouseButton::Left, centre.x, centre.y);
  app->mouseUp(platform::MouseButton::Left, centre.x, centre.y);
  EXPECT_EQ(f->nbBonus, 19);
  EXPECT_FALSE(f->aEpee);
  EXPECT_TRUE(magasin->recConfirm->visible());
  magasin->btnCancelClick(magasin->btnCancel);
  EXPECT_FALSE(magasin->recConfirm->visible());
}

// One row: the state before, the article bought `fois` times, and what must hold after.
struct Achat {
  const char* nom;
  int diamants;
  std::function<void(TfMain&)> avant;
  const char* cle;
  int fois;
  int reste;  // diamonds left
  std::function<void(const TfMain&)> apres;
};

TEST_F(Store, EveryPurchaseTakesItsPriceAndChangesTheHero) {
  auto rien = [](TfMain&) {};
  const std::vector<Achat> cas{
      {"the bronze sword with exactly its price", 20, rien, "sword1", 1, 0,
       [](const TfMain& m) {
         EXPECT_TRUE(m.aEpee);
         EXPECT_FALSE(m.frmStore->MonochromeEffect1->enabled) << "the silver sword in colour";
         EXPECT_EQ(m.frmStore->lblYouHave->text(), "You have 0 diamond.");
         EXPECT_EQ(m.lblNbBonus->text(), "0");
       }},
      {"the silver sword", 41, rien, "sword2", 1, 1,
       [](const TfMain& m) {
         EXPECT_TRUE(m.aEpee2);
         EXPECT_FALSE(m.frmStore->MonochromeEffect2->enabled) << "the gold sword in colour";
         EXPECT_EQ(m.frmStore->lblYouHave->text(), "You have 1 diamond.");
       }},
      {"the gold sword alone", 100, rien, "sword3", 1, 30,
       [](const TfMain& m) {
         EXPECT_TRUE(m.aEpee3);
         EXPECT_FALSE(m.aEpee);
         EXPECT_FALSE(m.aEpee2);
         EXPECT_TRUE(m.frmStore->MonochromeEffect2->enabled) << "grey until the silver one";
         EXPECT_EQ(m.frmStore->lblYouHave->text(), "You have 30 diamonds.");
         EXPECT_EQ(m.lblNbBonus->text(), "30");
       }},
      {"the great boots", 50, rien, "superboots", 1, 0,
       [](const TfMain& m) {
         EXPECT_TRUE(m.aSuperBottes);
         EXPECT_TRUE(m.frmStore->MonochromeEffect4->enabled) << "lifted at the next opening";
       }},
      {"energy five times from 75: the fifth is paid and does nothing", 200, rien, "energy", 5, 0,
       [](const TfMain& m) {
         EXPECT_FLOAT_EQ(m.maxEnergie, 175);
         EXPECT_FLOAT_EQ(m.recEnergie->width(), 179);
         EXPECT_FLOAT_EQ(m.nbEnergie, 75) << "the current energy is unchanged";
       }},
      {"one life", 250, [](TfMain& m) { m.nbVie = 3; }, "onelife", 2, 50,
       [](const TfMain& m) { EXPECT_EQ(m.nbVie, 5); }},
      {"stamina five times from 1.0 stays at or above 0", 150, rien, "stamina", 5, 0,
       [](const TfMain& m) {
         EXPECT_GE(m.endurance, 0.0f);
         EXPECT_NEAR(m.endurance, 0.0f, 1e-6f);
       }},
      {"stamina six times from 1.0 ends at 0", 180, rien, "stamina", 6, 0,
       [](const TfMain& m) { EXPECT_EQ(m.endurance, 0.0f); }},
      {"stamina from 0.1 never goes below 0", 30, [](TfMain& m) { m.endurance = 0.1f; }, "stamina",
       1, 0, [](const TfMain& m) { EXPECT_EQ(m.endurance, 0.0f); }},
      {"freeze twice: the freeze and its timer grow by half a second each", 120, rien, "freeze", 2,
       0,
       [](const TfMain& m) {
         EXPECT_TRUE(m.aFreeze);
         EXPECT_EQ(m.tEnnemiToucheDelais, 2000);
         EXPECT_EQ(m.tEnnemiTouche->interval(), 2000);
       }},
      {"cherry at 60 of 75: paid, nothing changes", 5, [](TfMain& m) { m.afficherEnergie(60); },
       "cerise", 1, 0,
       [](const TfMain& m) {
         EXPECT_FLOAT_EQ(m.nbEnergie, 60);
         EXPECT_FLOAT_EQ(m.recMarqueurEnergie->width(), 60);
       }},
      {"cherry at 50 of 75 fills the bar", 5, [](TfMain& m) { m.afficherEnergie(50); }, "cerise", 1,
       0,
       [](const TfMain& m) {
         EXPECT_FLOAT_EQ(m.nbEnergie, 75);
         EXPECT_FLOAT_EQ(m.recMarqueurEnergie->width(), 75);
       }},
      {"meat at 54 of 75 fills the bar", 20, [](TfMain& m) { m.afficherEnergie(54); }, "meat", 1, 0,
       [](const TfMain& m) {
         EXPECT_FLOAT_EQ(m.nbEnergie, 75);
         EXPECT_FLOAT_EQ(m.recMarqueurEnergie->width(), 75);
       }},
      {"meat at 55 of 75: paid, nothing changes", 20, [](TfMain& m) { m.afficherEnergie(55); },
       "meat", 1, 0, [](const TfMain& m) { EXPECT_FLOAT_EQ(m.nbEnergie, 55); }},
      {"an owned sword is sold again at full price", 40, [](TfMain& m) { m.aEpee = true; },
       "sword1", 2, 0, [](const TfMain& m) { EXPECT_TRUE(m.aEpee); }},
  };
  for (const Achat& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    f->nbBonus = c.diamants;
    c.avant(*f);
    for (int i = 0; i < c.fois; ++i) acheter(c.cle);
    EXPECT_EQ(f->nbBonus, c.reste);
    EXPECT_FALSE(magasin->recConfirm->visible()) << "Buy closes the box";
    c.apres(*f);
  }
}

TEST_F(Store, StaminaAndFreezeFollowEachPurchaseStepByStep) {
  f->nbBonus = 1000;
  const float endurances[] = {0.8f, 0.6f, 0.4f, 0.2f};
  for (float attendue : endurances) {
    acheter("stamina");
    EXPECT_NEAR(f->endurance, attendue, 1e-6f);
  }
  for (int attendu : {1500, 2000}) {
    acheter("freeze");
    EXPECT_EQ(f->tEnnemiToucheDelais, attendu);
    EXPECT_EQ(f->tEnnemiTouche->interval(), attendu);
  }
  const float maximums[] = {100, 125, 150, 175, 175};
  for (float attendu : maximums) {
    acheter("energy");
    EXPECT_FLOAT_EQ(f->maxEnergie, attendu);
  }
}

TEST_F(Store, OpeningLiftsTheGreysOfWhatIsOwnedAndNeverPutsThemBack) {
  const struct {
    const char* nom;
    bool bronze, argent, bottes;
    bool gris2, gris3, gris7;  // the greys of articles 2, 3 and 7 after the opening
  } cas[] = {
      {"nothing owned", false, false, false, true, true, true},
      {"the bronze sword", true, false, false, false, true, true},
      {"the bronze and silver swords", true, true, false, false, false, true},
      {"the great boots", false, false, true, true, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    f->aEpee = c.bronze;
    f->aEpee2 = c.argent;
    f->aSuperBottes = c.bottes;
    f->afficherMagasin("Black-smith", "Welcome", TfMain::texteVousAvez(3));
    EXPECT_EQ(magasin->MonochromeEffect1->enabled, c.gris2);
    EXPECT_EQ(magasin->MonochromeEffect2->enabled, c.gris3);
    EXPECT_EQ(magasin->MonochromeEffect4->enabled, c.gris7);
    // A game where they are not owned (a save loaded meanwhile) keeps them in colour.
    f->aEpee = f->aEpee2 = f->aSuperBottes = false;
    f->afficherMagasin("Black-smith", "Welcome", TfMain::texteVousAvez(3));
    EXPECT_EQ(magasin->MonochromeEffect1->enabled, c.gris2);
    EXPECT_EQ(magasin->MonochromeEffect4->enabled, c.gris7);
  }
}

// Until an article is chosen, Buy neither reacts to clicks nor shows grey.
TEST_F(Store, BuyStartsInertWithoutItsGrey) {
  EXPECT_FALSE(magasin->btnBuy->hitTest);
  EXPECT_FALSE(magasin->MonochromeEffect3->enabled);
}

TEST_F(Store, TheTitleChoosesThePanelAndAnyOtherTitleLeavesThePanelsAsTheyWere) {
  const struct {
    const char* titre;
    bool forge, potions, boucher;
  } cas[] = {
      {"Black-smith", true, false, false},
      {"Magic potions", false, true, false},
      {"FOOD", false, false, true},
      {"Bakery", false, false, true},
      {"", false, false, true},
      {"black-smith", true, false, false},
      {"Black-smith ", true, false, false},  // anything but an exact name keeps the last panel
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    f->afficherMagasin(c.titre, "", TfMain::texteVousAvez(0));
    EXPECT_EQ(magasin->lblTitle->text(), c.titre);
    EXPECT_EQ(magasin->layArticlesForge->visible(), c.forge);
    EXPECT_EQ(magasin->layArticlesPotions->visible(), c.potions);
    EXPECT_EQ(magasin->layArticlesBoucher->visible(), c.boucher);
  }
}

TEST_F(Store, TheStoreGrowsCentredInTheWindowAndExitResumesPlay) {
  app->resize(1280, 720);
  f->enPause = true;  // as the opener leaves it
  f->afficherMagasin("Food", "Taste my fresh products !\nThey are the best !",
                     TfMain::texteVousAvez(7));
  EXPECT_TRUE(magasin->visible());
  EXPECT_FLOAT_EQ(magasin->x(), (1280 - magasin->width()) / 2);
  EXPECT_FLOAT_EQ(magasin->y(), (720 - magasin->height()) / 2);
  EXPECT_FLOAT_EQ(magasin->Rectangle1->scaleX(), 0);
  host.advance(*app, 250);
  const float echelle = magasin->Rectangle1->scaleX();
  EXPECT_GT(echelle, 0.3f);
  EXPECT_LT(echelle, 1.0f);
  EXPECT_FLOAT_EQ(magasin->Rectangle1->scaleY(), echelle);
  // Its centre stays at the frame's centre while it grows.
  EXPECT_NEAR(magasin->Rectangle1->x() + magasin->Rectangle1->width() * echelle / 2,
              magasin->width() / 2, 0.01f);
  EXPECT_NEAR(magasin->Rectangle1->y() + magasin->Rectangle1->height() * echelle / 2,
              magasin->height() / 2, 0.01f);
  host.advance(*app, 400);
  EXPECT_FLOAT_EQ(magasin->Rectangle1->scaleX(), 1);
  EXPECT_FLOAT_EQ(magasin->Rectangle1->x(), 0);
  EXPECT_EQ(magasin->lblYouHave->text(), "You have 7 diamonds.");
  f->frmStorebtnForgeBackClick(magasin->btnForgeBack);
  EXPECT_FALSE(magasin->visible());
  EXPECT_FALSE(f->enPause);
}

// Escape is not held back by the store: it toggles the pause under it, and Exit's own toggle
// then pauses play again, until the next Escape.
TEST_F(Store, EscapeUnderTheOpenStoreTogglesThePauseAndExitTogglesItBack) {
  f->layZoneJeu->setVisible(true);
  f->ouvrirMagasin("store:Black-smith:Good steel");
  EXPECT_TRUE(magasin->visible());
  EXPECT_TRUE(f->enPause);
  EXPECT_EQ(magasin->lblMessage->text(), "Good steel");
  app->keyDown(platform::vk::Escape, 0, 0);
  app->keyUp(platform::vk::Escape, 0, 0);
  EXPECT_FALSE(f->enPause) << "play runs under the store";
  f->frmStorebtnForgeBackClick(magasin->btnForgeBack);
  EXPECT_FALSE(magasin->visible());
  EXPECT_TRUE(f->enPause) << "Exit toggles the pause back on";
}

}  // namespace
