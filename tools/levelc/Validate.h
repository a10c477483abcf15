// The level checker: everything that would stop a level from reading, or leave it unplayable,
// found before the game meets it. Used by the level compiler on what it writes and by the
// tests on every embedded level.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Where a picture starts to hide what lies behind it: for each column, the first row whose
// pixel is mostly opaque, or the picture's height when the column is clear.
using ColumnTops = std::vector<int>;

// The column tops of a picture, read through its alpha channel (0 clear, 255 opaque).
ColumnTops columnTops(int width, int height, const std::function<std::uint8_t(int, int)>& alpha);

struct Lookups {
  // The size of the picture with this resource name, or nullopt when there is none.
  std::function<std::optional<PictureSize>(const std::string&)> picture;
  // Whether a level of this name (lower case) exists.
  std::function<bool(const std::string&)> level;
  // The column tops of the picture with this resource name, or nullopt when there is none.
  // Optional: without it the checker cannot see whether the parallax layers show.
  std::function<std::optional<ColumnTops>(const std::string&)> tops;
};

// The smallest play area the display options give: an 800 x 600 window at scale 2.5.
constexpr int kSmallestViewWidth = 320;
constexpr int kSmallestViewHeight = 240;

// The faults of one level, one message each; empty when the level is sound.
std::vector<std::string> checkLevel(const nlohmann::json& level, const Lookups& lookups);

// The faults of one world, starting at its first level: the levels reached through its exits
// must include one that holds both the console and an exit to "map".
std::vector<std::string> checkWorld(const std::string& firstLevel,
                                    const std::map<std::string, nlohmann::json>& levels);

// The faults of the doors between levels: a door (an exit to a cell of another level) needs,
// in the level it leads to, a door back whose cell lies in front of it, on its plane.
std::vector<std::string> checkDoors(const std::map<std::string, nlohmann::json>& levels);

// How long a hero who does nothing at a level's start must stay unhurt, in seconds.
constexpr double kIdleStartSeconds = 5;

// The faults of a level's start: what reaches a hero who does nothing there in his first five
// seconds, at the hardest difficulty (every enemy list placed): a creature's move or path, the
// rising water, a barrel, a hazard standing where he stands. The console hurts no one.
std::vector<std::string> checkIdleStart(const nlohmann::json& level, const Lookups& lookups);

// The faults of one world's planes: among the levels reached from its first level, one at least
// must have a back plane (a platform on plane 2), so that every world uses it.
std::vector<std::string> checkWorldBackPlane(const std::string& firstLevel,
                                             const std::map<std::string, nlohmann::json>& levels);

// The first level of each world, as the world map opens them (lower case).
const std::vector<std::string>& worldFirstLevels();

// Whether a special's target is well formed: "", "none", "map", "goto:c:r:p", "store:t:text",
// or a level name with an optional ";column;row;plane".
bool targetWellFormed(const std::string& target);
// The level a target leads to (lower case), or "" for the other forms.
std::string targetLevel(const std::string& target);

}  // namespace levelcheck
