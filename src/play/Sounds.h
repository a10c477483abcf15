// Sounds and music: every sound is an MP3 file "<name>.mp3" in the folder "sons" beside the
// executable, loaded into a media player of its own. These routines never look at the music and
// sound options: the callers do.
#pragma once

#include <string>

#include "platform/scene/Media.h"

// Plays the player's sound from its beginning at `volume`, restarting it if it is playing.
void jouerSon(platform::MediaPlayer* media, float volume);

// Plays the player's sound from its beginning at `volume` only when it has stopped (a music that
// reached its end); a playing player, or one without a sound, is left alone.
void jouerSiArrete(platform::MediaPlayer* media, float volume);

// Loads the sound `nom` into the player, replacing its previous sound. When the file is missing
// nothing changes: the player keeps the sound it had.
void chargerSon(platform::MediaPlayer* media, const std::string& nom);

// The file of the sound `nom`: <executable folder>/sons/<nom>.mp3, the name's case kept.
std::string cheminSon(const std::string& nom);
