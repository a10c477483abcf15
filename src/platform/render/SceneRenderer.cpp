#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/render/RenderCanvas.h"

namespace platform::render {

namespace {

// More tiles than this in one fill are not drawn (a tiny picture over a huge area).
constexpr float kMostTiles = 20000;
// Pieces scaled larger than this on a side are scaled by the renderer on each copy instead.
constexpr long kLargestScaledPiece = 2048;

std::uint8_t lumaOf(AlphaColor color) {
  return static_cast<std::uint8_t>(
      (299 * redOf(color) + 587 * greenOf(color) + 114 * blueOf(color)) / 1000);
}

// Whether a tint leaves the texture's own colours: a flat area may then be filled with its colour.
bool keepsOwnColours(SDL_Color tint) {
  return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
}

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextEngine& text)
    : renderer_(renderer),
      text_(text),
      software_(isSoftware(renderer)),
      textures_(renderer, software_) {}

SceneRenderer::~SceneRenderer() {
  if (pixelateFull_ != nullptr) SDL_DestroyTexture(pixelateFull_);
  if (pixelateSmall_ != nullptr) SDL_DestroyTexture(pixelateSmall_);
  if (dissolveTexture_ != nullptr) SDL_DestroyTexture(dissolveTexture_);
  if (radialLayer_.texture != nullptr) SDL_DestroyTexture(radialLayer_.texture);
  for (auto& [sphere, layer] : sphereLayers_) releaseSphereLayer(layer);
}

void SceneRenderer::draw(Control& root, std::optional<SDL_Color> background) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  startFrame(root, background);
  drawControl(root, DrawState{}, true);
  cover_ = nullptr;
  beneathCover_ = false;
  coveringPieces_.clear();
  coveringPictures_.clear();
  textures_.endFrame();
  text_.endFrame();
  forgetUndrawnLayers();
}

void SceneRenderer::forgetUndrawnLayers() {
  for (auto it = sphereLayers_.begin(); it != sphereLayers_.end();) {
    if (std::exchange(it->second.drawn, false)) {
      ++it;
      continue;
    }
    releaseSphereLayer(it->second);
    it = sphereLayers_.erase(it);
  }
  if (!std::exchange(radialLayer_.drawn, false) && radialLayer_.texture != nullptr) {
    SDL_DestroyTexture(radialLayer_.texture);
    radialLayer_ = {};
  }
}

SceneRenderer::ActiveEffects SceneRenderer::activeEffects(const Control& control) {
  ActiveEffects effects;
  for (Object* child : control.children()) {
    if (!child->isEffect()) continue;
    const auto* effect = static_cast<const Effect*>(child);
    if (!effect->enabled) continue;
    if (const auto* glow = dynamic_cast<const GlowEffect*>(effect)) effects.glow = glow;
    if (const auto* inner = dynamic_cast<const InnerGlowEffect*>(effect)) effects.innerGlow = inner;
    if (const auto* fill = dynamic_cast<const FillRGBEffect*>(effect)) effects.fillColor = fill;
    if (dynamic_cast<const MonochromeEffect*>(effect) != nullptr) effects.monochrome = true;
    if (const auto* pixelate = dynamic_cast<const PixelateEffect*>(effect)) {
      effects.pixelate = pixelate;
    }
    if (const auto* ripple = dynamic_cast<const RippleEffect*>(effect)) effects.ripple = ripple;
    if (const auto* dissolve = dynamic_cast<const DissolveTransitionEffect*>(effect)) {
      effects.dissolve = dissolve;
    }
  }
  return effects;
}

void SceneRenderer::applyColorEffects(const ActiveEffects& effects, DrawState& state) {
  // A fill colour wins over grey: it replaces every colour anyway.
  if (effects.fillColor != nullptr) {
    state.mode = ColorMode::FillColor;
    state.modeColor = effects.fillColor->color;
  } else if (effects.monochrome && state.mode == ColorMode::Normal) {
    state.mode = ColorMode::Grey;
  }
}

void SceneRenderer::drawControl(Control& control, const DrawState& parent, bool isRoot) {
  if (!control.visible()) return;
  DrawState state = parent;
  if (!isRoot) state.matrix = control.localMatrix().then(parent.matrix);
  if (!isRoot && isOutOfView(control, state.matrix)) return;
  state.opacity = parent.opacity * control.opacity();
  const ActiveEffects effects = activeEffects(control);
  applyColorEffects(effects, state);
  if (&control == cover_) beneathCover_ = false;
  passCoveringPicture(control);
  if (effects.pixelate != nullptr && !pixelating_ && SDL_RenderTargetSupported(renderer_)) {
    drawPixelated(control, state, effects);
  } else {
    drawContent(control, state, effects);
  }
}

bool SceneRenderer::isOutOfView(const Control& control, const Matrix& matrix) const {
  if (control.onPaint) return false;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const RectF bounds = control.boundsRect();
  const PointF corners[] = {
      matrix.map({bounds.left, bounds.top}), matrix.map({bounds.right, bounds.top}),
      matrix.map({bounds.right, bounds.bottom}), matrix.map({bounds.left, bounds.bottom})};
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (right > 0 && bottom > 0 && left < static_cast<float>(viewport.w) &&
      top < static_cast<float>(viewport.h)) {
    return false;
  }
  // Only a picture is known to draw nothing outside its bounds; what it holds might.
  if (control.as<Image>() == nullptr) return false;
  return std::none_of(control.children().begin(), control.children().end(),
                      [](const Object* child) {
                        return child->isControl() ||
                               (child->isEffect() && static_cast<const Effect*>(child)->enabled);
                      });
}

class SceneRenderer::ChildWalk {
 public:
  ChildWalk(SceneRenderer& renderer, const Control& control)
      : renderer_(renderer), list_(control.children()) {
    renderer_.walks_.push_back(this);
  }
  ~ChildWalk() { renderer_.walks_.pop_back(); }
  ChildWalk(const ChildWalk&) = delete;
  ChildWalk& operator=(const ChildWalk&) = delete;

  // The next child still there, or nullptr at the end.
  Object* next() {
    if (!held_) return next_ < list_.size() ? list_[next_++] : nullptr;
    while (next_ < rest_.size()) {
      if (Object* object = rest_[next_++].get()) return object;
    }
    return nullptr;
  }
  // Keeps handles to the children not walked yet; the list itself may change from now on.
  void hold() {
    if (held_) return;
    rest_.assign(list_.begin() + static_cast<std::ptrdiff_t>(next_), list_.end());
    next_ = 0;
    held_ = true;
  }

 private:
  SceneRenderer& renderer_;
  const std::vector<Object*>& list_;
  std::size_t next_ = 0;
  bool held_ = false;
  std::vector<Ref<Object>> rest_;
};

void SceneRenderer::holdWalks() {
  for (ChildWalk* walk : walks_) walk->hold();
}

void SceneRenderer::drawContent(Control& control, const DrawState& state,
                                const ActiveEffects& effects) {
  const Ref<Control> alive(&control);
  if (beneathCover_) {
    for (const SDL_Rect& strip : border_) {
      SDL_RenderSetClipRect(renderer_, &strip);
      drawLook(control, state, effects);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    drawLook(control, state, effects);
  }
  runPaintHandler(control, state);
  if (!alive) return;
  ChildWalk walk(*this, control);
  while (Object* object = walk.next()) {
    if (object->isControl()) drawControl(static_cast<Control&>(*object), state, false);
  }
}

void SceneRenderer::drawLook(Control& control, const DrawState& state,
                             const ActiveEffects& effects) {
  if (effects.glow != nullptr) drawGlow(control, state, *effects.glow);
  const auto* rippled = effects.ripple != nullptr ? control.as<Image>() : nullptr;
  if (rippled != nullptr) {
    drawRippled(*rippled, state, *effects.ripple);
  } else if (effects.dissolve != nullptr) {
    drawDissolved(control, state, *effects.dissolve);
  } else {
    drawOwn(control, state);
  }
  if (effects.innerGlow != nullptr) drawInnerGlow(control, state, *effects.innerGlow);
}

void SceneRenderer::runPaintHandler(Control& control, const DrawState& state) {
  if (!control.onPaint) return;
  holdWalks();
  RenderCanvas canvas(*this, state);
  const auto paint = [&] { control.onPaint(&control, canvas, control.boundsRect()); };
  if (paintGuard_) {
    paintGuard_(paint);
  } else {
    paint();
  }
  canvas.flush();
}

SDL_Color SceneRenderer::shade(AlphaColor color, float opacity, const DrawState& state) const {
  const float alpha = opacity * state.opacity;
  switch (state.mode) {
    case ColorMode::Normal:
      return toSdlColor(color, alpha);
    case ColorMode::FillColor:
      return toSdlColor((state.modeColor & 0x00FFFFFFu) | (color & 0xFF000000u),
                        alpha * static_cast<float>(alphaOf(state.modeColor)) / 255.0f);
    case ColorMode::Grey: {
      const std::uint8_t luma = lumaOf(color);
      return toSdlColor(makeColor(alphaOf(color), luma, luma, luma), alpha);
    }
  }
  return toSdlColor(color, alpha);
}

void SceneRenderer::drawMesh(const Mesh& mesh, SDL_Texture* texture, SDL_BlendMode blend) {
  if (mesh.empty() || collecting_ != nullptr) return;
  // A wholly transparent shape blended over the output changes no pixel (a see-through stroke).
  const auto transparent = [](const SDL_Vertex& vertex) { return vertex.color.a == 0; };
  if (texture == nullptr && blend == SDL_BLENDMODE_BLEND &&
      std::all_of(mesh.vertices.begin(), mesh.vertices.end(), transparent)) {
    return;
  }
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  SDL_RenderGeometry(renderer_, texture, mesh.vertices.data(),
                     static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
  if (blend == SDL_BLENDMODE_BLEND) return;
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
}

namespace {

// The variant a picture is drawn through in a colour mode, and the tint of its vertices.
TextureVariant variantFor(ColorMode mode) {
  switch (mode) {
    case ColorMode::Normal:
      return TextureVariant::Plain;
    case ColorMode::FillColor:
      return TextureVariant::Silhouette;
    case ColorMode::Grey:
      return TextureVariant::Grey;
  }
  return TextureVariant::Plain;
}

}  // namespace

void SceneRenderer::drawPicture(const Bitmap& bitmap, const RectF& source, const RectF& destination,
                                const RectF& clip, float opacity, const DrawState& state,
                                Sampling sampling) {
  const TextureRef texture = textures_.get(bitmap, variantFor(state.mode), sampling);
  if (!texture) return;
  drawTexture(texture, source, destination, clip, shade(colors::White, opacity, state),
              state.matrix);
}

void SceneRenderer::drawTiledPicture(const Bitmap& bitmap, const RectF& area,
                                     const DrawState& state) {
  if (bitmap.isEmpty() || area.width() <= 0 || area.height() <= 0) return;
  // Small pictures go through a block of copies so that a wide area takes few copies.
  const TextureVariant variant =
      state.mode == ColorMode::Normal ? TextureVariant::TileBlock : variantFor(state.mode);
  const TextureRef texture = textures_.get(bitmap, variant, Sampling::Nearest);
  if (!texture) return;
  const auto tileWidth = static_cast<float>(texture.width);
  const auto tileHeight = static_cast<float>(texture.height);
  // Only the copies in view are drawn.
  const RectF seen = intersection(area, outputInLocal(state.matrix));
  if (seen.width() <= 0 || seen.height() <= 0) return;
  const float firstColumn = std::floor((seen.left - area.left) / tileWidth);
  const float firstRow = std::floor((seen.top - area.top) / tileHeight);
  const float columns = std::ceil((seen.right - area.left) / tileWidth) - firstColumn;
  const float rows = std::ceil((seen.bottom - area.top) / tileHeight) - firstRow;
  if (columns * rows > kMostTiles) return;
  const RectF whole{0, 0, tileWidth, tileHeight};
  const SDL_Color tint = shade(colors::White, 1, state);
  for (float row = firstRow; row < firstRow + rows; ++row) {
    for (float column = firstColumn; column < firstColumn + columns; ++column) {
      const RectF tile = RectF::fromXYWH(area.left + column * tileWidth,
                                         area.top + row * tileHeight, tileWidth, tileHeight);
      drawTexture(texture, whole, tile, seen, tint, state.matrix);
    }
  }
}

RectF SceneRenderer::outputInLocal(const Matrix& matrix) const {
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const Matrix toLocal = matrix.inverted();
  const auto w = static_cast<float>(viewport.w);
  const auto h = static_cast<float>(viewport.h);
  const PointF corners[] = {toLocal.map({0, 0}), toLocal.map({w, 0}), toLocal.map({w, h}),
                            toLocal.map({0, h})};
  RectF bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const PointF& p : corners) {
    bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
              std::max(bounds.bottom, p.y)};
  }
  return bounds;
}

void SceneRenderer::drawTexture(const TextureRef& texture, const RectF& source,
                                const RectF& destination, const RectF& clip, SDL_Color tint,
                                const Matrix& matrix, SDL_BlendMode blend) {
  if (source.width() <= 0 || source.height() <= 0) return;
  const RectF seen = intersection(intersection(destination, clip), outputInLocal(matrix));
  if (seen.width() <= 0 || seen.height() <= 0) return;
  // Texture pixels -> local units along each axis.
  const float unitsX = destination.width() / source.width();
  const float unitsY = destination.height() / source.height();
  const Placement placement{
      matrix.map({destination.left - source.left * unitsX, destination.top - source.top * unitsY}),
      {matrix.m11 * unitsX, matrix.m22 * unitsY}};
  for (TexturePiece& piece : *texture.pieces) {
    if (piece.texture == nullptr) continue;
    const RectF area = intersection(
        source, RectF::fromXYWH(static_cast<float>(piece.area.x), static_cast<float>(piece.area.y),
                                static_cast<float>(piece.area.width),
                                static_cast<float>(piece.area.height)));
    if (area.width() <= 0 || area.height() <= 0) continue;
    const RectF pieceDestination{destination.left + (area.left - source.left) * unitsX,
                                 destination.top + (area.top - source.top) * unitsY,
                                 destination.left + (area.right - source.left) * unitsX,
                                 destination.top + (area.bottom - source.top) * unitsY};
    const RectF pieceSource = RectF{area.left - static_cast<float>(piece.area.x),
                                    area.top - static_cast<float>(piece.area.y),
                                    area.right - static_cast<float>(piece.area.x),
                                    area.bottom - static_cast<float>(piece.area.y)};
    const SDL_BlendMode pieceBlend =
        blend == SDL_BLENDMODE_BLEND && piece.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : blend;
    drawPiece(texture, piece, pieceSource, pieceDestination, seen, placement, tint, matrix,
              pieceBlend);
  }
}

void SceneRenderer::drawPiece(const TextureRef& texture, TexturePiece& piece, const RectF& source,
                              const RectF& destination, const RectF& seen,
                              const Placement& placement, SDL_Color tint, const Matrix& matrix,
                              SDL_BlendMode blend) {
  const bool axisAligned = matrix.m12 == 0 && matrix.m21 == 0 && matrix.m11 > 0 && matrix.m22 > 0;
  // Where the piece lies in its texture: a strip's of the picture, or its own.
  const RectI inTexture = piece.inTexture(piece.area);
  if (!axisAligned) {
    if (collecting_ != nullptr) return;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(piece.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const auto width = static_cast<float>(textureWidth);
    const auto height = static_cast<float>(textureHeight);
    const auto x = static_cast<float>(inTexture.x);
    const auto y = static_cast<float>(inTexture.y);
    const RectF uv{(x + source.left) / width, (y + source.top) / height, (x + source.right) / width,
                   (y + source.bottom) / height};
    Mesh mesh;
    addClippedQuad(mesh, destination, uv, seen, matrix, tint);
    drawMesh(mesh, piece.texture, blend);
    return;
  }
  PieceCopy copy;
  const bool landed = software_ && texture.sampling == Sampling::Nearest
                          ? scaledCopy(piece, source, destination, seen, placement, matrix, copy)
                          : plainCopy(source, destination, seen, matrix, copy.from, copy.to);
  if (!landed) return;
  copy.from.x += inTexture.x;
  copy.from.y += inTexture.y;
  // A see-through piece is drawn by its parts, an opaque run of one texture when its flat areas
  // can be drawn in their own colour (a copy kept scaled never is).
  const bool byParts =
      !piece.parts.empty() &&
      (piece.opaque ? copy.scaledWidth == 0 && keepsOwnColours(tint) && blend == SDL_BLENDMODE_NONE
                    : blend == SDL_BLENDMODE_BLEND);
  if (collecting_ != nullptr) {
    // Only a copy without blending paints over every pixel beneath it.
    if (blend == SDL_BLENDMODE_NONE) {
      collecting_->push_back(copy.to);
    } else if (byParts && tint.a == 255) {
      collectOpaqueParts(piece, copy);
    }
    return;
  }
  if (!cutToUncovered(copy)) return;
  if (blend == SDL_BLENDMODE_BLEND && !byParts && texture.content != nullptr &&
      !cutToContent(*texture.content, piece.area, inTexture, copy)) {
    return;
  }
  SDL_Texture* copied = copy.scaledWidth > 0
                            ? textures_.scaledPiece(piece, copy.scaledWidth, copy.scaledHeight)
                            : piece.texture;
  if (copied == nullptr) return;
  if (byParts) {
    if (software_) {
      copyParts(copied, piece, copy, tint, texture.content);
    } else {
      drawParts(copied, piece, copy, tint, texture.content);
    }
    return;
  }
  renderCopy(copied, copy, tint, blend);
}

namespace {

// The output pixels of `copy` whose centres fall on the picture pixels [first, last) along one
// axis: from the first pixel at or past where `first` lands to the first one at or past `last`.
struct Span {
  int start;
  int end;
};
Span spanOf(int fromStart, int fromLength, int toStart, int toLength, int first, int last) {
  const auto edge = [&](int pixel) {
    if (pixel <= fromStart) return toStart;
    if (pixel >= fromStart + fromLength) return toStart + toLength;
    const double lands = toStart + static_cast<double>(pixel - fromStart) * toLength / fromLength;
    return static_cast<int>(std::ceil(lands - 0.5));
  };
  return {edge(first), edge(last)};
}

// The output pixels of a copy that show an area of its texture.
SDL_Rect areaPixels(const RectI& area, const SDL_Rect& from, const SDL_Rect& to) {
  const Span across = spanOf(from.x, from.w, to.x, to.w, area.x, area.x + area.width);
  const Span down = spanOf(from.y, from.h, to.y, to.h, area.y, area.y + area.height);
  if (across.end <= across.start || down.end <= down.start) return {};
  return {across.start, down.start, across.end - across.start, down.end - down.start};
}

// The output pixels of a copy of a piece that show a part of its run where pixels of the picture
// show. The picture pixels just beyond the part's sides are looked at too: a driver may sample
// the neighbouring part's pixel for an output pixel on their shared edge.
SDL_Rect shownPixels(const ContentGrid& content, const TexturePiece& piece, const RectI& part,
                     const SDL_Rect& from, const SDL_Rect& to) {
  const RectI shown =
      content.within(RectI{part.x - 1, part.y - 1, part.width + 2, part.height + 2});
  if (shown.width <= 0) return {};
  SDL_Rect pixels = areaPixels(piece.inTexture(shown), from, to);
  const SDL_Rect own = areaPixels(piece.inTexture(part), from, to);
  if (pixels.w <= 0 || own.w <= 0 || SDL_IntersectRect(&pixels, &own, &pixels) != SDL_TRUE) {
    return {};
  }
  return pixels;
}

// A copy drawn as a mesh: the quads over whole output pixels of it, cut to the parts of it that
// show (all of it when none are given) and to the clip, each with the texture coordinates the
// copy's own quad has there (in 0..1 of the texture, as a mesh takes them).
class CopyQuads {
 public:
  CopyQuads(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to,
            const std::vector<SDL_Rect>& shows)
      : from_(from), to_(to), shows_(shows) {
    clipped_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    if (clipped_) SDL_RenderGetClipRect(renderer, &clip_);
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth_, &textureHeight_);
  }

  // The quads of the output pixels `pixels` of the copy, of a colour (the texture's tint).
  void add(Mesh& mesh, const SDL_Rect& pixels, SDL_Color colour) const {
    if (shows_.empty()) {
      addCut(mesh, pixels, colour);
      return;
    }
    for (const SDL_Rect& part : shows_) {
      SDL_Rect shown{};
      if (SDL_IntersectRect(&pixels, &part, &shown) == SDL_TRUE) addCut(mesh, shown, colour);
    }
  }

 private:
  void addCut(Mesh& mesh, SDL_Rect pixels, SDL_Color colour) const {
    if (pixels.w <= 0 || pixels.h <= 0) return;
    if (clipped_ && SDL_IntersectRect(&clip_, &pixels, &pixels) != SDL_TRUE) return;
    const auto across = [&](int x) {
      const double texel = from_.x + static_cast<double>(x - to_.x) * from_.w / to_.w;
      return static_cast<float>(std::clamp(texel / textureWidth_, 0.0, 1.0));
    };
    const auto down = [&](int y) {
      const double texel = from_.y + static_cast<double>(y - to_.y) * from_.h / to_.h;
      return static_cast<float>(std::clamp(texel / textureHeight_, 0.0, 1.0));
    };
    const RectF output{static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                       static_cast<float>(pixels.x + pixels.w),
                       static_cast<float>(pixels.y + pixels.h)};
    const RectF coordinates{across(pixels.x), down(pixels.y), across(pixels.x + pixels.w),
                            down(pixels.y + pixels.h)};
    addQuad(mesh, output, coordinates, Matrix{}, colour);
  }

  const SDL_Rect& from_;
  const SDL_Rect& to_;
  const std::vector<SDL_Rect>& shows_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

bool meets(const RectI& area, const SDL_Rect& from) {
  return area.x < from.x + from.w && from.x < area.x + area.width && area.y < from.y + from.h &&
         from.y < area.y + area.height;
}

}  // namespace

void SceneRenderer::drawParts(SDL_Texture* texture, const TexturePiece& piece,
                              const PieceCopy& copy, SDL_Color tint, const ContentGrid* content) {
  // The flat parts in one mesh of their colours, the other opaque ones in one textured mesh, both
  // without blending, then the see-through ones in one blended: a driver pays far more for each
  // draw than for each quad of one.
  const CopyQuads quads(renderer_, texture, copy.from, copy.to, copy.shows);
  const bool opaqueTint = tint.a == 255;
  const bool flatsFilled = keepsOwnColours(tint);
  enum class Pass { Flat, Opaque, SeeThrough };
  const auto passOf = [&](const RunPart& part) {
    if (!part.opaque || !opaqueTint) return Pass::SeeThrough;
    return part.flat != 0 && flatsFilled ? Pass::Flat : Pass::Opaque;
  };
  Mesh mesh;
  for (const Pass pass : {Pass::Flat, Pass::Opaque, Pass::SeeThrough}) {
    mesh.clear();
    for (const RunPart& part : piece.parts) {
      const RectI inTexture = piece.inTexture(part.area);
      if (part.empty || passOf(part) != pass || !meets(inTexture, copy.from)) continue;
      // A see-through part, only where its pixels show.
      const SDL_Rect pixels = pass != Pass::SeeThrough || content == nullptr
                                  ? areaPixels(inTexture, copy.from, copy.to)
                                  : shownPixels(*content, piece, part.area, copy.from, copy.to);
      quads.add(mesh, pixels,
                pass == Pass::Flat
                    ? SDL_Color{redOf(part.flat), greenOf(part.flat), blueOf(part.flat), 255}
                    : tint);
    }
    drawMesh(mesh, pass == Pass::Flat ? nullptr : texture,
             pass == Pass::SeeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
}

void SceneRenderer::collectOpaqueParts(const TexturePiece& piece, const PieceCopy& copy) {
  const auto [from, to] = copy.mapping(piece.inTexture(piece.area));
  for (const RunPart& part : piece.parts) {
    if (!part.opaque) continue;
    SDL_Rect pixels = areaPixels(piece.inTexture(part.area), from, to);
    if (pixels.w > 0 && SDL_IntersectRect(&pixels, &copy.to, &pixels) == SDL_TRUE) {
      collecting_->push_back(pixels);
    }
  }
}

void SceneRenderer::copyParts(SDL_Texture* texture, const TexturePiece& piece,
                              const PieceCopy& copy, SDL_Color tint, const ContentGrid* content) {
  const auto [from, to] = copy.mapping(piece.inTexture(piece.area));
  const std::vector<SDL_Rect> visible = copy.shows.empty() ? std::vector{copy.to} : copy.shows;
  PieceCopy opaque = copy;
  opaque.shows.clear();
  PieceCopy seeThrough = opaque;
  for (const RunPart& part : piece.parts) {
    if (part.empty) continue;
    const bool blended = !part.opaque || tint.a != 255;
    const SDL_Rect pixels = blended && content != nullptr
                                ? shownPixels(*content, piece, part.area, from, to)
                                : areaPixels(piece.inTexture(part.area), from, to);
    if (pixels.w <= 0) continue;
    std::vector<SDL_Rect>& drawn = blended ? seeThrough.shows : opaque.shows;
    for (const SDL_Rect& shown : visible) {
      SDL_Rect cut{};
      if (SDL_IntersectRect(&pixels, &shown, &cut) == SDL_TRUE) drawn.push_back(cut);
    }
  }
  if (!opaque.shows.empty()) renderCopy(texture, opaque, tint, SDL_BLENDMODE_NONE);
  if (!seeThrough.shows.empty()) renderCopy(texture, seeThrough, tint, SDL_BLENDMODE_BLEND);
}

bool SceneRenderer::cutToContent(const ContentGrid& content, const RectI& pieceArea,
                                 const RectI& inTexture, PieceCopy& copy) const {
  const auto [from, to] = copy.mapping(inTexture);
  // The copied texture pixels in the picture's own, and back.
  const int toPictureX = pieceArea.x - inTexture.x;
  const int toPictureY = pieceArea.y - inTexture.y;
  RectI shown = content.within(RectI{from.x + toPictureX, from.y + toPictureY, from.w, from.h});
  if (shown.width <= 0) return false;
  shown.x -= toPictureX;
  shown.y -= toPictureY;
  SDL_Rect pixels = areaPixels(shown, from, to);
  if (pixels.w <= 0 || SDL_IntersectRect(&pixels, &copy.to, &pixels) != SDL_TRUE) return false;
  if (copy.shows.empty()) {
    if (!SDL_RectEquals(&pixels, &copy.to)) copy.shows = {pixels};
    return true;
  }
  std::vector<SDL_Rect> shows;
  for (const SDL_Rect& part : copy.shows) {
    SDL_Rect cut{};
    if (SDL_IntersectRect(&part, &pixels, &cut) == SDL_TRUE) shows.push_back(cut);
  }
  copy.shows = std::move(shows);
  return !copy.shows.empty();
}

void SceneRenderer::renderCopy(SDL_Texture* texture, const PieceCopy& copy, SDL_Color tint,
                               SDL_BlendMode blend) {
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, blend);
  if (copy.shows.empty()) {
    SDL_RenderCopy(renderer_, texture, &copy.from, &copy.to);
    return;
  }
  // The same quad under each part that shows, within the clip already set (a border strip), if
  // any: a quad of its own for a part would sample some pixels that lie on the edge of two
  // texture pixels from the other side.
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect previous{};
  if (clipped) SDL_RenderGetClipRect(renderer_, &previous);
  for (const SDL_Rect& part : copy.shows) {
    SDL_Rect clip = part;
    if (clipped && SDL_IntersectRect(&previous, &part, &clip) != SDL_TRUE) continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopy(renderer_, texture, &copy.from, &copy.to);
  }
  SDL_RenderSetClipRect(renderer_, clipped ? &previous : nullptr);
}

SceneRenderer::PieceCopy::Mapping SceneRenderer::PieceCopy::mapping(const RectI& piece) const {
  if (scaledWidth == 0) return {from, to};
  // `from` lies in the scaled piece, offset as the piece lies in its texture.
  return {{piece.x, piece.y, piece.width, piece.height},
          {to.x - (from.x - piece.x), to.y - (from.y - piece.y), scaledWidth, scaledHeight}};
}

bool SceneRenderer::scaledCopy(const TexturePiece& piece, const RectF& source,
                               const RectF& destination, const RectF& seen,
                               const Placement& placement, const Matrix& matrix,
                               PieceCopy& copy) const {
  // The whole piece at its output size, placed on whole output pixels; the seen part of it is
  // copied as it is. Each edge is the rounded output position of a picture pixel edge, the same
  // for the two pieces that share it.
  const auto onOutputX = [&placement](float x) {
    return std::lround(placement.origin.x + x * placement.perPixel.x);
  };
  const auto onOutputY = [&placement](float y) {
    return std::lround(placement.origin.y + y * placement.perPixel.y);
  };
  const auto pieceX = static_cast<float>(piece.area.x);
  const auto pieceY = static_cast<float>(piece.area.y);
  const long left = onOutputX(pieceX);
  const long top = onOutputY(pieceY);
  const long width = onOutputX(pieceX + static_cast<float>(piece.area.width)) - left;
  const long height = onOutputY(pieceY + static_cast<float>(piece.area.height)) - top;
  if (width <= 0 || height <= 0 || width > kLargestScaledPiece || height > kLargestScaledPiece) {
    return plainCopy(source, destination, seen, matrix, copy.from, copy.to);
  }
  // The part of the piece drawn, cut to what is seen (the same cut for every piece) and to the
  // output.
  const PointF seenTopLeft = matrix.map({seen.left, seen.top});
  const PointF seenBottomRight = matrix.map({seen.right, seen.bottom});
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const long x0 = std::max({onOutputX(pieceX + source.left), std::lround(seenTopLeft.x), 0L});
  const long y0 = std::max({onOutputY(pieceY + source.top), std::lround(seenTopLeft.y), 0L});
  const long x1 = std::min(
      {onOutputX(pieceX + source.right), std::lround(seenBottomRight.x), long{viewport.w}});
  const long y1 = std::min(
      {onOutputY(pieceY + source.bottom), std::lround(seenBottomRight.y), long{viewport.h}});
  if (x1 <= x0 || y1 <= y0) return false;
  if (width != piece.area.width || height != piece.area.height) {
    copy.scaledWidth = static_cast<int>(width);
    copy.scaledHeight = static_cast<int>(height);
  }
  copy.from = {static_cast<int>(x0 - left), static_cast<int>(y0 - top), static_cast<int>(x1 - x0),
               static_cast<int>(y1 - y0)};
  copy.to = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
             static_cast<int>(y1 - y0)};
  return true;
}

bool SceneRenderer::plainCopy(const RectF& source, const RectF& destination, const RectF& seen,
                              const Matrix& matrix, SDL_Rect& from, SDL_Rect& to) const {
  // The seen part in texture pixels, widened to whole pixels, then placed exactly where those
  // pixels land in the output. A software renderer would scale what overhangs the output through
  // a temporary picture as large as the copy: there, the overhang is cut off instead.
  const float pixelsX = source.width() / destination.width();
  const float pixelsY = source.height() / destination.height();
  const RectF cut = intersection(destination, seen);
  if (cut.width() <= 0 || cut.height() <= 0) return false;
  constexpr float kSlack = 1e-3f;
  const float left = std::floor(source.left + (cut.left - destination.left) * pixelsX + kSlack);
  const float top = std::floor(source.top + (cut.top - destination.top) * pixelsY + kSlack);
  const float right = std::ceil(source.left + (cut.right - destination.left) * pixelsX - kSlack);
  const float bottom = std::ceil(source.top + (cut.bottom - destination.top) * pixelsY - kSlack);
  const auto outX = [&](float pixel) {
    return std::lround(matrix.map({destination.left + (pixel - source.left) / pixelsX, 0}).x);
  };
  const auto outY = [&](float pixel) {
    return std::lround(matrix.map({0, destination.top + (pixel - source.top) / pixelsY}).y);
  };
  long x0 = outX(left);
  long y0 = outY(top);
  long x1 = outX(right);
  long y1 = outY(bottom);
  if (software_) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    x0 = std::max(x0, 0L);
    y0 = std::max(y0, 0L);
    x1 = std::min(x1, static_cast<long>(viewport.w));
    y1 = std::min(y1, static_cast<long>(viewport.h));
  }
  if (x1 <= x0 || y1 <= y0 || right <= left || bottom <= top) return false;
  from = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
  to = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
        static_cast<int>(y1 - y0)};
  return true;
}

}  // namespace platform::render
