// The world table (frontend/Worlds.h) as the save file reads it: each world's pair of lines
// keeps its place in the file, whatever the table's own order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/SaveFormat.h"

namespace worlds_test {

TEST(Worlds, EachWorldWritesItsPairOfLinesAtItsPlaceInTheSaveFile) {
  const struct {
    const char* mot;
    std::size_t ligne;
  } cas[] = {{"foret", 14}, {"village", 16},  {"jungle", 18}, {"grotte", 20},
             {"hills", 22}, {"montagne", 24}, {"Castle", 26}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.mot);
    const std::vector<std::string> lignes = sauvegarde::ecrireLignes(
        {}, {}, sauvegarde::TVisite{c.mot, 0, true, false}, "20260101", "os");
    for (std::size_t i = 14; i < 28; ++i) {
      const bool sienne = i == c.ligne || i == c.ligne + 1;
      EXPECT_EQ(!lignes[i].empty(), sienne) << i;
    }
    EXPECT_EQ(lignes[c.ligne], std::string(c.mot) + "temps=00:00:00");
    EXPECT_EQ(lignes[c.ligne + 1], std::string(c.mot) + "OneLife=-1");
  }
}

}  // namespace worlds_test
