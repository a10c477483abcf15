// What each difficulty builds, the weather layer, the bonus-stage title and the rising water.
#include "levels/LevelFixture.h"
#include "platform/core/Rtl.h"

using nlohmann::json;

namespace {

// Both planes get one base enemy, two normal ones and one hard one, each in columns 1 to 4. With
// this fixture's 32 px tiles they land at x 32, 64, 96 and 128.
json niveauEnnemis() {
  json niveau = fixture::niveauComplet();
  for (const char* plan : {"niveau", "niveau2"}) {
    niveau[plan]["ennemis"] = "1:15:1";
    niveau[plan]["ennemisNormal"] = "1:15:2;1:15:3";
    niveau[plan]["ennemisDifficile"] = "1:15:4";
  }
  return niveau;
}

}  // namespace

// The lists accumulate. Easy reads only the base list, normal adds the normal list, and hard adds
// both the normal and the hard lists.
TEST_F(LevelTest, EachDifficultyAddsItsEnemyListsOnBothPlanes) {
  struct Cas {
    TDifficulte difficulte;
    std::vector<float> colonnes;
  };
  const Cas cas[] = {
      {TDifficulte::facile, {32}},
      {TDifficulte::normal, {32, 64, 96}},
      {TDifficulte::difficile, {32, 64, 96, 128}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.difficulte));
    fenetre->difficulte = c.difficulte;
    // Each case rereads the level, so the enemies of the case before must be gone.
    lire(niveauEnnemis());
    for (const platform::Object* conteneur : {fenetre->recEnnemi, fenetre->recEnnemi2}) {
      std::vector<float> colonnes;
      for (const platform::Object* ennemi : conteneur->children()) {
        colonnes.push_back(ennemi->as<platform::Control>()->x());
      }
      EXPECT_EQ(colonnes, c.colonnes);
    }
    // nbEnnemi counts both planes: hard gives 2 × 4 = 8.
    EXPECT_EQ(fenetre->nbEnnemi, static_cast<int>(2 * c.colonnes.size()));
  }
}

// meteo is stored lowercased. "none" in any case hides the layer, and any other value shows it.
// Only the two names ending in "back", in either case, set meteoBack.
TEST_F(LevelTest, TheWeatherLayerFollowsTheMeteoValue) {
  struct Cas {
    const char* meteo;
    bool visible;
    bool derriere;
  };
  const Cas cas[] = {{"none", false, false},         {"NONE", false, false},
                     {"Pluie", true, false},         {"neigeBack", true, true},
                     {"brouillardback", true, true}, {"storm", true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.meteo);
    json niveau = fixture::niveauVide();
    niveau["meteo"] = c.meteo;
    // The layer starts in the opposite state, so the read must set visibility actively either way.
    fenetre->layMeteo->setVisible(!c.visible);
    lire(niveau);
    EXPECT_EQ(fenetre->meteo, platform::lowerCase(c.meteo));
    EXPECT_EQ(fenetre->layMeteo->visible(), c.visible);
    if (c.visible) {
      EXPECT_EQ(fenetre->meteoBack, c.derriere);
    }
  }
}

// Any title containing "bonus", in any case and even inside "Bonuses", makes a bonus stage; "Bon
// us" does not.
TEST_F(LevelTest, ATitleContainingBonusMakesABonusStage) {
  const std::pair<const char*, bool> cas[] = {{"Bonus stage", true},
                                              {"THE BONUS", true},
                                              {"Bonuses", true},
                                              {"", false},
                                              {"Bon us", false}};
  for (const auto& [titre, bonus] : cas) {
    SCOPED_TRACE(titre);
    json niveau = fixture::niveauVide();
    niveau["nom"] = titre;
    lire(niveau);
    EXPECT_EQ(fenetre->niveauBonus, bonus);
  }
}

// Only a float tag of exactly -3 is the rising water brought to the front, and never in a
// bonus stage.
TEST_F(LevelTest, TheRisingWaterCoversTheOtherEnemiesOutsideBonusStages) {
  json niveau = fixture::niveauComplet();
  // Enemy element 1 gets pv -3, which shows up as the enemy's tagFloat. It is placed first, before
  // element 0.
  niveau["ennemiElement"][1]["pv"] = -3;
  niveau["niveau"]["ennemis"] = "1:15:1;0:14:2";
  niveau["niveau"]["ennemisNormal"] = "";
  niveau["niveau"]["ennemisDifficile"] = "";
  lire(niveau);
  ASSERT_EQ(fenetre->recEnnemi->childCount(), 2u);
  // Outside a bonus stage the water is moved last among the enemies. In a bonus stage it keeps its
  // first place.
  EXPECT_EQ(fenetre->recEnnemi->child(1)->tagFloat, -3);

  niveau["nom"] = "Bonus stage";
  lire(niveau);
  EXPECT_EQ(fenetre->recEnnemi->child(0)->tagFloat, -3);
}

TEST_F(LevelTest, TheRisingWaterIsReArmedAtTheBottomOfTheLevel) {
  json niveau = fixture::niveauComplet();
  // Element 3 at row 30, column 0 is the water; element 0 at row 14, column 10 patrols.
  niveau["niveau"]["ennemis"] = "3:30:0;0:14:10";
  niveau["niveau"]["ennemisNormal"] = "";
  niveau["niveau"]["ennemisDifficile"] = "";
  lire(niveau);
  auto* eau = fenetre->recEnnemi->child(1)->as<platform::Image>();
  ASSERT_EQ(eau->tagFloat, -3);
  auto* montee = eau->child(1)->as<platform::FloatAnimation>();
  const float arrivee = montee->stopValue;
  avancer(10);
  // After 10 s the water is above its start of 30 × 32 − 16 = 944.
  EXPECT_LT(eau->y(), 30 * 32 - 16);  // climbing

  fenetre->initialiserEauMontante(fenetre->recEnnemi);
  // Re-arming puts the water back at y 1920 (60 × 32) and restarts the rise from there, keeping
  // the original stop value.
  EXPECT_FLOAT_EQ(eau->y(), 60 * 32);
  EXPECT_FLOAT_EQ(montee->startValue, 60 * 32);
  EXPECT_FLOAT_EQ(montee->stopValue, arrivee);
  EXPECT_TRUE(montee->running());
  // The patrolling enemy is left alone.
  EXPECT_FLOAT_EQ(fenetre->recEnnemi->child(0)->as<platform::Image>()->y(), 14 * 32 - 24);
}

// Tiles per line is the image width over 32, rounded half to even: 106 gives 3.31 → 3, 112 gives
// 3.5 → 4, 80 gives 2.5 → 2, and 16 gives 0.5 → 0.
TEST_F(LevelTest, TilesPerLineRoundHalvesToEven) {
  const std::pair<int, int> cas[] = {{1024, 32}, {106, 3}, {112, 4}, {80, 2}, {16, 0}};
  for (const auto& [largeur, parLigne] : cas) {
    SCOPED_TRACE(largeur);
    fixture::enregistrerImage("large", largeur, 32);
    json niveau = fixture::niveauVide();
    niveau["tileImage"] = "large.png";
    lire(niveau);
    EXPECT_EQ(fenetre->nbTilePerLine, parLigne);
  }
}

TEST_F(LevelTest, AnUnreadableHitBoxFieldCountsAsZero) {
  // The text is left:top:width:height, and the box stores right and bottom, so 37:1:25:49 gives
  // {37, 1, 62, 50}. "x" reads as 0, and the missing fields of "4:4" leave width and height 0.
  const std::pair<const char*, TRect> cas[] = {
      {"37:1:25:49", {37, 1, 62, 50}}, {"x:1:25:49", {0, 1, 25, 50}}, {"4:4", {4, 4, 4, 4}}};
  for (const auto& [texte, rect] : cas) {
    SCOPED_TRACE(texte);
    json niveau = fixture::niveauVide();
    niveau["playerHitBox"] = texte;
    niveau["maxTimeEasy"] = 0;
    lire(niveau);
    EXPECT_EQ(fenetre->playerHitBox, rect);
    EXPECT_EQ(fenetre->MaxTimeEasy, 0);
  }
}
