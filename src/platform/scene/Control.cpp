/*
 * Implements the Control base: geometry setters, the alignment layout, the transform chain, hit
 * testing, pointer and focus hooks and access to animated properties by name. Geometry setters
 * store the value, report the change and trigger re-layout: a size change realigns this control's
 * own children and then, if the parent places this control, the parent. realign places the visible
 * aligned children, docked Top, Bottom, Left and Right first, each shrinking a shared free area,
 * then the rest, and finally calls arrangeChildren. Parent lookups skip non-Control objects
 * through controlOf, and absoluteMatrix multiplies local matrices up that chain for hit testing
 * and point conversion.
 */
#include "platform/scene/Control.h"

#include <algorithm>

#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/PropertyNames.h"

namespace platform {

Control::Control(Object* owner) : Object(owner) {}

Control::~Control() = default;

Control* controlOf(Object* object) {
  // The walk starts at `object` itself, so a Control argument is returned unchanged; Object
  // parents that are not Controls are passed over.
  for (Object* o = object; o != nullptr; o = o->parent()) {
    if (auto* control = dynamic_cast<Control*>(o)) return control;
  }
  return nullptr;
}

namespace {

Control* parentControl(const Control* control) {
  // Starts at the parent, so the control itself is never the answer.
  return controlOf(control->parent());
}

}  // namespace

// --- geometry -------------------------------------------------------------------------------

void Control::setX(float x) {
  // Unlike setSize there is no equality check, so every call reports a change.
  x_ = x;
  reportChange();
}
void Control::setY(float y) {
  y_ = y;
  reportChange();
}

void Control::setPosition(float x, float y) {
  x_ = x;
  y_ = y;
  reportChange();
}

void Control::setWidth(float width) {
  // Goes through setSize so that clamping, the unchanged check and re-layout all apply.
  setSize(width, height_);
}
void Control::setHeight(float height) {
  setSize(width_, height);
}

void Control::setSize(float width, float height) {
  // Negative sizes become 0: setSize(-5, 10) stores 0 by 10.
  width = std::max(width, 0.0f);
  height = std::max(height, 0.0f);
  // Returning when nothing changed also ends layout passes that would otherwise keep resizing each
  // other.
  if (width == width_ && height == height_) return;
  const float oldWidth = width_;
  const float oldHeight = height_;
  width_ = width;
  height_ = height;
  reportChange();
  // Runs after the new size is stored and reported, so the layout and the handlers see the new
  // size.
  sizeChanged(oldWidth, oldHeight);
}

void Control::sizeChanged(float, float) {
  // Children are laid out to the new size first; then the parent re-lays out its children, this
  // one included; onResized fires last.
  realign();
  if (placedByParent()) realignParent();
  resized();
}

void Control::resized() {
  onResized(this);
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // The parent's layout skips invisible children, so showing or hiding one frees or takes its
  // share of space.
  if (placedByParent()) realignParent();
}

void Control::setOpacity(float opacity) {
  // Out-of-range values are pinned: 1.5 becomes 1 and -0.2 becomes 0.
  opacity_ = std::clamp(opacity, 0.0f, 1.0f);
}

void Control::setScale(float sx, float sy) {
  if (sx == scaleX_ && sy == scaleY_) return;
  scaleX_ = sx;
  scaleY_ = sy;
  // A child's extent in the parent is its size times its scale, so a new scale changes the space
  // it takes.
  if (placedByParent()) realignParent();
}

// --- alignment ------------------------------------------------------------------------------

void Control::setAlign(Align align) {
  if (align == align_) return;
  align_ = align;
  // The parent realigns even when the new mode is None, so the remaining aligned siblings reclaim
  // the space.
  realignParent();
}

void Control::setMargins(Bounds margins) {
  if (margins == margins_) return;
  margins_ = margins;
  // Only an aligned control asks its parent to lay out again when its margins change.
  if (align_ != Align::None) realignParent();
}

void Control::setPadding(Bounds padding) {
  if (padding == padding_) return;
  padding_ = padding;
  // Padding shrinks the area given to this control's own children, so only this control lays out
  // again.
  realign();
}

void Control::realignParent() {
  if (Control* parent = parentControl(this)) parent->realign();
}

bool Control::placedByParent() const {
  // True for any aligned control, or for any control whose parent arranges all its children
  // itself.
  if (align_ != Align::None) return true;
  const Control* parent = parentControl(this);
  return parent != nullptr && parent->arrangesChildren();
}

void Control::childrenChanged() {
  // Any change to the child list lays the children out again.
  realign();
}

void Control::parentChanged() {}

namespace {

// The space an aligned child may take, in the parent's units; docked children shrink it.
struct FreeArea {
  float left, top, right, bottom;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
};

bool isDocked(Align a) {
  return a == Align::Top || a == Align::Bottom || a == Align::Left || a == Align::Right;
}

// Places one child; sizes are converted to the child's own units (extent / scale).
void placeChild(Control& child, FreeArea& area, const FreeArea& whole) {
  const Bounds m = child.margins();
  const float sx = child.scaleX() != 0 ? child.scaleX() : 1;
  const float sy = child.scaleY() != 0 ? child.scaleY() : 1;
  const float fullWidth = (area.width() - m.left - m.right) / sx;
  const float fullHeight = (area.height() - m.top - m.bottom) / sy;
  const float centredX =
      area.left + m.left + (area.width() - m.left - m.right - child.width() * sx) / 2;
  const float centredY =
      area.top + m.top + (area.height() - m.top - m.bottom - child.height() * sy) / 2;
  switch (child.align()) {
    case Align::None:
      break;
    case Align::Top:
      child.setSize(fullWidth, child.height());
      child.setPosition(area.left + m.left, area.top + m.top);
      // The next docked child starts below this one: top 0, height 30, scale 1 and margins 2 and 2
      // give a new top of 34.
      area.top += child.height() * sy + m.top + m.bottom;
      break;
    case Align::Bottom:
      child.setSize(fullWidth, child.height());
      child.setPosition(area.left + m.left, area.bottom - m.bottom - child.height() * sy);
      area.bottom -= child.height() * sy + m.top + m.bottom;
      break;
    case Align::Left:
      child.setSize(child.width(), fullHeight);
      child.setPosition(area.left + m.left, area.top + m.top);
      area.left += child.width() * sx + m.left + m.right;
      break;
    case Align::Right:
      child.setSize(child.width(), fullHeight);
      child.setPosition(area.right - m.right - child.width() * sx, area.top + m.top);
      area.right -= child.width() * sx + m.left + m.right;
      break;
    case Align::Client:
      // Client fills whatever the docked siblings left.
      child.setSize(fullWidth, fullHeight);
      child.setPosition(area.left + m.left, area.top + m.top);
      break;
    case Align::Contents:
      // Contents ignores both padding and docked siblings and covers the whole control.
      child.setSize((whole.width() - m.left - m.right) / sx,
                    (whole.height() - m.top - m.bottom) / sy);
      child.setPosition(whole.left + m.left, whole.top + m.top);
      break;
    case Align::Center:
      // Keeps the size; with area width 200, child width 50, scale 1 and no margins, x is
      // area.left + 75.
      child.setPosition(centredX, centredY);
      break;
    case Align::VertCenter:
      child.setSize(fullWidth, child.height());
      child.setPosition(area.left + m.left, centredY);
      break;
    case Align::HorzCenter:
      child.setSize(child.width(), fullHeight);
      child.setPosition(centredX, area.top + m.top);
      break;
    case Align::Horizontal:
      child.setSize(fullWidth, child.height());
      // Stretches across and sets only X; Y stays where it was.
      child.setX(area.left + m.left);
      break;
    case Align::Vertical:
      child.setSize(child.width(), fullHeight);
      child.setY(area.top + m.top);
      break;
  }
}

}  // namespace

void Control::realign() {
  // Placing a child resizes it, which calls realignParent and so this method again; the flag cuts
  // that recursion short for the whole pass, arrangeChildren included.
  if (aligning_) return;
  aligning_ = true;
  // `whole` is the full size, used only by Contents; `area` is the padded space that docked
  // children shrink.
  const FreeArea whole{0, 0, width_, height_};
  FreeArea area{padding_.left, padding_.top, width_ - padding_.right, height_ - padding_.bottom};
  // Handles, because a resize handler run by the layout may free a sibling.
  std::vector<Ref<Control>> aligned;
  for (Object* child : children()) {
    auto* control = dynamic_cast<Control*>(child);
    // Children left at Align::None are not touched here; an arranging container may still place
    // them in arrangeChildren.
    if (control != nullptr && control->visible() && control->align() != Align::None) {
      aligned.emplace_back(control);
    }
  }
  // Docked controls take their side first, in list order; the rest share what is left.
  const Align dockOrder[] = {Align::Top, Align::Bottom, Align::Left, Align::Right};
  // Each mode is one pass over the list, so all Top children are placed before any Bottom one. A
  // Left child listed before a Top child still starts below the Top child.
  for (Align mode : dockOrder) {
    for (const Ref<Control>& control : aligned) {
      // align() is read again in each pass, so a mode changed by a handler during an earlier
      // placement is honoured.
      if (control && control->align() == mode) placeChild(*control.get(), area, whole);
    }
  }
  for (const Ref<Control>& control : aligned) {
    // Non-docked children all share the area left after every dock, because none of them shrinks
    // it.
    if (control && !isDocked(control->align())) placeChild(*control.get(), area, whole);
  }
  // Runs while aligning_ is still set, so size changes it makes to children do not start another
  // pass.
  arrangeChildren();
  aligning_ = false;
}

// --- transforms -----------------------------------------------------------------------------

Matrix Control::localMatrix() const {
  // The pivot is a fraction of the scaled size: width 100, scaleX 2 and centre 0.5 give cx = 100.
  // The chain scales from the top-left, moves the pivot to the origin, rotates, then moves it back
  // and adds the position.
  const float cx = rotationCenter.x * width_ * scaleX_;
  const float cy = rotationCenter.y * height_ * scaleY_;
  return Matrix::scaling(scaleX_, scaleY_)
      .then(Matrix::translation(-cx, -cy))
      .then(Matrix::rotation(rotationAngle_))
      .then(Matrix::translation(cx + x_, cy + y_));
}

Matrix Control::absoluteMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor's local matrix is applied after the ones below it, up to the topmost control.
  for (const Control* p = parentControl(this); p != nullptr; p = parentControl(p)) {
    m = m.then(p->localMatrix());
  }
  return m;
}

float Control::absoluteOpacity() const {
  // Opacities multiply: a control at 0.5 inside a parent at 0.5 draws at 0.25.
  float product = opacity_;
  for (const Control* p = parentControl(this); p != nullptr; p = parentControl(p)) {
    product *= p->opacity();
  }
  return product;
}

bool Control::absoluteVisible() const {
  // Starts with this control, so its own flag counts as well.
  for (const Control* c = this; c != nullptr; c = parentControl(c)) {
    if (!c->visible()) return false;
  }
  return true;
}

PointF Control::localToAbsolute(PointF p) const {
  return absoluteMatrix().map(p);
}

PointF Control::absoluteToLocal(PointF p) const {
  // The matrix is rebuilt and inverted on every call.
  return absoluteMatrix().inverted().map(p);
}

Control* Control::findControlAt(PointF absolute) {
  // An invisible control hides its whole subtree from hit testing.
  if (!visible_) return nullptr;
  const auto& list = children();
  // Children are searched last to first, so the last child is treated as topmost. They are
  // searched even when this control's hitTest is false, so such a control still passes hits
  // through to its children.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto* control = dynamic_cast<Control*>(*it);
    if (control == nullptr) continue;
    if (Control* found = control->findControlAt(absolute)) return found;
  }
  if (!hitTest) return nullptr;
  // A control scaled to nothing covers no point.
  const Matrix m = absoluteMatrix();
  if (m.m11 * m.m22 - m.m12 * m.m21 == 0) return nullptr;
  // The point is mapped back into local units and tested against 0,0 to width,height.
  return boundsRect().contains(m.inverted().map(absolute)) ? this : nullptr;
}

// --- pointer state and events ---------------------------------------------------------------

void Control::setMouseOver(bool over) {
  mouseOver_ = over;
  for (Object* child : children()) {
    auto* effect = dynamic_cast<Effect*>(child);
    // Only direct Effect children set to follow the pointer are switched, on while over and off
    // when not.
    if (effect != nullptr && effect->triggerOnMouseOver) effect->enabled = over;
  }
}

void Control::click() {
  onClick(this);
}

// --- focus and keyboard ---------------------------------------------------------------------

void Control::setFocus() {
  // A control outside a form cannot take the focus; the call does nothing.
  if (Form* form = formOf(this)) form->setFocused(this);
}

bool Control::isFocused() const {
  // formOf takes a non-const pointer; the cast only serves that lookup.
  const Form* form = formOf(const_cast<Control*>(this));
  return form != nullptr && form->focused() == this;
}

// Default hooks do nothing: keys, typed text and focus changes are ignored, and the wheel passes
// to the parent.
void Control::keyDownDefault(std::uint16_t&, char32_t&, ShiftState) {}

void Control::typeText(std::string_view) {}

bool Control::mouseWheel(float) {
  return false;
}

void Control::focusChanged(bool) {}

void Control::park() {
  // Hiding also makes a parent that places this control lay out again.
  setVisible(false);
}

// --- animated properties --------------------------------------------------------------------

std::optional<float> Control::property(std::string_view path) const {
  // Each property answers to both of its names; names not listed here go to Object.
  if (sameName(path, "Position.X") || sameName(path, "X")) return x_;
  if (sameName(path, "Position.Y") || sameName(path, "Y")) return y_;
  if (sameName(path, "Width") || sameName(path, "Size.Width")) return width_;
  if (sameName(path, "Height") || sameName(path, "Size.Height")) return height_;
  if (sameName(path, "Opacity")) return opacity_;
  if (sameName(path, "RotationAngle")) return rotationAngle_;
  if (sameName(path, "Scale.X")) return scaleX_;
  if (sameName(path, "Scale.Y")) return scaleY_;
  return Object::property(path);
}

bool Control::setProperty(std::string_view path, float value) {
  // Returns true when a name here was set; otherwise Object decides. Values go through the
  // setters, so clamping and re-layout apply.
  if (sameName(path, "Position.X") || sameName(path, "X")) {
    setX(value);
  } else if (sameName(path, "Position.Y") || sameName(path, "Y")) {
    setY(value);
  } else if (sameName(path, "Width") || sameName(path, "Size.Width")) {
    setWidth(value);
  } else if (sameName(path, "Height") || sameName(path, "Size.Height")) {
    setHeight(value);
  } else if (sameName(path, "Opacity")) {
    setOpacity(value);
  } else if (sameName(path, "RotationAngle")) {
    setRotationAngle(value);
  } else if (sameName(path, "Scale.X")) {
    // The other axis keeps its current scale.
    setScale(value, scaleY_);
  } else if (sameName(path, "Scale.Y")) {
    setScale(scaleX_, value);
  } else {
    return Object::setProperty(path, value);
  }
  return true;
}

}  // namespace platform
