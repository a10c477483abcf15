// A window's own renderer for the frame benchmarks that run under a display: a frame is drawn,
// presented and finished, as the game's window draws it.
#pragma once

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/sdl/SdlHost.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextEngine.h"

namespace bench {

// A window's own renderer, made as the game's window makes it (GL where there is one), for runs
// under a display. A frame is drawn, presented and finished: a GL driver may still be filling
// pixels when the present returns, so the bench waits for it before the frame counts as drawn.
class WindowFrame {
 public:
  WindowFrame(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_SHOWN);
    if (window_ == nullptr) return;
    renderer_ = platform::sdl::createWindowRenderer(window_);
    if (renderer_ == nullptr) return;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    name_ = info.name;
    if (name_.starts_with("opengl")) {
      finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    scene_ = std::make_unique<platform::render::SceneRenderer>(
        renderer_, platform::render::sharedTextEngine());
  }
  ~WindowFrame() {
    scene_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  // Whether frames can be timed: the run is labelled with the renderer's name, or skipped when
  // there is no window renderer.
  bool ready(benchmark::State& state) const {
    if (scene_ == nullptr) {
      state.SkipWithError("no window renderer");
      return false;
    }
    state.SetLabel(name_);
    return true;
  }

  // The first frame uploads the pictures and has the driver build its shaders: drawn before the
  // timed ones.
  void prepare(platform::Control& root) { drawFinished(root); }
  // One frame as the game's window draws it. A function of its own, never inlined, so that an
  // instruction count can be collected for it alone (valgrind --toggle-collect).
  [[gnu::noinline]] void draw(platform::Control& root) { drawFinished(root); }
  // Only the present of an unchanged frame: the fixed cost of handing a window of pixels to the
  // display, whatever the frame holds.
  [[gnu::noinline]] void present() {
    SDL_RenderPresent(renderer_);
    finish();
  }

 private:
  void drawFinished(platform::Control& root) {
    scene_->draw(root, SDL_Color{0, 0, 0, 255});
    SDL_RenderPresent(renderer_);
    finish();
  }
  void finish() {
    if (finish_ != nullptr) {
      finish_();
      return;
    }
    // Without GL: reading one pixel back waits for the drawing as well.
    std::uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  void (*finish_)() = nullptr;  // glFinish
  std::string name_;
  std::unique_ptr<platform::render::SceneRenderer> scene_;
};

}  // namespace bench
