// The master palette: every colour of the game's art comes from these ramps.
//
// A ramp runs from its darkest tone (outlines and inner lines) through shadow and base to its
// light tone (the side facing the light, which always comes from the top left). Sprites and
// pick-ups use the saturated ramps; scenery uses the muted ones so the playfield reads first.
#pragma once

#include "artlib/Canvas.h"

namespace art {

struct Ramp {
  Rgba dark, shadow, base, light;
};

namespace palette {

// Hero and characters.
inline constexpr Ramp skin{rgb(0x6b3a2e), rgb(0xd08a64), rgb(0xf2bf94), rgb(0xffe2c4)};
inline constexpr Ramp hair{rgb(0x3a2018), rgb(0x6e3e20), rgb(0x9a5a2a), rgb(0xc88444)};
inline constexpr Ramp tunic{rgb(0x173a26), rgb(0x2f7a3a), rgb(0x4ba848), rgb(0x8ed86a)};
inline constexpr Ramp cape{rgb(0x4a1424), rgb(0x9a2632), rgb(0xd0423c), rgb(0xf27a5a)};
inline constexpr Ramp leather{rgb(0x2e1a14), rgb(0x5a3422), rgb(0x7e4e30), rgb(0xa8744a)};
inline constexpr Ramp steel{rgb(0x2a3040), rgb(0x7a86a0), rgb(0xbcc8da), rgb(0xf4f8ff)};
// Treasure and pick-ups (brighter than scenery).
inline constexpr Ramp gold{rgb(0x5a3410), rgb(0xc0801c), rgb(0xf2c230), rgb(0xfff0a0)};
inline constexpr Ramp diamond{rgb(0x123a6a), rgb(0x2a8ad8), rgb(0x5cd4f4), rgb(0xe0fcff)};
inline constexpr Ramp cherry{rgb(0x4a0c1c), rgb(0xa8162c), rgb(0xe83a44), rgb(0xff9a8a)};
inline constexpr Ramp slime{rgb(0x2c1448), rgb(0x6a2ea0), rgb(0xa456d8), rgb(0xdca2ff)};
// Scenery (muted).
inline constexpr Ramp leaf{rgb(0x1a2e22), rgb(0x2e5234), rgb(0x467a40), rgb(0x74a454)};
inline constexpr Ramp earth{rgb(0x2a1c18), rgb(0x4e3426), rgb(0x6e4c34), rgb(0x94704a)};
inline constexpr Ramp stone{rgb(0x24242e), rgb(0x4a4c5a), rgb(0x6e7282), rgb(0x9ca2b0)};
inline constexpr Ramp wood{rgb(0x2c1a10), rgb(0x5e3a1e), rgb(0x8a5a2c), rgb(0xb88648)};
inline constexpr Ramp sky{rgb(0x2c4a7a), rgb(0x5a8ac4), rgb(0x8cbce6), rgb(0xd2ecf8)};
inline constexpr Ramp cloud{rgb(0x6a7a9a), rgb(0xb4c2da), rgb(0xe6eef8), rgb(0xffffff)};
inline constexpr Ramp ink{rgb(0x0c0a12), rgb(0x1e1a2a), rgb(0x3a3448), rgb(0x5e5670)};
// The village's scenery: sunny meadows, packed lanes, warm stone, white plaster, red roofs.
inline constexpr Ramp meadow{rgb(0x23361c), rgb(0x4a7a2c), rgb(0x78a83a), rgb(0xb4d460)};
inline constexpr Ramp lane{rgb(0x2e2016), rgb(0x5c4230), rgb(0x86643e), rgb(0xb08a58)};
inline constexpr Ramp sandstone{rgb(0x3a2e26), rgb(0x7a6450), rgb(0xa88c6a), rgb(0xd4bc94)};
inline constexpr Ramp plaster{rgb(0x5a4a3e), rgb(0xb8a688), rgb(0xe2d4b4), rgb(0xfaf0d8)};
inline constexpr Ramp roof{rgb(0x3e1414), rgb(0x7e2a22), rgb(0xac4430), rgb(0xd87050)};

}  // namespace palette

}  // namespace art
