// Design properties reach the objects a definition creates, for every family of class: control
// geometry and look, shapes with fills, strokes and embedded pictures, text, animations,
// effects, timers and the gamepad kit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Resources.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Gamepad.h"
#include "platform/scene/Media.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/Timer.h"
#include "platform/scene/UiLoader.h"
#include "platform/scene/Widgets.h"

namespace platform {
namespace {

// "res:test_dot" refers to the picture registered in SetUp. Colours are "#AARRGGBB". Neither
// animation is switched on here. The form's own props include the dotted name "Fill.Color". The
// four components are listed apart from the visual tree.
const char* const kDefinition = R"({
  "class": "TfProps", "name": "fProps",
  "props": { "ClientWidth": 1000, "ClientHeight": 576, "Caption": "Tarvik", "Fill.Color": "#FF000000" },
  "children": [
    { "class": "TLayout", "name": "layHUD",
      "props": { "Align": "Top", "Height": 120, "Margins": [1, 2, 3, 4], "Padding": [5, 6, 7, 8],
                 "HitTest": false, "Tag": 30, "TagFloat": 0.5, "TagString": "hud", "Hint": "h" } },
    { "class": "TImage", "name": "joueur",
      "props": { "Position": [32, 96], "Size": [96, 49], "Opacity": 0.9, "Visible": false,
                 "RotationAngle": -15, "Scale": [2, 2], "WrapMode": "Stretch", "Bitmap": "res:test_dot" },
      "children": [
        { "class": "TBitmapListAnimation", "name": "aniPlayer",
          "props": { "AnimationBitmap": "res:test_dot", "AnimationCount": 4, "AnimationRowCount": 2,
                     "Duration": 0.8, "Loop": true } },
        { "class": "TInnerGlowEffect", "name": "effetTouche",
          "props": { "GlowColor": "#FFFFFFFF", "Softness": 2, "Opacity": 0.9, "Enabled": false } },
        { "class": "TPathAnimation", "name": "aniChemin", "props": { "Path": [[0, -10], [20, 0]] } } ] },
    { "class": "TRoundRect", "name": "btnPlay",
      "props": { "Fill.Kind": "Gradient", "Fill.Gradient.StartColor": "#FF03739E",
                 "Fill.Gradient.StopColor": "#FF2CA5BE", "Stroke.Kind": "Solid",
                 "Stroke.Thickness": 2, "Stroke.Color": "#123456", "XRadius": 10, "YRadius": 10 },
      "children": [
        { "class": "TLabel", "name": "lblPlay",
          "props": { "Text": "Play", "TextSettings.Font.Size": 22, "TextSettings.Font.Style": ["Bold"],
                     "TextSettings.FontColor": "#FFFFFFFF", "TextSettings.HorzAlign": "Center" } },
        { "class": "TGlowEffect", "name": "glowEffectJoypad",
          "props": { "Softness": 0.8, "Trigger": "IsMouseOver=true" } } ] },
    { "class": "TRectangle", "name": "recNuit",
      "props": { "Fill.Kind": "Bitmap", "Fill.Bitmap": "res:test_dot", "Fill.Bitmap.WrapMode": "TileStretch",
                 "Stroke.Kind": "None" } },
    { "class": "TCalloutRectangle", "name": "CalloutRectangle1", "props": { "CalloutLength": 15 } },
    { "class": "TButton", "name": "btnOk", "props": { "Text": "OK" } },
    { "class": "TButton", "name": "btnBack",
      "props": { "Text": "Back", "Fill.Kind": "Gradient", "Fill.Gradient.StartColor": "#FF03739E",
                 "Stroke.Kind": "Gradient", "Stroke.Gradient.StopColor": "#FF024F6E",
                 "Stroke.Thickness": 2, "XRadius": 10, "YRadius": 8 } },
    { "class": "TLayout", "name": "layZoneJeu",
      "children": [
        { "class": "TFloatAnimation", "name": "aniPlateforme",
          "props": { "PropertyName": "Position.Y", "Delay": 0.3, "Duration": 2,
                     "Interpolation": "Quintic", "AnimationType": "InOut", "AutoReverse": true,
                     "Inverse": true, "StartValue": 1, "StopValue": 2 } },
        { "class": "TPixelateEffect", "name": "PixelateEffect",
          "props": { "BlockCount": 600, "Enabled": false } },
        { "class": "TFillRGBEffect", "name": "rgbEffect", "props": { "Color": "#FFE1AA01" } },
        { "class": "TMonochromeEffect", "name": "MonochromeEffect1" } ] } ],
  "components": [
    { "class": "TTimer", "name": "tGameloop", "props": { "Enabled": false, "Interval": 16 } },
    { "class": "TMediaPlayer", "name": "MediaMusique" },
    { "class": "TGamepadManager", "name": "GamepadManager" },
    { "class": "TGamepad", "name": "Gamepad" } ]
})";

class TfProps : public Form {
 public:
  TfProps() {
    UiBinder b(*this);
    // Loads a parsed definition directly rather than from a resource. "ui_props" is only the name
    // used in error messages. No handlers are registered, and the definition binds no events.
    b.loadDefinition(UiValue::parse(kDefinition), "ui_props");
  }
  // Looks up an object by name and class through a fresh binder. A missing name or a wrong class
  // throws UiLoadError, so the pointer is dereferenced only after a successful lookup.
  template <class T>
  T& get(const char* name) {
    T* object = nullptr;
    UiBinder(*this).field(object, name);
    return *object;
  }
};

class LoaderProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 4×2 picture filled with one colour, so any pixel read back after loading must be
    // 0xFF336699.
    Bitmap dot(4, 2);
    dot.clear(0xFF336699);
    // Each test runs in its own process, several at once: each writes its own file.
    const std::string path =
        ::testing::TempDir() + "tarvik_test_dot_" + std::to_string(getpid()) + ".png";
    dot.savePng(path);
    // The PNG is read back whole as bytes. The default iterator marks the end of the stream, and
    // the bytes are registered as the resource the definition names.
    std::ifstream file(path, std::ios::binary);
    registerResource("test_dot",
                     std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
  }
  void TearDown() override { clearRegisteredResources(); }
};

TEST_F(LoaderProperties, ControlsGetGeometryLookAndGameData) {
  TfProps form;
  EXPECT_EQ(form.name(), "fProps");
  EXPECT_EQ(form.caption(), "Tarvik");
  EXPECT_EQ(form.clientWidth(), 1000);

  auto& hud = form.get<Layout>("layHUD");
  EXPECT_EQ(hud.align(), Align::Top);
  EXPECT_EQ(hud.height(), 120);
  // Bounds compare as a whole, so a swap of any two sides fails the test.
  EXPECT_EQ(hud.margins(), (Bounds{1, 2, 3, 4}));
  EXPECT_EQ(hud.padding(), (Bounds{5, 6, 7, 8}));
  EXPECT_FALSE(hud.hitTest);
  EXPECT_EQ(hud.tag, 30);
  EXPECT_EQ(hud.tagFloat, 0.5f);
  EXPECT_EQ(hud.tagString, "hud");
  EXPECT_EQ(hud.hint, "h");

  auto& joueur = form.get<Image>("joueur");
  EXPECT_EQ(joueur.x(), 32);
  EXPECT_EQ(joueur.y(), 96);
  EXPECT_EQ(joueur.width(), 96);
  EXPECT_EQ(joueur.height(), 49);
  EXPECT_EQ(joueur.opacity(), 0.9f);
  EXPECT_FALSE(joueur.visible());
  EXPECT_EQ(joueur.rotationAngle(), -15);
  // Scale [2, 2] sets both axes, and only x is checked here.
  EXPECT_EQ(joueur.scaleX(), 2);
  EXPECT_EQ(joueur.wrapMode, ImageWrapMode::Stretch);
  EXPECT_EQ(joueur.bitmap().width(), 4);
  // Reading back the pixel shows that the PNG bytes were decoded, not just that a picture was
  // made.
  EXPECT_EQ(joueur.bitmap().pixel(1, 1), 0xFF336699u);
  // Children keep the order of the definition.
  EXPECT_EQ(joueur.child(0), &form.get<BitmapListAnimation>("aniPlayer"));
  EXPECT_EQ(joueur.child(1), &form.get<InnerGlowEffect>("effetTouche"));
}

TEST_F(LoaderProperties, ShapesGetFillsStrokesRadiiAndText) {
  TfProps form;
  auto& btnPlay = form.get<RoundRect>("btnPlay");
  EXPECT_EQ(btnPlay.fill.kind, BrushKind::Gradient);
  EXPECT_EQ(btnPlay.fill.gradient.start.color, 0xFF03739Eu);
  EXPECT_EQ(btnPlay.fill.gradient.stop.color, 0xFF2CA5BEu);
  EXPECT_EQ(btnPlay.stroke.kind, BrushKind::Solid);
  EXPECT_EQ(btnPlay.stroke.thickness, 2);
  EXPECT_EQ(btnPlay.stroke.color, 0xFF123456u);  // "#RRGGBB" is opaque
  EXPECT_EQ(btnPlay.xRadius, 10);

  auto& recNuit = form.get<Rectangle>("recNuit");
  EXPECT_EQ(recNuit.fill.kind, BrushKind::Bitmap);
  EXPECT_EQ(recNuit.fill.bitmapWrap, BitmapWrapMode::TileStretch);
  // The bitmap fill decodes the same 4×2 picture, so its height is 2.
  EXPECT_EQ(recNuit.fill.bitmap.height(), 2);
  EXPECT_EQ(recNuit.stroke.kind, BrushKind::None);
  EXPECT_EQ(form.get<CalloutRectangle>("CalloutRectangle1").calloutLength, 15);

  auto& lblPlay = form.get<Label>("lblPlay");
  EXPECT_EQ(lblPlay.text(), "Play");
  EXPECT_EQ(lblPlay.textSettings.size, 22);
  // The style list ["Bold"] turns on bold only. Styles not listed, such as strike-out, stay off.
  EXPECT_TRUE(lblPlay.textSettings.bold);
  EXPECT_FALSE(lblPlay.textSettings.strikeOut);
  // "#FFFFFFFF" is stored as the white constant.
  EXPECT_EQ(lblPlay.textSettings.fontColor, colors::White);
  EXPECT_EQ(lblPlay.textSettings.horzAlign, TextAlign::Center);
  EXPECT_EQ(form.get<Button>("btnOk").text(), "OK");
}

// Buttons take the same look properties as rectangles; without them they keep the grey face.
TEST_F(LoaderProperties, ButtonsGetTheLookOfAShape) {
  TfProps form;
  auto& btnBack = form.get<Button>("btnBack");
  EXPECT_EQ(btnBack.fill.kind, BrushKind::Gradient);
  EXPECT_EQ(btnBack.fill.gradient.start.color, 0xFF03739Eu);
  EXPECT_EQ(btnBack.stroke.kind, BrushKind::Gradient);
  EXPECT_EQ(btnBack.stroke.gradient.stop.color, 0xFF024F6Eu);
  EXPECT_EQ(btnBack.stroke.thickness, 2);
  EXPECT_EQ(btnBack.xRadius, 10);
  EXPECT_EQ(btnBack.yRadius, 8);

  // btnOk is given only a Text, so its look is the button's default face.
  const auto& btnOk = form.get<Button>("btnOk");
  EXPECT_EQ(btnOk.fill.kind, BrushKind::Solid);
  EXPECT_EQ(btnOk.fill.color, kButtonFace);
  EXPECT_EQ(btnOk.stroke.color, kButtonBorder);
  EXPECT_EQ(btnOk.stroke.thickness, 1);
  EXPECT_EQ(btnOk.xRadius, kButtonRadius);
}

TEST_F(LoaderProperties, AnimationsAndEffectsGetTheirMembers) {
  TfProps form;
  auto& aniPlayer = form.get<BitmapListAnimation>("aniPlayer");
  EXPECT_EQ(aniPlayer.animationCount, 4);
  EXPECT_EQ(aniPlayer.animationRowCount, 2);
  EXPECT_EQ(aniPlayer.duration, 0.8f);
  EXPECT_TRUE(aniPlayer.loop);
  EXPECT_EQ(aniPlayer.animationBitmap.width(), 4);
  // No "Enabled" is given, so the animation is not running even after the load.
  EXPECT_FALSE(aniPlayer.running());

  auto& aniPlateforme = form.get<FloatAnimation>("aniPlateforme");
  EXPECT_EQ(aniPlateforme.propertyName, "Position.Y");
  EXPECT_EQ(aniPlateforme.delay, 0.3f);
  EXPECT_EQ(aniPlateforme.interpolation, Interpolation::Quintic);
  EXPECT_EQ(aniPlateforme.animationType, AnimationType::InOut);
  EXPECT_TRUE(aniPlateforme.autoReverse);
  EXPECT_TRUE(aniPlateforme.inverse);
  EXPECT_EQ(aniPlateforme.startValue, 1);
  EXPECT_EQ(aniPlateforme.stopValue, 2);
  // The path's list of pairs becomes points in the same order.
  EXPECT_EQ(form.get<PathAnimation>("aniChemin").points, (std::vector<PointF>{{0, -10}, {20, 0}}));

  auto& effetTouche = form.get<InnerGlowEffect>("effetTouche");
  EXPECT_FALSE(effetTouche.enabled);
  EXPECT_EQ(effetTouche.softness, 2);
  auto& glow = form.get<GlowEffect>("glowEffectJoypad");
  EXPECT_EQ(glow.softness, 0.8f);
  EXPECT_TRUE(glow.triggerOnMouseOver);
  EXPECT_EQ(form.get<PixelateEffect>("PixelateEffect").blockCount, 600);
  EXPECT_EQ(form.get<FillRGBEffect>("rgbEffect").color, 0xFFE1AA01u);
  // An effect given no props is enabled by default.
  EXPECT_TRUE(form.get<MonochromeEffect>("MonochromeEffect1").enabled);
}

TEST_F(LoaderProperties, ComponentsArePinnedAndOwnedByTheForm) {
  TfProps form;
  auto& tGameloop = form.get<Timer>("tGameloop");
  EXPECT_EQ(tGameloop.interval(), 16);
  EXPECT_FALSE(tGameloop.enabled());
  for (Object* component : {static_cast<Object*>(&tGameloop),
                            static_cast<Object*>(&form.get<MediaPlayer>("MediaMusique")),
                            static_cast<Object*>(&form.get<GamepadManager>("GamepadManager")),
                            static_cast<Object*>(&form.get<Gamepad>("Gamepad"))}) {
    // Components are owned by the form and also parented to it.
    EXPECT_EQ(component->owner(), &form) << component->name();
    EXPECT_EQ(component->parent(), &form) << component->name();
    EXPECT_TRUE(component->pinned()) << component->name();
  }
  // A gamepad given no props has an id of −1.
  EXPECT_EQ(form.get<Gamepad>("Gamepad").id, -1);
}

}  // namespace
}  // namespace platform
