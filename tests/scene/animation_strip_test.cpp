// Frame strips: which frame shows when, how a strip with rows is cut, and strips replaced
// while running.

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Animation.h"
#include "platform/scene/Shapes.h"

namespace platform {
namespace {

// A strip of `frames` frames in `rows` rows whose frame i is filled with colour 0xFF000000 + i
// + base (the pixels left over by the integer division stay transparent).
Bitmap makeStrip(int width, int height, int frames, int rows, AlphaColor base = 0) {
  Bitmap strip(width, height);
  const int columns = (frames + rows - 1) / rows;
  const int frameWidth = width / columns;
  const int frameHeight = height / rows;
  for (int i = 0; i < frames; ++i) {
    for (int y = 0; y < frameHeight; ++y) {
      for (int x = 0; x < frameWidth; ++x) {
        strip.setPixel((i % columns) * frameWidth + x, (i / columns) * frameHeight + y,
                       colors::Black + base + static_cast<AlphaColor>(i));
      }
    }
  }
  return strip;
}

// The frame an image shows, read from its colour.
int shownFrame(const Image& image, AlphaColor base = 0) {
  const Bitmap& picture = image.bitmap();
  if (picture.isEmpty()) return -1;
  const AlphaColor topLeft = picture.pixel(0, 0);
  const AlphaColor bottomRight = picture.pixel(picture.width() - 1, picture.height() - 1);
  if (topLeft != bottomRight) return -2;  // not one whole frame
  return static_cast<int>(topLeft - colors::Black - base);
}

class StripTest : public ::testing::Test {
 protected:
  Image image;
  BitmapListAnimation* strip = make<BitmapListAnimation>(&image);
};

TEST_F(StripTest, RowsGiveCeilColumnsAndIntegerFrameSizes) {
  // 5 frames in 2 rows: 3 columns; 100 / 3 = 33 wide, 41 / 2 = 20 high.
  strip->animationBitmap = makeStrip(100, 41, 5, 2);
  strip->animationCount = 5;
  strip->animationRowCount = 2;
  strip->duration = 1;
  strip->start();
  std::vector<int> shown{shownFrame(image)};
  for (int i = 0; i < 8; ++i) {
    Animation::stepAll(0.125);
    shown.push_back(shownFrame(image));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 3, 3, 4, 4}));
  EXPECT_EQ(image.bitmap().width(), 33);
  EXPECT_EQ(image.bitmap().height(), 20);
  EXPECT_EQ(strip->currentFrame(), 4);
}

TEST_F(StripTest, EasingChoosesTheFrameAndAutoReverseComesBack) {
  strip->animationBitmap = makeStrip(128, 32, 4, 1);
  strip->animationCount = 4;
  strip->duration = 1;
  strip->interpolation = Interpolation::Sinusoidal;
  strip->animationType = AnimationType::InOut;
  strip->autoReverse = true;
  strip->start();
  std::vector<int> shown{shownFrame(image)};
  for (int i = 0; i < 16; ++i) {
    Animation::stepAll(0.125);
    shown.push_back(shownFrame(image));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1, 0, 0, 0}));
  EXPECT_FALSE(strip->running());
}

TEST_F(StripTest, FramesAreCutOncePerStripAndRecutWhenTheStripChanges) {
  strip->animationBitmap = makeStrip(64, 16, 4, 1);
  strip->animationCount = 4;
  strip->duration = 1;
  strip->loop = true;
  strip->start();
  const std::uintptr_t firstFrame = image.bitmap().pixelsId();
  Animation::stepAll(1);  // back round to frame 0
  EXPECT_EQ(image.bitmap().pixelsId(), firstFrame);

  // The enemy turn loads another picture into the running strip.
  strip->animationBitmap = makeStrip(128, 32, 4, 1, 0x10);
  Animation::stepAll(0.25);
  EXPECT_EQ(shownFrame(image, 0x10), 1);
  EXPECT_EQ(image.bitmap().width(), 32);

  // A change drawn into the strip itself is seen too.
  strip->animationBitmap.clear(colors::White);
  Animation::stepAll(0.25);
  EXPECT_EQ(image.bitmap().pixel(0, 0), colors::White);
}

// Animations cutting the same strip content the same way show the very same pictures; a picture
// drawn on by one image, another cut or another content gets pictures of its own.
TEST(StripShared, LikeStripsShareTheirFramesAndDifferentOnesDoNot) {
  const Bitmap strip = makeStrip(64, 16, 4, 1);
  struct Anime {
    Image image;
    BitmapListAnimation* frames = make<BitmapListAnimation>(&image);
  };
  const auto starts = [](Anime& a, const Bitmap& picture, int count) {
    a.frames->animationBitmap = picture;
    a.frames->animationCount = count;
    a.frames->duration = 1;
    a.frames->loop = true;
    a.frames->start();
  };
  Anime first, second, otherCut, otherContent;
  starts(first, strip, 4);
  starts(second, Bitmap(strip), 4);  // a copy of the same content
  starts(otherCut, strip, 2);
  starts(otherContent, makeStrip(64, 16, 4, 1), 4);  // equal pixels, another content
  Animation::stepAll(0.25);

  EXPECT_EQ(first.image.bitmap().pixelsId(), second.image.bitmap().pixelsId());
  EXPECT_EQ(shownFrame(second.image), 1);
  EXPECT_NE(otherCut.image.bitmap().pixelsId(), first.image.bitmap().pixelsId());
  EXPECT_EQ(otherCut.image.bitmap().width(), 32);
  EXPECT_NE(otherContent.image.bitmap().pixelsId(), first.image.bitmap().pixelsId());

  // Drawing on one image's picture leaves the shared frame and the other image as they were.
  first.image.bitmap().clear(colors::White);
  EXPECT_EQ(shownFrame(second.image), 1);
  Animation::stepAll(0.25);
  EXPECT_EQ(shownFrame(first.image), 2);
  EXPECT_EQ(first.image.bitmap().pixelsId(), second.image.bitmap().pixelsId());

  // Once its users are gone, a strip's frames go too: a later animation cuts them afresh.
  first.frames->destroy();
  second.frames->destroy();
  Anime later;
  starts(later, strip, 4);
  Animation::stepAll(0.5);
  EXPECT_EQ(shownFrame(later.image), 2);
}

TEST_F(StripTest, RowsBelowOneCountAsOneAndNoFramesShowNothing) {
  strip->animationBitmap = makeStrip(64, 16, 4, 1);
  strip->animationCount = 4;
  strip->animationRowCount = 0;
  strip->start();
  EXPECT_EQ(image.bitmap().width(), 16);
  EXPECT_EQ(image.bitmap().height(), 16);

  const Bitmap before = image.bitmap();
  strip->animationCount = 0;
  strip->start();
  Animation::stepAll(0.1);
  strip->stop();
  EXPECT_EQ(image.bitmap().pixelsId(), before.pixelsId());
}

TEST(StripOnOtherControls, ChangesNothing) {
  Control notAnImage;
  auto* strip = make<BitmapListAnimation>(&notAnImage);
  strip->animationBitmap = makeStrip(64, 16, 4, 1);
  strip->animationCount = 4;
  strip->start();
  Animation::stepAll(1);
  EXPECT_EQ(strip->currentFrame(), -1);
}

}  // namespace
}  // namespace platform
