/*
 * Builds a review sheet: a first pass sizes the page from every picture's spaced width and height,
 * then a second pass cuts each strip into frames and draws them left to right, one strip per row,
 * on a checkerboard.
 */
#include "artgen/Sheet.h"

#include <algorithm>

#include "artlib/Png.h"

namespace artgen {

namespace {

constexpr int kGap = 4;
constexpr int kMaxWidth = 2048;

art::Canvas checkerboard(int width, int height) {
  art::Canvas c(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      c.set(x, y, ((x / 8 + y / 8) % 2) ? art::rgb(0x8a9a8a) : art::rgb(0x9aaa9a));
  return c;
}

int spacedWidth(const Picture& p) {
  // Each gap between frames adds 2 pixels; e.g. 4 frames totalling 64 wide give 70, capped at
  // kMaxWidth.
  return std::min(kMaxWidth, p.image.width() + (p.frames - 1) * 2);
}

}  // namespace

art::Canvas contactSheet(const Family& pictures) {
  int width = 1, height = kGap;
  for (const Picture& p : pictures) {
    width = std::max(width, spacedWidth(p) + 2 * kGap);
    height += std::min(p.image.height(), kMaxWidth) + kGap;
  }
  art::Canvas sheet = checkerboard(width, height);
  int y = kGap;
  for (const Picture& p : pictures) {
    // A frame count below 1 counts as one frame, which keeps the division safe.
    const int frames = std::max(1, p.frames);
    const int frameWidth = p.image.width() / frames;
    for (int i = 0; i < frames; ++i) {
      const int x = kGap + i * (frameWidth + 2);
      // Frames reaching past kMaxWidth are dropped, matching the width cap used in sizing.
      if (x + frameWidth > kMaxWidth) break;
      sheet.draw(p.image.crop(i * frameWidth, 0, frameWidth, p.image.height()), x, y);
    }
    y += std::min(p.image.height(), kMaxWidth) + kGap;
  }
  return sheet;
}

}  // namespace artgen
