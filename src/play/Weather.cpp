// Weather: the particle system, the weather layer's set-up and paint, and the per-tick layering
// and wind.
#include "play/Weather.h"

#include <algorithm>

#include "Main.h"
#include "levels/Images.h"
#include "platform/core/Random.h"
#include "platform/core/Rtl.h"

namespace {

constexpr int kNbGouttesPluie = 400;
constexpr int kNbFloconsNeige = 200;
constexpr int kNbNappesBrouillard = 20;
constexpr float kVentPluie = 1.0f;
constexpr float kVentNeige = 0.5f;
constexpr float kEchelleMeteoMax = 2.0f;
constexpr float kReapparitionY = -5;  // a fallen particle comes back just above the area

// Random(nearest(x)): a whole number from 0 to nearest(x) - 1.
float hasardJusqua(float borne) {
  return static_cast<float>(platform::random(static_cast<int>(platform::roundHalfEven(borne))));
}

// A fog drift: 0.25 x Random(), at least 0.1.
float vitesseBrouillard() {
  const float vitesse = 0.25f * static_cast<float>(platform::random01());
  return vitesse < 0.1f ? 0.1f : vitesse;
}

platform::AlphaColor couleurFlocon(float vitesse) {
  if (vitesse > 0.8f) return 0xFFFFFAFA;
  if (vitesse > 0.4f) return 0xFFFFFFFF;
  return 0xFFF5F5F5;
}

platform::AlphaColor couleurGoutte(float vitesse) {
  if (vitesse > 0.8f) return 0xFFADD8E6;
  if (vitesse > 0.4f) return 0xFF87CEFA;
  return 0xFFB0C4DE;
}

constexpr float kOpaciteGoutte = 0.8f;

TGoutte nouveauFlocon() {
  TGoutte flocon;
  flocon.taille = static_cast<float>(platform::random(2) + 1);
  flocon.Speed = 0.3f * static_cast<float>(platform::random(3) + 1);
  return flocon;
}

TGoutte nouvelleGoutte() {
  TGoutte goutte;
  goutte.taille = static_cast<float>(platform::random(3) + 1);
  goutte.Speed = goutte.taille;
  return goutte;
}

// A fog patch: one of the three fog pictures, anywhere from wholly left of the area to wholly
// below it.
TGoutte nouvelleNappe(float largeurZone, float hauteurZone) {
  TGoutte nappe;
  nappe.taille = 1;
  nappe.Speed = vitesseBrouillard();
  nappe.opacite = static_cast<float>(platform::random(4) + 2) / 10;
  static const char* const images[] = {"brouillard1.png", "brouillard2.png", "brouillard3.png"};
  chargerBitmap(nappe.bmp, images[platform::random(3)], true);
  const auto largeur = static_cast<float>(nappe.bmp.width());
  const auto hauteur = static_cast<float>(nappe.bmp.height());
  nappe.Position.x = hasardJusqua(largeurZone + 2 * largeur) - largeur;
  nappe.Position.y = hasardJusqua(hauteurZone + 2 * hauteur) - hauteur;
  return nappe;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One particle.

void TGoutte::Draw(platform::Canvas& c) const {
  switch (typeGoutte) {
    case TTypeGoutte::neige:
      c.fill.kind = platform::BrushKind::Solid;
      c.fill.color = couleurFlocon(Speed);
      c.fillEllipse(
          {Position.x - taille, Position.y - taille, Position.x + taille, Position.y + taille}, 1);
      break;
    case TTypeGoutte::pluie:
      c.stroke.kind = platform::BrushKind::Solid;
      c.stroke.thickness = 1;
      c.stroke.color = couleurGoutte(Speed);
      c.drawLine({Position.x, Position.y - taille}, {Position.x, Position.y + taille},
                 kOpaciteGoutte);
      break;
    case TTypeGoutte::brouillard:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// The particle system.

TMeteo::TMeteo(float AWidth, float AHeight, int nbFlocons, TTypeGoutte typeGoutte)
    : FWidth(AWidth), FHeight(AHeight), FNbFlocons(nbFlocons), FTypeGoutte(typeGoutte) {
  genererGouttes(typeGoutte);
}

void TMeteo::setFloconsCount(int nbFlocons) {
  if (nbFlocons == FNbFlocons) return;
  FGouttes.clear();
  FNbFlocons = nbFlocons;
  genererGouttes(FTypeGoutte);
}

void TMeteo::genererGouttes(TTypeGoutte typeGoutte) {
  FGouttes.reserve(FGouttes.size() + static_cast<std::size_t>(std::max(FNbFlocons, 0)));
  for (int i = 0; i < FNbFlocons; ++i) {
    // The position is drawn first; fog then draws its own around its picture.
    const float x = hasardJusqua(FWidth);
    const float y = hasardJusqua(FHeight);
    TGoutte goutte;
    switch (typeGoutte) {
      case TTypeGoutte::neige:
        goutte = nouveauFlocon();
        break;
      case TTypeGoutte::pluie:
        goutte = nouvelleGoutte();
        break;
      case TTypeGoutte::brouillard:
        goutte = nouvelleNappe(FWidth, FHeight);
        break;
    }
    if (typeGoutte != TTypeGoutte::brouillard) goutte.Position = {x, y};
    goutte.typeGoutte = typeGoutte;
    FGouttes.push_back(std::move(goutte));
  }
}

void TMeteo::Update() {
  for (TGoutte& goutte : FGouttes) {
    if (goutte.Position.y > FHeight) {
      // Fallen past the bottom: back at the top, at a new X, without moving this step.
      goutte.Position = {hasardJusqua(FWidth), kReapparitionY};
      continue;
    }
    switch (goutte.typeGoutte) {
      case TTypeGoutte::neige:
        deplacerFlocon(goutte);
        break;
      case TTypeGoutte::pluie:
        deplacerPluie(goutte);
        break;
      case TTypeGoutte::brouillard:
        deplacerBrouillard(goutte);
        break;
    }
  }
}

// A flake shakes left by 1.5 or not at all, and goes with the wind.
void TMeteo::deplacerFlocon(TGoutte& goutte) const {
  goutte.Position.x += static_cast<float>(platform::random(2) - 1) * 1.5f + FSpeedX;
  goutte.Position.y += goutte.Speed + FSpeedY;
}

void TMeteo::deplacerPluie(TGoutte& goutte) const {
  goutte.Position.x += FSpeedX;
  goutte.Position.y += goutte.Speed + FSpeedY;
}

// Fog drifts left whatever the wind; a patch wholly past the left edge comes back at the right
// edge with a new drift, opacity and height.
void TMeteo::deplacerBrouillard(TGoutte& goutte) const {
  const auto largeur = static_cast<float>(goutte.bmp.width());
  if (goutte.Position.x < -largeur) {
    const auto hauteur = static_cast<float>(goutte.bmp.height());
    goutte.Speed = vitesseBrouillard();
    const float opacite = 0.75f * static_cast<float>(platform::random01());
    goutte.opacite = opacite < 0.2f ? 0.2f : opacite;
    goutte.Position.x = FWidth;
    goutte.Position.y = (hasardJusqua(FHeight + 2 * hauteur) - hauteur) * 0.5f;
  }
  goutte.Position.x -= goutte.Speed;
}

void TMeteo::Draw(platform::Canvas& c) {
  if (FTypeGoutte != TTypeGoutte::brouillard) {
    for (const TGoutte& goutte : FGouttes) goutte.Draw(c);
    return;
  }
  FNappes.clear();
  for (const TGoutte& nappe : FGouttes)
    FNappes.push_back({&nappe.bmp, nappe.Position, nappe.opacite});
  FBrouillard.composer(FNappes, c.visibleArea());
  FBrouillard.dessiner(c);
}

float ventMeteo(TTypeGoutte typeGoutte, float vitesseX, bool cameraBornee) {
  if (typeGoutte == TTypeGoutte::brouillard || cameraBornee || vitesseX == 0) return 0;
  const float force = typeGoutte == TTypeGoutte::pluie ? kVentPluie : kVentNeige;
  return vitesseX > 0 ? force : -force;
}

float echelleMeteo(float scale) {
  return scale > kEchelleMeteoMax ? kEchelleMeteoMax : scale;
}

// ---------------------------------------------------------------------------------------------
// The main window's weather layer.

void TfMain::initialiserCoucheMeteo() {
  layMeteo->setVisible(true);
  layMeteo->setSize(layZoneJeu->width(), layZoneJeu->height());
  SCALE_METEO = echelleMeteo(SCALE);
  layMeteo->setScale(SCALE_METEO, SCALE_METEO);
}

void TfMain::creerPluie() {
  creerMeteo(kNbGouttesPluie, TTypeGoutte::pluie);
}

void TfMain::creerNeige() {
  creerMeteo(kNbFloconsNeige, TTypeGoutte::neige);
}

void TfMain::creerBrouillard() {
  creerMeteo(kNbNappesBrouillard, TTypeGoutte::brouillard);
}

// The old weather goes before the new one is made: one weather object at a time. The area
// covers one and a half play-area widths and one play-area height.
void TfMain::creerMeteo(int nbFlocons, TTypeGoutte typeGoutte) {
  flocons.reset();
  flocons = std::make_unique<TMeteo>(layZoneJeu->width() * 1.5f / SCALE_METEO,
                                     layZoneJeu->height() / SCALE_METEO, nbFlocons, typeGoutte);
}

// The particles move once per painted frame, paused or not. A level with an unknown kind of
// weather shows the layer without a weather object: there is then nothing to move or draw.
void TfMain::layMeteoPaint(platform::Object* /*Sender*/, platform::Canvas& Canvas,
                           const platform::RectF& /*ARect*/) {
  if (!flocons) return;
  layMeteo->beginUpdate();
  flocons->Update();
  flocons->Draw(Canvas);
  layMeteo->endUpdate();
}

void TfMain::gererMeteo() {
  placerCoucheMeteo();
  if (flocons)
    flocons->setSpeedX(ventMeteo(flocons->TypeGoutte(), vitesseX, bornerAGauche || bornerADroite));
}

// In front: over everything of the play area but the HUD. Behind: under the two planes, the
// front decor and the HUD, over the parallax background. The on-screen buttons stay on top.
void TfMain::placerCoucheMeteo() {
  layMeteo->bringToFront();
  if (meteoBack) {
    layNiveau2->bringToFront();
    layNiveau->bringToFront();
    layDecorDevant->bringToFront();
  }
  layHUD->bringToFront();
  if (layIHMMobile->visible()) layIHMMobile->bringToFront();
}
