// SDL keys to the window's virtual key codes and characters.
#include <gtest/gtest.h>

#include "platform/host/sdl/KeyMap.h"

using platform::sdl::KeyStroke;
using platform::sdl::shiftStateOf;
using platform::sdl::translateKey;

namespace {

// One row of the key table: `what` names the row in failure messages, `keycode` and `modifiers`
// are the input to translateKey, and `key` and `keyChar` are the expected virtual key code and
// typed character, where 0 means the key types nothing.
struct KeyCase {
  const char* what;
  SDL_Keycode keycode;
  std::uint16_t modifiers;
  std::uint16_t key;
  char32_t keyChar;
};

// Rows check these rules. Letters report their upper-case code and take their case from Shift
// exclusive-or Caps Lock, so Caps Lock with Right Shift on q gives 'q'. Ctrl keeps the plain
// letter. Shift on a digit or on punctuation types nothing. Keypad digits type only with Num Lock
// on. Modifier keys report 16, 17 or 18 whatever the mask holds. A key with no mapping gives 0 for
// both fields.
const KeyCase kKeyCases[] = {
    {"a", SDLK_a, KMOD_NONE, 65, U'a'},
    {"z", SDLK_z, KMOD_NONE, 90, U'z'},
    {"Shift+a", SDLK_a, KMOD_LSHIFT, 65, U'A'},
    {"Caps Lock q", SDLK_q, KMOD_CAPS, 81, U'Q'},
    {"Caps Lock + Shift q", SDLK_q, KMOD_CAPS | KMOD_RSHIFT, 81, U'q'},
    {"Ctrl+a keeps its letter", SDLK_a, KMOD_LCTRL, 65, U'a'},
    {"0", SDLK_0, KMOD_NONE, 48, U'0'},
    {"9", SDLK_9, KMOD_NONE, 57, U'9'},
    {"Shift+1 types what the layout says", SDLK_1, KMOD_LSHIFT, 49, 0},
    {"Backspace", SDLK_BACKSPACE, KMOD_NONE, 8, 8},
    {"Tab", SDLK_TAB, KMOD_NONE, 9, 9},
    {"Enter", SDLK_RETURN, KMOD_NONE, 13, 13},
    {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, 13, 13},
    {"Escape", SDLK_ESCAPE, KMOD_NONE, 27, 27},
    {"Space", SDLK_SPACE, KMOD_NONE, 32, U' '},
    {"left Shift", SDLK_LSHIFT, KMOD_LSHIFT, 16, 0},
    {"right Shift", SDLK_RSHIFT, KMOD_NONE, 16, 0},
    {"left Ctrl", SDLK_LCTRL, KMOD_NONE, 17, 0},
    {"right Ctrl", SDLK_RCTRL, KMOD_NONE, 17, 0},
    {"Alt", SDLK_LALT, KMOD_NONE, 18, 0},
    {"Left", SDLK_LEFT, KMOD_NONE, 37, 0},
    {"Up", SDLK_UP, KMOD_NONE, 38, 0},
    {"Right", SDLK_RIGHT, KMOD_NONE, 39, 0},
    {"Down", SDLK_DOWN, KMOD_NONE, 40, 0},
    {"Delete", SDLK_DELETE, KMOD_NONE, 46, 0},
    {"F1", SDLK_F1, KMOD_NONE, 112, 0},
    {"F12", SDLK_F12, KMOD_NONE, 123, 0},
    {"keypad 1 with Num Lock", SDLK_KP_1, KMOD_NUM, 97, U'1'},
    {"keypad 1 without Num Lock", SDLK_KP_1, KMOD_NONE, 97, 0},
    {"comma", SDLK_COMMA, KMOD_NONE, 188, U','},
    {"Shift+comma", SDLK_COMMA, KMOD_LSHIFT, 188, 0},
    {"a key without a code", SDLK_APPLICATION, KMOD_NONE, 0, 0},
};

}  // namespace

// Runs every row in one test and tags each failed expectation with the row's label, so the failing
// key is named.
TEST(WindowKeyMapTest, GivesWindowsKeyCodesAndTypedCharacters) {
  for (const KeyCase& c : kKeyCases) {
    const KeyStroke stroke = translateKey(c.keycode, c.modifiers);
    EXPECT_EQ(stroke.key, c.key) << c.what;
    EXPECT_EQ(stroke.keyChar, c.keyChar) << c.what;
  }
}

// shiftStateOf folds the left and right side of each modifier into one flag and ORs the flags
// together. Left Ctrl with Right Alt gives ssCtrl|ssAlt. No modifiers, or only Caps Lock and Num
// Lock, give 0.
TEST(WindowKeyMapTest, ShiftStateNamesEitherSideOfEachModifier) {
  EXPECT_EQ(shiftStateOf(KMOD_NONE), 0u);
  EXPECT_EQ(shiftStateOf(KMOD_RSHIFT), platform::ssShift);
  EXPECT_EQ(shiftStateOf(KMOD_LCTRL | KMOD_RALT),
            static_cast<platform::ShiftState>(platform::ssCtrl | platform::ssAlt));
  EXPECT_EQ(shiftStateOf(KMOD_CAPS | KMOD_NUM), 0u) << "locks are not shift keys";
}
