// The input widgets, the ripple and the 3D background as drawn by the software renderer: a few
// pixel facts per picture; the snapshots are written for a person to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/EditBoxes.h"
#include "platform/scene/Effects.h"
#include "platform/scene/ListBoxes.h"
#include "platform/scene/Viewport3D.h"
#include "platform/scene/Widgets.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

// How many pixels of a region differ from `background`.
int paintedPixels(const Bitmap& picture, RectI area, AlphaColor background) {
  // Counts over the half-open area, from x up to x + width and from y up to y + height, so an
  // empty area gives 0. A pixel within 8 of the background counts as unpainted, which keeps faint
  // edge blending from being counted.
  int count = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (!near(picture.pixel(x, y), background, 8)) ++count;
    }
  }
  return count;
}

// Sums the three colour channels and ignores alpha, so the result runs from 0 for black to 765 for
// white; pure red gives 255.
int brightness(AlphaColor c) {
  return redOf(c) + greenOf(c) + blueOf(c);
}

}  // namespace

// Unfocused, the shot shows the face, the left border (loose tolerance of 40) and more than 40
// text pixels. Focusing must only add pixels, so the focused count over the same region is
// expected to exceed the unfocused one.
TEST(WidgetsDrawTest, EditShowsItsTextAndACaretOnlyWhileFocused) {
  Scene scene(220, 40);
  auto* edit = make<Edit>(&scene.form);
  edit->setPosition(10, 8);
  edit->setSize(200, 24);
  edit->textSettings.size = 14;
  edit->setText("HERO_1!");

  const Bitmap unfocused = scene.shot("widget_edit");
  EXPECT_TRUE(near(unfocused.pixel(200, 12), kEditFace)) << "the face";
  EXPECT_TRUE(near(unfocused.pixel(10, 20), kEditBorder, 40)) << hex(unfocused.pixel(10, 20));
  // Starts 4 pixels in from the box's left edge at 10 and 2 below its top at 8, so the border
  // itself is not counted as text.
  const RectI textArea{14, 10, 80, 20};
  EXPECT_GT(paintedPixels(unfocused, textArea, kEditFace), 40) << "the text is drawn";

  // The caret stands after the text: a dark column right of the glyphs, absent before focus.
  edit->setFocus();
  const Bitmap focused = scene.shot("widget_edit_focused");
  // Runs from x = 14 to 210, the box's right edge, so the caret is counted wherever it lands after
  // the text.
  const RectI right{14, 10, 196, 20};
  EXPECT_GT(paintedPixels(focused, right, kEditFace), paintedPixels(unfocused, right, kEditFace));
}

// The box spans x 50 to 150 on a black window. The strips 0 to 48 and 152 to 200 must stay black,
// so glyphs running past the box are clipped; the 2-pixel gaps leave room for the border.
TEST(WidgetsDrawTest, LongTextScrollsToTheCaretAndStaysInsideTheBox) {
  Scene scene(200, 40);
  auto* edit = make<Edit>(&scene.form);
  edit->setPosition(50, 8);
  edit->setSize(100, 24);
  edit->textSettings.size = 14;
  edit->setText("A NAME FAR TOO LONG FOR ITS BOX");
  edit->setFocus();

  const Bitmap picture = scene.shot("widget_edit_long");
  EXPECT_EQ(paintedPixels(picture, RectI{0, 0, 48, 40}, kBlack), 0) << "nothing left of the box";
  EXPECT_EQ(paintedPixels(picture, RectI{152, 0, 48, 40}, kBlack), 0) << "nor right of it";
  // The caret at the end is in view, near the right border.
  EXPECT_GT(paintedPixels(picture, RectI{130, 12, 16, 16}, kEditFace), 10);
}

// 80 pixels of height with a 1-pixel top border hold four 19-pixel rows (1 + 4 × 19 = 77). Row
// positions below are list top + 1 + row × 19, sampled 9 down, near the row's middle.
TEST(WidgetsDrawTest, ListBoxMarksTheSelectedRowAndShowsOnlyRowsInView) {
  Scene scene(160, 100);
  auto* list = make<ListBox>(&scene.form);
  list->setPosition(10, 10);
  list->setSize(140, 80);  // four rows of 19
  for (const char* name : {"ALICE", "BOB", "CAROL", "DAVE", "ERIN", "FRANK"}) list->addItem(name);
  list->setItemIndex(1);

  const Bitmap picture = scene.shot("widget_listbox");
  const int rowTop = 10 + 1 + 19;  // the second row
  EXPECT_TRUE(near(picture.pixel(140, rowTop + 9), kListSelection)) << "selected row";
  EXPECT_TRUE(near(picture.pixel(140, rowTop + 9 + 19), kListFace)) << "next row plain";
  // item(4) is zero-based: the fifth name, lying past the four rows in view.
  EXPECT_FALSE(list->item(4)->visible()) << "the fifth row is below the list";

  // Selecting index 5 scrolls just far enough to put it in the bottom one of four rows, so
  // topIndex is 5 − 3 = 2. The selection is then drawn in row 3: 11 + 3 × 19 + 9.
  list->setItemIndex(5);  // scrolled into view: the last row is the bottom one
  EXPECT_EQ(list->topIndex(), 2);
  const Bitmap scrolled = scene.shot("widget_listbox_scrolled");
  EXPECT_TRUE(near(scrolled.pixel(140, 11 + 3 * 19 + 9), kListSelection));
}

// The box at y 540 with height 22 ends at 562, leaving 38 pixels below, so the popup must open
// above. dropDownCount of 40 exceeds the 34 items, so only the window's height limits the rows.
TEST(WidgetsDrawTest, ComboBoxPopupOpensBelowOrAboveAndFitsThe800x600Window) {
  Scene scene(800, 600);
  auto* combo = make<ComboBox>(&scene.form);
  combo->setPosition(300, 540);  // little room below
  combo->setSize(160, 22);
  for (int i = 0; i < 34; ++i) combo->addItem("Key " + std::to_string(i));
  combo->selectText("Key 20");
  combo->dropDownCount = 40;

  combo->click();
  ComboPopup* popup = combo->popup();
  ASSERT_NE(popup, nullptr);
  const RectF list = popup->listRect();
  EXPECT_GE(list.top, 0);
  EXPECT_LE(list.bottom, 540) << "above the box";
  EXPECT_LT(popup->rows(), 34) << "as many rows as the window holds";
  // "Key 20" has index 20; topIndex + rows ≥ 21 means row 20 falls within the visible range.
  EXPECT_GE(popup->topIndex() + popup->rows(), 21) << "the selection is in view";
  const Bitmap picture = scene.shot("widget_combobox_open");
  // The selection's row counted from the popup's first visible row, used to sample the middle of
  // that row.
  const int selectedRow = 20 - popup->topIndex();
  EXPECT_TRUE(near(picture.pixel(static_cast<int>(list.left) + 100,
                                 static_cast<int>(list.top) + 1 + selectedRow * 19 + 9),
                   kListSelection));
  // (440, 551) lies inside the closed box, which spans x 300 to 460 and y 540 to 562.
  EXPECT_TRUE(near(picture.pixel(440, 551), kListFace)) << "the closed box under the popup";
}

// The group spans x 10 to 189 (10 + 180 − 1), and both border columns are sampled at mid-height.
// The caption is looked for in a strip along the top starting 8 pixels in. With a maximum of 1,
// the value 0.4 is expected to read back as "0.4".
TEST(WidgetsDrawTest, GroupBoxAndNumberBox) {
  Scene scene(200, 110);
  auto* group = make<GroupBox>(&scene.form);
  group->setPosition(10, 10);
  group->setSize(180, 90);
  group->setText("Controls");
  group->textSettings.fontColor = kWhite;
  auto* number = make<NumberBox>(group);
  number->setPosition(20, 40);
  number->setSize(80, 24);
  number->setMax(1);
  number->setValue(0.4f);

  const Bitmap picture = scene.shot("widget_groupbox");
  EXPECT_FALSE(near(picture.pixel(10, 60), kBlack)) << "the left border";
  EXPECT_FALSE(near(picture.pixel(189, 60), kBlack)) << "the right border";
  EXPECT_GT(paintedPixels(picture, RectI{18, 10, 60, 12}, kBlack), 20) << "the caption";
  EXPECT_EQ(number->text(), "0.4");
}

// The picture is two halves, red then blue, stretched over 100 pixels from x = 10, so the edge
// lies between window columns 59 and 60. With frequency 0 the edge must stay straight; with 2,
// more than 15 of the 38 rows checked must show it moved.
TEST(WidgetsDrawTest, RippleShiftsBandsOfThePictureOnlyWithAFrequency) {
  Scene scene(120, 60);
  auto* image = make<Image>(&scene.form);
  image->setPosition(10, 10);
  image->setSize(100, 40);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setBitmap(halves(100, 40, kRed, kBlue));
  auto* ripple = make<RippleEffect>(image);
  ripple->amplitude = 0.2f;
  ripple->frequency = 0;

  const Bitmap still = scene.shot("ripple_still");
  ripple->frequency = 2;
  const Bitmap waving = scene.shot("ripple_waving");
  // The red-blue edge is straight without a frequency and wanders with one.
  int moved = 0;
  // Rows 11 to 48 leave out the image's first and last rows, 10 and 49.
  for (int y = 11; y < 49; ++y) {
    EXPECT_TRUE(near(still.pixel(59, y), kRed) && near(still.pixel(60, y), kBlue)) << y;
    if (!near(waving.pixel(59, y), kRed) || !near(waving.pixel(60, y), kBlue)) ++moved;
  }
  EXPECT_GT(moved, 15);
}

TEST(WidgetsDrawTest, SpheresAreLitByTheSpotAndShadedTowardsTheirRims) {
  Scene scene(320, 240);
  auto* viewport = make<Viewport3D>(&scene.form);
  viewport->setSize(320, 240);
  // The right sphere takes a red material named in the form's scope.
  auto* red = new LightMaterialSource(&scene.form);
  red->setName("redMaterial");
  red->diffuse = kRed;
  red->specular = kBlack;
  auto* dummy = make<Dummy>(viewport);
  auto* light = make<Light>(viewport);
  light->lightType = LightType::Spot;
  light->spotCutOff = 60;
  light->spotExponent = 4;
  light->position.z = -20;
  for (int i = 0; i < 3; ++i) {
    // Created with the form as owner, then reparented under the dummy so it is drawn in the
    // viewport.
    auto* sphere = new Sphere(&scene.form);
    sphere->setParent(dummy);
    sphere->width = sphere->height = sphere->depth = 3;
    // Gives x = −3.5, 0 and 3.5, so the middle sphere sits at the picture's centre (160, 120).
    sphere->position.x = (static_cast<float>(i) - 1) * 3.5f;
    sphere->subdivisionsAxes = 24;
    sphere->subdivisionsHeight = 18;
    if (i == 2) sphere->materialSource = "redMaterial";
  }

  const Bitmap picture = scene.shot("spheres");
  const AlphaColor centre = picture.pixel(160, 120);
  const AlphaColor rim = picture.pixel(160 + 18, 120);  // near the middle sphere's edge
  // A sum over 3 × 150 means the three channels average more than 150 where the spot hits the
  // middle sphere.
  EXPECT_GT(brightness(centre), 3 * 150) << hex(centre);
  EXPECT_GT(brightness(centre), brightness(rim) + 30) << hex(rim);
  EXPECT_GT(brightness(rim), 0) << "still on the sphere";
  EXPECT_TRUE(near(picture.pixel(5, 5), kBlack)) << "transparent viewport";
  EXPECT_GT(paintedPixels(picture, RectI{60, 90, 60, 60}, kBlack), 1000) << "the left sphere";
  // 50 pixels right of centre is on the red sphere. With a black specular, green stays low there.
  const AlphaColor right = picture.pixel(160 + 50, 120);
  EXPECT_GT(redOf(right), 150) << hex(right);
  EXPECT_LT(greenOf(right), 40) << hex(right);

  // At opacity 0 the whole shot must be black: no pixel differs from it.
  viewport->setOpacity(0);
  EXPECT_EQ(paintedPixels(scene.shot("spheres_hidden"), RectI{0, 0, 320, 240}, kBlack), 0);
}
