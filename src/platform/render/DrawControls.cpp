// The own look of each kind of control, in its own units.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/RadialFill.h"
#include "platform/render/SceneRenderer.h"

namespace platform::render {

namespace {

// Repacks an SDL colour into the AlphaColor form. The run filler and the radial layer compare and
// paint colours in that form, and makeColor takes alpha first.
AlphaColor packed(SDL_Color c) {
  return makeColor(c.a, c.r, c.g, c.b);
}

// Blends each of the four channels separately and rounds to the nearest value. t=0 gives from and
// t=1 gives to; for example, red 100 to 200 at t=0.25 gives 125.
AlphaColor mix(AlphaColor from, AlphaColor to, float t) {
  const auto channel = [t](std::uint8_t a, std::uint8_t b) {
    // The uint8 channels are promoted to int, so (b - a) can be negative and a falling channel
    // steps down instead of wrapping.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  return makeColor(channel(alphaOf(from), alphaOf(to)), channel(redOf(from), redOf(to)),
                   channel(greenOf(from), greenOf(to)), channel(blueOf(from), blueOf(to)));
}

// A two-stop linear gradient's colour at a point of `shape`: the point is projected on the
// line from startPoint to stopPoint (fractions of the shape's size), then placed between the
// stops' offsets.
AlphaColor linearGradientAt(const Gradient& gradient, const RectF& shape, PointF p) {
  // The point becomes a fraction of the shape's size, which puts it in the same 0..1 units as the
  // gradient's start and stop points. A shape of zero width or height puts every point at fraction
  // 0 on that axis.
  const float fx = shape.width() > 0 ? (p.x - shape.left) / shape.width() : 0;
  const float fy = shape.height() > 0 ? (p.y - shape.top) / shape.height() : 0;
  const float dx = gradient.stopPoint.x - gradient.startPoint.x;
  const float dy = gradient.stopPoint.y - gradient.startPoint.y;
  const float lengthSquared = dx * dx + dy * dy;
  // The projection is measured in lengths of the start-to-stop line: 0 at startPoint and 1 at
  // stopPoint. With start (0,0), stop (1,0) and fx 0.25, along is 0.25. When the two points
  // coincide, along stays 0.
  const float along =
      lengthSquared > 0
          ? ((fx - gradient.startPoint.x) * dx + (fy - gradient.startPoint.y) * dy) / lengthSquared
          : 0;
  const float span = gradient.stop.offset - gradient.start.offset;
  // With offsets 0.2 and 0.6, along 0.4 gives t 0.5. When the stop offset is not above the start
  // offset, the colour switches hard at along 0.5. The clamp holds the stop colours before the
  // first stop and after the last.
  const float t = span > 0 ? (along - gradient.start.offset) / span : (along < 0.5f ? 0.f : 1.f);
  return mix(gradient.start.color, gradient.stop.color, std::clamp(t, 0.0f, 1.0f));
}

// Whether a two-stop linear gradient changes linearly over the whole of `shape`: no corner of it
// lies before the first stop or past the last, where the colour stays the stop's.
bool linearOverShape(const Gradient& gradient) {
  // Only the four corners of the unit square are tested, in fraction units. t is linear in the
  // point, so its lowest and highest values over the rectangle fall on corners.
  const float dx = gradient.stopPoint.x - gradient.startPoint.x;
  const float dy = gradient.stopPoint.y - gradient.startPoint.y;
  const float lengthSquared = dx * dx + dy * dy;
  const float span = gradient.stop.offset - gradient.start.offset;
  // Coincident points or non-increasing offsets make the colour a step rather than a linear ramp,
  // so the answer is false.
  if (lengthSquared <= 0 || span <= 0) return false;
  for (const PointF corner : {PointF{0, 0}, PointF{1, 0}, PointF{0, 1}, PointF{1, 1}}) {
    const float along =
        ((corner.x - gradient.startPoint.x) * dx + (corner.y - gradient.startPoint.y) * dy) /
        lengthSquared;
    const float t = (along - gradient.start.offset) / span;
    if (t < 0 || t > 1) return false;
  }
  return true;
}

// Whether `outline` is the plain rectangle `shape` (no rounded corners) and `matrix` neither
// rotates, skews nor mirrors it; if so, the output pixels whose centres it covers.
bool plainRectangleOnOutput(const RectF& shape, const std::vector<PointF>& outline,
                            const Matrix& matrix, SDL_Rect& pixels) {
  // A zero off-diagonal with a positive diagonal means the matrix only scales and moves. Points
  // are tested with exact float equality, so any outline point that is not one of the four corners
  // rejects the fast path.
  const bool axisAligned = matrix.m12 == 0 && matrix.m21 == 0 && matrix.m11 > 0 && matrix.m22 > 0;
  const auto onCorner = [&shape](PointF p) {
    return (p.x == shape.left || p.x == shape.right) && (p.y == shape.top || p.y == shape.bottom);
  };
  if (!axisAligned || outline.empty() || !std::ranges::all_of(outline, onCorner)) return false;
  const PointF topLeft = matrix.map({shape.left, shape.top});
  const PointF bottomRight = matrix.map({shape.right, shape.bottom});
  // Both mapped corners are rounded, and their difference becomes the size, which selects the
  // pixels whose centres lie inside. For example, left 10.4 and right 20.6 give x 10 and width 11,
  // covering centres 10.5 through 20.5.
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
  // Rotation, skew or a zero scale leaves the point as it is. The zero checks also keep the
  // divisions below from dividing by zero.
  if (matrix.m12 != 0 || matrix.m21 != 0 || matrix.m11 == 0 || matrix.m22 == 0) return p;
  const PointF mapped = matrix.map(p);
  // The pixel-space correction is divided by the scale to bring it back to local units. With m11 2
  // and a mapped x of 10.3, p.x moves by -0.15.
  return {p.x + (std::round(mapped.x) - mapped.x) / matrix.m11,
          p.y + (std::round(mapped.y) - mapped.y) / matrix.m22};
}

// Fills rectangles of output pixels, each of one colour, in as few calls as the colours allow:
// a rectangle fill is the cheapest thing a software renderer draws.
class RunFiller {
 public:
  explicit RunFiller(SDL_Renderer* renderer) : renderer_(renderer) {}
  // Sends any pending rectangles, then leaves the renderer in BLEND mode, as the other direct
  // fills in this file do after an opaque fill.
  ~RunFiller() {
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  RunFiller(const RunFiller&) = delete;
  RunFiller& operator=(const RunFiller&) = delete;

  void add(const SDL_Rect& pixels, AlphaColor color) {
    // Rectangles accumulate while the colour repeats. A new colour first sends the earlier ones in
    // a single SDL_RenderFillRects call, so neighbouring gradient rows of equal colour go out
    // together.
    if (color != color_) flush();
    color_ = color;
    batch_.push_back(pixels);
  }

 private:
  void flush() {
    if (batch_.empty()) return;
    // An opaque colour uses NONE, so the renderer overwrites pixels instead of blending them.
    SDL_SetRenderDrawBlendMode(renderer_,
                               alphaOf(color_) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, redOf(color_), greenOf(color_), blueOf(color_),
                           alphaOf(color_));
    SDL_RenderFillRects(renderer_, batch_.data(), static_cast<int>(batch_.size()));
    batch_.clear();
  }

  SDL_Renderer* renderer_;
  std::vector<SDL_Rect> batch_;
  AlphaColor color_ = 0;
};

// The output pixels of each row inside a convex polygon (output pixels): those whose centres
// lie between where the polygon's edges cross the row's centre line.
std::vector<SDL_Rect> rowsInside(const std::vector<PointF>& polygon) {
  std::vector<SDL_Rect> rows;
  if (polygon.size() < 3) return rows;
  float top = polygon[0].y;
  float bottom = polygon[0].y;
  for (const PointF& p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Rows are chosen by their centre line y+0.5 lying in [top, bottom). For example, top 2.3 gives
  // first row 2 (centre 2.5), and bottom 5.5 gives last row 4, because centre 5.5 is excluded.
  const int firstRow = static_cast<int>(std::ceil(top - 0.5f));
  const int lastRow = static_cast<int>(std::ceil(bottom - 0.5f)) - 1;
  for (int row = firstRow; row <= lastRow; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const PointF& a = polygon[i];
      const PointF& b = polygon[(i + 1) % polygon.size()];
      // An edge counts only when its ends lie on opposite sides of the centre line. Horizontal
      // edges are therefore skipped, which keeps the division below from dividing by zero.
      if ((a.y <= y) == (b.y <= y)) continue;
      // This is where the edge crosses the centre line. For a convex polygon, the leftmost and
      // rightmost crossings bound the inside of the row.
      const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // The same half-pixel rule applies across the row: pixels whose centres lie in [left, right).
    // For example, left 3.2 and right 7.5 give x 3 and width 4, covering centres 3.5 through 6.5.
    const int first = static_cast<int>(std::ceil(left - 0.5f));
    const int end = static_cast<int>(std::ceil(right - 0.5f));
    // A row whose span holds no pixel centre adds nothing.
    if (end > first) rows.push_back({first, row, end - first, 1});
  }
  return rows;
}

// Places a block of the given size within room. With room 100 and size 30, Center gives 35 and
// Trailing gives 70. A block larger than room gets a negative offset, so a centred block overflows
// evenly on both sides.
float alignedOffset(TextAlign align, float room, float size) {
  switch (align) {
    case TextAlign::Leading:
      return 0;
    case TextAlign::Center:
      return (room - size) / 2;
    case TextAlign::Trailing:
      return room - size;
  }
  // Reached only for a value outside the three enumerators.
  return 0;
}

}  // namespace

// Fit and Original place the picture from the origin (0,0), using only the bounds' size, not its
// left and top. For Fit, bounds 200x100 and a 50x50 picture give scale min(4,2)=2, so the result
// is 100x100 at (50,0). A picture with no pixels falls back to the bounds. Tile returns the
// bounds, although drawImage sends tiling elsewhere.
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

// The kinds are checked in this order and the first match is drawn. A control of none of these
// kinds goes to drawWidget.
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
  // Tiling repeats the bitmap over the bounds, so it does not use the destination rectangle that
  // the other modes compute.
  if (image.wrapMode == ImageWrapMode::Tile) {
    drawTiledPicture(bitmap, image.boundsRect(), state);
    return;
  }
  const RectF source = RectF::fromXYWH(0, 0, static_cast<float>(bitmap.width()),
                                       static_cast<float>(bitmap.height()));
  drawPicture(bitmap, source, imageDestination(image), image.boundsRect(), 1, state,
              Sampling::Nearest);
}

// A RoundRect overrides both radii with half the shorter side of the inset shape, so a 80x30 shape
// gets radii of 15. A callout adds its length and width to the outline. The outline is built in
// the lambda because drawShape fixes the inset shape first.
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
  // With stroke thickness 4, the shape shrinks by 2 on every side.
  const RectF shape{bounds.left + inset, bounds.top + inset, bounds.right - inset,
                    bounds.bottom - inset};
  // A stroke at least as thick as the control is narrow leaves no shape. Then nothing is drawn at
  // all, not even the stroke: bounds 4 wide with stroke 4 give a shape of width 0.
  if (shape.width() <= 0 || shape.height() <= 0) return;

  // The outline is built once, at the output's pixel scale, and both fill and stroke use it so
  // they follow the same edge. The fill is drawn first so the stroke lies over it.
  const std::vector<PointF> outline = outlineOf(shape, pixelScale(state.matrix));
  fillShape(fill, shape, outline, state);
  if (stroked) strokeShape(stroke, shape, outline, state);
}

void SceneRenderer::strokeShape(const StrokeBrush& stroke, const RectF& shape,
                                const std::vector<PointF>& outline, const DrawState& state) {
  Mesh mesh;
  if (stroke.kind == BrushKind::Gradient) {
    // A gradient stroke colours each point with the same fraction-of-shape projection that
    // gradient fills use, measured against the inset shape.
    addClosedStroke(mesh, outline, stroke.thickness, state.matrix, [&](PointF p) {
      return shade(linearGradientAt(stroke.gradient, shape, p), 1, state);
    });
  } else {
    // A solid stroke is shaded once, and every vertex takes that colour.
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
      // A solid fill on a plain rectangle that is not rotated or skewed goes straight to
      // SDL_RenderFillRect and skips the mesh. An opaque colour does not blend, and BLEND mode is
      // restored afterwards.
      if (SDL_Rect pixels{}; plainRectangleOnOutput(shape, outline, state.matrix, pixels)) {
        SDL_SetRenderDrawBlendMode(renderer_,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &pixels);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
      }
      // Any other solid fill becomes a convex mesh in which every vertex has the same colour.
      addConvexFill(mesh, outline, state.matrix, [color](PointF) { return color; });
      break;
    }
    case BrushKind::Gradient:
      if (fill.gradient.style == GradientStyle::Radial) {
        // The rectangle path handles a radial fill when it can. Otherwise the mesh fans from the
        // start colour at the middle to the stop colour at the rim.
        if (fillRadialRectangle(fill.gradient, shape, outline, state)) return;
        addRadialFill(mesh, outline, state.matrix, shade(fill.gradient.start.color, 1, state),
                      shade(fill.gradient.stop.color, 1, state));
      } else if (!fillRowGradient(fill.gradient, shape, outline, state)) {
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
      // Tile repeats the picture over the shape, TileStretch scales the whole picture to the
      // shape, and TileOriginal draws it at its natural size from the shape's top-left corner.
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
  // Only the solid and gradient paths that add to the mesh reach this draw.
  drawMesh(mesh);
}

bool SceneRenderer::fillRadialRectangle(const Gradient& gradient, const RectF& shape,
                                        const std::vector<PointF>& outline,
                                        const DrawState& state) {
  SDL_Rect pixels{};
  if (!plainRectangleOnOutput(shape, outline, state.matrix, pixels)) return false;
  // An empty pixel rectangle counts as handled with nothing drawn. A false result tells fillShape
  // to build a mesh instead.
  if (pixels.w <= 0 || pixels.h <= 0) return true;
  const SDL_Color centre = shade(gradient.start.color, 1, state);
  const SDL_Color rim = shade(gradient.stop.color, 1, state);
  if (!software_) {
    // A driver shades the fan of triangles from the middle to the corners itself, for about what
    // a copy of a picture over the rectangle costs it, far less than hundreds of thin runs.
    Mesh mesh;
    addRadialFill(mesh, outline, state.matrix, centre, rim);
    drawMesh(mesh, nullptr,
             centre.a == 255 && rim.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
  }
  // A software renderer paints the gradient once into a cached streaming texture and copies it in
  // a single call. If no texture can be had, false sends the caller back to the mesh.
  if (!paintRadialLayer(pixels.w, pixels.h, packed(centre), packed(rim))) return false;
  radialLayer_.drawn = true;
  SDL_SetTextureBlendMode(radialLayer_.texture, centre.a == 255 && rim.a == 255
                                                    ? SDL_BLENDMODE_NONE
                                                    : SDL_BLENDMODE_BLEND);
  // Only the painted width×height area at the texture's top-left is copied.
  const SDL_Rect area{0, 0, pixels.w, pixels.h};
  SDL_RenderCopy(renderer_, radialLayer_.texture, &area, &pixels);
  return true;
}

bool SceneRenderer::paintRadialLayer(int width, int height, AlphaColor centre, AlphaColor rim) {
  RadialLayer& layer = radialLayer_;
  // The same size and colours reuse the painted texture without repainting it.
  if (layer.texture != nullptr && layer.width == width && layer.height == height &&
      layer.centre == centre && layer.rim == rim) {
    return true;
  }
  // Clearing the size first means that a failed create or lock leaves a layer that cannot match
  // the cache test, so a stale or half-painted texture is never reused.
  layer.width = layer.height = 0;  // painted anew, or nothing
  const bool opaque = alphaOf(centre) == 0xFF && alphaOf(rim) == 0xFF;
  SDL_Texture* texture = streamingTexture(layer.texture, width, height, opaque);
  const SDL_Rect area{0, 0, width, height};
  void* painted = nullptr;
  int pitch = 0;
  if (texture == nullptr || SDL_LockTexture(texture, &area, &painted, &pitch) != 0) return false;
  // SDL gives the pitch in bytes, and it is converted to 32-bit pixels per row for
  // paintRadialFill.
  paintRadialFill(width, height, centre, rim, static_cast<std::uint32_t*>(painted),
                  pitch / static_cast<int>(sizeof(std::uint32_t)));
  SDL_UnlockTexture(texture);
  // The cache key is recorded only after painting has succeeded.
  layer = {texture, width, height, centre, rim};
  return true;
}

bool SceneRenderer::fillRowGradient(const Gradient& gradient, const RectF& shape,
                                    const std::vector<PointF>& outline, const DrawState& state) {
  // A driver shades a mesh's colours between its corners itself, in one draw where rows would
  // cost it one each: rows are left to a software renderer, and to a gradient that stops inside
  // the shape (a mesh cannot hold its colour still past the stop).
  if (!software_ && linearOverShape(gradient)) return false;
  const Matrix& matrix = state.matrix;
  // Only a vertical gradient, where start and stop share x, makes each output row a single colour.
  // The matrix must not rotate or skew, and m22 must be nonzero so that rows can be mapped back.
  const bool alongRows = gradient.startPoint.x == gradient.stopPoint.x;
  if (!alongRows || matrix.m12 != 0 || matrix.m21 != 0 || matrix.m22 == 0) return false;
  std::vector<PointF> onOutput;
  onOutput.reserve(outline.size());
  // The outline is mapped to output pixels so that the runs are whole output rows.
  for (const PointF& p : outline) onOutput.push_back(matrix.map(p));
  // The filler sends its last batch when it is destroyed as the function returns.
  RunFiller filler(renderer_);
  for (const SDL_Rect& row : rowsInside(onOutput)) {
    // Each row's centre is mapped back to local y by inverting y' = y·m22 + m32. With m22 2 and
    // m32 10, row 20 maps to (20.5-10)/2 = 5.25. The colour is sampled at the shape's left edge,
    // since x does not change it.
    const float y = (static_cast<float>(row.y) + 0.5f - matrix.m32) / matrix.m22;
    filler.add(row, packed(shade(linearGradientAt(gradient, shape, {shape.left, y}), 1, state)));
  }
  return true;
}

void SceneRenderer::drawText(const std::string& text, const TextSettings& settings,
                             const RectF& box, const DrawState& state) {
  const float scale = pixelScale(state.matrix);
  if (text.empty() || scale <= 0) return;
  // A width of 0 is passed when wordWrap is off.
  const float wrapWidth = settings.wordWrap ? box.width() : 0;
  const Bitmap glyphs = text_.render(text, settings, wrapWidth, scale, settings.horzAlign);
  if (glyphs.isEmpty()) return;
  const TextureRef texture = textures_.get(glyphs, TextureVariant::Plain, Sampling::Linear);
  if (!texture) return;
  // The glyphs are rendered at the output pixel scale, and the size is divided back into local
  // units. At scale 2, a bitmap 120 pixels wide is 60 units wide.
  const float width = static_cast<float>(glyphs.width()) / scale;
  const float height = static_cast<float>(glyphs.height()) / scale;
  // The text block is aligned within the box on each axis, then snapped so that its corner lands
  // on a whole output pixel.
  const PointF topLeft =
      snapToPixel({box.left + alignedOffset(settings.horzAlign, box.width(), width),
                   box.top + alignedOffset(settings.vertAlign, box.height(), height)},
                  state.matrix);
  const RectF area = RectF::fromXYWH(topLeft.x, topLeft.y, width, height);
  drawTexture(texture, texture.whole(), area, area, shade(settings.fontColor, 1, state),
              state.matrix);
}

void SceneRenderer::drawButton(const Button& button, const DrawState& state) {
  // The button's radii are used as given, and the outline follows the inset shape.
  drawShape(button.fill, button.stroke, button.boundsRect(), state,
            [&button](const RectF& shape, float scale) {
              return roundedRectOutline(shape, button.xRadius, button.yRadius, scale);
            });
  // The text is laid out in the full bounds, not the inset shape, and is drawn after the shape so
  // it lies on top.
  drawText(button.text(), button.textSettings, button.boundsRect(), state);
}

void SceneRenderer::drawForm(const Form& form, const DrawState& state) {
  Brush background;
  background.color = form.fill;
  const RectF bounds = form.boundsRect();
  // The form's fill colour is set on a Brush whose other fields are left at their defaults. The
  // bounds are filled with a zero-radius outline built at scale 1, and no stroke is drawn.
  fillShape(background, bounds, roundedRectOutline(bounds, 0, 0, 1), state);
}

}  // namespace platform::render
