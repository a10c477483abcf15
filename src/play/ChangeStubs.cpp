// TEMPORARY: the front-end routines that the level change and the bonus stage call, with the
// least body, until the front-end issues build them. Delete each one then.
#include "frontend/Main.h"

// The save file: FRONT-END (save file) builds it.
void TfMain::sauvegarderPartie(const std::string& /*nom*/, bool /*demo*/) {}
// The stage switch: FRONT-END (stage switch) builds it; until then it only records the stage.
void TfMain::afficherStage(TStage stage) {
  activeStage = stage;
}
// The store screen: FRONT-END (store) builds it.
void TfMain::afficherMagasin(const std::string& /*titre*/, const std::string& /*message*/,
                             const std::string& /*vousAvez*/) {}
// The pause menu's gamepad navigation: FRONT-END (gamepad navigation) builds it.
void TfMain::naviguerMenuPause(const std::string& /*direction*/) {}
