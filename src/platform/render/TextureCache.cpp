#include "platform/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/render/TextureStorage.h"

namespace platform::render {

namespace {

// Textures not drawn for this many frames are freed.
constexpr std::uint64_t kUnusedFramesBeforeFree = 180;
// A see-through run is drawn by parts only when it holds at least this many picture pixels for
// each part drawn, and one more: each part is a quad of its own, which costs a driver more than
// blending the pixels of a tiny part does.
constexpr long kLeastPixelsPerPart = 256;

Bitmap silhouetteOf(const Bitmap& source) {
  Bitmap result(source.width(), source.height());
  const std::uint32_t* in = source.data();
  std::uint32_t* out = result.mutableData();
  const std::size_t count = static_cast<std::size_t>(source.width()) * source.height();
  for (std::size_t i = 0; i < count; ++i) out[i] = (in[i] & 0xFF000000u) | 0x00FFFFFFu;
  return result;
}

Bitmap greyOf(const Bitmap& source) {
  Bitmap result(source.width(), source.height());
  const std::uint32_t* in = source.data();
  std::uint32_t* out = result.mutableData();
  const std::size_t count = static_cast<std::size_t>(source.width()) * source.height();
  for (std::size_t i = 0; i < count; ++i) {
    const AlphaColor c = in[i];
    const auto luma =
        static_cast<std::uint8_t>((299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c)) / 1000);
    out[i] = makeColor(alphaOf(c), luma, luma, luma);
  }
  return result;
}

// One pass of a box blur of radius r over a line of alpha values.
void blurLine(const std::vector<int>& in, std::vector<int>& out, int r) {
  const int n = static_cast<int>(in.size());
  int sum = 0;
  for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? in[i] : 0;
  for (int i = 0; i < n; ++i) {
    out[i] = sum / (2 * r + 1);
    const int leaving = i - r;
    const int entering = i + r + 1;
    if (leaving >= 0) sum -= in[leaving];
    if (entering < n) sum += in[entering];
  }
}

// The picture's alpha, padded and blurred twice across and down, as a white silhouette whose
// alpha is doubled so that the halo reads at small sizes.
Bitmap haloOf(const Bitmap& source) {
  const int pad = kHaloPadding;
  const int width = source.width() + 2 * pad;
  const int height = source.height() + 2 * pad;
  std::vector<int> alpha(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      alpha[static_cast<std::size_t>(y + pad) * width + x + pad] = alphaOf(source.pixel(x, y));
    }
  }
  const int radius = pad / 2;
  std::vector<int> line;
  std::vector<int> blurred;
  for (int pass = 0; pass < 2; ++pass) {
    line.resize(width);
    blurred.resize(width);
    for (int y = 0; y < height; ++y) {
      std::copy_n(alpha.begin() + static_cast<std::ptrdiff_t>(y) * width, width, line.begin());
      blurLine(line, blurred, radius);
      std::copy_n(blurred.begin(), width, alpha.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    line.resize(height);
    blurred.resize(height);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) line[y] = alpha[static_cast<std::size_t>(y) * width + x];
      blurLine(line, blurred, radius);
      for (int y = 0; y < height; ++y) alpha[static_cast<std::size_t>(y) * width + x] = blurred[y];
    }
  }
  Bitmap result(width, height);
  std::uint32_t* out = result.mutableData();
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    const auto a = static_cast<std::uint8_t>(std::min(alpha[i] * 2, 255));
    out[i] = makeColor(a, 255, 255, 255);
  }
  return result;
}

Bitmap tileBlockOf(const Bitmap& source, int repeatX, int repeatY) {
  Bitmap result(source.width() * repeatX, source.height() * repeatY);
  for (int ty = 0; ty < repeatY; ++ty) {
    for (int tx = 0; tx < repeatX; ++tx) {
      result.copyFrom(source, RectI{0, 0, source.width(), source.height()}, tx * source.width(),
                      ty * source.height());
    }
  }
  return result;
}

int repeatsToReach(int size) {
  return std::max(1, (kTileBlockSize + size - 1) / size);
}

}  // namespace

Bitmap makeVariant(const Bitmap& source, TextureVariant variant, int* repeatX, int* repeatY) {
  switch (variant) {
    case TextureVariant::Plain:
      return source;
    case TextureVariant::Silhouette:
      return silhouetteOf(source);
    case TextureVariant::Grey:
      return greyOf(source);
    case TextureVariant::Halo:
      return haloOf(source);
    case TextureVariant::TileBlock: {
      const int rx = repeatsToReach(source.width());
      const int ry = repeatsToReach(source.height());
      if (repeatX != nullptr) *repeatX = rx;
      if (repeatY != nullptr) *repeatY = ry;
      return tileBlockOf(source, rx, ry);
    }
  }
  return source;
}

TextureCache::TextureCache(SDL_Renderer* renderer, bool keepPixels)
    : renderer_(renderer), keepPixels_(keepPixels) {}

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) release(entry);
}

TextureRef TextureCache::get(const Bitmap& bitmap, TextureVariant variant, Sampling sampling) {
  if (bitmap.isEmpty()) return {};
  Entry& entry = entries_[Key{bitmap.pixelsId(), variant, sampling}];
  entry.lastFrame = frame_;
  const bool current = entry.ref && entry.version == bitmap.version() &&
                       entry.sourceWidth == bitmap.width() && entry.sourceHeight == bitmap.height();
  if (current || upload(entry, bitmap, variant, sampling)) return entry.ref;
  return {};
}

namespace {

// Whether every pixel of an area is transparent, and whether every one is opaque (and then, when
// asked, of one colour).
struct Coverage {
  bool empty = true;
  bool opaque = true;
  AlphaColor flat = 0;
};

Coverage coverageOf(const Bitmap& pixels, const RectI& area) {
  Coverage coverage;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * pixels.width();
    for (int x = area.x; x < area.x + area.width; ++x) {
      const std::uint32_t alpha = row[x] >> 24;
      coverage.empty = coverage.empty && alpha == 0;
      coverage.opaque = coverage.opaque && alpha == 0xFF;
    }
  }
  return coverage;
}

struct PieceArea {
  RectI area;
  Coverage coverage;
};

// A piece that is partly see-through, cut into bands of rows: the bands wholly opaque are then
// copied without blending and the bands wholly transparent not at all (a plane's hills against
// the sky are opaque below their crest and empty above it).
void addBands(const Bitmap& pixels, const RectI& area, std::vector<PieceArea>& areas) {
  for (int y = area.y; y < area.y + area.height; y += kBandHeight) {
    const RectI band{area.x, y, area.width, std::min(kBandHeight, area.y + area.height - y)};
    areas.push_back({band, coverageOf(pixels, band)});
  }
}

// The areas a picture is cut into: one when it is small or smoothly sampled.
std::vector<PieceArea> piecesOf(const Bitmap& pixels, Sampling sampling) {
  const int width = pixels.width();
  const int height = pixels.height();
  if (sampling == Sampling::Linear || (width <= kPieceSize && height <= kPieceSize)) {
    const RectI whole{0, 0, width, height};
    return {{whole, coverageOf(pixels, whole)}};
  }
  std::vector<PieceArea> areas;
  for (int y = 0; y < height; y += kPieceSize) {
    for (int x = 0; x < width; x += kPieceSize) {
      const RectI area{x, y, std::min(kPieceSize, width - x), std::min(kPieceSize, height - y)};
      const Coverage coverage = coverageOf(pixels, area);
      if (coverage.empty || coverage.opaque) {
        areas.push_back({area, coverage});
      } else {
        addBands(pixels, area, areas);
      }
    }
  }
  return areas;
}

// A run: bands of one kind side by side, then runs of the same columns on the rows below.
bool sameKind(const Coverage& a, const Coverage& b) {
  return a.empty == b.empty && a.opaque == b.opaque && a.flat == b.flat;
}

// Cells of `area` of a size, each joined to its neighbours of the same kind across, and each
// row's run joined to the one above it when both span the same columns. `coverage` tells a
// cell's kind.
template <typename CoverageOf>
std::vector<PieceArea> joinedCells(const RectI& area, int cellWidth, int cellHeight,
                                   const CoverageOf& coverage) {
  std::vector<PieceArea> runs;
  std::vector<std::size_t> above;  // the runs of the row above, left to right
  for (int y = area.y; y < area.y + area.height; y += cellHeight) {
    const int height = std::min(cellHeight, area.y + area.height - y);
    std::vector<PieceArea> row;
    for (int x = area.x; x < area.x + area.width; x += cellWidth) {
      const RectI cell{x, y, std::min(cellWidth, area.x + area.width - x), height};
      const Coverage kind = coverage(cell);
      if (!row.empty() && sameKind(row.back().coverage, kind)) {
        row.back().area.width += cell.width;
      } else {
        row.push_back({cell, kind});
      }
    }
    // Both rows' runs lie left to right: the one above that starts where a run starts, if any,
    // is found walking along once.
    std::vector<std::size_t> current;
    auto upper = above.begin();
    for (const PieceArea& run : row) {
      while (upper != above.end() && runs[*upper].area.x < run.area.x) ++upper;
      const bool joins = upper != above.end() && runs[*upper].area.x == run.area.x &&
                         runs[*upper].area.width == run.area.width &&
                         sameKind(runs[*upper].coverage, run.coverage);
      if (joins) {
        runs[*upper].area.height += run.area.height;
        current.push_back(*upper);
      } else {
        current.push_back(runs.size());
        runs.push_back(run);
      }
    }
    above = std::move(current);
  }
  return runs;
}

// The areas of a part of a picture held in one texture: its bands of rows cut into pieces'
// widths, joined into runs.
std::vector<PieceArea> runsOf(const Bitmap& pixels, const RectI& area) {
  return joinedCells(area, kPieceSize, kBandHeight,
                     [&pixels](const RectI& cell) { return coverageOf(pixels, cell); });
}

// The cells of runs of a strip (pieces' widths from its left, bands from the picture's top)
// where any pixel shows; empty when none does.
RectI showingCells(const Bitmap& pixels, const RectI& strip) {
  int left = strip.x + strip.width;
  int right = strip.x;
  int top = strip.y + strip.height;
  int bottom = strip.y;
  for (int y = strip.y; y < strip.y + strip.height; ++y) {
    const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * pixels.width();
    for (int x = strip.x; x < strip.x + strip.width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {};
  const auto down = [](int value, int origin, int step) {
    return origin + (value - origin) / step * step;
  };
  const auto up = [](int value, int origin, int step, int end) {
    return std::min(end, origin + (value - origin + step - 1) / step * step);
  };
  left = down(left, strip.x, kPieceSize);
  right = up(right, strip.x, kPieceSize, strip.x + strip.width);
  top = down(top, strip.y, kBandHeight);
  bottom = up(bottom, strip.y, kBandHeight, strip.y + strip.height);
  return {left, top, right - left, bottom - top};
}

// The parts of a strip around the cells that show in it: above, below, left and right of them
// (the whole strip when none shows).
std::array<RectI, 4> restOf(const RectI& strip, const RectI& shows) {
  if (shows.width <= 0) return {strip, RectI{}, RectI{}, RectI{}};
  const int showsRight = shows.x + shows.width;
  const int showsBottom = shows.y + shows.height;
  return {RectI{strip.x, strip.y, strip.width, shows.y - strip.y},
          RectI{strip.x, showsBottom, strip.width, strip.y + strip.height - showsBottom},
          RectI{strip.x, shows.y, shows.x - strip.x, shows.height},
          RectI{showsRight, shows.y, strip.x + strip.width - showsRight, shows.height}};
}

// An area grown by a pixel on every side, within the picture: a driver may sample the picture
// pixel just beyond a run's edge for an output pixel on it.
RectI withRing(const RectI& area, const Bitmap& pixels) {
  const int left = std::max(area.x - 1, 0);
  const int top = std::max(area.y - 1, 0);
  const int right = std::min(area.x + area.width + 1, pixels.width());
  const int bottom = std::min(area.y + area.height + 1, pixels.height());
  return {left, top, right - left, bottom - top};
}

// The pixels of an area of a picture, row by row.
std::vector<std::uint32_t> pixelsOf(const Bitmap& pixels, const RectI& area) {
  std::vector<std::uint32_t> copied;
  copied.reserve(static_cast<std::size_t>(area.width) * area.height);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const std::uint32_t* row =
        pixels.data() + static_cast<std::ptrdiff_t>(y) * pixels.width() + area.x;
    copied.insert(copied.end(), row, row + area.width);
  }
  return copied;
}

// The colour of every pixel of an area, or 0 when they differ.
AlphaColor flatColourOf(const Bitmap& pixels, const RectI& area) {
  const std::uint32_t colour = pixels.pixel(area.x, area.y);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * pixels.width();
    if (std::any_of(row + area.x, row + area.x + area.width,
                    [colour](std::uint32_t pixel) { return pixel != colour; })) {
      return 0;
    }
  }
  return colour;
}

// The parts of a run: its cells of a size joined by kind, a cell's kind taken with the picture
// pixels around it (a driver may sample the one beyond a cell's edge for an output pixel on it),
// and opaque cells told apart by their colour when `findFlats`.
std::vector<RunPart> partsOf(const Bitmap& pixels, const RectI& run, int cellWidth, int cellHeight,
                             bool findFlats) {
  const auto kindOf = [&pixels, findFlats](const RectI& cell) {
    const RectI ringed = withRing(cell, pixels);
    if (findFlats) {
      const AlphaColor flat = flatColourOf(pixels, ringed);
      if (alphaOf(flat) == 0xFF) return Coverage{false, true, flat};
    }
    return coverageOf(pixels, ringed);
  };
  std::vector<RunPart> parts;
  for (const auto& [area, coverage] : joinedCells(run, cellWidth, cellHeight, kindOf)) {
    parts.push_back({area, coverage.empty, coverage.opaque, coverage.flat});
  }
  const auto drawn =
      std::count_if(parts.begin(), parts.end(), [](const RunPart& part) { return !part.empty; });
  const long area = static_cast<long>(run.width) * run.height;
  if (area < kLeastPixelsPerPart * (drawn + 1)) parts.clear();
  return parts;
}

// A see-through run's parts; none when every part would be see-through.
std::vector<RunPart> seeThroughPartsOf(const Bitmap& pixels, const RectI& run) {
  std::vector<RunPart> parts = partsOf(pixels, run, kPartWidth, kPartHeight, false);
  const bool allSeeThrough = std::all_of(
      parts.begin(), parts.end(), [](const RunPart& part) { return !part.empty && !part.opaque; });
  if (allSeeThrough) parts.clear();
  return parts;
}

// An opaque run's parts; none when it has no flat area.
std::vector<RunPart> opaquePartsOf(const Bitmap& pixels, const RectI& run) {
  std::vector<RunPart> parts = partsOf(pixels, run, kFlatPartWidth, kFlatPartHeight, true);
  const bool anyFlat =
      std::any_of(parts.begin(), parts.end(), [](const RunPart& part) { return part.flat != 0; });
  if (!anyFlat) parts.clear();
  return parts;
}

}  // namespace

bool TextureCache::drawnAsRuns(const Bitmap& pixels, Sampling sampling) const {
  if (keepPixels_ || sampling == Sampling::Linear) return false;
  if (pixels.width() <= kPieceSize && pixels.height() <= kPieceSize) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return false;
  // A renderer that names no largest size takes any.
  const bool wideEnough = info.max_texture_width == 0 || pixels.width() <= info.max_texture_width;
  const bool tallEnough =
      info.max_texture_height == 0 || pixels.height() <= info.max_texture_height;
  return wideEnough && tallEnough;
}

SDL_Texture* TextureCache::createTexture(const Bitmap& pixels, const RectI& area, Sampling sampling,
                                         bool opaque) {
  SDL_Texture* texture =
      createPixelTexture(renderer_, SDL_TEXTUREACCESS_STATIC, area.width, area.height, opaque);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(
      texture, sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const std::uint32_t* first =
      pixels.data() + static_cast<std::ptrdiff_t>(area.y) * pixels.width() + area.x;
  SDL_UpdateTexture(texture, nullptr, first, pixels.width() * 4);
  return texture;
}

bool TextureCache::upload(Entry& entry, const Bitmap& bitmap, TextureVariant variant,
                          Sampling sampling) {
  release(entry);
  TextureRef ref;
  const Bitmap pixels = makeVariant(bitmap, variant, &ref.repeatX, &ref.repeatY);
  ref.sampling = sampling;
  ref.width = pixels.width();
  ref.height = pixels.height();
  ref.padding = variant == TextureVariant::Halo ? kHaloPadding : 0;
  ref.inStrips = drawnAsRuns(pixels, sampling);
  if (!(ref.inStrips ? addStrips(entry, pixels) : addPieces(entry, pixels, sampling))) {
    release(entry);
    return false;
  }
  ref.pieces = &entry.pieces;
  if (sampling == Sampling::Nearest) {
    entry.content = ContentGrid(pixels);
    ref.content = &entry.content;
  }
  bitmap.releasePixels();  // the textures (and pieces to scale) hold them now
  entry.ref = ref;
  entry.version = bitmap.version();
  entry.sourceWidth = bitmap.width();
  entry.sourceHeight = bitmap.height();
  return true;
}

bool TextureCache::addPieces(Entry& entry, const Bitmap& pixels, Sampling sampling) {
  for (const auto& [area, coverage] : piecesOf(pixels, sampling)) {
    TexturePiece piece{nullptr, area, coverage.opaque};
    if (!coverage.empty) {
      piece.texture = createTexture(pixels, area, sampling, coverage.opaque);
      if (piece.texture == nullptr) return false;
      // Only nearest pieces are ever kept scaled; a see-through one is copied by its parts.
      if (keepPixels_ && sampling == Sampling::Nearest) {
        piece.pixels = pixelsOf(pixels, area);
        if (!coverage.opaque) piece.parts = seeThroughPartsOf(pixels, area);
      }
    }
    entry.pieces.push_back(piece);
  }
  return true;
}

bool TextureCache::addStrips(Entry& entry, const Bitmap& pixels) {
  // A driver holds every pixel of a texture, the transparent ones too: each strip's texture
  // holds only the cells where the strip shows, and the pixels around them.
  for (int x = 0; x < pixels.width(); x += kStripWidth) {
    const RectI strip{x, 0, std::min(kStripWidth, pixels.width() - x), pixels.height()};
    const RectI shows = showingCells(pixels, strip);
    // The strip's transparent rest: nothing to draw, but the picture is not wholly opaque.
    for (const RectI& rest : restOf(strip, shows)) {
      if (rest.width > 0 && rest.height > 0) entry.pieces.push_back({nullptr, rest, false});
    }
    if (shows.width <= 0) continue;
    const RectI held = withRing(shows, pixels);
    SDL_Texture* texture = createTexture(pixels, held, Sampling::Nearest, false);
    if (texture == nullptr) return false;
    entry.strips.push_back(texture);
    for (const auto& [area, coverage] : runsOf(pixels, shows)) {
      TexturePiece piece{nullptr, area, coverage.opaque};
      piece.textureX = area.x - held.x;
      piece.textureY = area.y - held.y;
      if (!coverage.empty) {
        piece.texture = texture;
        piece.parts =
            coverage.opaque ? opaquePartsOf(pixels, area) : seeThroughPartsOf(pixels, area);
      }
      entry.pieces.push_back(piece);
    }
  }
  // Runs never overlap: the opaque ones first, so that the renderer hands those of a texture to
  // the driver together, then the see-through ones.
  std::stable_partition(entry.pieces.begin(), entry.pieces.end(),
                        [](const TexturePiece& piece) { return piece.opaque; });
  return true;
}

SDL_Texture* TextureCache::scaledPiece(TexturePiece& piece, int width, int height) {
  ScaledPiece& latest = piece.scaled[0];
  ScaledPiece& older = piece.scaled[1];
  const auto isOfSize = [width, height](const ScaledPiece& kept) {
    return kept.texture != nullptr && kept.width == width && kept.height == height;
  };
  if (isOfSize(latest)) return latest.texture;
  if (isOfSize(older)) {
    std::swap(latest, older);
    return latest.texture;
  }
  if (older.texture != nullptr) SDL_DestroyTexture(older.texture);
  older = latest;
  latest = {};
  if (width <= 0 || height <= 0 || piece.pixels.empty()) return nullptr;
  SDL_Texture* scaled =
      createPixelTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height, piece.opaque);
  if (scaled == nullptr) return nullptr;
  const std::vector<std::uint32_t> out =
      scaledNearest(piece.pixels, piece.area.width, piece.area.height, width, height);
  SDL_UpdateTexture(scaled, nullptr, out.data(), width * 4);
  latest = {scaled, width, height};
  return scaled;
}

void TextureCache::release(Entry& entry) {
  for (const TexturePiece& piece : entry.pieces) {
    const bool ofStrip = std::ranges::find(entry.strips, piece.texture) != entry.strips.end();
    if (piece.texture != nullptr && !ofStrip) SDL_DestroyTexture(piece.texture);
    for (const ScaledPiece& kept : piece.scaled) {
      if (kept.texture != nullptr) SDL_DestroyTexture(kept.texture);
    }
  }
  for (SDL_Texture* strip : entry.strips) SDL_DestroyTexture(strip);
  entry.strips.clear();
  entry.pieces.clear();
  entry.content = {};
  entry.ref = {};
}

void TextureCache::endFrame() {
  ++frame_;
  for (auto item = entries_.begin(); item != entries_.end();) {
    Entry& entry = item->second;
    if (frame_ - entry.lastFrame < kUnusedFramesBeforeFree && entry.ref) {
      ++item;
      continue;
    }
    release(entry);
    item = entries_.erase(item);
  }
}

}  // namespace platform::render
