// The hero's strips: frame counts and sizes the game imposes, the body inside the hit box,
// feet on the ground row, the sword's reach and left strips mirroring the right ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "artgen/HeroRig.h"
#include "artgen/Picture.h"
#include "artlib/Png.h"

namespace {

using art::Canvas;

const artgen::Family& hero() {
  static const artgen::Family family = artgen::heroPictures();
  return family;
}

const artgen::Picture& picture(const std::string& name) {
  for (const artgen::Picture& p : hero())
    if (p.name == name) return p;
  static const artgen::Picture missing{};
  ADD_FAILURE() << "no picture " << name;
  return missing;
}

std::vector<Canvas> framesOf(const std::string& name) {
  const artgen::Picture& p = picture(name);
  return art::splitFrames(p.image, p.frames);
}

bool opaque(const Canvas& c, int x, int y) {
  return c.at(x, y).a >= 128;
}

struct Extent {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  int pixels = 0, insideColumns = 0;
};

Extent extentOf(const Canvas& c, int boxLeft = artgen::kBodyLeft,
                int boxRight = artgen::kBodyRight) {
  Extent e;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (opaque(c, x, y)) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
        ++e.pixels;
        if (x >= boxLeft && x <= boxRight) ++e.insideColumns;
      }
  return e;
}

// Strips the levels name, with the frame counts the game plays.
const std::map<std::string, int> kStripFrames{
    {"idle", 8},
    {"walk", 8},
    {"run", 8},
    {"jump", 3},
    {"jumpEnd", 3},
    {"hit", 4},
    {"crouch", 6},
    {"playerAttaque1", 5},
    {"playerAttaque2", 6},
    {"playerAttaqueAir", 5},
    {"death", 6},
};

TEST(HeroArt, EveryStripHasItsFrameCountOf96By49InBothFacings) {
  for (const auto& [name, frames] : kStripFrames) {
    for (const std::string& facing : {name, name + "gauche"}) {
      const artgen::Picture& p = picture(facing);
      EXPECT_EQ(p.frames, frames) << facing;
      EXPECT_EQ(p.image.width(), frames * artgen::kFrameWidth) << facing;
      EXPECT_EQ(p.image.height(), artgen::kFrameHeight) << facing;
    }
  }
  for (const char* single : {"sauterDerriere", "sauterDevant"}) {
    EXPECT_EQ(picture(single).image.width(), artgen::kFrameWidth) << single;
    EXPECT_EQ(picture(single).image.height(), artgen::kFrameHeight) << single;
  }
  EXPECT_EQ(picture("dustJump").image.width(), 5 * artgen::kFrameWidth);
  EXPECT_EQ(picture("dustLand").image.width(), 6 * artgen::kFrameWidth);
  EXPECT_EQ(picture("joueurbonus").image.width(), 4 * 61);
  EXPECT_EQ(picture("joueurbonus").image.height(), 50);
}

TEST(HeroArt, LeftStripsMirrorTheRightOnesAboutTheHitBoxCentre) {
  for (const auto& [name, frames] : kStripFrames) {
    const std::vector<Canvas> right = framesOf(name);
    const std::vector<Canvas> left = framesOf(name + "gauche");
    ASSERT_EQ(right.size(), left.size()) << name;
    for (std::size_t i = 0; i < right.size(); ++i)
      for (int y = 0; y < artgen::kFrameHeight; ++y)
        for (int x = 0; x < artgen::kFrameWidth; ++x) {
          const int mx = artgen::kMirrorAxis2x - x;
          if (mx < 0 || mx >= artgen::kFrameWidth) continue;
          ASSERT_EQ(left[i].at(mx, y), right[i].at(x, y)) << name << " frame " << i;
        }
  }
}

// Outside the attacks and the fall to the ground, the body keeps to the hit box: all but a few
// pixels (a cape's hem, a striding foot) lie in its columns, and nothing strays far.
TEST(HeroArt, BodyKeepsToTheHitBoxColumns) {
  for (const char* name : {"idle", "walk", "run", "jump", "jumpEnd", "hit", "crouch",
                           "sauterDerriere", "sauterDevant"}) {
    const std::vector<Canvas> frames = framesOf(name);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const Extent e = extentOf(frames[i]);
      ASSERT_GT(e.pixels, 200) << name << " frame " << i;
      EXPECT_GE(e.insideColumns * 100, e.pixels * 90) << name << " frame " << i;
      EXPECT_GE(e.left, artgen::kBodyLeft - 9) << name << " frame " << i;
      EXPECT_LE(e.right, artgen::kBodyRight + 5) << name << " frame " << i;
    }
  }
}

TEST(HeroArt, StandingFramesPutTheFeetOnTheLastRow) {
  for (const char* name : {"idle", "walk", "run", "hit", "crouch", "playerAttaque1",
                           "playerAttaque2", "death", "sauterDerriere", "sauterDevant"}) {
    const std::vector<Canvas> frames = framesOf(name);
    for (std::size_t i = 0; i < frames.size(); ++i)
      EXPECT_EQ(extentOf(frames[i]).bottom, artgen::kFrameHeight - 1) << name << " frame " << i;
  }
}

// The game moves a walking hero 3.5 px a tick and plays the walk's 8 frames in 0.8 s: the ground
// passes 21.875 px under him from frame to frame. One foot is down in each frame, each foot for
// two frames in a row, and between those two it moves back with the ground: it does not slide.
TEST(HeroArt, WalkingFeetKeepPaceWithTheGround) {
  constexpr float kGroundPerFrame = 3.5f * (800.0f / 8) / 16;
  const std::vector<Canvas> frames = framesOf("walk");
  ASSERT_EQ(frames.size(), 8u);
  std::vector<float> footCentre;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The columns that touch the ground make one foot, not two.
    int first = -1, last = -1;
    for (int x = 0; x < frames[i].width(); ++x)
      if (opaque(frames[i], x, artgen::kFrameHeight - 1)) {
        if (first < 0) first = x;
        EXPECT_LE(x - std::max(last, first), 2) << "two feet down in frame " << i;
        last = x;
      }
    ASSERT_GE(first, 0) << "no foot down in frame " << i;
    footCentre.push_back((first + last) / 2.0f);
  }
  for (std::size_t i = 0; i < frames.size(); i += 2)
    EXPECT_NEAR(footCentre[i] - footCentre[i + 1], kGroundPerFrame, 3.0f) << "frames " << i;
}

TEST(HeroArt, StandingHeroFillsTheHitBoxHeightAndCrouchComesDownToRow17) {
  const Extent standing = extentOf(framesOf("idle")[0]);
  EXPECT_LE(standing.top, 3);
  const Extent crouched = extentOf(framesOf("crouch").back());
  EXPECT_GE(crouched.top, 13);
  EXPECT_LE(crouched.top, 20);
}

// The attack widens the hit box by 25 px toward the facing side: the blade reaches about there.
TEST(HeroArt, SwordReachesAbout25PixelsBeyondTheBody) {
  for (const char* name : {"playerAttaque1", "playerAttaque2", "playerAttaqueAir"}) {
    int right = 0, left = artgen::kFrameWidth;
    for (const Canvas& f : framesOf(name)) right = std::max(right, extentOf(f).right);
    for (const Canvas& f : framesOf(std::string(name) + "gauche"))
      left = std::min(left, extentOf(f).left);
    const int reachRight = artgen::kBodyRight + artgen::kSwordReach;
    const int reachLeft = artgen::kBodyLeft - artgen::kSwordReach;
    EXPECT_NEAR(right, reachRight, 3) << name;
    EXPECT_NEAR(left, reachLeft, 3) << name;
  }
  // Without the sword drawn, nothing reaches that far.
  for (const Canvas& f : framesOf("idle")) EXPECT_LT(extentOf(f).right, artgen::kBodyRight + 5);
}

TEST(HeroArt, DustStaysAtTheBottomOfItsFrames) {
  for (const char* name : {"dustJump", "dustLand"}) {
    const std::vector<Canvas> frames = framesOf(name);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const Extent e = extentOf(frames[i]);
      if (e.pixels == 0) continue;  // a puff may have vanished in the last frame
      EXPECT_GE(e.top, artgen::kFrameHeight / 2) << name << " frame " << i;
    }
    EXPECT_GT(extentOf(frames[0]).pixels, 0) << name;
  }
}

TEST(HeroArt, FlyingHeroFillsItsHitBox) {
  for (const Canvas& f : framesOf("joueurbonus")) {
    int inside = 0, total = 0;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x)
        if (opaque(f, x, y)) {
          ++total;
          if (x >= 4 && x < 54 && y >= 4 && y < 46) ++inside;
        }
    ASSERT_GT(total, 300);
    EXPECT_GE(inside * 100, total * 90);
  }
}

}  // namespace
