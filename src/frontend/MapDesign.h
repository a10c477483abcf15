// The world map's design: the painting's size and each world's spot on it, in the order the map
// places the worlds (forest, village, jungle, mountains, desert, cave, castle). The map screen
// scales the spots to its window; the painting keeps them as clearings and each world's picture
// is drawn at its spot's size, so both read these numbers and a moved spot moves everywhere.
// Plain numbers only: the picture generator includes this too.
#pragma once

#include <array>

namespace carte {

inline constexpr int kLargeurCarte = 1920;
inline constexpr int kHauteurCarte = 1080;

// A world's spot on the painting, in its pixels.
struct TEmplacement {
  int x, y, largeur, hauteur;
};

inline constexpr std::array<TEmplacement, 7> kEmplacements{{
    {176, 408, 297, 289},   // forest
    {728, 728, 369, 256},   // village
    {744, 64, 233, 249},    // jungle
    {1464, 88, 249, 193},   // mountains
    {1664, 480, 193, 168},  // desert
    {1552, 839, 145, 129},  // cave
    {1232, 504, 161, 144},  // castle
}};

}  // namespace carte
