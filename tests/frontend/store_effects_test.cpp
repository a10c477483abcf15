// Every store article's rule on the hero's state, without a window: the price taken, the
// effect and its limits (the energy maximum, the running cost never below 0, food only when
// the bar has room).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frontend/StoreEffects.h"

namespace store_effects_test {

using magasin::TAcheteur;

// The state a new game starts play with: 75 of 75 energy on a 79-pixel bar.
TAcheteur depart(int diamants) {
  TAcheteur a;
  a.progression.nbBonus = diamants;
  return a;
}

TAcheteur energie(TAcheteur a, float valeur) {
  // Sets the energy and the marker's width to the same value, so the energy value is also the
  // marker's width in pixels, as the cherry and meat rows expect.
  a.nbEnergie = a.largeurMarqueur = valeur;
  return a;
}

// One row: the state before, the article bought `fois` times at its price, and what changes.
struct Achat {
  const char* nom;
  TAcheteur avant;
  const char* cle;
  int prix;
  int fois;
  std::function<void(TAcheteur&)> attendu;  // the changes from `avant`, price included
};

TEST(StoreEffects, EveryPurchaseTakesItsPriceAndChangesTheHero) {
  // These states are changed after `depart` and before the table, because each row copies its
  // `avant` state when the table is built.
  TAcheteur troisVies = depart(250), endurant = depart(30), epeeAchetee = depart(40);
  troisVies.progression.nbVie = 3;
  endurant.progression.endurance = 0.1f;
  epeeAchetee.progression.aEpee = true;
  // Prices add up to the starting diamonds in most rows, so `nbBonus` ends at 0; for example,
  // energy bought 5 times at 40 takes all of 200.
  const std::vector<Achat> cas{
      {"the bronze sword with exactly its price", depart(20), "sword1", 20, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.progression.aEpee = true;
       }},
      {"the silver sword", depart(41), "sword2", 40, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 1;
         a.progression.aEpee2 = true;
       }},
      {"the gold sword alone", depart(100), "sword3", 70, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 30;
         a.progression.aEpee3 = true;
       }},
      {"the great boots", depart(50), "superboots", 50, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.progression.aSuperBottes = true;
       }},
      {"energy five times from 75: the fifth is paid and does nothing", depart(200), "energy", 40,
       5,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.progression.maxEnergie = 175;
         // Four purchases raise the maximum by 25 each, from 75 to 175; the fifth is capped, and
         // the bar stays at the maximum plus 4.
         a.largeurBarre = 179;  // the current energy is unchanged
       }},
      {"one life twice", troisVies, "onelife", 100, 2,
       [](TAcheteur& a) {
         a.progression.nbBonus = 50;
         a.progression.nbVie = 5;
       }},
      {"stamina six times from 1.0 ends at 0", depart(180), "stamina", 30, 6,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.progression.endurance = 0;
       }},
      {"stamina from 0.1 never goes below 0", endurant, "stamina", 30, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.progression.endurance = 0;
       }},
      {"freeze twice: half a second more each", depart(120), "freeze", 60, 2,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.aFreeze = true;
         // The delay goes to 1500 after the first purchase and to 2000 after the second, as the
         // step-by-step tests show.
         a.progression.tEnnemiToucheDelais = 2000;
       }},
      {"cherry at 60 of 75: paid, nothing changes", energie(depart(5), 60), "cerise", 5, 1,
       [](TAcheteur& a) { a.progression.nbBonus = 0; }},
      {"cherry at 50 of 75 fills the bar", energie(depart(5), 50), "cerise", 5, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.nbEnergie = a.largeurMarqueur = 75;
       }},
      {"cherry at 30 of 75 adds 25", energie(depart(5), 30), "cerise", 5, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.nbEnergie = a.largeurMarqueur = 55;
       }},
      {"meat at 54 of 75 fills the bar", energie(depart(20), 54), "meat", 20, 1,
       [](TAcheteur& a) {
         a.progression.nbBonus = 0;
         a.nbEnergie = a.largeurMarqueur = 75;
       }},
      {"meat at 55 of 75: paid, nothing changes", energie(depart(20), 55), "meat", 20, 1,
       [](TAcheteur& a) { a.progression.nbBonus = 0; }},
      {"an owned sword is sold again at full price", epeeAchetee, "sword1", 20, 2,
       [](TAcheteur& a) { a.progression.nbBonus = 0; }},
      {"an unknown article only takes its price", depart(10), "potion", 4, 1,
       [](TAcheteur& a) { a.progression.nbBonus = 6; }},
  };
  for (const Achat& c : cas) {
    SCOPED_TRACE(c.nom);
    TAcheteur obtenu = c.avant;
    // `acheter` returns a new state, and each pass feeds the previous result back in.
    for (int i = 0; i < c.fois; ++i) obtenu = magasin::acheter(obtenu, c.cle, c.prix);
    TAcheteur attendu = c.avant;
    // The expected state starts from the same `avant`, so any field the row does not name must
    // come out unchanged.
    c.attendu(attendu);
    // The two states are compared whole, so a side effect on any field fails the row.
    EXPECT_EQ(obtenu, attendu);
  }
}

TEST(StoreEffects, StaminaAndEnergyFollowEachPurchaseStepByStep) {
  // 1000 diamonds cover the five stamina purchases (150) and the five energy purchases (200).
  TAcheteur a = depart(1000);
  // Each purchase takes 0.2 off from 1.0, and the fifth reaches 0; the tolerance allows for
  // rounding from repeated float subtraction.
  for (float attendue : {0.8f, 0.6f, 0.4f, 0.2f, 0.0f}) {
    a = magasin::acheter(a, "stamina", 30);
    EXPECT_NEAR(a.progression.endurance, attendue, 1e-6f);
    EXPECT_GE(a.progression.endurance, 0.0f);
  }
  for (float attendu : {100.0f, 125.0f, 150.0f, 175.0f, 175.0f}) {
    a = magasin::acheter(a, "energy", 40);
    EXPECT_FLOAT_EQ(a.progression.maxEnergie, attendu);
    // The bar is always 4 pixels wider than the maximum, for example 104 for 100.
    EXPECT_FLOAT_EQ(a.largeurBarre, attendu + 4);
  }
}

}  // namespace store_effects_test
