// What an opaque picture or fill over most of the output hides: the sky of a level covers the
// window but for a thin border, the menu's gradient background the whole window, so the clear
// and everything drawn before them are drawn only in the border they leave. From that cover on,
// the opaque pieces of the pictures stacked over it (far hills over the sky, trees over the
// hills, the planes over the trees) hide the pieces drawn before them: a piece wholly under
// them is not drawn, one partly under them only where it shows.
#include <algorithm>
#include <cmath>

#include "platform/render/SceneRenderer.h"

namespace platform::render {

namespace {

// Covers are looked for this deep in the tree only (the window, its play area, the play area's
// layers and their pictures), so that looking costs next to nothing however many objects a
// level places.
constexpr int kCoverDepth = 3;
// Covering pictures one level deeper (the planes' pictures in their layers), in lists of at most
// this many: a longer list holds a level's objects, which are small.
constexpr int kDeepestCoveringPicture = kCoverDepth + 1;
constexpr std::size_t kMostSearchedBelowLayers = 16;
// A smaller cover saves less than drawing what lies beneath it once per border strip costs.
constexpr long kLeastCoverShare = 2;  // the cover's area is at least 1 / this of the output's

bool isOpaque(AlphaColor color) {
  return alphaOf(color) == 0xFF;
}

long areaOf(const SDL_Rect& rect) {
  return static_cast<long>(rect.w) * rect.h;
}

}  // namespace

SDL_Rect SceneRenderer::coveredPixels(const Matrix& matrix, const RectF& area) const {
  if (matrix.m12 != 0 || matrix.m21 != 0) return {};
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const PointF a = matrix.map({area.left, area.top});
  const PointF b = matrix.map({area.right, area.bottom});
  // Only the output pixels wholly inside the area.
  const int left = std::max(static_cast<int>(std::ceil(std::min(a.x, b.x))), 0);
  const int top = std::max(static_cast<int>(std::ceil(std::min(a.y, b.y))), 0);
  const int right = std::min(static_cast<int>(std::floor(std::max(a.x, b.x))), viewport.w);
  const int bottom = std::min(static_cast<int>(std::floor(std::max(a.y, b.y))), viewport.h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

bool SceneRenderer::isOpaquePicture(const Bitmap& bitmap, TextureVariant variant) {
  const TextureRef texture = textures_.get(bitmap, variant, Sampling::Nearest);
  if (!texture) return false;
  return std::all_of(texture.pieces->begin(), texture.pieces->end(), [](const TexturePiece& piece) {
    return piece.texture != nullptr && piece.opaque;
  });
}

SDL_Rect SceneRenderer::opaquePixels(Control& control, const DrawState& state) {
  if (state.opacity < 1 || state.mode != ColorMode::Normal) return {};
  if (const auto* form = control.as<Form>()) {
    return isOpaque(form->fill) ? coveredPixels(state.matrix, form->boundsRect()) : SDL_Rect{};
  }
  if (const auto* image = control.as<Image>()) {
    const bool tiled = image->wrapMode == ImageWrapMode::Tile;
    const RectF area =
        tiled ? image->boundsRect() : intersection(imageDestination(*image), image->boundsRect());
    const TextureVariant variant = tiled ? TextureVariant::TileBlock : TextureVariant::Plain;
    const SDL_Rect covered = coveredPixels(state.matrix, area);
    return areaOf(covered) > 0 && isOpaquePicture(image->bitmap(), variant) ? covered : SDL_Rect{};
  }
  const auto* rectangle = control.as<Rectangle>();
  if (rectangle == nullptr || rectangle->as<RoundRect>() != nullptr ||
      rectangle->as<CalloutRectangle>() != nullptr || rectangle->xRadius > 0 ||
      rectangle->yRadius > 0) {
    return {};
  }
  // The fill covers the rectangle inset by half the stroke (drawn over it later, whatever its
  // colour).
  const StrokeBrush& stroke = rectangle->stroke;
  const float inset =
      stroke.kind != BrushKind::None && stroke.thickness > 0 ? stroke.thickness / 2 : 0;
  const RectF bounds = rectangle->boundsRect();
  const SDL_Rect covered = coveredPixels(
      state.matrix,
      RectF{bounds.left + inset, bounds.top + inset, bounds.right - inset, bounds.bottom - inset});
  if (areaOf(covered) == 0) return {};
  const Brush& fill = rectangle->fill;
  const bool opaque =
      (fill.kind == BrushKind::Solid && isOpaque(fill.color)) ||
      (fill.kind == BrushKind::Gradient && isOpaque(fill.gradient.start.color) &&
       isOpaque(fill.gradient.stop.color)) ||
      (fill.kind == BrushKind::Bitmap && fill.bitmapWrap == BitmapWrapMode::Tile &&
       isOpaquePicture(fill.bitmap, TextureVariant::TileBlock)) ||
      (fill.kind == BrushKind::Bitmap && fill.bitmapWrap == BitmapWrapMode::TileStretch &&
       isOpaquePicture(fill.bitmap, TextureVariant::Plain));
  return opaque ? covered : SDL_Rect{};
}

void SceneRenderer::findCandidates(Control& control, const DrawState& parent, bool isRoot,
                                   int depth, std::vector<Candidate>& found) {
  if (!control.visible()) return;
  DrawState state = parent;
  if (!isRoot) state.matrix = control.localMatrix().then(parent.matrix);
  if (!isRoot && isOutOfView(control, state.matrix)) return;
  state.opacity = parent.opacity * control.opacity();
  const ActiveEffects effects = activeEffects(control);
  applyColorEffects(effects, state);
  const bool plain = effects.glow == nullptr && effects.innerGlow == nullptr &&
                     effects.pixelate == nullptr && !control.onPaint;
  const bool reshaped = effects.ripple != nullptr || effects.dissolve != nullptr;
  found.push_back({&control, state, depth, plain, reshaped});
  if (depth >= kDeepestCoveringPicture || effects.pixelate != nullptr) return;
  if (depth >= kCoverDepth && control.children().size() > kMostSearchedBelowLayers) return;
  for (Object* child : control.children()) {
    if (auto* childControl = child->as<Control>()) {
      findCandidates(*childControl, state, false, depth + 1, found);
    }
  }
}

SceneRenderer::Cover SceneRenderer::largestCover(const std::vector<Candidate>& candidates) {
  // The largest cover hides the most; between equals, the later one in drawing order.
  Cover cover;
  for (const Candidate& candidate : candidates) {
    if (candidate.depth > kCoverDepth || !candidate.plain) continue;
    const SDL_Rect pixels = opaquePixels(*candidate.control, candidate.state);
    if (areaOf(pixels) >= areaOf(cover.pixels)) cover = {candidate.control, pixels};
  }
  return cover;
}

bool SceneRenderer::isCoveringPicture(const Candidate& candidate) {
  // Its pieces are drawn as it is found to draw them; which of them hide what lies beneath is
  // told by the copies themselves (a faded picture's never do).
  if (!candidate.plain || candidate.reshaped) return false;
  if (candidate.control->as<Image>() != nullptr) return true;
  const auto* rectangle = candidate.control->as<Rectangle>();
  return rectangle != nullptr && rectangle->fill.kind == BrushKind::Bitmap;
}

void SceneRenderer::findCoveringPieces(const std::vector<Candidate>& candidates,
                                       std::size_t first) {
  // The pictures are drawn as they will be, their opaque copies noted instead of made.
  std::vector<SDL_Rect> copies;
  for (std::size_t i = first; i < candidates.size(); ++i) {
    if (!isCoveringPicture(candidates[i])) continue;
    copies.clear();
    collecting_ = &copies;
    drawOwn(*candidates[i].control, candidates[i].state);
    collecting_ = nullptr;
    if (copies.empty()) continue;
    const auto order = static_cast<int>(coveringPictures_.size());
    coveringPictures_.push_back(candidates[i].control);
    for (const SDL_Rect& copy : copies) coveringPieces_.add(copy, order);
  }
  coveringPieces_.finish();
}

void SceneRenderer::passCoveringPicture(const Control& control) {
  for (std::size_t i = picturesPassed_; i < coveringPictures_.size(); ++i) {
    if (coveringPictures_[i] == &control) {
      picturesPassed_ = i + 1;
      return;
    }
  }
}

bool SceneRenderer::cutToUncovered(PieceCopy& copy) const {
  if (pixelating_ || coveringPieces_.empty()) return true;
  // What overhangs the output is never seen, covered or not.
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect output{0, 0, viewport.w, viewport.h};
  SDL_Rect inView{};
  if (SDL_IntersectRect(&copy.to, &output, &inView) != SDL_TRUE) return false;
  std::vector<SDL_Rect> shows =
      coveringPieces_.uncovered(inView, static_cast<int>(picturesPassed_));
  if (shows.empty()) return false;
  if (shows.size() == 1 && SDL_RectEquals(&shows.front(), &inView)) return true;
  // A software renderer scales a copy through a picture of its size: clipped, it would round its
  // pixels anew, so a copy it scales is drawn whole.
  if (software_ && (copy.from.w != copy.to.w || copy.from.h != copy.to.h)) return true;
  // The same quad, clipped to each part that shows: a quad of its own for a part would sample
  // some pixels that lie on the edge of two texture pixels from the other side.
  copy.shows = std::move(shows);
  return true;
}

void SceneRenderer::startFrame(Control& root, std::optional<SDL_Color> background) {
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  coveringPieces_.clear();
  coveringPictures_.clear();
  picturesPassed_ = 0;
  std::vector<Candidate> candidates;
  findCandidates(root, DrawState{}, true, 0, candidates);
  const Cover cover = largestCover(candidates);
  border_.clear();
  cover_ = nullptr;
  if (cover.control != nullptr && areaOf(cover.pixels) > 0 &&
      areaOf(cover.pixels) * kLeastCoverShare >= areaOf(viewport)) {
    cover_ = cover.control;
    const SDL_Rect& c = cover.pixels;
    const SDL_Rect strips[] = {{0, 0, viewport.w, c.y},
                               {0, c.y + c.h, viewport.w, viewport.h - c.y - c.h},
                               {0, c.y, c.x, c.h},
                               {c.x + c.w, c.y, viewport.w - c.x - c.w, c.h}};
    for (const SDL_Rect& strip : strips) {
      if (strip.w > 0 && strip.h > 0) border_.push_back(strip);
    }
  }
  beneathCover_ = cover_ != nullptr;
  const auto first = std::find_if(candidates.begin(), candidates.end(),
                                  [this](const Candidate& c) { return c.control == cover_; });
  findCoveringPieces(candidates, first == candidates.end()
                                     ? 0
                                     : static_cast<std::size_t>(first - candidates.begin()));
  if (!background) return;
  SDL_SetRenderDrawColor(renderer_, background->r, background->g, background->b, background->a);
  if (cover_ == nullptr) {
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& strip : border_) SDL_RenderFillRect(renderer_, &strip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace platform::render
