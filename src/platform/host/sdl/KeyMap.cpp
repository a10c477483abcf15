/*
 * Turns an SDL keycode and modifier state into a virtual key code and typed character. Letters,
 * digits and F-keys are recognised by their keycode ranges, keypad digits by their position in a
 * list, and every other key by a row of the named-key table. A key matched by none of these yields
 * key 0 and no character.
 */
#include "platform/host/sdl/KeyMap.h"

#include <array>
#include <utility>

namespace platform::sdl {

namespace {

// A row of the table: the SDL keycode, the virtual key code it maps to and the character it types
// unshifted.
struct NamedKey {
  SDL_Keycode keycode;
  std::uint16_t key;
  char32_t keyChar;
};

// Keys that are neither letters, digits nor F-keys.
constexpr std::array kNamedKeys{
    NamedKey{SDLK_BACKSPACE, vk::Back, 8},
    NamedKey{SDLK_TAB, vk::Tab, 9},
    NamedKey{SDLK_RETURN, vk::Return, 13},
    NamedKey{SDLK_KP_ENTER, vk::Return, 13},
    NamedKey{SDLK_ESCAPE, vk::Escape, 27},
    NamedKey{SDLK_SPACE, vk::Space, ' '},
    NamedKey{SDLK_LSHIFT, vk::Shift, 0},
    NamedKey{SDLK_RSHIFT, vk::Shift, 0},
    NamedKey{SDLK_LCTRL, vk::Control, 0},
    NamedKey{SDLK_RCTRL, vk::Control, 0},
    NamedKey{SDLK_LALT, vk::Menu, 0},
    NamedKey{SDLK_RALT, vk::Menu, 0},
    NamedKey{SDLK_PAUSE, 19, 0},
    NamedKey{SDLK_CAPSLOCK, 20, 0},
    NamedKey{SDLK_PAGEUP, 33, 0},
    NamedKey{SDLK_PAGEDOWN, 34, 0},
    NamedKey{SDLK_END, 35, 0},
    NamedKey{SDLK_HOME, 36, 0},
    NamedKey{SDLK_LEFT, vk::Left, 0},
    NamedKey{SDLK_UP, vk::Up, 0},
    NamedKey{SDLK_RIGHT, vk::Right, 0},
    NamedKey{SDLK_DOWN, vk::Down, 0},
    NamedKey{SDLK_INSERT, 45, 0},
    NamedKey{SDLK_DELETE, vk::Delete, 0},
    NamedKey{SDLK_KP_MULTIPLY, 106, 0},
    NamedKey{SDLK_KP_PLUS, 107, 0},
    NamedKey{SDLK_KP_MINUS, 109, 0},
    NamedKey{SDLK_KP_PERIOD, 110, 0},
    NamedKey{SDLK_KP_DIVIDE, 111, 0},
    NamedKey{SDLK_SEMICOLON, 186, ';'},
    NamedKey{SDLK_EQUALS, 187, '='},
    NamedKey{SDLK_COMMA, 188, ','},
    NamedKey{SDLK_MINUS, 189, '-'},
    NamedKey{SDLK_PERIOD, 190, '.'},
    NamedKey{SDLK_SLASH, 191, '/'},
    NamedKey{SDLK_BACKQUOTE, 192, '`'},
    NamedKey{SDLK_LEFTBRACKET, 219, '['},
    NamedKey{SDLK_BACKSLASH, 220, '\\'},
    NamedKey{SDLK_RIGHTBRACKET, 221, ']'},
    NamedKey{SDLK_QUOTE, 222, '\''},
};

// A keycode's position in this list is the digit it types.
constexpr std::array kKeypadDigits{SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                   SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};

// KMOD_SHIFT covers both Shift keys.
bool shifted(std::uint16_t modifiers) {
  return (modifiers & KMOD_SHIFT) != 0;
}

}  // namespace

KeyStroke translateKey(SDL_Keycode keycode, std::uint16_t modifiers) {
  // SDL letter keycodes are consecutive, from SDLK_a to SDLK_z.
  if (keycode >= SDLK_a && keycode <= SDLK_z) {
    const int letter = keycode - SDLK_a;
    // Shift and Caps Lock cancel each other. Example: SDLK_c with Shift only gives letter 2, key
    // 67, character 'C'; with Caps Lock as well it gives 'c'.
    const bool upper = shifted(modifiers) != ((modifiers & KMOD_CAPS) != 0);
    return {static_cast<std::uint16_t>('A' + letter),
            static_cast<char32_t>((upper ? 'A' : 'a') + letter)};
  }
  if (keycode >= SDLK_0 && keycode <= SDLK_9) {
    const int digit = keycode - SDLK_0;
    return {static_cast<std::uint16_t>('0' + digit),
            shifted(modifiers) ? 0 : static_cast<char32_t>('0' + digit)};
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
    // Assumes F1 to F12 are consecutive keycodes: F1 maps to 112 and F12 to 123.
    return {static_cast<std::uint16_t>(112 + (keycode - SDLK_F1)), 0};
  }
  for (std::size_t digit = 0; digit < kKeypadDigits.size(); ++digit) {
    if (kKeypadDigits[digit] != keycode) continue;
    const bool numLock = (modifiers & KMOD_NUM) != 0;
    // Example: keypad 7 gives key 103, and character '7' only while Num Lock is on.
    return {static_cast<std::uint16_t>(96 + digit),
            numLock ? static_cast<char32_t>('0' + digit) : 0};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.keycode != keycode) continue;
    // In the table, codes from 186 up are punctuation, whose shifted character only the layout
    // knows. Other keys, such as Tab or Space, keep their character with Shift.
    const bool typesPunctuation = named.key >= 186;
    return {named.key, typesPunctuation && shifted(modifiers) ? 0 : named.keyChar};
  }
  return {};
}

// Caps Lock and Num Lock are not part of the shift state.
ShiftState shiftStateOf(std::uint16_t modifiers) {
  ShiftState state = 0;
  if ((modifiers & KMOD_SHIFT) != 0) state |= ssShift;
  if ((modifiers & KMOD_ALT) != 0) state |= ssAlt;
  if ((modifiers & KMOD_CTRL) != 0) state |= ssCtrl;
  return state;
}

}  // namespace platform::sdl
