// The 3D objects of a viewport, drawn on the CPU so that every renderer (the software one of
// snapshots included) shows them: sphere meshes are transformed, lit per vertex (ambient,
// diffuse and specular under the scene's light), projected in perspective, back faces dropped,
// and the rest sorted far to near and drawn as one coloured triangle mesh.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/SceneRenderer.h"

namespace platform::render {

namespace {

// Nothing closer to the camera than this is drawn.
constexpr float kNearPlane = 0.1f;
// Bounds on a sphere's subdivisions, whatever a definition asks.
constexpr int kMostSubdivisions = 64;

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3 normalized() const {
    const float length = std::sqrt(dot(*this));
    return length > 0 ? *this * (1 / length) : *this;
  }
};

// An affine 3D transform: a 3 x 3 linear part (rows) and a translation.
struct Transform3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;

  Vec3 apply(Vec3 p) const { return linear(p) + t; }
  Vec3 linear(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
  }
  // This transform after `inner` (inner first).
  Transform3 after(const Transform3& inner) const {
    Transform3 r;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        r.m[i][j] = m[i][0] * inner.m[0][j] + m[i][1] * inner.m[1][j] + m[i][2] * inner.m[2][j];
      }
    }
    r.t = apply(inner.t);
    return r;
  }
};

Transform3 rotationAbout(int axis, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(r);
  const float s = std::sin(r);
  Transform3 t;
  const int a = (axis + 1) % 3;
  const int b = (axis + 2) % 3;
  t.m[a][a] = c;
  t.m[a][b] = -s;
  t.m[b][a] = s;
  t.m[b][b] = c;
  return t;
}

// Position, then rotation about X, Y and Z in that order; the size is the caller's.
Transform3 placementOf(const Object3D& object) {
  Transform3 placed = rotationAbout(2, object.rotation.z)
                          .after(rotationAbout(1, object.rotation.y))
                          .after(rotationAbout(0, object.rotation.x));
  placed.t = {object.position.x, object.position.y, object.position.z};
  return placed;
}

struct Lighting {
  Vec3 lightPosition;
  Vec3 lightAxis{0, 0, 1};
  LightType type = LightType::Directional;
  float cosCutOff = -1;
  float exponent = 0;
  float lightColor[3] = {1, 1, 1};
  Vec3 camera;
};

struct Material {
  float ambient[3] = {0, 0, 0};
  float emissive[3] = {0, 0, 0};
  float diffuse[3] = {1, 1, 1};
  float specular[3] = {0, 0, 0};
  float shininess = 30;
};

void channels(AlphaColor color, float out[3]) {
  out[0] = static_cast<float>(redOf(color)) / 255;
  out[1] = static_cast<float>(greenOf(color)) / 255;
  out[2] = static_cast<float>(blueOf(color)) / 255;
}

Material materialOf(const Sphere& sphere) {
  Material material;
  const Object* owner = sphere.owner();
  const auto* source =
      owner != nullptr && !sphere.materialSource.empty()
          ? dynamic_cast<const LightMaterialSource*>(owner->findComponent(sphere.materialSource))
          : nullptr;
  if (source == nullptr) return material;
  channels(source->ambient, material.ambient);
  channels(source->emissive, material.emissive);
  channels(source->diffuse, material.diffuse);
  channels(source->specular, material.specular);
  material.shininess = source->shininess;
  return material;
}

// The colour of a surface point: emissive + ambient + (diffuse + specular) x light, the light
// limited to its spot cone.
AlphaColor litColor(Vec3 point, Vec3 normal, const Material& material, const Lighting& light) {
  Vec3 toLight = light.type == LightType::Directional ? light.lightAxis * -1
                                                      : (light.lightPosition - point).normalized();
  float strength = 1;
  if (light.type == LightType::Spot) {
    const float cosAngle = (toLight * -1).dot(light.lightAxis);
    strength = cosAngle >= light.cosCutOff ? std::pow(std::max(cosAngle, 0.0f), light.exponent) : 0;
  }
  const float diffuse = std::max(normal.dot(toLight), 0.0f) * strength;
  float specular = 0;
  if (diffuse > 0) {
    const Vec3 half = (toLight + (light.camera - point).normalized()).normalized();
    specular = std::pow(std::max(normal.dot(half), 0.0f), material.shininess) * strength;
  }
  std::uint8_t rgb[3];
  for (int i = 0; i < 3; ++i) {
    const float value =
        material.emissive[i] + material.ambient[i] +
        (material.diffuse[i] * diffuse + material.specular[i] * specular) * light.lightColor[i];
    rgb[i] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  }
  return makeColor(255, rgb[0], rgb[1], rgb[2]);
}

// A projected mesh under construction: vertices in output pixels and triangles with depths.
struct Scene3D {
  struct Triangle {
    float depth;
    int a, b, c;
  };
  std::vector<SDL_Vertex> vertices;
  std::vector<float> depths;  // each vertex's distance along the view axis
  std::vector<Triangle> triangles;
};

class Projector {
 public:
  Projector(const Viewport3D& viewport, const Matrix& toOutput)
      : toOutput_(toOutput),
        centre_{viewport.width() / 2, viewport.height() / 2},
        camera_{0, 0, -viewport.cameraDistance},
        focal_(viewport.height() / 2 /
               std::tan(std::clamp(viewport.angleOfView, 1.0f, 179.0f) * std::numbers::pi_v<float> /
                        360)) {}

  Vec3 camera() const { return camera_; }
  float depthOf(Vec3 p) const { return p.z - camera_.z; }
  PointF project(Vec3 p) const {
    const float z = depthOf(p);
    return toOutput_.map({centre_.x + p.x * focal_ / z, centre_.y + p.y * focal_ / z});
  }

 private:
  Matrix toOutput_;
  PointF centre_;
  Vec3 camera_;
  float focal_;
};

void addSphere(Scene3D& scene, const Sphere& sphere, const Transform3& parent, float opacity,
               const Lighting& light, const Projector& projector, const SceneRenderer& renderer,
               const DrawState& state) {
  const int slices = std::clamp(sphere.subdivisionsAxes, 3, kMostSubdivisions);
  const int stacks = std::clamp(sphere.subdivisionsHeight, 2, kMostSubdivisions);
  const Transform3 world = parent.after(placementOf(sphere));
  const Material material = materialOf(sphere);
  const Vec3 radii{sphere.width / 2, sphere.height / 2, sphere.depth / 2};
  const int first = static_cast<int>(scene.vertices.size());
  for (int stack = 0; stack <= stacks; ++stack) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(stack) / stacks;
    for (int slice = 0; slice <= slices; ++slice) {
      const float around = 2 * std::numbers::pi_v<float> * static_cast<float>(slice) / slices;
      const Vec3 unit{std::sin(polar) * std::cos(around), -std::cos(polar),
                      std::sin(polar) * std::sin(around)};
      const Vec3 point = world.apply({unit.x * radii.x, unit.y * radii.y, unit.z * radii.z});
      // Normals of a stretched sphere: the unit normal divided by the radii, then turned.
      const Vec3 normal =
          world
              .linear({unit.x / std::max(radii.x, 1e-6f), unit.y / std::max(radii.y, 1e-6f),
                       unit.z / std::max(radii.z, 1e-6f)})
              .normalized();
      const PointF at = projector.depthOf(point) > kNearPlane ? projector.project(point) : PointF{};
      const AlphaColor color = litColor(point, normal, material, light);
      scene.vertices.push_back(
          SDL_Vertex{{at.x, at.y}, renderer.shade(color, opacity, state), {0, 0}});
      scene.depths.push_back(projector.depthOf(point));
    }
  }
  const int row = slices + 1;
  const auto keep = [&](int a, int b, int c) {
    const float da = scene.depths[a], db = scene.depths[b], dc = scene.depths[c];
    if (da <= kNearPlane || db <= kNearPlane || dc <= kNearPlane) return;
    const SDL_FPoint& pa = scene.vertices[a].position;
    const SDL_FPoint& pb = scene.vertices[b].position;
    const SDL_FPoint& pc = scene.vertices[c].position;
    // Front faces wind one way on the output; the others face away.
    const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
    if (area <= 0) return;
    scene.triangles.push_back({(da + db + dc) / 3, a, b, c});
  };
  for (int stack = 0; stack < stacks; ++stack) {
    for (int slice = 0; slice < slices; ++slice) {
      const int a = first + stack * row + slice;
      const int b = a + 1;
      const int c = a + row;
      const int d = c + 1;
      keep(a, b, c);
      keep(b, d, c);
    }
  }
}

void addChildren(Scene3D& scene, const Object& parent, const Transform3& world, float opacity,
                 const Lighting& light, const Projector& projector, const SceneRenderer& renderer,
                 const DrawState& state) {
  for (const Object* child : parent.children()) {
    const auto* object = dynamic_cast<const Object3D*>(child);
    if (object == nullptr || !object->visible) continue;
    const float shown = opacity * object->opacity;
    if (const auto* sphere = dynamic_cast<const Sphere*>(object)) {
      addSphere(scene, *sphere, world, shown, light, projector, renderer, state);
    }
    addChildren(scene, *object, world.after(placementOf(*object)), shown, light, projector,
                renderer, state);
  }
}

// Finds the first light of the tree under `root` and places it in the viewport's space.
bool findLight(const Object& root, const Transform3& world, Lighting& lighting) {
  for (const Object* child : root.children()) {
    const auto* object = dynamic_cast<const Object3D*>(child);
    if (object == nullptr) continue;
    const Transform3 placed = world.after(placementOf(*object));
    if (const auto* light = dynamic_cast<const Light*>(object)) {
      lighting.lightPosition = placed.t;
      lighting.lightAxis = placed.linear({0, 0, 1}).normalized();
      lighting.type = light->lightType;
      lighting.cosCutOff =
          std::cos(std::clamp(light->spotCutOff, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180);
      lighting.exponent = light->spotExponent;
      channels(light->color, lighting.lightColor);
      return true;
    }
    if (findLight(*object, placed, lighting)) return true;
  }
  return false;
}

// The scene's light, or without one a white light from the camera along the view.
Lighting lightingOf(const Object& root, Vec3 camera) {
  Lighting lighting;
  lighting.camera = camera;
  lighting.lightPosition = camera;
  findLight(root, Transform3{}, lighting);
  return lighting;
}

}  // namespace

void SceneRenderer::drawViewport3D(const Viewport3D& viewport, const DrawState& state) {
  if (state.opacity <= 0 || viewport.width() <= 0 || viewport.height() <= 0) return;
  if (alphaOf(viewport.color) > 0) {
    Brush background;
    background.color = viewport.color;
    const RectF bounds = viewport.boundsRect();
    fillShape(background, bounds, roundedRectOutline(bounds, 0, 0, 1), state);
  }
  const Projector projector(viewport, state.matrix);
  const Lighting light = lightingOf(viewport, projector.camera());
  Scene3D scene;
  addChildren(scene, viewport, Transform3{}, 1, light, projector, *this, state);
  if (scene.triangles.empty()) return;
  // Painter's order: the farthest triangles first.
  std::sort(
      scene.triangles.begin(), scene.triangles.end(),
      [](const Scene3D::Triangle& a, const Scene3D::Triangle& b) { return a.depth > b.depth; });
  Mesh mesh;
  mesh.vertices = std::move(scene.vertices);
  mesh.indices.reserve(scene.triangles.size() * 3);
  for (const Scene3D::Triangle& t : scene.triangles) {
    mesh.indices.insert(mesh.indices.end(), {t.a, t.b, t.c});
  }
  drawMesh(mesh);
}

}  // namespace platform::render
