// Effects drawn as approximations: what each one visibly does, and nothing when disabled.
#include <gtest/gtest.h>

#include "platform/scene/Effects.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

// The image is sized to its picture and stretched, so picture pixels map one to one onto output
// pixels.
Image* addImage(Object* parent, float x, float y, const Bitmap& picture) {
  auto* image = make<Image>(parent);
  image->setPosition(x, y);
  image->setSize(static_cast<float>(picture.width()), static_cast<float>(picture.height()));
  image->wrapMode = ImageWrapMode::Stretch;
  image->setBitmap(picture);
  return image;
}

Bitmap filled(int width, int height, AlphaColor color) {
  Bitmap picture(width, height);
  picture.clear(color);
  return picture;
}

}  // namespace

TEST(EffectsTest, FillColourPaintsTheSubtreeInOneColourKeepingTransparency) {
  Scene scene(80, 40);
  Bitmap picture = halves(20, 20, kGreen, kBlue);
  picture.setPixel(0, 0, 0x00000000);  // a transparent corner stays transparent
  Image* image = addImage(&scene.form, 10, 10, picture);
  auto* child = make<Rectangle>(image);
  child->setPosition(30, 0);
  child->setSize(10, 10);
  child->fill.color = kRed;
  child->stroke.kind = BrushKind::None;
  // The effect sits on the image, so it covers the child rectangle too. Placed at (30, 0) inside
  // the image at (10, 10), the child occupies pixels 40..50 by 10..20.
  auto* grey = make<FillRGBEffect>(image);
  grey->color = 0xFF808080;

  const Bitmap picture1 = scene.shot("fill_colour");
  // (12, 15) falls in the picture's green half and (25, 15) in its blue half, and both turn to the
  // effect's grey.
  EXPECT_TRUE(near(picture1.pixel(12, 15), 0xFF808080)) << hex(picture1.pixel(12, 15));
  EXPECT_TRUE(near(picture1.pixel(25, 15), 0xFF808080)) << hex(picture1.pixel(25, 15));
  EXPECT_TRUE(near(picture1.pixel(45, 15), 0xFF808080)) << "children too";
  // Picture pixel (0, 0) sits at output (10, 10); it is left transparent, so it shows the black
  // behind.
  EXPECT_TRUE(near(picture1.pixel(10, 10), kBlack)) << "transparent pixels stay transparent";

  grey->enabled = false;
  EXPECT_TRUE(near(scene.shot("fill_colour_off").pixel(12, 15), kGreen));
}

TEST(EffectsTest, MonochromeTurnsColoursToTheirLuma) {
  Scene scene(40, 40);
  auto* rectangle = make<Rectangle>(&scene.form);
  rectangle->setSize(40, 40);
  rectangle->fill.color = kRed;
  rectangle->stroke.kind = BrushKind::None;
  Image* image = addImage(rectangle, 20, 0, filled(20, 20, kGreen));
  // The effect is on the rectangle, so the green image inside it is greyed as well.
  make<MonochromeEffect>(rectangle);

  const Bitmap picture = scene.shot("monochrome");
  const AlphaColor shape = picture.pixel(5, 5);
  const AlphaColor drawn = picture.pixel(30, 10);
  EXPECT_EQ(redOf(shape), greenOf(shape));
  EXPECT_EQ(greenOf(shape), blueOf(shape));
  // 0.299 × 255 ≈ 76 for red and, below, 0.587 × 255 ≈ 150 for green are the luma weights these
  // expectations follow.
  EXPECT_NEAR(redOf(shape), 76, 2);  // luma of pure red
  EXPECT_EQ(redOf(drawn), blueOf(drawn));
  EXPECT_NEAR(greenOf(drawn), 150, 2);  // luma of pure green
  (void)image;
}

TEST(EffectsTest, PixelateDrawsTheSubtreeInSquareBlocks) {
  Scene scene(40, 40);
  auto* area = make<Layout>(&scene.form);
  area->setSize(40, 40);
  Image* image = addImage(area, 0, 0, checker(40, 40, kRed, kBlue));
  auto* pixelate = make<PixelateEffect>(area);
  // Four blocks across the 40-pixel area make each block 10 x 10 pixels, and each is checked to be
  // one colour throughout.
  pixelate->blockCount = 4;

  const Bitmap blocks = scene.shot("pixelate");
  for (int blockY = 0; blockY < 4; ++blockY) {
    for (int blockX = 0; blockX < 4; ++blockX) {
      const AlphaColor first = blocks.pixel(blockX * 10, blockY * 10);
      for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
          ASSERT_EQ(blocks.pixel(blockX * 10 + x, blockY * 10 + y), first)
              << "block (" << blockX << ", " << blockY << ") is not one colour";
        }
      }
    }
  }
  pixelate->enabled = false;
  const Bitmap plain = scene.shot("pixelate_off");
  // Drawn plainly, the checker's first two pixels differ, so the uniform blocks above came from
  // the effect.
  EXPECT_NE(plain.pixel(0, 0), plain.pixel(1, 0));
  (void)image;
}

TEST(EffectsTest, InnerGlowAddsItsColourOverThePicture) {
  Scene scene(40, 20);
  Image* image = addImage(&scene.form, 0, 0, filled(20, 20, 0xFF800000));
  auto* flash = make<InnerGlowEffect>(image);
  flash->glowColor = kWhite;
  // Half-opacity white over dark red: green rises from 0 to about 0x80, and red rises from 0x80
  // past 0xC0.
  flash->opacity = 0.5f;

  const Bitmap picture = scene.shot("inner_glow");
  const AlphaColor lit = picture.pixel(10, 10);
  EXPECT_GT(redOf(lit), 0xC0);
  EXPECT_NEAR(greenOf(lit), 0x80, 3);
  // (30, 10) lies right of the 20-pixel picture, where the glow adds nothing.
  EXPECT_TRUE(near(picture.pixel(30, 10), kBlack)) << "nothing outside the picture";
}

TEST(EffectsTest, GlowDrawsAHaloAroundTheControlOnlyWhileEnabled) {
  Scene scene(60, 60);
  Image* image = addImage(&scene.form, 20, 20, filled(20, 20, kBlue));
  auto* rectangle = make<Rectangle>(&scene.form);
  rectangle->setPosition(45, 45);
  rectangle->setSize(10, 10);
  rectangle->fill.color = kBlue;
  auto* halo = make<GlowEffect>(image);
  // The halo is fully opaque, the rectangle's glow keeps its default opacity, and only the halo is
  // disabled later.
  halo->glowColor = 0xFFFFD700;
  halo->opacity = 1;
  auto* frame = make<GlowEffect>(rectangle);
  frame->glowColor = 0xFFFFD700;

  const Bitmap lit = scene.shot("glow");
  // (18, 30) is two pixels left of the picture's edge at x 20, and (44, 50) is one pixel left of
  // the rectangle's edge at x 45.
  EXPECT_GT(redOf(lit.pixel(18, 30)), 40) << "halo just left of the picture";
  EXPECT_TRUE(near(lit.pixel(30, 30), kBlue)) << "the picture itself is drawn over its halo";
  EXPECT_TRUE(near(lit.pixel(2, 2), kBlack)) << "far away nothing";
  EXPECT_GT(redOf(lit.pixel(44, 50)), 20) << "halo beside the rectangle";

  halo->enabled = false;
  // With the halo off, (18, 30) is black again, since the rectangle's glow, still on, does not
  // reach that far.
  EXPECT_TRUE(near(scene.shot("glow_off").pixel(18, 30), kBlack));
}
