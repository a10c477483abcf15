/*
 * Checks the picture class used across the platform layer. It checks how copying a region clips
 * against both pictures and what happens when source and target overlap, and how out-of-range
 * pixel access behaves. It checks that copies share pixels until one changes, and that PNG files
 * round-trip and are refused with specific messages. The last test checks that resource pictures
 * can drop their pixels and decode them again without anything visible changing.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/TempFolder.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Errors.h"

using namespace platform;

namespace {

// A sheet whose every pixel tells where it comes from.
Bitmap coordinateSheet(int width, int height) {
  // Each pixel carries its x and y as two of its components, so a pixel copied from the wrong
  // place reads as a different colour; the casts keep this unique only while both sides stay at or
  // below 256, and the 64 x 48 sheet does.
  Bitmap sheet(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      sheet.setPixel(x, y,
                     makeColor(255, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7));
    }
  }
  return sheet;
}

TEST(BitmapCopy, ClipsToBothPictures) {
  const Bitmap sheet = coordinateSheet(64, 48);
  struct Case {
    const char* what;
    RectI area;
    int dx, dy;
    RectI copied;      // where pixels land in the 32 x 32 target
    int fromX, fromY;  // the sheet pixel that lands on the copied area's corner
  };
  // Worked case "half left of the sheet": the area spans sheet columns -16 to 15, so only columns
  // 0 to 15 exist, and they land at target columns 16 to 31, since the area's left edge sits at
  // target column 0. "target offset past the edge": shifting by 20, 24 leaves 32 - 20 = 12 columns
  // and 32 - 24 = 8 rows inside the tile.
  const Case cases[] = {
      {"inside", {16, 8, 32, 32}, 0, 0, {0, 0, 32, 32}, 16, 8},
      {"half left of the sheet", {-16, 0, 32, 32}, 0, 0, {16, 0, 16, 32}, 0, 0},
      {"wholly left of the sheet", {-32, 0, 32, 32}, 0, 0, {0, 0, 0, 0}, 0, 0},
      {"past the right edge", {48, 0, 32, 32}, 0, 0, {0, 0, 16, 32}, 48, 0},
      {"past the bottom edge", {0, 32, 32, 32}, 0, 0, {0, 0, 32, 16}, 0, 32},
      {"past the last row", {0, 48, 32, 32}, 0, 0, {0, 0, 0, 0}, 0, 0},
      {"target offset past the edge", {0, 0, 32, 32}, 20, 24, {20, 24, 12, 8}, 0, 0},
      {"negative target offset", {0, 0, 32, 32}, -8, -4, {0, 0, 24, 28}, 8, 4},
      {"empty area", {0, 0, 0, 32}, 0, 0, {0, 0, 0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    Bitmap tile(32, 32);
    tile.copyFrom(sheet, c.area, c.dx, c.dy);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Inside the expected rectangle, each tile pixel must match the sheet pixel offset from
        // the case's starting corner; everywhere else the tile must still hold its initial
        // colors::Null.
        const bool inCopy = x >= c.copied.x && x < c.copied.x + c.copied.width && y >= c.copied.y &&
                            y < c.copied.y + c.copied.height;
        const AlphaColor expected =
            inCopy ? sheet.pixel(c.fromX + x - c.copied.x, c.fromY + y - c.copied.y) : colors::Null;
        ASSERT_EQ(tile.pixel(x, y), expected) << c.what << " at " << x << "," << y;
      }
    }
  }
}

TEST(BitmapCopy, CopyOntoItselfReadsTheOldPixels) {
  Bitmap strip = coordinateSheet(8, 1);
  // Source and target overlap, shifted right by 2; a left-to-right copy in place would overwrite
  // pixel 2 before reading it for pixel 4, so a fresh sheet supplies the old values to compare
  // with.
  strip.copyFrom(strip, {0, 0, 6, 1}, 2, 0);
  EXPECT_EQ(strip.pixel(2, 0), coordinateSheet(8, 1).pixel(0, 0));
  EXPECT_EQ(strip.pixel(7, 0), coordinateSheet(8, 1).pixel(5, 0));
}

TEST(Bitmap, CreationClearAndOutsideAccess) {
  Bitmap empty;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(empty.data(), nullptr);
  empty.clear(colors::Black);  // nothing to clear, no failure

  Bitmap picture(3, 2);
  // A new picture starts out as colors::Null, and reads outside its bounds also return
  // colors::Null.
  EXPECT_EQ(picture.pixel(2, 1), colors::Null);
  picture.clear(0xFF2D5F9D);
  EXPECT_EQ(picture.pixel(2, 1), 0xFF2D5F9Du);
  EXPECT_EQ(picture.pixel(3, 0), colors::Null);
  EXPECT_EQ(picture.pixel(-1, 0), colors::Null);
  picture.setPixel(-1, 5, colors::White);  // ignored

  // A negative width leaves the picture empty rather than failing.
  picture.setSize(-4, 9);
  EXPECT_TRUE(picture.isEmpty());
}

TEST(Bitmap, CopiesShareUntilOneChanges) {
  Bitmap original(4, 4);
  original.clear(colors::Black);
  const Bitmap copy = original;
  // Assigning shares the pixel storage, so both handles report the same pixelsId until one of them
  // writes.
  EXPECT_EQ(copy.pixelsId(), original.pixelsId());
  const auto versionBefore = original.version();
  // The write gives the original its own pixels and raises its version, while the copy keeps the
  // shared black pixels.
  original.setPixel(0, 0, colors::White);
  EXPECT_NE(copy.pixelsId(), original.pixelsId());
  EXPECT_GT(original.version(), versionBefore);
  EXPECT_EQ(copy.pixel(0, 0), colors::Black);
  EXPECT_EQ(original.pixel(0, 0), colors::White);
}

TEST(BitmapPng, RoundTripKeepsEveryPixelAndAlpha) {
  TempFolder folder;
  Bitmap picture(5, 3);
  picture.setPixel(0, 0, 0xFF2D5F9D);
  // Alpha values of 0x80 and 0x01 must survive the save and load too, not just fully opaque
  // pixels; the upper-case extension is loaded all the same.
  picture.setPixel(4, 2, 0x80FF0000);
  picture.setPixel(2, 1, 0x01020304);
  const std::string path = folder.file("Walk.PNG");
  picture.savePng(path);

  const Bitmap loaded = Bitmap::fromFile(path);
  ASSERT_EQ(loaded.width(), 5);
  ASSERT_EQ(loaded.height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(loaded.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    }
  }
}

// The bytes of a small PNG file of ours.
std::vector<std::uint8_t> smallPng(const TempFolder& folder) {
  Bitmap picture(6, 4);
  picture.clear(0xFF2D5F9D);
  picture.savePng(folder.file("small.png"));
  std::ifstream in(folder.file("small.png"), std::ios::binary);
  // Reads the whole file into bytes, so the cases below can cut or patch them.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same file with another size written in its header (the decoder would find the header's
// checksum wrong, but the size is refused before it is decoded).
std::vector<std::uint8_t> withSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                   std::uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    // Writes each size most significant byte first: 16385 is 0x00004001 and becomes the bytes 00
    // 00 40 01 at offsets 16 to 19.
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return png;
}

// The same file with another length given to its first chunk after the header.
std::vector<std::uint8_t> withChunkLength(std::vector<std::uint8_t> png, std::uint32_t length) {
  // The four bytes from offset 33 take the new length, most significant first.
  for (int i = 0; i < 4; ++i) png[33 + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
  return png;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

std::string failureOf(const std::vector<std::uint8_t>& bytes) {
  // Returning the message instead of asserting lets HasSubstr print it whenever the expected text
  // is missing.
  try {
    Bitmap::fromPng(bytes);
  } catch (const Exception& error) {
    return error.what();
  }
  return "no failure";
}

TEST(BitmapPng, OnlyAPngOfASizeWithinTheLimitIsDecoded) {
  TempFolder folder;
  const std::vector<std::uint8_t> png = smallPng(folder);
  ASSERT_EQ(Bitmap::fromPng(png).width(), 6);
  const std::vector<std::uint8_t> half(png.begin(), png.begin() + png.size() / 2);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  // "too many pixels" has each side within 16384, yet 16384 x 16384 = 268435456 exceeds the total
  // of 16777216; "no last chunk" drops the final 12 bytes. "a checksum that is wrong" keeps 7 x 4
  // within the limit, so it gets past the size check and only the common prefix is matched.
  const Case cases[] = {
      {"nothing", {}, "Cannot read picture data: no data"},
      {"a BMP header", bytesOf(std::string("BM6\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18)),
       "Cannot read picture data: not a PNG file"},
      {"an XCF header", bytesOf(std::string("gimp xcf v011\0\x7f\xff\xff\xff", 18)),
       "Cannot read picture data: not a PNG file"},
      {"an SVG", bytesOf("<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"),
       "Cannot read picture data: not a PNG file"},
      {"the signature alone", {png.begin(), png.begin() + 8}, "not a PNG file"},
      {"no width", withSize(png, 0, 4), "its header gives 0 x 4 pixels, outside the limit"},
      {"too wide", withSize(png, 16385, 1), "its header gives 16385 x 1 pixels"},
      {"too tall", withSize(png, 1, 0xFFFFFFFF), "its header gives 1 x 4294967295 pixels"},
      {"too many pixels", withSize(png, 16384, 16384),
       "16384 x 16384 pixels, outside the limit of 16384 pixels a side and 16777216 in all"},
      {"cut in half", half, "Cannot read picture data: a chunk runs past the end of the data"},
      {"no last chunk",
       {png.begin(), png.end() - 12},
       "Cannot read picture data: the data ends before the last chunk"},
      {"a chunk longer than the data", withChunkLength(png, 0x3D000001),
       "Cannot read picture data: a chunk runs past the end of the data"},
      {"a checksum that is wrong", withSize(png, 7, 4), "Cannot read picture data: "},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(failureOf(c.bytes), ::testing::HasSubstr(c.message)) << c.what;
  }
}

// PNG files in the layouts a decoder hands over (red, green, blue bytes with or without alpha,
// and palette indices) read as the same colours.
TEST(BitmapPng, EveryDecodedLayoutReadsAsTheSameColours) {
  struct Case {
    const char* what;
    Uint32 format;
  };
  const Case cases[] = {{"rgba", SDL_PIXELFORMAT_RGBA32},
                        {"rgb", SDL_PIXELFORMAT_RGB24},
                        {"palette", SDL_PIXELFORMAT_INDEX8}};
  const SDL_Color colours[] = {{0x2D, 0x5F, 0x9D, 0xFF}, {0xFF, 0x10, 0x00, 0xFF}};
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, c.format);
    ASSERT_NE(surface, nullptr);
    // Only the indexed format has a palette, so only that surface gets the two colours;
    // SDL_MapRGBA then gives their indices.
    if (surface->format->palette != nullptr) {
      SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    }
    // The left column in the first colour, the rest in the second.
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        const SDL_Color& colour = colours[x == 0 ? 0 : 1];
        const SDL_Rect pixel{x, y, 1, 1};
        SDL_FillRect(surface, &pixel,
                     SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
      }
    }
    const std::string path = folder.file(std::string(c.what) + ".png");
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    // The surface is freed once the file exists; the load below works from the file alone.
    SDL_FreeSurface(surface);

    const Bitmap loaded = Bitmap::fromFile(path);
    ASSERT_EQ(loaded.width(), 3);
    // The colours compare as alpha, red, green, blue from the high byte down: {0xFF, 0x10, 0x00,
    // 0xFF} reads as 0xFFFF1000.
    EXPECT_EQ(loaded.pixel(0, 1), 0xFF2D5F9Du);
    EXPECT_EQ(loaded.pixel(2, 0), 0xFFFF1000u);
  }
}

TEST(BitmapPng, BadFilesFailWithAMessage) {
  EXPECT_THROW(Bitmap::fromFile("/nonexistent/walk.png"), Exception);
  // A device that never ends is refused at its first bytes.
  EXPECT_THROW(Bitmap::fromFile("/dev/zero"), Exception);
  // An empty picture has nothing to write, and saving it throws.
  EXPECT_THROW(Bitmap().savePng("/tmp/empty.png"), Exception);
}

}  // namespace

// A picture of the resources lets its pixels go and decodes them again when read: every handle
// sees the same pixels, size, identity and version throughout; a change is a picture of its own,
// kept whatever is let go after; a picture made in code keeps its pixels; bad bytes are refused at
// once.
TEST(BitmapPng, AResourcesPictureLetGoIsDecodedAgainTheSameWhenRead) {
  TempFolder folder;
  Bitmap original(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) original.setPixel(x, y, makeColor(0x80 + x, 16 * x, 40 * y, 7));
  }
  original.savePng(folder.file("resource.png"));
  std::ifstream in(folder.file("resource.png"), std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  // Compares all 15 pixels against the picture built in code, which keeps its own pixels
  // throughout.
  const auto samePixels = [&original](const Bitmap& picture) {
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        if (picture.pixel(x, y) != original.pixel(x, y)) return false;
      }
    }
    return true;
  };

  const Bitmap resource = Bitmap::fromResource(bytes, "resource");
  const Bitmap shared = resource;
  const auto id = resource.pixelsId();
  const auto version = resource.version();
  EXPECT_EQ(resource.width(), 5);
  EXPECT_EQ(resource.height(), 3);
  EXPECT_TRUE(samePixels(resource)) << "decoded at the first read";
  // Letting go through one handle affects every handle sharing the pixels, so the sharing handle
  // must decode them again to read them.
  resource.releasePixels();
  EXPECT_TRUE(samePixels(shared)) << "a sharing handle decodes them again";
  // data() also yields decoded pixels, laid out as 15 values row by row like the original's.
  ASSERT_NE(shared.data(), nullptr);
  EXPECT_EQ(std::vector<std::uint32_t>(shared.data(), shared.data() + 15),
            std::vector<std::uint32_t>(original.data(), original.data() + 15));
  // Letting go and decoding again keeps pixelsId and version, so users keyed on them see no
  // change.
  EXPECT_EQ(resource.pixelsId(), id);
  EXPECT_EQ(resource.version(), version);

  Bitmap changed = resource;
  // The copy still shares with the resource when the resource lets go, but its own write below
  // must survive its later release.
  resource.releasePixels();
  changed.setPixel(1, 1, 0xFFFFFFFF);
  changed.releasePixels();
  EXPECT_EQ(changed.pixel(1, 1), 0xFFFFFFFFu) << "a change is never let go";
  EXPECT_EQ(changed.pixel(2, 1), original.pixel(2, 1));
  EXPECT_TRUE(samePixels(resource)) << "the resource's own picture is unchanged";

  Bitmap alone = Bitmap::fromResource(bytes, "resource");
  alone.releasePixels();
  // A write after release decodes first, so the pixels left untouched, such as (4, 2), still hold
  // the decoded colours.
  alone.setPixel(0, 0, 0xFF000000);
  alone.releasePixels();
  EXPECT_EQ(alone.pixel(0, 0), 0xFF000000u) << "changed in place after being let go";
  EXPECT_EQ(alone.pixel(4, 2), original.pixel(4, 2));

  original.releasePixels();
  // Worked value: at x = 4, y = 2 the colour was made from 0x80 + 4 = 0x84, 16 * 4 = 64, 40 * 2 =
  // 80 and 7.
  EXPECT_EQ(original.pixel(4, 2), makeColor(0x84, 64, 80, 7)) << "a picture made in code";

  const std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + bytes.size() / 2);
  // Half a file throws at fromResource itself, not at the first later read.
  EXPECT_THROW(Bitmap::fromResource(half, "half"), Exception);
}
