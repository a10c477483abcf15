// The three sound routines over media players and the headless host's simulated audio, with
// the sound files in a "sons" folder beside a stand-in executable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Media.h"
#include "play/Sounds.h"
#include "play/sons_fixture.h"

namespace {

class SonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setAudioBackend(&host.simAudio());
    for (const char* nom : {"coin2", "upgrade1", "AAPMusic01_Looped"}) sons.poserFichier(nom);
    host.simAudio().addSound(sons.fichier("AAPMusic01_Looped"), 30);
  }
  void TearDown() override { platform::setAudioBackend(nullptr); }

  void attendre(double ms) { host.virtualClock().advance(ms); }

  DossierSons sons;
  platform::HeadlessHost host;
};

TEST_F(SonsTest, ASoundIsTheNamedFileOfTheSoundsFolderBesideTheProgram) {
  EXPECT_EQ(cheminSon("coin2"), (sons.racine() / "sons" / "coin2.mp3").string());
  EXPECT_EQ(cheminSon("Flowing-Rocks"), (sons.racine() / "sons" / "Flowing-Rocks.mp3").string());

  platform::MediaPlayer media;
  chargerSon(&media, "coin2");
  EXPECT_EQ(media.fileName(), sons.fichier("coin2"));
  EXPECT_EQ(media.state(), platform::MediaState::Stopped);
  EXPECT_EQ(media.volume(), 1);
}

// A missing file leaves the player as it was: the next play gives the old sound; a player that
// never had a sound stays without one and plays nothing.
TEST_F(SonsTest, AMissingSoundFileKeepsThePreviousSound) {
  platform::MediaPlayer media;
  chargerSon(&media, "upgrade1");
  chargerSon(&media, "BossTheme");
  EXPECT_EQ(media.fileName(), sons.fichier("upgrade1"));
  jouerSon(&media, 0.9f);
  EXPECT_EQ(host.simAudio().played(), std::vector<std::string>{sons.fichier("upgrade1")});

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
  host.simAudio().addSound(sons.fichier("coin2"), 2);
  chargerSon(&media, "coin2");
  jouerSon(&media, 0.9f);
  attendre(500);
  EXPECT_NEAR(media.currentTime(), 0.5, 1e-9);

  jouerSon(&media, 0.5f);
  EXPECT_EQ(media.currentTime(), 0);
  EXPECT_EQ(media.volume(), 0.5f);
  EXPECT_EQ(host.simAudio().playing(), std::vector<std::string>{sons.fichier("coin2")});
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
