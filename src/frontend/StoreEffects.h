// What a store article does to the hero: a purchase as a plain function of the player's
// progress, the freeze and the energy bar, so each article's rule is tested without a window.
// The main window hands its state in, then shows what comes back (counters, bar, greys, timer).
#pragma once

#include <string_view>

#include "frontend/SaveFormat.h"

namespace magasin {

// The hero's state a purchase may change.
struct TAcheteur {
  sauvegarde::TProgression progression;
  bool aFreeze = false;        // the enemy freeze is bought
  float nbEnergie = 75;        // current energy
  float largeurBarre = 79;     // the energy bar's width: the maximum and its 4-pixel frame
  float largeurMarqueur = 75;  // the width of the bar's marker, which shows the energy

  friend bool operator==(const TAcheteur&, const TAcheteur&) = default;
};

// The article `cle` bought for `prix` diamonds: the price is taken whether or not the article
// still changes anything, its effect applied, and the running cost kept at or above 0. An
// unknown key only takes the price.
TAcheteur acheter(TAcheteur acheteur, std::string_view cle, int prix);

}  // namespace magasin
