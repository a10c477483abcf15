// The main window's front end through the headless host: every screen definition bound, the
// intro handing over to the menu, the screen mode, the option rows, the Quit button, the hall
// of fame and the table written at close.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "frontend/WebLinks.h"
#include "platform/core/DateTime.h"
#include "platform/core/Locale.h"
#include "play/sons_fixture.h"
#include "support/GameFixture.h"

namespace {

// Time at which the intro gives way to the menu: the intro test still sees the intro at 11300 ms
// and sees the menu at 11700 ms.
constexpr double kFinIntroMs = 11500;

// Each test gets a shown main window. f is a plain pointer into the window that the base fixture
// holds in fenetre, so it stays valid only while that fixture lives.
class FrontEnd : public GameTest {
 protected:
  void SetUp() override {
    // The click, drum and intro-theme files are placed before the window is created. The intro
    // test expects its music to be playing right after show.
    for (const char* son : {"click1", "Drumming-Sticks", "Intro_Theme"}) sons.poserFichier(son);
    creerFenetre(true);
    f = fenetre.get();
    app->show(*f);
  }
  // Moves the headless host's clock by ms, so the app's timers and animations run as they would
  // over that much time.
  void avancer(double ms) { host.advance(*app, ms); }
  // Ends the intro with a 100 ms margin, so every test that calls this starts at the menu.
  void allerAuMenu() { avancer(kFinIntroMs + 100); }

  // True only while the player is Playing; a stopped or paused player counts as silent.
  bool joue(platform::MediaPlayer* p) const { return p->state() == platform::MediaState::Playing; }

  HomeFolder home;
  DossierSons sons;
  TfMain* f = nullptr;
};

TEST_F(FrontEnd, EveryHandlerOfTheScreensIsBoundAndEveryNameResolves) {
  // Each screen keeps a report of the handlers bound to its definition. Its text names what
  // failed, and the text is printed only when the check fails.
  EXPECT_TRUE(f->rapportLiaisons.ok()) << f->rapportLiaisons.text();
  EXPECT_TRUE(f->frmGameIntro->rapportLiaisons.ok()) << f->frmGameIntro->rapportLiaisons.text();
  EXPECT_TRUE(f->frmGameMenu->rapportLiaisons.ok()) << f->frmGameMenu->rapportLiaisons.text();
  EXPECT_TRUE(f->frmStore->rapportLiaisons.ok()) << f->frmStore->rapportLiaisons.text();
  for (const auto& lien : liens::gestionnaires()) {
    EXPECT_NE(std::string(lien.gestionnaire), "") << "every link handler is named";
  }
}

TEST_F(FrontEnd, IntroHandsOverToTheMenuAfterItsChain) {
  EXPECT_EQ(f->activeStage, TfMain::TStage::intro);
  EXPECT_TRUE(joue(f->frmGameIntro->MediaPlayerMusique));
  EXPECT_TRUE(f->frmGameIntro->visible());
  EXPECT_FALSE(f->layZoneJeu->visible());
  // Trace: 11300 ms is still the intro; another 400 ms, at 11700 ms, is past 11500 and shows the
  // menu.
  avancer(kFinIntroMs - 200);
  EXPECT_EQ(f->activeStage, TfMain::TStage::intro);
  avancer(400);
  EXPECT_EQ(f->activeStage, TfMain::TStage::menu);
  EXPECT_TRUE(f->frmGameMenu->visible());
  EXPECT_FALSE(f->frmGameIntro->visible());
  // The title chain: the buttons have appeared and the hero stands beside them.
  avancer(6000);
  EXPECT_FLOAT_EQ(f->frmGameMenu->layMenu->opacity(), 0.9f);
  EXPECT_FLOAT_EQ(f->frmGameMenu->imgTitre->y(), 10);
  EXPECT_LT(f->frmGameMenu->joueur->x(), f->frmGameMenu->layMenu->x());
  EXPECT_GT(f->frmGameMenu->joueur->x(), 0);
  EXPECT_TRUE(host.messages().empty());
}

// A visible play area stands for a game already entered. The intro's end, even 1000 ms late, then
// neither switches the stage nor shows the menu.
TEST_F(FrontEnd, PlayEnteredDirectlyIsNotOvertakenByTheIntro) {
  f->layZoneJeu->setVisible(true);
  avancer(kFinIntroMs + 1000);
  EXPECT_EQ(f->activeStage, TfMain::TStage::intro);
  EXPECT_FALSE(f->frmGameMenu->visible());
}

// One screen-mode option with what should follow from it: the full-screen flag, the scale, the
// client size and the window's position.
struct CasResolution {
  const char* option;
  bool pleinEcran;
  float scale;
  platform::SizeF client;
  platform::PointF position;
};

// Screen 1920 x 1080, usable area below a 40-pixel top bar, the window starting at 1000 x 576.
TEST_F(FrontEnd, ScreenModeTable) {
  auto& ecran = host.nullWindow();
  // Trace for 800x600: centred in the usable area, x = (1920 - 800) / 2 = 560 and y = 40 + (1040 -
  // 600) / 2 = 260. For 1920x1080 the height is cut to 1040 and the width to 1920 * 1040 / 1080,
  // about 1848.9, expected as 1848, so x = (1920 - 1848) / 2 = 36.
  ecran.usable = platform::RectF::fromXYWH(0, 40, 1920, 1040);
  const CasResolution cas[] = {
      {"800x600", false, 2.5f, {800, 600}, {560, 260}},
      {"FULL SCREEN", true, 2.5f, {1920, 1080}, {0, 0}},
      {"1920x1080", false, 2.5f, {1848, 1040}, {36, 40}},  // fitted, proportions kept
      {"big", false, 2.5f, {1000, 576}, {0, 0}},           // malformed: nothing changes
      {"0x600", false, 2.5f, {1000, 576}, {0, 0}},
      {"1280x", false, 2.5f, {1000, 576}, {0, 0}},
  };
  for (const CasResolution& c : cas) {
    SCOPED_TRACE(c.option);
    // Each case starts from the same state: windowed, 1000 x 576 at (0, 0), scale 2.5. That lets
    // the malformed options be checked as leaving all of it unchanged.
    f->setFullScreen(false);
    f->setClientSize(1000, 576);
    ecran.position = {0, 0};
    f->SCALE = 2.5f;
    f->frmGameMenu->resolution = c.option;
    f->appliquerResolution();
    EXPECT_EQ(ecran.fullScreen, c.pleinEcran);
    EXPECT_FLOAT_EQ(f->SCALE, c.scale);
    EXPECT_EQ(f->width(), c.client.width);
    EXPECT_EQ(f->height(), c.client.height);
    EXPECT_EQ(ecran.position.x, c.position.x);
    EXPECT_EQ(ecran.position.y, c.position.y);
    // Border and window state are checked only for the cases that gave the window a new windowed
    // size.
    if (!c.pleinEcran && c.client.width != 1000) {
      EXPECT_EQ(ecran.borderStyle, platform::BorderStyle::Single);
      EXPECT_EQ(ecran.windowState, platform::WindowState::Normal);
    }
  }
}

TEST_F(FrontEnd, FullScreenOnAWideScreenScalesAndAWindowAfterItResets) {
  auto& ecran = host.nullWindow();
  ecran.screen = {2560, 1440};
  ecran.usable = platform::RectF::fromXYWH(0, 0, 2560, 1440);
  // Full screen at 2560 wide scales from the 1920 width: 2.5 * 2560 / 1920, about 3.33. The
  // following 800x600 restores 2.5 and centres the window: (2560 - 800) / 2 = 880 and (1440 - 600)
  // / 2 = 420.
  f->frmGameMenu->resolution = "full screen";
  f->appliquerResolution();
  EXPECT_FLOAT_EQ(f->SCALE, 2.5f * 2560 / 1920);
  f->frmGameMenu->resolution = "800x600";
  f->appliquerResolution();
  EXPECT_FALSE(ecran.fullScreen);
  EXPECT_FLOAT_EQ(f->SCALE, 2.5f);
  EXPECT_EQ(ecran.position.x, 880);
  EXPECT_EQ(ecran.position.y, 420);
}

TEST(ScreenModeArrows, BothDirections) {
  struct Cas {
    const char *libelle, *suivante, *precedente;
  };
  // The arrows cycle Full screen, 800x600, 1280x720, 1366x768, 1600x900, 1920x1080 and back, with
  // letter case ignored. The unknown "big" gets 1366x768 forward and 1920x1080 back.
  const Cas cas[] = {
      {"Full screen", "800x600", "1920x1080"},  {"800x600", "1280x720", "Full screen"},
      {"1280x720", "1366x768", "800x600"},      {"1366x768", "1600x900", "1280x720"},
      {"1600x900", "1920x1080", "1366x768"},    {"1920x1080", "Full screen", "1600x900"},
      {"1920X1080", "Full screen", "1600x900"}, {"big", "1366x768", "1920x1080"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TGameMenu::resolutionSuivante(c.libelle), c.suivante) << c.libelle;
    EXPECT_EQ(TGameMenu::resolutionPrecedente(c.libelle), c.precedente) << c.libelle;
  }
}

TEST_F(FrontEnd, LivesAndDifficultyStayInTheirRanges) {
  allerAuMenu();
  TGameMenu& m = *f->frmGameMenu;
  // Lives stay within 1 to 5 and difficulty within Easy to Hard. A step past either end keeps the
  // value, and the label shows the value kept.
  m.nbVie = 5;
  m.btnVieSuivClick(nullptr);
  EXPECT_EQ(m.nbVie, 5);
  EXPECT_EQ(m.lblVieValeur->text(), "5");
  m.nbVie = 1;
  m.btnViePrecClick(nullptr);
  EXPECT_EQ(m.lblVieValeur->text(), "1");
  m.btnVieSuivClick(nullptr);
  EXPECT_EQ(m.lblVieValeur->text(), "2");
  m.difficulte = TDifficulte::difficile;
  m.btnDifficulteSuivClick(nullptr);
  EXPECT_EQ(m.lblDifficulteValeur->text(), "Hard");
  m.difficulte = TDifficulte::facile;
  m.btnDifficultePrecClick(nullptr);
  EXPECT_EQ(m.lblDifficulteValeur->text(), "Easy");
  m.btnDifficulteSuivClick(nullptr);
  EXPECT_EQ(m.lblDifficulteValeur->text(), "Normal");
}

TEST_F(FrontEnd, InterfaceFontReachesEveryLabelDepthFirst) {
  // Applying the font to the menu reaches its nested labels but not the window's own chrono label,
  // which keeps its family until the font is applied from the window down.
  f->appliquerPolice("Test Family", f->frmGameMenu);
  EXPECT_EQ(f->frmGameMenu->lblVieValeur->textSettings.family, "Test Family");
  EXPECT_EQ(f->lblChrono->textSettings.family, "Halden Future");
  f->appliquerPolice("Test Family", f);
  EXPECT_EQ(f->lblChrono->textSettings.family, "Test Family");
}

TEST_F(FrontEnd, QuitClickFollowsTheWindowsSoundsNotTheMenus) {
  allerAuMenu();
  // The menu's sounds option is turned off, yet the click must still play, because the window's
  // sons is what decides. The app closes either way.
  f->frmGameMenu->sounds = false;  // the menu's option is not what the Quit button reads
  f->frmGameMenubtnQuitterClick(nullptr);
  EXPECT_TRUE(joue(f->frmGameMenu->mpClic));
  EXPECT_TRUE(app->closed());
}

TEST_F(FrontEnd, QuitWithSoundsOffIsSilent) {
  allerAuMenu();
  f->sons = false;
  f->frmGameMenubtnQuitterClick(nullptr);
  EXPECT_FALSE(joue(f->frmGameMenu->mpClic));
  EXPECT_TRUE(app->closed());
}

TEST_F(FrontEnd, GameOverRowReachesTheFileAndTheHallOfFame) {
  // The locale's '/' date separator makes the hall-of-fame date read dd/mm/yyyy. The fresh home
  // holds no earlier rows, so ZOE is first and the second row stays empty.
  platform::ScopedLocale point({'.', '/', ':'});
  allerAuMenu();
  f->playerName = "ZOE";
  f->nbPoints = 1234;
  f->difficulte = TDifficulte::difficile;
  f->enregistrerHighScore();
  EXPECT_TRUE(std::filesystem::exists(home.tarvik("saves/highscores.gdb")));
  f->frmGameMenubtnHighScoreClick(nullptr);
  EXPECT_TRUE(f->frmGameMenu->layHallOfFame->visible());
  auto texte = [&](const std::string& nom) {
    return dynamic_cast<platform::Label*>(platform::findInScope(*f->frmGameMenu, nom))->text();
  };
  EXPECT_EQ(texte("lblNom1"), "ZOE");
  EXPECT_EQ(texte("lblScore1"), "1234 pts");
  EXPECT_EQ(texte("lblDifficulte1"), "Hard");
  EXPECT_EQ(texte("lblDate1"), platform::formatDateTime("dd/mm/yyyy", platform::date()));
  EXPECT_EQ(texte("lblNom2"), "");
}

TEST_F(FrontEnd, CloseWritesTheTableCreatingTheSavesFolder) {
  // Closing the app writes the table and creates the saves folder, which a fresh home does not
  // have.
  EXPECT_FALSE(std::filesystem::exists(home.tarvik("saves")));
  app->close();
  EXPECT_TRUE(std::filesystem::exists(home.tarvik("saves/highscores.gdb")));
}

TEST_F(FrontEnd, OptionsThatCannotBeSavedShowAMessageAndStillApply) {
  allerAuMenu();
  // A plain file named config blocks the options folder. One message shows, the music option still
  // takes effect, and the file is left as it was.
  HomeFolder::write(home.tarvik("config"), "a file");
  f->frmGameMenu->lblMusicValeur->setText("OFF");
  f->frmGameMenubtnOkOptionsClick(nullptr);
  ASSERT_EQ(host.messages().size(), 1u);
  EXPECT_EQ(host.messages()[0],
            "The options could not be saved; they apply until the game is closed.");
  EXPECT_FALSE(f->frmGameMenu->musics);
  EXPECT_EQ(HomeFolder::read(home.tarvik("config")), "a file");
}

// A config.dat that exists but cannot be opened (a socket: even root cannot open one): the
// message shows, then the menu comes up with the set-up options, and again at the play panel.
TEST_F(FrontEnd, AnUnreadableOptionsFileIsToldAndTheMenuComesWithTheDefaults) {
  const std::string fichier = home.tarvik("config/config.dat");
  std::filesystem::create_directories(home.tarvik("config"));
  // A socket bound at the options file's path exists, but opening it fails.
  const int prise = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  // The copy leaves room for the terminating zero, which adresse already holds because it was
  // zero-initialised.
  ASSERT_LT(fichier.size(), sizeof adresse.sun_path);
  std::copy(fichier.begin(), fichier.end(), adresse.sun_path);
  ASSERT_EQ(bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  allerAuMenu();
  EXPECT_EQ(f->activeStage, TfMain::TStage::menu);
  EXPECT_TRUE(f->frmGameMenu->visible());
  EXPECT_EQ(host.messages(), std::vector<std::string>{"The options could not be read."});
  // Defaults after the failed read: 3 lives and the "1920X1080" mode.
  EXPECT_EQ(f->frmGameMenu->nbVie, 3);
  EXPECT_EQ(f->frmGameMenu->lblFullscreenValeur->text(), "1920X1080");
  // Play reads the options again, so the same failure adds a second message.
  f->frmGameMenubtnPlayClick(nullptr);
  EXPECT_EQ(host.messages().size(), 2u);
  EXPECT_TRUE(f->frmGameMenu->layPlay->visible());
  close(prise);
}

// The front plane's opacity: the value the options show is the value written and played, on a
// first start (no file) and with a file.
TEST_F(FrontEnd, TheOpacityShownIsTheOpacityUsed) {
  allerAuMenu();
  TGameMenu& m = *f->frmGameMenu;
  // On a first start the spinner's value is the opacity used, and OK writes it as 0.4. Play then
  // reads the 0.7 from the file into both the spinner and the opacity.
  EXPECT_FLOAT_EQ(m.opacity, m.nbOpacity->value());
  f->frmGameMenubtnOkOptionsClick(nullptr);
  EXPECT_NE(HomeFolder::read(home.tarvik("config/config.dat")).find("opacity=0.4"),
            std::string::npos);
  HomeFolder::write(home.tarvik("config/config.dat"), "difficulty=1\nlife=3\nopacity=0.7\n");
  f->frmGameMenubtnPlayClick(nullptr);
  EXPECT_FLOAT_EQ(m.nbOpacity->value(), 0.7f);
  EXPECT_FLOAT_EQ(m.opacity, 0.7f);
}

TEST_F(FrontEnd, PauseIconsToggleAndComeBack) {
  const bool musiques = f->musiques;
  // Each click on the music icon flips musiques; the icon's colour effect is on only while the
  // value differs from the start. The FPS icon turns the counter and its timer on and its effect
  // off.
  f->imgMusicsClick(nullptr);
  EXPECT_NE(f->musiques, musiques);
  EXPECT_TRUE(f->FillRGBEffectMusics->enabled);
  f->imgMusicsClick(nullptr);
  EXPECT_EQ(f->musiques, musiques);
  EXPECT_FALSE(f->FillRGBEffectMusics->enabled);
  f->imgFPSClick(nullptr);
  EXPECT_TRUE(f->frmGameMenu->showFPS);
  EXPECT_TRUE(f->tFPS->enabled());
  EXPECT_FALSE(f->FillRGBEffectFPS->enabled);
}

// The five buttons as the menu block's flow lays them out: centred rows, gaps of 5.
TEST_F(FrontEnd, MenuButtonsFollowTheFlowLayout) {
  const TGameMenu& m = *f->frmGameMenu;
  struct Cas {
    const platform::Button* bouton;
    float x, y;
  };
  // Buttons in the same row sit 137 apart, the gap of 5 plus a button's width; the rows sit 65
  // apart.
  const Cas cas[] = {{m.btnPlay, 7, 0},
                     {m.btnCredit, 7, 65},
                     {m.btnHighScore, 144, 65},
                     {m.btnOptions, 281, 65},
                     {m.btnQuitter, 7, 130}};
  for (const Cas& c : cas) {
    EXPECT_FLOAT_EQ(c.bouton->x(), c.x) << c.bouton->text();
    EXPECT_FLOAT_EQ(c.bouton->y(), c.y) << c.bouton->text();
  }
}

// The hero runs to just left of the menu block: his own width and a gap of 10 away. A change of
// screen mode, during his run or after it, keeps him there and the risen title centred, as a
// start at the new size shows them.
TEST_F(FrontEnd, TitleAndHeroFollowTheMenuBlockAcrossAChangeOfScreenMode) {
  allerAuMenu();
  TGameMenu& m = *f->frmGameMenu;
  // Checks the block and the title centred at the given width, the title at y 10, and the hero his
  // own width plus 10 to the left of the block.
  const auto verifier = [&](float largeur) {
    SCOPED_TRACE(largeur);
    EXPECT_FLOAT_EQ(m.layMenu->x(), (largeur - m.layMenu->width()) / 2);
    EXPECT_FLOAT_EQ(m.imgTitre->x(), (largeur - m.imgTitre->width()) / 2);
    EXPECT_FLOAT_EQ(m.imgTitre->y(), 10);
    EXPECT_FLOAT_EQ(m.joueur->x(), m.layMenu->x() - m.joueur->width() - 10);
  };
  avancer(3000);  // the title has risen and the hero is running
  ASSERT_TRUE(m.aniDeplacementJoueur->running());
  // The first resize comes while the hero is still running; three more seconds end his run. The
  // second resize comes after the run, so both cases are covered.
  f->setClientSize(800, 600);
  avancer(3000);
  EXPECT_FALSE(m.aniDeplacementJoueur->running());
  verifier(800);
  f->setClientSize(1280, 720);
  verifier(1280);
}

// "Back to menu" on the game-over panel clicks as the menu's buttons do, when sounds are on.
TEST_F(FrontEnd, BackToMenuClicksWhenSoundsAreOn) {
  allerAuMenu();
  platform::MediaPlayer* clic = f->frmGameMenu->mpClic;
  for (const bool sons : {true, false}) {
    SCOPED_TRACE(sons);
    f->sons = sons;
    f->frmGameMenu->sounds = !sons;  // the window's option decides, not the menu's
    // The player is stopped before each round, so a click left playing from the round before
    // cannot pass for this one.
    clic->stop();
    f->layGameOver->setVisible(true);
    f->btnBackToMenuClick(f->btnBackToMenu);
    EXPECT_FALSE(f->layGameOver->visible());
    EXPECT_EQ(f->activeStage, TfMain::TStage::menu);
    EXPECT_EQ(joue(clic), sons);
    if (sons) {
      EXPECT_FLOAT_EQ(clic->volume(), 0.9f);
    }
  }
}

// The three links of the follow row glow gold under the pointer, as every credit line does, and
// stand straight on the panel.
TEST_F(FrontEnd, FollowRowLinksGlowUnderThePointer) {
  allerAuMenu();
  f->frmGameMenubtnCreditClick(nullptr);
  avancer(500);
  // The follow row holds the "Follow me on :" label first, then the three links, in this order.
  const auto* rangee =
      dynamic_cast<platform::Control*>(platform::findInScope(*f->frmGameMenu, "layFollowMe"));
  ASSERT_NE(rangee, nullptr);
  std::vector<std::string> enfants;
  for (platform::Object* enfant : rangee->children()) enfants.push_back(enfant->name());
  EXPECT_EQ(enfants, (std::vector<std::string>{"Label34", "Label11", "Label15", "Label12"}));
  for (const char* nom : {"Label11", "Label15", "Label12"}) {
    SCOPED_TRACE(nom);
    auto* lien = dynamic_cast<platform::Label*>(platform::findInScope(*f->frmGameMenu, nom));
    ASSERT_NE(lien, nullptr);
    platform::GlowEffect* lueur = nullptr;
    for (platform::Object* enfant : lien->children())
      if (auto* g = dynamic_cast<platform::GlowEffect*>(enfant)) lueur = g;
    ASSERT_NE(lueur, nullptr);
    // Each link's glow is enabled only while the pointer is over the link's centre and is disabled
    // again once the pointer moves to (1, 1).
    EXPECT_EQ(lueur->glowColor, 0xFFFFD700u);
    EXPECT_FLOAT_EQ(lueur->softness, 0.8f);
    EXPECT_FLOAT_EQ(lueur->opacity, 1);
    const platform::PointF centre = lien->localToAbsolute({lien->width() / 2, lien->height() / 2});
    app->mouseMove(centre.x, centre.y);
    EXPECT_TRUE(lueur->enabled);
    app->mouseMove(1, 1);
    EXPECT_FALSE(lueur->enabled);
  }
}

// "Follow me on :" opens the same page as the developer line; every click opens it again.
TEST_F(FrontEnd, CreditLinksOpenTheirPages) {
  allerAuMenu();
  f->frmGameMenubtnCreditClick(nullptr);
  // Label34 is clicked twice to show that each click opens its page again; host.urls records every
  // page opened, in order.
  for (const char* lien : {"Label7", "Label34", "Label34", "Label33"}) {
    dynamic_cast<platform::Control*>(platform::findInScope(*f->frmGameMenu, lien))->click();
  }
  const std::string site = liens::adresse(liens::Page::siteCreateur);
  EXPECT_EQ(host.urls(),
            (std::vector<std::string>{site, site, site, liens::adresse(liens::Page::pageMerci)}));
}

TEST_F(FrontEnd, JoypadChosenHidesTheKeysAndReachesTheWindowOnOk) {
  allerAuMenu();
  TGameMenu& m = *f->frmGameMenu;
  // Item 1 is the joypad: it hides the key group and shows the joypad button. Only OK copies the
  // choice to the window's useJoypad.
  m.cbTypeControl->setItemIndex(1);
  EXPECT_FALSE(m.gbRedefineKeys->visible());
  EXPECT_TRUE(m.btnJoypadTouches->visible());
  f->frmGameMenubtnOkOptionsClick(nullptr);
  EXPECT_TRUE(f->useJoypad);
  m.cbTypeControl->setItemIndex(0);
  EXPECT_TRUE(m.gbRedefineKeys->visible());
  f->frmGameMenubtnOkOptionsClick(nullptr);
  EXPECT_FALSE(f->useJoypad);
}

TEST_F(FrontEnd, MusicOffKeepsTheMenuSilent) {
  // A file with musics=0 silences the menu. A play forced from outside is stopped by the title
  // animation's next step within 3000 ms.
  HomeFolder::write(home.tarvik("config/config.dat"),
                    "difficulty=1\nlife=3\nopacity=1\nup=38\ndown=40\nleft=37\nright=39\n"
                    "jump=32\naction=97\nuseJoypad=0\nbtnJump=\nbtnAction=\nbtnPause=\n"
                    "musics=0\nsounds=1\n");
  allerAuMenu();
  TGameMenu& m = *f->frmGameMenu;
  EXPECT_FALSE(m.musics);
  m.mpMusique->play();  // whatever starts it, the next ripple step stops it
  avancer(3000);
  EXPECT_TRUE(m.aniImgTitre->running());
  EXPECT_FALSE(joue(m.mpMusique));
}

TEST_F(FrontEnd, MenuMusicLoopsWithMusicOn) {
  allerAuMenu();
  avancer(3000);
  EXPECT_TRUE(joue(f->frmGameMenu->mpMusique));
}

// A key code without a label leaves its list empty; OK then writes that key's default.
TEST_F(FrontEnd, KeyListLeftEmptyByTheFileIsSavedWithItsDefault) {
  // "xyz" is no key code with a label, so the up list stays empty (index -1), and OK writes the up
  // key's default, 38.
  HomeFolder::write(home.tarvik("config/config.dat"),
                    "difficulty=1\nlife=3\nopacity=1\nup=xyz\ndown=40\nleft=37\nright=39\n"
                    "jump=32\naction=97\n");
  allerAuMenu();
  EXPECT_EQ(f->frmGameMenu->listesTouches[0]->itemIndex(), -1);
  f->frmGameMenubtnOkOptionsClick(nullptr);
  EXPECT_NE(HomeFolder::read(home.tarvik("config/config.dat")).find("\nup=38\n"),
            std::string::npos);
}

}  // namespace
