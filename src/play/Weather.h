// Weather: rain, snow and fog as a particle system drawn on the weather layer. Particle
// coordinates are in the layer's own units, X to the right and Y downwards.
#pragma once

#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/scene/Canvas.h"
#include "play/FogPicture.h"

enum class TTypeGoutte { neige, pluie, brouillard };

// One particle.
struct TGoutte {
  platform::PointF Position;  // centre of a flake or drop; top-left corner of a fog picture
  float Speed = 0;            // fall speed (snow, rain) or leftward drift (fog), per step
  float taille = 1;           // radius of a flake, half-length of a drop; 1 for fog
  float opacite = 1;          // opacity of a fog picture; 1 for snow and rain
  platform::Bitmap bmp;       // the fog picture; empty for snow and rain
  TTypeGoutte typeGoutte = TTypeGoutte::neige;

  // Draws a flake or a drop; fog is drawn by its particle system, composed.
  void Draw(platform::Canvas& c) const;
};

// The particle system: `FloconsCount` particles of one kind in an area of Width x Height, moved
// one step by Update and blown sideways by the wind SpeedX (snow and rain only).
class TMeteo {
 public:
  TMeteo(float AWidth, float AHeight, int nbFlocons, TTypeGoutte typeGoutte);

  // Moves every particle one step, in list order.
  void Update();
  // Draws every particle, in list order; fog as one picture of the patches in view, composed
  // in that order.
  void Draw(platform::Canvas& c);

  int FloconsCount() const { return FNbFlocons; }
  // Another count replaces every particle with a new set of the current kind; the same count
  // keeps them.
  void setFloconsCount(int nbFlocons);

  float Width() const { return FWidth; }
  float Height() const { return FHeight; }
  float SpeedX() const { return FSpeedX; }
  void setSpeedX(float speedX) { FSpeedX = speedX; }
  float SpeedY() const { return FSpeedY; }
  void setSpeedY(float speedY) { FSpeedY = speedY; }
  TTypeGoutte TypeGoutte() const { return FTypeGoutte; }

  std::vector<TGoutte>& Gouttes() { return FGouttes; }
  const std::vector<TGoutte>& Gouttes() const { return FGouttes; }

 private:
  // Appends FNbFlocons new particles of that kind.
  void genererGouttes(TTypeGoutte typeGoutte);
  void deplacerFlocon(TGoutte& goutte) const;
  void deplacerPluie(TGoutte& goutte) const;
  void deplacerBrouillard(TGoutte& goutte) const;

  float FWidth;
  float FHeight;
  float FSpeedX = 0;
  float FSpeedY = 0;
  std::vector<TGoutte> FGouttes;
  std::vector<TImageBrouillard::Nappe> FNappes;  // the fog patches, as composed
  TImageBrouillard FBrouillard;
  int FNbFlocons;
  TTypeGoutte FTypeGoutte;
};

// The wind of one tick for snow (strength 0.5) and rain (1.0): none while the camera is held at
// a level end, else the sign of the scenery's move `vitesseX`; fog has none.
float ventMeteo(TTypeGoutte typeGoutte, float vitesseX, bool cameraBornee);

// The weather layer's scale for a display scale: the same, but at most 2.
float echelleMeteo(float scale);
