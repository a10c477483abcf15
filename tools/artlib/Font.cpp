/*
 * Rasterises text into a Mask from a table of 5 x 7 glyphs, with each character advancing 6 units
 * times scale. find matches a character case-insensitively. textWidth gives the width that
 * textMask covers for the same text and scale.
 */
#include "artlib/Font.h"

#include <array>
#include <cctype>

namespace art {

namespace {

// Rows run top to bottom, five characters each, with '#' set and '.' clear.
struct Glyph {
  char c;
  std::array<const char*, 7> rows;
};

// Only the letters the game's titles and icons use, plus digits.
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."}},
};

// Lowercase input finds the uppercase glyph; a character not in the table gives nullptr.
const Glyph* find(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.c == upper) return &g;
  return nullptr;
}

}  // namespace

int textWidth(const std::string& text, int scale) {
  if (text.empty()) return 0;
  // Each character takes five columns plus one gap, minus the trailing gap: "HI" at scale 2 is (12
  // - 1) * 2 = 22.
  return (static_cast<int>(text.size()) * 6 - 1) * scale;
}

Mask textMask(const std::string& text, int scale, int width, int height, int x, int y) {
  Mask m(width, height);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph* g = find(text[i]);
    // An unknown character leaves a blank cell but still advances, since gx depends only on i.
    if (!g) continue;
    // At scale 2, the third character starts 24 pixels right of x.
    const int gx = x + static_cast<int>(i) * 6 * scale;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g->rows[row][col] == '#')
          for (int yy = 0; yy < scale; ++yy)
            for (int xx = 0; xx < scale; ++xx) m.set(gx + col * scale + xx, y + row * scale + yy);
  }
  return m;
}

}  // namespace art
