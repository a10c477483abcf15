// The sfxr-style effect synthesiser: every sound effect of the catalog, made of a few layers of
// swept, arpeggiated or filtered oscillators under simple envelopes.
#pragma once

#include <string_view>

#include "soundgen/Synth.h"

namespace soundgen {

// A mono sound at the effect's loudness; empty for a name that has no recipe.
Audio renderEffect(std::string_view name);

}  // namespace soundgen
