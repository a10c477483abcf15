/*
 * Builds the game's folders by joining names onto the player's home folder.
 */
#include "frontend/GameFolders.h"

#include "platform/core/Files.h"

namespace dossiers {

std::string getCheminTarvik() {
  return platform::joinPath(platform::joinPath(platform::homeFolder(), "Kestrel"), "Tarvik");
}

std::string getCheminSauvegardes() {
  return platform::joinPath(getCheminTarvik(), "saves");
}

}  // namespace dossiers
