// A generated picture: its resource name (the PNG file's base name) and its pixels.
#pragma once

#include <string>
#include <vector>

#include "artlib/Canvas.h"

namespace artgen {

struct Picture {
  std::string name;  // resource name, written as name + ".png"
  art::Canvas image;
  int frames = 1;  // frames in the one-row strip
};

using Family = std::vector<Picture>;

// Every family of pictures, in the order they are written and shown on contact sheets.
struct FamilyEntry {
  const char* name;
  Family (*make)();
};

Family heroPictures();
Family effectPictures();
Family itemPictures();
Family interfacePictures();
Family forestPictures();
Family junglePictures();
Family hudPictures();
Family frontEndPictures();
Family villagePictures();
Family cavePictures();
Family castlePictures();
Family desertPictures();
Family mountainPictures();
Family worldMapPictures();
Family storyPictures();
Family storePictures();

// The village's console, drawn at any size from one design (in the level, as the bonus
// stage's prize, on the map and in the story).
art::Canvas villageConsole(int width, int height);
// The cave's and the castle's consoles, each drawn at any size from one design.
art::Canvas caveConsole(int width, int height);
art::Canvas castleConsole(int width, int height);

// The desert's and the mountains' consoles, drawn at any size from one design each.
art::Canvas desertConsole(int width, int height);
art::Canvas mountainConsole(int width, int height);

const std::vector<FamilyEntry>& families();

}  // namespace artgen
