// A main window over a headless host, with small levels and pictures made by the tests
// themselves and registered as run-time resources.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "frontend/Main.h"
#include "platform/core/Bitmap.h"
#include "platform/host/headless/HeadlessHost.h"

namespace fixture {

// A picture of one colour, registered under `name` (the resource of "<name>.png").
void enregistrerImage(const std::string& name, int width, int height,
                      platform::AlphaColor color = 0xFF336699);
// A picture registered under `name`, as given.
void enregistrerImage(const std::string& name, const platform::Bitmap& picture);

// The colour of tile n in the fixture tile set "tiles" (4 tiles of 32 px per line, 2 rows).
platform::AlphaColor couleurTuile(int n);

// A level that reads without failure and places nothing: every key present, empty arrays and
// empty placement lists, no pictures beyond the fixture's.
nlohmann::json niveauVide();
// A level that uses every key and every element kind on both planes.
nlohmann::json niveauComplet();

// Registers the level text under `name`.
void enregistrerNiveau(const std::string& name, const nlohmann::json& niveau);

// Names of the children of `parent`, in order.
std::vector<std::string> nomsEnfants(const platform::Object* parent);

}  // namespace fixture

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the animations for `seconds` of real time, one frame at a time.
  void avancer(double seconds);
  // Registers and reads a level.
  void lire(const nlohmann::json& niveau, const std::string& name = "fixture");

  platform::HeadlessHost host;
  std::unique_ptr<TfMain> fenetre;
};
