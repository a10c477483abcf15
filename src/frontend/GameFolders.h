// The game's folders under the player's home: Kestrel/Tarvik with its "saves" and "config".
#pragma once

#include <string>

namespace dossiers {

// home/Kestrel/Tarvik; the home is $HOME, or the account's home when that is empty.
std::string getCheminTarvik();
// home/Kestrel/Tarvik/saves, without a trailing separator: the save files and the high scores.
std::string getCheminSauvegardes();

}  // namespace dossiers
