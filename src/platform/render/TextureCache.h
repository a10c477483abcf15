// Pictures uploaded as SDL textures, kept while they are drawn, re-uploaded when they change.
//
// A software renderer scales a picture pixel by pixel on every copy, several times slower than it
// copies: for it, a nearest-sampled piece drawn scaled is kept scaled to its output size, so that
// each frame copies it unscaled. A partly see-through piece is copied by its parts, as a run is
// drawn by its parts below.
//
// A picture larger than a piece on either side, drawn with nearest sampling, is cut into pieces
// at upload: a wholly transparent piece gets no texture and is never drawn, a wholly opaque one
// is drawn without blending, a partly see-through one is cut again into bands of rows so that
// its opaque and empty rows are known too, and only the pieces in view are drawn at all (a
// plane's picture is the whole level, mostly see-through). Smoothly sampled pictures stay whole, so
// that sampling never shows a seam.
//
// A GL driver pays for each quad it is given (binning it into tiles, the rows and columns cut by
// its edges) and for each change of texture: there, when the renderer can hold the picture as one
// texture, the pieces are parts of a few textures, each holding a strip of kStripWidth columns cut
// to the cells where the strip shows (a driver keeps every pixel of a texture, the transparent ones
// too), and neighbouring bands of the same kind are joined into runs as wide and tall as they go
// within a strip, so that a frame draws a few large quads. A see-through run is mostly empty or
// opaque pixels (a crest of hills, a gap in the ground): when it is large enough, its small cells
// of one kind are joined into parts, and the parts are drawn as quads of the run's own texture
// coordinates, all the opaque ones in one draw without blending, all the see-through ones in
// another, the empty ones not at all. Each output pixel so samples the picture pixel it would
// without the cut, but one whose centre lies exactly on the edge of two picture pixels, where
// either is right; a part is called opaque or empty only when every picture pixel around it is too,
// so that a pixel on a part's edge shows the same whichever side the driver samples. A driver fills
// a quad of one colour several times faster than it samples a texture over it: the flat areas of a
// run (a sky's bands, the face of a hill), parts whose pixels and the pixels around them are all of
// one opaque colour, are drawn as quads of that colour, all in one draw; an opaque run with such
// areas is cut into parts for them.
#pragma once

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/render/ContentGrid.h"

namespace platform::render {

// The forms a picture is drawn in.
enum class TextureVariant {
  Plain,
  Silhouette,  // white, the picture's own alpha: tinted by vertex colour (fill colour, flashes)
  Grey,        // luma of each pixel (monochrome)
  Halo,        // blurred silhouette with a border of haloPadding pixels (glow)
  TileBlock,   // a small picture repeated into a block of at least kTileBlockSize pixels
};

enum class Sampling { Nearest, Linear };

inline constexpr int kHaloPadding = 6;
inline constexpr int kTileBlockSize = 128;
inline constexpr int kPieceSize = 128;
// The columns of a picture drawn as runs held in one texture, a whole number of pieces wide.
inline constexpr int kStripWidth = 8 * kPieceSize;
// Rows of a partly see-through piece that are cut off as a piece of their own.
inline constexpr int kBandHeight = 16;
// The cells a see-through run of one texture is cut into, in picture pixels.
inline constexpr int kPartWidth = 2;
inline constexpr int kPartHeight = 8;
// The cells an opaque run of one texture is cut into to find its flat areas, in picture pixels.
inline constexpr int kFlatPartWidth = 64;
inline constexpr int kFlatPartHeight = 1;

// A part of a run of one texture, of one kind with the picture pixels around it.
struct RunPart {
  RectI area;  // in the uploaded picture's pixels
  bool empty = false;
  bool opaque = false;
  AlphaColor flat = 0;  // not 0: the part and the pixels around it are all of this opaque colour
};

// A piece scaled to an output size.
struct ScaledPiece {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// One piece of an uploaded picture.
struct TexturePiece {
  SDL_Texture* texture = nullptr;  // nullptr: every pixel of the piece is transparent
  RectI area;                      // in the uploaded picture's pixels
  bool opaque = false;             // every pixel of the piece is opaque
  // The piece at the last two output sizes it was drawn at, the latest first: the copies of a
  // repeated picture placed off whole pixels land a pixel wider or narrower in turn, and each
  // size is kept rather than made again at every copy.
  ScaledPiece scaled[2];
  // Its parts, when they are not all of the piece's own kind: a see-through piece's or run's, or
  // the flat areas of an opaque run of one texture.
  std::vector<RunPart> parts;
  // A software renderer's copy of the piece's pixels, row by row, to scale it from.
  std::vector<std::uint32_t> pixels;
  // Where the area's top-left pixel lies in the piece's texture.
  int textureX = 0;
  int textureY = 0;

  // An area of the uploaded picture's pixels in the piece's texture's.
  RectI inTexture(const RectI& pictureArea) const {
    return {pictureArea.x - area.x + textureX, pictureArea.y - area.y + textureY, pictureArea.width,
            pictureArea.height};
  }
};

struct TextureRef {
  std::vector<TexturePiece>* pieces = nullptr;  // valid until the cache's next endFrame
  // The pieces are runs of a few textures, each holding a strip of the picture's columns.
  bool inStrips = false;
  // Where the uploaded picture's pixels that show lie, when it is sampled nearest.
  const ContentGrid* content = nullptr;
  Sampling sampling = Sampling::Nearest;
  int width = 0;  // uploaded picture's pixels
  int height = 0;
  int padding = 0;  // Halo: pixels added on each side
  int repeatX = 1;  // TileBlock: copies of the picture across and down
  int repeatY = 1;
  explicit operator bool() const { return pieces != nullptr; }
  RectF whole() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
};

// The picture a variant is made from (exposed for tests of the variants).
Bitmap makeVariant(const Bitmap& source, TextureVariant variant, int* repeatX = nullptr,
                   int* repeatY = nullptr);

class TextureCache {
 public:
  // `keepPixels`: keep the pixels of each nearest-sampled piece, to scale it from (a software
  // renderer). A cache that keeps none draws a large picture as runs of the textures of its
  // strips where the renderer holds it.
  TextureCache(SDL_Renderer* renderer, bool keepPixels);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture in a variant; empty for an empty picture or when the renderer
  // cannot hold it.
  TextureRef get(const Bitmap& bitmap, TextureVariant variant, Sampling sampling);

  // A nearest-sampled piece scaled to width x height pixels, made on first use and kept with the
  // piece; nullptr when it cannot be made.
  SDL_Texture* scaledPiece(TexturePiece& piece, int width, int height);

  // Frees textures of pictures not drawn for a while (called once per frame).
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::uintptr_t, TextureVariant, Sampling>;
  struct Entry {
    TextureRef ref;
    std::vector<TexturePiece> pieces;
    std::vector<SDL_Texture*> strips;  // the textures the runs are parts of, if so
    ContentGrid content;
    std::uint64_t version = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    std::uint64_t lastFrame = 0;
  };
  bool upload(Entry& entry, const Bitmap& bitmap, TextureVariant variant, Sampling sampling);
  // The picture as pieces of their own textures, or as runs of the textures of its strips.
  bool addPieces(Entry& entry, const Bitmap& pixels, Sampling sampling);
  bool addStrips(Entry& entry, const Bitmap& pixels);
  // Whether a picture of this size is drawn as runs of the textures of its strips.
  bool drawnAsRuns(const Bitmap& pixels, Sampling sampling) const;
  // `opaque`: every pixel of the area is.
  SDL_Texture* createTexture(const Bitmap& pixels, const RectI& area, Sampling sampling,
                             bool opaque);
  static void release(Entry& entry);

  SDL_Renderer* renderer_;
  bool keepPixels_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform::render
