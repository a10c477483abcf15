// A level's backdrop of stacked pictures draws the same pixels whether or not the pieces hidden
// under later opaque pieces are left out: whatever shows between, through or over the covering
// pictures is still drawn, and translucent, faded, greyed, rotated or clipped pictures hide only
// what they really hide.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/scene/Effects.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 150;

// A colour that tells which picture and which of its pixels it is.
AlphaColor coded(int picture, int x, int y, std::uint8_t alpha = 0xFF) {
  return makeColor(alpha, static_cast<std::uint8_t>(40 * picture + (x % 40)),
                   static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 3));
}

// A picture of `width` x `height` whose pixel at (x, y) is `look(x, y)`.
Bitmap painted(int width, int height, const std::function<AlphaColor(int, int)>& look) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, look(x, y));
  }
  return picture;
}

// A strip of a backdrop: a layout holding a rectangle that repeats its picture across, with the
// one-unit see-through stroke a level's strips have.
Rectangle* strip(Control* parent, float y, const Bitmap& picture) {
  auto* layer = make<Layout>(parent);
  layer->setPosition(0, y);
  layer->setSize(50, 50);
  auto* repeated = make<Rectangle>(layer);
  repeated->setSize(static_cast<float>(picture.width()) * 6, static_cast<float>(picture.height()));
  repeated->fill.kind = BrushKind::Bitmap;
  repeated->fill.bitmapWrap = BitmapWrapMode::Tile;
  repeated->fill.bitmap = picture;
  repeated->stroke.kind = BrushKind::Solid;
  repeated->stroke.color = 0x00000000;
  repeated->stroke.thickness = 1;
  return repeated;
}

Bitmap pixelsOf(SDL_Surface* surface) {
  Bitmap picture(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(picture.mutableData() + static_cast<std::ptrdiff_t>(y) * surface->w,
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(surface->w) * 4);
  }
  return picture;
}

// The backdrop: in drawing order, an opaque sky, hills opaque below a translucent crest with a
// see-through hole, a sprite seen through that hole, trees with see-through gaps between
// their trunks, a faded strip, a greyed strip, a turned opaque picture, a picture clipped by its
// bounds, a plane (a picture in a layout in a layout, opaque below its ground line) and a
// translucent bar over everything.
struct Backdrop {
  Scene scene{kWidth, kHeight};
  Layout* playArea = make<Layout>(&scene.form);
  std::vector<Control*> pictures;  // those that may hide what lies beneath them
  std::vector<Control*> strips;    // those that scroll

  Backdrop() {
    scene.form.fill = kRed;
    const Bitmap sky = painted(150, 100, [](int x, int y) { return coded(1, x, y); });
    const Bitmap hills = painted(300, 150, [](int x, int y) {
      if (y < 40) return AlphaColor{0};
      if (y < 44) return coded(2, x, y, 0x80);
      if (x >= 140 && x < 220 && y >= 70 && y < 110) return AlphaColor{0};
      return coded(2, x, y);
    });
    const Bitmap trees = painted(260, 140, [](int x, int y) {
      if (y < 20) return AlphaColor{0};
      if (x % 50 < 6) return coded(3, x, y, 0x60);  // thin translucent trunks
      if (x % 50 < 12 || y % 37 == 0) return AlphaColor{0};
      return coded(3, x, y);
    });
    const Bitmap solid = painted(140, 60, [](int x, int y) { return coded(4, x, y); });
    pictures.push_back(strip(playArea, 0, sky));
    pictures.push_back(strip(playArea, 10, hills));
    auto* sprite = make<Image>(playArea);
    sprite->wrapMode = ImageWrapMode::Stretch;
    sprite->setBitmap(painted(12, 12, [](int x, int y) { return coded(5, x, y); }));
    sprite->setPosition(70, 85);
    sprite->setSize(12, 12);
    pictures.push_back(sprite);
    pictures.push_back(strip(playArea, 25, trees));
    Rectangle* faded = strip(playArea, 90, solid);
    faded->setOpacity(0.6f);
    pictures.push_back(faded);
    Rectangle* greyed = strip(playArea, 70, solid);
    make<MonochromeEffect>(greyed);
    pictures.push_back(greyed);
    auto* turned = make<Image>(playArea);
    turned->wrapMode = ImageWrapMode::Stretch;
    turned->setBitmap(solid);
    turned->setPosition(20, 40);
    turned->setSize(50, 30);
    turned->setRotationAngle(7);
    pictures.push_back(turned);
    auto* clipped = make<Image>(playArea);
    clipped->wrapMode = ImageWrapMode::Original;
    clipped->setBitmap(solid);
    clipped->setPosition(130, 5);
    clipped->setSize(30, 20);
    pictures.push_back(clipped);
    auto* plane = make<Layout>(playArea);
    auto* decor = make<Layout>(plane);
    auto* ground = make<Image>(decor);
    ground->wrapMode = ImageWrapMode::Stretch;
    ground->setBitmap(painted(400, 130, [](int x, int y) {
      return y < 100 + (x / 20) % 3 ? AlphaColor{0} : coded(6, x, y);
    }));
    ground->setSize(400, 130);
    pictures.push_back(ground);
    strips.push_back(plane);
    auto* bar = make<Rectangle>(&scene.form);
    bar->setSize(kWidth, 12);
    bar->fill.color = 0xA0102030;
    bar->stroke.kind = BrushKind::None;
    for (std::size_t i = 0; i < 2; ++i) strips.push_back(pictures[i]->parent()->as<Control>());
    strips.push_back(pictures[3]->parent()->as<Control>());
  }

  // The play area scaled, every strip scrolled by its own share of `scroll`.
  void place(float scale, float scroll) {
    playArea->setScale(scale, scale);
    playArea->setSize(kWidth / scale, kHeight / scale);
    for (std::size_t i = 0; i < strips.size(); ++i) {
      strips[i]->setX(-scroll * static_cast<float>(i + 1) / 3);
    }
  }

  // Whether pictures may hide what lies beneath them: a paint handler (drawing nothing) makes a
  // picture one that never does.
  void letPicturesHide(bool hide) {
    for (Control* picture : pictures) {
      if (hide) {
        picture->onPaint.clear();
      } else {
        picture->onPaint = [](Object*, Canvas&, const RectF&) {};
      }
    }
  }
};

}  // namespace

// Frame after frame on the same renderer, as a window draws while the level scrolls, each frame
// equals the frame drawn with nothing left out.
TEST(StackedLayersTest, LeavingOutHiddenPiecesChangesNoPixel) {
  Backdrop backdrop;
  SoftwareTarget covered(kWidth, kHeight);
  SoftwareTarget plain(kWidth, kHeight);
  const struct {
    float scale;
    float scroll;
  } frames[] = {{1.0f, 0.0f},  {1.0f, 13.0f},   {2.5f, 0.0f},   {2.5f, 7.3f},    {2.5f, 48.7f},
                {1.37f, 3.1f}, {1.37f, 91.55f}, {1.875f, 0.5f}, {1.875f, 17.25f}};
  for (const auto& frame : frames) {
    SCOPED_TRACE(testing::Message() << "scale " << frame.scale << ", scroll " << frame.scroll);
    backdrop.place(frame.scale, frame.scroll);
    backdrop.letPicturesHide(true);
    covered.draw(backdrop.scene.form, 0, 0);
    const Bitmap withCovers = pixelsOf(covered.surface);
    backdrop.letPicturesHide(false);
    plain.draw(backdrop.scene.form, 0, 0);
    const Bitmap withoutCovers = pixelsOf(plain.surface);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (withCovers.pixel(x, y) != withoutCovers.pixel(x, y) && ++wrong <= 5) {
          ADD_FAILURE() << "(" << x << ", " << y << ") shows " << hex(withCovers.pixel(x, y))
                        << " instead of " << hex(withoutCovers.pixel(x, y));
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}
