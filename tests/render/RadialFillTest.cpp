// Radial gradient fills of plain rectangles are painted into a layer a software renderer keeps
// while their size and colours hold: they must look like the triangle fan a driver shades, place
// every pixel at its own distance from the middle, and follow the gradient's colours from frame
// to frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/RadialFill.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

constexpr int kSide = 120;
constexpr int kMargin = 10;

Rectangle* radialSquare(Control* parent, AlphaColor centre, AlphaColor rim) {
  auto* square = make<Rectangle>(parent);
  square->setPosition(kMargin, kMargin);
  square->setSize(kSide, kSide);
  square->stroke.kind = BrushKind::None;
  square->fill.kind = BrushKind::Gradient;
  square->fill.gradient.style = GradientStyle::Radial;
  square->fill.gradient.start.color = centre;
  square->fill.gradient.stop.color = rim;
  return square;
}

int largestDifference(AlphaColor a, AlphaColor b) {
  return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                   std::abs(blueOf(a) - blueOf(b))});
}

}  // namespace

// A square turned a quarter turn is drawn as a triangle fan; unturned, from the painted layer.
// Both must show the same fill, pixel for pixel within a few levels.
TEST(RadialFillTest, RunsLookLikeTheTriangleFan) {
  constexpr AlphaColor kCentre = 0xFF266D98;
  constexpr AlphaColor kRim = 0xFF0A0A10;
  Scene picture(kSide + 2 * kMargin, kSide + 2 * kMargin);
  radialSquare(&picture.form, kCentre, kRim);
  Scene fan(kSide + 2 * kMargin, kSide + 2 * kMargin);
  radialSquare(&fan.form, kCentre, kRim)->setRotationAngle(90);

  const Bitmap fromPicture = picture.shot("radial_picture");
  const Bitmap fromFan = fan.shot("radial_fan");
  int worst = 0;
  // The outermost ring is left out: there the fan's edges are rasterised on their own rule.
  for (int y = kMargin + 1; y < kMargin + kSide - 1; ++y) {
    for (int x = kMargin + 1; x < kMargin + kSide - 1; ++x) {
      worst = std::max(worst, largestDifference(fromPicture.pixel(x, y), fromFan.pixel(x, y)));
    }
  }
  EXPECT_LE(worst, 4);
  EXPECT_TRUE(near(fromPicture.pixel(kMargin + kSide / 2, kMargin + kSide / 2), kCentre, 4))
      << hex(fromPicture.pixel(kMargin + kSide / 2, kMargin + kSide / 2));
  EXPECT_TRUE(near(fromPicture.pixel(kMargin, kMargin + kSide / 2), kRim, 4));
  EXPECT_EQ(fromPicture.pixel(kMargin - 1, kMargin + kSide / 2), kBlack) << "outside the square";
}

// The same renderer draws frame after frame while the colours change (as an animation changes
// them): each frame shows the colours of that frame, including a return to earlier ones, and a
// faded parent's opacity.
TEST(RadialFillTest, RunsFollowTheGradientsColours) {
  Form form;
  form.setClientSize(kSide + 2 * kMargin, kSide + 2 * kMargin);
  form.fill = kBlack;
  auto* layer = make<Layout>(&form);
  layer->setSize(kSide + 2 * kMargin, kSide + 2 * kMargin);
  Rectangle* square = radialSquare(layer, kRed, kBlack);
  SoftwareTarget target(kSide + 2 * kMargin, kSide + 2 * kMargin);
  const int middle = kMargin + kSide / 2;

  struct Frame {
    const char* what;
    AlphaColor centre;
    AlphaColor rim;
    float opacity;
    AlphaColor expectedMiddle;
    AlphaColor expectedEdge;
  };
  const Frame frames[] = {
      {"first colours", kRed, kBlack, 1, kRed, kBlack},
      {"centre changed", kGreen, kBlack, 1, kGreen, kBlack},
      {"rim changed", kGreen, kBlue, 1, kGreen, kBlue},
      {"back to the first", kRed, kBlack, 1, kRed, kBlack},
      {"half faded", kWhite, kWhite, 0.5f, 0xFF808080, 0xFF808080},
  };
  for (const Frame& frame : frames) {
    SCOPED_TRACE(frame.what);
    square->fill.gradient.start.color = frame.centre;
    square->fill.gradient.stop.color = frame.rim;
    layer->setOpacity(frame.opacity);
    const AlphaColor atMiddle = target.draw(form, middle, middle);
    EXPECT_TRUE(near(atMiddle, frame.expectedMiddle, 4)) << hex(atMiddle);
    const AlphaColor atEdge = target.draw(form, kMargin, middle);
    EXPECT_TRUE(near(atEdge, frame.expectedEdge, 8)) << hex(atEdge);
  }
}

// Every pixel of the fill is painted with a colour between the two colours by the larger of the
// pixel's distances from the middle across and down, for even, odd, flat and tall rectangles;
// nothing is painted beyond the rectangle's rows and columns.
TEST(RadialFillTest, EachPixelIsPlacedByItsDistanceFromTheMiddle) {
  constexpr AlphaColor kCentre = 0xFF266D98;
  constexpr AlphaColor kRim = 0x800A0A10;
  constexpr AlphaColor kUnpainted = 0;  // both colours are more opaque than this
  constexpr int kSpare = 3;             // columns after each row and rows after the last
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1, 1}, Size{2, 1}, Size{1, 7}, Size{7, 3}, Size{64, 64},
                          Size{65, 40}, Size{1000, 576}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const int pitch = size.width + kSpare;
    std::vector<AlphaColor> pixels(static_cast<std::size_t>(pitch) * (size.height + kSpare),
                                   kUnpainted);
    render::paintRadialFill(size.width, size.height, kCentre, kRim, pixels.data(), pitch);
    int wrong = 0;
    int spilled = 0;
    for (int y = 0; y < size.height + kSpare; ++y) {
      const float down = std::abs(y + 0.5f - size.height / 2.0f) / (size.height / 2.0f);
      for (int x = 0; x < pitch; ++x) {
        const AlphaColor painted = pixels[static_cast<std::size_t>(y) * pitch + x];
        if (x >= size.width || y >= size.height) {
          if (painted != kUnpainted) ++spilled;
          continue;
        }
        const float across = std::abs(x + 0.5f - size.width / 2.0f) / (size.width / 2.0f);
        const float t = std::max(across, down);
        const auto channel = [t](int from, int to) {
          return static_cast<int>(std::lround(from + (to - from) * t));
        };
        const AlphaColor expected = makeColor(
            channel(alphaOf(kCentre), alphaOf(kRim)), channel(redOf(kCentre), redOf(kRim)),
            channel(greenOf(kCentre), greenOf(kRim)), channel(blueOf(kCentre), blueOf(kRim)));
        if (painted == kUnpainted || !near(painted, expected, 1)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(spilled, 0);
  }
}
