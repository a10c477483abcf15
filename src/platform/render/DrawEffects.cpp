// Effects drawn as cheap approximations; only their switches and parameters are rules.
#include <algorithm>
#include <cmath>

#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureStorage.h"

namespace platform::render {

namespace {

// Soft halo around controls without a picture: a few rings, each wider and fainter.
constexpr int kHaloRings = 3;
// The spread per ring in output pixels, divided by the pixel scale below to turn it into local
// units.
constexpr float kRingSpreadPixels = 2.5f;

// The axis-aligned output rectangle covering a local rectangle, cut to the output.
SDL_Rect outputBounds(const RectF& local, const Matrix& matrix, int outputWidth, int outputHeight) {
  // All four corners are mapped, as under rotation any of them can be the extreme.
  const PointF corners[] = {
      matrix.map({local.left, local.top}), matrix.map({local.right, local.top}),
      matrix.map({local.right, local.bottom}), matrix.map({local.left, local.bottom})};
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const PointF& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Floor and ceil take in partly covered pixels and the clamps keep the result on the output, so
  // a fully off-screen rectangle gets zero width or height.
  const int x0 = std::clamp(static_cast<int>(std::floor(left)), 0, outputWidth);
  const int y0 = std::clamp(static_cast<int>(std::floor(top)), 0, outputHeight);
  const int x1 = std::clamp(static_cast<int>(std::ceil(right)), 0, outputWidth);
  const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, outputHeight);
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void SceneRenderer::drawGlow(Control& control, const DrawState& state, const GlowEffect& glow) {
  const float opacity = glow.opacity * state.opacity;
  const auto* image = control.as<Image>();
  if (image != nullptr && !image->bitmap().isEmpty()) {
    // The picture's blurred silhouette, as large as the picture plus the blur's border.
    const TextureRef halo = textures_.get(image->bitmap(), TextureVariant::Halo, Sampling::Linear);
    if (!halo) return;
    const RectF picture = imageDestination(*image);
    // Local units per picture pixel turn that padding into local units: a 100-pixel picture drawn
    // 200 wide gives 2, so a padding of 10 grows the area by 20 on each side.
    const float unitsPerPixelX = picture.width() / static_cast<float>(image->bitmap().width());
    const float unitsPerPixelY = picture.height() / static_cast<float>(image->bitmap().height());
    const RectF area{picture.left - halo.padding * unitsPerPixelX,
                     picture.top - halo.padding * unitsPerPixelY,
                     picture.right + halo.padding * unitsPerPixelX,
                     picture.bottom + halo.padding * unitsPerPixelY};
    drawTexture(halo, halo.whole(), area, area, toSdlColor(glow.glowColor, opacity), state.matrix);
    return;
  }
  const float scale = pixelScale(state.matrix);
  // A zero or negative scale would break the division below, so no glow is drawn.
  if (scale <= 0) return;
  const RectF bounds = control.boundsRect();
  const float radius = control.as<Rectangle>() != nullptr ? control.as<Rectangle>()->xRadius : 0;
  Mesh mesh;
  // The widest, faintest ring is added first so the narrower, stronger ones cover it.
  for (int ring = kHaloRings; ring >= 1; --ring) {
    // For ring 3 at softness 0.5 the spread is 3 × 2.5 × 1 = 7.5 output pixels, divided by the
    // scale.
    const float spread = ring * kRingSpreadPixels * (0.5f + glow.softness) / scale;
    const RectF grown{bounds.left - spread, bounds.top - spread, bounds.right + spread,
                      bounds.bottom + spread};
    // Alpha falls with the ring number: 0.35 of the opacity for ring 1, about 0.117 for ring 3.
    const SDL_Color color = toSdlColor(glow.glowColor, opacity * 0.35f / ring);
    // The corner radius grows with the spread so each ring's corners stay concentric with the
    // control's.
    addConvexFill(mesh, roundedRectOutline(grown, radius + spread, radius + spread, scale),
                  state.matrix, [color](PointF) { return color; });
  }
  drawMesh(mesh);
}

void SceneRenderer::drawInnerGlow(Control& control, const DrawState& state,
                                  const InnerGlowEffect& glow) {
  // A flash: the control's shape added once more in the glow colour.
  const SDL_Color color = toSdlColor(glow.glowColor, glow.opacity * state.opacity);
  const auto* image = control.as<Image>();
  if (image != nullptr && !image->bitmap().isEmpty()) {
    // The silhouette's colour comes from the glow colour, and additive blending brightens what is
    // already drawn there.
    const TextureRef silhouette =
        textures_.get(image->bitmap(), TextureVariant::Silhouette, Sampling::Nearest);
    if (!silhouette) return;
    drawTexture(silhouette, silhouette.whole(), imageDestination(*image), image->boundsRect(),
                color, state.matrix, SDL_BLENDMODE_ADD);
    return;
  }
  Mesh mesh;
  // The flash covers the bounds as a rectangle with square corners.
  addConvexFill(mesh, roundedRectOutline(control.boundsRect(), 0, 0, 1), state.matrix,
                [color](PointF) { return color; });
  drawMesh(mesh, nullptr, SDL_BLENDMODE_ADD);
}

// The texture is reused only at exactly the asked size, since the pixelate copies use the whole
// texture as source.
SDL_Texture* SceneRenderer::targetTexture(SDL_Texture*& slot, int width, int height) {
  int currentWidth = 0;
  int currentHeight = 0;
  if (slot != nullptr) SDL_QueryTexture(slot, nullptr, nullptr, &currentWidth, &currentHeight);
  if (slot == nullptr || currentWidth != width || currentHeight != height) {
    if (slot != nullptr) SDL_DestroyTexture(slot);
    slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                             height);
    // Nearest scaling keeps the blocks hard-edged when the small texture is enlarged.
    if (slot != nullptr) SDL_SetTextureScaleMode(slot, SDL_ScaleModeNearest);
  }
  return slot;
}

// Unlike targetTexture this texture only grows: it is recreated when too small or of another
// format, at the larger of the old and asked sizes.
SDL_Texture* SceneRenderer::streamingTexture(SDL_Texture*& slot, int width, int height,
                                             bool opaque) {
  Uint32 format = 0;
  int currentWidth = 0;
  int currentHeight = 0;
  if (slot != nullptr) SDL_QueryTexture(slot, &format, nullptr, &currentWidth, &currentHeight);
  if (slot == nullptr || currentWidth < width || currentHeight < height ||
      format != pixelTextureFormat(renderer_, opaque)) {
    if (slot != nullptr) SDL_DestroyTexture(slot);
    slot = createPixelTexture(renderer_, SDL_TEXTUREACCESS_STREAMING, std::max(width, currentWidth),
                              std::max(height, currentHeight), opaque);
    if (slot != nullptr) {
      SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(slot, SDL_ScaleModeNearest);
    }
  }
  return slot;
}

void SceneRenderer::drawPixelated(Control& control, const DrawState& state,
                                  const ActiveEffects& effects) {
  // The subtree is drawn into a texture as large as its output area, shrunk to blockCount
  // blocks across (and as many down as keep the blocks square), then drawn back enlarged, both
  // with nearest sampling.
  int outputWidth = 0;
  int outputHeight = 0;
  // The current target is kept both to measure the output and to be restored after drawing into
  // the offscreen textures.
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
  if (previousTarget != nullptr) {
    SDL_QueryTexture(previousTarget, nullptr, nullptr, &outputWidth, &outputHeight);
  } else {
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  }
  const SDL_Rect area = outputBounds(control.boundsRect(), state.matrix, outputWidth, outputHeight);
  if (area.w <= 0 || area.h <= 0) return;
  // For a block count of 10 over a 200×100 area this gives 10 blocks across and round(10 × 100 /
  // 200) = 5 down, each 20 output pixels square.
  const int blocksAcross =
      std::clamp(static_cast<int>(std::lround(effects.pixelate->blockCount)), 1, area.w);
  const int blocksDown = std::clamp(
      static_cast<int>(std::lround(static_cast<float>(blocksAcross) * area.h / area.w)), 1, area.h);
  SDL_Texture* full = targetTexture(pixelateFull_, area.w, area.h);
  SDL_Texture* small = targetTexture(pixelateSmall_, blocksAcross, blocksDown);
  // If either texture cannot be made, the content is drawn without the effect.
  if (full == nullptr || small == nullptr) {
    drawContent(control, state, effects);
    return;
  }

  SDL_SetRenderTarget(renderer_, full);
  // Cleared to transparent so parts the subtree does not cover stay see-through when drawn back.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  DrawState shifted = state;
  // The extra translation moves the area's corner to the texture's origin.
  shifted.matrix = state.matrix.then(
      Matrix::translation(-static_cast<float>(area.x), -static_cast<float>(area.y)));
  {
    // Nested pixelate effects inside draw plainly; the flag drops even if a handler throws.
    struct Pixelating {
      bool& flag;
      ~Pixelating() { flag = false; }
    } pixelating{pixelating_ = true};
    drawContent(control, shifted, effects);
  }

  SDL_SetRenderTarget(renderer_, small);
  // With blending off, the shrink copy replaces the small texture's old pixels, alpha included,
  // rather than mixing with them.
  SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, full, nullptr, nullptr);

  // The previous target is restored before the enlarged copy so the result lands where the control
  // would have drawn.
  SDL_SetRenderTarget(renderer_, previousTarget);
  SDL_SetTextureBlendMode(small, SDL_BLENDMODE_BLEND);
  // Blending here lets transparent blocks show what lies behind the control.
  SDL_RenderCopy(renderer_, small, nullptr, &area);
}

}  // namespace platform::render
