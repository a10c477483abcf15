// Level change and bonus stage scenarios: the play fixture's window with the level-change
// components bound, levels registered under their own names, specials to activate, and a bonus
// stage to fly through.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "play/PlayFixture.h"

namespace changefixture {

// Adds a special element with this target and message, placed at (ligne, colonne) on the front
// plane; `finNiveau` makes it a level end.
void ajouterSpecial(nlohmann::json& niveau, const std::string& cible, const std::string& message,
                    int ligne, int colonne, bool finNiveau = false);

// A bonus stage: `nbOr` gold items at once, `objectif` to collect, clouds 0..`dernierNuage`,
// one minute on every difficulty.
nlohmann::json niveauBonus(int nbOr, int objectif, int dernierNuage);

}  // namespace changefixture

class ChangeTest : public PlayTest {
 protected:
  void SetUp() override;

  // Registers the level under `nom` (the fixture's flat level when none is given).
  void enregistrer(const std::string& nom, nlohmann::json niveau);
  // Enters play with the level `nom` as the stage switch does.
  void entrer(const std::string& nom);
  // The hero touches a special with this target (its box shows it) and activates it.
  void activer(const std::string& cible);
  // Seconds of level time left (negative once the time ran out).
  double secondesRestantes() const;
  // Runs the level change's dissolve (1.5 s) and sharpen (0.5 s + 1 s) to their end.
  void finirTransition() { attendre(3100); }
};
