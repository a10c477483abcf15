// The real window under a display (Xvfb in the test script): it opens with the game's look,
// turns SDL events into the form's input, draws frames and closes cleanly.
#include <SDL2/SDL_opengl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/render/Snapshot.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TextureStorage.h"
#include "platform/scene/EditBoxes.h"
#include "platform/scene/ListBoxes.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Timer.h"
#include "platform/scene/Viewport3D.h"

using namespace platform;
using platform::sdl::SdlHost;

// SDL reaches the desktop bus through libdbus, which keeps a little memory for the life of the
// process (the test main tells the leak checker so), and GL loads a driver that leaves blocks
// behind when it is unloaded; neither is ours to free. Keeping both loaded lets the leak checker
// see where those blocks come from.

namespace {

const bool systemLibrariesStayLoaded = [] {
  bool all = true;
  for (const char* library : {"libdbus-1.so.3", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    all = dlopen(library, RTLD_NOW | RTLD_NODELETE) != nullptr && all;
  }
  return all;
}();

constexpr AlphaColor kBackground = 0xFF2D5F9D;
constexpr AlphaColor kRed = 0xFFFF0000;

struct KeySeen {
  std::uint16_t key;
  char32_t keyChar;
  bool down;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display to open a window on";
    // These windows draw through GL, as on a machine with a graphics device: the pictures a GL
    // driver draws are the ones compared here with snapshots.
    setenv("SDL_RENDER_DRIVER", renderDriver(), 1);
    host = std::make_unique<SdlHost>();
    ASSERT_TRUE(host->ok()) << host->error();
    app = std::make_unique<Application>(*host);
    form.setCaption("Tarvik");
    form.setClientSize(1000, 576);
    form.fill = kBackground;
    button = make<Rectangle>(&form);
    button->setPosition(100, 100);
    button->setSize(50, 40);
    button->fill.color = kRed;
    button->stroke.kind = BrushKind::None;
    app->show(form);
  }

  void TearDown() override {
    if (app && !app->closed()) app->close();
    app.reset();
    host.reset();
  }

  virtual const char* renderDriver() const { return "opengl"; }

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static SDL_Event keyEvent(Uint32 type, SDL_Keycode keycode, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = KMOD_NONE;
    event.key.repeat = repeat ? 1 : 0;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
  }

  static SDL_Event buttonEvent(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
  }

  // Runs turns until the host has drawn `frames` more frames (bounded, so a broken loop fails
  // instead of hanging).
  void runFrames(long frames) {
    const long target = host->frameCount() + frames;
    for (int turn = 0; turn < 1000 && host->frameCount() < target; ++turn) host->runTurn(*app, 20);
  }

  void expectSpheresLookAsIfShadedAnew(bool onWholePixels);

  std::unique_ptr<SdlHost> host;
  std::unique_ptr<Application> app;
  Form form;
  Rectangle* button = nullptr;
};

// The same windows drawn by SDL's software renderer, as on a machine without a graphics device.
class SoftwareWindowTest : public WindowTest {
 protected:
  const char* renderDriver() const override { return "software"; }
};

}  // namespace

// Without a graphics device the window draws in software, straight to the display: no GL
// context is made, and the window shows what a snapshot of the form shows, pixel for pixel: a
// scaled picture with see-through blocks, an opaque one and an opaque radial fill (both kept in
// the window's own pixel format).
TEST(WindowRenderer, WithoutAGraphicsDeviceTheWindowDrawsInSoftwareAsASnapshotDoes) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display to open a window on";
  if (platform::sdl::hasGraphicsDevice()) GTEST_SKIP() << "this machine has a graphics device";
  unsetenv("SDL_RENDER_DRIVER");
  SdlHost host;
  ASSERT_TRUE(host.ok()) << host.error();
  Application app(host);
  Form form;
  form.setClientSize(300, 200);
  form.fill = kBackground;
  Bitmap picture(160, 90);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 160; ++x) {
      if ((x / 8 + y / 8) % 3 != 0) picture.setPixel(x, y, 0xFF000000u | (x << 8) | y);
    }
  }
  auto* image = make<Image>(&form);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setPosition(20.5f, 30.2f);
  image->setSize(1.7f * 160, 1.3f * 90);
  image->setBitmap(picture);
  Bitmap opaque(140, 130);
  for (int y = 0; y < 130; ++y) {
    for (int x = 0; x < 140; ++x) opaque.setPixel(x, y, 0xFF000000u | (y << 16) | (x << 8) | 0x40);
  }
  auto* block = make<Image>(&form);
  block->wrapMode = ImageWrapMode::Original;
  block->setPosition(150, 60);
  block->setSize(140, 130);
  block->setBitmap(opaque);
  auto* radial = make<Rectangle>(&form);
  radial->setPosition(10, 150);
  radial->setSize(120, 45);
  radial->stroke.kind = BrushKind::None;
  radial->fill.kind = BrushKind::Gradient;
  radial->fill.gradient.style = GradientStyle::Radial;
  radial->fill.gradient.start.color = 0xFF266D98;
  radial->fill.gradient.stop.color = 0xFF0A0A10;
  app.show(form);
  host.showWindow();
  const std::optional<Bitmap> frame = host.drawAndRead(app);
  ASSERT_TRUE(frame.has_value()) << SDL_GetError();
  EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr) << "no GL context";
  const std::optional<Bitmap> shot = render::snapshotBitmap(form, 300, 200);
  ASSERT_TRUE(shot.has_value());
  int differing = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x) differing += frame->pixel(x, y) != shot->pixel(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
  app.close();
}

TEST_F(WindowTest, OpensWithTheGameCaptionSizeAndFixedBorder) {
  EXPECT_STREQ(SDL_GetWindowTitle(host->sdlWindow()), "Tarvik");
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(host->sdlWindow(), &width, &height);
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 576);
  EXPECT_EQ(SDL_GetWindowFlags(host->sdlWindow()) & SDL_WINDOW_RESIZABLE, 0u);
}

TEST_F(WindowTest, DrawsTheFormIntoTheWindow) {
  host->showWindow();
  const std::optional<Bitmap> frame = host->drawAndRead(*app);
  ASSERT_TRUE(frame.has_value()) << SDL_GetError();
  EXPECT_EQ(frame->pixel(10, 10), kBackground);
  EXPECT_EQ(frame->pixel(120, 120), kRed);
  EXPECT_EQ(frame->pixel(160, 120), kBackground);
}

// A picture wider than a piece, doubled and cut by the window's left edge, lands pixel for pixel
// through the window's renderer: each pixel of a row shows the picture column under it, give or
// take a pixel.
TEST_F(WindowTest, ALargePictureCutByTheEdgeLandsPixelForPixel) {
  constexpr int kColumns = 300;
  Bitmap columns(kColumns, 4);
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < 4; ++y) columns.setPixel(x, y, 0xFF000000u | static_cast<unsigned>(x));
  }
  auto* image = make<Image>(&form);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setPosition(-51, 200);
  image->setSize(2 * kColumns, 8);
  image->setBitmap(columns);
  host->showWindow();
  const std::optional<Bitmap> frame = host->drawAndRead(*app);
  ASSERT_TRUE(frame.has_value()) << SDL_GetError();
  for (int x = 0; x < 2 * kColumns - 51; ++x) {
    const auto shown = static_cast<int>(frame->pixel(x, 204) & 0xFFFFu);
    const int expected = (x + 51) / 2;
    EXPECT_LE(std::abs(shown - expected), 1) << "at " << x;
  }
  EXPECT_EQ(frame->pixel(2 * kColumns - 51 + 2, 204), kBackground);
}

// A large picture drawn through the window's renderer, scaled and also turned half a turn, shows
// what a snapshot of the same form shows: its see-through rows, its blended crest row, its opaque
// body in two colours and the hole in it, each where it belongs. Only points whose neighbours
// agree in the snapshot are compared, as the two renderers may round an edge apart.
TEST_F(WindowTest, ALargePictureShowsAsInASnapshotStraightAndTurned) {
  constexpr int kWidth = 400;
  constexpr int kHeight = 180;
  constexpr int kCrest = 40;
  Bitmap picture(kWidth, kHeight);
  for (int y = kCrest; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool inHole = x >= 250 && x < 330 && y >= 100 && y < 150;
      const AlphaColor body = x < 200 ? 0xFF2040C0u : 0xFF30C040u;
      if (!inHole) picture.setPixel(x, y, y == kCrest ? 0x80FFFF00u : body);
    }
  }
  auto* straight = make<Image>(&form);
  straight->wrapMode = ImageWrapMode::Stretch;
  straight->setPosition(-30, 10);
  straight->setSize(1.5f * kWidth, 1.5f * kHeight);
  straight->setBitmap(picture);
  auto* turned = make<Image>(&form);
  turned->wrapMode = ImageWrapMode::Stretch;
  turned->setPosition(560, 300);
  turned->setSize(kWidth, kHeight);
  turned->setRotationAngle(180);
  turned->setBitmap(picture);
  host->showWindow();
  const std::optional<Bitmap> frame = host->drawAndRead(*app);
  ASSERT_TRUE(frame.has_value()) << SDL_GetError();
  const std::optional<Bitmap> shot = render::snapshotBitmap(form, 1000, 576);
  ASSERT_TRUE(shot.has_value());
  const auto settled = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (shot->pixel(x + dx, y + dy) != shot->pixel(x, y)) return false;
      }
    }
    return true;
  };
  int compared = 0;
  for (int y = 2; y < 574; y += 3) {
    for (int x = 2; x < 998; x += 3) {
      if (!settled(x, y)) continue;
      ++compared;
      const AlphaColor seen = frame->pixel(x, y);
      const AlphaColor expected = shot->pixel(x, y);
      const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
      ASSERT_TRUE(close(redOf(seen), redOf(expected)) && close(greenOf(seen), greenOf(expected)) &&
                  close(blueOf(seen), blueOf(expected)))
          << "(" << x << ", " << y << "): " << std::hex << seen << " instead of " << expected;
    }
  }
  EXPECT_GT(compared, 40000);
}

// A sphere's shading is kept from frame to frame while the sphere looks the same: the window,
// drawing frame after frame, shows what a snapshot shading the frame anew shows, whatever changed
// between two frames: nothing, a move of a hair, a turn, a move across, nearer, another colour.
// So it is through GL, which scales the kept shading smoothly, and in software, which copies it
// scaled to whole pixels: there the outline may lie a pixel from a fresh shading's, and the pixels
// along it differ too.
TEST_F(WindowTest, SpheresDrawnFrameAfterFrameLookAsIfShadedAnew) {
  expectSpheresLookAsIfShadedAnew(false);
}

TEST_F(SoftwareWindowTest, SpheresDrawnFrameAfterFrameLookAsIfShadedAnew) {
  expectSpheresLookAsIfShadedAnew(true);
}

void WindowTest::expectSpheresLookAsIfShadedAnew(bool onWholePixels) {
  auto* viewport = make<Viewport3D>(&form);
  viewport->setPosition(200, 100);
  viewport->setSize(320, 240);
  viewport->color = colors::Black;
  auto* material = new LightMaterialSource(&form);
  material->setName("material");
  auto* light = make<Light>(viewport);
  light->lightType = LightType::Spot;
  light->spotCutOff = 60;
  light->spotExponent = 4;
  light->position.z = -20;
  auto* sphere = new Sphere(&form);
  sphere->setParent(viewport);
  sphere->width = sphere->height = sphere->depth = 3;
  sphere->position.x = 2;
  sphere->materialSource = "material";
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the first frame", [] {}},
      {"the same again", [] {}},
      {"a hair to the right", [&] { sphere->position.x += 0.01f; }},
      {"a hair nearer", [&] { sphere->position.z -= 0.05f; }},
      {"turned", [&] { sphere->rotation.y += 90; }},
      {"across the view", [&] { sphere->position.x = -3; }},
      {"much nearer", [&] { sphere->position.z -= 4; }},
      {"red", [&] { material->diffuse = kRed; }},
      {"faded", [&] { viewport->setOpacity(0.5f); }},
  };
  host->showWindow();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    const std::optional<Bitmap> frame = host->drawAndRead(*app);
    ASSERT_TRUE(frame.has_value()) << SDL_GetError();
    const std::optional<Bitmap> anew = render::snapshotBitmap(form, 1000, 576);
    ASSERT_TRUE(anew.has_value());
    int shown = 0;
    int apart = 0;
    for (int y = 100; y < 340; ++y) {
      for (int x = 200; x < 520; ++x) {
        const AlphaColor seen = frame->pixel(x, y);
        const AlphaColor expected = anew->pixel(x, y);
        if (expected != colors::Black) ++shown;
        const auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
        if (!close(redOf(seen), redOf(expected)) || !close(greenOf(seen), greenOf(expected)) ||
            !close(blueOf(seen), blueOf(expected))) {
          ++apart;
        }
      }
    }
    EXPECT_GT(shown, 1000);
    const double outline = 2 * std::sqrt(std::numbers::pi * shown);
    EXPECT_LE(apart, shown / 30 + (onWholePixels ? outline : 0))
        << "of " << shown << " pixels of the sphere";
  }
}

// A scaled picture partly under an opaque picture drawn after it shows, around that picture,
// exactly as it does alone: what is left of it after the cut samples the same picture pixel at
// every output pixel, at scales up and down, off whole pixels, and where the strip left showing
// is narrower than one picture pixel.
TEST_F(WindowTest, AScaledPicturePartlyUnderALaterOneShowsAsItDoesAlone) {
  struct Case {
    float scale;
    PointF at;          // the scaled picture's top-left corner
    SDL_Rect covering;  // the later picture, in output pixels
  };
  const Case cases[] = {
      {2.5f, {100, 100}, {101, 60, 300, 200}},       // one pixel left: under half a picture pixel
      {2.5f, {100.37f, 80.6f}, {60, 50, 189, 300}},  // one pixel on the right
      {2.5f, {40.2f, 300.5f}, {0, 302, 400, 200}},   // one row at the top
      {1.7f, {333.3f, 20.9f}, {300, 0, 500, 70}},    // the bottom shows
      {3.3f, {10.6f, 10.4f}, {0, 0, 100, 300}},      // the right shows
      {3.3f, {10.6f, 10.4f}, {0, 100, 300, 200}},    // the top shows
      {0.6f, {500.5f, 200.25f}, {505, 150, 200, 200}},  // scaled down
      {2.5f, {950.3f, 100}, {900, 150, 100, 200}},      // over the window's edge
  };
  constexpr int kColumns = 60;
  constexpr int kRows = 50;
  Bitmap numbered(kColumns, kRows);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      numbered.setPixel(x, y, 0xFF000000u | static_cast<unsigned>(x << 8 | y));
    }
  }
  constexpr AlphaColor kCovering = 0xFFC0A020u;
  auto* picture = make<Image>(&form);
  picture->wrapMode = ImageWrapMode::Stretch;
  picture->setBitmap(numbered);
  auto* later = make<Image>(&form);
  later->wrapMode = ImageWrapMode::Stretch;
  host->showWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.at.x << ", " << c.at.y);
    picture->setPosition(c.at.x, c.at.y);
    picture->setSize(c.scale * kColumns, c.scale * kRows);
    Bitmap solid(c.covering.w, c.covering.h);
    solid.clear(kCovering);
    later->setBitmap(solid);
    later->setPosition(static_cast<float>(c.covering.x), static_cast<float>(c.covering.y));
    later->setSize(static_cast<float>(c.covering.w), static_cast<float>(c.covering.h));
    later->setVisible(false);
    const std::optional<Bitmap> alone = host->drawAndRead(*app);
    later->setVisible(true);
    const std::optional<Bitmap> under = host->drawAndRead(*app);
    ASSERT_TRUE(alone.has_value() && under.has_value()) << SDL_GetError();
    int differing = 0;
    for (int y = 0; y < under->height(); ++y) {
      for (int x = 0; x < under->width(); ++x) {
        const SDL_Point point{x, y};
        const AlphaColor expected =
            SDL_PointInRect(&point, &c.covering) ? kCovering : alone->pixel(x, y);
        if (under->pixel(x, y) != expected && ++differing <= 5) {
          ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << under->pixel(x, y)
                        << " instead of " << expected;
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// A large picture whose see-through bands are drawn part by part (a hole in its ground, a ragged
// crest), scaled off whole pixels and cut by the window's edges, over a rectangle drawn before it:
// every output pixel shows a picture colour, the rectangle or the background, never black from
// an empty pixel copied without blending, and where a snapshot's neighbours agree, the same.
TEST_F(WindowTest, APictureDrawnPartByPartShowsAsInASnapshot) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 200;
  constexpr AlphaColor kLight = 0xFF60C040u;
  constexpr AlphaColor kDark = 0xFF205010u;
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool aboveCrest = y < 20 + (x * 7) % 13;
      const bool inHole = x >= 96 && x < 320 && y >= 56 && y < 160;
      if (!aboveCrest && !inHole) picture.setPixel(x, y, (x / 4 + y / 4) % 2 == 0 ? kLight : kDark);
    }
  }
  button->setPosition(200, 150);
  button->setSize(300, 200);
  auto* image = make<Image>(&form);
  image->wrapMode = ImageWrapMode::Stretch;
  image->setPosition(-32.8f, 40.5f);
  image->setSize(2.5f * kWidth, 2.5f * kHeight);
  image->setBitmap(picture);
  host->showWindow();
  const std::optional<Bitmap> frame = host->drawAndRead(*app);
  ASSERT_TRUE(frame.has_value()) << SDL_GetError();
  const std::optional<Bitmap> shot = render::snapshotBitmap(form, 1000, 576);
  ASSERT_TRUE(shot.has_value());
  int differing = 0;
  int compared = 0;
  for (int y = 2; y < 574; ++y) {
    for (int x = 2; x < 998; ++x) {
      const AlphaColor seen = frame->pixel(x, y);
      const bool known = seen == kLight || seen == kDark || seen == kRed || seen == kBackground;
      bool settled = true;
      for (int dy = -2; dy <= 2 && settled; ++dy) {
        for (int dx = -2; dx <= 2 && settled; ++dx) {
          settled = shot->pixel(x + dx, y + dy) == shot->pixel(x, y);
        }
      }
      compared += settled ? 1 : 0;
      if ((!known || (settled && seen != shot->pixel(x, y))) && ++differing <= 5) {
        ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << seen
                      << " where a snapshot shows " << shot->pixel(x, y);
      }
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(compared, 200000);
}

// A large picture drawn part by part shows under each output pixel the picture pixel beneath that
// pixel's centre, or the background where that one is transparent: one with a see-through pixel
// in every cell of it (each picture pixel coloured by its place), so that it is drawn part by part
// to its last row and column; an opaque one of flat bands of colour with a block and a scatter
// of pixels coloured by their place, whose flat areas are drawn in their own colour; one that
// shows only in its middle (its texture holds that part only); and one wider than a strip of
// columns held in a texture, mostly transparent, its few patches and its crest crossing from one
// strip into the next where the window shows it. A centre within a pixel of a picture pixel's
// edge may show either side: the copy is placed on whole output pixels.
TEST_F(WindowTest, EveryPixelOfAPictureDrawnPartByPartShowsThePicturePixelUnderIt) {
  const auto byPlace = [](int x, int y) { return 0xFF000000u | (x << 8) | y; };
  struct Case {
    const char* what;
    int width, height;
    float left, top, scale;
    std::function<AlphaColor(int x, int y)> pixelAt;  // 0: transparent
  };
  constexpr int kStrip = render::kStripWidth;
  const Case cases[] = {
      {"a see-through pixel in every cell", 360, 200, 37.3f, 41.6f, 2.5f,
       [&](int x, int y) {
         const bool seeThrough = (x % 64 == 5 && y % 16 == 3) || (x == 359 && y == 199);
         return seeThrough ? 0u : byPlace(x, y);
       }},
      {"flat bands of colour with a block and a scatter of other pixels", 360, 200, 37.3f, 41.6f,
       2.5f,
       [&](int x, int y) {
         const bool detail = (x >= 200 && x < 260 && y >= 50 && y < 120) ||
                             (x % 47 == 7 && y % 29 == 11) || x == 359;
         if (detail) return byPlace(x, y);
         return 0xFF000000u | (x < 150 ? 0x400000u : 0x004000u) | ((y / 13 * 17) & 0xFF);
       }},
      {"a stretch showing in the middle of a transparent picture, ragged at its top", 360, 200,
       37.3f, 41.6f, 2.5f,
       [&](int x, int y) {
         const bool shows = x >= 150 && x < 290 && y >= 70 + x % 5 && y < 170;
         const bool seeThrough = x % 64 == 5 && y % 16 == 3;
         return shows && !seeThrough ? byPlace(x, y) : 0u;
       }},
      {"patches and a crest across the edge of two strips", kStrip + 700, 220,
       450.3f - 1.5f * kStrip, 30.6f, 1.5f,
       [&](int x, int y) {
         const bool crest = y >= 150 + (x * 7) % 23;
         const bool patch = (x >= kStrip - 70 && x < kStrip + 40 && y >= 40 && y < 90) ||
                            (x >= kStrip + 200 && x < kStrip + 230 && y >= 10 && y < 20) ||
                            (x % 97 == 3 && y % 41 == 17);
         return crest || patch ? byPlace(x, y) : 0u;
       }},
  };
  button->setVisible(false);  // the background alone lies beneath the picture
  auto* image = make<Image>(&form);
  image->wrapMode = ImageWrapMode::Stretch;
  host->showWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) picture.setPixel(x, y, c.pixelAt(x, y));
    }
    image->setPosition(c.left, c.top);
    image->setSize(c.scale * c.width, c.scale * c.height);
    image->setBitmap(picture);
    const std::optional<Bitmap> frame = host->drawAndRead(*app);
    ASSERT_TRUE(frame.has_value()) << SDL_GetError();
    // The picture pixels along one axis whose area lies within a pixel of an output centre.
    const auto near = [&c](float centre, float origin, int count) {
      const int first = static_cast<int>(std::floor((centre - 1 - origin) / c.scale));
      const int last = static_cast<int>(std::floor((centre + 1 - origin) / c.scale));
      return std::pair{std::max(first, 0), std::min(last, count - 1)};
    };
    const int right = std::min(static_cast<int>(c.left + c.scale * c.width) - 1, 998);
    const int bottom = std::min(static_cast<int>(c.top + c.scale * c.height) - 1, 574);
    int wrong = 0;
    for (int y = std::max(static_cast<int>(c.top) + 2, 1); y < bottom; ++y) {
      for (int x = std::max(static_cast<int>(c.left) + 2, 1); x < right; ++x) {
        const auto [first, last] = near(static_cast<float>(x) + 0.5f, c.left, c.width);
        const auto [top, under] = near(static_cast<float>(y) + 0.5f, c.top, c.height);
        const AlphaColor seen = frame->pixel(x, y);
        bool shown = false;
        for (int py = top; py <= under && !shown; ++py) {
          for (int px = first; px <= last && !shown; ++px) {
            const AlphaColor pixel = picture.pixel(px, py);
            shown = seen == (pixel == 0 ? kBackground : pixel);
          }
        }
        if (!shown && ++wrong <= 5) {
          ADD_FAILURE() << "(" << x << ", " << y << ") shows " << std::hex << seen;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// A picture mostly transparent around what shows of it (a sprite: a blob, a ragged crest, a
// column of faint pixels), scaled over a rectangle, is clipped to where its pixels show:
// every output pixel is the same as when the picture is drawn whole (the same picture with its
// four corner pixels made to show, so that nothing of it can be left out), but near those
// corners.
TEST_F(WindowTest, APictureClippedToWhereItShowsIsUnchanged) {
  struct Case {
    const char* what;
    int width;
    int height;
    float scale;
    PointF at;
  };
  const Case cases[] = {
      {"a sprite scaled up", 60, 50, 2.5f, {300.37f, 100.6f}},
      {"a sprite at another scale", 60, 50, 1.7f, {101.3f, 250.9f}},
      {"a sprite scaled down", 60, 50, 0.6f, {700.5f, 300.25f}},
      {"a sprite over the window's edge", 60, 50, 2.5f, {-20.4f, 480.2f}},
      {"a sprite at a scale of whole pixels", 60, 50, 2.0f, {400.0f, 20.0f}},
  };
  constexpr AlphaColor kCorner = 0xFF102030u;
  auto* image = make<Image>(&form);
  image->wrapMode = ImageWrapMode::Stretch;
  button->setPosition(200, 150);
  button->setSize(300, 200);
  host->showWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool blob =
            (x - c.width / 2) * (x - c.width / 2) / 3 + (y - c.height / 2) * (y - c.height / 2) <
            c.height * c.height / 9;
        const bool crest = y > c.height * 3 / 4 + (x * 7) % 5 && x % 11 != 0;
        const bool edge = x == c.width / 3 && y % 3 == 0;  // a column of faint pixels
        if (blob || crest) picture.setPixel(x, y, 0xFF000000u | static_cast<unsigned>(x << 8 | y));
        if (edge) picture.setPixel(x, y, 0x80FFFFFFu);
      }
    }
    Bitmap whole = picture;
    for (const auto& [x, y] :
         {std::pair{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}}) {
      whole.setPixel(x, y, kCorner);
    }
    image->setPosition(c.at.x, c.at.y);
    image->setSize(c.scale * static_cast<float>(c.width), c.scale * static_cast<float>(c.height));
    image->setBitmap(whole);
    const std::optional<Bitmap> drawnWhole = host->drawAndRead(*app);
    image->setBitmap(picture);
    const std::optional<Bitmap> clipped = host->drawAndRead(*app);
    ASSERT_TRUE(drawnWhole.has_value() && clipped.has_value()) << SDL_GetError();
    const auto nearCorner = [&](int x, int y) {
      const float px = (static_cast<float>(x) + 0.5f - c.at.x) / c.scale;
      const float py = (static_cast<float>(y) + 0.5f - c.at.y) / c.scale;
      const auto near = [](float p, int size) { return p < 2 || p > static_cast<float>(size) - 2; };
      return near(px, c.width) && near(py, c.height);
    };
    int differing = 0;
    for (int y = 0; y < clipped->height(); ++y) {
      for (int x = 0; x < clipped->width(); ++x) {
        if (nearCorner(x, y) || clipped->pixel(x, y) == drawnWhole->pixel(x, y)) continue;
        if (++differing <= 5) {
          ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << clipped->pixel(x, y)
                        << " instead of " << drawnWhole->pixel(x, y);
        }
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// SDL's 2D drawing never tests depth: a GL window keeps no depth buffer to handle every frame.
TEST_F(WindowTest, AGlWindowKeepsNoDepthBuffer) {
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(host->sdlRenderer(), &info), 0) << SDL_GetError();
  if (std::string_view(info.name).rfind("opengl", 0) != 0) GTEST_SKIP() << "not drawn through GL";
  const auto getIntegerv =
      reinterpret_cast<void (*)(GLenum, GLint*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
  ASSERT_NE(getIntegerv, nullptr);
  GLint depthBits = -1;
  getIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_EQ(depthBits, 0);
}

// Pixels we upload keep their colours in a GL window, in a texture made once or streamed, and a GL
// driver is asked for storage it may keep in the window's byte order: unsized RGBA, given BGRA.
TEST_F(WindowTest, UploadedPixelsKeepTheirColoursInStorageOfTheWindowsByteOrder) {
  SDL_Renderer* renderer = host->sdlRenderer();
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
  const bool gl = std::string_view(info.name) == "opengl";
  const auto getTexLevelParameteriv = reinterpret_cast<void (*)(GLenum, GLint, GLenum, GLint*)>(
      SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
  const std::uint32_t pixels[] = {0xFF102030u, 0xFF405060u, 0xFFFF8000u, 0xFF0080FFu};  // 2 x 2
  host->showWindow();
  for (const SDL_TextureAccess access : {SDL_TEXTUREACCESS_STATIC, SDL_TEXTUREACCESS_STREAMING}) {
    SCOPED_TRACE(access == SDL_TEXTUREACCESS_STATIC ? "made once" : "streamed");
    SDL_Texture* texture = render::createPixelTexture(renderer, access, 2, 2);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, pixels, 2 * 4), 0) << SDL_GetError();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect to{10, 10, 20, 20};
    ASSERT_EQ(SDL_RenderCopy(renderer, texture, nullptr, &to), 0) << SDL_GetError();
    for (int i = 0; i < 4; ++i) {
      const SDL_Rect at{15 + 10 * (i % 2), 15 + 10 * (i / 2), 1, 1};
      std::uint32_t seen = 0;
      ASSERT_EQ(SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &seen, 4), 0);
      EXPECT_EQ(seen | 0xFF000000u, pixels[i]) << "pixel " << i;
    }
    if (gl && getTexLevelParameteriv != nullptr) {
      ASSERT_EQ(SDL_GL_BindTexture(texture, nullptr, nullptr), 0) << SDL_GetError();
      GLint storage = 0;
      getTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &storage);
      SDL_GL_UnbindTexture(texture);
      EXPECT_EQ(storage, GL_RGBA);
    }
    SDL_DestroyTexture(texture);
  }
}

TEST_F(WindowTest, RunsFramesAndTimersThenClosesOnQuit) {
  int paints = 0;
  int ticks = 0;
  bool destroyed = false;
  form.onPaint = [&](Object*, Canvas&, const RectF&) { ++paints; };
  form.onDestroy = [&](Object*) { destroyed = true; };
  auto* timer = make<Timer>(&form);
  timer->setInterval(10);
  timer->onTimer = [&](Object*) { ++ticks; };
  timer->setEnabled(true);
  host->showWindow();

  runFrames(5);
  EXPECT_GE(host->frameCount(), 5);
  EXPECT_GE(paints, 5) << "the form's paint handler runs once per frame";
  EXPECT_GT(ticks, 0);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  bool running = true;
  for (int turn = 0; turn < 100 && running; ++turn) running = host->runTurn(*app, 10);
  EXPECT_FALSE(running);
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(app->closed());
}

TEST_F(WindowTest, KeysReachTheFormWithCodeAndCharacterRepeatsIncluded) {
  std::vector<KeySeen> seen;
  form.onKeyDown = [&](Object*, std::uint16_t& key, char32_t& keyChar, ShiftState) {
    seen.push_back({key, keyChar, true});
  };
  form.onKeyUp = [&](Object*, std::uint16_t& key, char32_t& keyChar, ShiftState) {
    seen.push_back({key, keyChar, false});
  };
  push(keyEvent(SDL_KEYDOWN, SDLK_a));
  push(keyEvent(SDL_KEYDOWN, SDLK_a, true));
  push(keyEvent(SDL_KEYUP, SDLK_a));
  push(keyEvent(SDL_KEYDOWN, SDLK_LEFT));
  host->runTurn(*app, 0);

  ASSERT_EQ(seen.size(), 4u);
  const KeySeen expected[] = {{65, U'a', true}, {65, U'a', true}, {65, U'a', false}, {37, 0, true}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].key, expected[i].key) << "event " << i;
    EXPECT_EQ(seen[i].keyChar, expected[i].keyChar) << "event " << i;
    EXPECT_EQ(seen[i].down, expected[i].down) << "event " << i;
  }
}

TEST_F(WindowTest, PressAndReleaseOverAControlClickIt) {
  int clicks = 0;
  button->onClick = [&](Object*) { ++clicks; };
  push(buttonEvent(SDL_MOUSEBUTTONDOWN, 120, 120));
  push(buttonEvent(SDL_MOUSEBUTTONUP, 121, 119));
  push(buttonEvent(SDL_MOUSEBUTTONDOWN, 10, 10));
  push(buttonEvent(SDL_MOUSEBUTTONUP, 10, 10));
  host->runTurn(*app, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, ResizeAndFullScreenChangeTheFormsClientSize) {
  int resizes = 0;
  form.onResize = [&](Object*) { ++resizes; };
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.data1 = 800;
  resized.window.data2 = 600;
  push(resized);
  host->runTurn(*app, 0);
  EXPECT_EQ(form.clientWidth(), 800);
  EXPECT_EQ(form.clientHeight(), 600);
  EXPECT_GE(resizes, 1);

  form.setFullScreen(true);
  const SizeF screen = host->screenSize();
  EXPECT_NE(SDL_GetWindowFlags(host->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_EQ(form.clientWidth(), screen.width);
  EXPECT_EQ(form.clientHeight(), screen.height);
  form.setFullScreen(false);
  EXPECT_EQ(SDL_GetWindowFlags(host->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST_F(WindowTest, TypedTextReachesTheFocusedEditShiftedPunctuationIncluded) {
  auto* edit = make<Edit>(&form);
  edit->setCharCase(CharCase::UpperCase);
  edit->setFocus();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "bob_1!", sizeof text.text.text);
  push(text);
  push(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
  host->runTurn(*app, 0);
  EXPECT_EQ(edit->text(), "BOB_1");
}

TEST_F(WindowTest, TheWheelScrollsTheListUnderThePointer) {
  auto* list = make<ListBox>(&form);
  list->setPosition(0, 0);
  list->setSize(200, 78);
  for (int i = 0; i < 20; ++i) list->addItem(std::to_string(i));
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);  // the wheel acts where the pointer is
  if (!list->boundsRect().contains({float(x), float(y)})) GTEST_SKIP() << "pointer elsewhere";
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;  // one notch towards the player
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  push(wheel);
  host->runTurn(*app, 0);
  EXPECT_EQ(list->topIndex(), 3);
}

TEST_F(WindowTest, BorderStyleAndNormalStateReachTheWindow) {
  form.setBorderStyle(BorderStyle::Sizeable);
  EXPECT_NE(SDL_GetWindowFlags(host->sdlWindow()) & SDL_WINDOW_RESIZABLE, 0u);
  form.setBorderStyle(BorderStyle::Single);
  EXPECT_EQ(SDL_GetWindowFlags(host->sdlWindow()) & SDL_WINDOW_RESIZABLE, 0u);
  EXPECT_EQ(SDL_GetWindowFlags(host->sdlWindow()) & SDL_WINDOW_BORDERLESS, 0u);

  // A window size: normal state, then the size.
  form.setWindowState(WindowState::Normal);
  form.setClientSize(800, 600);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(host->sdlWindow(), &width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  EXPECT_EQ(SDL_GetWindowFlags(host->sdlWindow()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED),
            0u);

  const RectF usable = host->usableArea();
  EXPECT_GT(usable.width(), 0);
  EXPECT_LE(usable.width(), host->screenSize().width);
  EXPECT_LE(usable.height(), host->screenSize().height);
}
