// Visual controls: geometry, look, alignment, hit testing and pointer/key/paint events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Types.h"
#include "platform/scene/Event.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"

namespace platform {

class Canvas;

enum class Align {
  None,
  Top,
  Bottom,
  Left,
  Right,
  Client,
  Contents,
  Center,
  VertCenter,
  HorzCenter,
  Horizontal,
  Vertical,
};

class Control : public Object {
 public:
  explicit Control(Object* owner = nullptr);
  ~Control() override;

  // Geometry, in the parent's units before the parent's own transform. All values are floats,
  // as the scene framework stores them.
  float x() const { return x_; }
  float y() const { return y_; }
  void setX(float x);
  void setY(float y);
  void setPosition(float x, float y);
  float width() const { return width_; }
  float height() const { return height_; }
  void setWidth(float width);
  void setHeight(float height);
  void setSize(float width, float height);
  RectF boundsRect() const { return RectF::fromXYWH(0, 0, width_, height_); }

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // Clamped to 0..1; the drawn opacity is the product down the tree.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity);
  // Degrees, clockwise, about rotationCenter (fractions of the size; 0.5, 0.5 by default).
  float rotationAngle() const { return rotationAngle_; }
  void setRotationAngle(float degrees) { rotationAngle_ = degrees; }
  PointF rotationCenter{0.5f, 0.5f};
  // Scale pivots on the top-left corner and applies to the subtree.
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float sx, float sy);

  // Alignment inside the parent (sizes computed in this control's own units: the parent's
  // free extent divided by this control's scale). Re-alignment is immediate.
  Align align() const { return align_; }
  void setAlign(Align align);
  Bounds margins() const { return margins_; }
  void setMargins(Bounds margins);
  Bounds padding() const { return padding_; }
  void setPadding(Bounds padding);
  // Lays out this control's aligned children now.
  void realign();

  bool hitTest = true;
  std::string hint;
  bool showHint = false;

  // Update brackets: a nesting counter; the scene is drawn only between dispatches anyway.
  void beginUpdate() { ++updateCount_; }
  void endUpdate() {
    if (updateCount_ > 0) --updateCount_;
  }
  bool isUpdating() const { return updateCount_ > 0; }
  void repaint() {}

  // Transforms: local -> parent (position, rotation about the centre, scale from the top-left)
  // and local -> window (the product up to the form).
  Matrix localMatrix() const;
  Matrix absoluteMatrix() const;
  float absoluteOpacity() const;
  bool absoluteVisible() const;  // this and every ancestor control visible
  PointF localToAbsolute(PointF p) const;
  PointF absoluteToLocal(PointF p) const;
  // The topmost visible, hit-testable control under a window point in this subtree, or nullptr.
  Control* findControlAt(PointF absolute);

  bool isMouseOver() const { return mouseOver_; }
  void setMouseOver(bool over);

  // Runs the click handler with this control as sender (also used by gamepad navigation).
  // Widgets that act on a click (a list item, a combo box) do so first, then run the handler.
  virtual void click();

  // Keyboard focus: the focused control of the form receives keys after the form's handler, and
  // the text typed. Controls that take focus when pressed set canFocus.
  bool canFocus = false;
  void setFocus();
  bool isFocused() const;
  // What a focused widget does with a key its key handler left untouched (Backspace in an edit
  // box, arrows in a list); the form's and the control's handlers run first.
  virtual void keyDownDefault(std::uint16_t& key, char32_t& keyChar, ShiftState shift);
  // Text typed while focused (the characters the keyboard produced, UTF-8).
  virtual void typeText(std::string_view utf8);
  // The wheel turned over this control by `notches` (positive away from the player: up).
  // Returns true when the control scrolled; otherwise the wheel goes to its parent.
  virtual bool mouseWheel(float notches);
  // The form gave this control the focus, or took it away.
  virtual void focusChanged(bool focused);

  Event<void(Object*)> onClick;
  Event<void(Object*)> onResized;
  Event<void(Object*)> onMouseEnter;
  Event<void(Object*)> onMouseLeave;
  Event<void(Object*, MouseButton, ShiftState, float, float)> onMouseDown;
  Event<void(Object*, MouseButton, ShiftState, float, float)> onMouseUp;
  Event<void(Object*, ShiftState, float, float)> onMouseMove;
  Event<void(Object*, Canvas&, const RectF&)> onPaint;
  Event<void(Object*, std::uint16_t&, char32_t&, ShiftState)> onKeyDown;
  Event<void(Object*, std::uint16_t&, char32_t&, ShiftState)> onKeyUp;

  std::optional<float> property(std::string_view path) const override;
  bool setProperty(std::string_view path, float value) override;
  void park() override;
  bool isControl() const override { return true; }

 protected:
  void childrenChanged() override;
  void parentChanged() override;
  // Called after the size changed (by code or by alignment).
  virtual void resized();
  // Containers that place all their children themselves (a flow layout) override both: the
  // placement runs at every re-alignment, and any child's size or visibility change asks for one.
  virtual bool arrangesChildren() const { return false; }
  virtual void arrangeChildren() {}

 private:
  void sizeChanged(float oldWidth, float oldHeight);
  void realignParent();
  // Whether the parent places this control (it is aligned, or the parent arranges children).
  bool placedByParent() const;

  float x_ = 0, y_ = 0;
  float width_ = 50, height_ = 50;  // the framework's default size for a new control
  bool visible_ = true;
  float opacity_ = 1;
  float rotationAngle_ = 0;
  float scaleX_ = 1, scaleY_ = 1;
  Align align_ = Align::None;
  Bounds margins_;
  Bounds padding_;
  int updateCount_ = 0;
  bool mouseOver_ = false;
  bool aligning_ = false;
};

// The nearest Control at or above `object`, or nullptr.
Control* controlOf(Object* object);

}  // namespace platform
