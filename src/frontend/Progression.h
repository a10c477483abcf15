// The player's progress as one record: what a save file carries. The main window inherits it,
// so play and the front end read its fields by name; the save file reads and writes it whole.
#pragma once

#include <string>

#include "levels/LevelTypes.h"

namespace sauvegarde {

// The player's progress: everything the file carries. The main window inherits it, so a field
// added here is saved and loaded with no copy to keep in step.
struct TProgression {
  std::string playerName;  // the current game's player; empty before a game is started
  TDifficulte difficulte = TDifficulte::facile;
  float maxEnergie = 75;                               // energy maximum, in pixels of the bar
  bool aEpee = false, aEpee2 = false, aEpee3 = false;  // the three swords
  bool aSuperBottes = false;                           // the great boots are owned
  int nbVie = 0;                                       // lives
  // Which worlds are open (the forest always is).
  bool accesJungle = false, accesVillage = false, accesGrotte = false, accesDesert = false,
       accesMontagnes = false, accesChateau = false;
  int puissanceEpee = 0;  // sword power: 1, 2 or 4
  int nbBonus = 0;        // diamonds
  // The consoles found.
  bool aNes = false, aMS = false, aPC = false, aMD = false, aSNES = false, aSuper = false,
       aNeo = false;
  // The bonus stages won.
  bool aNesBonus = false, aMSBonus = false, aPCBonus = false, aMDBonus = false, aSNESBonus = false,
       aSuperBonus = false;
  float endurance = 1.0f;          // energy lost per 200 ms of running
  int nbPoints = 0;                // score
  int tEnnemiToucheDelais = 1000;  // freeze length in ms

  friend bool operator==(const TProgression&, const TProgression&) = default;
};

}  // namespace sauvegarde
