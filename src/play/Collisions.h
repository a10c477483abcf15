// Collision geometry of the play scene: the results of the hero's collision test and the
// tests of a hit box against a container's objects and platforms.
#pragma once

#include <string>

#include "levels/LevelTypes.h"
#include "platform/scene/Object.h"
#include "platform/scene/Shapes.h"
#include "play/ObjectIndex.h"

// What the hero's collision test of one tick found last (the strongest result wins because
// each later test overwrites it).
enum class TCollisionAvec {
  pasDeCollision,
  avecPlateforme,
  avecDecor,
  avecEnnemi,
  avecSpecial,
  avecBonus
};

// A hit on one object of a container.
struct TCollision {
  bool enCollision = false;
  platform::Image* objet = nullptr;  // none when enCollision is false
};

// A hit on one platform: `value` is the distance from the platform's top edge down to its
// walking surface at the hero's position (0 for flat platforms).
struct TCollisionPlateforme {
  bool enCollision = false;
  int value = 0;
};

// A position in whole pixels of the level.
struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The axes a parallax move applies to.
enum class TAxes { x, y, all };

// The hero's jump and slope flags that the platform test updates.
struct TDrapeauxSaut {
  bool& sautEnCours;
  bool& enMontee;
  bool& enDescente;
};

// The X an object's hit box may cover, for the index of a container (play/ObjectIndex.h): its
// bounds and the box of its hint, widened for rounding.
IndexObjets::Etendue etendueDeCollision(const platform::Image& objet);
// Whether a platform's test clears the slope flags whether the hero stands on it or not (the flat
// and falling styles).
bool effaceLesPentes(const platform::Image& plateforme);

// The first child of `conteneur` whose hit box overlaps the hero's box (`hitBox` relative to
// `position`); when `arreterAnimation` is set, the hit child's first-child animation stops where
// it is. A container watched by an index has only its objects near the hero tested.
TCollision testerCollisionObjets(TPoint position, const TRect& hitBox, platform::Object* conteneur,
                                 bool arreterAnimation);

// The first platform of `conteneur` the hero stands on; its float tag gets the surface offset.
// The slope flags change as testing every platform up to that one in child order would change
// them.
TCollision testerCollisionPlateformes(TPoint position, const TRect& hitBox,
                                      platform::Object* conteneur, TDrapeauxSaut drapeaux);

// Whether the hero at `position` stands on `plateforme`, and the depth of its surface there.
TCollisionPlateforme collisionPlateforme(TPoint position, const TRect& hitBox,
                                         const platform::Image& plateforme, TDrapeauxSaut drapeaux);

// Whether the blocking decor named in `nom` (its name then "<" or ">") is wider than tall.
bool estDecorHorizontal(const std::string& nom, platform::Object* conteneur);

// The maximum hit points an enemy's name carries after "_"; 1 when that is not a number.
int pointsDeVieMax(const platform::Object& ennemi);
