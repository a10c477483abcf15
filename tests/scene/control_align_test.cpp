// Alignment inside the parent, in the child's own units.
#include <gtest/gtest.h>

#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"

using namespace platform;

namespace {

// Returns position and size as a rectangle. The table's expectations are written as left, top,
// right and bottom, and this converts to that form.
RectF frameOf(const Control& c) {
  return RectF::fromXYWH(c.x(), c.y(), c.width(), c.height());
}

}  // namespace

struct AlignCase {
  const char* name;
  Align align;
  Bounds margins;
  float scale;
  RectF expected;  // x, y, right, bottom in the parent's units before scale
};

class AlignTable : public ::testing::TestWithParam<AlignCase> {};

// Every case starts from the same child: 100×40 at (7, 9), with the case's scale and margins
// applied before the align, so the align has a position and size to replace.
TEST_P(AlignTable, PlacesAChildOfSize100x40InA1000x576Parent) {
  const AlignCase& c = GetParam();
  Layout parent;
  parent.setSize(1000, 576);
  auto* child = make<Layout>(&parent);
  child->setSize(100, 40);
  child->setPosition(7, 9);
  child->setScale(c.scale, c.scale);
  child->setMargins(c.margins);
  child->setAlign(c.align);
  EXPECT_EQ(frameOf(*child), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AlignTable,
    ::testing::Values(AlignCase{"None", Align::None, {}, 1, {7, 9, 107, 49}},
                      AlignCase{"Client", Align::Client, {}, 1, {0, 0, 1000, 576}},
                      AlignCase{
                          "ClientMargins", Align::Client, {10, 5, 20, 15}, 1, {10, 5, 980, 561}},
                      AlignCase{"ClientScaled", Align::Client, {}, 2.5f, {0, 0, 400, 230.4f}},
                      AlignCase{"Contents", Align::Contents, {1, 2, 3, 4}, 1, {1, 2, 997, 572}},
                      AlignCase{"Top", Align::Top, {0, 50, 0, 0}, 1, {0, 50, 1000, 90}},
                      AlignCase{"Bottom", Align::Bottom, {0, 0, 0, 80}, 1, {0, 456, 1000, 496}},
                      AlignCase{"Left", Align::Left, {10, 5, 0, 5}, 1, {10, 5, 110, 571}},
                      AlignCase{"Right", Align::Right, {}, 1, {900, 0, 1000, 576}},
                      AlignCase{"Center", Align::Center, {}, 1, {450, 268, 550, 308}},
                      AlignCase{"CenterScaled", Align::Center, {}, 2, {400, 248, 500, 288}},
                      AlignCase{"VertCenter", Align::VertCenter, {}, 1, {0, 268, 1000, 308}},
                      AlignCase{"Horizontal", Align::Horizontal, {}, 1, {0, 9, 1000, 49}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Align, DockedSiblingsShrinkTheClientArea) {
  Form form;
  form.setSize(1000, 576);
  auto* zone = make<Layout>(&form);
  zone->setAlign(Align::Client);
  auto* hud = make<Layout>(&form);
  hud->setHeight(60);
  hud->setAlign(Align::Top);
  auto* bar = make<Layout>(&form);
  bar->setSize(50, 76);
  bar->setMargins({0, 0, 0, 10});
  bar->setAlign(Align::Bottom);
  auto* side = make<Layout>(&form);
  side->setWidth(30);
  side->setAlign(Align::Right);

  // The client area is what the docked siblings leave, whatever the order they were made in. Top
  // takes 60 and Bottom takes 76 plus its 10 bottom margin, which is 86. Right takes 30 from the
  // band between them, leaving 970 wide and 430 high.
  EXPECT_EQ(frameOf(*zone), RectF::fromXYWH(0, 60, 970, 576 - 60 - 86));
  EXPECT_EQ(frameOf(*side), RectF::fromXYWH(970, 60, 30, 576 - 60 - 86));
  // The bottom bar spans the full 1000 and sits at 576 − 10 − 76 = 490, so the right-docked side
  // does not narrow it.
  EXPECT_EQ(frameOf(*bar), RectF::fromXYWH(0, 490, 1000, 76));

  hud->setVisible(false);  // a hidden docked control takes no room
  // The client area moves up into the room the hidden top bar left.
  EXPECT_EQ(zone->y(), 0);
  hud->destroy();
  bar->destroy();
  // Once the top and bottom bars are gone, the client area has the full height. The right dock
  // only takes width.
  EXPECT_EQ(zone->height(), 576);
}

// The zone is scaled 2.5, so every size written here is in units that are 2.5 times larger on
// screen.
TEST(Align, RealignsAtOnceWhenAlignSizeOrParentChange) {
  Form form;
  form.setSize(1000, 576);
  auto* zone = make<Layout>(&form);
  zone->setScale(2.5f, 2.5f);

  // A level shorter than the area: vertical centring keeps the written height, not the width.
  zone->setAlign(Align::VertCenter);
  zone->setSize(320, 200);
  // 1000 / 2.5 = 400 wide. The written width of 320 is replaced, but the height is not.
  EXPECT_EQ(zone->width(), 400);
  EXPECT_EQ(zone->height(), 200);
  // The scaled height is 200 × 2.5 = 500, so y = (576 − 500) / 2 = 38.
  EXPECT_EQ(zone->y(), (576 - 500) / 2.0f);

  // A smaller level centred both ways keeps its size.
  zone->setAlign(Align::Center);
  zone->setSize(320, 200);
  // The scaled width is 320 × 2.5 = 800, so x = (1000 − 800) / 2 = 100.
  EXPECT_EQ(zone->x(), 100);

  // Back to None: released where it stands.
  zone->setAlign(Align::None);
  form.setSize(1200, 700);
  EXPECT_EQ(zone->x(), 100);

  zone->setAlign(Align::Client);
  // 1200 / 2.5 = 480. Setting Client refits the zone to the form's current size straight away.
  EXPECT_EQ(zone->width(), 480);
  form.setSize(1000, 576);
  EXPECT_EQ(zone->width(), 400);
  // 576 / 2.5 is not exact in floating point, so this one is compared within rounding.
  EXPECT_FLOAT_EQ(zone->height(), 230.4f);
}

TEST(Align, NestedClientChildrenFollowTheirParentAndPadding) {
  Layout root;
  root.setSize(200, 100);
  auto* frame = make<Layout>(&root);
  frame->setPadding({5, 5, 5, 5});
  frame->setAlign(Align::Client);
  auto* back = make<Rectangle>(frame);
  back->setAlign(Align::Client);
  // The frame fills root's 200×100. back fills the frame inside its padding of 5 on each side, so
  // it sits at (5, 5) with size 190×90.
  EXPECT_EQ(frameOf(*back), RectF::fromXYWH(5, 5, 190, 90));
  root.setSize(300, 100);
  // Resizing root reaches back through the frame: 300 − 5 − 5 = 290.
  EXPECT_EQ(back->width(), 290);
}

TEST(Align, ResizeEventsFireForAlignedChildren) {
  Layout root;
  root.setSize(200, 100);
  auto* child = make<Layout>(&root);
  int resizes = 0;
  child->onResized = [&](Object*) { ++resizes; };
  child->setAlign(Align::Client);
  root.setSize(300, 100);
  root.setSize(300, 100);  // no change, no event
  // One event comes from setAlign fitting the child to 200×100 and one from the resize to 300.
  // Setting the same size again adds none.
  EXPECT_EQ(resizes, 2);
}
