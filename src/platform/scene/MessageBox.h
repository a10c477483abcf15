// The message box of the application running now, for code that has no host at hand: the
// game's rules report a failure to the player this way from wherever they run.
#pragma once

#include <string>

namespace platform {

// Shows `text` in the running application's message box; with no application running (a bare
// unit test) the text goes nowhere.
void showMessage(const std::string& text);

}  // namespace platform
