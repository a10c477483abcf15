// The store on the main window: the diamond line, the confirmation box and its refusal, what a
// purchase shows (counters, energy bar, freeze timer, greys), the greys lifted by what is owned,
// the panel chosen by the title, and the way out.
#include <gtest/gtest.h>

#include <string>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "support/GameFixture.h"
#include "support/WindowSteps.h"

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

// Each article's rule is tested without a window (store_effects_test.cpp); here, Buy shows what
// it did: the diamond counters, the bar and its marker, the freeze timer and the sword greys.
TEST_F(Store, BuyShowsThePurchaseOnTheCountersTheBarTheTimerAndTheGreys) {
  f->nbBonus = 20;
  acheter("sword1");
  EXPECT_EQ(f->nbBonus, 0);
  EXPECT_TRUE(f->aEpee);
  EXPECT_FALSE(magasin->MonochromeEffect1->enabled) << "the silver sword in colour";
  EXPECT_TRUE(magasin->MonochromeEffect2->enabled) << "grey until the silver one";
  EXPECT_EQ(magasin->lblYouHave->text(), "You have 0 diamond.");
  EXPECT_EQ(f->lblNbBonus->text(), "0");
  EXPECT_FALSE(magasin->recConfirm->visible()) << "Buy closes the box";

  f->nbBonus = 141;
  acheter("sword2");
  EXPECT_TRUE(f->aEpee2);
  EXPECT_FALSE(magasin->MonochromeEffect2->enabled) << "the gold sword in colour";
  acheter("superboots");
  EXPECT_TRUE(f->aSuperBottes);
  EXPECT_TRUE(magasin->MonochromeEffect4->enabled) << "lifted at the next opening";
  EXPECT_EQ(magasin->lblYouHave->text(), "You have 51 diamonds.");
  EXPECT_EQ(f->lblNbBonus->text(), "51");

  f->nbBonus = 140;
  f->afficherEnergie(40);
  acheter("energy");
  EXPECT_FLOAT_EQ(f->maxEnergie, 100);
  EXPECT_FLOAT_EQ(f->recEnergie->width(), 104);
  EXPECT_FLOAT_EQ(f->recMarqueurEnergie->width(), 40) << "the current energy is unchanged";
  acheter("cerise");
  EXPECT_FLOAT_EQ(f->nbEnergie, 65);
  EXPECT_FLOAT_EQ(f->recMarqueurEnergie->width(), 65);
  acheter("meat");
  EXPECT_FLOAT_EQ(f->nbEnergie, 100);
  EXPECT_FLOAT_EQ(f->recMarqueurEnergie->width(), 100);

  f->nbBonus = 60;
  acheter("freeze");
  EXPECT_TRUE(f->aFreeze);
  EXPECT_EQ(f->tEnnemiToucheDelais, 1500);
  EXPECT_EQ(f->tEnnemiTouche->interval(), 1500);
  EXPECT_EQ(f->nbBonus, 0);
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
  EtapesFenetre::ouvrirMagasin(*f, "store:Black-smith:Good steel");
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
