// The world map's design: the painting's size and the shape of a world's spot on it (each
// world's spot is in the world table, frontend/Worlds.h). The map screen scales the spots to its
// window; the painting keeps them as clearings and each world's picture is drawn at its spot's
// size, so both read these numbers and a moved spot moves everywhere. Plain numbers only: the
// picture generator includes this too.
#pragma once

namespace carte {

inline constexpr int kLargeurCarte = 1920;
inline constexpr int kHauteurCarte = 1080;

// A world's spot on the painting, in its pixels.
struct TEmplacement {
  int x, y, largeur, hauteur;
};

}  // namespace carte
