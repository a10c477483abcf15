// Embedded pictures and tile sets: every picture of the game is loaded by its asset file name.
#pragma once

#include <string>

#include "platform/core/Bitmap.h"

// Replaces `picture` with the picture named `nom`. In resource mode a name whose lower-cased text
// contains ".png" loads the embedded picture named by its file part without extension (missing:
// the resource-not-found failure), decoded once per level; any other name loads nothing. In file
// mode an existing file is loaded and a missing one leaves the picture as it was.
void chargerBitmap(platform::Bitmap& picture, const std::string& nom, bool modeRessource);

// Frees the pictures decoded since the level began (a level's read starts with it).
void oublierImagesDecodees();

// Tile n (from 1, row by row) of a tile set of `perLine` tiles of `size` pixels per line; a tile
// outside the set, or a set without tiles per line, gives a fully transparent tile.
platform::Bitmap extraireTuile(int n, int size, int perLine, const platform::Bitmap& tileSet);

// The area (x, y, w, h) of `source` in a new picture; parts outside the source stay transparent.
platform::Bitmap decouperBitmap(const platform::Bitmap& source, int x, int y, int w, int h);

// The folder that holds the executable, without a trailing separator.
std::string getCheminApplication();
