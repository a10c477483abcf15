// The names of the gamepad's buttons as the screens show them.
#include <array>
#include <string_view>

#include "Main.h"
#include "platform/core/Rtl.h"

namespace {

// The thirteen buttons by ordinal: A, B, X, Y, shoulders, options, menu, thumb sticks, home and
// triggers.
constexpr std::array<std::string_view, 13> kLibellesBoutons = {
    "A", "B", "X", "Y", "L1", "R1", "Opt", "Menu", "LS", "RS", "Home", "L2", "R2"};

}  // namespace

std::string TfMain::getLibelleBoutonJoypad(const std::string& bouton) {
  int ordinal = -1;
  // No button assigned (empty text) or a text that is no button at all gives an empty name.
  if (!platform::tryStrToInt(bouton, ordinal) || ordinal < 0 ||
      ordinal >= static_cast<int>(kLibellesBoutons.size())) {
    return "";
  }
  return std::string(kLibellesBoutons[static_cast<std::size_t>(ordinal)]);
}
