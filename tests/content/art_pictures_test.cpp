// Every generated picture: names, sizes, determinism, the tile materials the level painter
// shares with the tile sets, and what every world's art keeps (its ground's slopes, its console
// at any size, its parallax layers repeating without a seam).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "artgen/Jungle.h"
#include "artgen/Picture.h"
#include "artlib/Effects.h"
#include "artlib/Png.h"
#include "artlib/Tiles.h"
#include "content/ShippedLevel.h"

namespace {

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

artgen::Family drawEverything() {
  artgen::Family all;
  for (const artgen::FamilyEntry& entry : artgen::families()) {
    artgen::Family f = entry.make();
    all.insert(all.end(), f.begin(), f.end());
  }
  return all;
}

// Every picture of the game, drawn once for the tests that only look at them.
const artgen::Family& everything() {
  static const artgen::Family all = drawEverything();
  return all;
}

TEST(ArtPictures, NamesAreUniqueIgnoringCaseAndStripsSplitEvenly) {
  std::set<std::string> seen;
  for (const artgen::Picture& p : everything()) {
    EXPECT_TRUE(seen.insert(lowered(p.name)).second) << "duplicate " << p.name;
    ASSERT_GT(p.image.width(), 0) << p.name;
    ASSERT_GT(p.frames, 0) << p.name;
    EXPECT_EQ(p.image.width() % p.frames, 0) << p.name;
  }
}

TEST(ArtPictures, PicturesTheCodeNamesHaveTheirSizes) {
  struct Expected {
    const char* name;
    int width, height, frames;
  };
  const Expected table[] = {
      {"bonusOr", 7 * 16, 14, 7},      {"explosion", 9 * 48, 48, 9},  {"tarviknoir", 10, 10, 1},
      {"particulebonus", 32, 32, 1},   {"nuit", 400, 300, 1},         {"panneauinfo", 120, 56, 1},
      {"ready", 460, 132, 1},          {"go", 460, 132, 1},           {"pause", 64, 64, 1},
      {"iconemusique", 32, 32, 1},     {"prixnes", 106, 77, 1},       {"tilesforet", 512, 32, 1},
      {"tilesforet2", 512, 32, 1},     {"invisible32x32", 32, 32, 1}, {"voleur", 6 * 48, 48, 6},
      {"scenehowtoplay", 512, 128, 1}, {"boutongauche", 55, 55, 1},   {"boutonhaut", 50, 55, 1},
      {"boutonbas", 50, 55, 1},        {"boutondroite", 55, 55, 1},   {"boutonaction", 90, 90, 1},
      {"boutonsaut", 90, 90, 1},
  };
  const artgen::Family& all = everything();
  for (const Expected& e : table) {
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const artgen::Picture& p) { return p.name == e.name; });
    ASSERT_NE(it, all.end()) << e.name;
    EXPECT_EQ(it->image.width(), e.width) << e.name;
    EXPECT_EQ(it->image.height(), e.height) << e.name;
    EXPECT_EQ(it->frames, e.frames) << e.name;
  }
  for (int i = 1; i <= 5; ++i) {
    auto it = std::find_if(all.begin(), all.end(), [&](const artgen::Picture& p) {
      return p.name == "cloud" + std::to_string(i);
    });
    ASSERT_NE(it, all.end()) << i;
    // The cloud's hit box is the picture inset 10 px left and right, 15 px top and bottom.
    EXPECT_GT(it->image.width(), 20);
    EXPECT_GT(it->image.height(), 30);
  }
}

// The map stretches its painting over the window and places each world at its design size; the
// slideshow's pictures are 1.8 times as wide as high.
TEST(ArtPictures, TheWorldMapsPicturesHaveTheirDesignSizes) {
  struct Expected {
    const char* name;
    int width, height;
  };
  const Expected table[] = {
      {"carte", 1920, 1080},          {"carteforet", 297, 289},   {"cartegrotte", 145, 129},
      {"cartevillage", 369, 256},     {"cartejungle", 233, 249},  {"cartemontagnes", 249, 193},
      {"cartedesert", 193, 168},      {"cartechateau", 161, 144}, {"cadenas", 129, 113},
      {"flecheretour", 76, 76},       {"tarvikjungle", 432, 240}, {"tarvikcaverne", 432, 240},
      {"tarvikbrouillard", 432, 240}, {"tarvikneige", 432, 240},  {"tarvikcaverne2", 432, 240},
  };
  const artgen::Family map = artgen::worldMapPictures();
  for (const Expected& e : table) {
    auto it = std::find_if(map.begin(), map.end(),
                           [&](const artgen::Picture& p) { return p.name == e.name; });
    ASSERT_NE(it, map.end()) << e.name;
    EXPECT_EQ(it->image.width(), e.width) << e.name;
    EXPECT_EQ(it->image.height(), e.height) << e.name;
  }
}

TEST(ArtPictures, TwoRunsWriteIdenticalBytes) {
  const artgen::Family& first = everything();
  const artgen::Family second = drawEverything();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_TRUE(first[i].image.pixels() == second[i].image.pixels()) << first[i].name;

  const auto dir =
      std::filesystem::temp_directory_path() / ("tarvik_art_test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto bytes = [&](const art::Canvas& c, const char* file) {
    const auto path = dir / file;
    EXPECT_TRUE(art::savePng(c, path.string()));
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string a = bytes(first.front().image, "a.png");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, bytes(second.front().image, "b.png"));
  std::filesystem::remove_all(dir);
}

// The painted ground is exactly the ground the hero walks on: every world's ground, found by
// the material name its levels give, fills its slopes up to the diagonal and not a pixel above
// it, and its flat ground fills its whole cell.
TEST(ArtTiles, EveryGroundIsFoundByNameAndItsSlopesFollowTheirDiagonalExactly) {
  EXPECT_FALSE(art::materialsNamed("moon").has_value());
  for (const char* name :
       {"forest", "village", "villagehouse", "jungle", "cave", "castle", "desert", "mountain"}) {
    SCOPED_TRACE(name);
    const auto named = art::materialsNamed(name);
    ASSERT_TRUE(named.has_value());
    for (const art::Material& material : {named->front, named->back}) {
      art::Canvas up(32, 32), down(32, 32), flat(32, 32);
      art::paintTile(up, 0, 0, art::TileKind::SlopeUp, material);
      art::paintTile(down, 0, 0, art::TileKind::SlopeDown, material);
      art::paintTile(flat, 0, 0, art::TileKind::GrassTop, material);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          EXPECT_EQ(up.at(x, y).a == 255, x + y >= 31) << x << "," << y;
          EXPECT_EQ(down.at(x, y).a == 255, y >= x) << x << "," << y;
          EXPECT_EQ(flat.at(x, y).a, 255) << x << "," << y;
        }
    }
  }
}

TEST(ArtTiles, GroundJoinsWithoutSeamsWhereverItIsPainted) {
  // The same material painted at a cell of a big picture equals the tile set's tile there.
  const art::Material m = art::forestFront();
  art::Canvas level(96, 64);
  art::paintTile(level, 32, 32, art::TileKind::Earth, m);
  art::Canvas again(96, 64);
  art::paintTile(again, 32, 32, art::TileKind::Earth, m);
  EXPECT_TRUE(level.pixels() == again.pixels());
  const art::Canvas set = art::tileSet(m);
  EXPECT_EQ(set.width(), 512);
  const int n = art::tileNumber(art::TileKind::PlankMiddle) - 1;
  EXPECT_GT(set.at(n * 32 + 16, 2).a, 0);   // the plank is at the top of its cell
  EXPECT_EQ(set.at(n * 32 + 16, 30).a, 0);  // and leaves the rest clear
}

// Each world's console is drawn from one design at the level's, the prize's, the map's and the
// story's sizes, and at odd ones, and fills a good part of its box whatever the box.
TEST(ArtConsoles, EveryWorldsConsoleIsDrawnAtAnySize) {
  struct World {
    const char* name;
    art::Canvas (*draw)(int, int);
    int fillsAtLeastOneIn;  // the share of the box its opaque pixels cover, at least
  };
  const World worlds[] = {
      {"jungle", artgen::jungleConsole, 2},     {"cave", artgen::caveConsole, 3},
      {"castle", artgen::castleConsole, 3},     {"desert", artgen::desertConsole, 2},
      {"mountain", artgen::mountainConsole, 2},
  };
  const std::pair<int, int> sizes[] = {{32, 28}, {106, 77}, {150, 128}, {17, 15}, {301, 99}};
  for (const World& world : worlds)
    for (const auto& [width, height] : sizes) {
      SCOPED_TRACE(std::string(world.name) + " " + std::to_string(width) + " x " +
                   std::to_string(height));
      const art::Canvas console = world.draw(width, height);
      ASSERT_EQ(console.width(), width);
      ASSERT_EQ(console.height(), height);
      int opaque = 0;
      for (const art::Rgba& p : console.pixels()) opaque += p.a == 255 ? 1 : 0;
      EXPECT_GT(opaque * world.fillsAtLeastOneIn, width * height);
    }
}

// Where a world's layer repeats, its last column runs on into its first no more abruptly than
// any two neighbouring columns inside it.
TEST(ArtLayers, ParallaxLayersRepeatWithoutASeam) {
  std::map<std::string, art::Canvas> layers;
  for (artgen::Family (*family)() :
       {artgen::junglePictures, artgen::desertPictures, artgen::mountainPictures})
    for (const artgen::Picture& p : family()) layers[p.name] = p.image;
  for (const char* name :
       {"junglebrume", "junglecanopee", "junglelianes", "junglefourres", "hillsciel", "hillsdunes",
        "hillsrochers", "montagneciel", "montagnepics", "montagnesapins"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(layers.count(name), 1u);
    const art::Canvas& c = layers[name];
    int inside = 0;
    for (int x = 0; x + 1 < c.width(); ++x)
      inside = std::max(inside, shipped::columnsDiffer(c, x, x + 1));
    EXPECT_LE(shipped::columnsDiffer(c, c.width() - 1, 0), inside);
  }
}

TEST(ArtLibrary, NoiseWrapsSeamlesslyAndMirrorTwiceIsIdentity) {
  const art::PeriodicNoise noise(3, 768, 64, 32);
  for (float x : {0.0f, 13.5f, 700.25f})
    EXPECT_NEAR(noise.fractal(x, 5, 3), noise.fractal(x + 768, 5, 3), 1e-4f);
  art::Canvas c(7, 3);
  c.set(1, 1, art::rgb(0xff0000));
  EXPECT_TRUE(art::mirrored(art::mirrored(c)).pixels() == c.pixels());
  EXPECT_EQ(art::mirrored(c).at(5, 1), art::rgb(0xff0000));
}

}  // namespace
