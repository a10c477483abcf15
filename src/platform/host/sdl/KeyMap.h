// SDL keys to the window's key events: a Windows-style virtual key code and the typed character.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <cstdint>

#include "platform/scene/Input.h"

namespace platform::sdl {

struct KeyStroke {
  std::uint16_t key = 0;  // virtual key code; 0 for a key the game has no code for
  char32_t keyChar = 0;   // the character the key types, 0 for keys that type none
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// Letters: key 65..90, character lower case (upper case with Shift xor Caps Lock). Digits
// 48..57 with their digit (none with Shift); keypad digits 96..105 with their digit while Num
// Lock is on; Space 32 ' '; Backspace 8, Tab 9, Enter 13 and Escape 27 carry their control
// character. Arrows 37..40, Shift 16, Ctrl 17, Alt 18, F1..F12 112..123, the keypad operators
// 106..111 and the editing keys carry no character. Punctuation gets the usual OEM codes and its
// unshifted character; shifted punctuation types what the keyboard layout says, which only the
// layout knows, so it carries no character.
KeyStroke translateKey(SDL_Keycode keycode, std::uint16_t modifiers);

// Shift, Ctrl and Alt of SDL's modifier state.
ShiftState shiftStateOf(std::uint16_t modifiers);

}  // namespace platform::sdl
