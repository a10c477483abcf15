// How the program takes its memory from the system.
#pragma once

namespace platform {

// Blocks of at least kLargeBlock bytes (pictures, textures, sounds) are taken from the system
// each on its own and given back to it when freed. By default the C library raises that size
// to the largest block freed so far: a level's picture of tens of megabytes freed after its
// upload would make every later picture a part of the common heap, where what a screen frees is
// kept by the process instead of given back.
inline constexpr int kLargeBlock = 1 << 20;
void giveLargeBlocksBack();

}  // namespace platform
