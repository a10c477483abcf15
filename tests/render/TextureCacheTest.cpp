// Pictures are uploaded once and uploaded again when they change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

TEST(TextureCacheTest, AChangedPictureIsDrawnWithItsNewPixels) {
  Scene scene(20, 20);
  auto* image = make<Image>(&scene.form);
  image->setSize(20, 20);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setBitmap(halves(2, 2, kRed, kRed));

  SoftwareTarget target(20, 20);
  EXPECT_TRUE(near(target.draw(scene.form, 5, 5), kRed));
  EXPECT_EQ(target.scene.textures().size(), 1u);

  image->bitmap().setPixel(0, 0, kBlue);  // the same picture, changed in place
  EXPECT_TRUE(near(target.draw(scene.form, 5, 5), kBlue));

  image->setBitmap(halves(2, 2, kGreen, kGreen));  // another picture of the same size
  EXPECT_TRUE(near(target.draw(scene.form, 5, 5), kGreen));
}

TEST(TextureCacheTest, VariantsKeepAlphaAndShape) {
  Bitmap picture = halves(4, 2, 0xFF336699, 0x80FF0000);
  const Bitmap silhouette = render::makeVariant(picture, render::TextureVariant::Silhouette);
  EXPECT_EQ(silhouette.pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(silhouette.pixel(3, 0), 0x80FFFFFFu);

  const Bitmap grey = render::makeVariant(picture, render::TextureVariant::Grey);
  EXPECT_EQ(alphaOf(grey.pixel(3, 1)), 0x80);
  EXPECT_EQ(redOf(grey.pixel(0, 0)), blueOf(grey.pixel(0, 0)));

  const Bitmap halo = render::makeVariant(picture, render::TextureVariant::Halo);
  EXPECT_EQ(halo.width(), 4 + 2 * render::kHaloPadding);
  EXPECT_GT(alphaOf(halo.pixel(render::kHaloPadding - 1, render::kHaloPadding)), 0)
      << "the halo spreads past the picture's edge";

  int across = 0;
  int down = 0;
  const Bitmap block =
      render::makeVariant(picture, render::TextureVariant::TileBlock, &across, &down);
  EXPECT_EQ(block.width(), 4 * across);
  EXPECT_GE(block.width(), render::kTileBlockSize);
  EXPECT_EQ(block.pixel(4, 0), picture.pixel(0, 0)) << "copies follow each other";
}

// A picture as wide as a level, mostly transparent, is held only where it shows: its runs cover
// each pixel once, every pixel that shows lies in a run with a texture, and the textures hold
// a few hundredths of the picture's pixels (the cells where it shows, in strips of columns).
TEST(TextureCacheTest, AWideTransparentPictureIsHeldOnlyWhereItShows) {
  constexpr int kWidth = 3000;
  constexpr int kHeight = 300;
  const auto shows = [](int x, int y) {
    const bool acrossStrips = x >= 1000 && x < 1100 && y >= 200 && y < 250;
    const bool speck = x >= 2500 && x < 2510 && y >= 10 && y < 20;
    return acrossStrips || speck;
  };
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (shows(x, y)) picture.setPixel(x, y, 0xFF00FF00u);
    }
  }
  SoftwareTarget target(10, 10);
  render::TextureCache cache(target.renderer, false);
  const render::TextureRef texture =
      cache.get(picture, render::TextureVariant::Plain, render::Sampling::Nearest);
  ASSERT_TRUE(texture);
  ASSERT_TRUE(texture.inStrips);
  std::vector<int> covered(kWidth * kHeight, 0);
  std::vector<SDL_Texture*> textures;
  for (const render::TexturePiece& piece : *texture.pieces) {
    for (int y = piece.area.y; y < piece.area.y + piece.area.height; ++y) {
      for (int x = piece.area.x; x < piece.area.x + piece.area.width; ++x) {
        ++covered[y * kWidth + x];
        if (shows(x, y)) {
          EXPECT_NE(piece.texture, nullptr) << x << "," << y;
        }
      }
    }
    if (piece.texture != nullptr && std::ranges::find(textures, piece.texture) == textures.end()) {
      textures.push_back(piece.texture);
    }
  }
  EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }));
  long held = 0;
  for (SDL_Texture* one : textures) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(one, nullptr, nullptr, &width, &height);
    held += static_cast<long>(width) * height;
  }
  EXPECT_EQ(textures.size(), 3u) << "the patch crosses into a second strip, the speck a third's";
  EXPECT_LT(held, kWidth * kHeight / 25);
}

// A large picture is cut into pieces that cover each pixel once; each piece is marked opaque only
// when every pixel of it is, and has no texture only when every pixel of it is see-through. A
// block that is partly see-through is cut finer, so that its opaque rows are still copied without
// blending: over a red background, the see-through rows show red, the half see-through row blends
// and the opaque rows show the picture. So it is for a software renderer's separate pieces and for
// the runs of one texture that other renderers draw.
TEST(TextureCacheTest, PiecesCoverThePictureOnceAndKnowWhatTheyHide) {
  constexpr int kWidth = 300;
  constexpr int kHeight = 200;
  constexpr int kCrest = 50;  // rows above are see-through, this one half, the ones below opaque
  Bitmap picture(kWidth, kHeight);
  for (int y = kCrest; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inHole = x >= 200 && x < 260 && y >= 100 && y < 150;
      if (!inHole) picture.setPixel(x, y, y == kCrest ? 0x800000FFu : 0xFF00FF00u);
    }
  }
  SoftwareTarget target(kWidth, kHeight);
  for (const bool separatePieces : {true, false}) {
    SCOPED_TRACE(separatePieces ? "separate pieces" : "runs of one texture");
    render::TextureCache cache(target.renderer, separatePieces);
    const render::TextureRef texture =
        cache.get(picture, render::TextureVariant::Plain, render::Sampling::Nearest);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture.inStrips, !separatePieces);
    std::vector<int> covered(kWidth * kHeight, 0);
    int opaquePixels = 0;
    for (const render::TexturePiece& piece : *texture.pieces) {
      bool allOpaque = true;
      bool allClear = true;
      for (int y = piece.area.y; y < piece.area.y + piece.area.height; ++y) {
        for (int x = piece.area.x; x < piece.area.x + piece.area.width; ++x) {
          ++covered[y * kWidth + x];
          allOpaque = allOpaque && alphaOf(picture.pixel(x, y)) == 0xFF;
          allClear = allClear && alphaOf(picture.pixel(x, y)) == 0;
        }
      }
      EXPECT_EQ(piece.opaque, allOpaque) << piece.area.x << "," << piece.area.y;
      EXPECT_EQ(piece.texture == nullptr, allClear) << piece.area.x << "," << piece.area.y;
      if (piece.opaque) opaquePixels += piece.area.width * piece.area.height;
    }
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }));
    // Only the rows next to the crest and to the hole are left to blending.
    EXPECT_GE(opaquePixels, kWidth * (kHeight - kCrest) - 2 * 128 * 64);
  }

  Scene scene(kWidth, kHeight);
  scene.form.fill = kRed;
  auto* image = make<Image>(&scene.form);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setSize(kWidth, kHeight);
  image->setBitmap(picture);
  const Bitmap shot = scene.shot("texture-pieces");
  const struct {
    int x, y;
    AlphaColor expected;
  } cases[] = {{10, kCrest - 1, kRed},  {150, kCrest, 0xFF7F0080u}, {10, kCrest + 1, 0xFF00FF00u},
               {130, 127, 0xFF00FF00u}, {130, 128, 0xFF00FF00u},    {230, 120, kRed},
               {199, 120, 0xFF00FF00u}, {230, 150, 0xFF00FF00u},    {299, 199, 0xFF00FF00u}};
  for (const auto& c : cases) {
    EXPECT_TRUE(near(shot.pixel(c.x, c.y), c.expected))
        << "(" << c.x << ", " << c.y << ") shows " << hex(shot.pixel(c.x, c.y));
  }
}

// A software renderer copies a see-through piece by its parts: opaque ones without blending,
// see-through ones where their pixels show, empty ones not at all, from the piece kept at its
// output size when scaled. Drawn over red at several scales and places, every output pixel shows
// a picture pixel next to the one under its centre (pieces round their edges each on their own),
// blended as it should be.
TEST(TextureCacheTest, ASeeThroughPieceCopiedByItsPartsShowsWhatItHolds) {
  constexpr int kWidth = 300;
  constexpr int kHeight = 200;
  // Above row 30 nothing; below, blocks of 10 x 10 pixels see-through, opaque or half
  // see-through in turn.
  Bitmap picture(kWidth, kHeight);
  for (int y = 30; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto shade = static_cast<std::uint8_t>(x / 2 + y / 3);
      const int block = (x / 10 + y / 10) % 3;
      if (block > 0) picture.setPixel(x, y, makeColor(block == 1 ? 0xFF : 0x80, 0, shade, 0xFF));
    }
  }
  SoftwareTarget target(10, 10);
  render::TextureCache cache(target.renderer, true);
  const render::TextureRef texture =
      cache.get(picture, render::TextureVariant::Plain, render::Sampling::Nearest);
  ASSERT_TRUE(texture);
  EXPECT_TRUE(std::any_of(texture.pieces->begin(), texture.pieces->end(),
                          [](const render::TexturePiece& piece) {
                            return !piece.opaque && piece.texture != nullptr &&
                                   !piece.parts.empty();
                          }))
      << "some see-through pieces are copied by their parts";

  const auto overRed = [](AlphaColor pixel) {
    const int alpha = alphaOf(pixel);
    const auto over = [alpha](int top, int below) {
      return static_cast<std::uint8_t>((top * alpha + below * (255 - alpha) + 127) / 255);
    };
    return makeColor(0xFF, over(redOf(pixel), 0xFF), over(greenOf(pixel), 0),
                     over(blueOf(pixel), 0));
  };
  const struct {
    float scale, x, y;
  } placements[] = {{1, 0, 0}, {1, 7, 3}, {2.5f, -13.4f, 0.6f}, {1.37f, 2.3f, -4.8f}};
  for (const auto& placement : placements) {
    SCOPED_TRACE(testing::Message()
                 << "scale " << placement.scale << " at " << placement.x << ", " << placement.y);
    Scene scene(320, 240);
    scene.form.fill = kRed;
    auto* image = make<Image>(&scene.form);
    image->wrapMode = ImageWrapMode::Stretch;
    image->setPosition(placement.x, placement.y);
    image->setSize(kWidth * placement.scale, kHeight * placement.scale);
    image->setBitmap(picture);
    const Bitmap shot = scene.shot("see-through-parts");
    int wrong = 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        const auto column =
            static_cast<int>(std::floor((x + 0.5f - placement.x) / placement.scale));
        const auto row = static_cast<int>(std::floor((y + 0.5f - placement.y) / placement.scale));
        bool shown = false;
        for (int dy = -1; dy <= 1 && !shown; ++dy) {
          for (int dx = -1; dx <= 1 && !shown; ++dx) {
            const int px = column + dx;
            const int py = row + dy;
            const bool inside = px >= 0 && px < kWidth && py >= 0 && py < kHeight;
            shown = near(shot.pixel(x, y), inside ? overRed(picture.pixel(px, py)) : kRed, 2);
          }
        }
        if (!shown && ++wrong <= 5) {
          ADD_FAILURE() << "(" << x << ", " << y << ") shows " << hex(shot.pixel(x, y));
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// One picture drawn at two sizes in every frame, as the copies of a repeated picture placed off
// whole pixels are: each copy shows the whole picture at its own size, frame after frame.
TEST(TextureCacheTest, APictureDrawnAtTwoSizesEachFrameShowsWholeAtBoth) {
  const Bitmap picture = halves(4, 4, kRed, kBlue);
  Scene scene(40, 20);
  auto* small = make<Image>(&scene.form);
  small->wrapMode = ImageWrapMode::Stretch;
  small->setSize(8, 8);
  small->setBitmap(picture);
  auto* large = make<Image>(&scene.form);
  large->wrapMode = ImageWrapMode::Stretch;
  large->setPosition(10, 0);
  large->setSize(12, 12);
  large->setBitmap(picture);

  SoftwareTarget target(40, 20);
  const struct {
    int x, y;
    AlphaColor expected;
  } cases[] = {{1, 1, kRed},    {6, 6, kBlue},   {8, 8, kBlack},  {11, 1, kRed},
               {20, 10, kBlue}, {21, 11, kBlue}, {22, 12, kBlack}};
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    for (const auto& c : cases) {
      const AlphaColor shown = target.draw(scene.form, c.x, c.y);
      EXPECT_EQ(shown, c.expected) << "(" << c.x << ", " << c.y << ") shows " << hex(shown);
    }
  }
}

// Drawn as one texture, neighbouring bands of a kind are joined into as few runs as they make: a
// level's ground is one quad, its sky above another, and the runs share the one texture.
TEST(TextureCacheTest, RunsOfOneTextureJoinNeighboursOfAKind) {
  const struct {
    const char* name;
    int emptyRows;    // see-through rows at the top, the rest opaque
    int crestColumn;  // a half see-through pixel on the first opaque row at this column, or -1
    std::size_t runs;
  } cases[] = {{"all opaque", 0, -1, 1},
               {"sky over ground on a band's edge", 64, -1, 2},
               {"sky over ground inside a band", 70, -1, 3},
               {"a crest pixel in the ground's first row", 64, 300, 5}};
  SoftwareTarget target(10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap picture(1000, 300);
    for (int y = c.emptyRows; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, kGreen);
    }
    if (c.crestColumn >= 0) picture.setPixel(c.crestColumn, c.emptyRows, 0x8000FF00u);
    render::TextureCache cache(target.renderer, false);
    const render::TextureRef texture =
        cache.get(picture, render::TextureVariant::Plain, render::Sampling::Nearest);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture.pieces->size(), c.runs);
    SDL_Texture* shared = nullptr;
    for (const render::TexturePiece& piece : *texture.pieces) {
      if (piece.texture == nullptr) continue;
      if (shared == nullptr) shared = piece.texture;
      EXPECT_EQ(piece.texture, shared);
    }
  }
}

// A large see-through run of one texture (the band around a hole in the ground) is cut into parts
// that cover it once; a part is opaque or empty only when every picture pixel around it is too,
// so that an output pixel on its edge shows the same whichever neighbour the driver samples. A
// small see-through run (a crest across one band) is drawn whole. An opaque run with flat areas
// (the ground's green between its stones) is cut into parts too, a part flat only when every
// picture pixel around it is of its colour.
TEST(TextureCacheTest, RunsOfOneTextureAreCutIntoPartsOfOneKind) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 160;
  constexpr int kCrest = 7;  // above: see-through
  constexpr AlphaColor kStone = 0xFF808080u;
  Bitmap picture(kWidth, kHeight);
  for (int y = kCrest; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inHole = x >= 64 && x < 416 && y >= 40 && y < 120;  // on cells' edges
      const bool crestGap = y == kCrest && x % 5 == 0;
      const bool stone = x % 97 == 13 && y % 23 == 17;
      if (!inHole && !crestGap) picture.setPixel(x, y, stone ? kStone : kGreen);
    }
  }
  // Whether every picture pixel of a part and around it passes a test.
  const auto ringAll = [&picture](const render::RunPart& part, const auto& test) {
    for (int y = std::max(part.area.y - 1, 0);
         y < std::min(part.area.y + part.area.height + 1, picture.height()); ++y) {
      for (int x = std::max(part.area.x - 1, 0);
           x < std::min(part.area.x + part.area.width + 1, picture.width()); ++x) {
        if (!test(picture.pixel(x, y))) return false;
      }
    }
    return true;
  };
  SoftwareTarget target(10, 10);
  render::TextureCache cache(target.renderer, false);
  const render::TextureRef texture =
      cache.get(picture, render::TextureVariant::Plain, render::Sampling::Nearest);
  ASSERT_TRUE(texture);
  ASSERT_TRUE(texture.inStrips);
  int emptyParts = 0;
  int opaqueParts = 0;
  int flatParts = 0;
  for (const render::TexturePiece& run : *texture.pieces) {
    SCOPED_TRACE(testing::Message() << "run " << run.area.x << "," << run.area.y << " "
                                    << run.area.width << "x" << run.area.height);
    if (run.area.y + run.area.height <= 16) {
      EXPECT_TRUE(run.parts.empty()) << "the crest's band is drawn whole";
    }
    if (run.parts.empty()) continue;
    EXPECT_TRUE(run.texture != nullptr);
    std::vector<int> covered(static_cast<std::size_t>(run.area.width) * run.area.height, 0);
    for (const render::RunPart& part : run.parts) {
      for (int y = part.area.y; y < part.area.y + part.area.height; ++y) {
        for (int x = part.area.x; x < part.area.x + part.area.width; ++x) {
          ASSERT_TRUE(x >= run.area.x && x < run.area.x + run.area.width && y >= run.area.y &&
                      y < run.area.y + run.area.height);
          ++covered[(y - run.area.y) * run.area.width + x - run.area.x];
        }
      }
      EXPECT_FALSE(part.opaque && part.empty);
      EXPECT_TRUE(!run.opaque || part.opaque) << "an opaque run's parts are opaque";
      EXPECT_TRUE(run.opaque || part.flat == 0) << "flat areas are looked for in opaque runs";
      const auto alphaIs = [](unsigned alpha) {
        return [alpha](AlphaColor pixel) { return alphaOf(pixel) == alpha; };
      };
      if (part.opaque || part.empty) {
        EXPECT_TRUE(ringAll(part, alphaIs(part.opaque ? 0xFF : 0)))
            << part.area.x << "," << part.area.y;
      }
      if (part.flat != 0) {
        EXPECT_TRUE(ringAll(part, [&part](AlphaColor pixel) { return pixel == part.flat; }))
            << part.area.x << "," << part.area.y;
      }
      emptyParts += part.empty ? 1 : 0;
      opaqueParts += part.opaque && !run.opaque ? 1 : 0;
      flatParts += part.flat != 0 ? 1 : 0;
    }
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }));
  }
  EXPECT_GT(emptyParts, 0) << "the hole's inside is left out";
  EXPECT_GT(opaqueParts, 0) << "the ground beside the hole is copied without blending";
  EXPECT_GT(flatParts, 0) << "the ground's green is filled";
}

// A smooth picture composed anew every frame is changed in place: the cache shares none of its
// pixels (only nearest pieces are ever kept scaled), so the picture keeps its pixels and the
// cache its one entry, instead of one more each frame.
TEST(TextureCacheTest, ASmoothPictureChangedEveryFrameKeepsItsOneEntry) {
  SoftwareTarget target(10, 10);
  render::TextureCache cache(target.renderer, true);
  Bitmap picture(4, 4);
  picture.clear(kRed);
  const auto pixels = picture.pixelsId();
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(cache.get(picture, render::TextureVariant::Plain, render::Sampling::Linear));
    picture.mutableData()[0] = frame % 2 == 0 ? kBlue : kGreen;
    cache.endFrame();
  }
  EXPECT_EQ(picture.pixelsId(), pixels);
  EXPECT_EQ(cache.size(), 1u);
}
