// The music of a level through the main window: the level music kept going by the tick's music
// step, the music special handing over to the boss theme, the pause, and the music option.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "play/Sounds.h"
#include "play/sons_fixture.h"
#include "support/GameFixture.h"
#include "support/WindowSteps.h"

namespace {

class MusiqueTest : public GameTest {
 protected:
  void SetUp() override {
    for (const char* nom : {"AAPMusic01_Looped", "BossTheme"}) {
      sons.poserFichier(nom);
      host.simAudio().addSound(sons.fichier(nom), 60);
    }
    creerFenetre(true);
    fenetre->musiques = true;
    ::chargerSon(fenetre->MediaMusique, "AAPMusic01_Looped");
    ::chargerSon(fenetre->MediaMusiqueBoss, "BossTheme");
  }
  void attendre(double ms) { host.virtualClock().advance(ms); }
  // The hero on a music special.
  void toucherSpecialMusique() {
    auto* special = platform::make<platform::Image>(fenetre->recSpeciaux);
    special->tagFloat = 2;
    EtapesFenetre::lireSpecial(*fenetre, special, {0, 0});
  }
  bool joue(const std::string& nom) {
    const auto enCours = host.simAudio().playing();
    return std::find(enCours.begin(), enCours.end(), sons.fichier(nom)) != enCours.end();
  }

  DossierSons sons;
};

// The special stops the level music and starts the boss theme once; the tick then keeps the
// boss theme going; the pause stops it and the resume goes on from where it was.
TEST_F(MusiqueTest, TheMusicSpecialAndThePauseWithTheBossTheme) {
  TfMain& f = *fenetre;
  f.jouerMusique();
  EXPECT_TRUE(joue("AAPMusic01_Looped"));

  toucherSpecialMusique();
  EXPECT_FALSE(joue("AAPMusic01_Looped"));
  EXPECT_TRUE(joue("BossTheme"));
  EXPECT_EQ(f.MediaMusiqueBoss->volume(), 0.7f);
  attendre(2000);
  toucherSpecialMusique();  // touched again: the boss theme goes on
  f.jouerMusique();
  EXPECT_NEAR(f.MediaMusiqueBoss->currentTime(), 2, 1e-9);
  EXPECT_FALSE(joue("AAPMusic01_Looped"));

  f.basculerPause(true);
  EXPECT_TRUE(host.simAudio().playing().empty());
  attendre(5000);
  f.tGameloopTimer(nullptr);  // the paused loop does nothing: the music stays stopped
  EXPECT_TRUE(host.simAudio().playing().empty());
  f.basculerPause(true);
  EXPECT_TRUE(joue("BossTheme"));
  EXPECT_NEAR(f.MediaMusiqueBoss->currentTime(), 2, 1e-9);

  host.simAudio().finish(sons.fichier("BossTheme"));
  f.jouerMusique();  // the tick loops it from the beginning
  EXPECT_TRUE(joue("BossTheme"));
  EXPECT_EQ(f.MediaMusiqueBoss->currentTime(), 0);
}

// With the music option off the level's music is loaded but the tick plays nothing; once the
// option is back on the next tick starts it from the beginning.
TEST_F(MusiqueTest, WithTheMusicOffTheLoadedMusicWaitsForTheOption) {
  TfMain& f = *fenetre;
  f.musiques = false;
  f.jouerMusique();
  toucherSpecialMusique();
  EXPECT_TRUE(host.simAudio().played().empty());
  EXPECT_EQ(f.MediaMusique->fileName(), sons.fichier("AAPMusic01_Looped"));

  f.musiques = true;
  f.jouerMusique();
  EXPECT_EQ(host.simAudio().played(), std::vector<std::string>{sons.fichier("BossTheme")});
  EXPECT_EQ(f.MediaMusiqueBoss->currentTime(), 0);
  EXPECT_EQ(f.MediaMusiqueBoss->volume(), 0.7f);
}

}  // namespace
