// Textures for pixels we upload (pictures, texts, mixed frames), in our pixel format (ARGB8888),
// and where a software renderer draws into a window, opaque ones in the window's own format.
//
// SDL's GL renderer asks the driver for sized RGBA8 storage, which a driver may keep in any byte
// order: Mesa's software rasterizer keeps R8G8B8A8, the reverse of its window's B8G8R8A8, and
// samples such a texture only through its general floating-point pipeline. Asked for unsized RGBA
// storage given BGRA pixels, it keeps them as they come, in the window's order, and copies of
// them can take its 8-bit path. On any other renderer, or where SDL pads a texture to a power of
// two, the texture keeps SDL's own storage.
#pragma once

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

namespace platform::render {

// The format a texture of our pixels is kept in: ARGB8888, or when every pixel put in it is
// `opaque` and a software renderer draws into a window of XRGB8888 pixels, XRGB8888, the same
// bytes with the alpha left unread: the renderer's copies of it are then plain copies of rows,
// not conversions pixel by pixel.
Uint32 pixelTextureFormat(SDL_Renderer* renderer, bool opaque);

// A texture of `width` x `height` of our pixels (SDL_TEXTUREACCESS_STATIC or _STREAMING) in that
// format, or nullptr with SDL's error set.
SDL_Texture* createPixelTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                                int height, bool opaque = false);

// Pixels of `fromWidth` x `fromHeight`, row by row, scaled to `width` x `height`: each output
// pixel takes the pixel under its centre.
std::vector<std::uint32_t> scaledNearest(const std::vector<std::uint32_t>& pixels, int fromWidth,
                                         int fromHeight, int width, int height);

}  // namespace platform::render
