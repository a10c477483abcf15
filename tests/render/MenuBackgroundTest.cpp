// The menu's 3D background as a screen definition gives it: nine spheres on a grid of step 3.5
// in a dummy turned by two animations, each sphere spinning, one lit material and a spot light.
// Drawn at two moments, the grid has turned.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Animation.h"
#include "platform/scene/UiLoader.h"
#include "platform/scene/Viewport3D.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

// The nine spheres: position on the grid, spin axis and spin duration.
struct SphereSpec {
  // x and z place the sphere on the dummy's grid, axis names which RotationAngle component spins,
  // and seconds is that spin's duration.
  float x, z;
  char axis;
  float seconds;
};
// The positions cover each pair of -3.5, 0 and 3.5 exactly once, making a 3 x 3 grid.
const SphereSpec kSpheres[] = {{0, 0, 'Y', 3},     {-3.5f, 0, 'Z', 4},     {3.5f, 0, 'X', 2},
                               {0, 3.5f, 'Y', 3},  {-3.5f, 3.5f, 'Z', 2},  {3.5f, 3.5f, 'Y', 3},
                               {0, -3.5f, 'X', 3}, {-3.5f, -3.5f, 'Y', 3}, {3.5f, -3.5f, 'Z', 4}};

std::string backgroundDefinition() {
  UiValue spheres = UiValue::array();
  int n = 0;
  for (const SphereSpec& s : kSpheres) {
    ++n;
    // Each sphere is 3 units wide on a 3.5 step, leaving a 0.5 gap. It names its material by the
    // component declared under the root, and it carries a looping, auto-reversing spin to 360 on
    // its own axis.
    spheres.push_back({{"class", "TSphere"},
                       {"name", "Sphere" + std::to_string(n)},
                       {"props",
                        {{"Position.X", s.x},
                         {"Position.Z", s.z},
                         {"Width", 3},
                         {"Height", 3},
                         {"Depth", 3},
                         {"SubdivisionsAxes", 24},
                         {"SubdivisionsHeight", 18},
                         {"MaterialSource", "LightMaterialSource1"},
                         {"HitTest", false}}},
                       {"children",
                        {{{"class", "TFloatAnimation"},
                          {"name", "FloatAnimation" + std::to_string(n)},
                          {"props",
                           {{"PropertyName", std::string("RotationAngle.") + s.axis},
                            {"StopValue", 360},
                            {"Duration", s.seconds},
                            {"Interpolation", "Sinusoidal"},
                            {"AnimationType", "InOut"},
                            {"Loop", true},
                            {"AutoReverse", true},
                            {"Enabled", true}}}}}}});
  }
  // The dummy holds the nine spheres and, added after them, the two animations that turn the whole
  // grid.
  UiValue dummy = {{"class", "TDummy"}, {"name", "Dummy1"}, {"children", spheres}};
  // aniMenu1 loops on X over 5 seconds without reversing, while aniMenu2 on Z over 8 seconds does
  // reverse.
  dummy["children"].push_back({{"class", "TFloatAnimation"},
                               {"name", "aniMenu1"},
                               {"props",
                                {{"PropertyName", "RotationAngle.X"},
                                 {"StopValue", 360},
                                 {"Duration", 5},
                                 {"Interpolation", "Sinusoidal"},
                                 {"AnimationType", "InOut"},
                                 {"Loop", true},
                                 {"Enabled", true}}}});
  dummy["children"].push_back({{"class", "TFloatAnimation"},
                               {"name", "aniMenu2"},
                               {"props",
                                {{"PropertyName", "RotationAngle.Z"},
                                 {"StopValue", 360},
                                 {"Duration", 8},
                                 {"Interpolation", "Sinusoidal"},
                                 {"AnimationType", "InOut"},
                                 {"Loop", true},
                                 {"AutoReverse", true},
                                 {"Enabled", true}}}});
  // A white spot light placed at -20 on Z, with a cut-off of 60, is the one light in the
  // definition.
  UiValue light = {{"class", "TLight"},
                   {"name", "Light1"},
                   {"props",
                    {{"LightType", "Spot"},
                     {"SpotCutOff", 60},
                     {"SpotExponent", 4},
                     {"Position.Z", -20},
                     {"Color", "#FFFFFFFF"}}}};
  // The root form is 640 x 360 with the fill the test later treats as background. It holds a
  // client-aligned viewport at opacity 0.7 that contains the dummy and the light, and the material
  // source sits under components.
  UiValue root = {
      {"class", "TfBackground"},
      {"name", "fBackground"},
      {"props", {{"ClientWidth", 640}, {"ClientHeight", 360}, {"Fill.Color", "#FF0A2A4B"}}},
      {"children",
       {{{"class", "TViewport3D"},
         {"name", "Viewport3D1"},
         {"props", {{"Align", "Client"}, {"HitTest", false}, {"Opacity", 0.7}}},
         {"children", {dummy, light}}}}},
      {"components",
       {{{"class", "TLightMaterialSource"},
         {"name", "LightMaterialSource1"},
         {"props",
          {{"Diffuse", "#FFFFFFFF"},
           {"Ambient", "#FF202020"},
           {"Emissive", "#00000000"},
           {"Specular", "#FF606060"},
           {"Shininess", 30}}}}}}};
  // The tree is returned as text, so the form goes through UiValue::parse as a definition read
  // from text would.
  return root.dump();
}

class TfBackground : public Form {
 public:
  TfBackground() {
    UiBinder binder(*this);
    // Binding in the constructor builds the whole form, animations included, before the test draws
    // it.
    binder.loadDefinition(UiValue::parse(backgroundDefinition()), "ui_background");
  }
};

}  // namespace

TEST(MenuBackgroundTest, NineLitSpheresOnAGridThatTurns) {
  TfBackground form;
  // Each shot both writes a snapshot file, which must succeed, and returns the rendered bitmap, or
  // an empty one if rendering gives none.
  const auto shot = [&form](const std::string& name) {
    EXPECT_TRUE(render::snapshot(form, 640, 360, snapshotPath(name)));
    return render::snapshotBitmap(form, 640, 360).value_or(Bitmap());
  };

  const Bitmap first = shot("menu_background_0");
  // Advancing every animation by 1.5 seconds moves the grid and the spheres between the two shots.
  Animation::stepAll(1.5);
  const Bitmap later = shot("menu_background_1500");

  int lit = 0;
  int changed = 0;
  // Sampling every fourth pixel each way gives 160 x 90 = 14400 samples. lit counts those not
  // within 12 of the form's fill, and changed counts those that differ by more than 12 between the
  // shots.
  for (int y = 0; y < 360; y += 4) {
    for (int x = 0; x < 640; x += 4) {
      if (!near(first.pixel(x, y), 0xFF0A2A4B, 12)) ++lit;
      if (!near(first.pixel(x, y), later.pixel(x, y), 12)) ++changed;
    }
  }
  EXPECT_GT(lit, 500) << "the spheres cover a good part of the screen";
  EXPECT_GT(changed, 200) << "the grid turned";
}
