// Drawing only what shows: large pictures in pieces land pixel for pixel, partly out of the
// window; what an opaque picture or fill over the window hides is drawn only in the border it
// leaves; pictures out of view are skipped unless something of theirs reaches into it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/Effects.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

// A picture whose every opaque pixel tells where it comes from, with a see-through block that
// spans whole pieces and more.
Bitmap coordinatePicture(int width, int height, const RectI& hole) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inHole =
          x >= hole.x && x < hole.x + hole.width && y >= hole.y && y < hole.y + hole.height;
      if (!inHole) picture.setPixel(x, y, 0xFF000000u | (static_cast<unsigned>(x) << 8) | y);
    }
  }
  return picture;
}

}  // namespace

// Each output pixel shows the picture pixel under its centre, give or take the rounding of the
// picture's place to whole pixels: no seam between pieces, no piece out of place, no squeeze
// where the window cuts the picture, and the background where the picture is see-through.
TEST(VisibilityTest, ALargeScaledPictureLandsPixelForPixelAcrossItsPieces) {
  constexpr float kScale = 2.5f;
  constexpr float kLeft = -37.3f;
  constexpr float kTop = 10.6f;
  const Bitmap picture = coordinatePicture(400, 150, RectI{130, 40, 300, 60});
  Scene scene(300, 200);
  auto* image = make<Image>(&scene.form);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setPosition(kLeft, kTop);
  image->setSize(400 * kScale, 150 * kScale);
  image->setBitmap(picture);

  const Bitmap shot = scene.shot("visibility-pieces");
  ASSERT_EQ(shot.width(), 300);
  int wrong = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      // The picture pixels within half an output pixel of this pixel's centre.
      const float u = (static_cast<float>(x) + 0.5f - kLeft) / kScale;
      const float v = (static_cast<float>(y) + 0.5f - kTop) / kScale;
      const float reach = 0.5f / kScale;
      bool matches = false;
      for (const float du : {-reach, reach}) {
        for (const float dv : {-reach, reach}) {
          const AlphaColor under = picture.pixel(static_cast<int>(std::floor(u + du)),
                                                 static_cast<int>(std::floor(v + dv)));
          matches = matches || shot.pixel(x, y) == (alphaOf(under) == 0 ? kBlack : under);
        }
      }
      if (!matches && ++wrong <= 5) {
        ADD_FAILURE() << "(" << x << ", " << y << ") shows " << hex(shot.pixel(x, y));
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A see-through picture of several pieces scaled by awkward factors covers its place exactly
// once: a gap between two pieces would show the black background, an overlap would blend the
// picture twice there. Outside its place, nothing.
TEST(VisibilityTest, PiecesOfAScaledPictureMeetWithoutGapOrOverlap) {
  struct Case {
    const char* what;
    int pictureWidth, pictureHeight;
    RectF place;
  };
  const Case cases[] = {
      {"a tall picture down to 600 high", 30, 1080, RectF::fromXYWH(0, 0, 30, 600)},
      {"shrunk to odd sizes, off whole pixels", 300, 1080, RectF::fromXYWH(1.3f, 2.7f, 217, 577)},
      {"enlarged by awkward factors", 300, 260, RectF::fromXYWH(0.4f, 0.3f, 431, 389)},
  };
  constexpr AlphaColor kHalfWhite = 0x80FFFFFF;
  constexpr AlphaColor kOnceOverBlack = 0xFF808080;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene(std::ceil(c.place.right) + 4, std::ceil(c.place.bottom) + 4);
    auto* image = make<Image>(&scene.form);
    image->wrapMode = ImageWrapMode::Stretch;
    image->setPosition(c.place.left, c.place.top);
    image->setSize(c.place.width(), c.place.height());
    image->setBitmap(halves(c.pictureWidth, c.pictureHeight, kHalfWhite, kHalfWhite));

    const Bitmap shot = scene.shot("visibility-seams");
    const auto inside = [](int at, float from, float to) {
      return at >= std::lround(from) && at < std::lround(to);
    };
    int wrong = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const bool placed =
            inside(x, c.place.left, c.place.right) && inside(y, c.place.top, c.place.bottom);
        const AlphaColor pixel = shot.pixel(x, y);
        if (!near(pixel, placed ? kOnceOverBlack : kBlack, 2) && ++wrong <= 5) {
          ADD_FAILURE() << "(" << x << ", " << y << ") shows " << hex(pixel);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A play area scaled 2.5 times holds a sky layer: an opaque tiled picture inside a transparent
// one-unit stroke, so that it leaves a border of a pixel or two around the window. Whatever is
// drawn before it shows in that border only; what comes after it shows on top.
TEST(VisibilityTest, AnOpaqueSkyHidesWhatIsBeneathButItsBorder) {
  struct Case {
    const char* what;
    bool groundBeneath;  // an opaque green rectangle over the window, before the sky
    float skyOpacity;
    AlphaColor border;
    AlphaColor middle;
  };
  const Case cases[] = {
      {"the form's own background in the border", false, 1.0f, kRed, kBlue},
      {"what lies beneath in the border", true, 1.0f, kGreen, kBlue},
      {"a faded sky hides nothing", true, 0.5f, kGreen, 0xFF008080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene(100, 60);
    scene.form.fill = kRed;
    if (c.groundBeneath) {
      auto* ground = make<Rectangle>(&scene.form);
      ground->setSize(100, 60);
      ground->fill.color = kGreen;
      ground->stroke.kind = BrushKind::None;
    }
    auto* playArea = make<Layout>(&scene.form);
    playArea->setScale(2.5f, 2.5f);
    playArea->setSize(40, 24);
    auto* sky = make<Rectangle>(playArea);
    sky->setSize(40, 24);
    sky->setOpacity(c.skyOpacity);
    sky->fill.kind = BrushKind::Bitmap;
    sky->fill.bitmapWrap = BitmapWrapMode::Tile;
    sky->fill.bitmap = halves(8, 8, kBlue, kBlue);
    sky->stroke.color = 0x00000000;
    auto* sun = make<Rectangle>(&scene.form);
    sun->setPosition(70, 10);
    sun->setSize(10, 10);
    sun->fill.color = kWhite;
    sun->stroke.kind = BrushKind::None;

    SoftwareTarget target(100, 60);
    EXPECT_TRUE(near(target.draw(scene.form, 0, 0), c.border, 4))
        << hex(target.draw(scene.form, 0, 0));
    EXPECT_TRUE(near(target.draw(scene.form, 99, 59), c.border, 4));
    EXPECT_TRUE(near(target.draw(scene.form, 40, 30), c.middle, 4))
        << hex(target.draw(scene.form, 40, 30));
    EXPECT_TRUE(near(target.draw(scene.form, 75, 15), kWhite));
  }
}

// A gradient fill over the whole window hides what lies beneath only when nothing of it lets the
// beneath show: both stops opaque and the fill at full opacity. Beneath lies a green picture
// (drawn from its own texture); where the fill hides it, the picture is not even uploaded, and
// where it does not, the picture shows through the fill's stop colour.
TEST(VisibilityTest, AGradientHidesWhatIsBeneathOnlyWhenWhollyOpaque) {
  struct Case {
    const char* what;
    GradientStyle style;
    AlphaColor stop;
    float opacity;
    bool hides;
  };
  const Case cases[] = {
      {"an opaque linear fill", GradientStyle::Linear, kWhite, 1.0f, true},
      {"an opaque radial fill", GradientStyle::Radial, kWhite, 1.0f, true},
      {"a linear fill with a see-through stop", GradientStyle::Linear, 0x80FFFFFF, 1.0f, false},
      {"a radial fill with a see-through stop", GradientStyle::Radial, 0x80FFFFFF, 1.0f, false},
      {"a faded opaque radial fill", GradientStyle::Radial, kWhite, 0.5f, false},
  };
  constexpr AlphaColor kShowingThrough = 0xFF80FF80;  // half white over green
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene(100, 60);
    auto* ground = make<Rectangle>(&scene.form);
    ground->setSize(100, 60);
    ground->fill.kind = BrushKind::Bitmap;
    ground->fill.bitmapWrap = BitmapWrapMode::TileOriginal;
    ground->fill.bitmap = halves(100, 60, kGreen, kGreen);
    ground->stroke.kind = BrushKind::None;
    auto* background = make<Rectangle>(&scene.form);
    background->setSize(100, 60);
    background->setOpacity(c.opacity);
    background->fill.kind = BrushKind::Gradient;
    background->fill.gradient.style = c.style;
    background->fill.gradient.start.color = kBlue;
    background->fill.gradient.stop.color = c.stop;
    background->stroke.kind = BrushKind::None;

    SoftwareTarget target(100, 60);
    // Where the stop colour lies: the bottom row across, the corners of a radial fill.
    const AlphaColor atStop = target.draw(scene.form, 0, 59);
    EXPECT_EQ(target.scene.textures().size(), c.hides ? 0u : 1u);
    EXPECT_TRUE(near(atStop, c.hides ? kWhite : kShowingThrough, 6)) << hex(atStop);
  }
}

// A picture wholly out of view is not even uploaded; one whose glow reaches into view is drawn.
TEST(VisibilityTest, PicturesOutOfViewAreSkippedUnlessTheirGlowShows) {
  Scene scene(60, 60);
  auto* away = make<Image>(&scene.form);
  away->setPosition(200, 10);
  away->setSize(20, 20);
  away->wrapMode = ImageWrapMode::Stretch;
  away->setBitmap(halves(4, 4, kRed, kRed));

  SoftwareTarget target(60, 60);
  target.draw(scene.form, 0, 0);
  EXPECT_EQ(target.scene.textures().size(), 0u);

  // Just past the right edge, with a glow that spreads back over it.
  away->setPosition(61, 20);
  auto* glow = make<GlowEffect>(away);
  glow->glowColor = kWhite;
  EXPECT_GT(redOf(target.draw(scene.form, 59, 30)), 0) << "the glow reaches into view";
  glow->enabled = false;
  EXPECT_EQ(target.draw(scene.form, 59, 30), kBlack);
}
