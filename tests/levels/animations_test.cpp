// Animation specs: the factory's table, the enemy turn and the random start of placed enemies.
#include <cmath>
#include <set>

#include "levels/LevelFixture.h"

using nlohmann::json;
using platform::AnimationType;
using platform::FloatAnimation;
using platform::Image;
using platform::Interpolation;

namespace {

// Fetches the i-th child of the target as a FloatAnimation. Callers check the result for null
// before using it.
FloatAnimation* animation(Image* image, std::size_t i) {
  return image->child(i)->as<FloatAnimation>();
}

}  // namespace

// Spec tests build animations on a bare image instead of reading a level. The TileSize of 32 turns
// tile distances in a spec into pixels.
class SpecTest : public LevelTest {
 protected:
  // Each call adds a fresh image to recEnnemi at (640, 100), which is where the expected start
  // values come from. tagFloat lets a test pose the image as a given enemy kind.
  Image* nouvelleCible(float tagFloat = 0) {
    auto* image = platform::make<Image>(fenetre->recEnnemi);
    image->setPosition(640, 100);
    image->tagFloat = tagFloat;
    return image;
  }
  void SetUp() override {
    LevelTest::SetUp();
    fenetre->TileSize = 32;
  }
};

// The cases show these rules. Axis letters, easing names and flags ignore case. An x or y distance
// counts in tiles from the current position: x:-25 gives 640 - 25×32 = -160, and Y:2 gives 100 +
// 64 = 164. Opacity and rotation values are used as given, starting from 0. An unknown easing
// becomes Linear and an unknown type becomes In. A bare "x:3" moves nowhere, does not loop and is
// linear In. An unknown property gives an empty property name.
TEST_F(SpecTest, ASpecDescribesOneFloatAnimation) {
  struct Cas {
    const char* spec;
    bool aleatoire;
    std::string propriete;
    float depart, arrivee, duree;
    bool boucle, retour;
    Interpolation easing;
    AnimationType type;
    std::set<float> delais;
  };
  const std::set<float> court{0, 0.5f, 1, 1.5f, 2};
  const Cas cas[] = {
      {"x:6:-25:sinusoidal:InOut:noloop:noautoreverse",
       false,
       "position.X",
       640,
       -160,
       6,
       false,
       false,
       Interpolation::Sinusoidal,
       AnimationType::InOut,
       {0}},
      {"x:6:-25:sinusoidal:InOut:noloop:noautoreverse",
       true,
       "position.X",
       640,
       -160,
       6,
       false,
       false,
       Interpolation::Sinusoidal,
       AnimationType::InOut,
       {0, 1, 2, 3, 4, 5}},
      {"Y:0.5:2:CUBIC:out:Loop:AutoReverse",
       false,
       "position.Y",
       100,
       164,
       5,
       true,
       true,
       Interpolation::Cubic,
       AnimationType::Out,
       {0}},
      {"o:5:2:sinusoidalr:InOut:loop:autoreverse", false, "opacity", 0, 2, 5, true, true,
       Interpolation::Linear, AnimationType::InOut, court},
      {"r:4:360:quintic:in:loop:noautoreverse:1.5", false, "rotationAngle", 0, 360, 4, true, false,
       Interpolation::Quintic, AnimationType::In, court},
      {"x:2:1:bounce:sideways:noloop:noautoreverse:1.5",
       true,
       "position.X",
       640,
       672,
       2,
       false,
       false,
       Interpolation::Bounce,
       AnimationType::In,
       {1.5f}},
      {"x:3",
       false,
       "position.X",
       640,
       640,
       3,
       false,
       false,
       Interpolation::Linear,
       AnimationType::In,
       {0}},
      {"spin:2:9:linear:in:noloop:noautoreverse",
       false,
       "",
       0,
       0,
       2,
       false,
       false,
       Interpolation::Linear,
       AnimationType::In,
       {0}},
  };
  // Each case is drawn 8 times, because a random delay outside the allowed set may show up only on
  // some draws.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.spec);
    // Several draws, so that a random delay outside its set shows.
    for (int tirage = 0; tirage < 8; ++tirage) {
      Image* image = nouvelleCible();
      fenetre->CreerAnimation(c.spec, image, false, c.aleatoire);
      ASSERT_EQ(image->childCount(), 1u);
      const FloatAnimation* ani = animation(image, 0);
      ASSERT_NE(ani, nullptr);
      EXPECT_EQ(ani->propertyName, c.propriete);
      EXPECT_FLOAT_EQ(ani->startValue, c.depart);
      EXPECT_FLOAT_EQ(ani->stopValue, c.arrivee);
      EXPECT_FLOAT_EQ(ani->duration, c.duree);
      EXPECT_EQ(ani->loop, c.boucle);
      EXPECT_EQ(ani->autoReverse, c.retour);
      EXPECT_EQ(ani->interpolation, c.easing);
      EXPECT_EQ(ani->animationType, c.type);
      // Without a random delay, the delay comes from the spec's eighth field or is 0. With a
      // random delay it is a whole second below the duration, so 0 to 5 for 6 s, unless an eighth
      // field fixes it, as 1.5 does here.
      EXPECT_TRUE(c.delais.count(ani->delay)) << ani->delay;
      EXPECT_TRUE(ani->running());
      EXPECT_FALSE(static_cast<bool>(ani->onFinish));  // not an enemy
    }
  }
}

// "none" in any case creates no child, even with the enemy and random flags set.
TEST_F(SpecTest, NoneInAnyCaseMakesNothing) {
  for (const char* spec : {"none", "NONE", "None"}) {
    Image* image = nouvelleCible();
    fenetre->CreerAnimation(spec, image, true, true);
    EXPECT_EQ(image->childCount(), 0u) << spec;
  }
}

// "xy" creates two animations, x first, both with the same distance: y ends at 100 + 2×32. Both
// get finish handlers because the target is an enemy with tagFloat 2.
TEST_F(SpecTest, AnXySpecMovesOnBothAxesEachWithItsOwnTurn) {
  Image* image = nouvelleCible(2);
  fenetre->CreerAnimation("xy:3:2:linear:in:noloop:noautoreverse:1.5", image, true, false);
  ASSERT_EQ(image->childCount(), 2u);
  const FloatAnimation* x = animation(image, 0);
  const FloatAnimation* y = animation(image, 1);
  EXPECT_EQ(x->propertyName, "position.X");
  EXPECT_FLOAT_EQ(x->delay, 1.5f);
  EXPECT_EQ(y->propertyName, "position.Y");
  EXPECT_FLOAT_EQ(y->stopValue, 164);
  EXPECT_FLOAT_EQ(y->delay, 0);  // the eighth field is not passed on
  EXPECT_TRUE(static_cast<bool>(x->onFinish));
  EXPECT_TRUE(static_cast<bool>(y->onFinish));
}

// A handler is attached only for enemies and only for x or y moves. tagFloat -3 gets no handler,
// while -4 does.
TEST_F(SpecTest, TheFinishHandlerDependsOnTheKindOfEnemy) {
  struct Cas {
    const char* spec;
    bool ennemi;
    float tagFloat;
    bool handler;
  };
  const Cas cas[] = {
      {"x:1:1:linear:in:noloop:noautoreverse", true, 2, true},
      {"x:1:1:linear:in:noloop:noautoreverse", false, 2, false},
      {"r:1:90:linear:in:noloop:noautoreverse", true, 2, false},   // a rotation never turns
      {"y:1:-3:linear:in:noloop:noautoreverse", true, -3, false},  // the rising water
      {"y:1:6:linear:in:noloop:noautoreverse", true, -4, true},    // a barrel: its landing
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.spec) + " " + std::to_string(c.tagFloat));
    Image* image = nouvelleCible(c.tagFloat);
    fenetre->CreerAnimation(c.spec, image, c.ennemi, false);
    EXPECT_EQ(static_cast<bool>(animation(image, 0)->onFinish), c.handler);
  }
}

// The end of a barrel's move is its landing, not a turn: it is killed there and freed.
TEST_F(SpecTest, ABarrelsMoveEndsInAKillNotATurn) {
  // The name follows the barrel pattern "ennemiBaril…_n". After 1.1 s the 1 s move has ended, so
  // the finish handler has run.
  Image* baril = nouvelleCible(-4);
  baril->setName("ennemiBaril_1");
  fenetre->CreerAnimation("y:1:6:linear:in:noloop:noautoreverse", baril, true, false);
  avancer(1.1);
  EXPECT_EQ(fenetre->recEnnemi->childCount(), 0u);
  EXPECT_TRUE(fenetre->iExplosion->visible());
  EXPECT_FLOAT_EQ(fenetre->iExplosion->width(), 48);
  EXPECT_EQ(fenetre->nbPoints, 0);  // the barrel burst by itself: the player scores nothing
}

// Each half of an "xy" move turns at its own end: both run back to the start.
TEST_F(SpecTest, EachHalfOfAnXyMoveTurnsOnItsOwn) {
  // Both axes move forward by 2 tiles in 1 s. At 1.1 s each half has reversed on its own, so 0.4 s
  // later x and y have both decreased.
  Image* image = nouvelleCible(2);
  fenetre->CreerAnimation("xy:1:2:linear:in:noloop:noautoreverse", image, true, false);
  avancer(1.1);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(animation(image, i)->inverse) << i;
    EXPECT_TRUE(animation(image, i)->running()) << i;
  }
  const float x = image->x(), y = image->y();
  avancer(0.4);
  EXPECT_LT(image->x(), x);
  EXPECT_LT(image->y(), y);
}

// Type names are lower-case here. The unknown type "both" falls back to In, and an unknown or
// empty easing name falls back to Linear.
TEST(EasingNames, LookUpTheEasingAndItsType) {
  const std::pair<const char*, Interpolation> easings[] = {
      {"linear", Interpolation::Linear},
      {"quadratic", Interpolation::Quadratic},
      {"cubic", Interpolation::Cubic},
      {"quartic", Interpolation::Quartic},
      {"quintic", Interpolation::Quintic},
      {"sinusoidal", Interpolation::Sinusoidal},
      {"exponential", Interpolation::Exponential},
      {"circular", Interpolation::Circular},
      {"elastic", Interpolation::Elastic},
      {"back", Interpolation::Back},
      {"bounce", Interpolation::Bounce},
      {"sinusoidalr", Interpolation::Linear},
      {"", Interpolation::Linear}};
  for (const auto& [nom, easing] : easings) EXPECT_EQ(TfMain::getInterpolation(nom), easing) << nom;
  EXPECT_EQ(TfMain::getAnimationType("in"), AnimationType::In);
  EXPECT_EQ(TfMain::getAnimationType("out"), AnimationType::Out);
  EXPECT_EQ(TfMain::getAnimationType("inout"), AnimationType::InOut);
  EXPECT_EQ(TfMain::getAnimationType("both"), AnimationType::In);
}

// The patrolling slime of the fixture moves 4 tiles left in 3 s, then turns.
TEST_F(LevelTest, AnEnemyTurnsAtTheEndOfItsMoveAndSwapsItsPicture) {
  // The slime is child 0 because its placement comes first. Child 0 is its picture strip and child
  // 2 its move.
  lire(fixture::niveauComplet());
  auto* slime = fenetre->recEnnemi->child(0)->as<Image>();
  auto* strip = slime->child(0)->as<platform::BitmapListAnimation>();
  auto* move = slime->child(2)->as<FloatAnimation>();
  // Green is the "slime" picture, so the strip starts on the way out.
  ASSERT_EQ(strip->animationBitmap.pixel(0, 0), 0xFF00FF00u);

  avancer(3.1);
  EXPECT_TRUE(move->inverse);
  EXPECT_TRUE(move->running());
  EXPECT_EQ(strip->animationBitmap.pixel(0, 0), 0xFFFF0000u);  // the way back
  EXPECT_EQ(slime->tag, 1);                                    // still blocking

  // The second turn brings the first picture back. The slime starts at column 10, which is x =
  // 320, and is already heading left again, so its x lies between 300 and 320.
  avancer(3.1);
  EXPECT_FALSE(move->inverse);
  EXPECT_EQ(strip->animationBitmap.pixel(0, 0), 0xFF00FF00u);
  EXPECT_GT(slime->x(), 300);  // back at its place and on its way out again
  EXPECT_LT(slime->x(), 320);
}

TEST_F(LevelTest, AnEnemyWithoutSecondPictureKeepsItsStripWhenTurning) {
  json niveau = fixture::niveauComplet();
  // With no second picture, the turn still reverses the move but leaves the green strip in place.
  niveau["ennemiElement"][0]["image2"] = "";
  lire(niveau);
  auto* slime = fenetre->recEnnemi->child(0)->as<Image>();
  auto* strip = slime->child(0)->as<platform::BitmapListAnimation>();
  avancer(3.1);
  EXPECT_TRUE(slime->child(2)->as<FloatAnimation>()->inverse);
  EXPECT_EQ(strip->animationBitmap.pixel(0, 0), 0xFF00FF00u);
}

// r(14,13) draws a column from 14 to 14+13, so x must lie between 14×32 = 448 and 27×32 = 864 and
// be a whole pixel. The normal and hard lists are emptied so that recEnnemi holds only these five
// enemies.
TEST_F(LevelTest, ARandomColumnPlacesEachEnemyOnItsOwnWholePixel) {
  json niveau = fixture::niveauComplet();
  niveau["niveau"]["ennemis"] =
      "0:14:r(14,13);0:14:r(14,13);0:14:r(14,13);0:14:r(14,13);0:14:r(14,13)";
  niveau["niveau"]["ennemisNormal"] = "";
  niveau["niveau"]["ennemisDifficile"] = "";
  std::set<float> positions;
  std::set<float> delais;
  // Reading the level 4 times gives 20 draws, enough to expect more than 10 distinct columns and
  // more than one distinct whole-second delay from 0 to 5.
  for (int lecture = 0; lecture < 4; ++lecture) {
    lire(niveau);
    for (platform::Object* objet : fenetre->recEnnemi->children()) {
      auto* ennemi = objet->as<Image>();
      EXPECT_GE(ennemi->x(), 448);
      EXPECT_LE(ennemi->x(), 864);
      EXPECT_EQ(ennemi->x(), std::floor(ennemi->x()));
      positions.insert(ennemi->x());
      const float delai = ennemi->child(2)->as<FloatAnimation>()->delay;
      EXPECT_TRUE(delai >= 0 && delai <= 5 && delai == std::floor(delai)) << delai;
      delais.insert(delai);
    }
  }
  EXPECT_GT(positions.size(), 10u);  // independent draws, not one value repeated
  EXPECT_GT(delais.size(), 1u);
}

TEST_F(LevelTest, ARandomColumnWithoutWidthStandsAtItsStart) {
  json niveau = fixture::niveauComplet();
  // With no width, r(3) places the enemy at column 3, which is x = 3 × 32 = 96.
  niveau["niveau"]["ennemis"] = "1:15:r(3)";
  lire(niveau);
  EXPECT_FLOAT_EQ(fenetre->recEnnemi->child(0)->as<Image>()->x(), 96);
}
