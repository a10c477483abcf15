// The weather's particle system on its own: generation, steps, wind, drawing and the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "play/Weather.h"
#include "support/GameFixture.h"

namespace {

// A canvas that records what was drawn, with the brush in force at each call.
class CanvasEnregistreur final : public platform::Canvas {
 public:
  // One record per drawing call. It holds the brush colour and kind in force at that moment, and
  // the smoothing flag, which only drawBitmap sets.
  struct Trace {
    std::string operation;
    platform::RectF zone;
    float opacite = 0;
    platform::AlphaColor couleur = 0;
    platform::BrushKind remplissage = platform::BrushKind::Solid;
    bool lisse = false;
  };
  std::vector<Trace> traces;

  void fillEllipse(const platform::RectF& rect, float opacity) override {
    traces.push_back({"ellipse", rect, opacity, fill.color, fill.kind});
  }
  void fillRect(const platform::RectF& rect, float opacity) override {
    traces.push_back({"rect", rect, opacity, fill.color, fill.kind});
  }
  void drawLine(platform::PointF from, platform::PointF to, float opacity) override {
    // A line keeps its two end points in the rectangle's left, top, right and bottom. Its colour
    // comes from the stroke, not the fill.
    traces.push_back({"line", {from.x, from.y, to.x, to.y}, opacity, stroke.color, fill.kind});
  }
  void drawBitmap(const platform::Bitmap&, const platform::RectF&,
                  const platform::RectF& destination, float opacity, bool smooth) override {
    // A bitmap records no colour, only the fill kind and the smooth flag passed in.
    traces.push_back({"bitmap", destination, opacity, 0, fill.kind, smooth});
  }
};

// The fog patches' colour.
constexpr platform::AlphaColor kBlancTranslucide = 0x80FFFFFF;

// The fixed seed makes every generation repeatable. The three fog pictures must be registered
// before any fog TMeteo is built, because fog patches carry one of them. They are cleared after
// each test.
class MeteoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setSeed(12345);
    fixture::enregistrerImage("brouillard1", 60, 20, kBlancTranslucide);
    fixture::enregistrerImage("brouillard2", 80, 30, kBlancTranslucide);
    fixture::enregistrerImage("brouillard3", 40, 10, kBlancTranslucide);
  }
  void TearDown() override { platform::clearRegisteredResources(); }
};

// Both bounds are inclusive.
bool dansIntervalle(float valeur, float min, float max) {
  return valeur >= min && valeur <= max;
}

TEST_F(MeteoTest, GenerationGivesEachKindItsSizesSpeedsAndPlaces) {
  const TMeteo neige(750, 288, 200, TTypeGoutte::neige);
  ASSERT_EQ(neige.Gouttes().size(), 200u);
  std::set<float> tailles, vitesses;
  for (const TGoutte& flocon : neige.Gouttes()) {
    EXPECT_EQ(flocon.typeGoutte, TTypeGoutte::neige);
    // Snowflakes start inside the 750 × 288 area, so their coordinates run from 0 to one less than
    // each size.
    EXPECT_TRUE(dansIntervalle(flocon.Position.x, 0, 749));
    EXPECT_TRUE(dansIntervalle(flocon.Position.y, 0, 287));
    EXPECT_EQ(flocon.opacite, 1);
    EXPECT_TRUE(flocon.bmp.isEmpty());
    tailles.insert(flocon.taille);
    vitesses.insert(flocon.Speed);
  }
  EXPECT_EQ(tailles, (std::set<float>{1, 2}));
  // The three snow speeds are 0.3, 0.6 and three times 0.3. The last is written as 0.3f * 3 so
  // that the float matches exactly, not through the literal 0.9f.
  EXPECT_EQ(vitesses, (std::set<float>{0.3f, 0.6f, 0.3f * 3}));

  const TMeteo pluie(750, 288, 400, TTypeGoutte::pluie);
  ASSERT_EQ(pluie.Gouttes().size(), 400u);
  std::set<float> taillesPluie;
  for (const TGoutte& goutte : pluie.Gouttes()) {
    // A raindrop's speed equals its size, one of 1, 2 or 3.
    EXPECT_EQ(goutte.Speed, goutte.taille);
    taillesPluie.insert(goutte.taille);
  }
  EXPECT_EQ(taillesPluie, (std::set<float>{1, 2, 3}));

  // Fog patches carry one of the three pictures and start anywhere from wholly left of the area
  // to wholly below it.
  const TMeteo brouillard(750, 288, 20, TTypeGoutte::brouillard);
  ASSERT_EQ(brouillard.Gouttes().size(), 20u);
  for (const TGoutte& nappe : brouillard.Gouttes()) {
    const auto largeur = static_cast<float>(nappe.bmp.width());
    const auto hauteur = static_cast<float>(nappe.bmp.height());
    ASSERT_GT(largeur, 0);
    EXPECT_EQ(nappe.taille, 1);
    EXPECT_TRUE(dansIntervalle(nappe.Speed, 0.1f, 0.25f));
    EXPECT_TRUE(dansIntervalle(nappe.opacite, 0.2f, 0.5f));
    EXPECT_TRUE(dansIntervalle(nappe.Position.x, -largeur, 750 + largeur));
    EXPECT_TRUE(dansIntervalle(nappe.Position.y, -hauteur, 288 + hauteur));
  }
}

// Y 50 equals the 50 px area height, so the first drop still counts as inside. It moves by wind
// and speed, to 31 and 52. Y 50.5 is past the edge, so the second drop only reappears at -5 with a
// random X between 0 and 99.
TEST_F(MeteoTest, AParticleBelowTheAreaComesBackAtTheTopWithoutMoving) {
  TMeteo pluie(100, 50, 2, TTypeGoutte::pluie);
  pluie.setSpeedX(1);
  TGoutte& auBord = pluie.Gouttes()[0];
  auBord.Position = {30, 50};  // on the bottom edge: still inside, it moves
  auBord.Speed = 2;
  TGoutte& tombee = pluie.Gouttes()[1];
  tombee.Position = {30, 50.5f};  // past it: back at the top, no move this step
  pluie.Update();
  EXPECT_EQ(auBord.Position.x, 31);
  EXPECT_EQ(auBord.Position.y, 52);
  EXPECT_EQ(tombee.Position.y, -5);
  EXPECT_TRUE(dansIntervalle(tombee.Position.x, 0, 99));
  // The next step moves the first one back in at the top as well.
  pluie.Update();
  EXPECT_EQ(auBord.Position.y, -5);
  EXPECT_EQ(tombee.Position.y, -5 + tombee.Speed);
}

// The area is 1000 px high and every flake restarts at Y 0. Twenty steps at most 0.9 px each never
// reach the bottom. Each step's sideways move minus the wind is then either -1.5 (the shake) or 0.
// Rounding to hundredths merges float noise, so exactly those two values remain.
TEST_F(MeteoTest, SnowShakesLeftOrNotAndFollowsTheWind) {
  TMeteo neige(1000, 1000, 50, TTypeGoutte::neige);
  for (const float vent : {0.0f, -0.5f, 0.5f}) {
    for (TGoutte& flocon : neige.Gouttes()) flocon.Position = {500, 0};
    neige.setSpeedX(vent);
    std::set<float> ecarts;
    for (int pas = 0; pas < 20; ++pas) {
      std::vector<TGoutte> avant = neige.Gouttes();
      neige.Update();
      for (std::size_t i = 0; i < avant.size(); ++i) {
        const float ecart = neige.Gouttes()[i].Position.x - avant[i].Position.x - vent;
        ecarts.insert(std::round(ecart * 100) / 100);
        EXPECT_NEAR(neige.Gouttes()[i].Position.y - avant[i].Position.y, avant[i].Speed, 1e-4);
      }
    }
    ASSERT_EQ(ecarts.size(), 2u) << "wind " << vent;
    EXPECT_NEAR(*ecarts.begin(), -1.5f, 1e-4) << "wind " << vent;
    EXPECT_NEAR(*ecarts.rbegin(), 0, 1e-4) << "wind " << vent;
  }
}

// Without wind, a patch moves left by its own speed and keeps its Y.
TEST_F(MeteoTest, FogDriftsLeftWithoutWindAndComesBackAtTheRightEdge) {
  TMeteo brouillard(500, 200, 1, TTypeGoutte::brouillard);
  brouillard.setSpeedX(5);  // fog has no wind
  TGoutte& nappe = brouillard.Gouttes()[0];
  const auto largeur = static_cast<float>(nappe.bmp.width());
  const auto hauteur = static_cast<float>(nappe.bmp.height());
  nappe.Position = {100, 40};
  const float vitesse = nappe.Speed;
  brouillard.Update();
  EXPECT_EQ(nappe.Position.x, 100 - vitesse);
  EXPECT_EQ(nappe.Position.y, 40);

  // Once wholly past the left edge, the patch is drawn anew. It gets a speed of 0.1 to 0.25 and an
  // opacity of 0.2 to 0.75, wider than at generation. It is set at the right edge and moved in the
  // same step, so its X is 500 minus the new speed. Its Y lands within half the extended range.
  nappe.Position = {-largeur - 0.5f, 40};  // wholly past the left edge
  brouillard.Update();
  EXPECT_TRUE(dansIntervalle(nappe.Speed, 0.1f, 0.25f));
  EXPECT_TRUE(dansIntervalle(nappe.opacite, 0.2f, 0.75f));
  EXPECT_FLOAT_EQ(nappe.Position.x, 500 - nappe.Speed);
  EXPECT_TRUE(dansIntervalle(nappe.Position.y, -hauteur * 0.5f, (200 + hauteur) * 0.5f));
}

// As the wind turns, snow and rain never leave their band: vertically between the top
// reappearance and one step below the bottom, sideways no further than one fall's worth of wind,
// and a particle that comes back at the top does so inside the area.
TEST_F(MeteoTest, ParticlesStayInTheirAreaAsTheWindChanges) {
  constexpr float largeur = 300, hauteur = 120;
  for (const TTypeGoutte type : {TTypeGoutte::neige, TTypeGoutte::pluie}) {
    TMeteo meteo(largeur, hauteur, 200, type);
    const float vitesseMin = type == TTypeGoutte::neige ? 0.3f : 1.0f;
    // This is the widest sideways move per step times the steps of one fall. For snow, 0.5 of wind
    // plus 1.5 of shake, times (125 / 0.3 + 2), is about 837. For rain, 1 × (125 + 2) gives 127.
    const float derive =
        (type == TTypeGoutte::neige ? 0.5f + 1.5f : 1.0f) * ((hauteur + 5) / vitesseMin + 2);
    const float vents[] = {0.5f, -1.0f, 0.0f, 1.0f, -0.5f};
    for (int pas = 0; pas < 2000; ++pas) {
      // The raw winds go through ventMeteo, as in the game. Snow therefore gets ±0.5 and rain ±1,
      // matching the drift bound above.
      meteo.setSpeedX(ventMeteo(type, vents[(pas / 150) % 5], false));
      meteo.Update();
      for (const TGoutte& goutte : meteo.Gouttes()) {
        ASSERT_TRUE(dansIntervalle(goutte.Position.y, -5, hauteur + goutte.Speed)) << pas;
        ASSERT_TRUE(dansIntervalle(goutte.Position.x, -derive, largeur + derive)) << pas;
        if (goutte.Position.y == -5) {
          ASSERT_TRUE(dansIntervalle(goutte.Position.x, 0, largeur));
        }
      }
    }
  }
}

TEST_F(MeteoTest, WindFollowsTheSceneryAndStopsAtTheLevelEnds) {
  struct Cas {
    TTypeGoutte type;
    float vitesseX;
    bool bornee;
    float vent;
  };
  // The wind takes the sign of vitesseX, at a fixed strength: 0.5 for snow, 1 for rain, even with
  // a vitesseX of 0.1. A vitesseX of 0, a bounded scenery or fog gives no wind.
  const Cas cas[] = {
      {TTypeGoutte::neige, 0, false, 0},    {TTypeGoutte::neige, -3.5f, false, -0.5f},
      {TTypeGoutte::neige, 2, false, 0.5f}, {TTypeGoutte::pluie, -3.5f, false, -1},
      {TTypeGoutte::pluie, 0.1f, false, 1}, {TTypeGoutte::pluie, -3.5f, true, 0},
      {TTypeGoutte::neige, 6, true, 0},     {TTypeGoutte::brouillard, -3.5f, false, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ventMeteo(c.type, c.vitesseX, c.bornee), c.vent)
        << static_cast<int>(c.type) << " " << c.vitesseX << " " << c.bornee;
  }
  // echelleMeteo keeps 1.4 and 2 as they are and brings 2.5 down to 2.
  EXPECT_EQ(echelleMeteo(2.5f), 2.0f);
  EXPECT_EQ(echelleMeteo(1.4f), 1.4f);
  EXPECT_EQ(echelleMeteo(2.0f), 2.0f);
}

TEST_F(MeteoTest, EachKindDrawsItsShapeColourAndOpacity) {
  TMeteo neige(100, 100, 3, TTypeGoutte::neige);
  // The speeds are listed fastest first, so each flake's expected white follows its speed.
  const float vitesses[] = {0.3f * 3, 0.6f, 0.3f};
  for (int i = 0; i < 3; ++i) {
    neige.Gouttes()[i].Speed = vitesses[i];
    neige.Gouttes()[i].taille = 2;
    neige.Gouttes()[i].Position = {10, 20};
  }
  CanvasEnregistreur canvas;
  neige.Draw(canvas);
  ASSERT_EQ(canvas.traces.size(), 3u);
  const platform::AlphaColor blancsNeige[] = {0xFFFFFAFA, 0xFFFFFFFF, 0xFFF5F5F5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(canvas.traces[i].operation, "ellipse");
    EXPECT_EQ(canvas.traces[i].remplissage, platform::BrushKind::Solid);
    EXPECT_EQ(canvas.traces[i].couleur, blancsNeige[i]);
    EXPECT_EQ(canvas.traces[i].opacite, 1);
    // The ellipse spans the flake's size around its position. From (10, 20) with size 2, it starts
    // at left 8 and ends at bottom 22.
    EXPECT_EQ(canvas.traces[i].zone.left, 8);
    EXPECT_EQ(canvas.traces[i].zone.bottom, 22);
  }

  TMeteo pluie(100, 100, 1, TTypeGoutte::pluie);
  pluie.Gouttes()[0].Position = {10, 20};
  pluie.Gouttes()[0].taille = 3;
  pluie.Gouttes()[0].Speed = 3;
  canvas.traces.clear();
  pluie.Draw(canvas);
  ASSERT_EQ(canvas.traces.size(), 1u);
  EXPECT_EQ(canvas.traces[0].operation, "line");
  EXPECT_EQ(canvas.traces[0].couleur, 0xFFADD8E6);
  EXPECT_EQ(canvas.traces[0].opacite, 0.8f);
  // Size and speed are both 3 here, so the streak runs from 20 - 3 to 20 + 3.
  EXPECT_EQ(canvas.traces[0].zone.top, 17);
  EXPECT_EQ(canvas.traces[0].zone.bottom, 23);

  TMeteo brouillard(100, 100, 1, TTypeGoutte::brouillard);
  TGoutte& nappe = brouillard.Gouttes()[0];
  nappe.Position = {-4, 6};
  canvas.traces.clear();
  brouillard.Draw(canvas);
  // Fog: the patches composed (their opacity in the picture), drawn smoothly by runs that
  // together span the patch.
  ASSERT_FALSE(canvas.traces.empty());
  platform::RectF etendue = canvas.traces[0].zone;
  for (const auto& trace : canvas.traces) {
    EXPECT_EQ(trace.operation, "bitmap");
    // Fog is drawn as bitmaps with no fill brush and an opacity of 1. The patch's own translucency
    // lies in its picture, 0x80FFFFFF.
    EXPECT_EQ(trace.remplissage, platform::BrushKind::None);
    EXPECT_EQ(trace.opacite, 1);
    EXPECT_TRUE(trace.lisse);
    etendue = {std::min(etendue.left, trace.zone.left), std::min(etendue.top, trace.zone.top),
               std::max(etendue.right, trace.zone.right),
               std::max(etendue.bottom, trace.zone.bottom)};
  }
  // The runs together must start at the patch's position, even at a negative X, and cover at least
  // its picture's width and height.
  EXPECT_EQ(etendue.left, -4);
  EXPECT_EQ(etendue.top, 6);
  EXPECT_GE(etendue.right, -4 + static_cast<float>(nappe.bmp.width()));
  EXPECT_GE(etendue.bottom, 6 + static_cast<float>(nappe.bmp.height()));
}

TEST_F(MeteoTest, SettingTheCountKeepsTheSameCountAndReplacesAnother) {
  TMeteo neige(300, 100, 50, TTypeGoutte::neige);
  // The mark at -77 shows whether the particle set was rebuilt, since generation never places a
  // flake there.
  neige.Gouttes()[0].Position = {-77, -77};  // a mark that a new set would not have
  neige.setFloconsCount(50);
  EXPECT_EQ(neige.Gouttes()[0].Position.x, -77);
  EXPECT_EQ(neige.Gouttes().size(), 50u);

  // A new count rebuilds the whole set. Every new particle keeps the snow type.
  neige.setFloconsCount(80);
  EXPECT_EQ(neige.FloconsCount(), 80);
  ASSERT_EQ(neige.Gouttes().size(), 80u);
  EXPECT_NE(neige.Gouttes()[0].Position.x, -77);
  EXPECT_TRUE(std::all_of(neige.Gouttes().begin(), neige.Gouttes().end(),
                          [](const TGoutte& g) { return g.typeGoutte == TTypeGoutte::neige; }));
}

}  // namespace
