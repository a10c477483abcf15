/*
 * Draws a scene into an offscreen 32-bit ARGB surface through SDL's software renderer, then hands
 * the result out either as a Bitmap copied row by row or as a PNG file. Both entry points share
 * drawToSurface. It owns the surface and the renderer through unique_ptr deleters, so every early
 * return frees whatever was already created.
 */
#include "platform/render/Snapshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

#include "platform/render/SceneRenderer.h"
#include "platform/render/TextEngine.h"

namespace platform::render {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The scene drawn into a new ARGB surface by a software renderer.
SurfacePtr drawToSurface(Control& root, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // ARGB8888 makes each pixel one 32-bit word with alpha in the top byte, which the row copy in
  // snapshotBitmap relies on.
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return nullptr;
  {
    // The SceneRenderer lives only in this block, so it is gone before the surface is handed out.
    SceneRenderer scene(renderer.get(), sharedTextEngine());
    // A fully transparent clear colour leaves every undrawn pixel with alpha 0.
    scene.draw(root, SDL_Color{0, 0, 0, 0});
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

}  // namespace

std::optional<Bitmap> snapshotBitmap(Control& root, int width, int height) {
  const SurfacePtr surface = drawToSurface(root, width, height);
  if (!surface) return std::nullopt;
  Bitmap picture(width, height);
  std::uint32_t* out = picture.mutableData();
  // The surface is locked around the reads so its pixels pointer can be used.
  SDL_LockSurface(surface.get());
  // Rows are copied one by one because the surface's pitch in bytes may be larger than width x 4.
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * surface->pitch);
    std::copy_n(row, width, out + static_cast<std::ptrdiff_t>(y) * width);
  }
  SDL_UnlockSurface(surface.get());
  return picture;
}

bool snapshot(Control& root, int width, int height, const std::string& pngPath) {
  const SurfacePtr surface = drawToSurface(root, width, height);
  // IMG_SavePNG returns 0 on success; a failed draw short-circuits, so no file is touched.
  return surface && IMG_SavePNG(surface.get(), pngPath.c_str()) == 0;
}

}  // namespace platform::render
