// A definition with the menu's kinds of widgets loads: classes, properties and events reach
// them, and selections given by the definition fire no change handler while loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/EditBoxes.h"
#include "platform/scene/Effects.h"
#include "platform/scene/FlowLayout.h"
#include "platform/scene/Form.h"
#include "platform/scene/GradientAnimation.h"
#include "platform/scene/ListBoxes.h"
#include "platform/scene/UiLoader.h"
#include "platform/scene/Viewport3D.h"
#include "platform/scene/Widgets.h"

namespace platform {
namespace loader_widgets_test {
namespace {

// The root's "events" and each child's "events" name handlers that TfWidgets registers before
// loading, and Sphere2's MaterialSource names the entry in "components". cbTypeControl starts at
// ItemIndex 0 and nbOpacity at Value 0.4, and both also carry an OnChange, so the load must not
// fire them.
const char* const kDefinition = R"({
  "class": "TfWidgets", "name": "fWidgets",
  "props": { "ClientWidth": 800, "ClientHeight": 600, "BorderStyle": "Single", "WindowState": "Normal" },
  "events": { "OnVirtualKeyboardShown": "keyboardShown", "OnVirtualKeyboardHidden": "keyboardHidden" },
  "children": [
    { "class": "TRectangle", "name": "recFond",
      "props": { "Fill.Kind": "Gradient", "Fill.Gradient.Style": "Radial" },
      "children": [
        { "class": "TGradientAnimation", "name": "aniFond",
          "props": { "PropertyName": "Fill.Gradient", "StartValue": ["#FF000000", "#FF000000"],
                     "StopValue": ["#FF0A2A4B", "#FF266D98"], "Duration": 5, "Loop": true,
                     "AutoReverse": true } } ] },
    { "class": "TViewport3D", "name": "Viewport3D1", "props": { "HitTest": false, "Opacity": 0 },
      "children": [
        { "class": "TDummy", "name": "Dummy1",
          "children": [
            { "class": "TSphere", "name": "Sphere2",
              "props": { "Position.X": -3.5, "Width": 3, "Height": 3, "Depth": 3,
                         "SubdivisionsAxes": 24, "SubdivisionsHeight": 18,
                         "MaterialSource": "LightMaterialSource1" },
              "children": [
                { "class": "TFloatAnimation", "name": "FloatAnimation2",
                  "props": { "PropertyName": "RotationAngle.Z", "StopValue": 360, "Duration": 4 } } ] } ] },
        { "class": "TLight", "name": "Light1",
          "props": { "LightType": "Spot", "SpotCutOff": 60, "SpotExponent": 4, "Position.Z": -20,
                     "Color": "#FFFFFFFF" } } ] },
    { "class": "TFlowLayout", "name": "layIHM",
      "props": { "Size": [420, 210], "Justify": "Center", "HorizontalGap": 5, "VerticalGap": 5 } },
    { "class": "TEdit", "name": "ePseudo",
      "props": { "CharCase": "UpperCase", "TextSettings.Font.Size": 16, "Tag": 10 },
      "events": { "OnKeyDown": "ePseudoKeyDown" },
      "children": [
        { "class": "TGlowEffect", "name": "effectValiderPseudo",
          "props": { "GlowColor": "#FFFF0000", "Softness": 0.4, "Enabled": false } } ] },
    { "class": "TListBox", "name": "lbSaveStates", "props": { "Items": ["A", "B"] },
      "events": { "OnItemClick": "lbSaveStatesItemClick" } },
    { "class": "TGroupBox", "name": "gbControls", "props": { "Text": "Controls" },
      "children": [
        { "class": "TComboBox", "name": "cbTypeControl",
          "props": { "Items": ["Keyboard", "Joypad"], "ItemIndex": 0 },
          "events": { "OnChange": "cbTypeControlChange" } } ] },
    { "class": "TNumberBox", "name": "nbOpacity",
      "props": { "Min": 0, "Max": 1, "Value": 0.4, "DecimalDigits": 1 },
      "events": { "OnChange": "nbOpacityChange" } } ],
  "components": [
    { "class": "TLightMaterialSource", "name": "LightMaterialSource1",
      "props": { "Diffuse": "#FFFFFFFF", "Ambient": "#FF202020", "Specular": "#FF606060",
                 "Shininess": 30 } } ]
})";

// Form whose handlers are registered under the names used in kDefinition; each handler appends a
// label to calls, so one vector records which events arrived and in what order.
class TfWidgets : public Form {
 public:
  // One entry per handler call, oldest first; it is expected to be empty right after construction.
  std::vector<std::string> calls;

  // Every name bound here appears in kDefinition's events, and the bindings are made before
  // loadDefinition runs.
  TfWidgets() {
    UiBinder b(*this);
    b.handler("keyboardShown", &TfWidgets::keyboardShown);
    b.handler("keyboardHidden", &TfWidgets::keyboardHidden);
    b.handler("ePseudoKeyDown", &TfWidgets::ePseudoKeyDown);
    b.handler("lbSaveStatesItemClick", &TfWidgets::lbSaveStatesItemClick);
    b.handler("cbTypeControlChange", &TfWidgets::cbTypeControlChange);
    b.handler("nbOpacityChange", &TfWidgets::nbOpacityChange);
    b.loadDefinition(UiValue::parse(kDefinition), "ui_widgets");
  }
  // Finds a loaded object by its definition name through UiBinder::field and dereferences the
  // result unchecked, so callers pass only names the definition declares with class T.
  template <class T>
  T& get(const char* name) {
    T* object = nullptr;
    UiBinder(*this).field(object, name);
    return *object;
  }

  void keyboardShown(Object*, bool, const RectF&) { calls.push_back("shown"); }
  void keyboardHidden(Object*, bool, const RectF&) { calls.push_back("hidden"); }
  // Records the key code; the expected "key 13" entry below shows the value vk::Return carries
  // when the test sends it.
  void ePseudoKeyDown(Object*, std::uint16_t& key, char32_t&, ShiftState) {
    calls.push_back("key " + std::to_string(key));
  }
  // For the second item of ["A", "B"] this records "item B".
  void lbSaveStatesItemClick(Object*, ListBoxItem* item) {
    calls.push_back("item " + item->text());
  }
  void cbTypeControlChange(Object*) { calls.push_back("type"); }
  void nbOpacityChange(Object*) { calls.push_back("opacity"); }
};

// Checks properties first, then sends one event per widget, and compares the whole handler log in
// one step so that order is checked too.
TEST(LoaderWidgets, PropertiesAndEventsReachEveryNewClass) {
  TfWidgets form;
  // The definition's ItemIndex 0 and Value 0.4 must not reach cbTypeControlChange or
  // nbOpacityChange while loading.
  EXPECT_TRUE(form.calls.empty()) << "loading fires no change";
  EXPECT_EQ(form.borderStyle(), BorderStyle::Single);

  auto& edit = form.get<Edit>("ePseudo");
  EXPECT_EQ(edit.charCase(), CharCase::UpperCase);
  EXPECT_EQ(edit.textSettings.size, 16);
  // The TGlowEffect nested under ePseudo is its first child.
  EXPECT_NE(edit.child(0)->as<GlowEffect>(), nullptr);
  std::uint16_t enter = vk::Return;
  char32_t keyChar = 13;
  // Calls the bound OnKeyDown directly, not through an application, with a shift state of 0.
  edit.onKeyDown(&edit, enter, keyChar, 0);

  auto& list = form.get<ListBox>("lbSaveStates");
  EXPECT_EQ(list.count(), 2);
  // Clicking item 1 fires OnItemClick with that item, whose text is "B".
  list.item(1)->click();

  auto& combo = form.get<ComboBox>("cbTypeControl");
  EXPECT_EQ(combo.selectedText(), "Keyboard");
  // After the load, moving the selection from 0 to 1 does fire the change handler.
  combo.setItemIndex(1);

  auto& number = form.get<NumberBox>("nbOpacity");
  // The value compares exactly to 0.4f, so it is stored as a float.
  EXPECT_EQ(number.value(), 0.4f);
  EXPECT_EQ(number.max(), 1);
  EXPECT_EQ(number.decimalDigits(), 1);
  // 0.5 lies inside Min 0 and Max 1, so the value really changes and the handler fires.
  number.setValue(0.5f);

  // This handler was bound from the root's own events, not from a child's.
  form.onVirtualKeyboardShown(&form, true, {});
  EXPECT_EQ(form.calls, (std::vector<std::string>{"key 13", "item B", "type", "opacity", "shown"}));

  EXPECT_EQ(form.get<GroupBox>("gbControls").text(), "Controls");
  auto& flow = form.get<FlowLayout>("layIHM");
  EXPECT_EQ(flow.justify(), FlowJustify::Center);
  EXPECT_EQ(flow.horizontalGap(), 5);
  auto& gradient = form.get<GradientAnimation>("aniFond");
  // Each "#..." colour string becomes the integer written with the same hex digits.
  EXPECT_EQ(gradient.stopValue, (GradientColors{0xFF0A2A4B, 0xFF266D98}));
  auto& sphere = form.get<Sphere>("Sphere2");
  // A dotted property name such as "Position.X" sets a field nested inside the object.
  EXPECT_EQ(sphere.position.x, -3.5f);
  EXPECT_EQ(sphere.subdivisionsAxes, 24);
  // The material source is kept as the component's name, not resolved to the object.
  EXPECT_EQ(sphere.materialSource, "LightMaterialSource1");
  auto& light = form.get<Light>("Light1");
  EXPECT_EQ(light.lightType, LightType::Spot);
  EXPECT_EQ(light.position.z, -20);
  EXPECT_EQ(form.get<LightMaterialSource>("LightMaterialSource1").ambient, 0xFF202020u);

  // A float animation turns a sphere through its named rotation.
  auto& spin = form.get<FloatAnimation>("FloatAnimation2");
  // StopValue 360 over Duration 4 with no StartValue: after step(2), half the duration has passed,
  // so 2 / 4 * 360 = 180, starting from 0.
  spin.start();
  spin.step(2);
  EXPECT_FLOAT_EQ(sphere.rotation.z, 180);
}

// Same shape as the rectangle in kDefinition, but the gradient animation targets "Stroke.Gradient"
// instead of "Fill.Gradient", and loading throws UiLoadError.
TEST(LoaderWidgets, AGradientAnimationOfAnotherPropertyIsRefused) {
  const char* definition = R"({ "class": "TfBad", "name": "fBad", "children": [
      { "class": "TRectangle", "name": "r", "children": [
        { "class": "TGradientAnimation", "name": "g", "props": { "PropertyName": "Stroke.Gradient" } } ] } ] })";
  // A plain Form with no handlers is enough, since the definition declares no events.
  Form form;
  UiBinder b(form);
  EXPECT_THROW(b.loadDefinition(UiValue::parse(definition), "ui_bad"), UiLoadError);
}

}  // namespace
}  // namespace loader_widgets_test
}  // namespace platform
