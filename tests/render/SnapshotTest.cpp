// Whole scenes drawn to pictures without a window: what is drawn where, and what is not.
#include <gtest/gtest.h>

#include "platform/scene/Effects.h"
#include "platform/scene/Text.h"
#include "platform/scene/Widgets.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

// One expected pixel: a label for the failure message, the pixel's position, and the colour it
// must match within near's default tolerance of 3 levels.
struct PixelCase {
  const char* what;
  int x;
  int y;
  AlphaColor expected;
};

// Checks every case rather than stopping at the first mismatch. Each failing case is reported with
// its label, position, actual colour and expected colour in hex.
void expectPixels(const Bitmap& picture, std::initializer_list<PixelCase> cases) {
  for (const PixelCase& c : cases) {
    EXPECT_TRUE(near(picture.pixel(c.x, c.y), c.expected))
        << c.what << " at (" << c.x << ", " << c.y << "): " << hex(picture.pixel(c.x, c.y))
        << " instead of " << hex(c.expected);
  }
}

}  // namespace

// A scene with one of each kind of element, checked pixel by pixel.
TEST(SnapshotTest, DrawsEachElementWhereItBelongs) {
  Scene scene(240, 160);

  auto* red = make<Rectangle>(&scene.form);
  red->setPosition(10, 10);
  red->setSize(40, 30);
  red->fill.color = kRed;
  red->stroke.kind = BrushKind::None;

  // Stretched 4 x 4 picture: each picture pixel becomes a 10 x 10 block, cut sharply.
  auto* stretched = make<Image>(&scene.form);
  stretched->setPosition(60, 10);
  stretched->setSize(40, 40);
  stretched->wrapMode = ImageWrapMode::Stretch;
  // Columns 0 and 1 of the 4 x 4 picture are green and columns 2 and 3 are blue. Stretched to 40
  // pixels, they cover x 60 to 79 in green and 80 to 99 in blue. The checks at 79 and 80 straddle
  // that boundary.
  stretched->setBitmap(halves(4, 4, kGreen, kBlue));

  // The same picture turned a quarter clockwise: its left half ends up on top.
  auto* turned = make<Image>(&scene.form);
  turned->setPosition(110, 10);
  turned->setSize(40, 40);
  turned->wrapMode = ImageWrapMode::Stretch;
  turned->setBitmap(halves(4, 4, kGreen, kBlue));
  turned->setRotationAngle(90);

  // A half-opaque layout: its white child is drawn at half strength over black.
  auto* faded = make<Layout>(&scene.form);
  faded->setPosition(160, 10);
  faded->setSize(40, 40);
  // White at opacity 0.5 over black gives 255 * 0.5, about 0x80 per channel, which is the colour
  // checked at (180, 30).
  faded->setOpacity(0.5f);
  auto* white = make<Rectangle>(faded);
  white->setSize(40, 40);
  white->fill.color = kWhite;
  white->stroke.kind = BrushKind::None;

  // A picture fill repeated from the rectangle's corner.
  auto* tiled = make<Rectangle>(&scene.form);
  tiled->setPosition(10, 60);
  tiled->setSize(45, 25);
  tiled->fill.kind = BrushKind::Bitmap;
  // Red falls where x + y is even. Tiled from (10, 60), pixel (10 + i, 60 + j) is red when i + j
  // is even. The far corner (54, 84) has i = 44 and j = 24, so it is red.
  tiled->fill.bitmap = checker(2, 2, kRed, kBlue);
  tiled->stroke.kind = BrushKind::None;

  // A hidden rectangle over the red one draws nothing.
  auto* hidden = make<Rectangle>(&scene.form);
  hidden->setPosition(10, 10);
  hidden->setSize(40, 30);
  hidden->fill.color = kGreen;
  // If this rectangle were drawn, the pixel checked at (30, 25) would be green instead of red.
  hidden->setVisible(false);

  const Bitmap picture = scene.shot("each_element");
  // The tiled rectangle spans x 10 to 54, so (56, 70) must show only the black form.
  expectPixels(picture, {
                            {"red rectangle", 30, 25, kRed},
                            {"outside the rectangle", 55, 25, kBlack},
                            {"stretched left half", 79, 30, kGreen},
                            {"stretched right half", 80, 30, kBlue},
                            {"turned: left half on top", 130, 15, kGreen},
                            {"turned: right half below", 130, 45, kBlue},
                            {"half-opaque white", 180, 30, 0xFF808080},
                            {"tile origin", 10, 60, kRed},
                            {"tile next column", 11, 60, kBlue},
                            {"tile next row", 10, 61, kBlue},
                            {"tile far corner", 54, 84, kRed},
                            {"after the tiles", 56, 70, kBlack},
                        });
}

TEST(SnapshotTest, LaterSiblingsCoverEarlierOnesUntilBroughtToFront) {
  Scene scene(60, 40);
  auto* first = make<Rectangle>(&scene.form);
  first->setSize(40, 30);
  first->fill.color = kRed;
  auto* second = make<Rectangle>(&scene.form);
  second->setPosition(20, 10);
  second->setSize(40, 30);
  second->fill.color = kBlue;

  // Both rectangles cover (30, 20): the first spans 0 to 39 by 0 to 29, and the second 20 to 59 by
  // 10 to 39. Its colour therefore shows which rectangle is on top.
  EXPECT_TRUE(near(scene.shot("z_order_before").pixel(30, 20), kBlue));
  // After this call the overlap must show the first rectangle's red.
  first->bringToFront();
  EXPECT_TRUE(near(scene.shot("z_order_after").pixel(30, 20), kRed));
}

// Scale pivots on the top-left corner and applies to the subtree; opacity multiplies down.
TEST(SnapshotTest, ScaleAndOpacityReachTheSubtree) {
  Scene scene(120, 80);
  auto* area = make<Layout>(&scene.form);
  area->setPosition(10, 10);
  area->setScale(2.5f, 2.5f);
  area->setOpacity(0.5f);
  auto* square = make<Rectangle>(area);
  square->setPosition(4, 4);
  square->setSize(8, 8);
  square->fill.color = kWhite;
  square->stroke.kind = BrushKind::None;
  square->setOpacity(0.5f);

  // The opacities multiply to 0.5 * 0.5 = 0.25. Over black, 255 * 0.25 is about 0x40 per channel.
  const Bitmap picture = scene.shot("scale_opacity");
  // The square covers 10 + 2.5 * (4 .. 12) = 20 .. 40 at a quarter of white.
  expectPixels(picture, {{"inside", 21, 21, 0xFF404040},
                         {"inside, far corner", 39, 39, 0xFF404040},
                         {"before", 19, 30, kBlack},
                         {"after", 41, 30, kBlack}});
}

TEST(SnapshotTest, LabelTextLandsInsideItsBoxInItsColour) {
  Scene scene(200, 60);
  auto* label = make<Label>(&scene.form);
  label->setPosition(20, 10);
  label->setSize(160, 30);
  label->setText("Tarvik 00:30");
  label->textSettings.family = "Halden Future";
  label->textSettings.size = 20;
  label->textSettings.fontColor = 0xFFFF0000;
  label->textSettings.horzAlign = TextAlign::Center;

  const Bitmap picture = scene.shot("label");
  int inside = 0;
  int outside = 0;
  // Scans the whole picture and counts each pixel with red of 128 or more as text. Such a pixel
  // must have little green, since the font colour has none. It also counts as inside only within
  // the label's box, 20 to 179 across and 10 to 39 down.
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const AlphaColor c = picture.pixel(x, y);
      if (redOf(c) < 128) continue;
      EXPECT_LT(greenOf(c), 40) << "text pixels keep the font colour";
      const bool inBox = x >= 20 && x < 180 && y >= 10 && y < 40;
      (inBox ? inside : outside)++;
    }
  }
  // Expects at least 100 text pixels inside the box and none outside it.
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST(SnapshotTest, RectanglesHaveRoundCornersStrokesAndGradients) {
  Scene scene(200, 60);
  auto* button = make<Rectangle>(&scene.form);
  button->setPosition(10, 10);
  button->setSize(80, 40);
  // With radius 10, the top-left corner arc is centred at (20, 20). Pixel (11, 11) lies about 12
  // from that centre, outside the arc, so it stays black.
  button->xRadius = button->yRadius = 10;
  button->fill.color = kBlue;
  button->stroke.color = kWhite;
  // A stroke 2 pixels thick puts white on the outermost row and column, which are checked at (50,
  // 10) and (10, 30).
  button->stroke.thickness = 2;

  auto* gradient = make<Rectangle>(&scene.form);
  gradient->setPosition(110, 10);
  gradient->setSize(80, 40);
  gradient->stroke.kind = BrushKind::None;
  gradient->fill.kind = BrushKind::Gradient;
  gradient->fill.gradient.start.color = 0xFF00008B;
  gradient->fill.gradient.stop.color = 0xFF1E90FF;  // top to bottom

  const Bitmap picture = scene.shot("rectangles");
  expectPixels(picture, {{"rounded corner left out", 11, 11, kBlack},
                         {"stroke on the top edge", 50, 10, kWhite},
                         {"stroke on the left edge", 10, 30, kWhite},
                         {"fill inside", 50, 30, kBlue},
                         {"gradient top", 150, 10, 0xFF00008B},
                         {"gradient bottom", 150, 49, 0xFF1D8DFF}});
  // Row 30 lies midway down the gradient's rows 10 to 49. Its blue must therefore lie strictly
  // between the start's 0x8B and the stop's 0xFF.
  const AlphaColor middle = picture.pixel(150, 30);
  EXPECT_GT(blueOf(middle), 0x8B);
  EXPECT_LT(blueOf(middle), 0xFF);
}

// A button draws its own face (fill, stroke, rounded corners) and then its text over it.
TEST(SnapshotTest, ButtonsDrawTheirFaceThenTheirText) {
  Scene scene(200, 60);
  auto* plain = make<Button>(&scene.form);
  plain->setPosition(10, 10);
  plain->setSize(80, 40);

  auto* styled = make<Button>(&scene.form);
  styled->setPosition(110, 10);
  styled->setSize(80, 40);
  styled->xRadius = styled->yRadius = 10;
  styled->stroke.kind = BrushKind::None;
  styled->fill.kind = BrushKind::Gradient;
  styled->fill.gradient.start.color = 0xFF00008B;
  styled->fill.gradient.stop.color = 0xFF1E90FF;  // top to bottom
  styled->setText("Ok");
  styled->textSettings.family = "Halden Future";
  styled->textSettings.size = 20;
  styled->textSettings.bold = true;
  styled->textSettings.fontColor = kWhite;

  const Bitmap picture = scene.shot("buttons");
  // The unstyled button is checked against kButtonFace inside and kButtonBorder on its top and
  // left edges. The styled one is checked for its rounded corner and its gradient ends, as the
  // plain rectangle was.
  expectPixels(picture, {{"default face", 50, 30, kButtonFace},
                         {"default border on the top edge", 50, 10, kButtonBorder},
                         {"default border on the left edge", 10, 30, kButtonBorder},
                         {"styled rounded corner left out", 111, 11, kBlack},
                         {"styled gradient top", 150, 10, 0xFF00008B},
                         {"styled gradient bottom", 150, 49, 0xFF1D8DFF}});
  // The styled gradient's red never exceeds 0x1E. Inside that button, only the white text can
  // reach red above 200.
  int textPixels = 0;
  for (int y = 10; y < 50; ++y) {
    for (int x = 110; x < 190; ++x) {
      if (redOf(picture.pixel(x, y)) > 200) ++textPixels;
    }
  }
  EXPECT_GT(textPixels, 20) << "the text is drawn over the gradient";
}
