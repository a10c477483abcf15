// MP3 encoding of a mono or stereo 44.1 kHz sound with libmp3lame.
#pragma once

#include <string>
#include <vector>

#include "soundgen/Synth.h"

namespace soundgen {

// Constant bit rate, in the sound's channels (joint stereo for two). The first frame carries the
// encoder's "Info" tag, which records the encoder delay and the padding added at the end: players
// that read it (gapless decoders) return exactly the samples given here, so a loop stays seamless.
// Returns false with a message in `error` if the encoder fails.
bool encodeMp3(const Audio& audio, int kbps, std::vector<unsigned char>& mp3, std::string& error);

}  // namespace soundgen
