// The own look of each kind of control, in its own units.
#include <algorithm>
#include <cmath>

#include "platform/render/SceneRenderer.h"

namespace platform::render {

namespace {

AlphaColor mix(AlphaColor from, AlphaColor to, float t) {
  const auto channel = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  return makeColor(channel(alphaOf(from), alphaOf(to)), channel(redOf(from), redOf(to)),
                   channel(greenOf(from), greenOf(to)), channel(blueOf(from), blueOf(to)));
}

// A two-stop linear gradient's colour at a point of `shape`: the point is projected on the
// line from startPoint to stopPoint (fractions of the shape's size), then placed between the
// stops' offsets.
AlphaColor linearGradientAt(const Gradient& gradient, const RectF& shape, PointF p) {
  const float fx = shape.width() > 0 ? (p.x - shape.left) / shape.width() : 0;
  const float fy = shape.height() > 0 ? (p.y - shape.top) / shape.height() : 0;
  const float dx = gradient.stopPoint.x - gradient.startPoint.x;
  const float dy = gradient.stopPoint.y - gradient.startPoint.y;
  const float lengthSquared = dx * dx + dy * dy;
  const float along =
      lengthSquared > 0
          ? ((fx - gradient.startPoint.x) * dx + (fy - gradient.startPoint.y) * dy) / lengthSquared
          : 0;
  const float span = gradient.stop.offset - gradient.start.offset;
  const float t = span > 0 ? (along - gradient.start.offset) / span : (along < 0.5f ? 0.f : 1.f);
  return mix(gradient.start.color, gradient.stop.color, std::clamp(t, 0.0f, 1.0f));
}

// Whether `outline` is the plain rectangle `shape` (no rounded corners) and `matrix` neither
// rotates, skews nor mirrors it; if so, the output pixels whose centres it covers.
bool plainRectangleOnOutput(const RectF& shape, const std::vector<PointF>& outline,
                            const Matrix& matrix, SDL_Rect& pixels) {
  const bool axisAligned = matrix.m12 == 0 && matrix.m21 == 0 && matrix.m11 > 0 && matrix.m22 > 0;
  const auto onCorner = [&shape](PointF p) {
    return (p.x == shape.left || p.x == shape.right) && (p.y == shape.top || p.y == shape.bottom);
  };
  if (!axisAligned || outline.empty() || !std::ranges::all_of(outline, onCorner)) return false;
  const PointF topLeft = matrix.map({shape.left, shape.top});
  const PointF bottomRight = matrix.map({shape.right, shape.bottom});
  const long left = std::lround(topLeft.x);
  const long top = std::lround(topLeft.y);
  pixels = {static_cast<int>(left), static_cast<int>(top),
            static_cast<int>(std::lround(bottomRight.x) - left),
            static_cast<int>(std::lround(bottomRight.y) - top)};
  return true;
}

// Moves a local point so that it lands on a whole output pixel when the matrix neither rotates
// nor skews (text stays sharp).
PointF snapToPixel(PointF p, const Matrix& matrix) {
  if (matrix.m12 != 0 || matrix.m21 != 0 || matrix.m11 == 0 || matrix.m22 == 0) return p;
  const PointF mapped = matrix.map(p);
  return {p.x + (std::round(mapped.x) - mapped.x) / matrix.m11,
          p.y + (std::round(mapped.y) - mapped.y) / matrix.m22};
}

float alignedOffset(TextAlign align, float room, float size) {
  switch (align) {
    case TextAlign::Leading:
      return 0;
    case TextAlign::Center:
      return (room - size) / 2;
    case TextAlign::Trailing:
      return room - size;
  }
  return 0;
}

}  // namespace

RectF imageDestination(const Image& image) {
  const RectF bounds = image.boundsRect();
  const auto pictureWidth = static_cast<float>(image.bitmap().width());
  const auto pictureHeight = static_cast<float>(image.bitmap().height());
  switch (image.wrapMode) {
    case ImageWrapMode::Fit: {
      if (pictureWidth <= 0 || pictureHeight <= 0) return bounds;
      const float scale = std::min(bounds.width() / pictureWidth, bounds.height() / pictureHeight);
      const float width = pictureWidth * scale;
      const float height = pictureHeight * scale;
      return RectF::fromXYWH((bounds.width() - width) / 2, (bounds.height() - height) / 2, width,
                             height);
    }
    case ImageWrapMode::Original:
      return RectF::fromXYWH(0, 0, pictureWidth, pictureHeight);
    case ImageWrapMode::Stretch:
    case ImageWrapMode::Tile:
      return bounds;
  }
  return bounds;
}

void SceneRenderer::drawOwn(Control& control, const DrawState& state) {
  if (const auto* image = control.as<Image>()) {
    drawImage(*image, state);
  } else if (const auto* rectangle = control.as<Rectangle>()) {
    drawRectangle(*rectangle, state);
  } else if (const auto* label = control.as<Label>()) {
    drawText(label->text(), label->textSettings, label->boundsRect(), state);
  } else if (const auto* button = control.as<Button>()) {
    drawButton(*button, state);
  } else if (const auto* form = control.as<Form>()) {
    drawForm(*form, state);
  } else {
    drawWidget(control, state);
  }
}

void SceneRenderer::drawImage(const Image& image, const DrawState& state) {
  const Bitmap& bitmap = image.bitmap();
  if (bitmap.isEmpty()) return;
  if (image.wrapMode == ImageWrapMode::Tile) {
    drawTiledPicture(bitmap, image.boundsRect(), state);
    return;
  }
  const RectF source = RectF::fromXYWH(0, 0, static_cast<float>(bitmap.width()),
                                       static_cast<float>(bitmap.height()));
  drawPicture(bitmap, source, imageDestination(image), image.boundsRect(), 1, state,
              Sampling::Nearest);
}

void SceneRenderer::drawRectangle(const Rectangle& rectangle, const DrawState& state) {
  const auto* callout = rectangle.as<CalloutRectangle>();
  const bool fullyRounded = rectangle.as<RoundRect>() != nullptr;
  drawShape(rectangle.fill, rectangle.stroke, rectangle.boundsRect(), state,
            [&](const RectF& shape, float scale) {
              float rx = rectangle.xRadius;
              float ry = rectangle.yRadius;
              if (fullyRounded) rx = ry = std::min(shape.width(), shape.height()) / 2;
              return callout != nullptr ? calloutOutline(shape, rx, ry, callout->calloutLength,
                                                         callout->calloutWidth, scale)
                                        : roundedRectOutline(shape, rx, ry, scale);
            });
}

void SceneRenderer::drawShape(const Brush& fill, const StrokeBrush& stroke, const RectF& bounds,
                              const DrawState& state, const OutlineOf& outlineOf) {
  const bool stroked = stroke.kind != BrushKind::None && stroke.thickness > 0;
  // The stroke is centred on the shape's edge, and the shape is inset by half the stroke so that
  // the whole drawing stays inside the control.
  const float inset = stroked ? stroke.thickness / 2 : 0;
  const RectF shape{bounds.left + inset, bounds.top + inset, bounds.right - inset,
                    bounds.bottom - inset};
  if (shape.width() <= 0 || shape.height() <= 0) return;

  const std::vector<PointF> outline = outlineOf(shape, pixelScale(state.matrix));
  fillShape(fill, shape, outline, state);
  if (stroked) strokeShape(stroke, shape, outline, state);
}

void SceneRenderer::strokeShape(const StrokeBrush& stroke, const RectF& shape,
                                const std::vector<PointF>& outline, const DrawState& state) {
  Mesh mesh;
  if (stroke.kind == BrushKind::Gradient) {
    addClosedStroke(mesh, outline, stroke.thickness, state.matrix, [&](PointF p) {
      return shade(linearGradientAt(stroke.gradient, shape, p), 1, state);
    });
  } else {
    const SDL_Color color = shade(stroke.color, 1, state);
    addClosedStroke(mesh, outline, stroke.thickness, state.matrix,
                    [color](PointF) { return color; });
  }
  drawMesh(mesh);
}

void SceneRenderer::fillShape(const Brush& fill, const RectF& shape,
                              const std::vector<PointF>& outline, const DrawState& state) {
  Mesh mesh;
  switch (fill.kind) {
    case BrushKind::None:
      return;
    case BrushKind::Solid: {
      const SDL_Color color = shade(fill.color, 1, state);
      if (SDL_Rect pixels{}; plainRectangleOnOutput(shape, outline, state.matrix, pixels)) {
        SDL_SetRenderDrawBlendMode(renderer_,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &pixels);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
      }
      addConvexFill(mesh, outline, state.matrix, [color](PointF) { return color; });
      break;
    }
    case BrushKind::Gradient:
      if (fill.gradient.style == GradientStyle::Radial) {
        if (fillRadialRectangle(fill.gradient, shape, outline, state)) return;
        addRadialFill(mesh, outline, state.matrix, shade(fill.gradient.start.color, 1, state),
                      shade(fill.gradient.stop.color, 1, state));
      } else {
        addConvexFill(mesh, outline, state.matrix, [&](PointF p) {
          return shade(linearGradientAt(fill.gradient, shape, p), 1, state);
        });
      }
      break;
    case BrushKind::Bitmap: {
      // Picture fills cover the shape's rectangle (corners are not rounded).
      const Bitmap& bitmap = fill.bitmap;
      if (bitmap.isEmpty()) return;
      const RectF whole = RectF::fromXYWH(0, 0, static_cast<float>(bitmap.width()),
                                          static_cast<float>(bitmap.height()));
      switch (fill.bitmapWrap) {
        case BitmapWrapMode::Tile:
          drawTiledPicture(bitmap, shape, state);
          break;
        case BitmapWrapMode::TileStretch:
          drawPicture(bitmap, whole, shape, shape, 1, state, Sampling::Nearest);
          break;
        case BitmapWrapMode::TileOriginal:
          drawPicture(bitmap, whole,
                      RectF::fromXYWH(shape.left, shape.top, whole.width(), whole.height()), shape,
                      1, state, Sampling::Nearest);
          break;
      }
      return;
    }
  }
  drawMesh(mesh);
}

bool SceneRenderer::fillRadialRectangle(const Gradient& gradient, const RectF& shape,
                                        const std::vector<PointF>& outline,
                                        const DrawState& state) {
  const Matrix& matrix = state.matrix;
  if (SDL_Rect pixels{}; !plainRectangleOnOutput(shape, outline, matrix, pixels)) return false;
  const Bitmap& picture = gradients_.radialRectangle(
      static_cast<int>(std::ceil(shape.width() * matrix.m11)),
      static_cast<int>(std::ceil(shape.height() * matrix.m22)),
      shade(gradient.start.color, 1, state), shade(gradient.stop.color, 1, state));
  const TextureRef texture = textures_.get(picture, TextureVariant::Plain, Sampling::Linear);
  if (!texture) return false;
  drawTexture(texture, texture.whole(), shape, shape, SDL_Color{255, 255, 255, 255}, matrix);
  return true;
}

void SceneRenderer::drawText(const std::string& text, const TextSettings& settings,
                             const RectF& box, const DrawState& state) {
  const float scale = pixelScale(state.matrix);
  if (text.empty() || scale <= 0) return;
  const float wrapWidth = settings.wordWrap ? box.width() : 0;
  const Bitmap glyphs = text_.render(text, settings, wrapWidth, scale, settings.horzAlign);
  if (glyphs.isEmpty()) return;
  const TextureRef texture = textures_.get(glyphs, TextureVariant::Plain, Sampling::Linear);
  if (!texture) return;
  const float width = static_cast<float>(glyphs.width()) / scale;
  const float height = static_cast<float>(glyphs.height()) / scale;
  const PointF topLeft =
      snapToPixel({box.left + alignedOffset(settings.horzAlign, box.width(), width),
                   box.top + alignedOffset(settings.vertAlign, box.height(), height)},
                  state.matrix);
  const RectF area = RectF::fromXYWH(topLeft.x, topLeft.y, width, height);
  drawTexture(texture, texture.whole(), area, area, shade(settings.fontColor, 1, state),
              state.matrix);
}

void SceneRenderer::drawButton(const Button& button, const DrawState& state) {
  drawShape(button.fill, button.stroke, button.boundsRect(), state,
            [&button](const RectF& shape, float scale) {
              return roundedRectOutline(shape, button.xRadius, button.yRadius, scale);
            });
  drawText(button.text(), button.textSettings, button.boundsRect(), state);
}

void SceneRenderer::drawForm(const Form& form, const DrawState& state) {
  Brush background;
  background.color = form.fill;
  const RectF bounds = form.boundsRect();
  fillShape(background, bounds, roundedRectOutline(bounds, 0, 0, 1), state);
}

}  // namespace platform::render
