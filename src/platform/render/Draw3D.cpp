// The 3D objects of a viewport, drawn on the CPU so that every renderer (the software one of
// snapshots included) shows them. A sphere (an ellipsoid when stretched) is shaded per output
// pixel: the ray from the camera through the pixel's centre meets the surface, and the point is
// lit there (ambient, diffuse and specular under the scene's light, limited to a spot's cone).
// Each sphere is shaded into a small layer covering its projected outline, with an antialiased
// rim, and the layers are drawn far to near. Inside the outline the lighting changes slowly, so
// it is worked out on a grid of a few pixels and the pixels between take means; near the
// outline every pixel is worked out with its coverage. A layer so costs a few operations per
// pixel and one copy, far less than the thousands of blended triangles a fine mesh would need,
// and it shows a true silhouette and a sharp highlight at any size.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureStorage.h"

namespace platform::render {

namespace {

// Nothing closer to the camera than this is drawn.
constexpr float kNearPlane = 0.1f;
// A sphere's layer is at most this many pixels a side (a sphere against the camera is cut).
constexpr int kLargestLayerSide = 4096;
// Inside a sphere's outline, the pixels shaded one by one are a thirty-second of its width
// apart across and down, at most this far; those between take the means of their neighbours.
constexpr int kLargestShadedStep = 4;
constexpr int kShadedStepsAcross = 32;
// Within this many pixels of the outline every pixel is shaded.
constexpr int kLargestRimBand = 1;
// Steps of the tables that stand for the specular and spot powers.
constexpr int kPowerSteps = 1024;
// A sphere's shading is drawn again, scaled, while its size on the output stays within this share
// of the size it was shaded at and the direction from the camera to it within this angle (the
// cosine of 1 degree): its light then changes by less than the eye sees.
constexpr float kKeptSizeChange = 0.04f;
constexpr float kKeptTurnCos = 0.99985f;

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
  // The linear part scaled along its own axes (columns) by `k`.
  Transform3 scaled(Vec3 k) const {
    Transform3 r = *this;
    for (auto& row : r.m) {
      row[0] *= k.x;
      row[1] *= k.y;
      row[2] *= k.z;
    }
    return r;
  }
  // The inverse of the linear part, transposed when asked; false when it has none.
  bool linearInverse(Transform3& inverse, bool transposed) const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-12f) return false;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        // Cofactor of (j, i) over the determinant is the inverse's (i, j).
        const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
        const float value = (m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0]) / det;
        (transposed ? inverse.m[j][i] : inverse.m[i][j]) = value;
      }
    }
    inverse.t = {};
    return true;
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

// x^exponent for x in 0..1 (a negative exponent counts as 0), read from a table with linear steps
// between its entries (a power per pixel would cost more than all the rest of the pixel's shading).
class PowerTable {
 public:
  explicit PowerTable(float exponent) : exponent_(exponent), values_(kPowerSteps + 2) {
    for (int i = 0; i <= kPowerSteps; ++i) {
      values_[i] = std::pow(static_cast<float>(i) / kPowerSteps, std::max(exponent, 0.0f));
    }
    values_[kPowerSteps + 1] = values_[kPowerSteps];
  }
  float exponent() const { return exponent_; }
  float operator()(float x) const {
    const float at = std::clamp(x, 0.0f, 1.0f) * kPowerSteps;
    const int i = static_cast<int>(at);
    return values_[i] + (values_[i + 1] - values_[i]) * (at - static_cast<float>(i));
  }

 private:
  float exponent_;
  std::vector<float> values_;
};

struct Lighting {
  Vec3 lightPosition;
  Vec3 lightAxis{0, 0, 1};
  LightType type = LightType::Directional;
  float cosCutOff = -1;
  float exponent = 0;
  float lightColor[3] = {1, 1, 1};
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

// The colour of surface points of one material under the scene's light: emissive + ambient +
// (diffuse + specular) x light.
class Shader {
 public:
  Shader(const Material& material, const Lighting& light, const PowerTable& shine) : shine_(shine) {
    for (int i = 0; i < 3; ++i) {
      base_[i] = material.emissive[i] + material.ambient[i];
      diffuse_[i] = material.diffuse[i] * light.lightColor[i];
      specular_[i] = material.specular[i] * light.lightColor[i];
    }
  }

  // From the cosines of the normal with the direction to the light and with the half-way
  // direction between light and eye, and the light's strength there (its spot cone).
  AlphaColor at(float lightCos, float halfCos, float strength) const {
    const float diffuse = std::max(lightCos, 0.0f) * strength;
    const float specular = diffuse > 0 ? shine_(halfCos) * strength : 0;
    return makeColor(255, channel(0, diffuse, specular), channel(1, diffuse, specular),
                     channel(2, diffuse, specular));
  }

 private:
  std::uint8_t channel(int i, float diffuse, float specular) const {
    const float value = base_[i] + diffuse_[i] * diffuse + specular_[i] * specular;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
  }

  const PowerTable& shine_;
  float base_[3];
  float diffuse_[3];
  float specular_[3];
};

// The viewport's camera: on the Z axis in front of the origin, looking along +Z; a point of the
// viewport's space lands on the output through the perspective and the viewport's matrix.
class Projector {
 public:
  Projector(const Viewport3D& viewport, const Matrix& toOutput)
      : toOutput_(toOutput),
        toLocal_(toOutput.inverted()),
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
  // The direction from the camera through an output point, 1 deep along the view axis.
  Vec3 rayThrough(PointF output) const {
    const PointF local = toLocal_.map(output);
    return {(local.x - centre_.x) / focal_, (local.y - centre_.y) / focal_, 1};
  }

 private:
  Matrix toOutput_;
  Matrix toLocal_;
  PointF centre_;
  Vec3 camera_;
  float focal_;
};

// A sphere placed in the viewport's space: `shape` turns the unit sphere into it.
struct PlacedSphere {
  const Sphere* source = nullptr;
  Transform3 shape;
  Material material;
  float opacity = 1;
  float distance = 0;  // from the camera to its centre
};

void collectSpheres(std::vector<PlacedSphere>& spheres, const Object& parent,
                    const Transform3& world, float opacity, Vec3 camera) {
  for (const Object* child : parent.children()) {
    const auto* object = dynamic_cast<const Object3D*>(child);
    if (object == nullptr || !object->visible) continue;
    const float shown = opacity * object->opacity;
    const Transform3 placed = world.after(placementOf(*object));
    if (const auto* sphere = dynamic_cast<const Sphere*>(object)) {
      const Transform3 shape =
          placed.scaled({sphere->width / 2, sphere->height / 2, sphere->depth / 2});
      const Vec3 toCentre = shape.t - camera;
      spheres.push_back(
          {sphere, shape, materialOf(*sphere), shown, std::sqrt(toCentre.dot(toCentre))});
    }
    collectSpheres(spheres, *object, placed, shown, camera);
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
  lighting.lightPosition = camera;
  findLight(root, Transform3{}, lighting);
  return lighting;
}

// Where the sphere's bounding box falls on the output; nothing when any of it is not in front of
// the camera.
std::optional<RectF> outlineBounds(const PlacedSphere& sphere, const Projector& projector) {
  const float radius =
      std::max({std::sqrt(sphere.shape.linear({1, 0, 0}).dot(sphere.shape.linear({1, 0, 0}))),
                std::sqrt(sphere.shape.linear({0, 1, 0}).dot(sphere.shape.linear({0, 1, 0}))),
                std::sqrt(sphere.shape.linear({0, 0, 1}).dot(sphere.shape.linear({0, 0, 1})))});
  RectF bounds{1e30f, 1e30f, -1e30f, -1e30f};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p =
        sphere.shape.t + Vec3{corner & 1 ? radius : -radius, corner & 2 ? radius : -radius,
                              corner & 4 ? radius : -radius};
    if (projector.depthOf(p) <= kNearPlane) return std::nullopt;
    const PointF at = projector.project(p);
    bounds = {std::min(bounds.left, at.x), std::min(bounds.top, at.y), std::max(bounds.right, at.x),
              std::max(bounds.bottom, at.y)};
  }
  return bounds;
}

// The output pixels that may show a sphere of these bounds, cut to the output; the second is
// false when the cut took any of them away.
std::pair<SDL_Rect, bool> outlineBox(const RectF& bounds, const SDL_Rect& output) {
  const int left = static_cast<int>(std::floor(bounds.left)) - 1;
  const int top = static_cast<int>(std::floor(bounds.top)) - 1;
  const int right = static_cast<int>(std::ceil(bounds.right)) + 1;
  const int bottom = static_cast<int>(std::ceil(bounds.bottom)) + 1;
  const int x0 = std::max(output.x, left);
  const int y0 = std::max(output.y, top);
  const int x1 = std::min({output.x + output.w, right, x0 + kLargestLayerSide});
  const int y1 = std::min({output.y + output.h, bottom, y0 + kLargestLayerSide});
  if (x1 <= x0 || y1 <= y0) return {{}, false};
  return {{x0, y0, x1 - x0, y1 - y0}, x0 == left && y0 == top && x1 == right && y1 == bottom};
}

// The values besides its place that a sphere's shading follows: its material and the light.
std::array<float, 25> lightingOf(const Material& material, const Lighting& light) {
  std::array<float, 25> values{};
  auto at = values.begin();
  for (const float* channel : {material.ambient, material.emissive, material.diffuse,
                               material.specular, light.lightColor}) {
    at = std::copy(channel, channel + 3, at);
  }
  for (const Vec3 v : {light.lightPosition, light.lightAxis}) {
    at = std::copy_n(std::array<float, 3>{v.x, v.y, v.z}.begin(), 3, at);
  }
  *at++ = material.shininess;
  *at++ = static_cast<float>(light.type);
  *at++ = light.cosCutOff;
  *at = light.exponent;
  return values;
}

// Whether a sphere's kept shading may stand for a new one, drawn scaled: a lit round sphere looks
// the same whichever way it is turned, and from frame to frame it moves and grows only a little.
bool looksAlike(const SphereLook& kept, const SphereLook& now) {
  if (kept.opacity != now.opacity || kept.lighting != now.lighting) return false;
  const float across = now.bounds.width() / kept.bounds.width();
  const float down = now.bounds.height() / kept.bounds.height();
  const float turn = kept.direction[0] * now.direction[0] + kept.direction[1] * now.direction[1] +
                     kept.direction[2] * now.direction[2];
  return std::abs(across - 1) < kKeptSizeChange && std::abs(down - 1) < kKeptSizeChange &&
         turn > kKeptTurnCos;
}

// Shades one sphere into `pixels` (ARGB, `pitch` bytes a row) for the output pixels of `box`.
// In the unit sphere's space the ray through an output pixel is u(t) = eye + t ray, met where
// a t^2 + 2 b t + c = 0; its discriminant b^2 - a c, a quadratic of the pixel's position, is 0
// on the outline, and over its gradient gives the pixel's distance to the outline, which sets
// the rim's coverage.
class SphereShading {
 public:
  SphereShading(const PlacedSphere& sphere, const Projector& projector, const Lighting& light,
                const PowerTable& spot, const Shader& shader)
      : shape_(sphere.shape),
        camera_(projector.camera()),
        light_(light),
        spot_(spot),
        shader_(shader) {
    shape_.linearInverse(toUnit_, false);
    shape_.linearInverse(normalOf_, true);
    // A round sphere (axes square to each other and of one length r): its normals, turned by
    // normalOf_, are all 1 / r long.
    const Vec3 axes[] = {shape_.linear({1, 0, 0}), shape_.linear({0, 1, 0}),
                         shape_.linear({0, 0, 1})};
    const float square = axes[0].dot(axes[0]);
    const float tolerance = 1e-4f * square;
    if (std::abs(axes[1].dot(axes[1]) - square) < tolerance &&
        std::abs(axes[2].dot(axes[2]) - square) < tolerance &&
        std::abs(axes[0].dot(axes[1])) < tolerance && std::abs(axes[1].dot(axes[2])) < tolerance &&
        std::abs(axes[0].dot(axes[2])) < tolerance) {
      roundRadius_ = std::sqrt(square);
    }
    eye_ = toUnit_.linear(camera_ - shape_.t);
    c_ = eye_.dot(eye_) - 1;
    const Vec3 origin = projector.rayThrough({0, 0});
    origin_ = toUnit_.linear(origin);
    across_ = toUnit_.linear(projector.rayThrough({1, 0}) - origin);
    down_ = toUnit_.linear(projector.rayThrough({0, 1}) - origin);
  }

  // False when the camera is inside the sphere.
  bool outside() const { return c_ > 0; }
  // A round sphere (not stretched): its shading does not follow its turn.
  bool round() const { return roundRadius_ > 0; }

  // `pixelOf(colour, opacity)` gives the pixel of a lit colour drawn at an opacity.
  //
  // Only the pixels near the outline need their coverage worked out; the others are wholly
  // covered. Inside, the colour changes slowly from pixel to pixel, so it is shaded on a grid
  // of a few pixels and the pixels between take means of their neighbours, halving the
  // gaps; the outline's pixels are all shaded, so the rim stays sharp.
  template <typename PixelOf>
  void fill(const SDL_Rect& box, std::uint32_t* pixels, int pitch, float opacity,
            const PixelOf& pixelOf) const {
    const auto rowOf = [pixels, pitch](int row) {
      return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                              static_cast<std::ptrdiff_t>(row) * pitch);
    };
    const int step = std::clamp(std::min(box.w, box.h) / kShadedStepsAcross, 1, kLargestShadedStep);
    // Pixels this close to the outline are all shaded: there the lighting bends too fast for
    // means.
    const int band = std::min(step, kLargestRimBand);
    // The spans of the rows from `band` above the box to `band` below it.
    std::vector<Span> spans(static_cast<std::size_t>(box.h) + 2 * band);
    for (int row = -band; row < box.h + band; ++row) spans[row + band] = spanOf(box, row);
    std::vector<Span> inner(static_cast<std::size_t>(box.h));
    for (int row = 0; row < box.h; ++row) {
      Span outer;
      for (int near = row + band - 1; near <= row + band + 1; ++near) {
        const Span& span = spans[near];
        if (span.first > span.last) continue;
        outer = outer.first > outer.last
                    ? span
                    : Span{std::min(outer.first, span.first), std::max(outer.last, span.last)};
      }
      if (outer.first <= outer.last) {
        outer = {std::max(outer.first - 1, 0), std::min(outer.last + 1, box.w - 1)};
      }
      inner[row] = {0, box.w - 1};
      for (int near = row; near <= row + 2 * band; ++near) {
        inner[row] = {std::max(inner[row].first, spans[near].first + band),
                      std::min(inner[row].last, spans[near].last - band)};
      }
      std::uint32_t* out = rowOf(row);
      std::fill(out, out + box.w, 0);
      for (int column = outer.first; column <= outer.last; ++column) {
        if (column < inner[row].first || column > inner[row].last) {
          out[column] = rimPixel(box, row, column, opacity, pixelOf);
        }
      }
    }
    // Rows every step (and the last) are shaded, the rows between from them.
    std::vector<int> shadedRows;
    for (int row = 0; row < box.h; row += step) shadedRows.push_back(row);
    if (!shadedRows.empty() && shadedRows.back() != box.h - 1) shadedRows.push_back(box.h - 1);
    for (const int row : shadedRows) {
      std::uint32_t* out = rowOf(row);
      const Span& span = inner[row];
      int previous = -1;
      for (int column = span.first; column <= span.last; column += step) {
        out[column] = insidePixel(box, row, column, opacity, pixelOf);
        if (previous >= 0) fillBetween(out, previous, column);
        previous = column;
      }
      if (previous >= 0 && previous != span.last) {
        out[span.last] = insidePixel(box, row, span.last, opacity, pixelOf);
        fillBetween(out, previous, span.last);
      }
    }
    for (std::size_t i = 1; i < shadedRows.size(); ++i) {
      fillRowsBetween(box, inner, rowOf, shadedRows[i - 1], shadedRows[i], opacity, pixelOf);
    }
  }

 private:
  // Columns of a row of the layer, first to last; empty when first > last.
  struct Span {
    int first = 0;
    int last = -1;
  };

  // The pixels between columns `from` and `to` of a row, by halving the gap.
  static void fillBetween(std::uint32_t* out, int from, int to) {
    if (to - from <= 1) return;
    const int middle = (from + to) / 2;
    out[middle] = mean(out[from], out[to]);
    fillBetween(out, from, middle);
    fillBetween(out, middle, to);
  }

  // The inside pixels of the rows between rows `from` and `to`, by halving the gap: the mean
  // of the two rows where both are inside, shaded elsewhere.
  template <typename RowOf, typename PixelOf>
  void fillRowsBetween(const SDL_Rect& box, const std::vector<Span>& inner, const RowOf& rowOf,
                       int from, int to, float opacity, const PixelOf& pixelOf) const {
    if (to - from <= 1) return;
    const int middle = (from + to) / 2;
    std::uint32_t* out = rowOf(middle);
    const std::uint32_t* above = rowOf(from);
    const std::uint32_t* below = rowOf(to);
    const Span& span = inner[middle];
    const int first = std::max(inner[from].first, inner[to].first);
    const int last = std::min(inner[from].last, inner[to].last);
    for (int column = span.first; column <= span.last; ++column) {
      out[column] = column >= first && column <= last
                        ? mean(above[column], below[column])
                        : insidePixel(box, middle, column, opacity, pixelOf);
    }
    fillRowsBetween(box, inner, rowOf, from, middle, opacity, pixelOf);
    fillRowsBetween(box, inner, rowOf, middle, to, opacity, pixelOf);
  }

  static float length(Vec3 v) { return std::sqrt(v.dot(v)); }
  // The mean of two pixels, byte by byte.
  static std::uint32_t mean(std::uint32_t a, std::uint32_t b) {
    return (((a ^ b) & 0xFEFEFEFEu) >> 1) + (a & b);
  }

  Vec3 rayAt(const SDL_Rect& box, int row, int column) const {
    return origin_ + across_ * (static_cast<float>(box.x + column) + 0.5f) +
           down_ * (static_cast<float>(box.y + row) + 0.5f);
  }

  // The columns of a row whose pixel centres the outline holds (the discriminant, a quadratic
  // of the column, is not negative there), within the box.
  Span spanOf(const SDL_Rect& box, int row) const {
    const Vec3 start = origin_ + down_ * (static_cast<float>(box.y + row) + 0.5f);
    const float eyeStart = eye_.dot(start);
    const float eyeAcross = eye_.dot(across_);
    const double qa = eyeAcross * eyeAcross - c_ * across_.dot(across_);
    const double qb = 2 * (eyeStart * eyeAcross - c_ * start.dot(across_));
    const double qc = eyeStart * eyeStart - c_ * start.dot(start);
    const double discriminant = qb * qb - 4 * qa * qc;
    // An outline that does not close along the row lies beside the camera, out of any view.
    if (qa >= 0 || discriminant < 0) return {};
    const double from = (-qb + std::sqrt(discriminant)) / (2 * qa);
    const double to = (-qb - std::sqrt(discriminant)) / (2 * qa);
    // Column index of the pixel centre at output x: x - box.x - 0.5.
    const double first = std::ceil(from - box.x - 0.5);
    const double last = std::floor(to - box.x - 0.5);
    if (last < 0 || first > box.w - 1 || last < first) return {};
    return {static_cast<int>(std::max(first, 0.0)),
            static_cast<int>(std::min(last, static_cast<double>(box.w - 1)))};
  }

  // A pixel near the outline: its coverage and colour.
  template <typename PixelOf>
  std::uint32_t rimPixel(const SDL_Rect& box, int row, int column, float opacity,
                         const PixelOf& pixelOf) const {
    const Vec3 ray = rayAt(box, row, column);
    const float a = ray.dot(ray);
    const float b = eye_.dot(ray);
    const float inside = b * b - a * c_;
    const float gradientX = 2 * (b * eye_.dot(across_) - c_ * ray.dot(across_));
    const float gradientY = 2 * (b * eye_.dot(down_) - c_ * ray.dot(down_));
    const float coverage = rimCoverage(inside, gradientX * gradientX + gradientY * gradientY);
    if (coverage <= 0 || b >= 0) return 0;
    const float t = (-b - std::sqrt(std::max(inside, 0.0f))) / a;
    return pixelOf(colourAt(eye_ + ray * t), coverage * opacity);
  }

  // A pixel wholly inside the outline.
  template <typename PixelOf>
  std::uint32_t insidePixel(const SDL_Rect& box, int row, int column, float opacity,
                            const PixelOf& pixelOf) const {
    const Vec3 ray = rayAt(box, row, column);
    const float a = ray.dot(ray);
    const float b = eye_.dot(ray);
    const float t = (-b - std::sqrt(std::max(b * b - a * c_, 0.0f))) / a;
    return pixelOf(colourAt(eye_ + ray * t), opacity);
  }
  // How much of a pixel the sphere covers, from the discriminant and its squared gradient:
  // 0.5 plus the signed distance to the outline in pixels, within 0..1.
  static float rimCoverage(float inside, float gradientSquared) {
    if (4 * inside * inside >= gradientSquared) return inside > 0 ? 1 : 0;
    return std::clamp(0.5f + inside / std::sqrt(gradientSquared), 0.0f, 1.0f);
  }

  // The lit colour at the surface point `unit` of the unit sphere.
  AlphaColor colourAt(Vec3 unit) const {
    const Vec3 point = shape_.apply(unit);
    const Vec3 normal = roundRadius_ > 0 ? normalOf_.linear(unit) * roundRadius_
                                         : normalOf_.linear(unit).normalized();
    const Vec3 toLight = light_.type == LightType::Directional
                             ? light_.lightAxis * -1
                             : (light_.lightPosition - point).normalized();
    float strength = 1;
    if (light_.type == LightType::Spot) {
      const float cosAngle = (toLight * -1).dot(light_.lightAxis);
      strength = cosAngle >= light_.cosCutOff ? spot_(cosAngle) : 0;
    }
    const Vec3 halfway = (toLight + (camera_ - point).normalized()).normalized();
    return shader_.at(normal.dot(toLight), normal.dot(halfway), strength);
  }

  Transform3 shape_;  // the unit sphere -> viewport space
  Vec3 camera_;
  const Lighting& light_;
  const PowerTable& spot_;
  const Shader& shader_;
  Transform3 toUnit_;      // viewport space -> the unit sphere's space (linear part)
  Transform3 normalOf_;    // a unit sphere's normal -> the surface's normal (not normalised)
  float roundRadius_ = 0;  // a round sphere's radius, 0 for a stretched one
  Vec3 eye_;               // the camera in the unit sphere's space
  float c_ = 0;
  Vec3 origin_, across_, down_;  // the ray through output (x, y) in the unit sphere's space
};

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
  std::vector<PlacedSphere> spheres;
  collectSpheres(spheres, viewport, Transform3{}, 1, projector.camera());
  // Painter's order, the farthest first: right for spheres of one size that do not cut each
  // other, as in a grid of them.
  std::ranges::sort(spheres, [](const PlacedSphere& a, const PlacedSphere& b) {
    return a.distance > b.distance;
  });
  const Lighting light = lightingOf(viewport, projector.camera());
  const PowerTable spot(light.exponent);
  std::optional<PowerTable> shine;
  SDL_Rect output{};
  SDL_RenderGetViewport(renderer_, &output);
  output.x = output.y = 0;
  const auto pixelOf = [this, &state](AlphaColor color, float opacity) {
    if (state.mode == ColorMode::Normal) {  // the usual case, without shade()'s rounding call
      const auto alpha =
          static_cast<std::uint32_t>(std::clamp(opacity * state.opacity, 0.0f, 1.0f) * 255 + 0.5f);
      return (alpha << 24) | (color & 0x00FFFFFFu);
    }
    const SDL_Color c = shade(color, opacity, state);
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
           std::uint32_t{c.b};
  };
  for (const PlacedSphere& sphere : spheres) {
    const std::optional<RectF> bounds = outlineBounds(sphere, projector);
    if (!bounds || sphere.opacity <= 0) continue;
    const auto [box, whole] = outlineBox(*bounds, output);
    if (box.w <= 0) continue;
    if (!shine || shine->exponent() != sphere.material.shininess) {
      shine.emplace(sphere.material.shininess);
    }
    const Shader shader(sphere.material, light, *shine);
    const SphereShading shading(sphere, projector, light, spot, shader);
    if (!shading.outside()) continue;
    const Vec3 direction = (sphere.shape.t - projector.camera()).normalized();
    SphereLook look{*bounds,
                    {direction.x, direction.y, direction.z},
                    sphere.opacity * state.opacity,
                    lightingOf(sphere.material, light)};
    // Only a whole round sphere in plain colours is kept for later frames. A software renderer
    // places the kept copy on whole pixels, up to one away from where a new shading would lie:
    // too little to see on a sphere drifting in depth, and far cheaper than shading it anew.
    if (!whole || !shading.round() || state.mode != ColorMode::Normal) {
      look.opacity = -1;
    }
    SphereLayer& layer = sphereLayers_[{&viewport, sphere.source}];
    layer.drawn = true;
    if (layer.texture != nullptr && look.opacity >= 0 && looksAlike(layer.look, look)) {
      drawKeptSphere(layer, *bounds);
      continue;
    }
    SDL_Texture* texture = streamingTexture(layer.texture, box.w, box.h);
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, box.w, box.h};
    if (texture == nullptr || SDL_LockTexture(texture, &area, &pixels, &pitch) != 0) continue;
    shading.fill(box, static_cast<std::uint32_t*>(pixels), pitch, sphere.opacity, pixelOf);
    if (software_ && look.opacity >= 0) {
      layer.pixels.resize(static_cast<std::size_t>(box.w) * box.h);
      for (int row = 0; row < box.h; ++row) {
        const auto* shaded = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(row) * pitch);
        std::copy(shaded, shaded + box.w, layer.pixels.begin() + std::ptrdiff_t{row} * box.w);
      }
      layer.scaledWidth = layer.scaledHeight = 0;
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    layer.box = box;
    layer.look = look;
    SDL_RenderCopy(renderer_, texture, &area, &box);
  }
}

void SceneRenderer::drawKeptSphere(SphereLayer& layer, const RectF& bounds) {
  const RectF& was = layer.look.bounds;
  const float across = bounds.width() / was.width();
  const float down = bounds.height() / was.height();
  const SDL_FRect to{bounds.left + (static_cast<float>(layer.box.x) - was.left) * across,
                     bounds.top + (static_cast<float>(layer.box.y) - was.top) * down,
                     static_cast<float>(layer.box.w) * across,
                     static_cast<float>(layer.box.h) * down};
  const SDL_Rect area{0, 0, layer.box.w, layer.box.h};
  if (!software_) {
    SDL_RenderCopyF(renderer_, layer.texture, &area, &to);
    return;
  }
  // A software renderer would scale the copy smoothly through a picture made for it and blend
  // that, dearer than the copy itself: the shading is scaled here once for each size in whole
  // pixels it is drawn at, and copied as it is.
  const auto left = static_cast<int>(std::lround(to.x));
  const auto top = static_cast<int>(std::lround(to.y));
  const SDL_Rect at{left, top, static_cast<int>(std::lround(to.x + to.w)) - left,
                    static_cast<int>(std::lround(to.y + to.h)) - top};
  if (at.w <= 0 || at.h <= 0) return;
  if (at.w == layer.box.w && at.h == layer.box.h) {
    SDL_RenderCopy(renderer_, layer.texture, &area, &at);
    return;
  }
  SDL_Texture* scaled = scaledKeptSphere(layer, at.w, at.h);
  const SDL_Rect scaledArea{0, 0, at.w, at.h};
  if (scaled != nullptr) SDL_RenderCopy(renderer_, scaled, &scaledArea, &at);
}

SDL_Texture* SceneRenderer::scaledKeptSphere(SphereLayer& layer, int width, int height) {
  if (layer.scaledWidth == width && layer.scaledHeight == height) return layer.scaled;
  layer.scaledWidth = layer.scaledHeight = 0;
  SDL_Texture* texture = streamingTexture(layer.scaled, width, height);
  if (texture == nullptr || layer.pixels.empty()) return nullptr;
  const std::vector<std::uint32_t> pixels =
      scaledNearest(layer.pixels, layer.box.w, layer.box.h, width, height);
  const SDL_Rect area{0, 0, width, height};
  if (SDL_UpdateTexture(texture, &area, pixels.data(), width * 4) != 0) return nullptr;
  layer.scaledWidth = width;
  layer.scaledHeight = height;
  return texture;
}

void SceneRenderer::releaseSphereLayer(SphereLayer& layer) {
  if (layer.texture != nullptr) SDL_DestroyTexture(layer.texture);
  if (layer.scaled != nullptr) SDL_DestroyTexture(layer.scaled);
  layer = {};
}

}  // namespace platform::render
