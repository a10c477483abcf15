// A small 3D scene inside a 2D control: dummies, spheres, one light and lit materials, enough
// for a background of lit spinning shapes. The renderer shades it on the CPU, pixel by pixel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Types.h"
#include "platform/scene/Control.h"
#include "platform/scene/Object.h"

namespace platform {

struct Point3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Point3&, const Point3&) = default;
};

// The 2D control that shows the 3D objects among its children. The camera sits on the Z axis
// at cameraDistance in front of the origin, looking along +Z with Y pointing down the screen.
class Viewport3D : public Control {
 public:
  explicit Viewport3D(Object* owner = nullptr) : Control(owner) {}
  AlphaColor color = colors::Null;  // the background behind the objects
  float cameraDistance = 20;
  float angleOfView = 45;  // degrees, vertical
};

// An object of the 3D scene: position, size and rotation (degrees about X, then Y, then Z) in
// its parent's space; its 3D children move with it. Animations reach "Position.X", "Position.Y",
// "Position.Z", "RotationAngle.X", "RotationAngle.Y", "RotationAngle.Z", "Width", "Height",
// "Depth" and "Opacity".
class Object3D : public Object {
 public:
  explicit Object3D(Object* owner = nullptr) : Object(owner) {}
  Point3 position;
  Point3 rotation;  // degrees
  float width = 1, height = 1, depth = 1;
  float opacity = 1;
  bool visible = true;
  bool hitTest = true;  // kept for the definitions; 3D objects take no clicks

  std::optional<float> property(std::string_view path) const override;
  bool setProperty(std::string_view path, float value) override;
};

// An invisible object that groups and turns its children.
class Dummy : public Object3D {
 public:
  explicit Dummy(Object* owner = nullptr) : Object3D(owner) {}
};

// A sphere filling its width x height x depth box, drawn with its material: the owner's
// component named materialSource (plain white when none).
class Sphere : public Object3D {
 public:
  explicit Sphere(Object* owner = nullptr) : Object3D(owner) {}
  int subdivisionsAxes = 16;    // slices around the axis (at least 3)
  int subdivisionsHeight = 12;  // stacks from pole to pole (at least 2)
  std::string materialSource;
};

// How a lit surface reflects: ambient + diffuse x light + specular highlight of `shininess`.
class LightMaterialSource : public Object {
 public:
  explicit LightMaterialSource(Object* owner = nullptr) : Object(owner) {}
  AlphaColor diffuse = colors::White;
  AlphaColor ambient = 0xFF202020;
  AlphaColor emissive = colors::Null;
  AlphaColor specular = 0xFF606060;
  float shininess = 30;
};

enum class LightType { Directional, Point, Spot };

// The light of the scene, at its position, shining along +Z (towards the scene from a negative
// Z). A spot lights the cone of spotCutOff degrees around that axis, falling off as
// cos^spotExponent.
class Light : public Object3D {
 public:
  explicit Light(Object* owner = nullptr) : Object3D(owner) {}
  AlphaColor color = colors::White;
  LightType lightType = LightType::Directional;
  float spotCutOff = 180;
  float spotExponent = 0;
};

}  // namespace platform
