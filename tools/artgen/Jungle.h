// The jungle world's pieces shared between its picture files: its scenery ramps, its creatures
// and its console, which the world map and the story draw again at their own sizes.
#pragma once

#include "artgen/Picture.h"
#include "artlib/Canvas.h"
#include "artlib/Palette.h"

namespace artgen {

namespace jungle {

// Scenery ramps of the jungle, muted like the forest's so the playfield reads first.
inline constexpr art::Ramp kFoliage{art::rgb(0x0a2a1e), art::rgb(0x1a4e32), art::rgb(0x2e7a44),
                                    art::rgb(0x5aa858)};
inline constexpr art::Ramp kBark{art::rgb(0x241610), art::rgb(0x4a3020), art::rgb(0x6c4a30),
                                 art::rgb(0x957048)};
inline constexpr art::Ramp kMist{art::rgb(0x5e8a7a), art::rgb(0x86ae98), art::rgb(0xb0d0b4),
                                 art::rgb(0xdcecd2)};
inline constexpr art::Ramp kVine{art::rgb(0x102a14), art::rgb(0x24542a), art::rgb(0x3e7e3a),
                                 art::rgb(0x6aa652)};

}  // namespace jungle

// The jungle's console, a fictional home computer (a monitor on a case, a keyboard before it),
// drawn to fit any size: 32 x 28 in the level, 106 x 77 as the prize, 150 x 128 on the map.
art::Canvas jungleConsole(int width, int height);

// The jungle's creatures in both facings, and its boss.
void addJungleCreatures(Family& f);

}  // namespace artgen
