// Pictures of the story and how-to-play screens: the thief who steals the consoles, the
// how-to-play title, its little scene with a back ledge and the front path, and the six
// on-screen buttons. A button's symbol is cut out of it, so that the symbol still shows when
// the screen lights the whole button up in one colour.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "artgen/Draw.h"
#include "artgen/Picture.h"
#include "artlib/Png.h"

namespace artgen {

using art::Canvas;
using art::Mask;
using art::Vec2;

namespace {

constexpr int kThiefFrames = 6;
constexpr int kThiefSize = 48;

// A limb as a capsule from `root` along `degrees` (0 = down, 90 = toward the right).
Vec2 limbEnd(Vec2 root, float degrees, float length) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  return {root.x + std::sin(r) * length, root.y + std::cos(r) * length};
}

// The thief, 48 x 48, facing left: a striped jersey, a black cap and an eye mask, a sack on his
// back, arms and legs kicking as he drops and climbs.
Canvas thiefFrame(int frame) {
  Canvas c(kThiefSize, kThiefSize);
  const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / kThiefFrames;
  const float swing = std::sin(phase);
  const float bob = std::round(std::cos(phase));
  const art::Ramp& trousers = art::palette::ink;
  const art::Ramp& sack = art::palette::leather;
  // The sack behind him.
  shadedEllipse(c, {31, 19 + bob}, 8, 9, sack, {1, 2, false});
  shadedCircle(c, {29, 10 + bob}, 2.5f, sack, {1, 1, false});
  // Legs, kicking in turn.
  const Vec2 hipBack{26, 33 + bob}, hipFront{21, 33 + bob};
  shadedCapsule(c, hipBack, limbEnd(hipBack, -20 + 25 * swing, 11), 3, 2.5f, trousers,
                {1, 1, false});
  shadedCapsule(c, hipFront, limbEnd(hipFront, 20 - 25 * swing, 11), 3, 2.5f, trousers,
                {1, 1, false});
  shadedEllipse(c, limbEnd(hipBack, -20 + 25 * swing, 12), 3, 2, art::palette::leather);
  shadedEllipse(c, limbEnd(hipFront, 20 - 25 * swing, 12), 3, 2, art::palette::leather);
  // The striped jersey.
  Mask body(kThiefSize, kThiefSize);
  art::fillCapsule(body, {23.5f, 22 + bob}, {23.5f, 32 + bob}, 7, 6);
  Canvas jersey(kThiefSize, kThiefSize);
  art::paintShaded(jersey, body, art::palette::cloud, {1, 2, false});
  for (int y = 0; y < kThiefSize; ++y)
    for (int x = 0; x < kThiefSize; ++x)
      if (body.at(x, y) && (y / 3) % 2 == 0) jersey.set(x, y, art::palette::ink.base);
  c.draw(jersey, 0, 0);
  // Arms waving, hands bare.
  const Vec2 shoulderBack{28, 23 + bob}, shoulderFront{19, 23 + bob};
  const Vec2 handBack = limbEnd(shoulderBack, 150 + 30 * swing, 10);
  const Vec2 handFront = limbEnd(shoulderFront, -150 + 30 * swing, 10);
  shadedCapsule(c, shoulderBack, handBack, 2.5f, 2, art::palette::ink, {1, 1, false});
  shadedCapsule(c, shoulderFront, handFront, 2.5f, 2, art::palette::ink, {1, 1, false});
  shadedCircle(c, handBack, 2.5f, art::palette::skin, {1, 1, false});
  shadedCircle(c, handFront, 2.5f, art::palette::skin, {1, 1, false});
  // The head: a cap, the mask across the eyes, a grin.
  shadedCircle(c, {22, 13 + bob}, 7, art::palette::skin, {1, 2, false});
  Mask cap(kThiefSize, kThiefSize);
  art::fillEllipse(cap, {22, 10 + bob}, 8, 5);
  art::fillRect(cap, 13, static_cast<int>(10 + bob), 18, 1);
  art::paintShaded(c, cap, art::palette::ink, {1, 1, false});
  Mask band(kThiefSize, kThiefSize);
  art::fillRect(band, 15, static_cast<int>(12 + bob), 14, 3);
  art::paintFlat(c, band, art::palette::ink.dark);
  c.set(18, static_cast<int>(13 + bob), art::palette::cloud.light);
  c.set(22, static_cast<int>(13 + bob), art::palette::cloud.light);
  for (int x = 17; x <= 22; ++x) c.set(x, static_cast<int>(17 + bob), art::palette::cherry.dark);
  art::outline(c);
  return c;
}

Canvas thiefStrip() {
  std::vector<Canvas> frames;
  for (int i = 0; i < kThiefFrames; ++i) frames.push_back(thiefFrame(i));
  return art::joinFrames(frames);
}

// The demonstration's scene, 512 x 128: a sky over far hills, the back plane's stone ledge 32
// pixels above the front path, the path the hero walks on at row 112.
Canvas howToPlayScene() {
  constexpr int w = 512, h = 128, path = 112, ledge = path - 32;
  Canvas c(w, h);
  const art::Ramp& sky = art::palette::sky;
  for (int y = 0; y < h; ++y) {
    const art::Rgba tone = art::mix(sky.shadow, sky.light, static_cast<float>(y) / path);
    for (int x = 0; x < w; ++x) c.set(x, y, tone);
  }
  // Far hills, muted.
  Mask hills(w, h);
  for (int x = 0; x < w; ++x) {
    const float top = 58 + 10 * std::sin(static_cast<float>(x) / 47) + 6 * std::sin(x / 19.0f);
    art::fillRect(hills, x, static_cast<int>(top), 1, h);
  }
  Canvas hillLayer(w, h);
  art::paintShaded(hillLayer, hills, art::palette::leaf, {2, 0, false});
  fade(hillLayer, 0.75f);
  c.draw(hillLayer, 0, 0);
  // A few clouds.
  for (const Vec2 cloud : {Vec2{70, 22}, Vec2{260, 14}, Vec2{430, 28}}) {
    Mask puff(w, h);
    art::fillEllipse(puff, cloud, 22, 7);
    art::fillEllipse(puff, {cloud.x + 12, cloud.y - 4}, 12, 7);
    art::paintShaded(c, puff, art::palette::cloud, {1, 1, false});
  }
  // The back plane: a stone ledge whose top is where the hero stands behind.
  Mask wall(w, h);
  art::fillRect(wall, 0, ledge, w, path - ledge);
  art::paintShaded(c, wall, art::palette::stone, {2, 1, false});
  for (int x = 0; x < w; x += 32)
    c.fillRect(x, ledge + 2, 1, path - ledge - 2, art::palette::stone.shadow);
  for (int x = 16; x < w; x += 32)
    c.fillRect(x, ledge + 16, 1, path - ledge - 16, art::palette::stone.shadow);
  c.fillRect(0, ledge + 15, w, 1, art::palette::stone.shadow);
  // The front path: earth under a grass edge.
  Mask ground(w, h);
  art::fillRect(ground, 0, path, w, h - path);
  art::paintShaded(c, ground, art::palette::earth, {0, 1, false});
  Mask grass(w, h);
  for (int x = 0; x < w; ++x) art::fillRect(grass, x, path - 1 - (x * 7 % 5 == 0 ? 2 : 0), 1, 4);
  art::paintShaded(c, grass, art::palette::meadow, {1, 1, false});
  return c;
}

// A rounded square button in the menu's blue, its symbol cut out.
Canvas padButton(int width, int height, const std::vector<Vec2>& symbol) {
  Canvas c(width, height);
  Mask face(width, height);
  const float r = 10;
  art::fillRect(face, static_cast<int>(r), 1, width - 2 * static_cast<int>(r), height - 2);
  art::fillRect(face, 1, static_cast<int>(r), width - 2, height - 2 * static_cast<int>(r));
  for (const Vec2 corner :
       {Vec2{r, r}, Vec2{width - r, r}, Vec2{r, height - r}, Vec2{width - r, height - r}})
    art::fillCircle(face, corner, r - 1);
  Mask hole(width, height);
  art::fillPolygon(hole, symbol);
  face.subtract(hole);
  const art::Ramp blue{art::rgb(0x0a2a4b), art::rgb(0x03739e), art::rgb(0x2ca5be),
                       art::rgb(0x9ae0f0)};
  art::paintShaded(c, face, blue, {2, 3, false});
  return c;
}

// A triangle pointing along `degrees` (0 = down) centred in a w x h button.
std::vector<Vec2> arrowSymbol(int width, int height, float degrees) {
  const Vec2 centre{width / 2.0f, height / 2.0f};
  const float size = std::min(width, height) * 0.3f;
  return {limbEnd(centre, degrees, size), limbEnd(centre, degrees + 125, size),
          limbEnd(centre, degrees - 125, size)};
}

// A round button of `ramp`, a ring cut out inside its rim.
Canvas roundPadButton(int size, const art::Ramp& ramp) {
  Canvas c(size, size);
  const Vec2 centre{size / 2.0f, size / 2.0f};
  Mask face(size, size);
  art::fillCircle(face, centre, size / 2.0f - 1);
  Mask ring(size, size);
  art::fillCircle(ring, centre, size / 2.0f - 7);
  Mask inner(size, size);
  art::fillCircle(inner, centre, size / 2.0f - 10);
  ring.subtract(inner);
  face.subtract(ring);
  art::paintShaded(c, face, ramp, {3, 4, false});
  return c;
}

}  // namespace

Family storyPictures() {
  const art::Rgba gold = art::palette::gold.light, orange = art::rgb(0xe8701c);
  const art::Ramp red{art::rgb(0x4a0c1c), art::rgb(0xa8162c), art::rgb(0xd83a3c),
                      art::rgb(0xff9a8a)};
  const art::Ramp green{art::rgb(0x0e3a1e), art::rgb(0x2f7a3a), art::rgb(0x4ba848),
                        art::rgb(0xaee88a)};
  return {
      {"voleur", thiefStrip(), kThiefFrames},
      {"titrehowtoplay", title("HOW TO PLAY", 460, 96, gold, orange), 1},
      {"scenehowtoplay", howToPlayScene(), 1},
      {"boutongauche", padButton(55, 55, arrowSymbol(55, 55, -90)), 1},
      {"boutondroite", padButton(55, 55, arrowSymbol(55, 55, 90)), 1},
      {"boutonhaut", padButton(50, 55, arrowSymbol(50, 55, 180)), 1},
      {"boutonbas", padButton(50, 55, arrowSymbol(50, 55, 0)), 1},
      {"boutonaction", roundPadButton(90, red), 1},
      {"boutonsaut", roundPadButton(90, green), 1},
  };
}

}  // namespace artgen
