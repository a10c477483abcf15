// The front-end routines that play calls, with the least body until the front end is built.
// Delete each one when its screen or file exists.
#include "Main.h"

// The save file.
void TfMain::sauvegarderPartie(const std::string& /*nom*/, bool /*demo*/) {}
// The pause menu's gamepad navigation.
void TfMain::naviguerMenuPause(const std::string& /*direction*/) {}
// The menu's gamepad highlight: with the keyboard only, it stays off, parked on the main buttons.
void TfMain::initialiserSelectionMenu(int code) {
  composantActif = code;
  frmGameMenu->glowEffectJoypad->enabled = false;
  frmGameMenu->glowEffectJoypad->setParent(frmGameMenu->layMenu);
}
