// The flow layout's placement and the gradient animation's colours.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/FlowLayout.h"
#include "platform/scene/GradientAnimation.h"
#include "platform/scene/Shapes.h"

using namespace platform;

namespace {

Rectangle* box(FlowLayout& parent, float width, float height) {
  auto* r = make<Rectangle>(&parent);
  r->setSize(width, height);
  return r;
}

}  // namespace

// The menu's five buttons in a 420-wide block, gaps 5, centred rows: Play alone, then three
// small buttons, then Quit alone.
TEST(FlowLayoutTest, MenuButtonsFallIntoThreeCentredRows) {
  FlowLayout layout;
  layout.setSize(420, 210);
  layout.setJustify(FlowJustify::Center);
  layout.setGaps(5, 5);
  std::vector<Rectangle*> buttons = {box(layout, 406, 60), box(layout, 132, 60),
                                     box(layout, 132, 60), box(layout, 132, 60),
                                     box(layout, 406, 60)};
  const PointF expected[] = {{7, 0}, {7, 65}, {144, 65}, {281, 65}, {7, 130}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->x(), expected[i].x) << i;
    EXPECT_EQ(buttons[i]->y(), expected[i].y) << i;
  }
}

TEST(FlowLayoutTest, RowsFollowJustifyPaddingVisibilityAndSizeChanges) {
  FlowLayout layout;
  layout.setSize(100, 100);
  layout.setPadding({10, 5, 10, 0});  // 80 wide inside
  auto* a = box(layout, 30, 10);
  auto* b = box(layout, 30, 20);
  auto* c = box(layout, 30, 10);
  layout.setGaps(4, 2);
  // Left: a and b share a row (30 + 4 + 30 = 64 <= 80); c goes under the taller b.
  EXPECT_EQ(a->x(), 10);
  EXPECT_EQ(b->x(), 44);
  EXPECT_EQ(c->x(), 10);
  EXPECT_EQ(c->y(), 5 + 20 + 2);

  layout.setJustify(FlowJustify::Right);
  EXPECT_EQ(a->x(), 90 - 64);
  EXPECT_EQ(c->x(), 90 - 30);

  b->setVisible(false);  // a hidden child takes no room
  EXPECT_EQ(c->y(), 5);
  EXPECT_EQ(c->x(), 90 - 30);

  a->setWidth(120);  // wider than the layout: a row of its own
  EXPECT_EQ(a->y(), 5);
  EXPECT_EQ(c->y(), 5 + 10 + 2);
}

TEST(GradientAnimationTest, BothStopsMoveChannelByChannelRoundingHalvesToEven) {
  Rectangle background;
  background.fill.kind = BrushKind::Gradient;
  background.fill.gradient.style = GradientStyle::Radial;
  auto* animation = make<GradientAnimation>(&background);
  animation->duration = 5;
  animation->startValue = {0x00000000, colors::Black};
  animation->stopValue = {0xFF0A2A4B, 0xFF266D98};

  animation->start();
  EXPECT_EQ(background.fill.gradient.start.color, 0x00000000u);
  animation->step(2.5);
  // Halfway: 0x0A/2 = 5, 0x2A/2 = 21, 0x4B/2 = 37.5 -> 38; 0xFF/2 = 127.5 -> 128.
  EXPECT_EQ(background.fill.gradient.start.color, 0x80051526u);
  // 0x26/2 = 19, 0x6D/2 = 54.5 -> 54, 0x98/2 = 76; alpha stays opaque.
  EXPECT_EQ(background.fill.gradient.stop.color, 0xFF13364Cu);
  animation->step(2.5);
  EXPECT_EQ(background.fill.gradient.start.color, 0xFF0A2A4Bu);
  EXPECT_EQ(background.fill.gradient.stop.color, 0xFF266D98u);
  EXPECT_EQ(background.fill.gradient.style, GradientStyle::Radial) << "only the colours change";

  EXPECT_EQ(interpolateColor(0xFF000000, 0xFFFFFFFF, 1.2), 0xFFFFFFFFu) << "overshoot is clamped";
}
