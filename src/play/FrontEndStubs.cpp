// The front-end routines that play calls, with the least body until the front end is built.
// Delete each one when its screen or file exists.
#include "frontend/Main.h"

// The save file.
void TfMain::sauvegarderPartie(const std::string& /*nom*/, bool /*demo*/) {}
// The stage switch; until it exists it only records the stage.
void TfMain::afficherStage(TStage stage) {
  activeStage = stage;
}
// The store screen.
void TfMain::afficherMagasin(const std::string& /*titre*/, const std::string& /*message*/,
                             const std::string& /*vousAvez*/) {}
// The pause menu's gamepad navigation.
void TfMain::naviguerMenuPause(const std::string& /*direction*/) {}
// The high-score row at game over.
void TfMain::enregistrerHighScore() {}
