// The weather layer of the main window: the level's "meteo" value read through the level
// reader, the layer's scale and place among the play area's layers, the wind of each tick and
// the particles moved by the paints of the headless host.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "support/GameFixture.h"

namespace {

// The pictures the weather levels use: tiles, hero, sky and the three fog patches.
struct ImageMeteo {
  const char* nom;
  int largeur, hauteur;
};
constexpr ImageMeteo kImages[] = {{"tiles", 128, 64},      {"sprite", 96, 49},
                                  {"ciel", 200, 100},      {"brouillard1", 60, 20},
                                  {"brouillard2", 80, 30}, {"brouillard3", 40, 10}};

// A level that places nothing, with the given weather and one parallax background layer.
nlohmann::json niveauAvecMeteo(const std::string& meteo) {
  nlohmann::json niveau = fixture::niveauVide();
  niveau["nom"] = "Weather";
  niveau["meteo"] = meteo;
  niveau["scrollings"] = {{{"image", "ciel.png"},
                           {"vitesse", 0.0},
                           {"posY", 0},
                           {"foreground", false},
                           {"continueY", false}}};
  niveau["player-death-left"] = "sprite.png";
  return niveau;
}

class CoucheMeteoTest : public GameTest {
 protected:
  void SetUp() override {
    platform::setSeed(777);
    for (const ImageMeteo& image : kImages) {
      fixture::enregistrerImage(image.nom, image.largeur, image.hauteur, 0xFF6699CC);
    }
    creerFenetre(true);
    fenetre->setSize(1000, 576);
    app->show(*fenetre);
    fenetre->layZoneJeu->setVisible(true);  // play entered directly: the play area shows
  }

  void lire(const std::string& meteo) {
    fixture::enregistrerNiveau("meteo", niveauAvecMeteo(meteo));
    fenetre->chargerNiveau("meteo");
  }
  // Position of `couche` among the play area's layers (later is drawn over earlier).
  int rang(const platform::Object* couche) const { return couche->index(); }
};

TEST_F(CoucheMeteoTest, RainShowsTheScaledLayerAndFillsOneAndAHalfPlayAreas) {
  struct Cas {
    float scale;
    float echelleMeteo;
  };
  for (const Cas c : {Cas{2.5f, 2.0f}, Cas{1.4f, 1.4f}}) {
    fenetre->SCALE = c.scale;
    lire("Pluie");
    TfMain& f = *fenetre;
    EXPECT_EQ(f.meteo, "pluie");
    EXPECT_TRUE(f.layMeteo->visible());
    EXPECT_FALSE(f.meteoBack);
    EXPECT_EQ(f.SCALE_METEO, c.echelleMeteo);
    EXPECT_EQ(f.layMeteo->scaleX(), c.echelleMeteo);
    EXPECT_EQ(f.layMeteo->scaleY(), c.echelleMeteo);
    EXPECT_EQ(f.layMeteo->width(), f.layZoneJeu->width());
    ASSERT_NE(f.flocons, nullptr);
    EXPECT_EQ(f.flocons->TypeGoutte(), TTypeGoutte::pluie);
    EXPECT_EQ(f.flocons->FloconsCount(), 400);
    EXPECT_FLOAT_EQ(f.flocons->Width(), f.layZoneJeu->width() * 1.5f / c.echelleMeteo);
    EXPECT_FLOAT_EQ(f.flocons->Height(), f.layZoneJeu->height() / c.echelleMeteo);
  }
}

// One weather object at a time: the next level with weather replaces it (the old one freed
// first), a level without weather only hides the layer and keeps the object idle.
TEST_F(CoucheMeteoTest, LevelsWithAndWithoutWeatherReplaceOrKeepTheWeatherObject) {
  lire("pluie");
  const TMeteo* pluie = fenetre->flocons.get();
  lire("none");
  EXPECT_FALSE(fenetre->layMeteo->visible());
  EXPECT_EQ(fenetre->flocons.get(), pluie);

  lire("brouillardback");
  EXPECT_TRUE(fenetre->layMeteo->visible());
  EXPECT_TRUE(fenetre->meteoBack);
  ASSERT_NE(fenetre->flocons, nullptr);
  EXPECT_EQ(fenetre->flocons->TypeGoutte(), TTypeGoutte::brouillard);
  EXPECT_EQ(fenetre->flocons->Gouttes().size(), 20u);
}

TEST_F(CoucheMeteoTest, SnowInFrontCoversThePlanesAndSnowBehindLiesUnderThem) {
  TfMain& f = *fenetre;
  lire("neige");
  f.gererMeteo();
  EXPECT_GT(rang(f.layMeteo), rang(f.layNiveau));
  EXPECT_GT(rang(f.layMeteo), rang(f.layNiveau2));
  EXPECT_GT(rang(f.layMeteo), rang(f.layDecorDevant));
  EXPECT_EQ(rang(f.layHUD), static_cast<int>(f.layZoneJeu->childCount()) - 1);

  lire("neigeback");
  f.gererMeteo();
  const platform::Object* fond = f.listeScrollings.at(0).get();
  ASSERT_EQ(fond->parent(), f.layZoneJeu);
  EXPECT_GT(rang(f.layMeteo), rang(fond));  // over the parallax background
  EXPECT_LT(rang(f.layMeteo), rang(f.layNiveau2));
  EXPECT_LT(rang(f.layNiveau2), rang(f.layNiveau));
  EXPECT_LT(rang(f.layNiveau), rang(f.layDecorDevant));
  EXPECT_LT(rang(f.layDecorDevant), rang(f.layHUD));
  EXPECT_EQ(rang(f.layHUD), static_cast<int>(f.layZoneJeu->childCount()) - 1);

  // The on-screen buttons, when shown, stay over everything.
  f.layIHMMobile->setVisible(true);
  f.layIHMMobile->sendToBack();
  f.gererMeteo();
  EXPECT_EQ(rang(f.layIHMMobile), static_cast<int>(f.layIHMMobile->parent()->childCount()) - 1);
}

// The tick sets the wind from the scenery's move; each paint of the layer moves every particle
// once with it. However the wind turns, the drops stay in their band of the area.
TEST_F(CoucheMeteoTest, PaintsMoveTheParticlesWithTheWindAndKeepThemInTheirArea) {
  TfMain& f = *fenetre;
  lire("pluie");
  TMeteo& pluie = *f.flocons;
  f.vitesseX = -3.5f;  // walking right
  f.gererMeteo();
  EXPECT_EQ(pluie.SpeedX(), -1.0f);
  f.bornerADroite = true;
  f.gererMeteo();
  EXPECT_EQ(pluie.SpeedX(), 0);
  f.bornerADroite = false;

  const std::vector<TGoutte> avant = pluie.Gouttes();
  f.gererMeteo();
  host.advance(*app, platform::kFrameMs);  // one frame: one paint
  for (std::size_t i = 0; i < avant.size(); ++i) {
    if (avant[i].Position.y > pluie.Height()) continue;
    EXPECT_EQ(pluie.Gouttes()[i].Position.x, avant[i].Position.x - 1) << i;
    EXPECT_EQ(pluie.Gouttes()[i].Position.y, avant[i].Position.y + avant[i].Speed) << i;
  }

  const float derive = pluie.Height() + 7;  // one fall of the slowest drop, at most 1 per step
  const float vitesses[] = {-3.5f, 0, 2, -6, 3.5f};
  for (int tick = 0; tick < 600; ++tick) {
    f.vitesseX = vitesses[(tick / 100) % 5];
    f.gererMeteo();
    host.advance(*app, platform::kFrameMs);
    for (const TGoutte& goutte : pluie.Gouttes()) {
      ASSERT_GE(goutte.Position.y, -5) << tick;
      ASSERT_LE(goutte.Position.y, pluie.Height() + goutte.Speed) << tick;
      ASSERT_GE(goutte.Position.x, -derive) << tick;
      ASSERT_LE(goutte.Position.x, pluie.Width() + derive) << tick;
    }
  }
}

// An unknown kind of weather shows the layer without making a weather object: the first level
// with such a value ticks and paints without one; after a rainy level the rain goes on.
TEST_F(CoucheMeteoTest, AnUnknownWeatherShowsTheLayerAndKeepsWhateverWeatherThereWas) {
  TfMain& f = *fenetre;
  lire("Storm");
  EXPECT_TRUE(f.layMeteo->visible());
  EXPECT_EQ(f.flocons, nullptr);
  f.vitesseX = -3.5f;
  f.gererMeteo();
  host.advance(*app, 100);
  EXPECT_TRUE(host.messages().empty());

  lire("pluie");
  TMeteo* pluie = f.flocons.get();
  lire("storm");
  EXPECT_TRUE(f.layMeteo->visible());
  ASSERT_EQ(f.flocons.get(), pluie);
  f.gererMeteo();
  EXPECT_EQ(pluie->SpeedX(), -1.0f);
  const float y = pluie->Gouttes()[0].Position.y;
  host.advance(*app, platform::kFrameMs);
  EXPECT_NE(pluie->Gouttes()[0].Position.y, y);
  EXPECT_TRUE(host.messages().empty());
}

}  // namespace
