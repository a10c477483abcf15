// Input values carried by key, pointer and touch events.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Types.h"

namespace platform {

enum ShiftFlag : std::uint32_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
};
using ShiftState = std::uint32_t;

enum class MouseButton { Left, Right, Middle };

// Windows-style virtual key codes, as the game and its configuration file use them.
namespace vk {
inline constexpr std::uint16_t Back = 8;
inline constexpr std::uint16_t Tab = 9;
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Shift = 16;
inline constexpr std::uint16_t Control = 17;
inline constexpr std::uint16_t Menu = 18;  // Alt
inline constexpr std::uint16_t Escape = 27;
inline constexpr std::uint16_t Space = 32;
inline constexpr std::uint16_t End = 35;
inline constexpr std::uint16_t Home = 36;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
inline constexpr std::uint16_t Delete = 46;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90; F1..F12 are 112..123.
}  // namespace vk

enum class TouchAction { None, Up, Down, Move, Cancel };
struct Touch {
  PointF location;  // window coordinates
};
using Touches = std::vector<Touch>;

}  // namespace platform
