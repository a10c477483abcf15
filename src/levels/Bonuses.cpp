// The level's bonuses and specials: each placement of the level's lists becomes an image in its
// plane's container, carrying in its tags what a pick-up or an activation reads.
#include <string>

#include "Main.h"
#include "levels/SceneObjects.h"
#include "platform/core/Rtl.h"

using platform::Image;

void TfMain::genererBonus(const std::string& bonus, bool niveau2) {
  for (const TPlacement& place : lirePlacements(bonus)) {
    const TBonus& element = elementPlace(listeBonus, place.indice);
    Image* image =
        nouvelleImage(niveau2 ? recBonus2 : recBonus, "bonus" + std::to_string(place.position));
    image->tag = element.point;
    image->tagString = std::to_string(element.typeBonus);
    // The frames play forward then backward.
    chargerPicture(image, element.image, element.count, 1, element.duration,
                   platform::Interpolation::Sinusoidal, platform::AnimationType::InOut, true);
    ajusterTaille(image);
    placer(image, platform::strToIntDef(place.colonne, 0), place.ligne, TileSize);
    image->setVisible(true);
  }
}

namespace {

// The kind of a special, first match wins: a mask (3), a music trigger (2), a level end (1),
// else an ordinary special (0). Only level ends and ordinary specials keep a target.
void ecrireGenreSpecial(Image* image, const TSpecial& element) {
  if (element.masquerPremierPlan) {
    image->tagFloat = 3;
  } else if (element.musique) {
    image->tagFloat = 2;
  } else {
    image->tagString = element.niveauSuivant;
    image->tagFloat = element.finNiveau ? 1 : 0;
  }
}

}  // namespace

void TfMain::genererSpeciaux(const std::string& speciaux, bool niveau2) {
  for (const TPlacement& place : lirePlacements(speciaux)) {
    const TSpecial& element = elementPlace(listeSpecial, place.indice);
    Image* image = nouvelleImage(niveau2 ? recSpeciaux2 : recSpeciaux,
                                 "special" + std::to_string(place.position));
    chargerPicture(image, element.image, element.count, element.rowcount, element.duration,
                   platform::Interpolation::Linear, platform::AnimationType::InOut, true);
    ajusterTaille(image);
    image->setOpacity(element.opacity);
    ecrireGenreSpecial(image, element);
    placer(image, platform::strToIntDef(place.colonne, 0), place.ligne, TileSize);
    // The message shows in the special's info box, never as a tooltip.
    image->hint = element.unMessage;
    image->showHint = false;
    image->setVisible(true);
  }
}
