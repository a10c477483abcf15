// The chiptune sequencer: every music track of the catalog, composed from its style (key,
// chords, patterns, instruments) with a fixed seed and rendered sample-exact to whole bars.
#pragma once

#include "soundgen/Catalog.h"
#include "soundgen/Synth.h"

namespace soundgen {

// A looped track is rendered as a circle: what rings past its end (note releases, echoes) is
// folded back onto its start, so its last sample leads straight into its first one.
// A track that is not looped ends on a held chord faded out to silence in its last bar.
// The track is in stereo, at the music's loudness. Returns an empty sound for a name that has
// no style.
Audio renderMusic(const TrackTiming& timing);

}  // namespace soundgen
