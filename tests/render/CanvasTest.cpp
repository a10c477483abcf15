// Paint handlers: a canvas in the painted control's own units, run in z-order, guarded.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/Canvas.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

TEST(CanvasTest, DrawsEllipsesLinesAndPicturesInTheControlsScaledUnits) {
  Scene scene(100, 60);
  auto* layer = make<Layout>(&scene.form);
  layer->setPosition(10, 10);
  layer->setSize(40, 20);
  // Scale 2 makes one layer unit two output pixels, so the layer's 40 x 20 units cover pixels
  // 10..90 by 10..50.
  layer->setScale(2, 2);
  Bitmap white(4, 4);
  white.clear(kWhite);
  layer->onPaint = [&](Object*, Canvas& canvas, const RectF&) {
    canvas.fill.kind = BrushKind::Solid;
    canvas.fill.color = kWhite;
    // The ellipse's box, units 0..10, lands on pixels 10..30, so its centre (5, 5) is pixel (20,
    // 20), while pixel (11, 11), unit (0.5, 0.5), lies outside the curve.
    canvas.fillEllipse(RectF::fromXYWH(0, 0, 10, 10), 1);
    canvas.stroke.kind = BrushKind::Solid;
    canvas.stroke.color = kRed;
    canvas.stroke.thickness = 1;
    // A line at v = 15, one unit thick, becomes pixel row 40 and is about two pixels thick after
    // the scale, so row 43 is past it.
    canvas.drawLine({0, 15}, {20, 15}, 1);
    // The 4 x 4 picture is stretched into units 30..35 by 0..5, which are pixels 70..80 by 10..20.
    // At opacity 0.5, white over the black output gives the mid grey checked at (75, 15).
    canvas.drawBitmap(white, RectF::fromXYWH(0, 0, 4, 4), RectF::fromXYWH(30, 0, 5, 5), 0.5f,
                      false);
  };

  const Bitmap picture = scene.shot("canvas");
  // The layer maps (u, v) to (10 + 2u, 10 + 2v).
  EXPECT_TRUE(near(picture.pixel(20, 20), kWhite)) << "ellipse centre";
  EXPECT_TRUE(near(picture.pixel(11, 11), kBlack)) << "outside the ellipse, in its box corner";
  EXPECT_TRUE(near(picture.pixel(30, 40), kRed)) << "on the line";
  EXPECT_TRUE(near(picture.pixel(30, 43), kBlack)) << "past the line's thickness";
  EXPECT_TRUE(near(picture.pixel(75, 15), 0xFF808080)) << "picture at half opacity";
}

TEST(CanvasTest, ChildrenAreDrawnOverWhatTheParentPainted) {
  Scene scene(40, 40);
  auto* layer = make<Layout>(&scene.form);
  layer->setSize(40, 40);
  // The parent fills its whole paint area red before its child is drawn. The blue child covers
  // only x 0..20, so red shows only to the right of it.
  layer->onPaint = [](Object*, Canvas& canvas, const RectF& area) {
    canvas.fill.color = kRed;
    canvas.fillRect(area, 1);
  };
  auto* child = make<Rectangle>(layer);
  child->setSize(20, 40);
  child->fill.color = kBlue;
  child->stroke.kind = BrushKind::None;

  const Bitmap picture = scene.shot("canvas_order");
  EXPECT_TRUE(near(picture.pixel(10, 20), kBlue));
  EXPECT_TRUE(near(picture.pixel(30, 20), kRed));
}

TEST(CanvasTest, AFailingHandlerGoesThroughTheGuardAndDrawingGoesOn) {
  Scene scene(40, 40);
  auto* layer = make<Layout>(&scene.form);
  layer->setSize(40, 40);
  // The handler throws on every paint, and the guard set on the target's scene below catches it.
  layer->onPaint = [](Object*, Canvas&, const RectF&) { throw std::runtime_error("rain failed"); };
  auto* child = make<Rectangle>(layer);
  child->setSize(40, 40);
  child->fill.color = kBlue;
  child->stroke.kind = BrushKind::None;

  SoftwareTarget target(40, 40);
  std::vector<std::string> shown;
  // The guard is handed the paint as a callable and must run it itself. This one records the
  // message of anything thrown instead of letting it escape, so the walk goes on to the child.
  target.scene.setPaintGuard([&](const std::function<void()>& paint) {
    try {
      paint();
    } catch (const std::exception& e) {
      shown.emplace_back(e.what());
    }
  });
  // The child still covers (20, 20) in blue, and exactly one failure was recorded, carrying the
  // thrown text.
  EXPECT_TRUE(near(target.draw(scene.form, 20, 20), kBlue));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "rain failed");
}

TEST(CanvasTest, AHandlerMayFreeItsOwnChildrenWhileDrawn) {
  Scene scene(40, 40);
  auto* layer = make<Layout>(&scene.form);
  layer->setSize(40, 40);
  auto* doomed = make<Rectangle>(layer);
  doomed->setSize(40, 40);
  doomed->fill.color = kRed;
  // Nulling the captured pointer after destroy() keeps a later paint of the layer from freeing the
  // child twice.
  layer->onPaint = [&](Object*, Canvas&, const RectF&) {
    if (doomed != nullptr) {
      doomed->destroy();
      doomed = nullptr;
    }
  };
  // The red child freed during its parent's paint is not drawn, so the centre stays the black of
  // the empty output.
  EXPECT_TRUE(near(scene.shot("canvas_free").pixel(20, 20), kBlack));
}

// A handler deep in the tree frees a control its ancestors have yet to draw: the walks in
// progress skip it and go on with the rest, which is still drawn.
TEST(CanvasTest, AHandlerMayFreeControlsItsAncestorsHaveYetToDraw) {
  Scene scene(40, 40);
  auto* layer = make<Layout>(&scene.form);
  layer->setSize(40, 40);
  auto* painter = make<Layout>(layer);
  painter->setSize(10, 10);
  auto* doomed = make<Rectangle>(layer);
  doomed->setSize(40, 20);
  doomed->fill.color = kRed;
  auto* kept = make<Rectangle>(&scene.form);
  kept->setPosition(0, 20);
  kept->setSize(40, 20);
  kept->fill.color = kWhite;
  // The painter comes before its sibling doomed, so freeing doomed here removes a control that the
  // layer's walk has still to reach.
  painter->onPaint = [&](Object*, Canvas&, const RectF&) {
    if (doomed != nullptr) {
      doomed->destroy();
      doomed = nullptr;
    }
  };
  SoftwareTarget target(40, 40);
  // (20, 10) lies inside doomed's rectangle, 0..40 by 0..20, so black there shows that doomed was
  // skipped.
  EXPECT_TRUE(near(target.draw(scene.form, 20, 10), kBlack)) << "the freed one is not drawn";
  EXPECT_EQ(doomed, nullptr);
  // The surface is read directly. The pitch is used as a byte stride per row, so row 30 starts 30
  // pitches in, and 32-bit entry 20 is x = 20, inside kept's rows 20..40.
  const auto* rows = static_cast<const std::uint8_t*>(target.surface->pixels);
  const AlphaColor below =
      reinterpret_cast<const std::uint32_t*>(rows + 30 * target.surface->pitch)[20];
  EXPECT_TRUE(near(below, kWhite)) << "what follows it is, in the same frame";
}

// A handler's shapes are handed over together, yet each still blends over what the handler drew
// before it, pictures included: translucent red, an opaque picture over its left part, then
// translucent green over both, with a picture drawn last over the green.
TEST(CanvasTest, ShapesAndPicturesOfAHandlerKeepTheirOrder) {
  Scene scene(60, 20);
  auto* layer = make<Layout>(&scene.form);
  layer->setSize(60, 20);
  Bitmap blue(4, 4);
  blue.clear(kBlue);
  Bitmap white(4, 4);
  white.clear(kWhite);
  layer->onPaint = [&](Object*, Canvas& canvas, const RectF&) {
    canvas.fill.kind = BrushKind::Solid;
    canvas.fill.color = 0x80FF0000;
    // Red at alpha 0x80 over black leaves red near 0x80 across x 0..40.
    canvas.fillRect(RectF::fromXYWH(0, 0, 40, 20), 1);
    canvas.drawBitmap(blue, RectF::fromXYWH(0, 0, 4, 4), RectF::fromXYWH(0, 0, 10, 20), 1, false);
    canvas.fill.color = 0x8000FF00;
    // Green at alpha 0x80 spans x 5..50. Over the blue picture it gives about half green and half
    // blue (0xFF007F80 at x 7). Over the red it halves red to 0x40 and adds green 0x80 (0xFF408000
    // at x 20). Over black it gives green 0x80 alone.
    canvas.fillRect(RectF::fromXYWH(5, 0, 45, 20), 1);
    // This second green overlaps the first on x 45..50, lifting green from 0x80 to about 0x80 +
    // 0x7F / 2 = 0xBF at x 47.
    canvas.fillRect(RectF::fromXYWH(45, 0, 10, 20), 1);
    // Drawn last, the opaque white picture on x 52..60 must hide the green beneath it, so it
    // cannot be drawn ahead of the shapes.
    canvas.drawBitmap(white, RectF::fromXYWH(0, 0, 4, 4), RectF::fromXYWH(52, 0, 8, 20), 1, false);
  };
  const Bitmap picture = scene.shot("canvas_batch_order");
  const struct {
    int x;
    AlphaColor expected;
    const char* what;
  } cases[] = {{2, kBlue, "the picture over the red"},
               {7, 0xFF007F80, "green over the picture"},
               {20, 0xFF408000, "green over red over black"},
               {42, 0xFF008000, "green over black"},
               {47, 0xFF00BF00, "green over green"},
               {53, kWhite, "the last picture over the green"},
               {58, kWhite, "the last picture alone"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(near(picture.pixel(c.x, 10), c.expected))
        << c.what << ": " << hex(picture.pixel(c.x, 10));
  }
}

TEST(CanvasTest, AHandlerKnowsWhichOfItsUnitsShow) {
  Scene scene(100, 60);
  auto* layer = make<Layout>(&scene.form);
  layer->setPosition(10, 10);
  layer->setSize(400, 400);
  layer->setScale(2, 2);
  RectF visible;
  // visibleArea() is read as left, top, right, bottom in layer units: (0 - 10) / 2 = -5 on both
  // axes, (100 - 10) / 2 = 45 and (60 - 10) / 2 = 25.
  layer->onPaint = [&](Object*, Canvas& canvas, const RectF&) { visible = canvas.visibleArea(); };
  scene.shot("canvas_visible");
  // The layer maps (u, v) to (10 + 2u, 10 + 2v): the output's 100 x 60 pixels are these units.
  EXPECT_EQ(visible, (RectF{-5, -5, 45, 25}));
  EXPECT_EQ(NullCanvas().visibleArea().width(), 0) << "a canvas that draws nothing shows none";
}
