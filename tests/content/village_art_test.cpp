// The village's parallax layers wrap around without a seam: where a layer's copies join on the
// screen, its last column meets its first no more sharply than most neighbouring columns meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "artgen/Picture.h"

namespace {

const artgen::Picture& villagePicture(const std::string& name) {
  static const artgen::Family family = artgen::villagePictures();
  const auto found = std::find_if(family.begin(), family.end(),
                                  [&](const artgen::Picture& p) { return p.name == name; });
  if (found == family.end()) throw std::runtime_error("no picture " + name);
  return *found;
}

// Rows where two columns of a picture differ clearly (any channel, alpha included).
int rowsDiffering(const art::Canvas& c, int x1, int x2) {
  int rows = 0;
  for (int y = 0; y < c.height(); ++y) {
    const art::Rgba a = c.at(x1, y), b = c.at(x2, y);
    const int d =
        std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    if (d > 48) ++rows;
  }
  return rows;
}

TEST(VillageArt, ParallaxLayersWrapWithoutASeam) {
  for (const char* name : {"villageciel", "villagechamps", "villagetoits"}) {
    SCOPED_TRACE(name);
    const art::Canvas& layer = villagePicture(name).image;
    std::vector<int> inside;
    for (int x = 0; x + 1 < layer.width(); ++x) inside.push_back(rowsDiffering(layer, x, x + 1));
    std::sort(inside.begin(), inside.end());
    const int usual = inside[inside.size() * 9 / 10];  // all but the sharpest edges
    EXPECT_LE(rowsDiffering(layer, layer.width() - 1, 0), usual);
  }
}

}  // namespace
