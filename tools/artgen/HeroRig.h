// The hero's 2D rig: a pose (angles and offsets) is turned into joint positions, then drawn as
// shaded shapes. Angles are in degrees, absolute, measured from straight down (0) toward the
// facing side (90 = pointing forward, 180 = up, negative = backward). The hero faces right;
// left-facing frames are mirror images.
#pragma once

#include "artlib/Canvas.h"
#include "artlib/Shapes.h"

namespace artgen {

struct Limb {
  float upper = 0;  // thigh or upper arm
  float lower = 0;  // shin or forearm
};

struct Pose {
  float x = 0, y = 0;  // hip offset from its rest place
  float lean = 0;      // torso tilt, forward positive
  float nod = 0;       // extra head tilt
  float breath = 0;    // 0..1: the chest sinks by up to a pixel
  Limb armBack{-6, 4}, armFront{8, 14};
  Limb legBack{-4, -4}, legFront{6, 4};
  bool swordDrawn = false;  // in the front hand; otherwise sheathed at the hip
  float sword = 90;         // blade direction when drawn
  float cape = -14;         // direction the cape hangs toward
  float capeWave = 0;       // phase of the ripple along the cape's hem
  float spin = 0;           // the whole figure turned about the hip, forward positive
  bool grounded = true;     // lowest point put on the frame's last row
  bool eyesClosed = false;
  float flash = 0;     // 0..1 whitening (hurt)
  bool smear = false;  // sword trail from smearFrom to the blade's direction
  float smearFrom = 0;
};

// Frame geometry of the hero strips.
inline constexpr int kFrameWidth = 96;
inline constexpr int kFrameHeight = 49;
inline constexpr art::Vec2 kHipRest{50.5f, 30.0f};
// The hit box the levels give the hero ("37:1:25:49"): the body stays inside columns 37..61.
inline constexpr int kBodyLeft = 37;
inline constexpr int kBodyRight = 61;
// Left frames mirror the right ones about the hit box's centre: x goes to 98 - x.
inline constexpr int kMirrorAxis2x = kBodyLeft + kBodyRight;
// The attack widens the hit box this far toward the facing side; the blade reaches about as far.
inline constexpr int kSwordReach = 25;

// The angles of a leg whose ankle lies at `ankle` from the leg's root at the hip (x forward,
// y down), the knee bent forward; a point out of reach gives the leg stretched toward it.
Limb legReaching(art::Vec2 ankle);
// Where a leg's root lies from the hip, for a figure that does not lean: the far leg's
// behind, the near leg's ahead.
inline constexpr float kBackLegRootX = -1.5f;
inline constexpr float kFrontLegRootX = 1.0f;

// Draws one frame (96 x 49, facing right).
art::Canvas drawHero(const Pose& pose);
// Draws the hero into a canvas of any size with the hip rest place at hip.
art::Canvas drawHero(const Pose& pose, int width, int height, art::Vec2 hip);

// Front and back views (the jumps between planes): the hero faces the camera or turns his back.
art::Canvas drawHeroFacing(bool fromBehind);

}  // namespace artgen
