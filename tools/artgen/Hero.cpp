// The hero's strips: every animation the levels name, posed frame by frame on the rig, plus
// the dust puffs and the flying hero of the bonus stages.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "artgen/HeroRig.h"
#include "artgen/Picture.h"
#include "artlib/Effects.h"
#include "artlib/Palette.h"
#include "artlib/Png.h"

namespace artgen {

using art::Canvas;

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

float wave(int frame, int count, float offset = 0) {
  return std::sin(kTau * (static_cast<float>(frame) / count) + offset);
}

std::vector<Pose> idlePoses() {
  std::vector<Pose> poses;
  for (int i = 0; i < 8; ++i) {
    Pose p;
    const float breath = 0.5f - 0.5f * std::cos(kTau * i / 8.0f);
    p.breath = breath;
    p.armBack = {-8.0f, -2.0f + 4.0f * breath};
    p.armFront = {6.0f + 3.0f * breath, 18.0f + 4.0f * breath};
    p.legBack = {-7.0f, -5.0f};
    p.legFront = {8.0f, 4.0f};
    p.capeWave = kTau * i / 8.0f;
    p.cape = -12.0f - 4.0f * breath;
    poses.push_back(p);
  }
  return poses;
}

// The walk: the game moves the hero 3.5 px a tick, and the strip's 8 frames take 0.8 s, so
// the ground passes 21.875 px under him from one frame to the next. Each foot is planted for
// two frames, 21.875 px apart under the hip, so that it stays put on the ground; while one foot
// is planted the other swings through, and the frames hold four strides, one foot always down.
std::vector<Pose> walkPoses() {
  constexpr float kTravelPerFrame = 3.5f * (800.0f / 8) / 16;
  constexpr float kCentre = -1.5f;    // planted feet pass under this point, behind the hip
  constexpr float kLegReach = 16.4f;  // hip to ankle at the stride's ends: nearly straight
  constexpr int kStride = 4;          // frames from a foot's landing to its next landing
  const float landing = kCentre + kTravelPerFrame / 2;
  const float pushOff = kCentre - kTravelPerFrame / 2;
  // Ankle place from the hip, as (forward, lift above the ground), at each frame of a stride.
  const art::Vec2 foot[kStride] = {{landing, 0},
                                   {pushOff, 0},
                                   {pushOff + kTravelPerFrame / 3, 6},
                                   {landing - kTravelPerFrame / 3, 5}};
  std::vector<Pose> poses;
  for (int i = 0; i < 8; ++i) {
    const art::Vec2 front = foot[i % kStride];
    const art::Vec2 back = foot[(i + kStride / 2) % kStride];
    const float plantedX = (front.y == 0 ? front.x - kFrontLegRootX : back.x - kBackLegRootX);
    const float hipHeight = std::sqrt(kLegReach * kLegReach - plantedX * plantedX);
    Pose p;
    p.lean = 6.0f;
    p.legFront = legReaching({front.x - kFrontLegRootX, hipHeight - front.y});
    p.legBack = legReaching({back.x - kBackLegRootX, hipHeight - back.y});
    // The arms swing against the legs.
    const float swing = std::cos(kTau * i / kStride);
    p.armFront = {-30.0f * swing, -30.0f * swing + 32.0f};
    p.armBack = {30.0f * swing, 30.0f * swing + 32.0f};
    p.cape = -24.0f;
    p.capeWave = kTau * i / 8.0f;
    poses.push_back(p);
  }
  return poses;
}

std::vector<Pose> runPoses() {
  std::vector<Pose> poses;
  for (int i = 0; i < 8; ++i) {
    Pose p;
    const float swing = wave(i, 8);
    const float lift = std::cos(kTau * i / 8.0f);
    p.lean = 14.0f;
    p.nod = -6.0f;
    p.x = -1.0f;
    p.legFront = {28.0f * swing + 4.0f, 28.0f * swing - 62.0f * std::max(0.0f, lift) - 6.0f};
    p.legBack = {-28.0f * swing + 4.0f, -28.0f * swing - 62.0f * std::max(0.0f, -lift) - 6.0f};
    p.armFront = {-34.0f * swing + 10.0f, -34.0f * swing + 95.0f};
    p.armBack = {34.0f * swing + 10.0f, 34.0f * swing + 95.0f};
    p.cape = -38.0f;
    p.capeWave = kTau * i / 4.0f;
    poses.push_back(p);
  }
  return poses;
}

// Rising: the push off the ground, then knees tucked and the near arm reaching up.
std::vector<Pose> jumpPoses() {
  std::vector<Pose> poses(3);
  for (Pose& p : poses) p.grounded = false;
  poses[0].legFront = {40, -20};
  poses[0].legBack = {-10, -40};
  poses[0].armFront = {150, 170};
  poses[0].armBack = {-50, -20};
  poses[0].cape = -10;
  poses[0].y = 1;
  poses[1].legFront = {70, -5};
  poses[1].legBack = {-5, -30};
  poses[1].armFront = {160, 185};
  poses[1].armBack = {-60, -30};
  poses[1].cape = -5;
  poses[1].y = 0;
  poses[2].legFront = {80, 10};
  poses[2].legBack = {20, -30};
  poses[2].armFront = {140, 160};
  poses[2].armBack = {-70, -40};
  poses[2].cape = -25;
  poses[2].capeWave = 2;
  poses[2].y = 0;
  return poses;
}

// Falling: legs reach for the ground, arms out, the cape lifting behind.
std::vector<Pose> fallPoses() {
  std::vector<Pose> poses(3);
  for (int i = 0; i < 3; ++i) {
    Pose& p = poses[i];
    p.grounded = false;
    p.y = 0.0f + 0.5f * i;
    p.legFront = {30.0f - 10.0f * i, 0.0f};
    p.legBack = {-10.0f, -30.0f + 8.0f * i};
    p.armFront = {120.0f, 140.0f};
    p.armBack = {-110.0f, -140.0f};
    p.cape = -80.0f - 12.0f * i;
    p.x = 1.0f;
    p.capeWave = i * 1.5f;
  }
  return poses;
}

std::vector<Pose> hitPoses() {
  std::vector<Pose> poses(4);
  const float leans[4] = {-12, -16, -8, -2};
  for (int i = 0; i < 4; ++i) {
    Pose& p = poses[i];
    p.lean = leans[i];
    p.nod = leans[i] * 0.5f;
    p.armFront = {50.0f - 10.0f * i, 100.0f - 20.0f * i};
    p.armBack = {-45.0f + 10.0f * i, -20.0f};
    p.legFront = {18.0f - 4.0f * i, 0};
    p.legBack = {-15.0f, -25.0f};
    p.cape = 10.0f;
    p.eyesClosed = i < 2;
    p.flash = i == 0 ? 0.5f : (i == 2 ? 0.25f : 0.0f);
  }
  return poses;
}

// From standing to a deep crouch (the body top comes down to about row 17).
std::vector<Pose> crouchPoses() {
  std::vector<Pose> poses;
  for (int i = 0; i < 6; ++i) {
    const float t = i / 5.0f;
    Pose p;
    p.lean = 48.0f * t;
    p.nod = -26.0f * t;
    p.x = -5.0f * t;
    p.legFront = {8.0f + 88.0f * t, 4.0f - 60.0f * t};
    p.legBack = {-6.0f + 86.0f * t, -4.0f - 92.0f * t};
    p.armFront = {8.0f + 40.0f * t, 14.0f + 60.0f * t};
    p.armBack = {-6.0f + 26.0f * t, 4.0f + 40.0f * t};
    p.cape = -14.0f - 30.0f * t;
    p.capeWave = t * 2;
    poses.push_back(p);
  }
  return poses;
}

Pose swordPose(float arm, float forearm, float sword, float lean) {
  Pose p;
  p.swordDrawn = true;
  p.armFront = {arm, forearm};
  p.sword = sword;
  p.lean = lean;
  p.armBack = {-30.0f - lean, 10.0f};
  p.legFront = {24, 0};
  p.legBack = {-20, -18};
  p.cape = -30.0f - lean;
  return p;
}

// A high swing from behind the head down to the level line in front.
std::vector<Pose> attack1Poses() {
  std::vector<Pose> poses{swordPose(160, 190, 200, -6), swordPose(130, 125, 130, 6),
                          swordPose(88, 90, 90, 14), swordPose(80, 86, 84, 12),
                          swordPose(40, 50, 40, 4)};
  poses[1].smear = true;
  poses[1].smearFrom = 200;
  poses[2].smear = true;
  poses[2].smearFrom = 170;
  poses[2].legFront = {34, 4};
  poses[3].legFront = {34, 4};
  poses[3].smear = true;
  poses[3].smearFrom = 120;
  poses[3].capeWave = 1.5f;
  return poses;
}

// A rising swing from low behind to high in front.
std::vector<Pose> attack2Poses() {
  std::vector<Pose> poses{swordPose(-40, -20, -60, -4), swordPose(30, 50, 40, 8),
                          swordPose(86, 92, 92, 16),    swordPose(95, 100, 108, 14),
                          swordPose(140, 150, 155, 4),  swordPose(50, 70, 40, 2)};
  poses[1].smear = true;
  poses[1].smearFrom = -40;
  poses[2].smear = true;
  poses[2].smearFrom = 10;
  poses[2].legFront = {34, 4};
  poses[3].smear = true;
  poses[3].smearFrom = 60;
  poses[3].legFront = {34, 4};
  poses[4].smear = true;
  poses[4].smearFrom = 110;
  return poses;
}

// In the air: knees tucked, a wide downward cut.
std::vector<Pose> attackAirPoses() {
  std::vector<Pose> poses{swordPose(165, 190, 200, -4), swordPose(120, 118, 125, 8),
                          swordPose(88, 90, 90, 14), swordPose(60, 70, 55, 12),
                          swordPose(30, 40, 25, 6)};
  for (Pose& p : poses) {
    p.grounded = false;
    p.y = -3;
    p.legFront = {70, 0};
    p.legBack = {30, -35};
    p.cape = -100;
  }
  poses[1].smear = true;
  poses[1].smearFrom = 200;
  poses[2].smear = true;
  poses[2].smearFrom = 150;
  poses[3].smear = true;
  poses[3].smearFrom = 100;
  return poses;
}

// Struck, staggering, on his knees, then down.
std::vector<Pose> deathPoses() {
  std::vector<Pose> poses(6);
  for (Pose& p : poses) p.eyesClosed = true;
  poses[0].lean = -20;
  poses[0].flash = 0.6f;
  poses[0].armFront = {60, 110};
  poses[0].armBack = {-60, -20};
  poses[0].eyesClosed = false;
  poses[1].lean = -26;
  poses[1].nod = -10;
  poses[1].legFront = {40, -10};
  poses[1].legBack = {-10, -30};
  poses[1].armFront = {40, 70};
  poses[2].lean = 5;
  poses[2].legFront = {80, -10};
  poses[2].legBack = {50, -80};
  poses[2].armFront = {20, 30};
  poses[3].lean = 30;
  poses[3].nod = 20;
  poses[3].legFront = {85, -5};
  poses[3].legBack = {80, -90};
  poses[3].armFront = {10, 10};
  poses[3].armBack = {5, 5};
  poses[4].spin = 45;
  poses[4].lean = 20;
  poses[4].legFront = {30, -20};
  poses[4].legBack = {10, -40};
  poses[4].armFront = {60, 80};
  poses[5].spin = 80;
  poses[5].lean = 8;
  poses[5].nod = 10;
  poses[5].legFront = {5, -10};
  poses[5].legBack = {-5, -25};
  poses[5].armFront = {60, 80};
  poses[5].armBack = {30, 60};
  poses[4].cape = -30;
  poses[5].cape = -10;
  for (int i = 0; i < 6; ++i) poses[i].capeWave = i * 0.8f;
  return poses;
}

constexpr art::Ramp kDust{art::rgb(0x6e5e50), art::rgb(0xa89682), art::rgb(0xd2c4ae),
                          art::rgb(0xf4ecdc)};

// One soft puff: a shaded ball faded to the given opacity.
void puff(Canvas& frame, art::Vec2 centre, float radius, float opacity) {
  if (radius < 0.8f || opacity <= 0.02f) return;
  Canvas layer(frame.width(), frame.height());
  art::Mask m(frame.width(), frame.height());
  art::fillCircle(m, centre, radius);
  art::paintShaded(layer, m, kDust, {1, 2, false});
  for (int y = 0; y < layer.height(); ++y)
    for (int x = 0; x < layer.width(); ++x) {
      art::Rgba p = layer.at(x, y);
      if (p.a == 0) continue;
      p.a = static_cast<std::uint8_t>(p.a * opacity);
      frame.blend(x, y, p);
    }
}

// Dust kicked up at the feet: small puffs, each apart from the others, roll outward along the
// ground, grow a little as they rise, and thin out. `size` is a puff's radius at its fullest.
Canvas dustFrame(float t, int puffsPerSide, float spread, float rise, float size) {
  Canvas frame(kFrameWidth, kFrameHeight);
  const float centreX = kHipRest.x;
  const float out = 1.0f - (1.0f - t) * (1.0f - t);  // fast at first, then slowing
  for (int side : {-1, 1})
    for (int i = 0; i < puffsPerSide; ++i) {
      const float k = (i + 1.0f) / puffsPerSide;
      const float radius = size * (0.8f + 0.3f * t) * (1.15f - 0.35f * k);
      const float x = centreX + side * (2.0f + 1.8f * size * i + spread * k * out);
      const float y = 47.0f - radius - rise * t * (1.2f - 0.5f * k);
      puff(frame, {x, y}, radius, 0.9f * (1.0f - t * t));
    }
  return frame;
}

Picture dustStrip(const std::string& name, int count, int puffsPerSide, float spread, float rise,
                  float size) {
  std::vector<Canvas> frames;
  for (int i = 0; i < count; ++i)
    frames.push_back(dustFrame((i + 0.5f) / count, puffsPerSide, spread, rise, size));
  return {name, art::joinFrames(frames), count};
}

Picture dustJump() {
  return dustStrip("dustJump", 5, 3, 14.0f, 6.0f, 4.5f);
}
Picture dustLand() {
  return dustStrip("dustLand", 6, 3, 20.0f, 3.0f, 5.0f);
}

// The flying hero of the bonus stages: stretched out, fist first, cape streaming behind.
Picture flyingHero() {
  constexpr int kWidth = 61, kHeight = 50;
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Pose p;
    p.grounded = false;
    p.spin = 78;
    p.lean = 0;
    p.nod = -50;
    // Angles here are before the figure is turned level (turning subtracts the spin): the near
    // fist thrust ahead under the chin, the far arm trailing along the body.
    p.armFront = {150, 160};
    p.armBack = {10, 0};
    p.legFront = {-2.0f + 6.0f * wave(i, 4), -8.0f + 8.0f * wave(i, 4)};
    p.legBack = {-12.0f - 5.0f * wave(i, 4), -20.0f - 6.0f * wave(i, 4)};
    p.cape = -30.0f + 10.0f * wave(i, 4, 1.0f);
    p.capeWave = kTau * i / 4.0f;
    p.y = (i % 2 == 0) ? 0.0f : 1.0f;
    frames.push_back(drawHero(p, kWidth, kHeight, {27.0f, 28.0f}));
  }
  return {"joueurbonus", art::joinFrames(frames), 4};
}

// The right-facing strip under its name and the left-facing one under name + "gauche": each
// left frame is the right one mirrored about the hit box's centre line, so the body stays in
// the same box whichever way the hero faces.
void addFacings(Family& family, const std::string& name, const std::vector<Pose>& poses) {
  std::vector<Canvas> right, left;
  for (const Pose& p : poses) {
    right.push_back(drawHero(p));
    left.push_back(art::mirrored(right.back(), kMirrorAxis2x));
  }
  const int count = static_cast<int>(poses.size());
  family.push_back({name, art::joinFrames(right), count});
  family.push_back({name + "gauche", art::joinFrames(left), count});
}

}  // namespace

Family heroPictures() {
  Family f;
  addFacings(f, "idle", idlePoses());
  addFacings(f, "walk", walkPoses());
  addFacings(f, "run", runPoses());
  addFacings(f, "jump", jumpPoses());
  addFacings(f, "jumpEnd", fallPoses());
  f.push_back({"sauterDerriere", drawHeroFacing(true), 1});
  f.push_back({"sauterDevant", drawHeroFacing(false), 1});
  addFacings(f, "hit", hitPoses());
  addFacings(f, "crouch", crouchPoses());
  addFacings(f, "playerAttaque1", attack1Poses());
  addFacings(f, "playerAttaque2", attack2Poses());
  addFacings(f, "playerAttaqueAir", attackAirPoses());
  addFacings(f, "death", deathPoses());
  f.push_back(dustJump());
  f.push_back(dustLand());
  f.push_back(flyingHero());
  return f;
}

}  // namespace artgen
