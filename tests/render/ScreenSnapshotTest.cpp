// A small screen definition (an image, a label and a rectangle) loaded, drawn to a PNG file and
// checked pixel by pixel, as the game's screens are.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/core/Resources.h"
#include "platform/scene/UiLoader.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

// The screen that TfSnapshot loads is a 200 x 100 black form with three boxes. A 40 x 40 image is
// stretched from the resource snapshot_halves, a half-opaque blue rectangle follows it, and a
// white centred label comes last. Every pixel the test checks lies inside or below these boxes.
const char* const kScreen = R"({
  "class": "TfSnapshot", "name": "fSnapshot",
  "props": { "ClientWidth": 200, "ClientHeight": 100, "Fill.Color": "#FF000000" },
  "children": [
    { "class": "TImage", "name": "imgHalves",
      "props": { "Position": [10, 10], "Size": [40, 40], "WrapMode": "Stretch",
                 "Bitmap": "res:snapshot_halves" } },
    { "class": "TRectangle", "name": "recPanel",
      "props": { "Position": [60, 10], "Size": [30, 40], "Fill.Color": "#FF2D5F9D",
                 "Stroke.Kind": "None", "Opacity": 0.5 } },
    { "class": "TLabel", "name": "lblChrono",
      "props": { "Position": [100, 10], "Size": [90, 40], "Text": "00:30",
                 "TextSettings.Font.Size": 24, "TextSettings.FontColor": "#FFFFFFFF",
                 "TextSettings.HorzAlign": "Center" } } ]
})";

class TfSnapshot : public Form {
 public:
  TfSnapshot() {
    UiBinder binder(*this);
    binder.loadDefinition(UiValue::parse(kScreen), "ui_snapshot");
  }
};

// Writes the picture as a PNG in the snapshots folder and reads the whole file back, so the
// resource gets the bytes of a real PNG file.
std::vector<std::uint8_t> pngBytes(const Bitmap& picture) {
  const std::string path = snapshotPath("snapshot_halves_source");
  picture.savePng(path);
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ScreenSnapshotTest, ALoadedScreenIsDrawnToAPngWithItsImageRectangleAndLabel) {
  // Registered before the screen is built, because the definition's image names this resource.
  registerResource("snapshot_halves", pngBytes(halves(4, 4, kGreen, kBlue)));
  TfSnapshot screen;
  const std::string path = snapshotPath("screen");
  ASSERT_TRUE(render::snapshot(screen, 200, 100, path));
  const Bitmap picture = Bitmap::fromFile(path);
  // Cleared before the size and pixel checks, so that a failing ASSERT among them cannot leave the
  // resource registered.
  clearRegisteredResources();

  ASSERT_EQ(picture.width(), 200);
  EXPECT_TRUE(near(picture.pixel(15, 30), kGreen));
  EXPECT_TRUE(near(picture.pixel(45, 30), kBlue));
  // This is half of 0xFF2D5F9D over black: 0x2D, 0x5F and 0x9D halve to about 0x17, 0x2F and 0x4F.
  EXPECT_TRUE(near(picture.pixel(75, 30), 0xFF172F4F)) << hex(picture.pixel(75, 30));
  int labelInk = 0;
  for (int y = 10; y < 50; ++y) {
    // On the black background of the label's box, only the white text can reach red above 200.
    for (int x = 100; x < 190; ++x) labelInk += redOf(picture.pixel(x, y)) > 200 ? 1 : 0;
  }
  EXPECT_GT(labelInk, 50) << "the label's text is drawn in its box";
  EXPECT_TRUE(near(picture.pixel(150, 80), kBlack)) << "nothing below the label";
}

// Zero width, negative height and a folder that does not exist must each report failure.
TEST(ScreenSnapshotTest, ASnapshotThatCannotBeMadeSaysSo) {
  Scene scene(10, 10);
  EXPECT_FALSE(render::snapshot(scene.form, 0, 10, snapshotPath("empty")));
  EXPECT_FALSE(render::snapshotBitmap(scene.form, 10, -1).has_value());
  EXPECT_FALSE(render::snapshot(scene.form, 10, 10, "/no/such/folder/shot.png"));
}
