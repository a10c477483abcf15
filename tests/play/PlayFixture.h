// Play scenarios: the real main window over a headless host, a small level made by the test,
// keys pressed and released through the application, and ticks run by the virtual clock.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameFixture.h"

namespace playfixture {

constexpr int kTaille = 32;  // the fixture levels' tile size

// A level of `colonnes` x `lignes` cells (its decor picture gives it that size) whose bottom row
// is one flat platform across the whole width (its top at Y = (lignes - 1) x 32); the hero
// starts at cell (4, lignes - 3), in the air, and lands on it at Y = (lignes - 1) x 32 - 49.
// Gravity 0.8, hit box "37:1:25:49", attack reach 25.
nlohmann::json niveauPlat(int colonnes = 40, int lignes = 15);

// Adds a platform element (style: 0 flat, 1 descend, 2 monte, 3 falls, 4 turns) and places its
// bottom on the line of row `ligne` at column `colonne`
// on the front plane (or the back one). Returns the element's index.
int ajouterPlateforme(nlohmann::json& niveau, int largeur, int hauteur, int style, int ligne,
                      int colonne, bool plan2 = false, const std::string& animation = "none");

// Registers the fixture's pictures: one distinct picture per hero strip, the tiles, the decor.
void enregistrerImages(int colonnes, int lignes);

}  // namespace playfixture

class PlayTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window starts with 3 lives, as a new game gives; a failure shown in a message box fails
  // the test.

  // Enters a world and starts the level as a level change does: initialiserFrame, the read,
  // the time limit, then initialiserNiveau(true, initX, initY, plan).
  void demarrer(const nlohmann::json& niveau, int initX = -1, int initY = -1, int plan = 1,
                double maxTimeSecondes = 300);
  // Keys through the application, as the window receives them.
  void appuyer(std::uint16_t key, char32_t keyChar = 0);
  void relacher(std::uint16_t key, char32_t keyChar = 0);
  // Moves the virtual clock on: timers fire, animations step.
  void attendre(double ms);
  // Runs exactly `n` level ticks (16 ms each).
  void ticks(int n);
  // Ticks until the hero stands on a platform (at most 200); fails the test otherwise.
  void poser();
  // With the great boots, on the flat level: the hero lands, then a quick second press to the
  // right and one tick set him running (the right key stays held).
  void lancerCourseADroite();
  // The hero's strip is that picture.
  bool bandeJoueur(const platform::Bitmap& strip) const;

  TfMain* f = nullptr;  // fenetre.get()
};
