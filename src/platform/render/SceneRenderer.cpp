#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderCanvas.h"

namespace platform::render {

namespace {

// More tiles than this in one fill are not drawn (a tiny picture over a huge area).
constexpr float kMostTiles = 20000;

std::uint8_t lumaOf(AlphaColor color) {
  return static_cast<std::uint8_t>(
      (299 * redOf(color) + 587 * greenOf(color) + 114 * blueOf(color)) / 1000);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextEngine& text)
    : renderer_(renderer), text_(text), textures_(renderer) {}

SceneRenderer::~SceneRenderer() {
  if (pixelateFull_ != nullptr) SDL_DestroyTexture(pixelateFull_);
  if (pixelateSmall_ != nullptr) SDL_DestroyTexture(pixelateSmall_);
}

void SceneRenderer::draw(Control& root) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  drawControl(root, DrawState{}, true);
  textures_.endFrame();
  text_.endFrame();
}

SceneRenderer::ActiveEffects SceneRenderer::activeEffects(const Control& control) {
  ActiveEffects effects;
  for (Object* child : control.children()) {
    const auto* effect = dynamic_cast<const Effect*>(child);
    if (effect == nullptr || !effect->enabled) continue;
    if (const auto* glow = dynamic_cast<const GlowEffect*>(effect)) effects.glow = glow;
    if (const auto* inner = dynamic_cast<const InnerGlowEffect*>(effect)) effects.innerGlow = inner;
    if (const auto* fill = dynamic_cast<const FillRGBEffect*>(effect)) effects.fillColor = fill;
    if (dynamic_cast<const MonochromeEffect*>(effect) != nullptr) effects.monochrome = true;
    if (const auto* pixelate = dynamic_cast<const PixelateEffect*>(effect)) {
      effects.pixelate = pixelate;
    }
    if (const auto* ripple = dynamic_cast<const RippleEffect*>(effect)) effects.ripple = ripple;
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
  state.opacity = parent.opacity * control.opacity();
  const ActiveEffects effects = activeEffects(control);
  applyColorEffects(effects, state);
  if (effects.pixelate != nullptr && !pixelating_ && SDL_RenderTargetSupported(renderer_)) {
    drawPixelated(control, state, effects);
  } else {
    drawContent(control, state, effects);
  }
}

void SceneRenderer::drawContent(Control& control, const DrawState& state,
                                const ActiveEffects& effects) {
  const Ref<Control> alive(&control);
  if (effects.glow != nullptr) drawGlow(control, state, *effects.glow);
  const auto* rippled = effects.ripple != nullptr ? control.as<Image>() : nullptr;
  if (rippled != nullptr) {
    drawRippled(*rippled, state, *effects.ripple);
  } else {
    drawOwn(control, state);
  }
  if (effects.innerGlow != nullptr) drawInnerGlow(control, state, *effects.innerGlow);
  runPaintHandler(control, state);
  // A paint handler may free or move controls: walk handles, skip what is gone.
  if (!alive) return;
  for (const Ref<Object>& child : control.snapshotChildren()) {
    Object* object = child.get();
    if (object == nullptr) continue;
    if (auto* childControl = object->as<Control>()) drawControl(*childControl, state, false);
  }
}

void SceneRenderer::runPaintHandler(Control& control, const DrawState& state) {
  if (!control.onPaint) return;
  RenderCanvas canvas(*this, state);
  const auto paint = [&] { control.onPaint(&control, canvas, control.boundsRect()); };
  if (paintGuard_) {
    paintGuard_(paint);
  } else {
    paint();
  }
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
  if (mesh.empty()) return;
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
  const auto width = static_cast<float>(bitmap.width());
  const auto height = static_cast<float>(bitmap.height());
  const RectF uv{source.left / width, source.top / height, source.right / width,
                 source.bottom / height};
  Mesh mesh;
  addClippedQuad(mesh, destination, uv, clip, state.matrix, shade(colors::White, opacity, state));
  drawMesh(mesh, texture.texture);
}

void SceneRenderer::drawTiledPicture(const Bitmap& bitmap, const RectF& area,
                                     const DrawState& state) {
  if (bitmap.isEmpty() || area.width() <= 0 || area.height() <= 0) return;
  // Small pictures go through a block of copies so that a wide area takes few quads.
  const TextureVariant variant =
      state.mode == ColorMode::Normal ? TextureVariant::TileBlock : variantFor(state.mode);
  const TextureRef texture = textures_.get(bitmap, variant, Sampling::Nearest);
  if (!texture) return;
  const float tileWidth = static_cast<float>(bitmap.width() * texture.repeatX);
  const float tileHeight = static_cast<float>(bitmap.height() * texture.repeatY);
  const float tiles = std::ceil(area.width() / tileWidth) * std::ceil(area.height() / tileHeight);
  if (tiles > kMostTiles) return;
  Mesh mesh;
  addTiles(mesh, area, tileWidth, tileHeight, state.matrix, shade(colors::White, 1, state));
  drawMesh(mesh, texture.texture);
}

}  // namespace platform::render
