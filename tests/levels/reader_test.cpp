// The level reader: fields, element lists and the scene built from a level that uses every key
// and every element kind.
#include <cmath>

#include "levels/Images.h"
#include "levels/LevelFixture.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Effects.h"

using fixture::nomsEnfants;
using platform::BitmapListAnimation;
using platform::FloatAnimation;
using platform::Image;
using platform::Object;
using platform::PathAnimation;

namespace {

// The i-th child viewed as an Image; the tests assert it is not null before using it.
Image* imageAt(Object* conteneur, std::size_t i) {
  return conteneur->child(i)->as<Image>();
}

// The expected full path of a picture reference: the application folder, "/images/", then the
// reference. An empty reference resolves to the folder without the trailing slash, so those cases
// build the string by hand.
std::string cheminImage(const std::string& reference) {
  return getCheminApplication() + "/images/" + reference;
}

}  // namespace

class ReaderTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Set before the read: the read places enemies by difficulty, and the expected scene includes
    // the hard list "2:8:4".
    fenetre->difficulte = TDifficulte::difficile;
    lire(fixture::niveauComplet(), "Fixture");
  }
};

TEST_F(ReaderTest, CopiesTheLevelValuesIntoTheWindowFields) {
  const TfMain& f = *fenetre;
  EXPECT_EQ(f.nbCol, 40);
  EXPECT_EQ(f.nbLg, 15);
  EXPECT_FALSE(f.night);
  EXPECT_EQ(f.TileSize, 32);
  EXPECT_EQ(f.lblNomNiveau->text(), "Test level");
  EXPECT_FALSE(f.niveauBonus);
  EXPECT_EQ(f.meteo, "none");
  EXPECT_FALSE(f.layMeteo->visible());
  // Half of the 32-pixel tile.
  EXPECT_FLOAT_EQ(f.demiTile, 16);
  EXPECT_EQ(f.tileSet.width(), 128);
  EXPECT_EQ(f.tileSet2.height(), 64);
  // The 128-pixel tile set divided by the 32-pixel tile gives 4 tiles per line.
  EXPECT_EQ(f.nbTilePerLine, 4);
  EXPECT_EQ(f.gravite, 0.8f);
  EXPECT_EQ(f.musique, "AAPMusic01_Looped");
  // Time limits are held as encoded time values, so they are compared with encodeTime rather than
  // with raw minutes.
  EXPECT_DOUBLE_EQ(f.MaxTimeEasy, platform::encodeTime(0, 14, 0, 0));
  EXPECT_DOUBLE_EQ(f.MaxTimeNormal, platform::encodeTime(0, 11, 0, 0));
  EXPECT_DOUBLE_EQ(f.MaxTimeDifficult, platform::encodeTime(0, 8, 0, 0));
  // The start is in pixels: 128 = 4 × 32 and 384 = 12 × 32.
  EXPECT_EQ(f.playerStartPosX, 128);
  EXPECT_EQ(f.playerStartPosY, 384);
  // 62 and 50 are 37 + 25 and 1 + 49: a 25 × 49 box whose corner is at (37, 1).
  EXPECT_EQ(f.playerHitBox, (TRect{37, 1, 62, 50}));
  EXPECT_EQ(f.attaqueHitBox, 25);
  // Placement lists are kept as the level's raw strings, to be parsed when the objects are placed.
  EXPECT_EQ(f.decor, "0:14:4;1:14:7;2:14:9;3:15:1");
  EXPECT_EQ(f.decorImage, "decor1.png");
  EXPECT_EQ(f.ennemisDifficile, "2:8:4");
  EXPECT_EQ(f.decorFromTileSet2, "1:10:1;0:15:-1");
  EXPECT_EQ(f.speciaux2, "0:14:1");
  // Sprites, the last one named with a folder and capitals.
  EXPECT_EQ(f.playerIdle.width(), 96);
  EXPECT_EQ(f.dustLand.height(), 49);
  EXPECT_EQ(f.playerMortGauche.width(), 48);
  // Reading a level resets the elapsed time.
  EXPECT_DOUBLE_EQ(f.tempsEcoule, 0);
}

TEST_F(ReaderTest, ListsTheDefinitionsInArrayOrder) {
  const TfMain& f = *fenetre;
  // Each size is asserted before indexing, so a short list stops the test instead of reading past
  // its end.
  ASSERT_EQ(f.listeDecor.size(), 4u);
  EXPECT_EQ(f.listeDecor[1].image, cheminImage("fleurs.png"));
  EXPECT_EQ(f.listeDecor[1].rowcount, 2);
  EXPECT_FLOAT_EQ(f.listeDecor[0].opacity, 0.5f);
  EXPECT_TRUE(f.listeDecor[3].bloquer);
  ASSERT_EQ(f.listeDecorsTileset.size(), 2u);
  EXPECT_EQ(f.listeDecorsTileset[1].name, "front");
  EXPECT_EQ(f.listeDecorsTileset[0].width, 480);
  ASSERT_EQ(f.listePlateformes.size(), 4u);
  EXPECT_EQ(f.listePlateformes[2].animation, "x:4:4:sinusoidal:inout:loop:autoreverse");
  EXPECT_EQ(f.listePlateformes[1].image, "1:2");
  EXPECT_EQ(f.listePlateformes[3].style, TPlateformeStyle::tourne);
  ASSERT_EQ(f.listeBonus.size(), 2u);
  EXPECT_EQ(f.listeBonus[1].typeBonus, 3);
  ASSERT_EQ(f.listeEnnemis.size(), 4u);
  EXPECT_EQ(f.listeEnnemis[0].image2, cheminImage("slimeback.png"));
  EXPECT_EQ(f.listeEnnemis[1].image2, getCheminApplication() + "/images");  // empty reference
  // An enemy without a path keeps a duration of 0; one with a path gets its own, 4 s here.
  EXPECT_EQ(f.listeEnnemis[0].durationPath, 0);
  EXPECT_FLOAT_EQ(f.listeEnnemis[2].durationPath, 4);
  // A negative value is kept as read.
  EXPECT_EQ(f.listeEnnemis[3].pv, -3);
  ASSERT_EQ(f.listeSpecial.size(), 2u);
  EXPECT_EQ(f.listeSpecial[0].unMessage, "To the north");
  EXPECT_EQ(f.listeSpecial[1].deplacement, "x:1:1:linear:in:loop:noautoreverse");
  // These plane-2 definition lists stay empty in this level, even though plane 2 holds placed
  // objects (see recEnnemi2 below).
  EXPECT_TRUE(f.listeDecor2.empty());
  EXPECT_TRUE(f.listeEnnemis2.empty());
}

TEST_F(ReaderTest, CreatesTheParallaxLayersSizedForTheWindow) {
  const TfMain& f = *fenetre;
  ASSERT_EQ(f.listeScrollings.size(), 2u);
  // ciel is the first layer defined, grotte the second.
  const TScrolling* ciel = f.listeScrollings[0].get();
  const TScrolling* grotte = f.listeScrollings[1].get();
  ASSERT_NE(ciel, nullptr);
  ASSERT_NE(grotte, nullptr);
  // Parallax layers are children of the play zone, not of a level layer.
  EXPECT_EQ(ciel->parent(), f.layZoneJeu);
  EXPECT_EQ(ciel->fRectangle->fill.bitmap.width(), 200);
  // W x SCALE x ((window width / W) x SCALE + 1); H alone unless the layer repeats vertically.
  EXPECT_FLOAT_EQ(ciel->fRectangle->width(), 200 * 2.5f * ((1000.0f / 200) * 2.5f + 1));
  // The width above works out to 500 × 13.5 = 6750. The height stays at the picture's 100 because
  // this layer does not repeat vertically.
  EXPECT_FLOAT_EQ(ciel->fRectangle->height(), 100);
  EXPECT_FLOAT_EQ(ciel->height(), 100);
  EXPECT_FALSE(ciel->fForeGround);
  // A vertically repeating layer: 40 × 2.5 × (576 / 40 × 2.5 + 1) = 100 × 37 = 3700, with 576 the
  // window height.
  EXPECT_FLOAT_EQ(grotte->fRectangle->height(), 40 * 2.5f * ((576.0f / 40) * 2.5f + 1));
  // The layer's y and its stored fPosY both carry the level's 120.
  EXPECT_FLOAT_EQ(grotte->y(), 120);
  EXPECT_EQ(grotte->fPosY, 120);
  EXPECT_FLOAT_EQ(grotte->fVitesse, 0.5f);
  EXPECT_TRUE(grotte->fForeGround);
  EXPECT_TRUE(grotte->fContinueY);
}

TEST_F(ReaderTest, PlacesEveryObjectInItsContainerInListOrder) {
  const TfMain& f = *fenetre;
  using V = std::vector<std::string>;
  // The unnamed second child is the decor picture itself, 640 × 480 in the table below.
  EXPECT_EQ(nomsEnfants(f.recDecor), (V{"decor0", ""}));
  EXPECT_EQ(nomsEnfants(f.recDecorAnime), (V{"decor1"}));
  EXPECT_EQ(nomsEnfants(f.layDecorDevant), (V{"decor2", "decorFromTileSet1"}));
  EXPECT_EQ(nomsEnfants(f.recDecorBloquant), (V{"decor3", "decorFromTileSet0"}));
  EXPECT_EQ(nomsEnfants(f.recPlateforme), (V{"plateforme0", "plateforme1", "plateforme2"}));
  // The rotating platform sits inside a single pivot layout, which is checked in the last test.
  EXPECT_EQ(f.recPlateformeTournante->childCount(), 1u);
  EXPECT_EQ(nomsEnfants(f.recBonus), (V{"bonus0", "bonus1"}));
  // All three enemy lists at this difficulty; the rising water brought to the front.
  EXPECT_EQ(nomsEnfants(f.recEnnemi),
            (V{"ennemi0_2", "ennemi2_2", "ennemi0_2", "ennemi0_1", "ennemi1_3"}));
  EXPECT_EQ(nomsEnfants(f.recSpeciaux), (V{"special0", "special1"}));
  EXPECT_EQ(nomsEnfants(f.recDecorAnime2), (V{"decor0"}));
  EXPECT_EQ(nomsEnfants(f.recDecor2), (V{"decorFromTileSet0", ""}));
  EXPECT_EQ(nomsEnfants(f.recDecorBloquant2), (V{"decorFromTileSet1"}));
  EXPECT_EQ(nomsEnfants(f.recPlateforme2), (V{"plateforme0"}));
  EXPECT_EQ(nomsEnfants(f.recBonus2), (V{"bonus0"}));
  EXPECT_EQ(nomsEnfants(f.recEnnemi2), (V{"ennemi0_2"}));
  EXPECT_EQ(nomsEnfants(f.recSpeciaux2), (V{"special0"}));
  EXPECT_TRUE(f.recDecorDevant2->children().empty());
  // 6 is the five enemies of plane 1 plus the one of plane 2.
  EXPECT_EQ(f.nbEnnemi, 6);
  // Both flags are true here; a later test turns the first one off to check the other stacking.
  EXPECT_TRUE(f.decorAnimeDevantDecor);
  EXPECT_TRUE(f.decorAnime2DevantDecor2);
}

// Position, size and game data of each kind of object.
TEST_F(ReaderTest, WritesTheGameDataOfEachKindOfObject) {
  TfMain& f = *fenetre;
  // The expected geometry and game data of one placed object, looked up by container and child
  // index.
  struct Attendu {
    Object* conteneur;
    std::size_t index;
    float x, y, w, h;
    std::int64_t tag;
    float tagFloat;
    std::string tagString, hint;
    float opacity;
  };
  // An enemy's tagString joins its two picture paths with ';'.
  const std::string slime = cheminImage("slime.png") + ";" + cheminImage("slimeback.png");
  // The hazard has no second picture, so its second path is the bare images folder.
  const std::string pics = cheminImage("pics.png") + ";" + getCheminApplication() + "/images";
  // Positions follow placer's rule. Decor "0:14:4" gives x = 4 × 32 = 128 and y = 14 × 32 − 60 =
  // 388. Animated decor "1:14:7" gives x = 224 and y = 448 − 20, because its height is one
  // 20-pixel frame of its two rows.
  const Attendu table[] = {
      {f.recDecor, 0, 128, 388, 40, 60, 0, 0, "", "", 0.5f},            // still decor
      {f.recDecor, 1, 0, 0, 640, 480, 0, 0, "", "", 1},                 // decor picture
      {f.recDecorAnime, 0, 224, 428, 32, 20, 0, 0, "", "", 1},          // one frame of 2 rows
      {f.recDecorBloquant, 1, -32, 0, 32, 480, 0, 0, "", "", 1},        // vertical block
      {f.layDecorDevant, 1, 64, 288, 64, 32, 0, 0, "", "", 1},          // front block
      {f.recPlateforme, 0, 0, 448, 320, 32, 0, 0, "", "", 1},           // invisible platform
      {f.recPlateforme, 1, 96, 352, 64, 32, 3, 0, "", "", 1},           // falling platform
      {f.recBonus, 0, 192, 336, 16, 16, 1, 0, "1", "", 1},              // diamond strip
      {f.recBonus, 1, 256, 336, 16, 16, 0, 0, "3", "", 1},              // extra life
      {f.recEnnemi, 0, 320, 424, 32, 24, 1, 2, slime, "2:6:28:18", 1},  // patrolling enemy
      {f.recEnnemi, 1, 64, 464, 32, 16, 0, -2, pics, "0:8:32:8", 1},    // hazard
      {f.recEnnemi, 4, 0, 1904, 64, 16, 0, -3,
       cheminImage("eau.png") + ";" + getCheminApplication() + "/images", "0:4:800:28",
       0.8f},  // rising water
      {f.recSpeciaux, 0, 384, 408, 30, 40, 0, 0, "foretNord", "To the north", 1},
      {f.recSpeciaux, 1, 416, 408, 32, 40, 0, 2, "", "Exit", 0.7f},  // music: no target
      {f.recDecor2, 1, 0, 0, 320, 240, 0, 0, "", "", 1},
  };
  for (const auto& a : table) {
    SCOPED_TRACE(a.conteneur->name() + "[" + std::to_string(a.index) + "]");
    const Image* image = imageAt(a.conteneur, a.index);
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->x(), a.x);
    EXPECT_FLOAT_EQ(image->y(), a.y);
    EXPECT_FLOAT_EQ(image->width(), a.w);
    EXPECT_FLOAT_EQ(image->height(), a.h);
    EXPECT_EQ(image->tag, a.tag);
    EXPECT_EQ(image->tagFloat, a.tagFloat);
    EXPECT_EQ(image->tagString, a.tagString);
    EXPECT_EQ(image->hint, a.hint);
    EXPECT_FLOAT_EQ(image->opacity(), a.opacity);
    // Every placed picture ignores pointer hits and shows no hint, whatever its kind.
    EXPECT_FALSE(image->hitTest);
    EXPECT_FALSE(image->showHint);
  }
  EXPECT_FLOAT_EQ(f.layNiveau->width(), 320);  // the plane-2 picture is built last
  EXPECT_FLOAT_EQ(f.layNiveau->height(), 240);
}

TEST_F(ReaderTest, GivesEachObjectItsChildrenInOrder) {
  TfMain& f = *fenetre;
  // Patrolling enemy: strip, hit flash, move with the enemy turn.
  const Image* slime = imageAt(f.recEnnemi, 0);
  // The three children are, in order, the frame strip, the hit flash and the move.
  ASSERT_EQ(slime->childCount(), 3u);
  EXPECT_NE(slime->child(0)->as<BitmapListAnimation>(), nullptr);
  const auto* glow = slime->child(1)->as<platform::InnerGlowEffect>();
  ASSERT_NE(glow, nullptr);
  // The flash is built switched off; only its settings are checked here.
  EXPECT_FALSE(glow->enabled);
  EXPECT_FLOAT_EQ(glow->opacity, 0.9f);
  EXPECT_FLOAT_EQ(glow->softness, 2);
  EXPECT_EQ(glow->glowColor, platform::colors::White);
  const auto* move = slime->child(2)->as<FloatAnimation>();
  ASSERT_NE(move, nullptr);
  // The patrol move has a finish handler, unlike the water's climb below.
  EXPECT_TRUE(static_cast<bool>(move->onFinish));
  // Hazard without strip: the hit flash comes first.
  const Image* pics = imageAt(f.recEnnemi, 1);
  // With no strip, the flash becomes child 0.
  ASSERT_EQ(pics->childCount(), 1u);
  EXPECT_NE(pics->child(0)->as<platform::InnerGlowEffect>(), nullptr);
  // Flying enemy on a closed path.
  const Image* bat = imageAt(f.recEnnemi, 3);
  ASSERT_EQ(bat->childCount(), 3u);
  const auto* path = bat->child(2)->as<PathAnimation>();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->points, (std::vector<platform::PointF>{{0, 0}, {-128, 0}, {-64, 96}}));
  EXPECT_TRUE(path->loop);
  EXPECT_FLOAT_EQ(path->duration, 4);
  // The path is already running once the read ends.
  EXPECT_TRUE(path->running());
  // Rising water: its climb has no finish handler.
  const Image* eau = imageAt(f.recEnnemi, 4);
  ASSERT_EQ(eau->childCount(), 2u);
  const auto* montee = eau->child(1)->as<FloatAnimation>();
  ASSERT_NE(montee, nullptr);
  EXPECT_FALSE(static_cast<bool>(montee->onFinish));
  // The water climbs to 1904 − 53 × 32 = 208.
  EXPECT_FLOAT_EQ(montee->stopValue, 1904 - 53 * 32);
  // Bonus strip plays forward and back; a special does not move whatever its spec.
  const auto* diamant = imageAt(f.recBonus, 0)->child(0)->as<BitmapListAnimation>();
  ASSERT_NE(diamant, nullptr);
  // Unlike the enemy and decor strips, the bonus strip reverses and eases sinusoidally.
  EXPECT_TRUE(diamant->autoReverse && diamant->loop);
  EXPECT_EQ(diamant->interpolation, platform::Interpolation::Sinusoidal);
  const Image* porte = imageAt(f.recSpeciaux, 1);
  ASSERT_EQ(porte->childCount(), 1u);
  // The door's only child is its strip, two rows high.
  EXPECT_EQ(porte->child(0)->as<BitmapListAnimation>()->animationRowCount, 2);
  // Enemy and animated decor strips: one row for the enemy, the decor's own rows; linear, in-out,
  // looping, never reversed, with the element's frames and duration.
  const struct {
    const char* quoi;
    const Image* image;
    int frames, rows;
    float duree;
  } bandes[] = {{"enemy", slime, 4, 1, 0.6f}, {"decor", imageAt(f.recDecorAnime, 0), 4, 2, 1.2f}};
  for (const auto& b : bandes) {
    SCOPED_TRACE(b.quoi);
    const auto* bande = b.image->child(0)->as<BitmapListAnimation>();
    ASSERT_NE(bande, nullptr);
    EXPECT_EQ(bande->animationCount, b.frames);
    EXPECT_EQ(bande->animationRowCount, b.rows);
    EXPECT_FLOAT_EQ(bande->duration, b.duree);
    EXPECT_EQ(bande->interpolation, platform::Interpolation::Linear);
    EXPECT_EQ(bande->animationType, platform::AnimationType::InOut);
    EXPECT_TRUE(bande->loop);
    EXPECT_FALSE(bande->autoReverse);
  }
  // Platforms: a moving one holds its move, a still one nothing.
  EXPECT_EQ(imageAt(f.recPlateforme, 1)->childCount(), 0u);
  const auto* glisse = imageAt(f.recPlateforme, 2)->child(0)->as<FloatAnimation>();
  ASSERT_NE(glisse, nullptr);
  // The slide runs from x 160 to 288, a span of 128 = 4 × 32.
  EXPECT_FLOAT_EQ(glisse->startValue, 160);
  EXPECT_FLOAT_EQ(glisse->stopValue, 288);
}

TEST_F(ReaderTest, StacksTheLayersBackToFront) {
  const TfMain& f = *fenetre;
  using V = std::vector<std::string>;
  // Plane 2 holds its containers from back to front, with its front decor last.
  EXPECT_EQ(nomsEnfants(f.layNiveau2),
            (V{"recDecor2", "recDecorAnime2", "recDecorBloquant2", "recPlateforme2", "recBonus2",
               "recEnnemi2", "recSpeciaux2", "recDecorDevant2"}));
  // The hidden night mask stays behind the level's containers.
  EXPECT_EQ(nomsEnfants(f.layNiveau),
            (V{"aniBasculePlan2", "aniBasculePlan1", "recNuit", "recEnergieEnnemi", "recDecor",
               "recDecorAnime", "recDecorBloquant", "recPlateforme", "recPlateformeTournante",
               "recBonus", "recEnnemi", "recSpeciaux", "joueur"}));
  // The two unnamed children are the parallax layers, placed between the platform animation and
  // plane 2.
  EXPECT_EQ(nomsEnfants(f.layZoneJeu),
            (V{"joueurPoussiere", "recInfoSpecial", "PixelateEffect", "joueurBonus", "layMeteo",
               "aniPlateforme", "", "", "layNiveau2", "layNiveau", "layDecorDevant", "layHUD"}));
  // Child 6 is the first layer defined, so the layers keep their list order.
  EXPECT_EQ(f.layZoneJeu->child(6), f.listeScrollings[0].get());
  // Plane 2 is offset by −16, half the 32-pixel tile.
  EXPECT_FLOAT_EQ(f.layNiveau2->y(), -16);
}

// A visible night mask comes in front of the hero; animated decor not in front stays behind
// the plain decor.
TEST_F(ReaderTest, AVisibleNightMaskAndAnimatedDecorBehindAreStackedInTheirPlace) {
  TfMain& f = *fenetre;
  using V = std::vector<std::string>;
  // A fresh copy of the fixture level in which the animated decor is no longer in front.
  nlohmann::json niveau = fixture::niveauComplet();
  niveau["decorElement"][1]["devant"] = false;
  // The mask is made visible before the second read, so that read finds it shown.
  f.recNuit->setVisible(true);
  lire(niveau, "Fixture");
  ASSERT_FALSE(f.decorAnimeDevantDecor);
  // recDecorAnime now comes before recDecor, and the mask comes after the hero.
  EXPECT_EQ(nomsEnfants(f.layNiveau),
            (V{"aniBasculePlan2", "aniBasculePlan1", "recEnergieEnnemi", "recDecorAnime",
               "recDecor", "recDecorBloquant", "recPlateforme", "recPlateformeTournante",
               "recBonus", "recEnnemi", "recSpeciaux", "joueur", "recNuit"}));
  // The HUD still tops the play zone.
  EXPECT_EQ(nomsEnfants(f.layZoneJeu).back(), "layHUD");
}

TEST_F(ReaderTest, DrawsPlatformTilesFromThePlaneTileSet) {
  const Image* tombe = imageAt(fenetre->recPlateforme, 1);
  // The platform's image "1:2" is drawn from tiles 1 and 2, one 32-pixel tile each.
  const platform::Bitmap& picture = tombe->bitmap();
  ASSERT_EQ(picture.width(), 64);
  ASSERT_EQ(picture.height(), 32);
  // (5, 5) falls in the first tile and (40, 30) in the second, since 40 ≥ 32.
  EXPECT_EQ(picture.pixel(5, 5), fixture::couleurTuile(1));
  EXPECT_EQ(picture.pixel(40, 30), fixture::couleurTuile(2));
  EXPECT_TRUE(imageAt(fenetre->recPlateforme, 0)->bitmap().isEmpty());  // invisible but solid
}

TEST_F(ReaderTest, TurnsARotatingPlatformAboutItsPivot) {
  const TfMain& f = *fenetre;
  // The rotating platform is wrapped in a pivot layout that turns.
  auto* pivot = f.recPlateformeTournante->child(0)->as<platform::Layout>();
  ASSERT_NE(pivot, nullptr);
  EXPECT_FLOAT_EQ(pivot->x(), 192);
  EXPECT_FLOAT_EQ(pivot->y(), 224);
  EXPECT_FLOAT_EQ(pivot->width(), 50);
  ASSERT_EQ(pivot->childCount(), 2u);
  const Image* plateforme = pivot->child(0)->as<Image>();
  ASSERT_NE(plateforme, nullptr);
  EXPECT_EQ(plateforme->name(), "plateforme3");
  // Tag 4 is the turning style.
  EXPECT_EQ(plateforme->tag, 4);
  // The offsets 20 and 10 are scaled by 2.5, giving 50 and 25 inside the pivot.
  EXPECT_FLOAT_EQ(plateforme->x(), 20 * 2.5f);
  EXPECT_FLOAT_EQ(plateforme->y(), 10 * 2.5f);
  const auto* tour = pivot->child(1)->as<FloatAnimation>();
  const auto* contreTour = plateforme->child(0)->as<FloatAnimation>();
  ASSERT_NE(tour, nullptr);
  ASSERT_NE(contreTour, nullptr);
  EXPECT_EQ(tour->propertyName, "RotationAngle");
  EXPECT_FLOAT_EQ(tour->stopValue, 360);
  // The platform turns by the same amount the other way, so its own turn cancels the pivot's and
  // it stays level.
  EXPECT_FLOAT_EQ(contreTour->stopValue, -360);
  EXPECT_FLOAT_EQ(tour->duration, 6);
  EXPECT_TRUE(tour->loop);
  EXPECT_FALSE(tour->autoReverse);
  EXPECT_TRUE(tour->running() && contreTour->running());
}
