// Layouts, images and rectangles.
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/scene/Control.h"

namespace platform {

// An invisible container.
class Layout : public Control {
 public:
  explicit Layout(Object* owner = nullptr) : Control(owner) {}
};

enum class ImageWrapMode {
  Fit,       // scaled to fit inside, aspect kept, centred (the default)
  Stretch,   // stretched over the whole control
  Original,  // drawn at its own size from the top-left corner
  Tile,      // repeated from the top-left corner
};

class Image : public Control {
 public:
  explicit Image(Object* owner = nullptr) : Control(owner) {}
  // The displayed picture. Loading a picture does not change the control's size.
  Bitmap& bitmap() { return bitmap_; }
  const Bitmap& bitmap() const { return bitmap_; }
  void setBitmap(const Bitmap& bitmap) { bitmap_ = bitmap; }
  ImageWrapMode wrapMode = ImageWrapMode::Fit;
  bool isImage() const override { return true; }

 private:
  Bitmap bitmap_;
};

enum class BrushKind { None, Solid, Gradient, Bitmap };
enum class BitmapWrapMode { Tile, TileOriginal, TileStretch };  // TileStretch: stretched
enum class GradientStyle { Linear, Radial };

struct GradientStop {
  AlphaColor color = colors::Black;
  float offset = 0;  // 0..1
};

struct Gradient {
  GradientStyle style = GradientStyle::Linear;
  // Two stops; a linear gradient runs from startPoint to stopPoint (fractions of the size).
  GradientStop start{colors::Black, 0};
  GradientStop stop{colors::White, 1};
  PointF startPoint{0, 0};
  PointF stopPoint{0, 1};
};

struct Brush {
  BrushKind kind = BrushKind::Solid;
  AlphaColor color = colors::White;
  Gradient gradient;
  Bitmap bitmap;
  BitmapWrapMode bitmapWrap = BitmapWrapMode::Tile;
};

struct StrokeBrush {
  BrushKind kind = BrushKind::Solid;
  AlphaColor color = colors::Black;
  float thickness = 1;
  Gradient gradient;
};

class Rectangle : public Control {
 public:
  explicit Rectangle(Object* owner = nullptr) : Control(owner) {}
  Brush fill;
  StrokeBrush stroke;
  float xRadius = 0;
  float yRadius = 0;
};

// A rectangle whose corners are fully rounded (radius = half the smaller side).
class RoundRect : public Rectangle {
 public:
  explicit RoundRect(Object* owner = nullptr) : Rectangle(owner) {}
};

// A speech bubble: a rounded rectangle with a small pointer at the bottom.
class CalloutRectangle : public Rectangle {
 public:
  explicit CalloutRectangle(Object* owner = nullptr) : Rectangle(owner) {}
  float calloutLength = 11;
  float calloutWidth = 23;
};

}  // namespace platform
