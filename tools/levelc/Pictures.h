// The pictures a level may name: ART's output folder, plus the plane pictures the compiler
// paints itself. Names are resource names (file name without extension, lower case).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "artlib/Canvas.h"

namespace levelc {

// The resource name of an image reference ("Foret/Arbre1.PNG" -> "arbre1"), or "" when the
// reference loads nothing (its lower-cased text has no ".png").
std::string pictureName(const std::string& reference);

class PictureFolder {
 public:
  // Indexes every PNG file of the folder (an empty folder name gives an empty catalogue).
  explicit PictureFolder(const std::string& folder);

  // The picture, loaded on first use; nullptr when there is none or it cannot be read.
  const art::Canvas* picture(const std::string& name);
  // Adds a picture made in memory (a painted plane).
  void add(const std::string& name, art::Canvas picture);

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, art::Canvas> loaded_;
};

}  // namespace levelc
