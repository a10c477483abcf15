/*
 * Makes the textures our ARGB pixels are uploaded into and scales kept pixels by nearest sampling.
 * createPixelTexture picks the format with pixelTextureFormat, then, on SDL's GL renderer, swaps
 * the new texture's storage for BGRA-ordered storage. scaledNearest stands apart from the textures
 * and works only on rows of pixels.
 */
#include "platform/render/TextureStorage.h"

#include <SDL2/SDL_opengl.h>
#include <SDL2/SDL_video.h>

#include <algorithm>
#include <string_view>

namespace platform::render {

namespace {

using TexImage2D = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                            const void*);
using GetError = GLenum (*)();

// The renderer is matched by its reported name; a failed info query counts as not drawing through
// GL.
bool drawsThroughGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// Gives the texture's level 0 unsized RGBA storage of BGRA pixels, its contents undefined until
// uploaded. A failure leaves SDL's storage as it was.
void storeInWindowOrder(SDL_Texture* texture, int width, int height) {
  // The GL entry points are looked up on each call; if either is missing, the texture keeps SDL's
  // storage.
  const auto texImage2D = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
  const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
  if (texImage2D == nullptr || getError == nullptr) return;
  float widthUsed = 0;
  float heightUsed = 0;
  // widthUsed and heightUsed are the share of the texture SDL samples: exactly 1 on both means SDL
  // did not pad it.
  if (SDL_GL_BindTexture(texture, &widthUsed, &heightUsed) != 0) return;
  // SDL keeps a texture's own size unless it pads it, and then draws part of it.
  if (widthUsed == 1.0f && heightUsed == 1.0f) {
    // Null data gives level 0 its new storage without contents, so the texture must be uploaded
    // before it is drawn.
    texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               nullptr);
    getError();  // a refusal is not left for SDL's next check to find
  }
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

Uint32 pixelTextureFormat(SDL_Renderer* renderer, bool opaque) {
  SDL_RendererInfo info{};
  // Anything not opaque, a failed info query, or any renderer other than "software" keeps
  // ARGB8888.
  if (!opaque || SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string_view(info.name) != "software") {
    return SDL_PIXELFORMAT_ARGB8888;
  }
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  return window != nullptr && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888
             ? SDL_PIXELFORMAT_RGB888
             : SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* createPixelTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                                int height, bool opaque) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, pixelTextureFormat(renderer, opaque), access, width, height);
  if (texture != nullptr && drawsThroughGl(renderer)) storeInWindowOrder(texture, width, height);
  return texture;
}

std::vector<std::uint32_t> scaledNearest(const std::vector<std::uint32_t>& pixels, int fromWidth,
                                         int fromHeight, int width, int height) {
  std::vector<int> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    // Integer division floors the source position of the output pixel's centre: from 4 columns to
    // 3, x = 0, 1, 2 take columns 0, 2, 3.
    columns[x] = std::min(fromWidth - 1, (2 * x + 1) * fromWidth / (2 * width));
  }
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const int row = std::min(fromHeight - 1, (2 * y + 1) * fromHeight / (2 * height));
    const std::uint32_t* in = pixels.data() + static_cast<std::ptrdiff_t>(row) * fromWidth;
    std::uint32_t* line = out.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) line[x] = in[columns[x]];
  }
  return out;
}

}  // namespace platform::render
