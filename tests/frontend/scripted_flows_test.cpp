// Whole flows through the game's real start-up, driven by the development tool's step scripts
// over the headless host, with snapshots checked for a few pixel facts: start-up to the menu,
// options kept across two starts, a game over reaching the hall of fame, every screen after a
// change of screen mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "frontend/ScriptedGame.h"
#include "platform/scene/UiLoader.h"
#include "playgame/GameScript.h"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb rgb(platform::AlphaColor c) {
  return {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
          static_cast<int>(c & 0xFF)};
}

// How many pixels of the control's area on the picture, grown by `marge` on every side, pass
// the test.
int compter(const platform::Bitmap& photo, const platform::Control& zone,
            const std::function<bool(Rgb)>& test, float marge = 0) {
  const platform::PointF a = zone.localToAbsolute({-marge, -marge});
  const platform::PointF b = zone.localToAbsolute({zone.width() + marge, zone.height() + marge});
  int n = 0;
  for (int y = std::max(0, int(a.y)); y < std::min(photo.height(), int(b.y)); ++y)
    for (int x = std::max(0, int(a.x)); x < std::min(photo.width(), int(b.x)); ++x)
      n += test(rgb(photo.pixel(x, y))) ? 1 : 0;
  return n;
}

bool orange(Rgb c) {
  return c.r > 200 && c.g > 80 && c.g < 200 && c.b < 100;
}
bool gris_clair(Rgb c) {
  return c.r > 150 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 25;
}

TEST(ScriptedFlows, StartUpReachesTheMenuWithItsTitleSpheresAndButtons) {
  HomeFolder home;
  Partie p;
  ASSERT_TRUE(p.jouer("wait:17000"));
  TGameMenu& menu = *p.fenetre->frmGameMenu;
  EXPECT_EQ(p.fenetre->activeStage, TfMain::TStage::menu);
  const platform::Bitmap photo = p.photo();
  EXPECT_GT(compter(photo, *menu.imgTitre, orange), 2000) << "the title shows";
  EXPECT_GT(compter(photo, *menu.Viewport3D1, gris_clair), 20000) << "the lit spheres show";
  EXPECT_GT(compter(photo, *menu.btnPlay, [](Rgb c) { return c.b > 140 && c.r < 90; }), 10000)
      << "the buttons show";
}

TEST(ScriptedFlows, OptionsAreWrittenAndShownAgainAtTheNextStart) {
  HomeFolder home;
  {
    Partie p;
    ASSERT_TRUE(
        p.jouer("wait:17000;click:frmGameMenu.btnOptions;wait:500;click:frmGameMenu.btnVieSuiv;"
                "click:frmGameMenu.btnVieSuiv;click:frmGameMenu.btnMusicNext;"
                "click:frmGameMenu.btnFullScreenPrevious;click:frmGameMenu.btnFullScreenPrevious;"
                "click:frmGameMenu.btnFullScreenPrevious;click:frmGameMenu.btnOkOptions"));
    EXPECT_FALSE(p.fenetre->frmGameMenu->layOptions->visible());
  }
  const std::string fichier = HomeFolder::read(home.tarvik("config/config.dat"));
  EXPECT_NE(fichier.find("\nlife=5\n"), std::string::npos) << fichier;
  EXPECT_NE(fichier.find("\nmusics=0\n"), std::string::npos) << fichier;
  EXPECT_NE(fichier.find("\nfullscreen=1280x720\n"), std::string::npos) << fichier;

  Partie second;
  ASSERT_TRUE(second.jouer("wait:17000;click:frmGameMenu.btnOptions;wait:500"));
  TGameMenu& menu = *second.fenetre->frmGameMenu;
  EXPECT_EQ(menu.lblVieValeur->text(), "5");
  EXPECT_EQ(menu.lblMusicValeur->text(), "OFF");
  EXPECT_EQ(menu.lblFullscreenValeur->text(), "1280x720");
  EXPECT_EQ(second.fenetre->width(), 1280);
  EXPECT_FALSE(menu.mpMusique->state() == platform::MediaState::Playing);
  const platform::Bitmap photo = second.photo();
  EXPECT_GT(compter(photo, *menu.layOptions, [](Rgb c) { return c.b > c.r + 20 && c.b < 110; }),
            100000)
      << "the options panel shows";
}

TEST(ScriptedFlows, GameOverLeavesARowInTheHallOfFame) {
  HomeFolder home;
  Partie p;
  TfMain& f = *p.fenetre;
  f.layZoneJeu->setVisible(true);  // play entered directly, as the level tool does
  f.playerName = "NADIA";
  f.nbPoints = 4321;
  f.difficulte = TDifficulte::normal;
  f.finDePartie();
  EXPECT_TRUE(std::filesystem::exists(home.tarvik("saves/highscores.gdb")));
  ASSERT_TRUE(
      p.jouer("click:fMain.btnBackToMenu;wait:17000;click:frmGameMenu.btnHighScore;wait:600"));
  EXPECT_EQ(f.activeStage, TfMain::TStage::menu);
  auto libelle = [&](const char* nom) {
    return dynamic_cast<platform::Label*>(platform::findInScope(*f.frmGameMenu, nom))->text();
  };
  EXPECT_EQ(libelle("lblNom1"), "NADIA");
  EXPECT_EQ(libelle("lblScore1"), "4321 pts");
  EXPECT_EQ(libelle("lblDifficulte1"), "Normal");
  const platform::Bitmap photo = p.photo();
  EXPECT_GT(compter(photo, *f.frmGameMenu->layHallOfFame,
                    [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }),
            200)
      << "the row's white text shows";
}

TEST(ScriptedFlows, UnexpectedMessageBoxFailsAndAnExpectedOnePasses) {
  HomeFolder home;
  HomeFolder::write(home.tarvik("config"), "a file");  // the options cannot be saved
  {
    Partie p;
    EXPECT_FALSE(
        p.jouer("wait:17000;click:frmGameMenu.btnOptions;wait:500;"
                "click:frmGameMenu.btnOkOptions"));
  }
  Partie q;
  EXPECT_TRUE(
      q.jouer("wait:17000;click:frmGameMenu.btnOptions;wait:500;"
              "expect:could not be saved;click:frmGameMenu.btnOkOptions"));
}

TEST(GameScript, StepsBySemicolonOrLineAndFaultyStepsNamed) {
  const auto steps = playgame::parseSteps(
      "wait:100;click:frmGameMenu.btnPlay\n# a comment\n"
      " type:a;key:Enter \nexpect:could not;snap:x");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[1].kind, "click");
  EXPECT_EQ(steps[1].value, "frmGameMenu.btnPlay");
  EXPECT_EQ(steps[2].value, "a");  // ";" always separates steps
  EXPECT_EQ(steps[3].kind, "key");
  EXPECT_EQ(steps[3].value, "Enter");
  for (const char* faux : {"wait:", "wait:-5", "wait:abc", "jump:1", "click"}) {
    EXPECT_THROW(playgame::parseSteps(faux), std::invalid_argument) << faux;
  }
}

TEST(ScriptedFlows, ButtonsAssignedThroughTheDialogReachTheConfigurationFile) {
  HomeFolder home;
  {
    Partie p;
    ASSERT_TRUE(
        p.jouer("pad-add:0;wait:14000;click:frmGameMenu.btnOptions;wait:1500;"
                "click:frmGameMenu.cbTypeControl;key:Down;key:Enter;"
                "click:frmGameMenu.btnJoypadTouches;pad:2;pad:0;pad:7;"
                "click:frmGameMenu.btnOkOptions"));
  }
  const std::string fichier = HomeFolder::read(home.tarvik("config/config.dat"));
  for (const char* ligne :
       {"\nuseJoypad=1\n", "\nbtnJump=0\n", "\nbtnAction=2\n", "\nbtnPause=7\n"})
    EXPECT_NE(fichier.find(ligne), std::string::npos) << ligne << fichier;
}

// The committed gamepad road: the gold highlight on Play, then on New game, the violet one on
// the forest, where a move towards the locked castle leaves it; the pause menu's music icon.
TEST(ScriptedFlows, GamepadRoadFromTheMenuIntoTheForest) {
  HomeFolder home;
  HomeFolder::write(home.tarvik("config/config.dat"),
                    "difficulty=1\nlife=3\nopacity=0.4\nup=38\ndown=40\nleft=37\nright=39\n"
                    "jump=32\naction=97\nuseJoypad=1\nbtnJump=1\nbtnAction=0\nbtnPause=7\n"
                    "musics=1\nsounds=1\nfullscreen=1920x1080\nshowFPS=0\n");
  const std::string photos = home.path() + "/photos";
  std::filesystem::create_directories(photos);
  Partie p;
  ASSERT_TRUE(p.jouer(HomeFolder::read(TARVIK_FLOWS_DIR "/gamepad-road.steps"), photos));
  TfMain& f = *p.fenetre;
  EXPECT_EQ(f.activeStage, TfMain::TStage::jeu);
  EXPECT_EQ(f.playerName, "NADIA");
  EXPECT_EQ(f.nomNiveau, "foretOuest");
  EXPECT_FALSE(f.enPause);
  EXPECT_FALSE(f.musiques) << "the pause menu's music icon was pressed";
  EXPECT_EQ(f.glowEffectJoypad->parent(), f.imgMusics);

  auto photo = [&](const char* nom) {
    return platform::Bitmap::fromFile(photos + "/" + nom + ".png");
  };
  // The glows blend with what lies under them: gold turns the blue menu yellowish, violet
  // turns the green map purplish.
  auto or_ = [](Rgb c) { return c.r > c.b + 40 && c.g > c.b + 30; };
  auto violet = [](Rgb c) { return c.b > c.g + 30 && c.r > c.g + 20; };
  TGameMenu& menu = *f.frmGameMenu;
  const platform::Bitmap menuPlay = photo("menu-play");
  EXPECT_GT(compter(menuPlay, *menu.btnPlay, or_, 12),
            compter(menuPlay, *menu.btnQuitter, or_, 12) + 300);
  const platform::Bitmap nouvelle = photo("play-newgame");
  EXPECT_GT(compter(nouvelle, *menu.btnNewGame, or_, 12),
            compter(nouvelle, *menu.btnLoadGame, or_, 12) + 300);
  for (const char* nom : {"map-forest", "map-still"}) {
    SCOPED_TRACE(nom);
    const platform::Bitmap carte = photo(nom);
    EXPECT_GT(compter(carte, *f.frmMap->imgForet, violet, 12),
              compter(carte, *f.frmMap->imgVillage, violet, 12) + 300);
  }
}

// The steps of a road cut after each snapshot: the part that ends on each screen.
std::vector<std::string> partiesParEcran(const std::string& etapes) {
  std::vector<std::string> parties(1);
  std::istringstream lignes(etapes);
  for (std::string ligne; std::getline(lignes, ligne);) {
    parties.back() += ligne + "\n";
    if (ligne.rfind("snap:", 0) == 0) parties.emplace_back();
  }
  parties.pop_back();
  return parties;
}

// What a player checks on each screen of the screen-mode road: the menu's title centred at the
// top with the hero beside the buttons, the how-to-play's and the story's drawings centred with
// their leave buttons inside the window, the map's back arrow inside it.
void verifierEcran(const TfMain& f) {
  const float w = f.width(), h = f.height();
  const auto dedans = [&](const platform::Control& c) {
    const platform::PointF a = c.localToAbsolute({0, 0});
    const platform::PointF b = c.localToAbsolute({c.width(), c.height()});
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= w && b.y <= h)
        << c.name() << " at " << a.x << "," << a.y << " - " << b.x << "," << b.y;
  };
  const auto centreX = [](const platform::Control& c) {
    return (c.localToAbsolute({0, 0}).x + c.localToAbsolute({c.width(), 0}).x) / 2;
  };
  switch (f.activeStage) {
    case TfMain::TStage::menu: {
      const TGameMenu& m = *f.frmGameMenu;
      if (m.layOptions->visible()) {
        dedans(*m.layOptions);
        break;
      }
      EXPECT_NEAR(centreX(*m.imgTitre), w / 2, 1);
      EXPECT_FLOAT_EQ(m.imgTitre->y(), 10);
      for (const platform::Control* bouton :
           {m.btnPlay, m.btnCredit, m.btnHighScore, m.btnOptions, m.btnQuitter})
        dedans(*bouton);
      EXPECT_FLOAT_EQ(m.joueur->x(), m.layMenu->x() - m.joueur->width() - 10);
      break;
    }
    case TfMain::TStage::howToPlay:
      EXPECT_NEAR(centreX(*f.frmGameHowToPlay->imgTitre), w / 2, 1);
      dedans(*f.frmGameHowToPlay->imgTitre);
      dedans(*f.frmGameHowToPlay->btnPlay);
      break;
    case TfMain::TStage::history:
      EXPECT_NEAR(centreX(*f.frmGameHistory->Layout1), w / 2, 1);
      dedans(*f.frmGameHistory->btnPlay);
      break;
    case TfMain::TStage::map:
      dedans(*f.frmMap->Image2);
      break;
    default:
      ADD_FAILURE() << "the road left the front end";
  }
}

// Runs a road screen by screen, each screen checked as it shows; its pictures go to `photos`.
void parcourir(const std::string& etapes, const std::string& photos) {
  std::filesystem::create_directories(photos);
  Partie p;
  for (const std::string& partie : partiesParEcran(etapes)) {
    SCOPED_TRACE(partie.substr(partie.rfind("snap:")));
    ASSERT_TRUE(p.jouer(partie, photos));
    verifierEcran(*p.fenetre);
  }
}

// 800x600 chosen in the options and confirmed: every screen after it, from the menu to the map,
// shows as in a game started at 800x600, with its title centred and its buttons inside.
TEST(ScriptedFlows, AChangeOfScreenModeShowsEveryScreenAsAStartAtThatSize) {
  HomeFolder home;
  const std::string photos = home.path() + "/photos";
  const std::string route = HomeFolder::read(TARVIK_FLOWS_DIR "/resize-road.steps");
  const std::string reference = HomeFolder::read(TARVIK_FLOWS_DIR "/resize-reference.steps");
  {
    SCOPED_TRACE("changed in the options");
    parcourir(route, photos + "/road");
  }
  HomeFolder::write(home.tarvik("config/config.dat"),
                    "difficulty=1\nlife=3\nopacity=0.4\nup=38\ndown=40\nleft=37\nright=39\n"
                    "jump=32\naction=97\nuseJoypad=0\nbtnJump=\nbtnAction=\nbtnPause=\n"
                    "musics=1\nsounds=1\nfullscreen=800x600\nshowFPS=0\n");
  {
    SCOPED_TRACE("started at 800x600");
    parcourir(reference, photos + "/reference");
  }
  for (const char* ecran : {"02-menu", "03-how-to-play", "04-story", "05-map"}) {
    SCOPED_TRACE(ecran);
    const auto photo = [&](const std::string& dossier) {
      return platform::Bitmap::fromFile(photos + "/" + dossier + "/" + ecran + ".png");
    };
    const platform::Bitmap a = photo("road"), b = photo("reference");
    ASSERT_EQ(a.width(), 800);
    ASSERT_EQ(a.height(), 600);
    ASSERT_EQ(b.width(), 800);
    ASSERT_EQ(b.height(), 600);
    int differents = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const Rgb p = rgb(a.pixel(x, y)), q = rgb(b.pixel(x, y));
        if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 40)
          ++differents;
      }
    }
    EXPECT_LT(differents, 800 * 600 / 100) << "pixels that differ from the reference";
  }
}

TEST(GameScript, GamepadStepsTakeAPadIdAButtonNumberOrAnAngle) {
  const auto steps =
      playgame::parseSteps("pad-add:3;pad:12;pad-down:0;pad-up:0;dpad:315;dpad:65535;pad-remove:3");
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[1].kind, "pad");
  EXPECT_EQ(steps[1].value, "12");
  for (const char* faux : {"pad:13", "pad:-1", "pad:A", "pad-down:", "pad-add:x", "pad-remove:-2",
                           "dpad:70000", "dpad:", "dpad:4.5"}) {
    EXPECT_THROW(playgame::parseSteps(faux), std::invalid_argument) << faux;
  }
  HomeFolder home;
  Partie p;
  EXPECT_FALSE(p.jouer("pad:0")) << "a button needs a pad connected";
  EXPECT_FALSE(p.jouer("dpad:90"));
  EXPECT_TRUE(p.jouer("pad-add:4;dpad:90;pad:1;expect:Lost Gamepad 4;pad-remove:4"));
}

}  // namespace
