// The level's own types: the element definitions a level file lists, the difficulty and the
// platform styles. A definition's position in its list is the index the placements use.
#pragma once

#include <string>

// The difficulty chosen in the options: the time limit, the extra enemy lists, the save value.
enum class TDifficulte { facile, normal, difficile };

// A platform's behaviour, stored as its ordinal in the platform's Tag.
enum class TPlateformeStyle { horizontal, descend, monte, tombe, tourne };

// Four integers: left, top, right, bottom.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// One "plateformElement" item.
struct TPlateforme {
  std::string animation;  // animation spec, lower-cased
  std::string image;      // tile numbers joined by ":", as written
  std::string name;       // not filled
  int indice = 0;         // not filled
  int width = 0;
  int height = 0;
  TPlateformeStyle style = TPlateformeStyle::horizontal;
};

// One "decorElementFromTileSet" item: an invisible solid block.
struct TDecorFromTile {
  std::string name;
  bool vertical = false;
  bool bloquer = false;
  bool devant = false;
  TRect hitBox;    // not filled
  int indice = 0;  // not filled
  int width = 0;
};

// One "decorElement" item.
struct TDecor {
  std::string image;  // stored image path
  int count = 0;
  int rowcount = 0;
  float duration = 0;
  float opacity = 0;
  bool devant = false;
  bool bloquer = false;
};

// One "bonusElement" item.
struct TBonus {
  std::string image;  // stored image path
  int count = 0;
  int point = 0;
  int typeBonus = 0;
  float duration = 0;
  TRect hitBox;  // not filled
};

// One "ennemiElement" item.
struct TEnnemi {
  std::string image1;  // stored image paths
  std::string image2;
  std::string deplacement;
  int count = 0;
  int pv = 0;
  int tir = 0;
  bool bloquer = false;
  float duration = 0;
  float durationPath = 0;  // 0 when the path is empty
  float opacity = 0;
  std::string hitBox;  // as written
  std::string path;    // as written
};

// One "specialElement" item.
struct TSpecial {
  std::string image;  // stored image path
  std::string deplacement;
  std::string niveauSuivant;
  int count = 0;
  int rowcount = 0;
  float duration = 0;
  float opacity = 0;
  bool finNiveau = false;
  bool musique = false;
  bool masquerPremierPlan = false;
  std::string unMessage;
};
