// A started fixture level with its loop stopped, emptied of its floor, so that a test can put
// objects straight into the layer containers, place the hero and drive the collision, combat,
// camera and plane routines itself; the headless host still runs the timers and animations.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "PlayFixture.h"

class SceneJeuTest : public PlayTest {
 protected:
  void SetUp() override;

  // An image of the given box in `conteneur`; `hint` "x:y:w:h" gives it a hit box of its own.
  platform::Image* ajouterObjet(platform::Layout* conteneur, const std::string& nom, float x,
                                float y, float w, float h, const std::string& hint = "");
  // A platform of `style` in `conteneur` (plane 1 by default).
  platform::Image* ajouterPlateforme(float x, float y, float w, float h,
                                     TPlateformeStyle style = TPlateformeStyle::horizontal,
                                     platform::Layout* conteneur = nullptr);
  // An enemy with `pv` hit points (or a hazard code), named "ennemi<n>_<max>", with its hit
  // glow as first child.
  platform::Image* ajouterEnnemi(float x, float y, float pv, int pvMax = 1);
  // Puts the hero's top-left corner at (x, y) of the level, as before this tick's move.
  void placerJoueur(float x, float y);
  // Gives `media` a sound of 1 s named `nom` in the host's simulated audio, and turns sounds on.
  void brancherSon(platform::MediaPlayer* media, const std::string& nom);
};
