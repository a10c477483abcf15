/*
 * Turns a Pose into a frame of the hero. buildSkeleton places every joint, outline point and sword
 * point in body coordinates with the hip at the origin; drawHero then turns and moves all of them
 * through Skeleton::forEachPoint. paintBody lays the parts from back to front on a tall scratch
 * canvas, and the frame is then cropped, outlined, given its sword trail and whitened. Face, hair
 * and eye are tested in head-local coordinates, so they follow the head's tilt. legReaching solves
 * a two-bone leg for a wanted ankle place, and drawHeroFacing paints a separate front or back view
 * mirrored about one centre column.
 */
#include "artgen/HeroRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "artlib/Effects.h"
#include "artlib/Palette.h"

namespace artgen {

using art::Canvas;
using art::direction;
using art::Mask;
using art::Ramp;
using art::Vec2;

namespace {

// Trousers: a muted tan so the green tunic and the red cape carry the silhouette.
constexpr Ramp kTrousers{art::rgb(0x2e2420), art::rgb(0x6a5646), art::rgb(0x927a5e),
                         art::rgb(0xbaa27e)};

// Limbs on the far side are one tone darker so the near ones stand out.
Ramp farSide(const Ramp& r) {
  // Drops the lightest tone and puts a midpoint between dark and shadow in its place, so every
  // slot of the ramp moves one step toward dark.
  return {r.dark, art::mix(r.dark, r.shadow, 0.5f), r.shadow, r.base};
}

// Body measurements in pixels.
constexpr float kTorso = 12.0f;
// Neck to head centre; the head is placed along the nod-tilted up direction, so a nod swings the
// head about the neck.
constexpr float kNeckToHead = 6.5f;
constexpr float kUpperArm = 5.5f, kForearm = 5.5f;
// The thigh and shin differ by 0.5 px, which gives legReaching its reach from 1.0 px (half a pixel
// more than the difference) to 16.5 px (straight).
constexpr float kThigh = 8.5f, kShin = 8.0f, kFoot = 3.5f;
constexpr float kBlade = 21.5f;
constexpr float kHeadRx = 6.0f, kHeadRy = 6.5f;

// Every point is first built relative to the hip, then turned by spin and moved onto the canvas
// together.
struct Skeleton {
  Vec2 hip, neck, shoulder, head;
  float headAngle = 0;  // head's own tilt (lean + nod + spin)
  Vec2 shoulderB, elbowB, handB, shoulderF, elbowF, handF;
  Vec2 hipB, kneeB, ankleB, toeB, hipF, kneeF, ankleF, toeF;
  Vec2 pommel, guard, tip;  // sword in hand
  Vec2 sheathMouth, sheathEnd, hiltEnd;
  std::vector<Vec2> torso, skirt, cape;
  Vec2 beltBack, beltFront;

  // Any new Vec2 or outline field must be added to these lists, or drawHero will neither turn nor
  // move it, and it will stay near the canvas origin.
  template <typename F>
  void forEachPoint(F&& f) {
    for (Vec2* p : {&hip,         &neck,      &shoulder, &head,     &shoulderB, &elbowB, &handB,
                    &shoulderF,   &elbowF,    &handF,    &hipB,     &kneeB,     &ankleB, &toeB,
                    &hipF,        &kneeF,     &ankleF,   &toeF,     &pommel,    &guard,  &tip,
                    &sheathMouth, &sheathEnd, &hiltEnd,  &beltBack, &beltFront})
      f(*p);
    for (auto* list : {&torso, &skirt, &cape})
      for (Vec2& p : *list) f(p);
  }
};

// Angles are in degrees, as angleOf measures them: 0 is straight down (+y) and 90 is toward +x,
// the facing side.
void placeLeg(const Limb& leg, Vec2 root, Vec2& knee, Vec2& ankle, Vec2& toe) {
  knee = root + direction(leg.upper) * kThigh;
  ankle = knee + direction(leg.lower) * kShin;
  // The foot stays square to the shin, pointing forward.
  toe = ankle + direction(std::clamp(leg.lower + 90.0f, 20.0f, 100.0f)) * kFoot;
}

// Each segment points along its own absolute angle, not one relative to its parent, so changing
// the upper arm does not turn the forearm.
void placeArm(const Limb& arm, Vec2 root, Vec2& elbow, Vec2& hand) {
  elbow = root + direction(arm.upper) * kUpperArm;
  hand = elbow + direction(arm.lower) * kForearm;
}

// The outline is the front attach point, the back attach point, then five hem points running back
// to front. The hem is centred 19 px down the fall and spans 10 px across it. Each hem point is
// pushed along the fall by up to 1.3 px, by a sine of capeWave that shifts 4 radians across the
// hem, so stepping capeWave makes the ripple travel.
std::vector<Vec2> capeOutline(const Pose& pose, Vec2 neck, Vec2 up, Vec2 across) {
  const Vec2 attachBack = neck - across * 3.0f - up * 0.5f;
  const Vec2 attachFront = neck + across * 1.0f;
  const Vec2 along = direction(pose.cape);
  const Vec2 side{along.y, -along.x};  // perpendicular to the cape's fall
  const Vec2 hem = neck - across * 1.5f + along * 19.0f;
  std::vector<Vec2> points{attachFront, attachBack};
  constexpr int kHemPoints = 5;
  for (int i = 0; i < kHemPoints; ++i) {
    const float t = static_cast<float>(i) / (kHemPoints - 1);  // 0 = back edge, 1 = front edge
    const float ripple = std::sin(pose.capeWave + t * 4.0f) * 1.3f;
    points.push_back(hem + side * ((t - 0.5f) * 10.0f) + along * ripple);
  }
  return points;
}

// A lean tilts up and across together: at lean 0 up is direction(180) and across is direction(90),
// and a positive lean turns both toward the facing side.
Skeleton buildSkeleton(const Pose& pose) {
  Skeleton s;
  const Vec2 up = direction(180.0f - pose.lean);
  const Vec2 across = direction(90.0f - pose.lean);  // toward the facing side
  // A breath of 1 shortens the torso by a pixel, so neck, shoulders, head, arms and cape sink
  // together while the legs stay put.
  const float torso = kTorso - std::clamp(pose.breath, 0.0f, 1.0f);
  s.hip = {0, 0};
  s.neck = up * torso;
  s.shoulder = up * (torso - 2.0f);
  // headAngle leaves out spin here; drawHero adds spin after turning the points.
  s.head = s.neck + direction(180.0f - pose.lean - pose.nod) * kNeckToHead;
  s.headAngle = pose.lean + pose.nod;

  s.shoulderB = s.shoulder - across * 1.0f;
  s.shoulderF = s.shoulder + across * 0.5f;
  placeArm(pose.armBack, s.shoulderB, s.elbowB, s.handB);
  placeArm(pose.armFront, s.shoulderF, s.elbowF, s.handF);
  s.hipB = s.hip + across * kBackLegRootX;
  s.hipF = s.hip + across * kFrontLegRootX;
  placeLeg(pose.legBack, s.hipB, s.kneeB, s.ankleB, s.toeB);
  placeLeg(pose.legFront, s.hipF, s.kneeF, s.ankleF, s.toeF);

  const Vec2 blade = direction(pose.sword);
  // The sword is gripped 2.5 px from the pommel; the guard sits 1.5 px past the hand, and the tip
  // sits kBlade from the hand.
  s.pommel = s.handF - blade * 2.5f;
  s.guard = s.handF + blade * 1.5f;
  s.tip = s.handF + blade * kBlade;
  // Sheathed, the sword hangs across the back, its hilt above the shoulder.
  s.sheathMouth = s.shoulder - across * 3.0f + up * 1.5f;
  // The sheath runs at -28 degrees and the hilt at 152; the two differ by 180, so the hilt stays
  // in line with the sheath, above it.
  s.sheathEnd = s.sheathMouth + direction(-28.0f - pose.lean) * 15.0f;
  s.hiltEnd = s.sheathMouth + direction(152.0f - pose.lean) * 5.0f;

  s.torso = {s.neck - across * 4.5f - up * 1.0f, s.neck + across * 4.0f - up * 1.0f,
             s.hip + across * 4.0f + up * 3.0f, s.hip - across * 4.5f + up * 3.0f};
  s.skirt = {s.hip - across * 4.5f + up * 3.5f, s.hip + across * 4.0f + up * 3.5f,
             s.hip + across * 5.5f - up * 4.0f, s.hip - across * 6.0f - up * 4.0f};
  s.beltBack = s.hip - across * 4.5f + up * 2.5f;
  s.beltFront = s.hip + across * 4.2f + up * 2.5f;
  s.cape = capeOutline(pose, s.neck, up, across);
  return s;
}

// Head-local coordinates: u toward the face, v down, both in pixels from the head's centre.
Vec2 toHeadLocal(Vec2 p, const Skeleton& s) {
  // Turning by -headAngle undoes the head's tilt, so the tests below can work in an upright head
  // whatever the pose.
  return art::rotate(p, s.head, -s.headAngle) - s.head;
}

bool inFace(Vec2 l) {
  return (l.x * l.x) / (kHeadRx * kHeadRx) + (l.y * l.y) / (kHeadRy * kHeadRy) <= 1;
}

// The face with a small nose on its front edge.
bool inFaceOrNose(Vec2 l) {
  // The nose is bounded by x < 7 - y: it reaches x 7.4 near the top and narrows back to the face
  // edge at y = 2, for a wedge pointing forward.
  const bool nose =
      l.x > 5.0f && l.x < 7.4f && l.y > -0.6f && l.y < 2.0f && l.x - 5.0f < (2.0f - l.y);
  return inFace(l) || nose;
}

bool inHair(Vec2 l) {
  const Vec2 c{-0.9f, -1.3f};
  const Vec2 d = l - c;
  // A circle of radius 6.9 px whose centre sits behind and above the head centre. The part in
  // front of x = 0.8 and under the sloping hairline is left for the face.
  const bool cap = d.x * d.x + d.y * d.y <= 6.9f * 6.9f;
  // The hairline slopes up toward the brow; the face shows below it.
  const bool face = l.x > 0.8f && l.y > -2.6f - 0.45f * (l.x - 0.8f);
  // Within x 0.8 to 5.2, 1.2 px of every 2.2 px is hair, so the fringe comes out as separate
  // locks; it counts only inside the face ellipse.
  const bool fringe =
      l.x > 0.8f && l.x < 5.2f && l.y > -3.8f && l.y < -1.2f && std::fmod(l.x + 10.0f, 2.2f) < 1.2f;
  return (cap && !face) || (inFace(l) && fringe);
}

template <typename Test>
Mask headMask(const Skeleton& s, int width, int height, Test test) {
  Mask m(width, height);
  // Everything the tests accept lies within about 8.5 px of the head centre, so this 19 by 19 box
  // holds the head at any tilt.
  const int r = 9;
  for (int y = static_cast<int>(s.head.y) - r; y <= static_cast<int>(s.head.y) + r; ++y)
    for (int x = static_cast<int>(s.head.x) - r; x <= static_cast<int>(s.head.x) + r; ++x)
      if (test(toHeadLocal({x + 0.5f, y + 0.5f}, s))) m.set(x, y);
  return m;
}

// innerLine is passed through as the third shading option; near limbs set it and far limbs do not.
void paintCapsule(Canvas& c, Vec2 a, Vec2 b, float ra, float rb, const Ramp& ramp,
                  bool innerLine = false) {
  Mask m(c.width(), c.height());
  art::fillCapsule(m, a, b, ra, rb);
  art::paintShaded(c, m, ramp, {1, 1, innerLine});
}

void paintLeg(Canvas& c, Vec2 hip, Vec2 knee, Vec2 ankle, Vec2 toe, bool near) {
  const Ramp cloth = near ? kTrousers : farSide(kTrousers);
  const Ramp boot = near ? art::palette::leather : farSide(art::palette::leather);
  paintCapsule(c, hip, knee, 2.3f, 2.0f, cloth, near);
  paintCapsule(c, knee, ankle, 2.0f, 1.8f, cloth, near);
  // The boot shaft starts 3/8 of the way up the shin. It shares one mask with the foot, so boot
  // and foot are shaded as a single piece.
  const Vec2 shaft = ankle + (knee - ankle) * (3.0f / kShin);
  Mask m(c.width(), c.height());
  art::fillCapsule(m, shaft, ankle, 2.1f, 2.1f);
  art::fillCapsule(m, ankle, toe, 2.0f, 1.7f);
  art::paintShaded(c, m, boot, {1, 1, near});
}

// The forearm and hand share one skin mask, so the hand's circle blends into the wrist without a
// seam.
void paintArm(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, bool near) {
  const Ramp sleeve = near ? art::palette::tunic : farSide(art::palette::tunic);
  const Ramp skin = near ? art::palette::skin : farSide(art::palette::skin);
  paintCapsule(c, shoulder, elbow, 2.1f, 1.8f, sleeve, near);
  Mask m(c.width(), c.height());
  art::fillCapsule(m, elbow, hand, 1.5f, 1.4f);
  art::fillCircle(m, hand, 1.8f);
  art::paintShaded(c, m, skin, {1, 1, near});
}

void paintSheath(Canvas& c, const Skeleton& s) {
  paintCapsule(c, s.sheathMouth, s.sheathEnd, 1.6f, 1.3f, art::palette::leather);
  paintCapsule(c, s.sheathMouth, s.hiltEnd, 1.0f, 1.2f, art::palette::gold);
}

void paintSword(Canvas& c, const Skeleton& s) {
  Mask blade(c.width(), c.height());
  art::fillCapsule(blade, s.guard, s.tip, 1.5f, 0.8f);
  art::paintShaded(c, blade, art::palette::steel, {1, 1, false});
  const Vec2 along = s.tip - s.guard;
  // A unit vector across the blade, used to lay the crossguard 5.2 px wide at the guard.
  const Vec2 across = Vec2{-along.y, along.x} * (1.0f / along.length());
  Mask hilt(c.width(), c.height());
  art::thickLine(hilt, s.guard - across * 2.6f, s.guard + across * 2.6f, 1.8f);
  art::fillCircle(hilt, s.pommel, 1.3f);
  art::paintShaded(c, hilt, art::palette::gold, {1, 1, false});
}

void paintTorso(Canvas& c, const Skeleton& s) {
  Mask m(c.width(), c.height());
  art::fillPolygon(m, s.torso);
  art::fillPolygon(m, s.skirt);
  art::paintShaded(c, m, art::palette::tunic, {1, 2, false});
  Mask belt(c.width(), c.height());
  art::thickLine(belt, s.beltBack, s.beltFront, 2.0f);
  art::paintShaded(c, belt, art::palette::leather, {1, 1, false});
  // A single gold pixel just behind the belt's front end marks the buckle.
  c.set(static_cast<int>(std::floor(s.beltFront.x)) - 1,
        static_cast<int>(std::floor(s.beltFront.y)), art::palette::gold.base);
}

void paintHead(Canvas& c, const Skeleton& s, const Pose& pose) {
  const int w = c.width(), h = c.height();
  art::paintShaded(c, headMask(s, w, h, inFaceOrNose), art::palette::skin, {1, 2, false});
  // A tuft at the nape, then the hair cap over the face's top and back.
  Mask tuft(w, h);
  art::fillCapsule(tuft, s.head + art::rotate({-4.5f, 0.5f}, {}, s.headAngle),
                   s.head + art::rotate({-6.8f, 5.0f}, {}, s.headAngle), 2.2f, 1.0f);
  Mask hair = headMask(s, w, h, inHair);
  hair.add(tuft);
  // Tousled locks: spikes over the crown and the back of the head, one over the brow.
  auto local = [&](std::vector<Vec2> points) {
    for (Vec2& p : points) p = s.head + art::rotate(p, {}, s.headAngle);
    art::fillPolygon(hair, points);
  };
  local({{-2.5f, -7.0f}, {-8.8f, -5.5f}, {-5.0f, -3.0f}});
  local({{-5.5f, -3.5f}, {-9.2f, 0.0f}, {-5.8f, 1.0f}});
  local({{0.5f, -7.8f}, {5.8f, -6.4f}, {2.5f, -4.0f}});
  art::paintShaded(c, hair, art::palette::hair, {1, 2, false});
  // The eye: a dark pupil with a white glint, or a closed line.
  auto at = [&](float u, float v) {
    const Vec2 p = s.head + art::rotate({u, v}, {}, s.headAngle);
    return std::pair{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
  };
  // The eye's place is given in head-local units, so it follows the tilt. The pixel left of it
  // takes the white glint, and a closed eye is a two-pixel line one row lower.
  const auto [ex, ey] = at(3.3f, 0.2f);
  if (pose.eyesClosed) {
    c.set(ex - 1, ey + 1, art::palette::ink.base);
    c.set(ex, ey + 1, art::palette::ink.base);
  } else {
    c.set(ex, ey, art::palette::ink.dark);
    c.set(ex, ey + 1, art::palette::ink.dark);
    c.set(ex - 1, ey, art::rgb(0xffffff));
  }
}

void paintCape(Canvas& c, const Skeleton& s) {
  Mask m(c.width(), c.height());
  art::fillPolygon(m, s.cape);
  art::paintShaded(c, m, art::palette::cape, {1, 2, false});
}

// The order sets the overlaps: the cape and sheath stay behind everything, the far limbs behind
// the torso, and the near arm goes last so its hand covers the sword's grip.
void paintBody(Canvas& c, const Skeleton& s, const Pose& pose) {
  paintCape(c, s);
  if (!pose.swordDrawn) paintSheath(c, s);
  paintArm(c, s.shoulderB, s.elbowB, s.handB, false);
  paintLeg(c, s.hipB, s.kneeB, s.ankleB, s.toeB, false);
  paintTorso(c, s);
  paintLeg(c, s.hipF, s.kneeF, s.ankleF, s.toeF, true);
  paintHead(c, s, pose);
  if (pose.swordDrawn) paintSword(c, s);
  paintArm(c, s.shoulderF, s.elbowF, s.handF, true);
}

// Uses atan2(x, y), so 0 is +y, 90 is +x, and results lie in -180 to 180.
float angleOf(Vec2 d) {
  return std::atan2(d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
}

// The sword's trail: a crescent swept by the blade from smearFrom to its current direction,
// bright at the blade and fading toward where the swing began.
void paintSmear(Canvas& c, const Skeleton& s, const Pose& pose) {
  // The trail is a ring about the front shoulder, from 4 px past the guard to just past the tip,
  // so the hand and hilt stay clear.
  const Vec2 centre = s.shoulderF;
  const float inner = (s.guard - centre).length() + 4.0f;
  const float outer = (s.tip - centre).length() + 0.5f;
  const float to = angleOf(s.tip - centre);
  // Adding spin puts smearFrom in the same turned frame as the tip angle.
  float from = pose.smearFrom + pose.spin;
  const float sweep = to - from;
  if (std::fabs(sweep) < 1.0f) return;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - centre;
      const float r = d.length();
      if (r < inner || r > outer) continue;
      float a = angleOf(d);
      // Bring the angle into the swing's range, whichever way it turns.
      while (a - from > 180.0f) a -= 360.0f;
      while (a - from < -180.0f) a += 360.0f;
      const float t = (a - from) / sweep;
      if (t < 0.0f || t > 1.0f) continue;
      const float edge = (r - inner) / (outer - inner);
      // sqrt(t) keeps the trail strong for most of its length; it fades only near the swing's
      // start, and it is stronger toward the outer edge.
      const float strength = std::sqrt(t) * (0.45f + 0.55f * edge);
      // Pixels already at least half opaque are the body, so the trail fills only around it.
      if (c.at(x, y).a >= 128) continue;
      const art::Rgba tone = edge > 0.75f ? art::rgb(0xffffff) : art::palette::diamond.base;
      c.blend(x, y, art::withAlpha(tone, static_cast<std::uint8_t>(235 * strength)));
    }
}

// Scans from the bottom for the first row with any pixel at least half opaque; a canvas with none
// gives its last row.
int lowestOpaqueRow(const Canvas& c) {
  for (int y = c.height() - 1; y >= 0; --y)
    for (int x = 0; x < c.width(); ++x)
      if (c.at(x, y).a >= 128) return y;
  return c.height() - 1;
}

// Each pixel is mixed toward white by amount and keeps its alpha. This runs after the trail, so a
// flash whitens the trail too.
void whiten(Canvas& c, float amount) {
  if (amount <= 0) return;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const art::Rgba p = c.at(x, y);
      if (p.a > 0) c.set(x, y, art::withAlpha(art::mix(p, art::rgb(0xffffff), amount), p.a));
    }
}

}  // namespace

// Spin turns every point about the hip before place moves it. The kMargin rows above and below let
// a pose that reaches past the frame be slid back in.
Canvas drawHero(const Pose& pose, int width, int height, Vec2 hip) {
  // Drawn on a taller scratch canvas so a grounded pose can be slid onto the last row.
  constexpr int kMargin = 16;
  Skeleton s = buildSkeleton(pose);
  const Vec2 place = hip + Vec2{pose.x, pose.y + kMargin};
  s.forEachPoint([&](Vec2& p) { p = art::rotate(p, {}, pose.spin) + place; });
  s.headAngle += pose.spin;

  Canvas scratch(width, height + 2 * kMargin);
  paintBody(scratch, s, pose);
  // Grounded: the lowest body row goes to the row above the last, the outline takes the last.
  const int shift = pose.grounded ? (height + kMargin - 2) - lowestOpaqueRow(scratch) : 0;
  // Example: in a 50-row frame, if the lowest body row on the scratch canvas is 60, then shift =
  // (50 + 16 - 2) - 60 = 4. The crop starts at row 12, so row 60 lands on row 48. Ungrounded poses
  // keep shift 0 and move only by pose.y.
  Canvas frame = scratch.crop(0, kMargin - shift, width, height);
  // The trail comes after the outline, so it gets no dark edge.
  art::outline(frame);
  if (pose.swordDrawn && pose.smear) {
    // Scratch row r became frame row r - (kMargin - shift), so the points are moved the same way
    // before the trail is measured from them.
    s.forEachPoint([&](Vec2& p) { p = p + Vec2{0, static_cast<float>(shift - kMargin)}; });
    paintSmear(frame, s, pose);
  }
  whiten(frame, pose.flash);
  return frame;
}

Canvas drawHero(const Pose& pose) {
  return drawHero(pose, kFrameWidth, kFrameHeight, kHipRest);
}

}  // namespace artgen

namespace artgen {

namespace {

// The near and far halves of the front/back view share one drawing, mirrored about the centre.
constexpr float kCentreX = 49.5f;

// Each x maps to 2 * 49.5 - x, so x 44 mirrors to 55. Both halves go into one mask and are shaded
// as one shape.
Mask symmetric(int w, int h, const std::vector<Vec2>& half) {
  Mask m(w, h);
  art::fillPolygon(m, half);
  std::vector<Vec2> other;
  for (const Vec2& p : half) other.push_back({2 * kCentreX - p.x, p.y});
  art::fillPolygon(m, other);
  return m;
}

void paintFacingLimbs(Canvas& c) {
  for (float side : {-1.0f, 1.0f}) {
    auto at = [&](float dx, float y) { return Vec2{kCentreX + side * dx, y}; };
    paintCapsule(c, at(3.0f, 30), at(5.0f, 38), 2.3f, 2.0f, kTrousers, true);
    paintCapsule(c, at(5.0f, 38), at(4.5f, 44), 2.0f, 1.8f, kTrousers, true);
    Mask boot(c.width(), c.height());
    art::fillCapsule(boot, at(4.5f, 43), at(4.8f, 46), 2.3f, 2.3f);
    art::paintShaded(c, boot, art::palette::leather, {1, 1, true});
  }
}

// The hands are raised to about head height, at row 8 beside a head centred on row 10.5.
void paintFacingArms(Canvas& c) {
  for (float side : {-1.0f, 1.0f}) {
    auto at = [&](float dx, float y) { return Vec2{kCentreX + side * dx, y}; };
    paintCapsule(c, at(5.5f, 19), at(8.5f, 14), 2.1f, 1.8f, art::palette::tunic, true);
    Mask m(c.width(), c.height());
    art::fillCapsule(m, at(8.5f, 14), at(9.5f, 8.5f), 1.5f, 1.4f);
    art::fillCircle(m, at(9.5f, 8.0f), 1.8f);
    art::paintShaded(c, m, art::palette::skin, {1, 1, true});
  }
}

void paintFacingTorso(Canvas& c) {
  const int w = c.width(), h = c.height();
  art::paintShaded(c,
                   symmetric(w, h,
                             {{kCentreX, 17},
                              {kCentreX - 5.5f, 18},
                              {kCentreX - 5.0f, 29},
                              {kCentreX - 6.5f, 34},
                              {kCentreX, 34}}),
                   art::palette::tunic, {1, 2, false});
  Mask belt(w, h);
  // Starts at column 44 and spans 11 columns, so 44 to 54 sit evenly about 49.5.
  art::fillRect(belt, static_cast<int>(kCentreX) - 5, 28, 11, 2);
  art::paintShaded(c, belt, art::palette::leather, {1, 1, false});
}

void paintFacingHead(Canvas& c, bool fromBehind) {
  const int w = c.width(), h = c.height();
  const Vec2 centre{kCentreX, 10.5f};
  Mask face(w, h);
  art::fillEllipse(face, centre, 6.5f, 6.8f);
  art::paintShaded(c, face, art::palette::skin, {1, 2, false});
  Mask hair(w, h);
  if (fromBehind) {
    // From behind, the hair ellipse covers the whole face, and a tail runs down the nape.
    art::fillEllipse(hair, centre + Vec2{0, -0.3f}, 7.0f, 7.0f);
    art::fillCapsule(hair, centre + Vec2{0, 4}, centre + Vec2{0, 8}, 3.0f, 1.5f);
  } else {
    // A cap of hair over the brow with a jagged fringe.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - centre;
        const bool inCap = d.x * d.x + (d.y + 0.6f) * (d.y + 0.6f) <= 7.2f * 7.2f;
        // The fringe line drops from -2 to -3.5 at every third column out from centre; for
        // example, dx 2.2 gives int(3.2) = 3, so the fringe lifts there.
        const float fringe = -2.0f - (static_cast<int>(std::fabs(d.x) + 1) % 3 == 0 ? 1.5f : 0);
        if (inCap && (d.y < fringe || std::fabs(d.x) > 5.2f)) hair.set(x, y);
      }
  }
  // The same tousled locks as in profile: spikes over the crown and at the temples.
  for (const std::vector<Vec2>& lock :
       {std::vector<Vec2>{{-5.5f, -3.5f}, {-3.0f, -9.0f}, {-0.5f, -5.5f}},
        std::vector<Vec2>{{-1.5f, -5.5f}, {1.5f, -9.5f}, {3.5f, -5.0f}},
        std::vector<Vec2>{{2.5f, -5.0f}, {7.0f, -7.0f}, {5.5f, -2.0f}},
        std::vector<Vec2>{{-5.5f, -3.0f}, {-8.0f, 1.0f}, {-6.5f, -5.0f}}}) {
    std::vector<Vec2> points;
    for (const Vec2& p : lock) points.push_back(centre + p);
    art::fillPolygon(hair, points);
  }
  art::paintShaded(c, hair, art::palette::hair, {1, 2, false});
  if (!fromBehind) {
    for (float side : {-1.0f, 1.0f}) {
      // floor(49.5 - 2.5) = 47 and floor(49.5 + 2.5) = 52 give the two eyes on rows 10 and 11.
      const int ex = static_cast<int>(std::floor(centre.x + side * 2.5f));
      c.set(ex, 10, art::palette::ink.dark);
      c.set(ex, 11, art::palette::ink.dark);
    }
  }
}

void paintFacingCape(Canvas& c, bool fromBehind) {
  const int w = c.width(), h = c.height();
  // The cape hangs 3 rows lower from behind, where it covers the back.
  const float hem = fromBehind ? 40.0f : 37.0f;
  Mask cape = symmetric(w, h,
                        {{kCentreX, 16},
                         {kCentreX - 6.0f, 17},
                         {kCentreX - 8.5f, hem},
                         {kCentreX - 4.0f, hem + 1.5f},
                         {kCentreX, hem}});
  art::paintShaded(c, cape, art::palette::cape, {1, 2, false});
}

}  // namespace

// Two-bone solve: it returns absolute angles for the thigh and shin that bring the ankle to the
// given offset from the hip, bending the knee toward the facing side.
Limb legReaching(Vec2 ankle) {
  constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
  // Targets out of reach are clamped. At 16.5 px the cosine becomes 1, so the leg lies straight
  // toward the target; the lower bound keeps the cosine's divisor away from zero.
  const float distance =
      std::clamp(std::hypot(ankle.x, ankle.y), std::abs(kThigh - kShin) + 0.5f, kThigh + kShin);
  const float toward = std::atan2(ankle.x, ankle.y) * kDegreesPerRadian;
  const auto angleAt = [&](float near, float far) {  // law of cosines, at the near bone's end
    const float c = (near * near + distance * distance - far * far) / (2 * near * distance);
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * kDegreesPerRadian;
  };
  // Example: ankle (0, 16) gives toward 0, a hip angle near 13.8 and an ankle angle near 14.6, so
  // the result is about {13.8, -14.6}: the thigh forward, the shin back, the knee ahead.
  return {toward + angleAt(kThigh, kShin), toward - angleAt(kShin, kThigh)};
}

// This view has fixed rows and no grounding shift.
Canvas drawHeroFacing(bool fromBehind) {
  Canvas c(kFrameWidth, kFrameHeight);
  // Seen from behind, the cape and the diagonal sheath go over the body and under the head; from
  // the front, the cape goes first, behind everything.
  if (fromBehind) {
    paintFacingLimbs(c);
    paintFacingTorso(c);
    paintFacingArms(c);
    paintFacingCape(c, true);
    // The sheath crosses the back from lower left to upper right, and the gold hilt continues 4
    // rows higher.
    paintCapsule(c, {kCentreX - 6, 35}, {kCentreX + 5, 18}, 1.6f, 1.6f, art::palette::leather);
    paintCapsule(c, {kCentreX + 5, 18}, {kCentreX + 7.5f, 14}, 1.1f, 1.2f, art::palette::gold);
    paintFacingHead(c, true);
  } else {
    paintFacingCape(c, false);
    paintFacingLimbs(c);
    paintFacingTorso(c);
    paintFacingArms(c);
    paintFacingHead(c, false);
  }
  art::outline(c);
  return c;
}

}  // namespace artgen
