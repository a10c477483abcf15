// The bounds of the pixels that show within an area of a picture: never leaving out a pixel that
// shows or its neighbours, never reaching outside the area, and close to the pixels that show
// (within a cell of them).
#include <gtest/gtest.h>

#include <random>

#include "platform/render/ContentGrid.h"

using platform::Bitmap;
using platform::RectI;
using platform::render::ContentGrid;

namespace {

// Opaque green, though any nonzero alpha counts as showing, as the faint case below checks.
constexpr std::uint32_t kShows = 0xFF00FF00u;

// Half-open test: the right and bottom edges are outside, matching RectI's width and height.
bool inside(const RectI& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

TEST(ContentGridTest, BoundsTheShownPixelsOfAnAreaAndTheirNeighbours) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> shown;
    std::uint32_t color;
    RectI area;
    RectI expected;
  };
  // Pixel (17, 9) with its ring spans 16..18 by 8..10. A pixel left of or above the area has a
  // ring touching it, yet nothing results. At (0, 0) the ring is cut to 0..1. The rings of (3, 2)
  // and (30, 25) give x 2..31 and y 1..26. An area past the picture's 40 x 30 keeps the ring's x
  // 40 and y 30.
  const Case cases[] = {
      {"nothing shows", {}, kShows, {0, 0, 40, 30}, {}},
      {"one pixel, with its ring", {{17, 9}}, kShows, {0, 0, 40, 30}, {16, 8, 3, 3}},
      {"a faint pixel shows too", {{17, 9}}, 0x01FFFFFFu, {0, 0, 40, 30}, {16, 8, 3, 3}},
      {"a pixel just left of the area", {{17, 9}}, kShows, {18, 0, 22, 30}, {}},
      {"a pixel just above the area", {{17, 9}}, kShows, {0, 10, 40, 20}, {}},
      {"the ring stops at the area's edge", {{0, 0}}, kShows, {0, 0, 40, 30}, {0, 0, 2, 2}},
      {"pixels in two cells", {{3, 2}, {30, 25}}, kShows, {0, 0, 40, 30}, {2, 1, 30, 26}},
      {"an area off the picture", {{39, 29}}, kShows, {30, 20, 40, 40}, {38, 28, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap picture(40, 30);
    for (const auto& [x, y] : c.shown) picture.setPixel(x, y, c.color);
    const RectI found = ContentGrid(picture).within(c.area);
    // An empty result is checked only by its width, so its position is not compared.
    if (c.expected.width == 0) {
      EXPECT_EQ(found.width, 0);
    } else {
      EXPECT_EQ(found, c.expected);
    }
  }
}

TEST(ContentGridTest, NeverLeavesOutAShownPixelOfRandomAreas) {
  // The fixed seed makes all 200 rounds repeat on each run, and areas may start up to 3 pixels off
  // the picture's top left.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const int width = 1 + static_cast<int>(random() % 70);
    const int height = 1 + static_cast<int>(random() % 50);
    Bitmap picture(width, height);
    const int count = static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
      picture.setPixel(static_cast<int>(random() % width), static_cast<int>(random() % height),
                       kShows);
    }
    const ContentGrid grid(picture);
    for (int query = 0; query < 20; ++query) {
      const RectI area{
          static_cast<int>(random() % width) - 3, static_cast<int>(random() % height) - 3,
          1 + static_cast<int>(random() % width), 1 + static_cast<int>(random() % height)};
      const RectI found = grid.within(area);
      for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
          // Pixels outside the picture never show, while inside it any nonzero alpha byte does.
          const bool shows =
              x >= 0 && y >= 0 && x < width && y < height && (picture.pixel(x, y) >> 24) != 0;
          if (!shows) continue;
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              // Neighbours that fall outside the area are not required, matching a ring cut at the
              // area's edge.
              if (inside(area, x + dx, y + dy)) {
                ASSERT_TRUE(inside(found, x + dx, y + dy))
                    << "(" << x + dx << ", " << y + dy << ") left out";
              }
            }
          }
        }
      }
      // A nonempty result must also keep its first and last pixel inside the area.
      if (found.width > 0) {
        EXPECT_TRUE(inside(area, found.x, found.y) &&
                    inside(area, found.x + found.width - 1, found.y + found.height - 1));
      }
    }
  }
}
