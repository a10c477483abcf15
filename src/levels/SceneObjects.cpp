/*
 * Turns a level's placement lists into scene objects: lirePlacements reads each item as an element
 * index and a grid cell, nouvelleImage creates the object, chargerPicture gives it a still picture
 * or a frame strip, ajusterTaille sizes it and placer sets it on the grid. placer reads the
 * object's height, so the size must be set before it is called.
 */
#include "levels/SceneObjects.h"

#include "levels/Images.h"
#include "platform/core/Rtl.h"

using platform::Image;

std::vector<TPlacement> lirePlacements(const std::string& liste) {
  std::vector<TPlacement> placements;
  if (liste.empty()) return placements;
  const auto items = platform::split(liste, ';');
  // The position is the item's index in the whole list, skipped items included, so object names
  // stay distinct: "0:3:5;;1:2:7" gives positions 0 and 2.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto champs = platform::split(items[i], ':');
    if (champs.size() < 3) continue;  // outside the syntax ("", ";;", short items)
    placements.push_back({static_cast<int>(i), platform::strToIntDef(champs[0], 0),
                          platform::strToIntDef(champs[1], 0), champs[2]});
  }
  return placements;
}

std::string champ(const std::vector<std::string>& champs, std::size_t i) {
  return i < champs.size() ? champs[i] : std::string();
}

Image* nouvelleImage(platform::Object* conteneur, const std::string& nom) {
  auto* image = platform::make<Image>(conteneur);
  image->setName(nom);
  image->hitTest = false;
  return image;
}

platform::BitmapListAnimation* ajouterStrip(Image* image, const std::string& chemin, int count,
                                            int rows, float duration,
                                            platform::Interpolation interpolation,
                                            platform::AnimationType type, bool autoReverse) {
  auto* strip = platform::make<platform::BitmapListAnimation>(image);
  strip->sendToBack();  // the strip is the image's first child
  chargerBitmap(strip->animationBitmap, chemin, true);
  strip->animationCount = count;
  strip->animationRowCount = rows;
  strip->duration = duration;
  strip->interpolation = interpolation;
  strip->animationType = type;
  // Every strip loops; only the reversal is left to the caller.
  strip->loop = true;
  strip->autoReverse = autoReverse;
  strip->start();
  return strip;
}

void chargerPicture(Image* image, const std::string& chemin, int count, int rows, float duration,
                    platform::Interpolation interpolation, platform::AnimationType type,
                    bool autoReverse) {
  // Counts of 0 and 1 both take the still picture.
  if (count < 2) {
    chargerBitmap(image->bitmap(), chemin, true);
  } else {
    ajouterStrip(image, chemin, count, rows, duration, interpolation, type, autoReverse);
  }
}

void ajusterTaille(Image* image) {
  image->setSize(static_cast<float>(image->bitmap().width()),
                 static_cast<float>(image->bitmap().height()));
}

// Example: column 3, row 10, tile size 32 and height 48 give x 96 and y 160 x 2 - 48 = 272.
void placer(platform::Control* objet, int colonne, int ligne, int tileSize) {
  objet->setPosition(static_cast<float>(colonne * tileSize),
                     static_cast<float>(ligne * tileSize) - objet->height());
}
