// Routines that play calls and that later work builds; each does nothing until then.
#include "frontend/Main.h"

// The high-score row at game over: FRONT-END (high-score table) builds it.
void TfMain::enregistrerHighScore() {}
