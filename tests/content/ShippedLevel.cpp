/*
 * Helpers the world tests share for reading shipped levels and pictures. split cuts up the
 * placement strings that exitRow reads. differ compares two pixels, and columnsDiffer adds those
 * comparisons down a picture's height.
 */
#include "content/ShippedLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Resources.h"

namespace shipped {

json embeddedLevel(const std::string& name) {
  return json::parse(platform::readResourceText(name));
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Running up to start == size, with the search clamped to size, keeps a trailing empty field:
  // "a;" gives "a" and "", and an empty text gives one empty field.
  while (start <= text.size()) {
    const std::size_t at = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return parts;
}

int exitRow(const json& level, const std::string& target) {
  // Each item reads "index:row", where the index points into specialElement and the row is what
  // gets returned.
  for (const std::string& item : split(level["niveau"]["speciaux"], ';')) {
    const auto fields = split(item, ':');
    const json& special = level["specialElement"][std::stoul(fields[0])];
    if (special["niveauSuivant"] == target) return std::stoi(fields[1]);
  }
  ADD_FAILURE() << "no exit to " << target;
  return -1;
}

void expectBonusStage(const std::string& name, const std::string& prize) {
  SCOPED_TRACE(name);
  const json bonus = embeddedLevel(name);
  EXPECT_EQ(bonus["nom"], "Bonus stage");
  EXPECT_EQ(bonus["width"], 6);
  EXPECT_EQ(bonus["height"], 35);
  EXPECT_EQ(bonus["tileImage"], prize);
  EXPECT_EQ(bonus["scrollings"].size(), 3u);
}

int differ(art::Rgba p, art::Rgba q) {
  // Opacity is split at alpha 127. Colours differ when the summed channel gaps pass 48: gaps of
  // 20, 20 and 10 count, but three gaps of 16 do not.
  const bool opacity = (p.a > 127) != (q.a > 127);
  return opacity || std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 48 ? 1 : 0;
}

int columnsDiffer(const art::Canvas& c, int a, int b) {
  int n = 0;
  for (int y = 0; y < c.height(); ++y) n += differ(c.at(a, y), c.at(b, y));
  return n;
}

}  // namespace shipped
