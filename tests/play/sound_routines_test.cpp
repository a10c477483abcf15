// The three sound routines over media players and the headless host's simulated audio, with
// the sound files in a "sons" folder beside a stand-in executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Files.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Media.h"
#include "play/Sounds.h"

namespace {

namespace fs = std::filesystem;

class SonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::temp_directory_path() / ("tarvik-sons-" + std::to_string(::getpid()));
    fs::create_directories(dossier / "sons");
    const std::string executable = (dossier / "tarvik").string();
    platform::setExecutablePathProvider([executable] { return executable; });
    platform::setAudioBackend(&host.simAudio());
    for (const char* nom : {"coin2", "upgrade1", "AAPMusic01_Looped"}) poserFichier(nom);
    host.simAudio().addSound(fichier("AAPMusic01_Looped"), 30);
  }
  void TearDown() override {
    platform::setAudioBackend(nullptr);
    platform::setExecutablePathProvider(nullptr);
    fs::remove_all(dossier);
  }

  std::string fichier(const std::string& nom) const {
    return (dossier / "sons" / (nom + ".mp3")).string();
  }
  void poserFichier(const std::string& nom) const { std::ofstream(fichier(nom)) << "mp3"; }
  void attendre(double ms) { host.virtualClock().advance(ms); }

  fs::path dossier;
  platform::HeadlessHost host;
};

TEST_F(SonsTest, ASoundIsTheNamedFileOfTheSoundsFolderBesideTheProgram) {
  EXPECT_EQ(cheminSon("coin2"), (dossier / "sons" / "coin2.mp3").string());
  EXPECT_EQ(cheminSon("Flowing-Rocks"), (dossier / "sons" / "Flowing-Rocks.mp3").string());

  platform::MediaPlayer media;
  chargerSon(&media, "coin2");
  EXPECT_EQ(media.fileName(), fichier("coin2"));
  EXPECT_EQ(media.state(), platform::MediaState::Stopped);
  EXPECT_EQ(media.volume(), 1);
}

// A missing file leaves the player as it was: the next play gives the old sound; a player that
// never had a sound stays without one and plays nothing.
TEST_F(SonsTest, AMissingSoundFileKeepsThePreviousSound) {
  platform::MediaPlayer media;
  chargerSon(&media, "upgrade1");
  chargerSon(&media, "BossTheme");
  EXPECT_EQ(media.fileName(), fichier("upgrade1"));
  jouerSon(&media, 0.9f);
  EXPECT_EQ(host.simAudio().played(), std::vector<std::string>{fichier("upgrade1")});

  // The name's case is kept: "Coin2" is another file, missing here.
  platform::MediaPlayer vide;
  chargerSon(&vide, "Coin2");
  EXPECT_EQ(vide.state(), platform::MediaState::Unavailable);
  jouerSon(&vide, 0.9f);
  jouerSiArrete(&vide, 0.7f);
  EXPECT_EQ(host.simAudio().played().size(), 1u);
  EXPECT_EQ(vide.state(), platform::MediaState::Unavailable);
}

TEST_F(SonsTest, PlayingAPlayingEffectRestartsItFromTheBeginning) {
  platform::MediaPlayer media;
  host.simAudio().addSound(fichier("coin2"), 2);
  chargerSon(&media, "coin2");
  jouerSon(&media, 0.9f);
  attendre(500);
  EXPECT_NEAR(media.currentTime(), 0.5, 1e-9);

  jouerSon(&media, 0.5f);
  EXPECT_EQ(media.currentTime(), 0);
  EXPECT_EQ(media.volume(), 0.5f);
  EXPECT_EQ(host.simAudio().playing(), std::vector<std::string>{fichier("coin2")});
  attendre(300);
  EXPECT_NEAR(media.currentTime(), 0.3, 1e-9);
}

// The music keeper: a playing music goes on untouched, an ended or freshly loaded one starts
// from the beginning at the given volume.
TEST_F(SonsTest, PlayingWhenStoppedLeavesAPlayingMusicAndRestartsAnEndedOne) {
  platform::MediaPlayer musique;
  chargerSon(&musique, "AAPMusic01_Looped");
  jouerSiArrete(&musique, 0.7f);
  EXPECT_EQ(musique.state(), platform::MediaState::Playing);
  EXPECT_EQ(musique.volume(), 0.7f);

  attendre(10'000);
  musique.setVolume(0.2f);
  jouerSiArrete(&musique, 0.7f);
  EXPECT_NEAR(musique.currentTime(), 10, 1e-9);
  EXPECT_EQ(musique.volume(), 0.2f);
  EXPECT_EQ(host.simAudio().played().size(), 1u);

  attendre(25'000);  // past its 30 s: it has ended
  EXPECT_EQ(musique.state(), platform::MediaState::Stopped);
  jouerSiArrete(&musique, 0.7f);
  EXPECT_EQ(musique.state(), platform::MediaState::Playing);
  EXPECT_EQ(musique.currentTime(), 0);
  EXPECT_EQ(musique.volume(), 0.7f);
  EXPECT_EQ(host.simAudio().played().size(), 2u);
}

}  // namespace
