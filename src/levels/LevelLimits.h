// The limits a level file's numbers must keep. They lie far beyond any level we make, and close
// enough that every position, size and count built from them stays a small, exact number: no
// picture of gigabytes, no loop of millions, no conversion out of an integer's range. A level
// outside them fails as a level with a missing key does, naming the value and the limit, so the
// level change recovers it.
#pragma once

#include <string>

#include "platform/core/Json.h"

namespace limitesNiveau {

constexpr int kTailleTuile = 256;  // "tileSize", pixels: 1 to this
constexpr int kCellules = 4096;    // a count or a position in cells (either sign for positions)
constexpr int kPixels = 16384;     // a size, an offset or another number of an element, either sign
constexpr float kGravite = 64;     // "gravity", pixels per tick per tick, either sign
constexpr int kObjetsBonus = 256;  // a bonus stage's gold items in play at once, its clouds

// Throws the range failure naming `chemin` when `valeur` lies outside min .. max.
void verifier(long long valeur, const std::string& chemin, long long min, long long max);

// The numbers inside the level's texts: the placements of a plane's list "index:row:column;..."
// (rows and columns, "r(a,b)" bounds included, in cells), a hit box "left:top:width:height" (in
// pixels), an enemy path "x:y;x:y" (in pixels), an animation spec (its amount in tiles, its
// other numbers within the pixel limit) and a special's target (the cells of "goto:c:r:p" and
// "level;c;r;p"). Fields that are not numbers count as the readers' defaults and pass.
void verifierPlacements(const std::string& liste, const std::string& chemin);
void verifierHitBox(const std::string& texte, const std::string& chemin);
void verifierChemin(const std::string& texte, const std::string& chemin);
void verifierAnimation(const std::string& spec, const std::string& chemin);
void verifierCible(const std::string& cible, const std::string& chemin);

}  // namespace limitesNiveau
