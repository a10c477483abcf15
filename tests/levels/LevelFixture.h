// A main window over a headless host, with small levels and pictures made by the tests
// themselves and registered as run-time resources.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace fixture {

// The colour of tile n in the fixture tile set "tiles" (4 tiles of 32 px per line, 2 rows).
platform::AlphaColor couleurTuile(int n);

// A level that uses every key and every element kind on both planes.
nlohmann::json niveauComplet();

// Names of the children of `parent`, in order.
std::vector<std::string> nomsEnfants(const platform::Object* parent);

}  // namespace fixture

class LevelTest : public GameTest {
 protected:
  void SetUp() override;

  // Runs the animations for `seconds` of real time, one frame at a time.
  void avancer(double seconds);
  // Registers and reads a level.
  void lire(const nlohmann::json& niveau, const std::string& name = "fixture");
};
