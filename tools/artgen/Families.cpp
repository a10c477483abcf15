/*
 * Names each picture family by a short key and pairs that key with the function that builds the
 * family's pictures.
 */
#include "artgen/Picture.h"

namespace artgen {

const std::vector<FamilyEntry>& families() {
  // A function-local static: built on the first call, then every later call returns the same list
  // in this order.
  static const std::vector<FamilyEntry> kFamilies{
      {"hero", heroPictures},         {"effects", effectPictures}, {"interface", interfacePictures},
      {"items", itemPictures},        {"forest", forestPictures},  {"hud", hudPictures},
      {"village", villagePictures},   {"jungle", junglePictures},  {"cave", cavePictures},
      {"castle", castlePictures},     {"desert", desertPictures},  {"mountain", mountainPictures},
      {"frontend", frontEndPictures}, {"map", worldMapPictures},   {"story", storyPictures},
      {"store", storePictures},
  };
  return kFamilies;
}

}  // namespace artgen
