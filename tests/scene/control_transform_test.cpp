// Opacity, transforms and hit testing of controls.
#include <gtest/gtest.h>

#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"

using namespace platform;

namespace {

// Rotations go through trigonometry, so points are compared within a thousandth rather than
// exactly.
void expectNear(PointF actual, PointF expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(Opacity, IsClampedAndMultipliedDownTheTree) {
  Layout outer;
  auto* inner = make<Layout>(&outer);
  auto* leaf = make<Image>(inner);
  leaf->setOpacity(2);
  // Values above 1 are stored as 1, and values below 0 as 0.
  EXPECT_EQ(leaf->opacity(), 1);
  leaf->setOpacity(-0.5f);
  EXPECT_EQ(leaf->opacity(), 0);
  EXPECT_TRUE(leaf->setProperty("OPACITY", 5));  // animations go through the same clamp
  EXPECT_EQ(leaf->opacity(), 1);

  outer.setOpacity(0.5f);
  inner->setOpacity(0.4f);
  leaf->setOpacity(0.5f);
  // Absolute opacity is the product down the chain: 0.5 × 0.4 × 0.5 = 0.1.
  EXPECT_FLOAT_EQ(leaf->absoluteOpacity(), 0.1f);
}

TEST(Properties, NamedFloatPropertiesIgnoreCase) {
  Image image;
  EXPECT_TRUE(image.setProperty("position.x", 3));
  EXPECT_TRUE(image.setProperty("Scale.Y", 2));
  EXPECT_TRUE(image.setProperty("width", 80));
  EXPECT_EQ(image.x(), 3);
  EXPECT_EQ(image.scaleY(), 2);
  EXPECT_EQ(image.property("WIDTH"), 80);
  // An unknown property name makes setProperty return false, and property returns no value for it.
  EXPECT_FALSE(image.setProperty("Colour", 1));
  EXPECT_EQ(image.property("Colour"), std::nullopt);

  PixelateEffect pixelate;
  EXPECT_TRUE(pixelate.setProperty("blockcount", 40));
  // Effects take named properties in any letter case, as controls do.
  EXPECT_EQ(pixelate.blockCount, 40);
}

TEST(Transform, RotationTurnsAboutTheCentreAndScalePivotsOnTheTopLeft) {
  Layout root;
  auto* c = make<Layout>(&root);
  c->setPosition(100, 50);
  c->setSize(40, 20);

  c->setRotationAngle(90);                              // clockwise on screen
  expectNear(c->localToAbsolute({20, 10}), {120, 60});  // the centre stays
  // The centre is local (20, 10), which is absolute (120, 60). The origin lies (−20, −10) from the
  // centre. A quarter turn clockwise with y pointing down maps it to (10, −20), which is absolute
  // (130, 40).
  expectNear(c->localToAbsolute({0, 0}), {130, 40});

  c->setRotationAngle(0);
  c->setScale(2, 3);
  expectNear(c->localToAbsolute({0, 0}), {100, 50});
  // Scale pivots on the top-left, so the origin stays at (100, 50). Local (10, 10) becomes (20,
  // 30) from there, which is (120, 80).
  expectNear(c->localToAbsolute({10, 10}), {120, 80});
  expectNear(c->absoluteToLocal({120, 80}), {10, 10});
}

TEST(Transform, NestedScalesCompose) {
  Form form;
  auto* zone = make<Layout>(&form);
  zone->setScale(2.5f, 2.5f);
  auto* level = make<Layout>(zone);
  level->setPosition(-40, 0);
  auto* hero = make<Image>(level);
  hero->setPosition(50, 10);
  // Hero's origin is (−40 + 50, 0 + 10) = (10, 10) in the zone's units, and 10 × 2.5 = 25 on
  // screen.
  expectNear(hero->localToAbsolute({0, 0}), {25, 25});
}

TEST(HitTest, FindsTheTopmostVisibleHitTestableControl) {
  Form form;
  form.setSize(400, 300);
  auto* below = make<Rectangle>(&form);
  below->setPosition(0, 0);
  below->setSize(200, 200);
  auto* container = make<Layout>(&form);  // covers the rectangle but lets points through
  container->setSize(400, 300);
  container->hitTest = false;
  auto* button = make<Image>(container);
  button->setPosition(150, 150);
  button->setSize(40, 40);

  // The container covers the point, but with hitTest off it is skipped and the rectangle below is
  // found.
  EXPECT_EQ(form.findControlAt({10, 10}), below);
  // A child of a container with hitTest off can still be hit, and it wins over the rectangle
  // because it is above it.
  EXPECT_EQ(form.findControlAt({160, 160}), button);
  // A point over no child that can be hit falls to the form itself.
  EXPECT_EQ(form.findControlAt({300, 250}), &form);

  button->setVisible(false);
  EXPECT_EQ(form.findControlAt({160, 160}), below);
  below->hitTest = false;
  EXPECT_EQ(form.findControlAt({10, 10}), &form);
}

TEST(HitTest, FollowsRotationAndScale) {
  Form form;
  form.setSize(400, 300);
  auto* bar = make<Rectangle>(&form);
  bar->setPosition(100, 100);
  bar->setSize(100, 10);
  // The bar is 100×10 with its centre at (150, 105). A quarter turn makes it span x 145 to 155 and
  // y 55 to 155, so (150, 140) is inside it and (190, 105) is not.
  bar->setRotationAngle(90);  // now a vertical bar around (150, 105)
  EXPECT_EQ(form.findControlAt({150, 140}), bar);
  EXPECT_EQ(form.findControlAt({190, 105}), &form);

  bar->setRotationAngle(0);
  bar->setScale(0.5f, 0.5f);
  // Half scale about the top-left makes the bar cover x 100 to 150 and y 100 to 105.
  EXPECT_EQ(form.findControlAt({140, 102}), bar);
  EXPECT_EQ(form.findControlAt({160, 102}), &form);
}

TEST(Hover, TriggeredEffectsFollowThePointerOverState) {
  Image picture;
  auto* glow = make<GlowEffect>(&picture);
  glow->triggerOnMouseOver = true;
  glow->enabled = false;
  auto* fixed = make<InnerGlowEffect>(&picture);
  fixed->enabled = false;
  picture.setMouseOver(true);
  // Only the effect marked triggerOnMouseOver follows the pointer. It is switched on when the
  // pointer comes over and off when it leaves, while the other effect keeps its own setting.
  EXPECT_TRUE(glow->enabled);
  EXPECT_FALSE(fixed->enabled);
  picture.setMouseOver(false);
  EXPECT_FALSE(glow->enabled);
}
