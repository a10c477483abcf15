// Levels and pictures as run-time resources, without a test framework: the sprite keys every
// level names, pictures registered as PNG resources, and the skeleton of a level that reads
// without failure. The test suites and the benchmarks build their levels on it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Bitmap.h"

namespace fixture {

// The 26 keys of the hero strips and dust that every level names, in the level's order.
extern const char* const kClesSprites[26];

// A picture registered under `name` (the resource of "<name>.png"), as given.
void enregistrerImage(const std::string& name, const platform::Bitmap& picture);
// A picture of one colour, registered under `name`.
void enregistrerImage(const std::string& name, int width, int height,
                      platform::AlphaColor color = 0xFF336699);

// Empty placement lists of one plane ("niveau" or "niveau2").
nlohmann::json placementsVides();
// Appends "index:row:column" to the placement list `cle` of a plane.
void ajouterPlacement(nlohmann::json& plan, const std::string& cle, const std::string& item);

// A level that reads without failure and places nothing: every key present, empty arrays and
// empty placement lists, every sprite "sprite.png" but the last ("images/Heros/SPRITE2.PNG").
nlohmann::json niveauVide();

// Registers the level text under `name`.
void enregistrerNiveau(const std::string& name, const nlohmann::json& niveau);

}  // namespace fixture
