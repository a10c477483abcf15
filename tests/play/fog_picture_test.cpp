// The fog's one picture: what it shows over a background against the patches drawn one by one,
// and which of its pixels are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "play/FogPicture.h"

namespace {

using platform::AlphaColor;
using platform::Bitmap;
using platform::PointF;
using platform::RectF;

// A view given as left, top, right and bottom, so large that no patch is ever cut by it.
constexpr float kPartout = 1e30f;
const RectF kToutEnVue{-kPartout, -kPartout, kPartout, kPartout};

// A soft blob of one colour: opaque-ish at its centre, transparent at its corners, as the fog's
// pictures are.
Bitmap tache(int largeur, int hauteur, std::uint32_t rgb) {
  Bitmap image(largeur, hauteur);
  for (int y = 0; y < hauteur; ++y)
    for (int x = 0; x < largeur; ++x) {
      // Pixel centres map onto -1..1 across the blob: for a width of 40, pixel 19 gives (19.5 -
      // 20) / 20 = -0.025 and pixel 0 gives -0.975.
      const float dx = (x + 0.5f - largeur / 2.0f) / (largeur / 2.0f);
      const float dy = (y + 0.5f - hauteur / 2.0f) / (hauteur / 2.0f);
      // Density 1 - r² reaches zero at the inscribed ellipse and is clamped there, so the corners
      // are transparent; the alpha peaks below 230, never fully opaque.
      const float densite = std::max(0.0f, 1 - (dx * dx + dy * dy));
      const auto alpha = static_cast<std::uint32_t>(densite * 230);
      // Alpha goes in the top byte and the colour in the low three, the layout that rvbDe and the
      // shifts below read.
      image.setPixel(x, y, alpha << 24 | rgb);
    }
  return image;
}

struct Rvb {
  float r, g, b;
};

Rvb rvbDe(AlphaColor c) {
  return {static_cast<float>(c >> 16 & 0xFF), static_cast<float>(c >> 8 & 0xFF),
          static_cast<float>(c & 0xFF)};
}

// A pixel of straight alpha laid over an opaque colour.
Rvb sur(const Rvb& fond, AlphaColor pixel, float opacite = 1) {
  // Straight alpha scaled by the patch's opacity gives the mix weight: alpha 230 at opacity 0.5
  // gives a ≈ 0.451.
  const float a = static_cast<float>(pixel >> 24) / 255 * opacite;
  const Rvb c = rvbDe(pixel);
  return {c.r * a + fond.r * (1 - a), c.g * a + fond.g * (1 - a), c.b * a + fond.b * (1 - a)};
}

// What a smooth copy of a one-colour patch shows at the centre of a layer unit: its alpha
// sampled between the four nearest picture pixels (transparent beyond the picture).
AlphaColor echantillon(const TImageBrouillard::Nappe& nappe, int ux, int uy) {
  // This is the unit's centre in picture pixels, moved back half a pixel so that whole numbers
  // fall on pixel centres. With position.x 3, unit 3 gives 0, which is pixel 0 exactly. With 3.25
  // it gives -0.25, which mixes pixels -1 and 0 by 0.25 and 0.75.
  const float x = static_cast<float>(ux) + 0.5f - nappe.position.x - 0.5f;
  const float y = static_cast<float>(uy) + 0.5f - nappe.position.y - 0.5f;
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  const auto alpha = [&](int px, int py) {
    return static_cast<float>(nappe.image->pixel(px, py) >> 24);
  };
  const float a = alpha(x0, y0) * (1 - fx) * (1 - fy) + alpha(x0 + 1, y0) * fx * (1 - fy) +
                  alpha(x0, y0 + 1) * (1 - fx) * fy + alpha(x0 + 1, y0 + 1) * fx * fy;
  // Every pixel of a tache carries the same colour, so the centre pixel supplies it.
  const AlphaColor couleur =
      nappe.image->pixel(nappe.image->width() / 2, nappe.image->height() / 2);
  return static_cast<AlphaColor>(std::lround(a)) << 24 | (couleur & 0xFFFFFF);
}

// The composed picture's colour over `fond` at a layer unit (the background where it has none).
Rvb composeeSur(const TImageBrouillard& brouillard, const Rvb& fond, int ux, int uy) {
  // origine is the layer unit of the composed picture's top-left pixel, so subtracting it gives
  // the pixel to read.
  const int x = ux - static_cast<int>(brouillard.origine().x);
  const int y = uy - static_cast<int>(brouillard.origine().y);
  return sur(fond, brouillard.image().pixel(x, y));
}

bool dansUnePartie(const TImageBrouillard& brouillard, float x, float y) {
  return std::any_of(brouillard.parties().begin(), brouillard.parties().end(),
                     [&](const TImageBrouillard::Partie& p) {
                       return x >= p.destination.left && x < p.destination.right &&
                              y >= p.destination.top && y < p.destination.bottom;
                     });
}

TEST(ImageBrouillardTest, OverABackgroundItShowsWhatThePatchesDrawnOneByOneWould) {
  const Bitmap blanche = tache(40, 16, 0xF0F4FF);
  const Bitmap rose = tache(24, 12, 0xFF8080);
  const struct {
    const char* cas;
    std::vector<TImageBrouillard::Nappe> nappes;
  } cas[] = {
      {"one patch on whole units", {{&blanche, {3, 2}, 0.7f}}},
      {"one patch between units", {{&blanche, {3.25f, 2.6f}, 0.5f}}},
      {"a patch left of the origin", {{&blanche, {-7.8f, -3.1f}, 0.4f}}},
      {"two patches of one colour, overlapping",
       {{&blanche, {0.4f, 0.9f}, 0.6f}, {&blanche, {6.5f, 3.25f}, 0.5f}}},
      {"two patches of two colours, overlapping",
       {{&blanche, {0.4f, 0.9f}, 0.6f}, {&rose, {10.75f, 4.5f}, 0.7f}}},
      {"three patches, the last under none",
       {{&rose, {5, 5}, 0.2f}, {&blanche, {1.1f, 0.3f}, 0.3f}, {&rose, {12.5f, 2.2f}, 0.45f}}},
  };
  // Two backgrounds, black and a warm colour, tell a wrong alpha apart from a wrong colour, which
  // black alone could not.
  const Rvb fonds[] = {{0, 0, 0}, {180, 90, 40}};
  for (const auto& c : cas) {
    TImageBrouillard brouillard;
    brouillard.composer(c.nappes, kToutEnVue);
    for (const Rvb& fond : fonds) {
      // The grid reaches ten units before the origin and well past the patches, so both the fog
      // and the empty units around it are checked.
      for (int uy = -10; uy < 30; ++uy)
        for (int ux = -10; ux < 50; ++ux) {
          // The patches are laid in their given order, each with its own opacity, so the order of
          // composition matters.
          Rvb attendu = fond;
          for (const auto& nappe : c.nappes)
            attendu = sur(attendu, echantillon(nappe, ux, uy), nappe.opacite);
          const Rvb vu = composeeSur(brouillard, fond, ux, uy);
          // A difference of up to 2 per channel allows for the rounding of alpha and colour.
          ASSERT_NEAR(vu.r, attendu.r, 2) << c.cas << " at " << ux << "," << uy;
          ASSERT_NEAR(vu.g, attendu.g, 2) << c.cas << " at " << ux << "," << uy;
          ASSERT_NEAR(vu.b, attendu.b, 2) << c.cas << " at " << ux << "," << uy;
        }
    }
  }
}

// Each unit where fog shows, and the units around it that a smooth copy blends into it, lies in
// exactly one run; the runs leave out the units far from any fog.
TEST(ImageBrouillardTest, ItsRunsCoverTheFogOnceAndLeaveTheEmptyUnitsOut) {
  const Bitmap blanche = tache(20, 10, 0xFFFFFF);
  // The two patches are far apart and set on half units, so a smooth copy spreads into the units
  // on both sides.
  const std::vector<TImageBrouillard::Nappe> nappes = {{&blanche, {0.5f, 0}, 0.5f},
                                                       {&blanche, {100, 40.5f}, 0.5f}};
  TImageBrouillard brouillard;
  brouillard.composer(nappes, kToutEnVue);
  const Bitmap& image = brouillard.image();
  const PointF o = brouillard.origine();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) >> 24 == 0) continue;
      // Each drawn pixel is checked with its eight neighbours, since a smooth copy blends the
      // neighbours into the pixel's unit.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const float ux = o.x + static_cast<float>(x + dx) + 0.5f;
          const float uy = o.y + static_cast<float>(y + dy) + 0.5f;
          if (ux < o.x || uy < o.y || ux > o.x + image.width() || uy > o.y + image.height())
            continue;
          EXPECT_TRUE(dansUnePartie(brouillard, ux, uy)) << "unit " << ux << "," << uy;
        }
    }
  const auto& parties = brouillard.parties();
  for (std::size_t i = 0; i < parties.size(); ++i) {
    const RectF& p = parties[i].destination;
    // A run's source starts at its destination minus the origin, so it copies the pixels at its
    // own place.
    EXPECT_EQ(p.left - o.x, parties[i].source.left) << "a run shows its own pixels";
    EXPECT_EQ(p.top - o.y, parties[i].source.top);
    for (std::size_t j = i + 1; j < parties.size(); ++j) {
      const RectF& q = parties[j].destination;
      EXPECT_FALSE(p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom)
          << "runs " << i << " and " << j << " overlap";
    }
  }
  // The first patch spans X 0.5 to 20.5 and Y 0 to 10, the second X 100 to 120 and Y 40.5 to 50.5.
  // So 60,25 lies in neither, and 60,5 lies right of the first on its rows.
  EXPECT_FALSE(dansUnePartie(brouillard, 60, 25)) << "between the patches";
  EXPECT_FALSE(dansUnePartie(brouillard, 60, 5)) << "right of the first";
}

TEST(ImageBrouillardTest, OnlyThePartInViewIsComposed) {
  const Bitmap blanche = tache(256, 96, 0xFFFFFF);
  const RectF vue{0, 0, 200, 115.2f};
  const struct {
    const char* cas;
    PointF position;
    platform::RectI attendu;  // the composed units
  } cas[] = {
      {"wider than the view", {-30.4f, 10}, {0, 10, 200, 97}},
      {"across its right edge", {150.5f, -50.25f}, {150, 0, 50, 46}},
      {"wholly past it", {200.5f, 0}, {}},
      {"wholly above it", {10, -97}, {}},
  };
  // First case: the 256-wide patch at X -30.4 is cut at 0 and 200, and its 96 rows from Y 10
  // compose as 97 units. Second case: from Y -50.25 the patch reaches 45.75, which is cut at the
  // top to 46 rows, and columns 150 to 200 give 50.
  for (const auto& c : cas) {
    TImageBrouillard brouillard;
    const std::vector<TImageBrouillard::Nappe> nappes = {{&blanche, c.position, 0.5f}};
    brouillard.composer(nappes, vue);
    const platform::RectI compose{static_cast<int>(brouillard.origine().x),
                                  static_cast<int>(brouillard.origine().y),
                                  brouillard.image().width(), brouillard.image().height()};
    // A zero width marks the cases that lie wholly outside the view, where no run is made.
    if (c.attendu.width == 0) {
      EXPECT_TRUE(brouillard.parties().empty()) << c.cas;
      continue;
    }
    EXPECT_EQ(compose, c.attendu) << c.cas;
    for (const auto& partie : brouillard.parties()) {
      EXPECT_GE(partie.destination.left, static_cast<float>(c.attendu.x)) << c.cas;
      EXPECT_LE(partie.destination.right, static_cast<float>(c.attendu.x + c.attendu.width))
          << c.cas;
    }
  }
}

// The picture is kept from frame to frame (its texture with it) and changed in place.
TEST(ImageBrouillardTest, AMovedPatchChangesThePictureInPlace) {
  const Bitmap blanche = tache(30, 10, 0xFFFFFF);
  TImageBrouillard brouillard;
  std::vector<TImageBrouillard::Nappe> nappes = {{&blanche, {2, 2}, 0.5f}};
  const RectF vue{0, 0, 50, 20};
  brouillard.composer(nappes, vue);
  // The storage id and the version are kept so that the next composition can be compared against
  // them.
  const auto magasin = brouillard.image().pixelsId();
  const auto version = brouillard.image().version();
  const AlphaColor avant = brouillard.image().pixel(5, 7);
  nappes[0].position.x -= 0.25f;
  brouillard.composer(nappes, vue);
  // The storage stays the same while the version changes, so the picture and the texture kept with
  // it are reused, and the version marks the change.
  EXPECT_EQ(brouillard.image().pixelsId(), magasin);
  EXPECT_NE(brouillard.image().version(), version);
  EXPECT_NE(brouillard.image().pixel(5, 7), avant) << "the patch moved a quarter unit";
}

}  // namespace
