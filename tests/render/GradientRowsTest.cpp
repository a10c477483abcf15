// A gradient down an unrotated shape is filled row by row; it must look like the triangle mesh
// that draws every other gradient, rounded corners included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 60;
constexpr int kMargin = 10;

Bitmap button(float stopX, const char* name) {
  Scene scene(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
  auto* face = make<Rectangle>(&scene.form);
  face->setPosition(kMargin, kMargin);
  face->setSize(kWidth, kHeight);
  face->xRadius = face->yRadius = 12;
  face->stroke.kind = BrushKind::None;
  face->fill.kind = BrushKind::Gradient;
  face->fill.gradient.start.color = 0xFF03739E;
  face->fill.gradient.stop.color = 0xFF2CA5BE;
  face->fill.gradient.stopPoint = {stopX, 1};
  return scene.shot(name);
}

}  // namespace

TEST(GradientRowsTest, RowsLookLikeTheMesh) {
  const Bitmap rows = button(0, "gradient_rows");
  // Leaning the gradient by a hair leaves the row fill to the mesh.
  const Bitmap mesh = button(0.0001f, "gradient_mesh");
  int differing = 0;
  int worst = 0;
  for (int y = 0; y < kHeight + 2 * kMargin; ++y) {
    for (int x = 0; x < kWidth + 2 * kMargin; ++x) {
      const AlphaColor a = rows.pixel(x, y);
      const AlphaColor b = mesh.pixel(x, y);
      const int difference =
          std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                    std::abs(blueOf(a) - blueOf(b))});
      if (difference > 4) ++differing;  // an edge pixel either rule may take
      worst = std::max(worst, (a == kBlack) == (b == kBlack) ? difference : 0);
    }
  }
  EXPECT_LE(worst, 4) << "inside the shape the colours match";
  EXPECT_LE(differing, kWidth / 4) << "the outlines match but for a few edge pixels";
  EXPECT_EQ(rows.pixel(kMargin, kMargin), kBlack) << "the rounded corner is left out";
  EXPECT_TRUE(near(rows.pixel(kMargin + kWidth / 2, kMargin), 0xFF03739E, 3));
}
