// A level source: the compact text a level is written in (assets/levels/<name>.lvl).
//
//   # a comment (outside the grids)
//   title = West forest              header keys, one per line
//   layer = foretciel.png 0 0        parallax layer: picture, speed, posY [foreground] [continueY]
//   sprite player-idle = idle.png    replaces one of the standard hero strips
//   include forest.kit               reads more definitions from another file of the folder
//   def d bonus image=bonus.png count=5 duration=0.8 point=1 type=1
//   plan1:                           the front plane's grid, one text line per row of cells,
//   ...                              up to "end"; plan2: the back plane's, the same way
//   end
//
// Grid cells: "." or " " empty, "#" ground, "S" stone, "%" ceiling stone (stone that stops a jump
// from below), "/" slope rising to the right, "\" slope falling to the right, "=" a plank to
// stand on, "@" the hero's start (his feet in that cell), any other character a definition
// placed with its bottom on the cell's bottom edge.
//
// Header keys (defaults in brackets): title, music [AAPMusic01_Looped], meteo [none], night and
// needConsole [false], time "easy normal hard" minutes [0 0 0], start "column row" [the "@"],
// gravity [0.8], tiles "front back" [the forest's], material: the ground's look, a name
// that art::materialsNamed knows [forest], width and height [the grid's], hitbox [37:1:25:49],
// attack [25], borders [true: walls close both sides].
//
// Definition kinds and their attributes (a word without "=" is a flag):
//   bonus     image count duration point type (1 diamond, 2 food, 3 extra life)
//   enemy     image back count duration move hitbox pv path pathtime opacity blocks
//             level (all, normal: from normal difficulty on, hard: at hard only)
//   special   image count rows duration opacity to message end music mask
//   platform  tiles width height style (horizontal descend monte tombe tourne) move
//   decor     image count rows duration opacity blocks front
//   paint     image dx dy: painted into the plane's picture, not an object of the level
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levelc {

// One "def" line: a character of the grids and the element it stands for.
struct Definition {
  char symbol = 0;
  std::string kind;  // bonus, enemy, special, platform, decor, paint
  std::map<std::string, std::string> attributes;
  std::vector<std::string> flags;  // attributes without "=" ("front", "end", ...)
  std::string where;               // file and line, for messages

  bool has(const std::string& flag) const;
  std::string text(const std::string& key, const std::string& fallback = "") const;
};

struct Layer {
  std::string image;
  double speed = 0;
  int posY = 0;
  bool foreground = false;
  bool continueY = false;
};

struct LevelSource {
  std::string name;  // the level's resource name (file name without extension, lower case)
  std::map<std::string, std::string> header;
  std::vector<Layer> layers;
  std::map<std::string, std::string> sprites;  // overrides of the standard strips
  std::vector<Definition> definitions;         // in the order they were read
  std::vector<std::string> plan1, plan2;       // rows of cells, padded to the same width

  const Definition* definition(char symbol) const;
  std::string value(const std::string& key, const std::string& fallback = "") const;
};

// Reads a level source; `folder` is where included files are looked for. Throws
// std::runtime_error naming the file and line of the first fault.
LevelSource parseLevelSource(const std::string& name, const std::string& text,
                             const std::string& folder);
LevelSource readLevelSource(const std::string& path);

}  // namespace levelc
