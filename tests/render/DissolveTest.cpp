// The dissolve transition: the mixed picture by progress and seed, and the effect drawn by the
// software renderer on a picture-filled rectangle.
#include <gtest/gtest.h>

#include "platform/render/Dissolve.h"
#include "platform/scene/Effects.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;
using platform::render::dissolvePicture;
using platform::render::kDissolveGrain;

namespace {

Bitmap filled(int width, int height, AlphaColor color) {
  Bitmap picture(width, height);
  picture.clear(color);
  return picture;
}

// The share of pixels of `mixed` that show the target colour.
double shareOf(const Bitmap& mixed, AlphaColor color) {
  int count = 0;
  for (int y = 0; y < mixed.height(); ++y)
    for (int x = 0; x < mixed.width(); ++x) count += mixed.pixel(x, y) == color ? 1 : 0;
  return static_cast<double>(count) / (mixed.width() * mixed.height());
}

}  // namespace

TEST(DissolveTest, ProgressMovesFromTheBaseToTheTargetInGrowingScatteredGrains) {
  // The target's pixels are only red or blue, so every non-black pixel of the mix comes from the
  // target. One minus the black share therefore measures how far the mix has switched.
  const Bitmap base = filled(4, 4, kBlack);
  const Bitmap target = halves(8, 8, kRed, kBlue);
  struct Cas {
    float progress;
    double low, high;  // share of the target's pixels
  };
  // Progress runs 0 to 100. The middle steps allow 5 points either side, while 0 and 100 must be
  // exact.
  for (const Cas cas :
       {Cas{0, 0, 0}, Cas{25, 0.2, 0.3}, Cas{50, 0.45, 0.55}, Cas{75, 0.7, 0.8}, Cas{100, 1, 1}}) {
    // Both pictures are smaller than the 120 x 80 output, and the seed 0.3 stays fixed across the
    // steps.
    const Bitmap mixed = dissolvePicture(base, target, 120, 80, cas.progress, 0.3f);
    ASSERT_EQ(mixed.width(), 120);
    ASSERT_EQ(mixed.height(), 80);
    const double share = 1 - shareOf(mixed, kBlack);
    EXPECT_GE(share, cas.low) << "progress " << cas.progress;
    EXPECT_LE(share, cas.high) << "progress " << cas.progress;
  }
  // Both pictures are stretched: at 100 the target shows whole, red left and blue right.
  const Bitmap whole = dissolvePicture(base, target, 120, 80, 100, 0.3f);
  EXPECT_EQ(whole.pixel(10, 40), kRed);
  EXPECT_EQ(whole.pixel(110, 40), kBlue);
  // A grain that has switched stays switched as the progress grows.
  const Bitmap earlier = dissolvePicture(base, target, 120, 80, 40, 0.3f);
  const Bitmap later = dissolvePicture(base, target, 120, 80, 60, 0.3f);
  // Every pixel that is not black at 40 must still not be black at 60, so the switched set only
  // grows.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      if (earlier.pixel(x, y) != kBlack) {
        ASSERT_NE(later.pixel(x, y), kBlack) << x << "," << y;
      }
    }
  }
}

TEST(DissolveTest, TheSeedChoosesThePatternAndTheSameSeedGivesTheSameOne) {
  const Bitmap base = filled(2, 2, kBlack);
  const Bitmap target = filled(2, 2, kWhite);
  const Bitmap first = dissolvePicture(base, target, 64, 64, 50, 0.3f);
  const Bitmap again = dissolvePicture(base, target, 64, 64, 50, 0.3f);
  // A different seed must change more than a quarter of the 4096 pixels, 64 * 64 / 4 = 1024. For
  // each grain, its first pixel is then compared with its opposite corner, which catches a grain
  // split between base and target.
  const Bitmap other = dissolvePicture(base, target, 64, 64, 50, 0.71f);
  int differences = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      ASSERT_EQ(first.pixel(x, y), again.pixel(x, y));
      differences += first.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    }
  EXPECT_GT(differences, 64 * 64 / 4);
  // Grains are whole: the pixels of one grain switch together.
  for (int y = 0; y < 64; y += kDissolveGrain)
    for (int x = 0; x < 64; x += kDissolveGrain)
      ASSERT_EQ(first.pixel(x, y), first.pixel(x + kDissolveGrain - 1, y + kDissolveGrain - 1));
}

TEST(DissolveTest, AMissingPictureCountsAsTransparentAndNoSizeGivesNothing) {
  const Bitmap target = filled(3, 3, kRed);
  const Bitmap mixed = dissolvePicture(Bitmap(), target, 16, 16, 50, 0.3f);
  // The empty base counts as 0x00000000. At 50 its pixels form over 0.3 of the mix, and together
  // with the red ones they make up all of it.
  const double transparent = shareOf(mixed, 0x00000000);
  EXPECT_GT(transparent, 0.3);
  EXPECT_NEAR(transparent + shareOf(mixed, kRed), 1.0, 1e-9);
  // A zero width yields an empty picture.
  EXPECT_TRUE(dissolvePicture(target, target, 0, 10, 50, 0.3f).isEmpty());
}

TEST(DissolveTest, TheSoftwareRendererDrawsAPictureFillDissolvingIntoItsTarget) {
  Scene scene(100, 60);
  auto* rectangle = make<Rectangle>(&scene.form);
  rectangle->setPosition(10, 10);
  rectangle->setSize(80, 40);
  rectangle->stroke.kind = BrushKind::None;
  rectangle->fill.kind = BrushKind::Bitmap;
  rectangle->fill.bitmapWrap = BitmapWrapMode::TileStretch;
  rectangle->fill.bitmap = filled(10, 10, kBlack);
  // The effect is given a white target, while the black picture fill stays the base.
  auto* dissolve = make<DissolveTransitionEffect>(rectangle);
  dissolve->target = filled(20, 20, kWhite);

  // Counts white pixels only inside the rectangle, pixels 10..90 by 10..50, out of its 80 * 40 =
  // 3200.
  const auto whiteShare = [](const Bitmap& shot) {
    int white = 0;
    for (int y = 10; y < 50; ++y)
      for (int x = 10; x < 90; ++x) white += near(shot.pixel(x, y), kWhite) ? 1 : 0;
    return white / (80.0 * 40.0);
  };
  EXPECT_EQ(whiteShare(scene.shot("dissolve_0")), 0);
  dissolve->progress = 50;
  const double half = whiteShare(scene.shot("dissolve_50"));
  EXPECT_GT(half, 0.4);
  EXPECT_LT(half, 0.6);
  dissolve->progress = 100;
  EXPECT_EQ(whiteShare(scene.shot("dissolve_100")), 1);
  // With the effect disabled, the rectangle shows its black fill even though progress is still
  // 100.
  dissolve->enabled = false;
  EXPECT_EQ(whiteShare(scene.shot("dissolve_off")), 0) << "disabled: the plain fill";
}
