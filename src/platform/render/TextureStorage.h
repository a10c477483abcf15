// Textures for pixels we upload (pictures, texts, mixed frames), in our pixel format (ARGB8888).
//
// SDL's GL renderer asks the driver for sized RGBA8 storage, which a driver may keep in any byte
// order: Mesa's software rasterizer keeps R8G8B8A8, the reverse of its window's B8G8R8A8, and
// samples such a texture only through its general floating-point pipeline. Asked for unsized RGBA
// storage given BGRA pixels, it keeps them as they come, in the window's order, and copies of
// them can take its 8-bit path. On any other renderer, or where SDL pads a texture to a power of
// two, the texture keeps SDL's own storage.
#pragma once

#include <SDL2/SDL_render.h>

namespace platform::render {

// A texture of `width` x `height` ARGB8888 pixels (SDL_TEXTUREACCESS_STATIC or _STREAMING), or
// nullptr with SDL's error set.
SDL_Texture* createPixelTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                                int height);

}  // namespace platform::render
