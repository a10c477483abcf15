/*
 * Maps the animatable names of a 3D object to its float fields, so animations can read and write
 * them; names not in the table fall through to the base Object lookup.
 */
#include "platform/scene/Viewport3D.h"

#include <algorithm>

#include "platform/scene/PropertyNames.h"

namespace platform {

namespace {

// The field of a 3D object that an animatable name reaches, or nullptr.
template <class O>
auto* fieldOf(O& object, std::string_view path) {
  struct Named {
    std::string_view name;
    // Takes the constness of object: float* for a mutable object, const float* for a const one.
    decltype(&object.width) field;
  };
  const Named fields[] = {{"Position.X", &object.position.x},
                          {"Position.Y", &object.position.y},
                          {"Position.Z", &object.position.z},
                          {"RotationAngle.X", &object.rotation.x},
                          {"RotationAngle.Y", &object.rotation.y},
                          {"RotationAngle.Z", &object.rotation.z},
                          {"Width", &object.width},
                          {"Height", &object.height},
                          {"Depth", &object.depth},
                          {"Opacity", &object.opacity}};
  for (const Named& named : fields) {
    if (sameName(path, named.name)) return named.field;
  }
  // The cast gives this return the same type as the one above; a bare nullptr cannot deduce auto*.
  return static_cast<decltype(&object.width)>(nullptr);
}

}  // namespace

std::optional<float> Object3D::property(std::string_view path) const {
  if (const float* field = fieldOf(*this, path)) return *field;
  return Object::property(path);
}

bool Object3D::setProperty(std::string_view path, float value) {
  float* field = fieldOf(*this, path);
  // Opacity below is clamped into 0..1, so setting 1.5 stores 1; other fields take the value as
  // given.
  if (field == nullptr) return Object::setProperty(path, value);
  *field = sameName(path, "Opacity") ? std::clamp(value, 0.0f, 1.0f) : value;
  return true;
}

}  // namespace platform
