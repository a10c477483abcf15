/*
 * Builds the world map frame from its screen definition, then pairs each world with its picture,
 * pulse, padlock and wobble in one table that the main window walks. Placing scales a world's
 * design spot to the current map size, and access switches a world between pulsing and a wobbling
 * padlock. In the demo edition each finished dissolve run loads the next slideshow picture and
 * starts again until the slideshow is stopped.
 */
#include "frontend/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frontend/MapDesign.h"
#include "levels/Images.h"
#include "platform/core/Random.h"

using platform::Object;

namespace {

constexpr const char* kTexteDemo =
    "Continue the adventure with the full game !\n\n(available soon...)";
constexpr float kTailleTexteDemo = 12;
// The panel is a third of the map wide, 1.8 times as wide as high, 10 from the right edge and
// 20 above the bottom.
constexpr float kPartLargeurDemo = 3;
constexpr float kRapportDemo = 1.8f;
constexpr float kMargeDroiteDemo = 10;
constexpr float kMargeBasDemo = 20;

}  // namespace

TfMap::TfMap(Object* owner) : platform::Frame(owner) {
  platform::UiBinder b(*this);
  b.handler("aniTranistionImgDemoFinish", &TfMap::aniTranistionImgDemoFinish);
  b.handler("aniZoomProcess", &TfMap::aniZoomProcess);
  b.handler("aniZoomGrotteProcess", &TfMap::aniZoomGrotteProcess);
  b.handler("aniZoomVillageProcess", &TfMap::aniZoomVillageProcess);
  b.handler("aniZoomJungleProcess", &TfMap::aniZoomJungleProcess);
  b.handler("aniZoomMontagnesProcess", &TfMap::aniZoomMontagnesProcess);
  b.handler("aniZoomDesertProcess", &TfMap::aniZoomDesertProcess);
  b.handler("aniZoomChateauProcess", &TfMap::aniZoomChateauProcess);
  b.load("map");
  b.field(iMap, "iMap");
  b.field(imgForet, "imgForet");
  b.field(imgGrotte, "imgGrotte");
  b.field(imgVillage, "imgVillage");
  b.field(imgJungle, "imgJungle");
  b.field(imgMontagnes, "imgMontagnes");
  b.field(imgDesert, "imgDesert");
  b.field(imgChateau, "imgChateau");
  b.field(aniZoom, "aniZoom");
  b.field(aniZoomGrotte, "aniZoomGrotte");
  b.field(aniZoomVillage, "aniZoomVillage");
  b.field(aniZoomJungle, "aniZoomJungle");
  b.field(aniZoomMontagnes, "aniZoomMontagnes");
  b.field(aniZoomDesert, "aniZoomDesert");
  b.field(aniZoomChateau, "aniZoomChateau");
  b.field(imgCadenasGrotte, "imgCadenasGrotte");
  b.field(imgCadenasVillage, "imgCadenasVillage");
  b.field(imgCadenasJungle, "imgCadenasJungle");
  b.field(imgCadenasMontagnes, "imgCadenasMontagnes");
  b.field(imgCadenasDesert, "imgCadenasDesert");
  b.field(imgCadenasChateau, "imgCadenasChateau");
  b.field(aniCadenasGrotte, "aniCadenasGrotte");
  b.field(aniCadenasVillage, "aniCadenasVillage");
  b.field(aniCadenasJungle, "aniCadenasJungle");
  b.field(aniCadenasMontagnes, "aniCadenasMontagnes");
  b.field(aniCadenasDesert, "aniCadenasDesert");
  b.field(aniCadenasChateau, "aniCadenasChateau");
  b.field(layBas, "layBas");
  b.field(Image2, "Image2");
  b.field(aniBtnMenu, "aniBtnMenu");
  b.field(glowEffectJoypad, "glowEffectJoypad");
  b.field(mpMusique, "mpMusique");
  b.field(layDemo, "layDemo");
  b.field(recDemo, "recDemo");
  b.field(recImgDemo, "recImgDemo");
  b.field(DissolveTransitionEffect, "DissolveTransitionEffect");
  b.field(aniTranistionImgDemo, "aniTranistionImgDemo");
  b.field(Label1, "Label1");
  // Read once every handler and field has been bound, so the report covers all of them.
  rapportLiaisons = b.report();
  // Must come after the field bindings: the table copies the pointers, which are still null before
  // them.
  lierMondes();
}

// Each world's picture, pulse, padlock and wobble, in the world table's order.
void TfMap::lierMondes() {
  // The forest row has no padlock or wobble, so montrerAcces leaves it alone; the rows follow
  // TMonde's order, as the world table does.
  mondes_ = {{
      {TMonde::foret, imgForet, aniZoom, nullptr, nullptr},
      {TMonde::village, imgVillage, aniZoomVillage, imgCadenasVillage, aniCadenasVillage},
      {TMonde::jungle, imgJungle, aniZoomJungle, imgCadenasJungle, aniCadenasJungle},
      {TMonde::montagnes, imgMontagnes, aniZoomMontagnes, imgCadenasMontagnes, aniCadenasMontagnes},
      {TMonde::desert, imgDesert, aniZoomDesert, imgCadenasDesert, aniCadenasDesert},
      {TMonde::grotte, imgGrotte, aniZoomGrotte, imgCadenasGrotte, aniCadenasGrotte},
      {TMonde::chateau, imgChateau, aniZoomChateau, imgCadenasChateau, aniCadenasChateau},
  }};
}

const TMondeCarte& TfMap::monde(TMonde monde) const {
  for (const TMondeCarte& m : mondes_)
    if (m.monde == monde) return m;
  // Each of the seven worlds has a row above, so this is reached only if TMonde gains a world
  // without one.
  throw std::logic_error("a world missing from the map's table");
}

void TfMap::placerMonde(const TMondeCarte& monde, float largeur, float hauteur) {
  const carte::TEmplacement& e = mondes::monde(monde.monde).emplacement;
  const auto x = static_cast<float>(e.x), y = static_cast<float>(e.y),
             l = static_cast<float>(e.largeur), h = static_cast<float>(e.hauteur);
  // Width and height scale separately, so the map stretches to the window's shape; with a map half
  // the painting's size, the forest's spot at x 176 is placed at 88 and its width of 297 becomes
  // 148.5.
  monde.image->setPosition(largeur * x / carte::kLargeurCarte, hauteur * y / carte::kHauteurCarte);
  monde.image->setSize(largeur * l / carte::kLargeurCarte, hauteur * h / carte::kHauteurCarte);
}

void TfMap::montrerAcces(const TMondeCarte& monde, bool ouvert) {
  if (monde.cadenas == nullptr) return;
  monde.cadenas->setVisible(!ouvert);
  if (ouvert) {
    monde.oscillation->stop();
    monde.pulsation->start();
  } else {
    monde.oscillation->start();
    monde.pulsation->stop();
  }
}

void TfMap::initialiserDemo() {
  // For a map 1200 wide the panel is 400 by about 222, at x 790, so its right edge sits 10 from
  // the map's right edge; this holds for any width, as 2w/3 + w/3 = w.
  layDemo->setWidth(width() / kPartLargeurDemo);
  layDemo->setHeight(layDemo->width() / kRapportDemo);
  layDemo->setX(2 * layDemo->width() - kMargeDroiteDemo);
  layDemo->setY(height() - layDemo->height() - kMargeBasDemo);
  iImg = 0;
  // The panel starts black and the effect's target is the first picture, so the first run
  // dissolves from black to it, matching iImg 0.
  chargerBitmap(recImgDemo->fill.bitmap, kImageNoire, true);
  DissolveTransitionEffect->progress = 0;
  chargerBitmap(DissolveTransitionEffect->target, kDiaporama[0], true);
  Label1->setText(kTexteDemo);
  Label1->textSettings.size = kTailleTexteDemo;
  diaporamaEnCours_ = true;
  aniTranistionImgDemo->start();
}

void TfMap::arreterDiaporama() {
  // Cleared first: any finish event that arrives after this returns at once, so no run is started
  // again.
  diaporamaEnCours_ = false;
  aniTranistionImgDemo->stop();
}

void TfMap::aniTranistionImgDemoFinish(Object* /*Sender*/) {
  if (!diaporamaEnCours_) return;
  // With five pictures the index goes 0, 1, 2, 3, 4 and back to 0.
  iImg = (iImg + 1) % static_cast<int>(kDiaporama.size());
  DissolveTransitionEffect->progress = 0;
  chargerBitmap(DissolveTransitionEffect->target, kDiaporama[iImg], true);
  // In [0, 1) as a float too: a double just below 1 would round up to 1.
  DissolveTransitionEffect->randomSeed =
      std::min(static_cast<float>(platform::random01()), std::nextafter(1.0f, 0.0f));
  // Starting the run from its own finish is what loops the slideshow; only the flag breaks the
  // loop.
  aniTranistionImgDemo->start();
}

void TfMap::suivreEchelle(platform::Image* image) {
  image->setScale(image->scaleX(), image->scaleX());
}

// aniZoom carries no world in its name but is the forest's pulse, as lierMondes pairs it with
// imgForet.
void TfMap::aniZoomProcess(Object* /*Sender*/) {
  suivreEchelle(imgForet);
}
void TfMap::aniZoomGrotteProcess(Object* /*Sender*/) {
  suivreEchelle(imgGrotte);
}
void TfMap::aniZoomVillageProcess(Object* /*Sender*/) {
  suivreEchelle(imgVillage);
}
void TfMap::aniZoomJungleProcess(Object* /*Sender*/) {
  suivreEchelle(imgJungle);
}
void TfMap::aniZoomMontagnesProcess(Object* /*Sender*/) {
  suivreEchelle(imgMontagnes);
}
void TfMap::aniZoomDesertProcess(Object* /*Sender*/) {
  suivreEchelle(imgDesert);
}
void TfMap::aniZoomChateauProcess(Object* /*Sender*/) {
  suivreEchelle(imgChateau);
}
