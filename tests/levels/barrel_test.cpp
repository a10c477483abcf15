// The barrel thrower: one barrel at a time, each landing in an explosion.
#include "levels/LevelFixture.h"

using nlohmann::json;
using platform::Image;

// Turns enemy 1 into a thrower with path "baril" and a 1 s fall. Its single placement makes the
// thrower child 0 of recEnnemi. `niveau` is kept so a test can read the level again.
class BarrelTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    niveau = fixture::niveauComplet();
    niveau["ennemiElement"][1]["path"] = "baril";
    niveau["ennemiElement"][1]["durationPath"] = 1;
    niveau["niveau"]["ennemis"] = "1:10:5";
    niveau["niveau"]["ennemisNormal"] = "";
    niveau["niveau"]["ennemisDifficile"] = "";
    lire(niveau);
    lanceur = fenetre->recEnnemi->child(0)->as<Image>();
  }
  // Barrels are told apart from other enemies by tagFloat -4.
  std::vector<Image*> barils() {
    std::vector<Image*> trouves;
    for (platform::Object* objet : fenetre->recEnnemi->children()) {
      if (objet->tagFloat == -4) trouves.push_back(objet->as<Image>());
    }
    return trouves;
  }
  json niveau;
  Image* lanceur = nullptr;
};

TEST_F(BarrelTest, AThrowerDropsOneBarrelAtATimeBelowIt) {
  ASSERT_TRUE(fenetre->presenceBaril);
  ASSERT_EQ(fenetre->parentBaril.get(), lanceur);
  // Two triggers in a row yield one barrel, because BarilExplosionEnCours stays set until it
  // lands.
  fenetre->declencherExplosionBaril();
  fenetre->declencherExplosionBaril();  // one at a time
  ASSERT_EQ(barils().size(), 1u);
  Image* baril = barils()[0];
  EXPECT_TRUE(fenetre->BarilExplosionEnCours);
  EXPECT_EQ(baril->name(), "ennemiBaril" + lanceur->name() + "_1");
  EXPECT_EQ(baril->hint, "0:0:20:10");
  EXPECT_FLOAT_EQ(baril->width(), 20);
  EXPECT_EQ(baril->tag, 0);
  EXPECT_TRUE(baril->tagString.empty());
  // The barrel starts one tile right of and one tile below its thrower, and its sinusoidal fall
  // ends 6 × 32 = 192 px below the thrower.
  EXPECT_FLOAT_EQ(baril->x(), lanceur->x() + 32);
  EXPECT_FLOAT_EQ(baril->y(), lanceur->y() + 32);
  EXPECT_EQ(fenetre->recEnnemi->children().back(), lanceur);  // the thrower in front
  auto* chute = baril->child(1)->as<platform::FloatAnimation>();
  ASSERT_NE(chute, nullptr);
  EXPECT_FLOAT_EQ(chute->stopValue, lanceur->y() + 6 * 32);
  EXPECT_EQ(chute->interpolation, platform::Interpolation::Sinusoidal);

  // It lands after 1 s and explodes: the explosion takes the barrel's landing size.
  avancer(1.1);
  EXPECT_TRUE(barils().empty());
  EXPECT_FALSE(fenetre->BarilExplosionEnCours);
  EXPECT_TRUE(fenetre->iExplosion->visible());
  EXPECT_FLOAT_EQ(fenetre->iExplosion->width(), 48);
  // The explosion hides within 0.7 s and is back under the window itself, so it can be reused.
  // After that a new trigger throws again.
  avancer(0.7);
  EXPECT_FALSE(fenetre->iExplosion->visible());
  EXPECT_EQ(fenetre->iExplosion->parent(), fenetre.get());

  fenetre->declencherExplosionBaril();
  EXPECT_EQ(barils().size(), 1u);
}

TEST_F(BarrelTest, AKilledThrowerThrowsNoMore) {
  // With the thrower destroyed, a trigger throws nothing and clears both flags.
  lanceur->destroy();
  fenetre->declencherExplosionBaril();
  EXPECT_TRUE(barils().empty());
  EXPECT_FALSE(fenetre->presenceBaril);
  EXPECT_FALSE(fenetre->BarilExplosionEnCours);
}

TEST_F(BarrelTest, LeavingTheLevelMidFallLetsTheNextThrowerThrow) {
  // initialiserConteneurs during the fall clears the busy flag and the thrower link. Without that,
  // the re-read level's thrower would stay blocked.
  fenetre->declencherExplosionBaril();
  avancer(0.3);
  fenetre->initialiserConteneurs();
  EXPECT_FALSE(fenetre->BarilExplosionEnCours);
  EXPECT_FALSE(fenetre->parentBaril);
  lire(niveau);
  fenetre->declencherExplosionBaril();
  EXPECT_EQ(barils().size(), 1u);
}

TEST_F(LevelTest, ALevelWithoutThrowerHasNoBarrels) {
  lire(fixture::niveauComplet());
  EXPECT_FALSE(fenetre->presenceBaril);
  EXPECT_FALSE(fenetre->parentBaril);
}

// The barrel looks like its thrower (its opacity) and shows its one picture as a looping strip
// of the fall's length.
TEST_F(BarrelTest, TheBarrelTakesItsThrowersOpacityAndALoopingOneFrameStrip) {
  lanceur->setOpacity(0.6f);
  fenetre->declencherExplosionBaril();
  ASSERT_EQ(barils().size(), 1u);
  Image* baril = barils()[0];
  EXPECT_FLOAT_EQ(baril->opacity(), 0.6f);
  auto* bande = baril->child(0)->as<platform::BitmapListAnimation>();
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(bande->animationCount, 1);
  EXPECT_FLOAT_EQ(bande->duration, 1);
  EXPECT_TRUE(bande->loop);
  EXPECT_FALSE(bande->autoReverse);
  EXPECT_EQ(bande->interpolation, platform::Interpolation::Linear);
  EXPECT_EQ(bande->animationType, platform::AnimationType::InOut);
  EXPECT_TRUE(bande->running());
}

// A thrower on the back plane still drops its barrel among the front plane's enemies.
TEST_F(LevelTest, ABackPlaneThrowersBarrelFallsOnTheFrontPlane) {
  // Every placement list on both planes is emptied, and then the thrower alone is placed on plane
  // 2. Its barrel still lands in recEnnemi while the thrower stays in recEnnemi2.
  json niveau = fixture::niveauComplet();
  niveau["ennemiElement"][1]["path"] = "baril";
  niveau["ennemiElement"][1]["durationPath"] = 1;
  for (const char* plan : {"niveau", "niveau2"}) {
    for (const char* cle : {"ennemis", "ennemisNormal", "ennemisDifficile"}) niveau[plan][cle] = "";
  }
  niveau["niveau2"]["ennemis"] = "1:10:5";
  lire(niveau);
  ASSERT_EQ(fenetre->recEnnemi2->childCount(), 1u);
  ASSERT_EQ(fenetre->recEnnemi->childCount(), 0u);
  fenetre->declencherExplosionBaril();
  ASSERT_EQ(fenetre->recEnnemi->childCount(), 1u);
  EXPECT_FLOAT_EQ(fenetre->recEnnemi->child(0)->tagFloat, -4);
  EXPECT_EQ(fenetre->recEnnemi2->childCount(), 1u);
}
