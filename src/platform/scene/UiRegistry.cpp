/*
 * Converts JSON values into typed setter calls, and keeps the tables the loader consults: classes
 * by name, property setters and event slots grouped by C++ type, and an owner's handlers by name.
 * The ui* helpers check a value's shape and throw a UiValueError that says what was expected; the
 * loader turns it into a full message. instance() builds the single class registry on first use by
 * running each register function once, in a fixed order. That order matters, because groups
 * created later are searched first for a property or event name. Each HandlerRegistry entry
 * records its signature as a type_index, and whether any event was bound to it.
 */
#include "platform/scene/UiRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>

#include "platform/core/Resources.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Control.h"
#include "platform/scene/EditBoxes.h"
#include "platform/scene/Effects.h"
#include "platform/scene/FlowLayout.h"
#include "platform/scene/Form.h"
#include "platform/scene/Gamepad.h"
#include "platform/scene/GradientAnimation.h"
#include "platform/scene/ListBoxes.h"
#include "platform/scene/Media.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/Timer.h"
#include "platform/scene/UiLoader.h"
#include "platform/scene/Viewport3D.h"
#include "platform/scene/Widgets.h"

namespace platform {

// ---------------------------------------------------------------------------------------------
// Names and values

std::string readableTypeName(std::type_index type) {
  int status = 0;
  // Demangles through the Itanium C++ ABI call. When status is not 0, the raw type.name() is kept;
  // std::free on a null pointer does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
  std::free(demangled);
  const std::string prefix = "platform::";
  // Each pass searches again from the start, so every "platform::" is removed, including inside
  // template arguments: "std::function<void (platform::Object*)>" becomes "std::function<void
  // (Object*)>".
  for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) {
    name.erase(at, prefix.size());
  }
  return name;
}

float uiFloat(const UiValue& value) {
  // Whole numbers are accepted too, and the value is narrowed to float: 3 and 3.0 both give 3.0f.
  if (!value.is_number()) throw UiValueError("a number");
  return value.get<float>();
}

std::int64_t uiInt64(const UiValue& value) {
  // Only values held as integers pass, so 2.5 is rejected.
  if (!value.is_number_integer()) throw UiValueError("a whole number");
  return value.get<std::int64_t>();
}

int uiInt(const UiValue& value) {
  std::int64_t number = uiInt64(value);
  // 3000000000 passes uiInt64 but is above 2147483647, so it is rejected here and never reaches
  // the cast.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw UiValueError("a whole number within 32 bits");
  }
  return static_cast<int>(number);
}

bool uiBool(const UiValue& value) {
  if (!value.is_boolean()) throw UiValueError("true or false");
  return value.get<bool>();
}

std::string uiString(const UiValue& value) {
  if (!value.is_string()) throw UiValueError("a text");
  return value.get<std::string>();
}

namespace {

bool isHexDigits(std::string_view digits) {
  // An empty string passes this test; uiColor checks the length before relying on it.
  for (char c : digits) {
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

std::vector<float> uiFloats(const UiValue& value, std::size_t count, const std::string& shape) {
  // Needs exactly count items, all numbers. For a point, [1, 2, 3] fails with the same shape
  // message as [1, "2"].
  if (!value.is_array() || value.size() != count) throw UiValueError(shape);
  std::vector<float> numbers;
  for (const auto& item : value) {
    if (!item.is_number()) throw UiValueError(shape);
    numbers.push_back(item.get<float>());
  }
  return numbers;
}

}  // namespace

AlphaColor uiColor(const UiValue& value) {
  const std::string expected = "a colour \"#AARRGGBB\" or \"#RRGGBB\"";
  if (!value.is_string()) throw UiValueError(expected);
  const auto& text = value.get_ref<const std::string&>();
  // Skips the '#'. The empty case uses substr(0) because substr(1) on an empty view throws
  // std::out_of_range.
  std::string_view digits = std::string_view(text).substr(text.empty() ? 0 : 1);
  // Accepted forms are '#' followed by exactly 6 or 8 hex digits; "#12345" and "FF0000" fail.
  if (text.empty() || text[0] != '#' || (digits.size() != 8 && digits.size() != 6) ||
      !isHexDigits(digits)) {
    throw UiValueError(expected);
  }
  // Eight hex digits fit in 32 bits, so strtoul cannot run past the range here. The digits are
  // copied into a std::string because strtoul needs a terminated string.
  auto color = static_cast<AlphaColor>(std::strtoul(std::string(digits).c_str(), nullptr, 16));
  // Six digits get full opacity: "#336699" gives 0x336699 | 0xFF000000 = 0xFF336699. Eight digits
  // are taken as written, alpha first.
  return digits.size() == 6 ? (color | 0xFF000000u) : color;
}

PointF uiPoint(const UiValue& value) {
  auto numbers = uiFloats(value, 2, "[x, y]");
  // The first number is x and the second is y.
  return {numbers[0], numbers[1]};
}

Bounds uiBounds(const UiValue& value) {
  auto numbers = uiFloats(value, 4, "[left, top, right, bottom]");
  // Numbers map in the order left, top, right, bottom.
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Bitmap uiPicture(const UiValue& value) {
  const std::string prefix = "res:";
  if (!value.is_string()) throw UiValueError("\"res:<picture>\"");
  const auto& text = value.get_ref<const std::string&>();
  // rfind(prefix, 0) is 0 only when the text starts with "res:". "res:" alone has no picture name
  // and is rejected, while "res:hero" opens the resource "hero".
  if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) {
    throw UiValueError("\"res:<picture>\"");
  }
  const std::string name = text.substr(prefix.size());
  // The name without its prefix goes both to openResource and to Bitmap::fromResource.
  return Bitmap::fromResource(openResource(name), name);
}

// ---------------------------------------------------------------------------------------------
// Handler registry

void HandlerRegistry::addEntry(const std::string& name, std::type_index signature,
                               std::any function) {
  // An empty name is refused before anything is inserted.
  if (name.empty()) throw UiLoadError("A handler needs a name");
  // try_emplace never overwrites, so the first registration of a name stays and the second one
  // throws.
  bool added = entries_.try_emplace(name, Entry{signature, std::move(function)}).second;
  if (!added) throw UiLoadError("Handler " + name + " is registered twice");
}

const HandlerRegistry::Entry* HandlerRegistry::find(std::string_view name) const {
  auto found = entries_.find(name);
  // Returns a pointer into the map, or nullptr for an unknown name.
  return found == entries_.end() ? nullptr : &found->second;
}

void HandlerRegistry::markUsed(std::string_view name) {
  auto found = entries_.find(name);
  // Unknown names are ignored; bindEvent only marks a name it has just found.
  if (found != entries_.end()) found->second.used = true;
}

std::vector<std::string> HandlerRegistry::unusedHandlers() const {
  std::vector<std::string> unused;
  // Collects every entry that no bindEvent call marked, whatever its signature.
  for (const auto& [name, entry] : entries_) {
    if (!entry.used) unused.push_back(name);
  }
  return unused;
}

// ---------------------------------------------------------------------------------------------
// Class registry

void UiClassRegistry::addClass(std::string name, std::type_index type,
                               std::function<Object*(Object*)> create, bool frame) {
  // A name that is already registered is replaced in place and keeps its position; the new type,
  // factory and frame flag win. Lookup is a linear walk of the vector.
  for (auto& info : classes_) {
    if (info.name == name) {
      info = ClassInfo{std::move(name), type, std::move(create), frame};
      return;
    }
  }
  classes_.push_back(ClassInfo{std::move(name), type, std::move(create), frame});
}

UiClassRegistry::Group& UiClassRegistry::group(std::type_index type,
                                               bool (*applies)(const Object&)) {
  // One group per C++ type: a second call for the same type returns the existing group and ignores
  // the applies passed this time.
  for (auto& existing : groups_) {
    if (existing->type == type) return *existing;
  }
  // Groups are held through unique_ptr, so the returned reference stays valid when the vector
  // grows. The order of first creation is what findProperty and findEvent walk backwards.
  groups_.push_back(std::make_unique<Group>(Group{type, applies, {}, {}}));
  return *groups_.back();
}

const UiClassRegistry::ClassInfo* UiClassRegistry::findClass(std::string_view name) const {
  for (const auto& info : classes_) {
    // Names are unique, because addClass replaces a duplicate, so the first match is the only one.
    if (info.name == name) return &info;
  }
  return nullptr;
}

// Unregistered classes (the game's forms) go by their C++ name without namespaces.
std::string UiClassRegistry::className(std::type_index type) const {
  for (const auto& info : classes_) {
    // A registered type gives its registered name; if the type was registered under two names, the
    // first in registration order is used.
    if (info.type == type) return info.name;
  }
  std::string name = readableTypeName(type);
  // Otherwise the result is the demangled name after its last "::": game::TfMain gives TfMain.
  auto last = name.rfind("::");
  return last == std::string::npos ? name : name.substr(last + 2);
}

std::string UiClassRegistry::className(const Object& object) const {
  return className(typeid(object));
}

// Tables registered later (subclasses, game classes) are searched first.
const UiPropertySetter* UiClassRegistry::findProperty(const Object& object,
                                                      std::string_view name) const {
  // Walks the groups newest first and skips any whose applies rejects the object. The first group
  // holding the name wins, so a newer group's setter hides an older one for objects that both
  // groups apply to.
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    const auto& g = *it;
    if (!g->applies(object)) continue;
    auto found = g->setters.find(name);
    if (found != g->setters.end()) return &found->second;
  }
  return nullptr;
}

const UiEventSlot* UiClassRegistry::findEvent(const Object& object, std::string_view name) const {
  // The same search as findProperty, over the event tables. Two groups can register one name, as
  // Form and Frame do with "OnResize"; the newest group that applies to the object decides.
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    const auto& g = *it;
    if (!g->applies(object)) continue;
    auto found = g->events.find(name);
    if (found != g->events.end()) return &found->second;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The platform's scene classes

namespace {

void registerObjectProperties(UiClassRegistry& r) {
  // Tag needs a whole number, while TagFloat takes any number.
  r.property<Object>("Tag", [](Object& o, const UiValue& v) { o.tag = uiInt64(v); });
  r.property<Object>("TagFloat", [](Object& o, const UiValue& v) { o.tagFloat = uiFloat(v); });
  r.property<Object>("TagString", [](Object& o, const UiValue& v) { o.tagString = uiString(v); });
}

// These names are passed to uiEnum, which applyFontStyle treats as returning a name's position in
// its list, so reordering the list changes what each name selects.
const std::vector<std::string_view> kAlignNames = {
    "None",     "Top",    "Bottom",     "Left",       "Right",      "Client",
    "Contents", "Center", "VertCenter", "HorzCenter", "Horizontal", "Vertical"};

void registerControlGeometry(UiClassRegistry& r) {
  // Position and Size take [x, y] and set both values in one call; Position.X and Position.Y each
  // set one coordinate.
  r.property<Control>("Position", [](Control& c, const UiValue& v) {
    PointF p = uiPoint(v);
    c.setPosition(p.x, p.y);
  });
  r.property<Control>("Position.X", [](Control& c, const UiValue& v) { c.setX(uiFloat(v)); });
  r.property<Control>("Position.Y", [](Control& c, const UiValue& v) { c.setY(uiFloat(v)); });
  r.property<Control>("Size", [](Control& c, const UiValue& v) {
    PointF s = uiPoint(v);
    c.setSize(s.x, s.y);
  });
  r.property<Control>("Width", [](Control& c, const UiValue& v) { c.setWidth(uiFloat(v)); });
  r.property<Control>("Height", [](Control& c, const UiValue& v) { c.setHeight(uiFloat(v)); });
  r.property<Control>(
      "Align", [](Control& c, const UiValue& v) { c.setAlign(uiEnum<Align>(v, kAlignNames)); });
  r.property<Control>("Margins", [](Control& c, const UiValue& v) { c.setMargins(uiBounds(v)); });
  r.property<Control>("Padding", [](Control& c, const UiValue& v) { c.setPadding(uiBounds(v)); });
  r.property<Control>("RotationAngle",
                      [](Control& c, const UiValue& v) { c.setRotationAngle(uiFloat(v)); });
  // Assigned directly to the field, unlike the other geometry properties, which go through
  // setters.
  r.property<Control>("RotationCenter",
                      [](Control& c, const UiValue& v) { c.rotationCenter = uiPoint(v); });
  r.property<Control>("Scale", [](Control& c, const UiValue& v) {
    PointF s = uiPoint(v);
    c.setScale(s.x, s.y);
  });
  // Scale.X keeps the current y scale and Scale.Y keeps the current x scale, so {"Scale.X": 2} on
  // a control at [1, 0.5] gives [2, 0.5].
  r.property<Control>("Scale.X",
                      [](Control& c, const UiValue& v) { c.setScale(uiFloat(v), c.scaleY()); });
  r.property<Control>("Scale.Y",
                      [](Control& c, const UiValue& v) { c.setScale(c.scaleX(), uiFloat(v)); });
}

void registerControlLook(UiClassRegistry& r) {
  // Visible and Opacity go through setters; HitTest, Hint, ShowHint and CanFocus are stored in
  // plain fields.
  r.property<Control>("Visible", [](Control& c, const UiValue& v) { c.setVisible(uiBool(v)); });
  r.property<Control>("Opacity", [](Control& c, const UiValue& v) { c.setOpacity(uiFloat(v)); });
  r.property<Control>("HitTest", [](Control& c, const UiValue& v) { c.hitTest = uiBool(v); });
  r.property<Control>("Hint", [](Control& c, const UiValue& v) { c.hint = uiString(v); });
  r.property<Control>("ShowHint", [](Control& c, const UiValue& v) { c.showHint = uiBool(v); });
  r.property<Control>("CanFocus", [](Control& c, const UiValue& v) { c.canFocus = uiBool(v); });
}

void registerControlEvents(UiClassRegistry& r) {
  // Each name is tied to the Event member it binds, and bindEvent checks a handler's signature
  // against the slot made from that member.
  r.event("OnClick", &Control::onClick);
  r.event("OnResized", &Control::onResized);
  r.event("OnMouseEnter", &Control::onMouseEnter);
  r.event("OnMouseLeave", &Control::onMouseLeave);
  r.event("OnMouseDown", &Control::onMouseDown);
  r.event("OnMouseUp", &Control::onMouseUp);
  r.event("OnMouseMove", &Control::onMouseMove);
  r.event("OnPaint", &Control::onPaint);
  r.event("OnKeyDown", &Control::onKeyDown);
  r.event("OnKeyUp", &Control::onKeyUp);
}

// Fill.Kind and Stroke.Kind share these names through uiEnum.
const std::vector<std::string_view> kBrushKindNames = {"None", "Solid", "Gradient", "Bitmap"};
const std::vector<std::string_view> kGradientStyleNames = {"Linear", "Radial"};

// The gradient members shared by fills and strokes ("Fill.Gradient.StartColor"...).
template <class T>
void registerGradient(UiClassRegistry& r, const std::string& prefix, Gradient& (*gradientOf)(T&)) {
  // Each lambda captures gradientOf, so one function serves fills and strokes: prefix
  // "Stroke.Gradient" gives "Stroke.Gradient.Style", and the setter reaches s.stroke.gradient.
  r.property<T>(prefix + ".Style", [gradientOf](T& s, const UiValue& v) {
    gradientOf(s).style = uiEnum<GradientStyle>(v, kGradientStyleNames);
  });
  r.property<T>(prefix + ".StartColor",
                [gradientOf](T& s, const UiValue& v) { gradientOf(s).start.color = uiColor(v); });
  r.property<T>(prefix + ".StopColor",
                [gradientOf](T& s, const UiValue& v) { gradientOf(s).stop.color = uiColor(v); });
  r.property<T>(prefix + ".StartPoint",
                [gradientOf](T& s, const UiValue& v) { gradientOf(s).startPoint = uiPoint(v); });
  r.property<T>(prefix + ".StopPoint",
                [gradientOf](T& s, const UiValue& v) { gradientOf(s).stopPoint = uiPoint(v); });
}

template <class T>
void registerFill(UiClassRegistry& r) {
  r.property<T>("Fill.Kind", [](T& s, const UiValue& v) {
    s.fill.kind = uiEnum<BrushKind>(v, kBrushKindNames);
  });
  r.property<T>("Fill.Color", [](T& s, const UiValue& v) { s.fill.color = uiColor(v); });
  r.property<T>("Fill.Bitmap", [](T& s, const UiValue& v) { s.fill.bitmap = uiPicture(v); });
  // The WrapMode names are listed inline; their order is what uiEnum works from.
  r.property<T>("Fill.Bitmap.WrapMode", [](T& s, const UiValue& v) {
    s.fill.bitmapWrap = uiEnum<BitmapWrapMode>(v, {"Tile", "TileOriginal", "TileStretch"});
  });
  // The capture-less lambda converts to the Gradient& (*)(T&) parameter because T is given
  // explicitly.
  registerGradient<T>(r, "Fill.Gradient", [](T& s) -> Gradient& { return s.fill.gradient; });
}

template <class T>
void registerStroke(UiClassRegistry& r) {
  r.property<T>("Stroke.Kind", [](T& s, const UiValue& v) {
    s.stroke.kind = uiEnum<BrushKind>(v, kBrushKindNames);
  });
  r.property<T>("Stroke.Color", [](T& s, const UiValue& v) { s.stroke.color = uiColor(v); });
  // Stroke.Thickness accepts any number, narrowed to float.
  r.property<T>("Stroke.Thickness",
                [](T& s, const UiValue& v) { s.stroke.thickness = uiFloat(v); });
  registerGradient<T>(r, "Stroke.Gradient", [](T& s) -> Gradient& { return s.stroke.gradient; });
}

// The look of a shape, shared by rectangles and buttons: fill, stroke and corner radii.
template <class T>
void registerShapeLook(UiClassRegistry& r) {
  // Fill, stroke and corner radii together; the callers apply them to Rectangle and Button.
  registerFill<T>(r);
  registerStroke<T>(r);
  r.property<T>("XRadius", [](T& s, const UiValue& v) { s.xRadius = uiFloat(v); });
  r.property<T>("YRadius", [](T& s, const UiValue& v) { s.yRadius = uiFloat(v); });
}

void registerShapes(UiClassRegistry& r) {
  r.registerClass<Layout>("TLayout");
  r.registerClass<Image>("TImage");
  r.registerClass<Rectangle>("TRectangle");
  r.registerClass<RoundRect>("TRoundRect");
  r.registerClass<CalloutRectangle>("TCalloutRectangle");
  // Bitmap goes through setBitmap and needs a value such as "res:player".
  r.property<Image>("Bitmap", [](Image& i, const UiValue& v) { i.setBitmap(uiPicture(v)); });
  r.property<Image>("WrapMode", [](Image& i, const UiValue& v) {
    i.wrapMode = uiEnum<ImageWrapMode>(v, {"Fit", "Stretch", "Original", "Tile"});
  });
  // RoundRect and CalloutRectangle get no shape-look call of their own here.
  registerShapeLook<Rectangle>(r);
  r.property<CalloutRectangle>(
      "CalloutLength", [](CalloutRectangle& s, const UiValue& v) { s.calloutLength = uiFloat(v); });
  r.property<CalloutRectangle>(
      "CalloutWidth", [](CalloutRectangle& s, const UiValue& v) { s.calloutWidth = uiFloat(v); });
}

// Interpolation names for uiEnum; their order is what uiEnum works from.
const std::vector<std::string_view> kInterpolationNames = {
    "Linear",      "Quadratic", "Cubic",   "Quartic", "Quintic", "Sinusoidal",
    "Exponential", "Circular",  "Elastic", "Back",    "Bounce"};

void registerAnimationTiming(UiClassRegistry& r) {
  // Duration and Delay take any number, narrowed to float.
  r.property<Animation>("Duration",
                        [](Animation& a, const UiValue& v) { a.duration = uiFloat(v); });
  r.property<Animation>("Delay", [](Animation& a, const UiValue& v) { a.delay = uiFloat(v); });
  r.property<Animation>("Loop", [](Animation& a, const UiValue& v) { a.loop = uiBool(v); });
  r.property<Animation>("AutoReverse",
                        [](Animation& a, const UiValue& v) { a.autoReverse = uiBool(v); });
  r.property<Animation>("Inverse", [](Animation& a, const UiValue& v) { a.inverse = uiBool(v); });
  r.property<Animation>("Interpolation", [](Animation& a, const UiValue& v) {
    a.interpolation = uiEnum<Interpolation>(v, kInterpolationNames);
  });
  r.property<Animation>("AnimationType", [](Animation& a, const UiValue& v) {
    a.animationType = uiEnum<AnimationType>(v, {"In", "Out", "InOut"});
  });
  // A definition's animation starts once the whole definition is loaded.
  r.property<Animation>("Enabled", [](Animation& a, const UiValue& v) {
    // True defers through startWhenLoaded, so during a load the animation starts only after the
    // outermost load ends; false disables it at once. applyProps applies Enabled after every other
    // property of the node, so the timing values are set by then.
    if (uiBool(v)) {
      startWhenLoaded(a);
    } else {
      a.setEnabled(false);
    }
  });
  // OnProcess and OnFinish are registered once for Animation, so every animation class defined
  // here reaches them through the group that applies.
  r.event("OnProcess", &Animation::onProcess);
  r.event("OnFinish", &Animation::onFinish);
}

std::vector<PointF> uiPath(const UiValue& value) {
  // An empty list gives an empty path, and each point must be [x, y].
  if (!value.is_array()) throw UiValueError("a list of points [[x, y], ...]");
  std::vector<PointF> points;
  for (const auto& point : value) points.push_back(uiPoint(point));
  return points;
}

void registerAnimations(UiClassRegistry& r) {
  r.registerClass<FloatAnimation>("TFloatAnimation");
  r.registerClass<BitmapListAnimation>("TBitmapListAnimation");
  r.registerClass<PathAnimation>("TPathAnimation");
  registerAnimationTiming(r);
  r.property<FloatAnimation>(
      "PropertyName", [](FloatAnimation& a, const UiValue& v) { a.propertyName = uiString(v); });
  r.property<FloatAnimation>(
      "StartValue", [](FloatAnimation& a, const UiValue& v) { a.startValue = uiFloat(v); });
  r.property<FloatAnimation>("StopValue",
                             [](FloatAnimation& a, const UiValue& v) { a.stopValue = uiFloat(v); });
  r.property<FloatAnimation>("StartFromCurrent", [](FloatAnimation& a, const UiValue& v) {
    a.startFromCurrent = uiBool(v);
  });
  r.property<BitmapListAnimation>("AnimationBitmap", [](BitmapListAnimation& a, const UiValue& v) {
    a.animationBitmap = uiPicture(v);
  });
  r.property<BitmapListAnimation>("AnimationCount", [](BitmapListAnimation& a, const UiValue& v) {
    a.animationCount = uiInt(v);
  });
  r.property<BitmapListAnimation>(
      "AnimationRowCount",
      [](BitmapListAnimation& a, const UiValue& v) { a.animationRowCount = uiInt(v); });
  r.property<PathAnimation>("Path",
                            [](PathAnimation& a, const UiValue& v) { a.points = uiPath(v); });
}

// "Trigger": "IsMouseOver=true" makes the effect follow the pointer over its parent.
bool uiMouseOverTrigger(const UiValue& value) {
  std::string text = uiString(value);
  // Only these two exact texts are accepted; "IsMouseOver=false" throws.
  if (text == "IsMouseOver=true") return true;
  if (text.empty()) return false;
  throw UiValueError("\"IsMouseOver=true\" or \"\"");
}

void registerEffectBase(UiClassRegistry& r) {
  // An effect's Enabled is a plain field and is not deferred the way an animation's is.
  r.property<Effect>("Enabled", [](Effect& e, const UiValue& v) { e.enabled = uiBool(v); });
  r.property<Effect>(
      "Trigger", [](Effect& e, const UiValue& v) { e.triggerOnMouseOver = uiMouseOverTrigger(v); });
}

template <class G>
void registerGlow(UiClassRegistry& r) {
  // Registered once per glow class, for InnerGlowEffect and GlowEffect separately.
  r.property<G>("GlowColor", [](G& e, const UiValue& v) { e.glowColor = uiColor(v); });
  r.property<G>("Softness", [](G& e, const UiValue& v) { e.softness = uiFloat(v); });
  r.property<G>("Opacity", [](G& e, const UiValue& v) { e.opacity = uiFloat(v); });
}

void registerEffects(UiClassRegistry& r) {
  r.registerClass<InnerGlowEffect>("TInnerGlowEffect");
  r.registerClass<GlowEffect>("TGlowEffect");
  r.registerClass<FillRGBEffect>("TFillRGBEffect");
  r.registerClass<MonochromeEffect>("TMonochromeEffect");
  r.registerClass<PixelateEffect>("TPixelateEffect");
  r.registerClass<RippleEffect>("TRippleEffect");
  r.registerClass<DissolveTransitionEffect>("TDissolveTransitionEffect");
  // Enabled and Trigger are registered once for Effect rather than for each effect class.
  registerEffectBase(r);
  registerGlow<InnerGlowEffect>(r);
  registerGlow<GlowEffect>(r);
  r.property<FillRGBEffect>("Color",
                            [](FillRGBEffect& e, const UiValue& v) { e.color = uiColor(v); });
  r.property<PixelateEffect>(
      "BlockCount", [](PixelateEffect& e, const UiValue& v) { e.blockCount = uiFloat(v); });
  r.property<RippleEffect>("Amplitude",
                           [](RippleEffect& e, const UiValue& v) { e.amplitude = uiFloat(v); });
  r.property<RippleEffect>("AspectRatio",
                           [](RippleEffect& e, const UiValue& v) { e.aspectRatio = uiFloat(v); });
  r.property<RippleEffect>("Frequency",
                           [](RippleEffect& e, const UiValue& v) { e.frequency = uiFloat(v); });
  r.property<RippleEffect>("Phase",
                           [](RippleEffect& e, const UiValue& v) { e.phase = uiFloat(v); });
  r.property<DissolveTransitionEffect>(
      "Progress", [](DissolveTransitionEffect& e, const UiValue& v) { e.progress = uiFloat(v); });
  // RandomSeed takes any number, narrowed to float.
  r.property<DissolveTransitionEffect>(
      "RandomSeed",
      [](DissolveTransitionEffect& e, const UiValue& v) { e.randomSeed = uiFloat(v); });
  // Target takes a "res:<name>" picture.
  r.property<DissolveTransitionEffect>(
      "Target", [](DissolveTransitionEffect& e, const UiValue& v) { e.target = uiPicture(v); });
}

// Shared by HorzAlign and VertAlign.
const std::vector<std::string_view> kTextAlignNames = {"Center", "Leading", "Trailing"};

// "TextSettings.Font.Style": a list of "Bold" and "StrikeOut".
void applyFontStyle(TextSettings& settings, const UiValue& value) {
  const std::string expected = "a list of \"Bold\" and \"StrikeOut\"";
  // The type is checked before the flags are reset, so a value that is not a list leaves them as
  // they were.
  if (!value.is_array()) throw UiValueError(expected);
  // Both flags are cleared first, so the list replaces the style: [] clears both, and
  // ["StrikeOut"] gives bold false and strikeOut true.
  settings.bold = false;
  settings.strikeOut = false;
  for (const auto& item : value) {
    // Position 0 in the list is Bold, and the only other accepted name is StrikeOut. A repeated
    // name sets the same flag again.
    bool* flag =
        uiEnum<int>(item, {"Bold", "StrikeOut"}) == 0 ? &settings.bold : &settings.strikeOut;
    *flag = true;
  }
}

// Text and text settings, shared by labels and buttons.
template <class T>
void registerText(UiClassRegistry& r) {
  // Text goes through setText; the TextSettings properties write fields of textSettings directly.
  r.property<T>("Text", [](T& c, const UiValue& v) { c.setText(uiString(v)); });
  r.property<T>("TextSettings.Font.Family",
                [](T& c, const UiValue& v) { c.textSettings.family = uiString(v); });
  r.property<T>("TextSettings.Font.Size",
                [](T& c, const UiValue& v) { c.textSettings.size = uiFloat(v); });
  r.property<T>("TextSettings.Font.Style",
                [](T& c, const UiValue& v) { applyFontStyle(c.textSettings, v); });
  r.property<T>("TextSettings.FontColor",
                [](T& c, const UiValue& v) { c.textSettings.fontColor = uiColor(v); });
  r.property<T>("TextSettings.HorzAlign", [](T& c, const UiValue& v) {
    c.textSettings.horzAlign = uiEnum<TextAlign>(v, kTextAlignNames);
  });
  r.property<T>("TextSettings.VertAlign", [](T& c, const UiValue& v) {
    c.textSettings.vertAlign = uiEnum<TextAlign>(v, kTextAlignNames);
  });
  r.property<T>("TextSettings.WordWrap",
                [](T& c, const UiValue& v) { c.textSettings.wordWrap = uiBool(v); });
}

void registerTextControls(UiClassRegistry& r) {
  // Button gets the text settings and the full shape look, while Label gets the text settings
  // only.
  r.registerClass<Label>("TLabel");
  r.registerClass<Button>("TButton");
  registerText<Label>(r);
  registerText<Button>(r);
  registerShapeLook<Button>(r);
}

std::vector<std::string> uiStrings(const UiValue& value) {
  // Every item must be a text; an empty list gives an empty vector.
  if (!value.is_array()) throw UiValueError("a list of texts");
  std::vector<std::string> texts;
  for (const auto& item : value) texts.push_back(uiString(item));
  return texts;
}

// Fill and stroke of boxes without corner radii (edits, lists, combo boxes).
template <class T>
void registerBoxLook(UiClassRegistry& r) {
  // Like registerShapeLook without XRadius and YRadius.
  registerFill<T>(r);
  registerStroke<T>(r);
}

void registerEditBoxes(UiClassRegistry& r) {
  r.registerClass<Edit>("TEdit");
  r.registerClass<NumberBox>("TNumberBox");
  registerText<Edit>(r);
  registerBoxLook<Edit>(r);
  r.property<Edit>("CharCase", [](Edit& e, const UiValue& v) {
    e.setCharCase(uiEnum<CharCase>(v, {"Normal", "UpperCase", "LowerCase"}));
  });
  // OnChange is registered for Edit here and for ComboBox below; the group that applies to the
  // object decides which slot is bound.
  r.event("OnChange", &Edit::onChange);
  // Min and Max come before Value in a definition: the value is clamped as it is set.
  r.property<NumberBox>("Min", [](NumberBox& n, const UiValue& v) { n.setMin(uiFloat(v)); });
  r.property<NumberBox>("Max", [](NumberBox& n, const UiValue& v) { n.setMax(uiFloat(v)); });
  r.property<NumberBox>("Value", [](NumberBox& n, const UiValue& v) { n.setValue(uiFloat(v)); });
  // DecimalDigits needs a whole number within 32 bits.
  r.property<NumberBox>("DecimalDigits",
                        [](NumberBox& n, const UiValue& v) { n.setDecimalDigits(uiInt(v)); });
  r.property<NumberBox>("Increment",
                        [](NumberBox& n, const UiValue& v) { n.increment = uiFloat(v); });
}

void registerListBoxes(UiClassRegistry& r) {
  r.registerClass<ListBox>("TListBox");
  r.registerClass<ListBoxItem>("TListBoxItem");
  r.registerClass<ComboBox>("TComboBox");
  r.property<ListBoxItem>("Text", [](ListBoxItem& i, const UiValue& v) { i.setText(uiString(v)); });
  r.property<ListBox>("Items", [](ListBox& l, const UiValue& v) {
    // Items replaces the list. uiStrings runs after clear(), so a rejected value leaves the list
    // empty.
    l.clear();
    for (auto& text : uiStrings(v)) l.addItem(std::move(text));
  });
  // ItemIndex goes through setItemIndex and needs a 32-bit whole number.
  r.property<ListBox>("ItemIndex", [](ListBox& l, const UiValue& v) { l.setItemIndex(uiInt(v)); });
  r.property<ListBox>("ItemHeight",
                      [](ListBox& l, const UiValue& v) { l.itemHeight = uiFloat(v); });
  registerBoxLook<ListBox>(r);
  r.event("OnItemClick", &ListBox::onItemClick);
  // A ComboBox takes the whole list in one setItems call.
  r.property<ComboBox>("Items", [](ComboBox& c, const UiValue& v) { c.setItems(uiStrings(v)); });
  r.property<ComboBox>("ItemIndex",
                       [](ComboBox& c, const UiValue& v) { c.setItemIndex(uiInt(v)); });
  r.property<ComboBox>("ItemHeight",
                       [](ComboBox& c, const UiValue& v) { c.itemHeight = uiFloat(v); });
  r.property<ComboBox>("DropDownCount",
                       [](ComboBox& c, const UiValue& v) { c.dropDownCount = uiInt(v); });
  registerBoxLook<ComboBox>(r);
  r.event("OnChange", &ComboBox::onChange);
}

// The text settings of controls whose text is not set through "Text" alone.
template <class T>
void registerTextSettingsOnly(UiClassRegistry& r) {
  // The font and colour subset of registerText, without Text, alignment or word wrap.
  r.property<T>("TextSettings.Font.Family",
                [](T& c, const UiValue& v) { c.textSettings.family = uiString(v); });
  r.property<T>("TextSettings.Font.Size",
                [](T& c, const UiValue& v) { c.textSettings.size = uiFloat(v); });
  r.property<T>("TextSettings.Font.Style",
                [](T& c, const UiValue& v) { applyFontStyle(c.textSettings, v); });
  r.property<T>("TextSettings.FontColor",
                [](T& c, const UiValue& v) { c.textSettings.fontColor = uiColor(v); });
}

void registerContainers(UiClassRegistry& r) {
  r.registerClass<GroupBox>("TGroupBox");
  registerText<GroupBox>(r);
  // BorderColor uses uiColor's forms, "#RRGGBB" or "#AARRGGBB".
  r.property<GroupBox>("BorderColor",
                       [](GroupBox& g, const UiValue& v) { g.borderColor = uiColor(v); });
  r.registerClass<FlowLayout>("TFlowLayout");
  r.property<FlowLayout>("Justify", [](FlowLayout& f, const UiValue& v) {
    f.setJustify(uiEnum<FlowJustify>(v, {"Left", "Center", "Right"}));
  });
  r.property<FlowLayout>("HorizontalGap", [](FlowLayout& f, const UiValue& v) {
    // Each gap keeps the other gap's current value: HorizontalGap 8 with a vertical gap of 4 calls
    // setGaps(8, 4).
    f.setGaps(uiFloat(v), f.verticalGap());
  });
  r.property<FlowLayout>("VerticalGap", [](FlowLayout& f, const UiValue& v) {
    f.setGaps(f.horizontalGap(), uiFloat(v));
  });
  // These join the ListBox and ComboBox properties registered in registerListBoxes.
  registerTextSettingsOnly<ListBox>(r);
  registerTextSettingsOnly<ComboBox>(r);
}

// "StartValue": ["#FF000000", "#FF000000"]: the gradient's start and stop colours.
GradientColors uiGradientColors(const UiValue& value) {
  const std::string expected = "[start colour, stop colour]";
  // Exactly two colours, each in uiColor's form, such as ["#FF000000", "#FFFFFFFF"].
  if (!value.is_array() || value.size() != 2) throw UiValueError(expected);
  return {uiColor(value[0]), uiColor(value[1])};
}

void registerGradientAnimation(UiClassRegistry& r) {
  r.registerClass<GradientAnimation>("TGradientAnimation");
  r.property<GradientAnimation>("PropertyName", [](GradientAnimation& a, const UiValue& v) {
    // Only "Fill.Gradient" is accepted; any other text throws after it has been stored, and the
    // load then fails.
    a.propertyName = uiString(v);
    if (a.propertyName != "Fill.Gradient") throw UiValueError("\"Fill.Gradient\"");
  });
  r.property<GradientAnimation>("StartValue", [](GradientAnimation& a, const UiValue& v) {
    a.startValue = uiGradientColors(v);
  });
  r.property<GradientAnimation>("StopValue", [](GradientAnimation& a, const UiValue& v) {
    a.stopValue = uiGradientColors(v);
  });
}

void registerObjects3D(UiClassRegistry& r) {
  r.registerClass<Viewport3D>("TViewport3D");
  r.property<Viewport3D>("Color", [](Viewport3D& w, const UiValue& v) { w.color = uiColor(v); });
  r.property<Viewport3D>("CameraDistance",
                         [](Viewport3D& w, const UiValue& v) { w.cameraDistance = uiFloat(v); });
  r.property<Viewport3D>("AngleOfView",
                         [](Viewport3D& w, const UiValue& v) { w.angleOfView = uiFloat(v); });
  r.registerClass<Dummy>("TDummy");
  r.registerClass<Sphere>("TSphere");
  r.registerClass<Light>("TLight");
  r.registerClass<LightMaterialSource>("TLightMaterialSource");
  // Every animatable 3D number ("Position.X", "RotationAngle.Y", "Depth"...) by its own name.
  for (const char* name :
       {"Position.X", "Position.Y", "Position.Z", "RotationAngle.X", "RotationAngle.Y",
        "RotationAngle.Z", "Width", "Height", "Depth", "Opacity"}) {
    // The lambda captures the string literal's pointer, which lives for the whole program, and
    // passes the same name to setProperty: "Depth": 2.5 calls setProperty("Depth", 2.5f).
    r.property<Object3D>(
        name, [name](Object3D& o, const UiValue& v) { o.setProperty(name, uiFloat(v)); });
  }
  // Visible and HitTest are plain fields on every Object3D.
  r.property<Object3D>("Visible", [](Object3D& o, const UiValue& v) { o.visible = uiBool(v); });
  r.property<Object3D>("HitTest", [](Object3D& o, const UiValue& v) { o.hitTest = uiBool(v); });
  // The sphere's subdivision counts need whole numbers within 32 bits.
  r.property<Sphere>("SubdivisionsAxes",
                     [](Sphere& s, const UiValue& v) { s.subdivisionsAxes = uiInt(v); });
  r.property<Sphere>("SubdivisionsHeight",
                     [](Sphere& s, const UiValue& v) { s.subdivisionsHeight = uiInt(v); });
  // MaterialSource is stored as text, so it names the material source rather than holding it.
  r.property<Sphere>("MaterialSource",
                     [](Sphere& s, const UiValue& v) { s.materialSource = uiString(v); });
  r.property<Light>("Color", [](Light& l, const UiValue& v) { l.color = uiColor(v); });
  r.property<Light>("LightType", [](Light& l, const UiValue& v) {
    // Light types for uiEnum, listed inline.
    l.lightType = uiEnum<LightType>(v, {"Directional", "Point", "Spot"});
  });
  r.property<Light>("SpotCutOff", [](Light& l, const UiValue& v) { l.spotCutOff = uiFloat(v); });
  r.property<Light>("SpotExponent",
                    [](Light& l, const UiValue& v) { l.spotExponent = uiFloat(v); });
  using M = LightMaterialSource;
  // The four material colours use uiColor's forms; Shininess takes any number.
  r.property<M>("Diffuse", [](M& m, const UiValue& v) { m.diffuse = uiColor(v); });
  r.property<M>("Ambient", [](M& m, const UiValue& v) { m.ambient = uiColor(v); });
  r.property<M>("Emissive", [](M& m, const UiValue& v) { m.emissive = uiColor(v); });
  r.property<M>("Specular", [](M& m, const UiValue& v) { m.specular = uiColor(v); });
  r.property<M>("Shininess", [](M& m, const UiValue& v) { m.shininess = uiFloat(v); });
}

void registerComponents(UiClassRegistry& r) {
  r.registerClass<Timer>("TTimer");
  // Interval needs a whole number within 32 bits; applyProps applies Enabled after it.
  r.property<Timer>("Interval", [](Timer& t, const UiValue& v) { t.setInterval(uiInt(v)); });
  // Timer's enabled_ defaults to true, so a TTimer runs unless "Enabled": false is given. Unlike
  // an Animation's, this Enabled takes effect at once rather than when the load ends.
  r.property<Timer>("Enabled", [](Timer& t, const UiValue& v) { t.setEnabled(uiBool(v)); });
  r.event("OnTimer", &Timer::onTimer);
  r.registerClass<MediaPlayer>("TMediaPlayer");
  r.registerClass<GamepadManager>("TGamepadManager");
  // The gamepad manager's four events are bound like any other event, by name and exact signature.
  r.event("OnNewGamepadDetected", &GamepadManager::onNewGamepadDetected);
  r.event("OnGamepadLost", &GamepadManager::onGamepadLost);
  r.event("OnButtonDown", &GamepadManager::onButtonDown);
  r.event("OnButtonUp", &GamepadManager::onButtonUp);
  r.registerClass<Gamepad>("TGamepad");
  r.event("OnDirectionPadChange", &Gamepad::onDirectionPadChange);
  r.event("OnLost", &Gamepad::onLost);
}

// The window and embedded screens: their own definitions' roots set these.
void registerFormsAndFrames(UiClassRegistry& r) {
  // ClientWidth keeps the current client height and ClientHeight keeps the current width, each
  // through setClientSize.
  r.property<Form>("ClientWidth", [](Form& f, const UiValue& v) {
    f.setClientSize(uiFloat(v), f.clientHeight());
  });
  r.property<Form>("ClientHeight",
                   [](Form& f, const UiValue& v) { f.setClientSize(f.clientWidth(), uiFloat(v)); });
  r.property<Form>("Caption", [](Form& f, const UiValue& v) { f.setCaption(uiString(v)); });
  // A form's Fill.Color assigns the colour to its fill field directly, apart from the Fill.*
  // tables of shapes.
  r.property<Form>("Fill.Color", [](Form& f, const UiValue& v) { f.fill = uiColor(v); });
  r.property<Form>("FullScreen", [](Form& f, const UiValue& v) { f.setFullScreen(uiBool(v)); });
  r.property<Form>("BorderStyle", [](Form& f, const UiValue& v) {
    f.setBorderStyle(uiEnum<BorderStyle>(v, {"None", "Single", "Sizeable"}));
  });
  r.property<Form>("WindowState", [](Form& f, const UiValue& v) {
    f.setWindowState(uiEnum<WindowState>(v, {"Normal", "Minimized", "Maximized"}));
  });
  r.event("OnVirtualKeyboardShown", &Form::onVirtualKeyboardShown);
  r.event("OnVirtualKeyboardHidden", &Form::onVirtualKeyboardHidden);
  r.event("OnCreate", &Form::onCreate);
  r.event("OnShow", &Form::onShow);
  r.event("OnDestroy", &Form::onDestroy);
  r.event("OnTouch", &Form::onTouch);
  // Form and Frame both register "OnResize". The Frame entry casts &Frame::onResized to a Frame
  // member pointer, so it is registered against Frame rather than the class that declares
  // onResized.
  r.event("OnResize", &Form::onResize);
  // A frame's "OnResize" is its control's resized event.
  r.event("OnResize", static_cast<Event<void(Object*)> Frame::*>(&Frame::onResized));
}

}  // namespace

UiClassRegistry& UiClassRegistry::instance() {
  // Built on the first call. The lambda that initialises builtinsRegistered runs exactly once,
  // even when several threads make that first call at the same moment.
  static UiClassRegistry registry;
  static const bool builtinsRegistered = [] {
    // The order matters: groups created later are searched first, so forms and frames, registered
    // last, win for names they share with earlier groups that apply to the same object.
    registerObjectProperties(registry);
    registerControlGeometry(registry);
    registerControlLook(registry);
    registerControlEvents(registry);
    registerShapes(registry);
    registerAnimations(registry);
    registerEffects(registry);
    registerTextControls(registry);
    registerEditBoxes(registry);
    registerListBoxes(registry);
    registerContainers(registry);
    registerGradientAnimation(registry);
    registerObjects3D(registry);
    registerComponents(registry);
    registerFormsAndFrames(registry);
    return true;
  }();
  (void)builtinsRegistered;
  // Loaders keep a reference to this single registry for as long as they exist.
  return registry;
}

}  // namespace platform
