// The front-end routines that play calls, with the least body until the front end is built.
// Delete each one when its screen or file exists.
#include "Main.h"

// The store screen.
void TfMain::afficherMagasin(const std::string& /*titre*/, const std::string& /*message*/,
                             const std::string& /*vousAvez*/) {}
// The pause menu's gamepad navigation.
void TfMain::naviguerMenuPause(const std::string& /*direction*/) {}
// The menu's gamepad highlight: with the keyboard only, it stays off, parked on the main buttons.
void TfMain::initialiserSelectionMenu(int code) {
  composantActif = code;
  frmGameMenu->glowEffectJoypad->enabled = false;
  frmGameMenu->glowEffectJoypad->setParent(frmGameMenu->layMenu);
}
// The map's gamepad highlight: with the keyboard only, it stays off, parked on the back arrow.
void TfMain::afficherSelectionCarte() {
  frmMap->glowEffectJoypad->enabled = false;
  frmMap->glowEffectJoypad->setParent(frmMap->Image2);
}
