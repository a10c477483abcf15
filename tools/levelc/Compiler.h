// Turns a level source into a level file (the JSON the game reads) and the pictures of its
// planes, painted from the same grids the ground is derived from.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "artlib/Canvas.h"
#include "levelc/LevelSource.h"
#include "levelc/Pictures.h"

namespace levelc {

struct CompiledLevel {
  std::string name;
  nlohmann::ordered_json level;
  art::Canvas plan1;
  art::Canvas plan2;   // empty when the level has no back plane
  art::Canvas skirt2;  // the back plane's last tile row, laid again below it; empty with plan2
};

// The resource names of a level's plane pictures.
std::string planePictureName(const std::string& level, int plane);
std::string skirtPictureName(const std::string& level);

// Compiles one level. `pictures` gives the pictures painted into the planes. Throws
// std::runtime_error naming the level and the fault.
CompiledLevel compileLevel(const LevelSource& source, PictureFolder& pictures);

}  // namespace levelc
