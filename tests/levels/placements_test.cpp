// The placement list syntax shared by every builder.
#include <gtest/gtest.h>

#include "levels/SceneObjects.h"

// Checks the placement list syntax: items split on ';' give a position, an index, a row and a
// column text. Every item takes a position, even one that is skipped. It also checks how placer
// puts a picture's bottom edge on a row, and how elementPlace checks its range.
TEST(Placements, ItemsAreReadInListOrderAndMalformedOnesSkipped) {
  struct Cas {
    const char* liste;
    std::vector<std::tuple<int, int, int, std::string>> attendus;  // position, index, row, column
  };
  // Non-numeric fields read as 0 and a trailing ':' is accepted. In the last case "1:2" has no
  // column and "" is empty, so "3:4:5" keeps position 2.
  const Cas cas[] = {
      {"", {}},
      {"0:30:-1", {{0, 0, 30, "-1"}}},
      {"20:19:44:", {{0, 20, 19, "44"}}},
      {"1:2:3;4:5:r(14,13)", {{0, 1, 2, "3"}, {1, 4, 5, "r(14,13)"}}},
      {"x:y:z", {{0, 0, 0, "z"}}},
      {"1:2;;3:4:5;", {{2, 3, 4, "5"}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.liste);
    std::vector<std::tuple<int, int, int, std::string>> lus;
    for (const auto& p : lirePlacements(c.liste))
      lus.emplace_back(p.position, p.indice, p.ligne, p.colonne);
    EXPECT_EQ(lus, c.attendus);
  }
}

TEST(Placements, TheBottomEdgeRestsOnTheRow) {
  platform::Image image;
  image.setSize(40, 60);
  placer(&image, -1, 30, 32);
  // x = -1 × 32; y = 30 × 32 − 60 = 900, so the 60-pixel picture ends on row 30's line.
  EXPECT_FLOAT_EQ(image.x(), -32);
  EXPECT_FLOAT_EQ(image.y(), 30 * 32 - 60);
}

TEST(Placements, AnIndexOutsideItsListIsTheListsRangeError) {
  const std::vector<int> liste{7, 8};
  EXPECT_EQ(elementPlace(liste, 1), 8);
  EXPECT_THROW(elementPlace(liste, 2), platform::ListIndexError);
  EXPECT_THROW(elementPlace(liste, -1), platform::ListIndexError);
}
