// Shared helpers of the rendering tests: small scenes, pictures and pixel checks.
#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Bitmap.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"

namespace render_test {

using platform::AlphaColor;
using platform::Bitmap;

inline constexpr AlphaColor kRed = 0xFFFF0000;
inline constexpr AlphaColor kGreen = 0xFF00FF00;
inline constexpr AlphaColor kBlue = 0xFF0000FF;
inline constexpr AlphaColor kBlack = 0xFF000000;
inline constexpr AlphaColor kWhite = 0xFFFFFFFF;

// Pictures the tests write for a person to look at: under the build folder, never the sources.
inline std::string snapshotPath(const std::string& name) {
  std::filesystem::create_directories("snapshots");
  return "snapshots/" + name + ".png";
}

// A picture whose left half is `left` and right half `right`.
inline Bitmap halves(int width, int height, AlphaColor left, AlphaColor right) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, x < width / 2 ? left : right);
  }
  return picture;
}

// A checker board of 1-pixel squares.
inline Bitmap checker(int width, int height, AlphaColor even, AlphaColor odd) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, (x + y) % 2 == 0 ? even : odd);
  }
  return picture;
}

inline bool near(AlphaColor a, AlphaColor b, int tolerance = 3) {
  const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
  return close(platform::alphaOf(a), platform::alphaOf(b)) &&
         close(platform::redOf(a), platform::redOf(b)) &&
         close(platform::greenOf(a), platform::greenOf(b)) &&
         close(platform::blueOf(a), platform::blueOf(b));
}

inline std::string hex(AlphaColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%08X", c);
  return text;
}

// A window-like root with a black background.
struct Scene {
  platform::Form form;
  Scene(float width, float height) {
    form.setClientSize(width, height);
    form.fill = kBlack;
  }
  Bitmap shot(const std::string& name) {
    const auto w = static_cast<int>(form.width());
    const auto h = static_cast<int>(form.height());
    EXPECT_TRUE(platform::render::snapshot(form, w, h, snapshotPath(name)));
    auto picture = platform::render::snapshotBitmap(form, w, h);
    EXPECT_TRUE(picture.has_value());
    return picture ? *picture : Bitmap();
  }
};

// A surface and the software renderer drawing into it.
struct SoftwareOutput {
  SDL_Surface* surface;
  SDL_Renderer* renderer;

  SoftwareOutput(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftwareOutput() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareOutput(const SoftwareOutput&) = delete;
  SoftwareOutput& operator=(const SoftwareOutput&) = delete;
};

// A software renderer kept across draws (texture cache behaviour, paint guards). The scene
// renderer frees its textures before the output it drew them with is destroyed.
struct SoftwareTarget : SoftwareOutput {
  platform::render::SceneRenderer scene;

  SoftwareTarget(int width, int height)
      : SoftwareOutput(width, height), scene(renderer, platform::render::sharedTextEngine()) {}
  AlphaColor draw(platform::Control& root, int x, int y) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    scene.draw(root);
    SDL_RenderPresent(renderer);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
};

}  // namespace render_test
