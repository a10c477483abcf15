// Sounds and music: loading a sound into a media player and playing it.
#include "play/Sounds.h"

#include "platform/core/Files.h"

namespace {

constexpr const char* kDossierSons = "sons";
constexpr const char* kExtensionSon = ".mp3";

// From the beginning, at the volume.
void rejouer(platform::MediaPlayer& media, float volume) {
  media.setCurrentTime(0);
  media.setVolume(volume);
  media.play();
}

}  // namespace

void jouerSon(platform::MediaPlayer* media, float volume) {
  if (media->state() == platform::MediaState::Playing) media->stop();
  rejouer(*media, volume);
}

void jouerSiArrete(platform::MediaPlayer* media, float volume) {
  if (media->state() == platform::MediaState::Stopped) rejouer(*media, volume);
}

void chargerSon(platform::MediaPlayer* media, const std::string& nom) {
  const std::string fichier = cheminSon(nom);
  if (platform::fileExists(fichier)) media->setFileName(fichier);
}

std::string cheminSon(const std::string& nom) {
  return platform::joinPath(platform::joinPath(platform::executableFolder(), kDossierSons),
                            nom + kExtensionSon);
}
