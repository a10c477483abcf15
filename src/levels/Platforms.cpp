// The level's platforms and decor: each placement becomes an image in its plane's container
// (turning platforms with their turn, falling ones sharing one fall), and the decor: pieces of
// the tile set, pieces with pictures of their own (blocking, in front, behind or animated) and
// the plane's one whole picture.
#include <map>
#include <string>

#include "Main.h"
#include "levels/Images.h"
#include "levels/SceneObjects.h"
#include "platform/core/Rtl.h"

using platform::Bitmap;
using platform::FloatAnimation;
using platform::Image;
using platform::Object;

namespace {

// The platform's picture: its tiles laid left to right in a picture `width` wide and one tile
// high; tiles past the width are cut off, missing ones leave the rest transparent.
Bitmap imageTuiles(const TPlateforme& element, const Bitmap& tileSet, int tileSize,
                   int nbTilePerLine) {
  Bitmap picture(element.width, tileSize);
  const auto tuiles = platform::split(element.image, ':');
  for (std::size_t j = 0; j < tuiles.size(); ++j) {
    const Bitmap tuile =
        extraireTuile(platform::strToIntDef(tuiles[j], 0), tileSize, nbTilePerLine, tileSet);
    picture.copyFrom(tuile, {0, 0, tileSize, tileSize}, static_cast<int>(j) * tileSize, 0);
  }
  return picture;
}

// A rotation of `cible` between two angles, taking its timing from the rotating spec.
FloatAnimation* ajouterRotation(Object* cible, const std::vector<std::string>& champs, float depart,
                                float arrivee) {
  auto* ani = platform::make<FloatAnimation>(cible);
  ani->propertyName = "RotationAngle";
  ani->startValue = depart;
  ani->stopValue = arrivee;
  ani->duration = static_cast<float>(platform::strToIntDef(champ(champs, 2), 5));
  ani->interpolation = TfMain::getInterpolation(platform::lowerCase(champ(champs, 3)));
  ani->animationType = TfMain::getAnimationType(platform::lowerCase(champ(champs, 4)));
  ani->loop = platform::lowerCase(champ(champs, 5)) == "loop";
  ani->autoReverse = platform::lowerCase(champ(champs, 6)) == "autoreverse";
  return ani;
}

}  // namespace

void TfMain::genererPlateformes(const std::string& plateforme, bool niveau2) {
  // Every placement of one platform shows the same picture: it is cut once and shared.
  std::map<int, Bitmap> images;
  for (const TPlacement& place : lirePlacements(plateforme)) {
    const TPlateforme& element = elementPlace(listePlateformes, place.indice);
    const bool tourne = element.style == TPlateformeStyle::tourne;
    platform::Layout* conteneur =
        tourne ? recPlateformeTournante : (niveau2 ? recPlateforme2 : recPlateforme);
    Image* image = nouvelleImage(conteneur, "plateforme" + std::to_string(place.position));
    if (!element.image.empty()) {
      auto [tuiles, nouvelle] = images.try_emplace(place.indice);
      if (nouvelle) {
        tuiles->second =
            imageTuiles(element, niveau2 ? tileSet2 : tileSet, TileSize, nbTilePerLine);
      }
      // Drawn fitted into the platform's own size.
      image->setBitmap(tuiles->second);
    }
    image->setSize(static_cast<float>(element.width), static_cast<float>(element.height));
    placer(image, platform::strToIntDef(place.colonne, 0), place.ligne, TileSize);
    image->tag = static_cast<std::int64_t>(element.style);
    if (tourne) {
      creerPlateformeTournante(element.animation, image);
    } else {
      CreerAnimation(element.animation, image, false, false);
    }
  }
}

void TfMain::creerPlateformeTournante(const std::string& spec, Image* plateforme) {
  const auto champs = platform::split(spec, ':');
  if (platform::lowerCase(champ(champs, 0)) == "none") return;
  const auto decalageVertical = static_cast<float>(platform::strToFloatDef(champ(champs, 0), 0));
  const auto decalageHorizontal = static_cast<float>(platform::strToFloatDef(champ(champs, 1), 0));
  const auto angleDepart = static_cast<float>(platform::strToIntDef(champ(champs, 7), 0));
  const auto angleArrivee = static_cast<float>(platform::strToIntDef(champ(champs, 8), 0));

  // The pivot keeps a new control's default size and turns about its centre.
  auto* pivot = platform::make<platform::Layout>(plateforme->parent());
  pivot->setPosition(plateforme->x(), plateforme->y());
  plateforme->setParent(pivot);
  plateforme->setPosition(decalageHorizontal * SCALE, decalageVertical * SCALE);

  // The platform turns back as much as the pivot turns, so it circles while staying level.
  FloatAnimation* tour = ajouterRotation(pivot, champs, angleDepart, angleArrivee);
  FloatAnimation* contreTour = ajouterRotation(plateforme, champs, -angleDepart, -angleArrivee);
  tour->start();
  contreTour->start();
}

void TfMain::aniPlateformeFinish(Object* /*Sender*/) {
  // Back to its resting place, ready for the next falling platform and out of the containers.
  aniPlateforme->setParent(layZoneJeu);
}

void TfMain::genererDecorFromTileSet(const std::string& decor, bool niveau2) {
  for (const TPlacement& place : lirePlacements(decor)) {
    const TDecorFromTile& element = elementPlace(listeDecorsTileset, place.indice);
    platform::Layout* conteneur;
    if (niveau2) {
      conteneur = element.bloquer ? recDecorBloquant2 : recDecor2;
    } else {
      conteneur = element.bloquer ? recDecorBloquant : (element.devant ? layDecorDevant : recDecor);
    }
    Image* image = nouvelleImage(conteneur, "decorFromTileSet" + std::to_string(place.position));
    const auto longueur = static_cast<float>(element.width);
    const auto tuile = static_cast<float>(TileSize);
    if (element.vertical) {
      image->setSize(tuile, longueur);
    } else {
      image->setSize(longueur, tuile);
    }
    placer(image, platform::strToIntDef(place.colonne, 0), place.ligne, TileSize);
  }
}

void TfMain::genererDecor(const std::string& decor, bool niveau2) {
  for (const TPlacement& place : lirePlacements(decor)) {
    const TDecor& element = elementPlace(listeDecor, place.indice);
    const bool anime = element.count >= 2;
    platform::Layout* conteneur;
    if (element.bloquer) {
      conteneur = niveau2 ? recDecorBloquant2 : recDecorBloquant;
    } else if (!anime) {
      // A still piece in front of the hero, or behind him.
      if (niveau2) {
        conteneur = element.devant ? recDecorDevant2 : recDecor2;
      } else {
        conteneur = element.devant ? layDecorDevant : recDecor;
      }
    } else {
      // An animated piece only orders the plane's animated decor against its still decor.
      conteneur = niveau2 ? recDecorAnime2 : recDecorAnime;
      (niveau2 ? decorAnime2DevantDecor2 : decorAnimeDevantDecor) = element.devant;
    }
    Image* image = nouvelleImage(conteneur, "decor" + std::to_string(place.position));
    chargerPicture(image, element.image, element.count, element.rowcount, element.duration,
                   platform::Interpolation::Linear, platform::AnimationType::InOut, false);
    ajusterTaille(image);
    image->setOpacity(element.opacity);
    placer(image, platform::strToIntDef(place.colonne, 0), place.ligne, TileSize);
    image->setVisible(true);
  }
}

void TfMain::genererDecorImage(const std::string& decor, bool niveau2) {
  if (decor.empty()) return;
  Image* image = nouvelleImage(niveau2 ? recDecor2 : recDecor, "");
  chargerBitmap(image->bitmap(), decor, true);
  ajusterTaille(image);
  image->setPosition(0, 0);
  // The plane-1 picture fixes the level's extent; the plane-2 one, built later, too.
  layNiveau->setSize(image->width(), image->height());
  image->setVisible(true);
}
