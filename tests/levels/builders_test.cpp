// The builders' rules for one kind of object at a time, from definitions set directly.
#include "levels/LevelFixture.h"
#include "platform/core/Rtl.h"

using platform::Image;

// Builder tests fill the definition lists directly and call one generator at a time. TileSize 32
// makes column × 32 the x position.
class BuilderTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    fenetre->TileSize = 32;
  }
  Image* image(platform::Object* conteneur, std::size_t i) {
    return conteneur->child(i)->as<Image>();
  }
};

// The kind follows the first true flag: masquerPremierPlan gives 3, then musique gives 2, then
// finNiveau gives 1, else 0. niveauSuivant reaches tagString only for kinds 1 and 0. Placement i
// uses definition i.
TEST_F(BuilderTest, ASpecialsKindFollowsItsFlagsFirstMatchFirst) {
  struct Cas {
    bool masque, musique, fin;
    float genre;
    std::string cible;
  };
  const Cas cas[] = {
      {true, true, true, 3, ""},      {false, true, true, 2, ""},      {false, true, false, 2, ""},
      {false, false, true, 1, "map"}, {false, false, false, 0, "map"},
  };
  for (const auto& c : cas) {
    TSpecial special;
    special.masquerPremierPlan = c.masque;
    special.musique = c.musique;
    special.finNiveau = c.fin;
    special.niveauSuivant = "map";
    special.opacity = 1;
    fenetre->listeSpecial.push_back(special);
  }
  fenetre->genererSpeciaux("0:1:0;1:1:1;2:1:2;3:1:3;4:1:4", false);
  ASSERT_EQ(fenetre->recSpeciaux->childCount(), std::size(cas));
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(image(fenetre->recSpeciaux, i)->tagFloat, cas[i].genre);
    EXPECT_EQ(image(fenetre->recSpeciaux, i)->tagString, cas[i].cible);
    EXPECT_FLOAT_EQ(image(fenetre->recSpeciaux, i)->width(), 0);  // no picture: 0 x 0
  }
}

// The name suffix is the absolute value of pv, so -2 gives "_2", while tagFloat keeps the sign.
// Passing true sends the enemies to plane 2, and nbEnnemi counts all 4.
TEST_F(BuilderTest, AnEnemysNameCarriesItsMaximumHitPoints) {
  for (int pv : {4, 0, -1, -2}) {
    TEnnemi ennemi;
    ennemi.pv = pv;
    ennemi.count = 1;
    ennemi.deplacement = "none";
    ennemi.opacity = 1;
    fenetre->listeEnnemis.push_back(ennemi);
  }
  fenetre->genererEnnemis("0:1:0;1:1:1;2:1:2;3:1:3", true);
  using V = std::vector<std::string>;
  EXPECT_EQ(fixture::nomsEnfants(fenetre->recEnnemi2),
            (V{"ennemi0_4", "ennemi1_0", "ennemi2_1", "ennemi3_2"}));
  EXPECT_EQ(image(fenetre->recEnnemi2, 0)->tagFloat, 4);
  EXPECT_EQ(image(fenetre->recEnnemi2, 2)->tagFloat, -1);
  EXPECT_EQ(fenetre->nbEnnemi, 4);
}

// Each row gives a frame count, the bloquer, devant and plane-2 flags, and the container expected
// to receive the decor. initialiserConteneurs empties the containers between rows. Blocking
// outranks animation, so 4 frames with bloquer go to recDecorBloquant. Plane 2 has a front
// container of its own for still decor.
TEST_F(BuilderTest, DecorGoesToTheContainerItsFlagsChoose) {
  using L = platform::Layout;
  const std::vector<std::tuple<int, bool, bool, bool, L* TfMain::*>> cas = {
      {1, false, false, false, &TfMain::recDecor},
      {1, false, true, false, &TfMain::layDecorDevant},
      {4, false, true, false, &TfMain::recDecorAnime},
      {4, true, true, false, &TfMain::recDecorBloquant},
      {1, false, false, true, &TfMain::recDecor2},
      {1, false, true, true, &TfMain::recDecorDevant2},
      {4, false, false, true, &TfMain::recDecorAnime2},
      {1, true, false, true, &TfMain::recDecorBloquant2},
  };
  for (const auto& [count, bloquer, devant, niveau2, conteneur] : cas) {
    SCOPED_TRACE(testing::Message() << count << bloquer << devant << niveau2);
    fenetre->initialiserConteneurs();
    TDecor decor;
    decor.image = "fleurs.png";
    decor.count = count;
    decor.rowcount = 1;
    decor.duration = 1;
    decor.opacity = 1;
    decor.bloquer = bloquer;
    decor.devant = devant;
    fenetre->listeDecor = {decor};
    fenetre->genererDecor("0:3:1", niveau2);
    EXPECT_EQ((fenetre.get()->*conteneur)->childCount(), 1u);
  }
}

// Animated decor in front goes to recDecorAnime like any animated decor. Its devant flag only sets
// decorAnimeDevantDecor, and the last animated decor placed wins.
TEST_F(BuilderTest, AnimatedDecorInFrontOnlyOrdersItsContainer) {
  TDecor anime;
  anime.image = "fleurs.png";
  anime.count = 4;
  anime.rowcount = 2;
  anime.opacity = 1;
  anime.devant = true;
  TDecor derriere = anime;
  derriere.devant = false;
  fenetre->listeDecor = {anime, derriere};
  fenetre->genererDecor("0:3:1;1:3:2", false);  // the last one placed decides
  EXPECT_FALSE(fenetre->decorAnimeDevantDecor);
  fenetre->genererDecor("1:3:1;0:3:2", false);
  EXPECT_TRUE(fenetre->decorAnimeDevantDecor);
  EXPECT_EQ(fenetre->layDecorDevant->childCount(), 0u);
}

// The front block lies flat, 96 × 32. The vertical wall is one tile wide and rises 96 px from row
// 10, so y = 320 - 96. Plane 2's front block falls back to recDecor2.
TEST_F(BuilderTest, InvisibleBlocksFollowTheirFlagsAndAxis) {
  TDecorFromTile devant;
  devant.devant = true;
  devant.width = 96;
  TDecorFromTile mur = devant;
  mur.bloquer = true;
  mur.vertical = true;
  fenetre->listeDecorsTileset = {devant, mur};
  fenetre->genererDecorFromTileSet("0:2:1;1:10:0", false);
  fenetre->genererDecorFromTileSet("0:2:1", true);  // plane 2 has no front container
  ASSERT_EQ(fenetre->layDecorDevant->childCount(), 1u);
  EXPECT_FLOAT_EQ(image(fenetre->layDecorDevant, 0)->width(), 96);
  EXPECT_FLOAT_EQ(image(fenetre->layDecorDevant, 0)->height(), 32);
  ASSERT_EQ(fenetre->recDecorBloquant->childCount(), 1u);
  EXPECT_FLOAT_EQ(image(fenetre->recDecorBloquant, 0)->width(), 32);
  EXPECT_FLOAT_EQ(image(fenetre->recDecorBloquant, 0)->y(), 320 - 96);
  EXPECT_EQ(fenetre->recDecor2->childCount(), 1u);
}

// The tile set is laid out the same way as the fixture's. "3:4" puts tiles 3 and 4 in x 0–63, and
// the rest of the 128-wide picture stays 0.
TEST_F(BuilderTest, APlatformShowsItsTilesLeftToRightAndCutsNothingElse) {
  fenetre->tileSet = platform::Bitmap(128, 64);
  for (int n = 1; n <= 8; ++n) {
    platform::Bitmap tuile(32, 32);
    tuile.clear(fixture::couleurTuile(n));
    fenetre->tileSet.copyFrom(tuile, {0, 0, 32, 32}, ((n - 1) % 4) * 32, ((n - 1) / 4) * 32);
  }
  fenetre->nbTilePerLine = 4;
  TPlateforme large;
  large.width = 128;
  large.height = 32;
  large.image = "3:4";
  large.animation = "none";
  fenetre->listePlateformes = {large};
  fenetre->genererPlateformes("0:5:2", false);
  const platform::Bitmap& picture = image(fenetre->recPlateforme, 0)->bitmap();
  ASSERT_EQ(picture.width(), 128);
  EXPECT_EQ(picture.pixel(0, 0), fixture::couleurTuile(3));
  EXPECT_EQ(picture.pixel(63, 31), fixture::couleurTuile(4));
  EXPECT_EQ(picture.pixel(64, 0), 0u);
  EXPECT_EQ(picture.pixel(127, 31), 0u);
}

// A wide platform placed many times takes one picture, not one per placement: a level cannot ask
// for gigabytes by repeating a placement.
TEST_F(BuilderTest, EveryPlacementOfAPlatformSharesOnePicture) {
  // 200 placements of a 16384 px platform must all share one pixel buffer, per pixelsId, while the
  // other definition gets its own buffer.
  fenetre->tileSet = platform::Bitmap(128, 64);
  fenetre->nbTilePerLine = 4;
  TPlateforme large;
  large.width = 16384;
  large.height = 32;
  large.image = "1:2";
  large.animation = "none";
  TPlateforme autre = large;
  autre.image = "3";
  fenetre->listePlateformes = {large, autre};
  std::string placements;
  for (int i = 0; i < 200; ++i) placements += "0:5:" + std::to_string(i) + ";";
  fenetre->genererPlateformes(placements + "1:6:0", false);
  ASSERT_EQ(fenetre->recPlateforme->childCount(), 201u);
  const auto premiere = image(fenetre->recPlateforme, 0)->bitmap().pixelsId();
  for (std::size_t i = 1; i < 200; ++i) {
    ASSERT_EQ(image(fenetre->recPlateforme, i)->bitmap().pixelsId(), premiere) << i;
  }
  EXPECT_NE(image(fenetre->recPlateforme, 200)->bitmap().pixelsId(), premiere);
}

// With the animation named "None", the rotating style builds no pivot: the platform image itself,
// named plateforme0, sits in recPlateformeTournante with no children.
TEST_F(BuilderTest, ARotatingPlatformWithoutRotationStaysOutsideAnyPivot) {
  TPlateforme tourne;
  tourne.width = 64;
  tourne.height = 32;
  tourne.style = TPlateformeStyle::tourne;
  tourne.animation = "None:1:2:linear:in:loop:noautoreverse:0:90";
  fenetre->listePlateformes = {tourne};
  fenetre->genererPlateformes("0:5:2", true);  // either plane
  ASSERT_EQ(fenetre->recPlateformeTournante->childCount(), 1u);
  EXPECT_EQ(fenetre->recPlateformeTournante->child(0)->name(), "plateforme0");
  EXPECT_EQ(fenetre->recPlateformeTournante->child(0)->childCount(), 0u);
}

// The pivot turns from the start angle to the end angle and the platform turns the opposite
// way, both from their own start angle.
TEST_F(BuilderTest, ARotatingPlatformStartsAtItsStartAngleAndTheCounterTurnMirrorsIt) {
  // The last two spec fields give the pivot's start and end angles, 45 and 135, and the platform's
  // counter-turn uses their negatives. The pivot's turn is its last child and the platform is its
  // first. Property names are compared lower-cased, so their case is not pinned down.
  TPlateforme tourne;
  tourne.width = 64;
  tourne.height = 32;
  tourne.style = TPlateformeStyle::tourne;
  tourne.animation = "2:1:4:linear:in:loop:noautoreverse:45:135";
  fenetre->listePlateformes = {tourne};
  fenetre->genererPlateformes("0:5:2", false);
  ASSERT_EQ(fenetre->recPlateformeTournante->childCount(), 1u);
  platform::Object* pivot = fenetre->recPlateformeTournante->child(0);
  auto* tour = pivot->children().back()->as<platform::FloatAnimation>();
  auto* plateforme = pivot->child(0)->as<platform::Image>();
  ASSERT_NE(tour, nullptr);
  ASSERT_NE(plateforme, nullptr);
  auto* contreTour = plateforme->child(0)->as<platform::FloatAnimation>();
  ASSERT_NE(contreTour, nullptr);
  EXPECT_EQ(platform::lowerCase(tour->propertyName), "rotationangle");
  EXPECT_EQ(platform::lowerCase(contreTour->propertyName), "rotationangle");
  EXPECT_FLOAT_EQ(tour->startValue, 45);
  EXPECT_FLOAT_EQ(tour->stopValue, 135);
  EXPECT_FLOAT_EQ(contreTour->startValue, -45);
  EXPECT_FLOAT_EQ(contreTour->stopValue, -135);
  EXPECT_FLOAT_EQ(tour->duration, 4);
  EXPECT_TRUE(tour->running() && contreTour->running());
}

// An empty plane-2 picture adds nothing to recDecor2 and leaves layNiveau at the 640 x 480 size of
// the plane-1 picture.
TEST_F(BuilderTest, AnEmptyPlaneTwoPictureKeepsTheLevelAtThePlaneOnePictureSize) {
  fenetre->genererDecorImage("decor1.png", false);
  fenetre->genererDecorImage("", true);
  EXPECT_FLOAT_EQ(fenetre->layNiveau->width(), 640);
  EXPECT_FLOAT_EQ(fenetre->layNiveau->height(), 480);
  EXPECT_EQ(fenetre->recDecor2->childCount(), 0u);
}
