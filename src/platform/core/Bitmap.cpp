#include "platform/core/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Errors.h"

namespace platform {
namespace {

// Every pixel store and every change gets a number no other picture content ever had, so a
// texture cache keyed on it can never mistake a new picture for a freed one.
std::uint64_t freshVersion() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

// The colours of a decoded palette, its colour key see-through.
std::array<std::uint32_t, 256> paletteColours(SDL_Surface& decoded) {
  std::array<std::uint32_t, 256> colours{};
  const SDL_Palette& palette = *decoded.format->palette;
  for (int i = 0; i < palette.ncolors && i < 256; ++i) {
    const SDL_Color& c = palette.colors[i];
    colours[static_cast<std::size_t>(i)] = makeColor(c.a, c.r, c.g, c.b);
  }
  Uint32 key = 0;
  if (SDL_GetColorKey(&decoded, &key) == 0 && key < 256) colours[key] &= 0x00FFFFFFu;
  return colours;
}

// Copies decoded rows into our pixel layout in one pass, for the formats the PNG decoder gives
// (r, g, b, a bytes, r, g, b bytes, or 8-bit palette indices); false for any other format.
bool copyRows(SDL_Surface& decoded, std::uint32_t* target) {
  const Uint32 format = decoded.format->format;
  const bool indexed = format == SDL_PIXELFORMAT_INDEX8 && decoded.format->palette != nullptr;
  if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24 && !indexed) {
    return false;
  }
  const std::array<std::uint32_t, 256> colours =
      indexed ? paletteColours(decoded) : std::array<std::uint32_t, 256>{};
  const auto width = static_cast<std::size_t>(decoded.w);
  for (int y = 0; y < decoded.h; ++y) {
    const auto* in = static_cast<const std::uint8_t*>(decoded.pixels) +
                     static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.pitch);
    std::uint32_t* out = target + static_cast<std::size_t>(y) * width;
    if (indexed) {
      for (std::size_t x = 0; x < width; ++x) out[x] = colours[in[x]];
    } else if (format == SDL_PIXELFORMAT_RGBA32) {
      for (std::size_t x = 0; x < width; ++x, in += 4) {
        out[x] = makeColor(in[3], in[0], in[1], in[2]);
      }
    } else {
      for (std::size_t x = 0; x < width; ++x, in += 3) {
        out[x] = makeColor(0xFF, in[0], in[1], in[2]);
      }
    }
  }
  return true;
}

// Converts a decoded surface to our pixel layout, freeing it: straight from the decoded rows when
// their format is a PNG decoder's, else through a converted copy.
Bitmap bitmapFromSurface(SDL_Surface* decoded, const std::string& what) {
  Bitmap bitmap(decoded->w, decoded->h);
  std::uint32_t* target = bitmap.mutableData();
  SDL_LockSurface(decoded);
  const bool copied = target == nullptr || copyRows(*decoded, target);
  SDL_UnlockSurface(decoded);
  if (copied) {
    SDL_FreeSurface(decoded);
    return bitmap;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (argb == nullptr) {
    throw Exception("Cannot read picture " + what + ": " + SDL_GetError());
  }
  const auto rowBytes = static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    std::memcpy(target + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w),
                static_cast<const std::uint8_t*>(argb->pixels) +
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->pitch),
                rowBytes);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return bitmap;
}

// The eight bytes every PNG starts with; the IHDR chunk follows, giving the size.
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngHeaderBytes = 24;  // signature, IHDR length and name, width, height

std::uint32_t bigEndian32(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Only a PNG whose header gives a size within the limits reaches the decoder, which would
// otherwise allocate whatever a damaged header asks for.
void checkPngHeader(std::span<const std::uint8_t> header, const std::string& what) {
  if (header.size() < kPngHeaderBytes ||
      !std::equal(std::begin(kPngSignature), std::end(kPngSignature), header.begin()) ||
      std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
    throw Exception("Cannot read picture " + what + ": not a PNG file");
  }
  const std::uint32_t width = bigEndian32(header.data() + 16);
  const std::uint32_t height = bigEndian32(header.data() + 20);
  if (width == 0 || height == 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide ||
      std::uint64_t{width} * height > static_cast<std::uint64_t>(Bitmap::kMaxPixels)) {
    throw Exception("Cannot read picture " + what + ": its header gives " + std::to_string(width) +
                    " x " + std::to_string(height) + " pixels, outside the limit of " +
                    std::to_string(Bitmap::kMaxSide) + " pixels a side and " +
                    std::to_string(Bitmap::kMaxPixels) + " in all");
  }
}

// Every chunk (a length, a name, the data, a checksum) must end within the data, and the last
// one must be there: the decoder would otherwise go on reading past the end, for as long as a
// damaged length says or for ever.
void checkPngChunks(std::span<const std::uint8_t> bytes, const std::string& what) {
  std::size_t offset = sizeof kPngSignature;
  while (offset < bytes.size()) {
    if (bytes.size() - offset < 12 ||
        bigEndian32(bytes.data() + offset) > bytes.size() - offset - 12) {
      throw Exception("Cannot read picture " + what + ": a chunk runs past the end of the data");
    }
    if (std::memcmp(bytes.data() + offset + 4, "IEND", 4) == 0) return;
    offset += 12 + bigEndian32(bytes.data() + offset);
  }
  throw Exception("Cannot read picture " + what + ": the data ends before the last chunk");
}

Bitmap decodePng(std::span<const std::uint8_t> bytes, const std::string& what) {
  checkPngHeader(bytes, what);
  checkPngChunks(bytes, what);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = stream == nullptr ? nullptr : IMG_LoadPNG_RW(stream);
  if (stream != nullptr) SDL_RWclose(stream);
  if (decoded == nullptr) {
    throw Exception("Cannot read picture " + what + ": " + IMG_GetError());
  }
  return bitmapFromSurface(decoded, what);
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
  setSize(width, height);
}

Bitmap Bitmap::fromPng(std::span<const std::uint8_t> bytes, const std::string& name) {
  if (bytes.empty()) {
    throw Exception("Cannot read picture " + name + ": no data");
  }
  return decodePng(bytes, name);
}

Bitmap Bitmap::fromResource(std::span<const std::uint8_t> bytes, const std::string& name) {
  Bitmap bitmap = fromPng(bytes, name);  // bad data is refused now, not at a later read
  bitmap.pixels_->png = bytes;
  bitmap.pixels_->name = name;
  bitmap.releasePixels();
  return bitmap;
}

void Bitmap::releasePixels() const {
  if (pixels_ && !pixels_->png.empty()) std::vector<std::uint32_t>().swap(pixels_->argb);
}

void Bitmap::decoded() const {
  if (!pixels_ || !pixels_->argb.empty() || pixels_->png.empty()) return;
  pixels_->argb = std::move(decodePng(pixels_->png, pixels_->name).pixels_->argb);
}

Bitmap Bitmap::fromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw Exception("Cannot read picture " + path + ": cannot open the file");
  }
  // The header first: a device that never ends is refused at its first bytes.
  std::vector<std::uint8_t> bytes(kPngHeaderBytes);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  checkPngHeader(bytes, path);
  bytes.insert(bytes.end(), std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return decodePng(bytes, path);
}

int Bitmap::width() const {
  return pixels_ ? pixels_->width : 0;
}

int Bitmap::height() const {
  return pixels_ ? pixels_->height : 0;
}

AlphaColor Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) {
    return colors::Null;
  }
  decoded();
  return pixels_->argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                       static_cast<std::size_t>(x)];
}

void Bitmap::setPixel(int x, int y, AlphaColor color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) {
    return;
  }
  mutableData()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                static_cast<std::size_t>(x)] = color;
}

const std::uint32_t* Bitmap::data() const {
  if (isEmpty()) return nullptr;
  decoded();
  return pixels_->argb.data();
}

std::uint32_t* Bitmap::mutableData() {
  if (isEmpty()) {
    return nullptr;
  }
  detach();
  pixels_->version = freshVersion();
  pixels_->png = {};  // changed: no longer the resource's picture
  return pixels_->argb.data();
}

void Bitmap::detach() {
  decoded();
  if (pixels_ && pixels_.use_count() > 1) {
    pixels_ = std::make_shared<Pixels>(*pixels_);
  }
}

void Bitmap::setSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    width = 0;
    height = 0;
  }
  auto fresh = std::make_shared<Pixels>();
  fresh->width = width;
  fresh->height = height;
  fresh->argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                     colors::Null);
  fresh->version = freshVersion();
  pixels_ = std::move(fresh);
}

void Bitmap::clear(AlphaColor color) {
  std::uint32_t* target = mutableData();
  if (target != nullptr) {
    std::fill_n(target, static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()),
                color);
  }
}

void Bitmap::copyFrom(const Bitmap& src, RectI area, int dx, int dy) {
  const Bitmap source = src;  // keeps the source pixels even when src is this picture
  // Clip the area to the source, moving the target point along.
  long long left = area.x, top = area.y;
  long long right = left + area.width, bottom = top + area.height;
  long long targetX = dx, targetY = dy;
  if (left < 0) {
    targetX -= left;
    left = 0;
  }
  if (top < 0) {
    targetY -= top;
    top = 0;
  }
  right = std::min<long long>(right, source.width());
  bottom = std::min<long long>(bottom, source.height());
  // Then to this picture.
  if (targetX < 0) {
    left -= targetX;
    targetX = 0;
  }
  if (targetY < 0) {
    top -= targetY;
    targetY = 0;
  }
  right = std::min<long long>(right, left + (width() - targetX));
  bottom = std::min<long long>(bottom, top + (height() - targetY));
  if (right <= left || bottom <= top) {
    return;
  }
  std::uint32_t* target = mutableData();
  const std::uint32_t* from = source.data();
  const auto rowPixels = static_cast<std::size_t>(right - left);
  for (long long row = 0; row < bottom - top; ++row) {
    std::memcpy(target + (targetY + row) * width() + targetX,
                from + (top + row) * source.width() + left, rowPixels * sizeof(std::uint32_t));
  }
}

std::uintptr_t Bitmap::pixelsId() const {
  return reinterpret_cast<std::uintptr_t>(pixels_.get());
}

std::uint64_t Bitmap::version() const {
  return pixels_ ? pixels_->version : 0;
}

void Bitmap::savePng(const std::string& path) const {
  if (isEmpty()) {
    throw Exception("Cannot save an empty picture to " + path);
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(data()), width(), height(), 32,
                                         width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    throw Exception("Cannot save picture " + path + ": " + SDL_GetError());
  }
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    throw Exception("Cannot save picture " + path + ": " + IMG_GetError());
  }
}

}  // namespace platform
