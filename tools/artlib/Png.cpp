#include "artlib/Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace art {

namespace {

// The canvas as palette indices when it has at most 256 colours, each opaque or fully see-through
// (every see-through pixel then reads as one colour), or nullptr. A reader inflates a quarter of
// the bytes of the same picture in RGBA: the game reads a level's plane pictures much faster.
SDL_Surface* paletteSurface(const Canvas& canvas) {
  std::vector<Rgba> colours;
  std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
  std::vector<std::uint8_t> indices;
  indices.reserve(canvas.pixels().size());
  for (Rgba pixel : canvas.pixels()) {
    if (pixel.a != 0 && pixel.a != 255) return nullptr;
    if (pixel.a == 0) pixel = Rgba{};
    const std::uint32_t key = (std::uint32_t{pixel.a} << 24) | (std::uint32_t{pixel.r} << 16) |
                              (std::uint32_t{pixel.g} << 8) | pixel.b;
    auto found = indexOf.find(key);
    if (found == indexOf.end()) {
      if (colours.size() == 256) return nullptr;
      found = indexOf.emplace(key, static_cast<std::uint8_t>(colours.size())).first;
      colours.push_back(pixel);
    }
    indices.push_back(found->second);
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 8, SDL_PIXELFORMAT_INDEX8);
  if (surface == nullptr) return nullptr;
  std::vector<SDL_Color> palette;
  int seeThrough = -1;
  for (const Rgba& c : colours) {
    if (c.a == 0) seeThrough = static_cast<int>(palette.size());
    palette.push_back(SDL_Color{c.r, c.g, c.b, c.a});
  }
  SDL_SetPaletteColors(surface->format->palette, palette.data(), 0,
                       static_cast<int>(palette.size()));
  if (seeThrough >= 0) SDL_SetColorKey(surface, SDL_TRUE, static_cast<Uint32>(seeThrough));
  for (int y = 0; y < canvas.height(); ++y) {
    std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(y) * canvas.width(), canvas.width(),
                static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch);
  }
  return surface;
}

}  // namespace

bool savePng(const Canvas& canvas, const std::string& path, std::string* error) {
  if (canvas.width() <= 0 || canvas.height() <= 0) {
    if (error) *error = "empty picture";
    return false;
  }
  SDL_Surface* surface = paletteSurface(canvas);
  // Rgba is four bytes in r, g, b, a order: SDL's byte-order format ABGR8888 on little endian
  // is RGBA32 on every platform.
  if (surface == nullptr) {
    surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(canvas.pixels().data()),
                                                 canvas.width(), canvas.height(), 32,
                                                 canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
  }
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok && error) *error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

Canvas joinFrames(const std::vector<Canvas>& frames) {
  if (frames.empty()) return {};
  const int w = frames.front().width(), h = frames.front().height();
  Canvas strip(w * static_cast<int>(frames.size()), h);
  for (std::size_t i = 0; i < frames.size(); ++i) strip.copy(frames[i], static_cast<int>(i) * w, 0);
  return strip;
}

std::vector<Canvas> splitFrames(const Canvas& strip, int count) {
  std::vector<Canvas> frames;
  if (count <= 0) return frames;
  const int w = strip.width() / count;
  for (int i = 0; i < count; ++i) frames.push_back(strip.crop(i * w, 0, w, strip.height()));
  return frames;
}

Canvas scaledUp(const Canvas& canvas, int factor) {
  factor = factor < 1 ? 1 : factor;
  Canvas out(canvas.width() * factor, canvas.height() * factor);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.set(x, y, canvas.at(x / factor, y / factor));
  return out;
}

}  // namespace art
