// The world map through the headless host: its layout in the window, padlocks and pulses from
// the open worlds, entering a world, the demo panel's slideshow, and the stage switch's map and
// play steps around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "levels/Images.h"
#include "platform/core/Resources.h"
#include "platform/render/Snapshot.h"
#include "play/sons_fixture.h"
#include "support/GameFixture.h"

namespace world_map_test {
namespace {

// SetUp waits this long plus 100 ms after showing the window, so every test starts once the intro
// is over.
constexpr double kFinIntroMs = 11500;
// attendreImageSuivante gives up after twice this span, so a slideshow that never moves ends the
// wait after 20 s instead of looping forever.
constexpr double kRunDiaporamaMs = 10000;  // out of black and back, 5 s each way
// Step of the polling loop: measured slideshow times are multiples of 20 ms, well inside the 100
// ms tolerance the slideshow test allows.
constexpr double kPasMs = 20;

using Stage = TfMain::TStage;

// Builds the main window with its sound files in place, shows it, lets the intro finish and fixes
// the client area at 1000 x 600, the size the placement expectations are written for.
class WorldMap : public GameTest {
 protected:
  void SetUp() override {
    // The files are placed before the window is built, and "MusicMap" is the one whose playing the
    // music tests check.
    for (const char* son : {"click1", "Drumming-Sticks", "Intro_Theme", "MusicMap"})
      sons.poserFichier(son);
    creerFenetre(true);
    f = fenetre.get();
    app->show(*f);
    avancer(kFinIntroMs + 100);
    // The coordinates in the placement test hold only for this client size; the snapshot test
    // changes it and sets it again itself.
    f->setClientSize(1000, 600);
  }
  void avancer(double ms) { host.advance(*app, ms); }
  // Sets six access flags at once; the forest has none here, and the tests treat it as always
  // open.
  void ouvrir(bool ouvert) {
    f->accesGrotte = f->accesVillage = f->accesJungle = f->accesMontagnes = f->accesDesert =
        f->accesChateau = ouvert;
  }
  static bool joue(platform::MediaPlayer* p) { return p->state() == platform::MediaState::Playing; }
  // Calls the map's click handler directly with a null sender instead of moving the pointer, so
  // these handlers must not rely on their sender. Each of the seven worlds has its own handler.
  void cliquer(TMonde monde) {
    switch (monde) {
      case TMonde::foret:
        return f->frmMapimgForetClick(nullptr);
      case TMonde::village:
        return f->frmMapimgVillageClick(nullptr);
      case TMonde::jungle:
        return f->frmMapimgJungleClick(nullptr);
      case TMonde::montagnes:
        return f->frmMapimgMontagnesClick(nullptr);
      case TMonde::desert:
        return f->frmMapimgDesertClick(nullptr);
      case TMonde::grotte:
        return f->frmMapimgGrotteClick(nullptr);
      case TMonde::chateau:
        return f->frmMapimgChateauClick(nullptr);
    }
  }
  // Advances until the slideshow moves to its next picture; the time that took.
  double attendreImageSuivante() {
    // Remembers the current picture index, then advances in 20 ms steps until it changes or 20 s
    // have passed. A slideshow that never moves returns 20000, which fails the 10000 ± 100 check.
    const int avant = f->frmMap->iImg;
    double ecoule = 0;
    while (f->frmMap->iImg == avant && ecoule < 2 * kRunDiaporamaMs) {
      avancer(kPasMs);
      ecoule += kPasMs;
    }
    return ecoule;
  }
  // The slideshow's target is the picture `nom` decoded from the resources.
  bool cibleEst(const std::string& nom) const {
    // Compares the effect's target with a freshly loaded copy by pixel store identity, not by
    // pixel values, so only the very same decoded picture matches.
    platform::Bitmap attendu;
    chargerBitmap(attendu, nom, true);
    return f->frmMap->DissolveTransitionEffect->target.pixelsId() == attendu.pixelsId();
  }

  HomeFolder home;
  DossierSons sons;
  TfMain* f = nullptr;
};

TEST_F(WorldMap, TheScreenIsBoundAndEveryWorldIsPlacedOnItsSpotOfThePainting) {
  EXPECT_TRUE(f->rapportLiaisons.ok()) << f->rapportLiaisons.text();
  EXPECT_TRUE(f->frmMap->rapportLiaisons.ok()) << f->frmMap->rapportLiaisons.text();
  f->afficherStage(Stage::map);
  struct Cas {
    TMonde monde;
    platform::Image* image;
    float x, y, largeur, hauteur;
  };
  // For each of the three sampled worlds: the map's entry must point at that image, and the image
  // must sit at its rectangle within 0.01 for the 1000 x 600 window.
  const TfMap& m = *f->frmMap;
  for (const Cas& cas : {Cas{TMonde::foret, m.imgForet, 91.67f, 226.67f, 154.69f, 160.56f},
                         Cas{TMonde::grotte, m.imgGrotte, 808.33f, 466.11f, 75.52f, 71.67f},
                         Cas{TMonde::chateau, m.imgChateau, 641.67f, 280, 83.85f, 80}}) {
    EXPECT_EQ(m.monde(cas.monde).image, cas.image);
    EXPECT_NEAR(cas.image->x(), cas.x, 0.01f);
    EXPECT_NEAR(cas.image->y(), cas.y, 0.01f);
    EXPECT_NEAR(cas.image->width(), cas.largeur, 0.01f);
    EXPECT_NEAR(cas.image->height(), cas.hauteur, 0.01f);
  }
  EXPECT_NEAR(m.layDemo->x(), 656.67f, 0.01f);
  EXPECT_NEAR(m.layDemo->y(), 394.81f, 0.01f);
  EXPECT_NEAR(m.layDemo->width(), 333.33f, 0.01f);
  EXPECT_NEAR(m.layDemo->height(), 185.19f, 0.01f);
  EXPECT_TRUE(m.layDemo->visible());
  EXPECT_EQ(m.Label1->text(), "Continue the adventure with the full game !\n\n(available soon...)");
  EXPECT_FLOAT_EQ(m.Label1->textSettings.size, 12);
  // The pulse grows the world evenly.
  avancer(100);
  EXPECT_NE(m.imgForet->scaleX(), 1);
  EXPECT_FLOAT_EQ(m.imgForet->scaleY(), m.imgForet->scaleX());
}

TEST_F(WorldMap, SnapshotsShowThePaddlockedWorldsOnThePaintingAtBothWindowSizes) {
  // Written under the build folder for a person to look at.
  std::filesystem::create_directories("snapshots");
  // Each size opens the village and jungle only, so the desert stays closed and shows its padlock.
  // Each pass writes a PNG file and also takes the bitmap in memory for the pixel check.
  for (const auto& [largeur, hauteur] : {std::pair{1000, 600}, std::pair{1920, 1080}}) {
    f->setClientSize(static_cast<float>(largeur), static_cast<float>(hauteur));
    f->accesVillage = f->accesJungle = true;
    f->afficherStage(Stage::map);
    avancer(2600);  // the slideshow's picture half out of black
    const std::string nom = "snapshots/map_" + std::to_string(largeur) + ".png";
    ASSERT_TRUE(platform::render::snapshot(*f, largeur, hauteur, nom));
    const auto photo = platform::render::snapshotBitmap(*f, largeur, hauteur);
    ASSERT_TRUE(photo.has_value());
    // The desert's padlock: gold in its body beside the keyhole, whatever its wobble.
    const platform::Image* desert = f->frmMap->imgDesert;
    // Samples 30 right and 25 below the desert image's centre. Red above 150 with blue below 110
    // reads as gold at that spot.
    const auto px = static_cast<int>(desert->x() + desert->width() / 2 + 30);
    const auto py = static_cast<int>(desert->y() + desert->height() / 2 + 25);
    const platform::AlphaColor or_ = photo->pixel(px, py);
    EXPECT_GT(platform::redOf(or_), 150) << std::hex << or_;
    EXPECT_LT(platform::blueOf(or_), 110) << std::hex << or_;
    // Leaves the map for the menu, so the next size shows the map afresh.
    f->frmMapImage2Click(nullptr);
  }
}

TEST_F(WorldMap, PadlocksAndPulsesFollowTheOpenWorlds) {
  struct Cas {
    const char* nom;
    bool village, jungle, autres;
  };
  for (const Cas& cas :
       {Cas{"forest only", false, false, false}, Cas{"after the forest", true, true, false},
        Cas{"every world", true, true, true}}) {
    SCOPED_TRACE(cas.nom);
    // All other worlds follow `autres` first; the village and jungle flags are then set on their
    // own.
    ouvrir(cas.autres);
    f->accesVillage = cas.village;
    f->accesJungle = cas.jungle;
    f->afficherStage(Stage::map);
    avancer(50);
    EXPECT_TRUE(f->frmMap->aniZoom->running()) << "the forest always pulses";
    for (const TMondeCarte& monde : f->frmMap->mondes()) {
      if (monde.monde == TMonde::foret) continue;
      // Picks the flag that governs this world in the current case.
      const bool ouvert = monde.monde == TMonde::village  ? cas.village
                          : monde.monde == TMonde::jungle ? cas.jungle
                                                          : cas.autres;
      SCOPED_TRACE(mondes::monde(monde.monde).mot);
      // A closed world shows its padlock and wobbles; an open one pulses instead. Exactly one of
      // the two animations runs for each world.
      EXPECT_EQ(monde.cadenas->visible(), !ouvert);
      EXPECT_EQ(monde.oscillation->running(), !ouvert);
      EXPECT_EQ(monde.pulsation->running(), ouvert);
    }
    f->frmMapImage2Click(nullptr);
  }
}

TEST_F(WorldMap, EnteringAWorldRecordsItsEntryAndStartsANewRunOfIt) {
  struct Cas {
    TMonde monde;
    const char *nomNiveau, *niveau, *nomNiveauBonus;
  };
  ouvrir(true);
  f->playerName = "ANNA";
  for (const Cas& cas : {Cas{TMonde::foret, "foretOuest", "foret", "bonusnes"},
                         Cas{TMonde::grotte, "grotte4", "grotte", "bonusmd"},
                         Cas{TMonde::village, "village", "village", "bonusms"},
                         Cas{TMonde::jungle, "jungle", "jungle", "bonuspc"},
                         Cas{TMonde::montagnes, "montagne", "montagne", "bonussupergraphx"},
                         Cas{TMonde::desert, "hills1", "hills", "bonussnes"},
                         Cas{TMonde::chateau, "chateau1", "Castle", "bonusneogeo"}}) {
    SCOPED_TRACE(cas.nomNiveau);
    f->afficherStage(Stage::map);
    // These values are set off their start values before each click, so the checks below prove
    // that entering a world resets them: one life back on and both times at 0.
    f->oneLife = false;
    f->tempsEcouleTotal = 0.01;
    f->saveTime = 0.02;
    cliquer(cas.monde);
    EXPECT_EQ(f->activeStage, Stage::jeu);
    EXPECT_EQ(f->nomNiveau, cas.nomNiveau);
    EXPECT_EQ(f->niveau, cas.niveau);
    EXPECT_EQ(f->nomNiveauBonus, cas.nomNiveauBonus);
    EXPECT_TRUE(f->oneLife);
    EXPECT_EQ(f->tempsEcouleTotal, 0);
    EXPECT_EQ(f->saveTime, 0);
    EXPECT_TRUE(f->layZoneJeu->visible());
    EXPECT_FALSE(f->frmMap->visible());
    EXPECT_GT(f->nbCol, 0) << "the world's first level is built";
    // Stops the game, so the next case can show the map again.
    f->arreterJeu();
  }
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(WorldMap, AClosedWorldDoesNothing) {
  ouvrir(false);
  f->afficherStage(Stage::map);
  // A marker value: if it is unchanged after every click, no closed world started a level.
  f->nomNiveau = "avant";
  for (TMonde monde : {TMonde::grotte, TMonde::village, TMonde::jungle, TMonde::montagnes,
                       TMonde::desert, TMonde::chateau}) {
    cliquer(monde);
    EXPECT_EQ(f->activeStage, Stage::map);
    EXPECT_TRUE(f->frmMap->visible());
    EXPECT_FALSE(f->layZoneJeu->visible());
    EXPECT_EQ(f->nomNiveau, "avant");
  }
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(WorldMap, AWorldWhoseFirstLevelCannotBeReadNamesItAndShowsTheMapAgain) {
  // Registers an empty object as the village's first level, which the test expects the loader to
  // reject.
  platform::registerResource("village", "{}");
  f->accesVillage = true;
  f->playerName = "ANNA";
  f->afficherStage(Stage::map);
  f->frmMapimgVillageClick(nullptr);
  // Exactly one message must appear, and it must name the level in quotes. The game loop must not
  // have been started.
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_NE(host.messages()[0].find("\"village\""), std::string::npos) << host.messages()[0];
  EXPECT_EQ(f->activeStage, Stage::map);
  EXPECT_TRUE(f->frmMap->visible());
  EXPECT_FALSE(f->layZoneJeu->visible());
  EXPECT_FALSE(f->tGameloop->enabled());
}

TEST_F(WorldMap, TheSlideshowDissolvesThroughFivePicturesAndRestartsFromTheJungleOnEachShow) {
  f->afficherStage(Stage::map);
  const TfMap& m = *f->frmMap;
  EXPECT_EQ(m.iImg, 0);
  EXPECT_TRUE(cibleEst("tarvikjungle.png"));
  EXPECT_FLOAT_EQ(m.DissolveTransitionEffect->randomSeed, 0.3f);
  avancer(kRunDiaporamaMs / 2);
  EXPECT_NEAR(m.DissolveTransitionEffect->progress, 100, 1) << "the picture has emerged";
  struct Etape {
    int iImg;
    const char* image;
  };
  // Collects every seed, so each new run can be checked against the one before it.
  std::vector<float> graines{m.DissolveTransitionEffect->randomSeed};
  // Starts at half a run, because the first picture was already 5 s into its run when timing
  // began.
  double depuis = kRunDiaporamaMs / 2;
  // Six steps through five pictures: after index 4 the cycle wraps to 0 and then goes on to 1.
  for (const Etape etape : {Etape{1, "tarvikcaverne.png"}, Etape{2, "tarvikbrouillard.png"},
                            Etape{3, "tarvikneige.png"}, Etape{4, "tarvikcaverne2.png"},
                            Etape{0, "tarvikjungle.png"}, Etape{1, "tarvikcaverne.png"}}) {
    SCOPED_TRACE(etape.image);
    depuis += attendreImageSuivante();
    EXPECT_NEAR(depuis, kRunDiaporamaMs, 100) << "one run: out of black and back";
    depuis = 0;
    EXPECT_EQ(m.iImg, etape.iImg);
    EXPECT_TRUE(cibleEst(etape.image));
    EXPECT_LT(m.DissolveTransitionEffect->progress, 1) << "out of black again";
    EXPECT_TRUE(m.aniTranistionImgDemo->running());
    graines.push_back(m.DissolveTransitionEffect->randomSeed);
    EXPECT_GE(graines.back(), 0);
    EXPECT_LT(graines.back(), 1);
    // Each run draws a new dissolve seed in [0, 1) that differs from the previous seed.
    EXPECT_NE(graines.back(), graines[graines.size() - 2]);
  }
  // Left for the menu at the caverne: the slideshow stops there, and the next show starts over.
  EXPECT_EQ(m.iImg, 1);
  // Leaving at index 1 stops the animation. The index then stays put for 20 s, and the next
  // showing resets it to the jungle with the dissolve fully black again.
  f->frmMapImage2Click(nullptr);
  EXPECT_FALSE(m.aniTranistionImgDemo->running());
  avancer(2 * kRunDiaporamaMs);
  EXPECT_EQ(m.iImg, 1);
  f->afficherStage(Stage::map);
  EXPECT_EQ(m.iImg, 0);
  EXPECT_TRUE(cibleEst("tarvikjungle.png"));
  EXPECT_EQ(m.DissolveTransitionEffect->progress, 0);
  EXPECT_TRUE(m.aniTranistionImgDemo->running());
}

TEST_F(WorldMap, OutsideTheDemoEditionThePanelStaysHiddenAndTheSlideshowNeverStarts) {
  // Outside the demo edition the panel is hidden and its slideshow animation is never started.
  f->isDemo = false;
  f->afficherStage(Stage::map);
  EXPECT_FALSE(f->frmMap->layDemo->visible());
  EXPECT_FALSE(f->frmMap->aniTranistionImgDemo->running());
}

TEST_F(WorldMap, TheMapTakesTheMenusOptionsAndPlaysItsMusicOnlyWhenMusicIsOn) {
  struct Cas {
    bool musics, sounds;
  };
  for (const Cas cas : {Cas{false, true}, Cas{true, false}}) {
    // Each case starts from the menu with the window's own flags still true. The menu's options
    // reach the window only when the map is shown.
    f->frmMapImage2Click(nullptr);
    f->frmGameMenu->musics = cas.musics;
    f->frmGameMenu->sounds = cas.sounds;
    EXPECT_TRUE(f->musiques) << "copied only when the map is shown";
    EXPECT_TRUE(f->sons);
    f->afficherStage(Stage::map);
    EXPECT_EQ(f->musiques, cas.musics);
    EXPECT_EQ(f->sons, cas.sounds);
    EXPECT_EQ(joue(f->frmMap->mpMusique), cas.musics);
    EXPECT_FALSE(joue(f->frmGameMenu->mpMusique));
    EXPECT_FALSE(f->frmGameMenu->visible());
    EXPECT_FALSE(f->frmGameMenu->aniMenu1->running());
    EXPECT_FALSE(f->layZoneJeu->visible());
    EXPECT_TRUE(f->frmMap->visible());
    // Restores both window flags, so the next case's checks before showing the map hold.
    f->musiques = f->sons = true;
  }
}

TEST_F(WorldMap, PlayHidesTheMapAndStopsItsMusicAndAnimationsAndTheBackArrowLeadsToTheMenu) {
  // Turning the FPS option on in the menu before playing makes the frame counter visible in the
  // game.
  f->frmGameMenu->showFPS = true;
  f->afficherStage(Stage::map);
  ASSERT_TRUE(joue(f->frmMap->mpMusique));
  EXPECT_TRUE(f->frmMap->aniBtnMenu->running());
  f->frmMapimgForetClick(nullptr);
  EXPECT_EQ(f->activeStage, Stage::jeu);
  EXPECT_FALSE(joue(f->frmMap->mpMusique));
  EXPECT_FALSE(f->frmMap->aniTranistionImgDemo->running());
  EXPECT_FALSE(f->frmMap->aniZoom->running());
  EXPECT_FALSE(f->frmMap->aniBtnMenu->running());
  EXPECT_TRUE(f->lblFPS->visible());
  f->arreterJeu();

  // Shows the map again after the game has stopped. The back arrow then leads to the menu, hides
  // the map and leaves its music silent.
  f->afficherStage(Stage::map);
  f->frmMapImage2Click(nullptr);
  EXPECT_EQ(f->activeStage, Stage::menu);
  EXPECT_TRUE(f->frmGameMenu->visible());
  EXPECT_FALSE(f->frmMap->visible());
  EXPECT_FALSE(joue(f->frmMap->mpMusique));
}

}  // namespace
}  // namespace world_map_test
