// What is left to draw of a piece under the opaque pieces of the pictures drawn after it: nothing
// only when their union hides all of it, and otherwise the very pixels that show, in few
// rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/CoverRegion.h"

using platform::render::CoverRegion;

namespace {

struct Cover {
  SDL_Rect pixels;
  int order;
};

bool inside(const SDL_Rect& r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

}  // namespace

TEST(CoverRegionTest, LeavesWhatNoLaterCoverHides) {
  constexpr SDL_Rect kPiece{100, 100, 40, 30};
  struct Case {
    const char* what;
    std::vector<Cover> covers;
    int from;
    std::size_t rectangles;  // what shows is given in this many
  };
  const Case cases[] = {
      {"no cover", {}, 0, 1},
      {"one cover over all of it", {{{90, 90, 100, 100}, 0}}, 0, 0},
      {"a cover exactly its size", {{kPiece, 0}}, 0, 0},
      {"a cover drawn before it hides nothing", {{{90, 90, 100, 100}, 0}}, 1, 1},
      {"two covers side by side, of two pictures",
       {{{90, 90, 30, 100}, 1}, {{120, 90, 50, 100}, 2}},
       1,
       0},
      {"pieces of one picture side by side and above each other",
       {{{100, 100, 20, 15}, 0}, {{120, 100, 20, 15}, 0}, {{100, 115, 40, 15}, 0}},
       0,
       0},
      {"a gap of one column between two covers",
       {{{90, 90, 29, 100}, 0}, {{120, 90, 50, 100}, 0}},
       0,
       1},
      {"a cover over its bottom rows", {{{0, 110, 500, 100}, 0}}, 0, 1},
      {"a cover over its left columns", {{{0, 0, 110, 500}, 0}}, 0, 1},
      {"covers of its top and bottom leave the rows between",
       {{{0, 0, 500, 105}, 0}, {{0, 120, 500, 100}, 1}},
       0,
       1},
      {"a hole in the middle of the covers",
       {{{0, 0, 500, 110}, 0},
        {{0, 120, 500, 100}, 0},
        {{0, 110, 115, 10}, 0},
        {{125, 110, 400, 10}, 0}},
       0,
       1},
      {"an uncovered corner", {{{100, 100, 20, 30}, 0}, {{120, 110, 20, 20}, 0}}, 0, 1},
      {"a cover in the middle leaves a ring", {{{110, 110, 10, 10}, 0}}, 0, 4},
      {"covers elsewhere", {{{0, 0, 100, 100}, 0}, {{140, 130, 10, 10}, 0}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoverRegion region;
    for (const Cover& cover : c.covers) region.add(cover.pixels, cover.order);
    region.finish();
    const std::vector<SDL_Rect> shows = region.uncovered(kPiece, c.from);
    EXPECT_EQ(shows.size(), c.rectangles);
    // Each pixel of the piece is drawn once where no later cover hides it, and not at all where
    // one does.
    for (int y = kPiece.y; y < kPiece.y + kPiece.h; ++y) {
      for (int x = kPiece.x; x < kPiece.x + kPiece.w; ++x) {
        bool hidden = false;
        for (const Cover& cover : c.covers) {
          hidden = hidden || (cover.order >= c.from && inside(cover.pixels, x, y));
        }
        int drawn = 0;
        for (const SDL_Rect& part : shows) drawn += inside(part, x, y) ? 1 : 0;
        ASSERT_EQ(drawn, hidden ? 0 : 1) << x << "," << y;
      }
    }
  }
}

// Merging a picture's pieces into larger rectangles must not stretch a cover over pixels none of
// its pieces covered: pieces in an L, and rows of different lengths one above the other.
TEST(CoverRegionTest, MergedPiecesHideOnlyWhatThePiecesHid) {
  CoverRegion region;
  region.add({0, 0, 64, 16}, 0);
  region.add({64, 0, 64, 16}, 0);
  region.add({0, 16, 64, 16}, 0);  // the L's foot
  region.add({0, 32, 32, 16}, 0);  // a shorter row below
  region.finish();
  struct Case {
    SDL_Rect piece;
    bool hidden;
  };
  const Case cases[] = {{{0, 0, 128, 16}, true}, {{0, 0, 64, 48}, false}, {{0, 0, 32, 48}, true},
                        {{64, 16, 1, 1}, false}, {{32, 32, 1, 1}, false}, {{0, 0, 64, 32}, true},
                        {{127, 15, 1, 1}, true}, {{128, 0, 1, 1}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(region.uncovered(c.piece, 0).empty(), c.hidden)
        << c.piece.x << "," << c.piece.y << " " << c.piece.w << "x" << c.piece.h;
  }
}
