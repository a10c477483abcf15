// Pictures uploaded as SDL textures, kept while they are drawn, re-uploaded when they change.
#pragma once

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/core/Bitmap.h"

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

struct TextureRef {
  SDL_Texture* texture = nullptr;
  int width = 0;  // texture pixels
  int height = 0;
  int padding = 0;  // Halo: pixels added on each side
  int repeatX = 1;  // TileBlock: copies of the picture across and down
  int repeatY = 1;
  explicit operator bool() const { return texture != nullptr; }
};

// The picture a variant is made from (exposed for tests of the variants).
Bitmap makeVariant(const Bitmap& source, TextureVariant variant, int* repeatX = nullptr,
                   int* repeatY = nullptr);

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture in a variant; empty for an empty picture or when the renderer
  // cannot hold it.
  TextureRef get(const Bitmap& bitmap, TextureVariant variant, Sampling sampling);

  // Frees textures of pictures not drawn for a while (called once per frame).
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::uintptr_t, TextureVariant, Sampling>;
  struct Entry {
    TextureRef ref;
    std::uint64_t version = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    std::uint64_t lastFrame = 0;
  };
  bool upload(Entry& entry, const Bitmap& bitmap, TextureVariant variant, Sampling sampling);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform::render
