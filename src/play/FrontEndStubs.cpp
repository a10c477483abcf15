// The front-end routines that play calls, with the least body until the front end is built.
// Delete each one when its screen or file exists.
#include "Main.h"

// The store screen.
void TfMain::afficherMagasin(const std::string& /*titre*/, const std::string& /*message*/,
                             const std::string& /*vousAvez*/) {}
