/*
 * Builds test data as registered resources. Pictures are written to a temporary PNG, read back as
 * bytes and registered under their name. Levels are JSON documents registered as indented text.
 * niveauVide gives a level skeleton whose sprite keys come from kClesSprites and whose two planes
 * start from placementsVides; ajouterPlacement then grows a plane's semicolon-separated lists
 * before enregistrerNiveau registers the result.
 */
#include "support/LevelBuilder.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/core/Resources.h"

namespace fixture {

// niveauVide iterates this table to give every key a sprite file, so its 26 entries must match the
// declared size.
const char* const kClesSprites[26] = {"player-idle",
                                      "player-crouch",
                                      "player-crouch-left",
                                      "player-hit",
                                      "player-hit-left",
                                      "player-attaque1",
                                      "player-attaque1-left",
                                      "player-attaqueAir",
                                      "player-attaqueAir-left",
                                      "player-attaque2",
                                      "player-attaque2-left",
                                      "player-idle-left",
                                      "dust-jump",
                                      "dust-land",
                                      "player-walk",
                                      "player-run",
                                      "player-walk-left",
                                      "player-run-left",
                                      "player-jump",
                                      "player-jump-left",
                                      "player-jumpEnd",
                                      "player-jumpEnd-left",
                                      "player-jump-back",
                                      "player-jump-front",
                                      "player-death",
                                      "player-death-left"};

void enregistrerImage(const std::string& name, const platform::Bitmap& picture) {
  // The picture goes through a PNG file, as the packer would embed it.
  const auto path = std::filesystem::temp_directory_path() /
                    ("tarvik-fixture-" + std::to_string(::getpid()) + "-" + name + ".png");
  picture.savePng(path.string());
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  // The stream is closed before the file is removed, and the file is gone before the bytes are
  // registered, so no temporary file outlives the call.
  in.close();
  std::filesystem::remove(path);
  platform::registerResource(name, std::move(bytes));
}

// Fills a width x height bitmap with one colour, then registers it through the PNG path above.
void enregistrerImage(const std::string& name, int width, int height, platform::AlphaColor color) {
  platform::Bitmap picture(width, height);
  picture.clear(color);
  enregistrerImage(name, picture);
}

// Every list starts as an empty string, not an array; ajouterPlacement relies on each key already
// holding a string.
nlohmann::json placementsVides() {
  return {{"decorImage", ""}, {"decor", ""},   {"decorFromTileSet", ""}, {"plateformes", ""},
          {"bonus", ""},      {"ennemis", ""}, {"ennemisNormal", ""},    {"ennemisDifficile", ""},
          {"speciaux", ""}};
}

void ajouterPlacement(nlohmann::json& plan, const std::string& cle, const std::string& item) {
  // cle must name a key that already holds a string: on a missing key, operator[] inserts null and
  // get throws.
  const std::string liste = plan[cle].get<std::string>();
  // An empty list takes the item alone; otherwise the item is joined on with ';'. Adding "1:2:3"
  // then "4:5:6" gives "1:2:3;4:5:6".
  plan[cle] = liste.empty() ? item : liste + ";" + item;
}

nlohmann::json niveauVide() {
  nlohmann::json niveau = {
      {"nom", "Test level"},
      {"acte", ""},
      {"tileImage", "tiles.png"},
      {"tilebackImage", "tiles.png"},
      {"musique", "AAPMusic01_Looped"},
      {"needConsole", false},
      {"tileSize", 32},
      {"night", false},
      {"meteo", "none"},
      {"width", 40},
      {"height", 15},
      {"playerStartPosX", 4},
      {"playerStartPosY", 12},
      {"gravity", 0.8},
      {"maxTimeEasy", 14},
      {"maxTimeNormal", 11},
      {"maxTimeDifficult", 8},
      {"playerHitBox", "37:1:25:49"},
      {"attaqueHitBox", 25},
      {"layIHM", ""},
      {"scrollings", nlohmann::json::array()},
      {"plateformElement", nlohmann::json::array()},
      {"decorElementFromTileSet", nlohmann::json::array()},
      {"decorElement", nlohmann::json::array()},
      {"bonusElement", nlohmann::json::array()},
      {"ennemiElement", nlohmann::json::array()},
      {"specialElement", nlohmann::json::array()},
      {"niveau", placementsVides()},
      {"niveau2", placementsVides()},
  };
  // Every sprite key first gets sprite.png, and the next line then overrides the last key, so
  // these two lines must stay in this order.
  for (const char* cle : kClesSprites) niveau[cle] = "sprite.png";
  niveau["player-death-left"] = "images/Heros/SPRITE2.PNG";
  return niveau;
}

void enregistrerNiveau(const std::string& name, const nlohmann::json& niveau) {
  // The JSON is dumped with an indent of 2 and registered as text.
  platform::registerResource(name, std::string_view(niveau.dump(2)));
}

}  // namespace fixture
