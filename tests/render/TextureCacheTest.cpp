// Pictures are uploaded once and uploaded again when they change.
#include <gtest/gtest.h>

#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

TEST(TextureCacheTest, AChangedPictureIsDrawnWithItsNewPixels) {
  Scene scene(20, 20);
  auto* image = make<Image>(&scene.form);
  image->setSize(20, 20);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setBitmap(halves(2, 2, kRed, kRed));

  SoftwareTarget target(20, 20);
  EXPECT_TRUE(near(target.draw(scene.form, 5, 5), kRed));
  EXPECT_EQ(target.scene.textures().size(), 1u);

  image->bitmap().setPixel(0, 0, kBlue);  // the same picture, changed in place
  EXPECT_TRUE(near(target.draw(scene.form, 5, 5), kBlue));

  image->setBitmap(halves(2, 2, kGreen, kGreen));  // another picture of the same size
  EXPECT_TRUE(near(target.draw(scene.form, 5, 5), kGreen));
}

TEST(TextureCacheTest, VariantsKeepAlphaAndShape) {
  Bitmap picture = halves(4, 2, 0xFF336699, 0x80FF0000);
  const Bitmap silhouette = render::makeVariant(picture, render::TextureVariant::Silhouette);
  EXPECT_EQ(silhouette.pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(silhouette.pixel(3, 0), 0x80FFFFFFu);

  const Bitmap grey = render::makeVariant(picture, render::TextureVariant::Grey);
  EXPECT_EQ(alphaOf(grey.pixel(3, 1)), 0x80);
  EXPECT_EQ(redOf(grey.pixel(0, 0)), blueOf(grey.pixel(0, 0)));

  const Bitmap halo = render::makeVariant(picture, render::TextureVariant::Halo);
  EXPECT_EQ(halo.width(), 4 + 2 * render::kHaloPadding);
  EXPECT_GT(alphaOf(halo.pixel(render::kHaloPadding - 1, render::kHaloPadding)), 0)
      << "the halo spreads past the picture's edge";

  int across = 0;
  int down = 0;
  const Bitmap block =
      render::makeVariant(picture, render::TextureVariant::TileBlock, &across, &down);
  EXPECT_EQ(block.width(), 4 * across);
  EXPECT_GE(block.width(), render::kTileBlockSize);
  EXPECT_EQ(block.pixel(4, 0), picture.pixel(0, 0)) << "copies follow each other";
}
