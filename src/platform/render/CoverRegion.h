// The output pixels that opaque pictures drawn later in a frame will paint over.
//
// A level's backdrop is a stack of wide pictures (sky, far hills, trees, the planes), each cut
// into pieces that are opaque, mixed or empty; a piece wholly under the opaque pieces of the
// pictures drawn after it never shows. Each cover gives its opaque pixels with its place in the
// drawing order; a piece asks what of it is left uncovered by the covers still to come, and only
// that is drawn. The rectangles of one cover are merged into as few as possible (pieces side by
// side, bands above each other), so that a question looks at a handful of them.
#pragma once

#include <SDL2/SDL_rect.h>

#include <vector>

namespace platform::render {

class CoverRegion {
 public:
  void clear();
  // The pixels that the cover drawn `order`-th hides; orders are added in increasing order.
  void add(const SDL_Rect& pixels, int order);
  // Merges each cover's rectangles; called once all are added.
  void finish();
  bool empty() const { return parts_.empty(); }
  // The part of `pixels` that no cover of order `from` or later hides, in as few rectangles as
  // joining its cells gives: none when they hide all of it, `pixels` itself when they hide none.
  std::vector<SDL_Rect> uncovered(const SDL_Rect& pixels, int from) const;

 private:
  struct Part {
    SDL_Rect pixels;
    int order;
  };
  // Joins the rectangles of parts_[first, last) that share a whole side, until none do.
  void merge(std::size_t first, std::size_t last);

  std::vector<Part> parts_;  // in increasing order
};

}  // namespace platform::render
