// What every builder shares: the placement list syntax and the making of a scene object with
// its picture or frame strip, sized and placed on the level grid.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Shapes.h"

// One item of a placement list "index:row:column" (further fields are not read).
struct TPlacement {
  int position = 0;     // the item's position in the list, from 0: numbers the object's name
  int indice = 0;       // element index in the level's element array
  int ligne = 0;        // grid line on which the object's bottom edge rests
  std::string colonne;  // grid column of the left edge, as written (enemies: "r(a,b)" too)
};

// The items of a placement list, in list order. Empty items and items of fewer than three
// fields are skipped; unreadable numbers give 0.
std::vector<TPlacement> lirePlacements(const std::string& liste);

// Field i (from 0) of a split text; an absent field reads as empty, so its default applies.
std::string champ(const std::vector<std::string>& champs, std::size_t i);

// The element of a level list at a placement's index; outside the list: the list's range error.
template <class T>
const T& elementPlace(const std::vector<T>& liste, int indice) {
  if (indice < 0 || static_cast<std::size_t>(indice) >= liste.size()) {
    throw platform::ListIndexError(indice);
  }
  return liste[static_cast<std::size_t>(indice)];
}

// A new image in `conteneur`, named, that never takes pointer input.
platform::Image* nouvelleImage(platform::Object* conteneur, const std::string& nom);

// Gives `image` a frame strip as first child: the picture `chemin`, `count` frames in `rows`
// rows, started at once so the image shows its first frame.
platform::BitmapListAnimation* ajouterStrip(platform::Image* image, const std::string& chemin,
                                            int count, int rows, float duration,
                                            platform::Interpolation interpolation,
                                            platform::AnimationType type, bool autoReverse);

// Gives `image` its picture: still when `count` is below 2, else a looping frame strip.
void chargerPicture(platform::Image* image, const std::string& chemin, int count, int rows,
                    float duration, platform::Interpolation interpolation,
                    platform::AnimationType type, bool autoReverse);

// The object takes the size of its picture (one frame for a strip).
void ajusterTaille(platform::Image* image);

// X = column x tile size; Y = row x tile size - height, so the bottom rests on the row.
void placer(platform::Control* objet, int colonne, int ligne, int tileSize);
