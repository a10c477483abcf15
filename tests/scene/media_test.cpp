// Media players on the simulated audio of the headless host.
#include "platform/scene/Media.h"

#include <gtest/gtest.h>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"

using namespace platform;

// addSound's second argument is the sound's length in seconds: advancing 4000 ms moves currentTime
// by 4, and the 0.5-second sound has stopped after 600 ms. Members are initialised in declaration
// order, so host exists before app and audio are bound to it.
class MediaTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  Application app{host};
  SimAudio& audio = host.simAudio();
  MediaPlayer player;

  void SetUp() override {
    audio.addSound("sons/music.mp3", 10);
    audio.addSound("sons/jump.mp3", 0.5);
  }
};

TEST_F(MediaTest, PlayerWithoutMediaIsUnavailableAndIgnoresPlay) {
  player.play();
  // An unknown file loads nothing, so the player stays Unavailable and play() logged nothing.
  player.setFileName("sons/missing.mp3");  // missing file: still nothing loaded
  EXPECT_EQ(player.state(), MediaState::Unavailable);
  EXPECT_TRUE(audio.played().empty());
}

TEST_F(MediaTest, LoadPlayStopAndNaturalEnd) {
  player.setFileName("sons/music.mp3");
  EXPECT_EQ(player.state(), MediaState::Stopped);
  EXPECT_EQ(player.volume(), 1);

  player.play();
  EXPECT_EQ(player.state(), MediaState::Playing);
  host.advance(app, 4000);
  player.stop();  // keeps the position
  EXPECT_EQ(player.state(), MediaState::Stopped);
  EXPECT_NEAR(player.currentTime(), 4, 1e-9);

  player.play();  // resumes
  host.advance(app, 1000);
  EXPECT_NEAR(player.currentTime(), 5, 1e-9);

  // 5 s + 6 s = 11 s goes past the 10-second length, so the player stops by itself.
  host.advance(app, 6000);  // past the end
  EXPECT_EQ(player.state(), MediaState::Stopped);
  player.play();  // an ended sound plays again from its start
  EXPECT_EQ(player.state(), MediaState::Playing);
  EXPECT_NEAR(player.currentTime(), 0, 1e-9);
  player.stop();

  player.setCurrentTime(0);
  player.play();
  EXPECT_EQ(player.state(), MediaState::Playing);
  audio.finish("sons/music.mp3");
  EXPECT_EQ(player.state(), MediaState::Stopped);
  // Every play() call logs the file, the resume after stop included: first play, resume, replay
  // after the end, and replay from 0.
  EXPECT_EQ(audio.played(), (std::vector<std::string>{"sons/music.mp3", "sons/music.mp3",
                                                      "sons/music.mp3", "sons/music.mp3"}));
}

TEST_F(MediaTest, VolumeBelongsToTheLoadedSound) {
  player.setFileName("sons/music.mp3");
  player.setVolume(0.7f);
  // The earlier sound and its 0.7 volume both stay.
  player.setFileName("sons/missing.mp3");  // a failed load changes nothing
  EXPECT_EQ(player.fileName(), "sons/music.mp3");
  EXPECT_FLOAT_EQ(player.volume(), 0.7f);

  player.setFileName("sons/jump.mp3");
  // Loading another sound resets the volume to 1.
  EXPECT_EQ(player.volume(), 1);
  player.setVolume(3);
  // Volume is capped at 1, so 3 gives 1.
  EXPECT_EQ(player.volume(), 1);
}

TEST_F(MediaTest, SeveralPlayersPlayAtOnce) {
  MediaPlayer effect;
  player.setFileName("sons/music.mp3");
  effect.setFileName("sons/jump.mp3");
  player.play();
  effect.play();
  EXPECT_EQ(audio.playing().size(), 2u);
  // 600 ms is past jump's 0.5 s but far from music's 10 s.
  host.advance(app, 600);
  EXPECT_EQ(effect.state(), MediaState::Stopped);
  EXPECT_EQ(player.state(), MediaState::Playing);
}

// A long run plays sounds without end: the log keeps only the latest plays, in order.
TEST_F(MediaTest, ThePlayLogKeepsOnlyTheLatestPlays) {
  MediaPlayer effect;
  player.setFileName("sons/music.mp3");
  effect.setFileName("sons/jump.mp3");
  player.play();
  // 3 * kPlayedKept jump plays, then one more music play, overflow the log. Only the newest
  // kPlayedKept entries remain, so the music's first play is dropped and the log ends with a jump
  // and then the music.
  for (std::size_t i = 0; i < 3 * SimAudio::kPlayedKept; ++i) {
    effect.stop();
    effect.play();
  }
  player.stop();
  player.play();
  const std::vector<std::string>& log = audio.played();
  ASSERT_EQ(log.size(), SimAudio::kPlayedKept);
  EXPECT_EQ(log.front(), "sons/jump.mp3");  // the first play has gone
  EXPECT_EQ(log.back(), "sons/music.mp3");
  EXPECT_EQ(log[log.size() - 2], "sons/jump.mp3");
}
