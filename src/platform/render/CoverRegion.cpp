#include "platform/render/CoverRegion.h"

#include <algorithm>
#include <tuple>

namespace platform::render {

namespace {

int rightOf(const SDL_Rect& r) {
  return r.x + r.w;
}

int bottomOf(const SDL_Rect& r) {
  return r.y + r.h;
}

// Joins rectangles of the same span across `along` (rows for side by side, columns for one
// above the other) that touch or overlap along it; `key` sorts them so that such neighbours
// follow each other. True when any were joined.
template <typename Key, typename Joinable, typename Join>
bool joinNeighbours(std::vector<SDL_Rect>& rects, Key key, Joinable joinable, Join join) {
  std::sort(rects.begin(), rects.end(),
            [&key](const SDL_Rect& a, const SDL_Rect& b) { return key(a) < key(b); });
  std::vector<SDL_Rect> joined;
  for (const SDL_Rect& r : rects) {
    if (!joined.empty() && joinable(joined.back(), r)) {
      join(joined.back(), r);
    } else {
      joined.push_back(r);
    }
  }
  const bool any = joined.size() < rects.size();
  rects = std::move(joined);
  return any;
}

bool sideBySide(std::vector<SDL_Rect>& rects) {
  return joinNeighbours(
      rects, [](const SDL_Rect& r) { return std::tuple(r.y, r.h, r.x); },
      [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.y == b.y && a.h == b.h && b.x <= rightOf(a);
      },
      [](SDL_Rect& a, const SDL_Rect& b) { a.w = std::max(rightOf(a), rightOf(b)) - a.x; });
}

bool aboveEachOther(std::vector<SDL_Rect>& rects) {
  return joinNeighbours(
      rects, [](const SDL_Rect& r) { return std::tuple(r.x, r.w, r.y); },
      [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.w == b.w && b.y <= bottomOf(a);
      },
      [](SDL_Rect& a, const SDL_Rect& b) { a.h = std::max(bottomOf(a), bottomOf(b)) - a.y; });
}

// Joins rectangles side by side and above each other until none can be.
void joinAll(std::vector<SDL_Rect>& rects) {
  bool joined = true;
  while (joined) {
    joined = sideBySide(rects);
    joined = aboveEachOther(rects) || joined;
  }
}

bool contains(const SDL_Rect& outer, int left, int top, int right, int bottom) {
  return outer.x <= left && outer.y <= top && rightOf(outer) >= right && bottomOf(outer) >= bottom;
}

// The sorted distinct values of `edges`.
void sortUnique(std::vector<int>& edges) {
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

}  // namespace

void CoverRegion::clear() {
  parts_.clear();
}

void CoverRegion::add(const SDL_Rect& pixels, int order) {
  if (pixels.w > 0 && pixels.h > 0) parts_.push_back({pixels, order});
}

void CoverRegion::finish() {
  std::size_t first = 0;
  while (first < parts_.size()) {
    std::size_t last = first;
    while (last < parts_.size() && parts_[last].order == parts_[first].order) ++last;
    merge(first, last);
    // Merging shrank the group: it now ends where the next order begins.
    last = first;
    while (last < parts_.size() && parts_[last].order == parts_[first].order) ++last;
    first = last;
  }
}

void CoverRegion::merge(std::size_t first, std::size_t last) {
  const int order = parts_[first].order;
  std::vector<SDL_Rect> rects;
  for (std::size_t i = first; i < last; ++i) rects.push_back(parts_[i].pixels);
  // Bands side by side make rows; rows of the same span make blocks; and so on.
  joinAll(rects);
  std::vector<Part> merged;
  for (const SDL_Rect& r : rects) merged.push_back({r, order});
  const auto at = parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(first),
                               parts_.begin() + static_cast<std::ptrdiff_t>(last));
  parts_.insert(at, merged.begin(), merged.end());
}

std::vector<SDL_Rect> CoverRegion::uncovered(const SDL_Rect& pixels, int from) const {
  const auto later =
      std::lower_bound(parts_.begin(), parts_.end(), from,
                       [](const Part& part, int order) { return part.order < order; });
  // What each later cover hides of the pixels.
  std::vector<SDL_Rect> hits;
  for (auto part = later; part != parts_.end(); ++part) {
    SDL_Rect hit{};
    if (!SDL_IntersectRect(&part->pixels, &pixels, &hit)) continue;
    if (SDL_RectEquals(&hit, &pixels)) return {};
    hits.push_back(hit);
  }
  if (hits.empty()) return {pixels};
  // The hits' edges cut the pixels into cells, each wholly inside a hit or wholly outside all.
  std::vector<int> xs{pixels.x, rightOf(pixels)};
  std::vector<int> ys{pixels.y, bottomOf(pixels)};
  for (const SDL_Rect& hit : hits) {
    xs.insert(xs.end(), {hit.x, rightOf(hit)});
    ys.insert(ys.end(), {hit.y, bottomOf(hit)});
  }
  sortUnique(xs);
  sortUnique(ys);
  std::vector<SDL_Rect> shows;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      const bool hidden = std::any_of(hits.begin(), hits.end(), [&](const SDL_Rect& hit) {
        return contains(hit, xs[i], ys[j], xs[i + 1], ys[j + 1]);
      });
      if (!hidden) shows.push_back({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]});
    }
  }
  joinAll(shows);
  return shows;
}

}  // namespace platform::render
