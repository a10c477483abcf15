#include "Picture.h"

namespace artgen {

const std::vector<FamilyEntry>& families() {
  static const std::vector<FamilyEntry> kFamilies{
      {"hero", heroPictures},         {"effects", effectPictures}, {"interface", interfacePictures},
      {"items", itemPictures},        {"forest", forestPictures},  {"hud", hudPictures},
      {"village", villagePictures},   {"jungle", junglePictures},  {"desert", desertPictures},
      {"mountain", mountainPictures},
  };
  return kFamilies;
}

}  // namespace artgen
