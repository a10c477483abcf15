#include "Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace art {

bool savePng(const Canvas& canvas, const std::string& path, std::string* error) {
  if (canvas.width() <= 0 || canvas.height() <= 0) {
    if (error) *error = "empty picture";
    return false;
  }
  // Rgba is four bytes in r, g, b, a order: SDL's byte-order format ABGR8888 on little endian
  // is RGBA32 on every platform.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(canvas.pixels().data()), canvas.width(), canvas.height(), 32,
      canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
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
