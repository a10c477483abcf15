// The seven worlds, one row each: what enters it, what opens it, what its console and its bonus
// stage set in the player's progress, what its console opens, where the save file keeps its
// lines, its spot on the map and its cells in the gamepad's map grid. The map, the world choice,
// the save file, the console pick-up, the bonus stage's end, the gamepad's map grid and the level
// checker all read this table, so a world is added in one place.
//
// Plain constants over the progress record: the level and picture tools include it too.
#pragma once

#include <array>

#include "frontend/MapDesign.h"
#include "frontend/Progression.h"

// The worlds, in the order the map places them.
enum class TMonde { foret, village, jungle, montagnes, desert, grotte, chateau };

namespace mondes {

// A flag of the player's progress; none where a row has nothing to set.
using TDrapeau = bool sauvegarde::TProgression::*;

struct TMondeJeu {
  TMonde monde;
  const char* mot;  // the world word: the save file recognises the world by it (case included)
  const char* premierNiveau;  // the level entering the world starts
  const char* niveauBonus;    // its bonus stage
  TDrapeau acces;             // the world is open; none: always open
  TDrapeau console;           // set when its console is caught; none: set by the loader only
  TDrapeau bonusGagne;        // set when its bonus stage is won; none: its stage sets nothing
  // What catching its console opens; the first stays closed in the demo edition when marked.
  TDrapeau ouvre1, ouvre2;
  bool ouvre1HorsDemo;
  int rangSauvegarde;               // its pair of world lines in the save file, from the first
  carte::TEmplacement emplacement;  // its spot on the map's painting, in its pixels
  int premiereCase, derniereCase;   // its codes in the gamepad's map grid
};

using P = sauvegarde::TProgression;

// clang-format off
inline constexpr std::array<TMondeJeu, 7> kMondes{{
//  world              word        first level   bonus stage         open by           console   bonus won        its console opens                   rank  map spot               grid
    {TMonde::foret,     "foret",    "foretOuest", "bonusnes",         nullptr,          &P::aNes, &P::aNesBonus,   &P::accesJungle,    &P::accesVillage, false, 0, {176, 408, 297, 289},  20, 20},
    {TMonde::village,   "village",  "village",    "bonusms",          &P::accesVillage, &P::aMS,  &P::aMSBonus,    &P::accesGrotte,    &P::accesJungle,  true,  1, {728, 728, 369, 256},  31, 31},
    {TMonde::jungle,    "jungle",   "jungle",     "bonuspc",          &P::accesJungle,  &P::aPC,  &P::aPCBonus,    &P::accesMontagnes, nullptr,          true,  2, {744, 64, 233, 249},   10, 10},
    {TMonde::montagnes, "montagne", "montagne",   "bonussupergraphx", &P::accesMontagnes, nullptr, &P::aSuperBonus, &P::accesDesert,  nullptr,          false, 5, {1464, 88, 249, 193},  11, 12},
    {TMonde::desert,    "hills",    "hills1",     "bonussnes",        &P::accesDesert,  nullptr,  &P::aSNESBonus,  &P::accesMontagnes, nullptr,          false, 4, {1664, 480, 193, 168}, 22, 22},
    {TMonde::grotte,    "grotte",   "grotte4",    "bonusmd",          &P::accesGrotte,  &P::aMD,  &P::aMDBonus,    &P::accesDesert,    nullptr,          false, 3, {1552, 839, 145, 129}, 32, 32},
    {TMonde::chateau,   "Castle",   "chateau1",   "bonusneogeo",      &P::accesChateau, nullptr,  nullptr,         nullptr,            nullptr,          false, 6, {1232, 504, 161, 144}, 21, 21},
}};
// clang-format on

// A world's row: the table is in the order of TMonde.
constexpr const TMondeJeu& monde(TMonde monde) {
  return kMondes[static_cast<std::size_t>(monde)];
}

constexpr bool dansLOrdre() {
  for (std::size_t i = 0; i < kMondes.size(); ++i)
    if (static_cast<std::size_t>(kMondes[i].monde) != i) return false;
  return true;
}
static_assert(dansLOrdre(), "the world table follows TMonde's order");

}  // namespace mondes
