/*
 * Checks the numbers written inside a level's texts before the builders read them, splitting each
 * text the way its reader does. Each numeric field goes through verifierEntier or verifierNombre,
 * which let through anything that does not parse and otherwise apply a symmetric range. verifier
 * throws JsonRangeError naming the field's path, its value and both bounds. So a single
 * out-of-range field stops the whole level read.
 */
#include "levels/LevelLimits.h"

#include <cmath>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Rtl.h"

namespace limitesNiveau {

namespace {

// A field that reads as a whole number must keep the limit; anything else is the reader's 0.
void verifierEntier(const std::string& champ, const std::string& chemin, long long limite) {
  int valeur = 0;
  // The range is symmetric. With kCellules, "5000" throws with bounds -4096 and 4096, while "abc"
  // passes.
  if (platform::tryStrToInt(champ, valeur)) verifier(valeur, chemin, -limite, limite);
}

// The same for a field that reads as a number with a fraction.
void verifierNombre(const std::string& champ, const std::string& chemin, long long limite) {
  double valeur = 0;
  if (!platform::tryStrToFloat(champ, valeur)) return;
  // Written as a negated <= so that a value for which the comparison fails, such as NaN, also
  // throws.
  if (!(std::abs(valeur) <= static_cast<double>(limite))) {
    throw platform::JsonRangeError(chemin, champ, std::to_string(-limite), std::to_string(limite));
  }
}

// "r(a,b)": both bounds in cells.
void verifierColonne(const std::string& colonne, const std::string& chemin) {
  // Without "r(" the column is one integer. With it, the text between "r(" and ")" is split on
  // commas and each bound is checked in cells, so "r(3,2)" checks 3 and 2.
  const auto ouverture = colonne.find("r(");
  if (ouverture == std::string::npos) {
    verifierEntier(colonne, chemin, kCellules);
    return;
  }
  const auto fermeture = colonne.find(')', ouverture);
  const std::string bornes =
      colonne.substr(ouverture + 2, fermeture == std::string::npos ? std::string::npos
                                                                   : fermeture - ouverture - 2);
  for (const std::string& borne : platform::split(bornes, ',')) {
    verifierEntier(borne, chemin, kCellules);
  }
}

}  // namespace

void verifier(long long valeur, const std::string& chemin, long long min, long long max) {
  if (valeur < min || valeur > max) {
    throw platform::JsonRangeError(chemin, std::to_string(valeur), std::to_string(min),
                                   std::to_string(max));
  }
}

void verifierPlacements(const std::string& liste, const std::string& chemin) {
  const auto items = platform::split(liste, ';');
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto champs = platform::split(items[i], ':');
    // Field 0, the element index, is not checked. The path names the item, as in
    // "niveau.bonus[2].row".
    if (champs.size() < 3) continue;  // skipped by the builders
    const std::string item = chemin + "[" + std::to_string(i) + "]";
    verifierEntier(champs[1], item + ".row", kCellules);
    verifierColonne(champs[2], item + ".column");
  }
}

void verifierHitBox(const std::string& texte, const std::string& chemin) {
  static const char* const noms[] = {"left", "top", "width", "height"};
  const auto champs = platform::split(texte, ':');
  // Only the first four fields are checked, each under its own name. Any further fields are
  // ignored.
  for (std::size_t i = 0; i < champs.size() && i < std::size(noms); ++i) {
    verifierEntier(champs[i], chemin + "." + noms[i], kPixels);
  }
}

void verifierChemin(const std::string& texte, const std::string& chemin) {
  const auto points = platform::split(texte, ';');
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (const std::string& champ : platform::split(points[i], ':')) {
      // Both coordinates of point i share the path "...[i]".
      verifierEntier(champ, chemin + "[" + std::to_string(i) + "]", kPixels);
    }
  }
}

void verifierAnimation(const std::string& spec, const std::string& chemin) {
  const auto champs = platform::split(spec, ':');
  for (std::size_t i = 0; i < champs.size(); ++i) {
    // The third field moves by whole tiles; the others are times, offsets and angles.
    verifierNombre(champs[i], chemin + "[" + std::to_string(i) + "]", i == 2 ? kCellules : kPixels);
  }
}

void verifierCible(const std::string& cible, const std::string& chemin) {
  // The "goto:" prefix matches in any case and switches the separator to ':'. Only fields 1 and 2
  // are checked: in "goto:10:5:2", 10 and 5 are checked, but field 0 and the trailing 2 are not.
  const bool teleport = platform::lowerCase(cible).starts_with("goto:");
  const auto champs = platform::split(cible, teleport ? ':' : ';');
  for (std::size_t i = 1; i < champs.size() && i <= 2; ++i) {
    verifierEntier(champs[i], chemin + "[" + std::to_string(i) + "]", kCellules);
  }
}

}  // namespace limitesNiveau
