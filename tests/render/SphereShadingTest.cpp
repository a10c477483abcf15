// Spheres of a 3D viewport are shaded per pixel: the lit side faces the light, the outline is
// the true silhouette with a soft rim, and a nearer sphere hides a farther one.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/scene/Viewport3D.h"
#include "render/RenderFixture.h"

using namespace platform;
using namespace render_test;

namespace {

constexpr int kSide = 200;
constexpr float kCameraDistance = 20;

// A square viewport over a black form, with one material named "Mat".
struct SphereScene {
  Scene scene{kSide, kSide};
  Viewport3D* viewport = make<Viewport3D>(&scene.form);
  LightMaterialSource* material = new LightMaterialSource(&scene.form);

  SphereScene() {
    viewport->setSize(kSide, kSide);
    viewport->cameraDistance = kCameraDistance;
    material->setName("Mat");
  }
  Sphere* sphere(float x, float y, float z, float diameter) {
    auto* s = make<Sphere>(viewport, &scene.form);
    s->position = {x, y, z};
    s->width = s->height = s->depth = diameter;
    s->materialSource = "Mat";
    return s;
  }
  Light* light(LightType type, Point3 position, Point3 rotation) {
    auto* l = make<Light>(viewport);
    l->lightType = type;
    l->position = position;
    l->rotation = rotation;
    return l;
  }
};

int brightness(AlphaColor c) {
  return redOf(c) + greenOf(c) + blueOf(c);
}

// The radius in pixels of the outline of a sphere on the view axis, `distance` from the camera:
// the cone from the camera touching it.
float outlineRadius(const SphereScene& s, float radius, float distance = kCameraDistance) {
  const float focal =
      kSide / 2.0f / std::tan(s.viewport->angleOfView * std::numbers::pi_v<float> / 360);
  return focal * radius / std::sqrt(distance * distance - radius * radius);
}

}  // namespace

// A light on one side brightens that side; the highlight lies towards it; with the light
// moved, the picture follows.
TEST(SphereShadingTest, TheLitSideFacesTheLight) {
  struct Case {
    const char* what;
    LightType type;
    Point3 position;
    Point3 rotation;
    int towardsX, towardsY;  // the side the light is on
  };
  const Case cases[] = {
      {"point light on the left", LightType::Point, {-30, 0, -10}, {}, -1, 0},
      {"point light below", LightType::Point, {0, 30, -10}, {}, 0, 1},
      {"spot light up right, aimed at the sphere",
       LightType::Spot,
       {12, -12, -12},
       {-35, -35, 0},
       1,
       -1},
      {"directional light from the right", LightType::Directional, {}, {0, -60, 0}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SphereScene s;
    s.sphere(0, 0, 0, 8);
    Light* light = s.light(c.type, c.position, c.rotation);
    light->spotCutOff = 60;
    light->spotExponent = 4;
    const Bitmap picture = s.scene.shot("sphere_lit");
    const int r = static_cast<int>(outlineRadius(s, 4) * 0.6f);
    const int mid = kSide / 2;
    const AlphaColor lit = picture.pixel(mid + c.towardsX * r, mid + c.towardsY * r);
    const AlphaColor dark = picture.pixel(mid - c.towardsX * r, mid - c.towardsY * r);
    EXPECT_GT(brightness(lit), brightness(dark) + 150) << hex(lit) << " against " << hex(dark);
    // The brightest pixel (the highlight) is on the light's side of the centre.
    int bestX = mid;
    int bestY = mid;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        if (brightness(picture.pixel(x, y)) > brightness(picture.pixel(bestX, bestY))) {
          bestX = x;
          bestY = y;
        }
      }
    }
    EXPECT_GT((bestX - mid) * c.towardsX + (bestY - mid) * c.towardsY, 0)
        << "highlight at " << bestX << ", " << bestY;
    EXPECT_GT(redOf(picture.pixel(bestX, bestY)), 240) << "the highlight is bright";
  }
}

// A sphere of one flat colour shows its exact outline: its coverage adds up to the disc's area,
// and the rim is soft all round (partly covered pixels on every row it crosses) but one pixel
// wide at most.
TEST(SphereShadingTest, TheOutlineIsTheTrueSilhouetteWithASoftRim) {
  SphereScene s;
  s.material->emissive = kWhite;
  s.material->ambient = s.material->diffuse = s.material->specular = colors::Null;
  s.sphere(0, 0, 0, 8);
  const Bitmap picture = s.scene.shot("sphere_rim");
  const float radius = outlineRadius(s, 4);
  const float centre = kSide / 2.0f;

  double covered = 0;
  int softRows = 0;
  int softFarFromRim = 0;
  for (int y = 0; y < kSide; ++y) {
    bool softOnRow = false;
    for (int x = 0; x < kSide; ++x) {
      const int level = greenOf(picture.pixel(x, y));
      covered += level / 255.0;
      if (level > 0 && level < 255) {
        softOnRow = true;
        const float fromCentre = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
        if (std::abs(fromCentre - radius) > 1.5f) ++softFarFromRim;
      }
    }
    if (softOnRow) ++softRows;
  }
  const double area = std::numbers::pi * radius * radius;
  EXPECT_NEAR(covered, area, area * 0.01);
  EXPECT_GE(softRows, static_cast<int>(2 * radius) - 2) << "every row the outline crosses";
  EXPECT_EQ(softFarFromRim, 0);
}

// Two spheres on the view axis, the nearer one red, the farther green and larger: the red one
// hides the middle of the green one, whatever order they were made in.
TEST(SphereShadingTest, ANearerSphereHidesAFartherOne) {
  for (const bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near one made first" : "far one made first");
    SphereScene s;
    auto* farMaterial = new LightMaterialSource(&s.scene.form);
    farMaterial->setName("Far");
    for (LightMaterialSource* m : {s.material, farMaterial}) {
      m->ambient = m->diffuse = m->specular = colors::Null;
    }
    s.material->emissive = kRed;
    farMaterial->emissive = kGreen;
    const auto nearSphere = [&s] { s.sphere(0, 0, -4, 4); };
    const auto farSphere = [&s] { s.sphere(0, 0, 6, 8)->materialSource = "Far"; };
    if (nearFirst) {
      nearSphere();
      farSphere();
    } else {
      farSphere();
      nearSphere();
    }
    const Bitmap picture = s.scene.shot("sphere_order");
    EXPECT_TRUE(near(picture.pixel(kSide / 2, kSide / 2), kRed))
        << hex(picture.pixel(kSide / 2, kSide / 2));
    // Between the near outline and the far one.
    const float nearRadius = outlineRadius(s, 2, kCameraDistance - 4);
    const float farRadius = outlineRadius(s, 4, kCameraDistance + 6);
    ASSERT_GT(farRadius, nearRadius + 4);
    const int beside = kSide / 2 + static_cast<int>((nearRadius + farRadius) / 2);
    EXPECT_TRUE(near(picture.pixel(beside, kSide / 2), kGreen)) << "the far one around it";
  }
}

// Inside its outline a sphere shows the lighting worked out the long way for each pixel: the
// ray from the camera meets the sphere, and ambient, diffuse and specular terms (half-way
// vector, shininess 30) come from the exact directions to the light and to the eye there. A
// small sphere is shaded pixel by pixel, a large one on a grid with means between.
TEST(SphereShadingTest, InsideTheOutlineTheColoursAreTheLightingOfEachPoint) {
  struct V {
    double x, y, z;
    V operator-(V o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator+(V o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(V o) const { return x * o.x + y * o.y + z * o.z; }
    V unit() const { return *this * (1 / std::sqrt(dot(*this))); }
  };
  struct Case {
    double radius;
    int tolerance;  // levels; on a grid, the means miss a few where the lighting bends (where
                    // it reaches white, or the dark side)
  };
  for (const Case c : {Case{2, 2}, Case{6, 8}}) {
    SCOPED_TRACE("radius " + std::to_string(c.radius));
    const V lightAt{-30, -10, -10};
    SphereScene s;
    s.sphere(0, 0, 0, static_cast<float>(2 * c.radius));
    s.light(LightType::Point, {-30, -10, -10}, {});
    const Bitmap picture = s.scene.shot("sphere_lighting");

    const double focal = kSide / 2.0 / std::tan(s.viewport->angleOfView * std::numbers::pi / 360);
    const V camera{0, 0, -kCameraDistance};
    const double outline = outlineRadius(s, static_cast<float>(c.radius));
    int compared = 0;
    int worst = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Pixels two or more pixels within the outline.
        if (outline - std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0) < 2) continue;
        const V ray = V{(x + 0.5 - kSide / 2.0) / focal, (y + 0.5 - kSide / 2.0) / focal, 1}.unit();
        const double b = camera.dot(ray);
        const double inside = b * b - (camera.dot(camera) - c.radius * c.radius);
        const V point = camera + ray * (-b - std::sqrt(inside));
        const V normal = point.unit();
        const V toLight = (lightAt - point).unit();
        const V toEye = (camera - point).unit();
        const double diffuse = std::max(normal.dot(toLight), 0.0);
        const double specular =
            diffuse > 0 ? std::pow(std::max(normal.dot((toLight + toEye).unit()), 0.0), 30) : 0;
        const double level = std::clamp(0x20 / 255.0 + diffuse + 0x60 / 255.0 * specular, 0.0, 1.0);
        const int expected = static_cast<int>(std::lround(level * 255));
        worst = std::max(worst, std::abs(greenOf(picture.pixel(x, y)) - expected));
        ++compared;
      }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_LE(worst, c.tolerance);
  }
}
