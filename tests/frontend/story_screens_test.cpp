// The how-to-play demonstration and the story through the headless host: each step of the
// demonstration at its time with its caption, lit buttons and the hero's moves; the story's
// texts and button caption along its chain; the leave buttons; the gamepad button names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "play/sons_fixture.h"
#include "support/GameFixture.h"

namespace {

constexpr double kFinIntroMs = 11600;
constexpr double kPasMs = 2000;  // one demonstration step

class StoryScreens : public GameTest {
 protected:
  void SetUp() override {
    for (const char* son : {"click1", "Drumming-Sticks", "Intro_Theme", "WackyWaiting"})
      sons.poserFichier(son);
    creerFenetre(true);
    f = fenetre.get();
    app->show(*f);
    avancer(kFinIntroMs);
  }
  void avancer(double ms) { host.advance(*app, ms); }
  bool joue(platform::MediaPlayer* p) const { return p->state() == platform::MediaState::Playing; }

  // The buttons whose fill effect is on, by name.
  std::vector<std::string> boutonsEclaires() const {
    std::vector<std::string> noms;
    for (platform::FillRGBEffect* effet : {d().rgbEffect, d().rgbEffect2})
      if (effet->enabled) noms.push_back(effet->parent()->name());
    return noms;
  }
  // A click of the pointer in the middle of a control, as the player makes it.
  void cliquer(platform::Control& c) {
    const platform::PointF centre = c.localToAbsolute({c.width() / 2, c.height() / 2});
    app->mouseMove(centre.x, centre.y);
    app->mouseDown(platform::MouseButton::Left, centre.x, centre.y);
    app->mouseUp(platform::MouseButton::Left, centre.x, centre.y);
  }
  TGameHowToPlay& d() const { return *f->frmGameHowToPlay; }
  TGameHistory& h() const { return *f->frmGameHistory; }

  HomeFolder home;
  DossierSons sons;
  TfMain* f = nullptr;
};

TEST_F(StoryScreens, EveryHandlerOfBothScreensIsBound) {
  EXPECT_TRUE(d().rapportLiaisons.ok()) << d().rapportLiaisons.text();
  EXPECT_TRUE(h().rapportLiaisons.ok()) << h().rapportLiaisons.text();
  EXPECT_FALSE(d().visible());
  EXPECT_FALSE(h().visible());
}

// The content fills a window smaller than its design and shows the whole drawing in it, centred
// and no larger than drawn: the title across the middle, the leave button inside the window.
TEST_F(StoryScreens, ContentFillsAWindowSmallerThanItsDesignAndShowsItWhole) {
  const auto absolu = [](const platform::Control& c) {
    const platform::PointF a = c.localToAbsolute({0, 0});
    const platform::PointF b = c.localToAbsolute({c.width(), c.height()});
    return platform::RectF{a.x, a.y, b.x, b.y};
  };
  // The drawing's scale on the window, and its left and top edges, from the leave button's
  // place in the drawing (at the bottom right of the 1000 x 576 design).
  const auto verifier = [&](platform::Control& bouton, const platform::Control& titre, float w,
                            float h) {
    const platform::RectF b = absolu(bouton);
    EXPECT_GE(b.left, 0);
    EXPECT_GE(b.top, 0);
    EXPECT_LE(b.right, w);
    EXPECT_LE(b.bottom, h);
    const float echelle = std::min({1.0f, w / 1000, h / 576});
    EXPECT_NEAR(b.width(), bouton.width() * echelle, 0.01f);
    const platform::RectF t = absolu(titre);
    EXPECT_NEAR((t.left + t.right) / 2, w / 2, 1) << "centred across";
  };
  f->afficherStage(TfMain::TStage::howToPlay);
  EXPECT_EQ(d().Layout5->align(), platform::Align::Center);
  verifier(*d().btnPlay, *d().imgTitre, f->width(), f->height());
  for (const platform::SizeF taille :
       {platform::SizeF{800, 450}, platform::SizeF{800, 600}, platform::SizeF{1920, 1080}}) {
    SCOPED_TRACE(taille.width);
    f->setClientSize(taille.width, taille.height);
    f->afficherStage(TfMain::TStage::howToPlay);
    verifier(*d().btnPlay, *d().imgTitre, taille.width, taille.height);
    f->afficherStage(TfMain::TStage::history);
    // The ring of consoles turns about the drawing's centre line.
    verifier(*h().btnPlay, *h().Layout1, taille.width, taille.height);
    for (platform::Layout* contenu : {d().Layout5, h().Layout7}) {
      EXPECT_EQ(contenu->align(), platform::Align::Client) << contenu->name();
      EXPECT_FLOAT_EQ(contenu->width(), taille.width) << contenu->name();
    }
  }
}

struct EtapeAttendue {
  const char* legende;  // nullptr: no caption shown
  std::vector<std::string> eclaires;
  bool panneau;
};

TEST_F(StoryScreens, HowToPlayShowsEachStepInTurnAndEndsReadyToPlayAt24Seconds) {
  f->afficherStage(TfMain::TStage::howToPlay);
  EXPECT_EQ(f->activeStage, TfMain::TStage::howToPlay);
  EXPECT_TRUE(d().visible());
  EXPECT_FALSE(f->frmGameMenu->visible());
  EXPECT_FALSE(joue(f->frmGameMenu->mpMusique));
  EXPECT_TRUE(joue(d().mpMusique));
  const std::string run = "Run when you have a super boots";
  const std::vector<EtapeAttendue> etapes = {
      {nullptr, {}, false},
      {"Move left", {"LeftBTN"}, false},
      {"Move right", {"RightBTN"}, false},
      {"See background", {"UpBTN"}, false},
      {"Crouch", {"DownBTN"}, false},
      {"Jump", {"JumpBTN"}, false},
      {"Performs the action mentioned on the panel", {"ActionBTN"}, true},
      {"Attack when you have a sword", {"ActionBTN"}, false},
      {"Go on the back", {"JumpBTN", "UpBTN"}, false},
      {"Go on the front", {"JumpBTN", "UpBTN"}, false},
      {run.c_str(), {"LeftBTN"}, false},
      {run.c_str(), {"RightBTN"}, false},
  };
  avancer(100);
  for (std::size_t i = 0; i < etapes.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const EtapeAttendue& e = etapes[i];
    EXPECT_EQ(static_cast<std::size_t>(d().action), i);
    EXPECT_EQ(d().lblMessage->visible(), e.legende != nullptr);
    if (e.legende != nullptr) {
      EXPECT_EQ(d().lblMessage->text(), e.legende);
    }
    EXPECT_EQ(boutonsEclaires(), e.eclaires);
    EXPECT_EQ(d().recInfoSpecial->visible(), e.panneau);
    EXPECT_EQ(d().lblPlay->text(), "Skip how to play");
    avancer(kPasMs);
  }
  // 24.1 s: the end, and it stays so.
  EXPECT_TRUE(d().termine);
  EXPECT_EQ(d().lblMessage->text(), "You are ready to play !");
  EXPECT_TRUE(d().lblMessage->visible());
  EXPECT_EQ(d().lblPlay->text(), "Start");
  EXPECT_TRUE(boutonsEclaires().empty());
  EXPECT_FALSE(d().tChangementAction->enabled());
  const float x = d().imgJoueur->x(), y = d().imgJoueur->y();
  avancer(10 * kPasMs);
  EXPECT_EQ(d().action, TGameHowToPlay::TAction::runRight);
  EXPECT_EQ(d().lblMessage->text(), "You are ready to play !");
  EXPECT_FLOAT_EQ(d().imgJoueur->x(), x);
  EXPECT_FLOAT_EQ(d().imgJoueur->y(), y);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(StoryScreens, HowToPlayHeroWalksJumpsBetweenPlanesAndRuns) {
  f->afficherStage(TfMain::TStage::howToPlay);
  const float centre = (d().layHowToPlay->width() - d().imgJoueur->width()) / 2;
  const float sol = d().imgJoueur->y();
  // Each walk starts from where the last one left him: within a frame's walk of his mark.
  const float unPas = 2;
  EXPECT_FLOAT_EQ(d().imgJoueur->x(), centre);
  avancer(2 * kPasMs - 10);  // the left walk ends
  EXPECT_NEAR(d().imgJoueur->x(), centre - 220, unPas);
  avancer(kPasMs);  // and the right one brings him back
  EXPECT_NEAR(d().imgJoueur->x(), centre, unPas);
  // The jump rises 128 and comes back down before the next step.
  avancer(2 * kPasMs + 960);
  EXPECT_NEAR(d().imgJoueur->y(), sol - 128, 0.5f);
  avancer(kPasMs - 960);
  EXPECT_NEAR(d().imgJoueur->y(), sol, 0.5f);
  // The back step lands 32 higher, the front step back at the start height.
  avancer(3 * kPasMs);
  EXPECT_NEAR(d().imgJoueur->y(), sol - 32, 0.5f);
  avancer(kPasMs);
  EXPECT_NEAR(d().imgJoueur->y(), sol, 0.5f);
  // The left run lasts one second and ends on the left-facing idle strip.
  avancer(1100);
  EXPECT_NEAR(d().imgJoueur->x(), centre - 220, unPas);
  EXPECT_EQ(d().aniDeplacement->tag, 0);
  EXPECT_EQ(d().aniPlayer->animationCount, 8);
  EXPECT_FLOAT_EQ(d().aniPlayer->duration, 0.8f);
}

TEST_F(StoryScreens, TheRunsPulseTheirButtonTwiceTheLastOneFromAlmostNothing) {
  f->afficherStage(TfMain::TStage::howToPlay);
  avancer(11 * kPasMs + 50);  // 50 ms into runRight's first pulse, growing from 1
  EXPECT_LT(d().imgRight->width(), 45);
  EXPECT_GT(d().imgRight->width(), 1);
  avancer(250);  // into the second pulse, from 55 down
  EXPECT_GT(d().imgRight->width(), 45);
  EXPECT_LT(d().imgRight->width(), 55);
  avancer(200);
  EXPECT_FLOAT_EQ(d().imgRight->width(), 45);
  // The next step gives every picture its width back.
  avancer(kPasMs);
  EXPECT_FLOAT_EQ(d().imgRight->width(), 55);
}

TEST_F(StoryScreens, LeavingHowToPlayMidwayKeepsTheHeightAndLaterTheStartCaption) {
  f->afficherStage(TfMain::TStage::howToPlay);
  const float centre = d().imgJoueur->x(), sol = d().imgJoueur->y();
  // Skipped during the jump: the story starts at once and the demonstration stops.
  avancer(5 * kPasMs + 500);
  cliquer(*d().btnPlay);
  EXPECT_EQ(f->activeStage, TfMain::TStage::history);
  EXPECT_TRUE(h().visible());
  EXPECT_FALSE(d().visible());
  EXPECT_FALSE(d().tChangementAction->enabled());
  EXPECT_FALSE(joue(d().mpMusique));
  // The jump in flight still lands; shown again and left once the hero stands on the back plane.
  avancer(1500);
  EXPECT_NEAR(d().imgJoueur->y(), sol, 0.5f);
  f->afficherStage(TfMain::TStage::howToPlay);
  avancer(8 * kPasMs + 1950);
  EXPECT_NEAR(d().imgJoueur->y(), sol - 32, 0.5f);
  cliquer(*d().btnPlay);
  // The next showing centres him again but leaves him on the back plane's height.
  f->afficherStage(TfMain::TStage::howToPlay);
  EXPECT_FLOAT_EQ(d().imgJoueur->x(), centre);
  EXPECT_NEAR(d().imgJoueur->y(), sol - 32, 0.5f);
  EXPECT_EQ(d().lblPlay->text(), "Skip how to play");
  // Once a showing has ended, the next one keeps its "Start".
  avancer(12 * kPasMs + 100);
  EXPECT_EQ(d().lblPlay->text(), "Start");
  cliquer(*d().btnPlay);
  f->afficherStage(TfMain::TStage::howToPlay);
  EXPECT_EQ(d().action, TGameHowToPlay::TAction::idle);
  EXPECT_EQ(d().lblPlay->text(), "Start");
}

struct MomentHistoire {
  double ms;  // since the story was shown
  const char* texte;
  const char* bouton;
  bool voleur, bulleVoleur;
};

TEST_F(StoryScreens, StoryTellsItsChainAndTheButtonTurnsToStart) {
  f->afficherStage(TfMain::TStage::history);
  EXPECT_TRUE(h().visible());
  EXPECT_TRUE(joue(h().mpMusique));
  const std::string bonjour =
      "Hello !\nI'm Tarvik and I'm a retrogaming fan. I'm proud to show you my collection of "
      "video game consoles.";
  const std::string fin =
      "Oh no !!!\nI need you to find my game consoles !\nPress the START button to begin the "
      "adventure.";
  // The ring turns for 1 + 5 + 5 s, the sky darkens for 3 s, the thief falls for 2 s, the ring
  // goes in 0.5 + 0.5 s and the thief climbs off in 1 s.
  const std::vector<MomentHistoire> moments = {
      {100, bonjour.c_str(), "Skip story", false, false},
      {10900, bonjour.c_str(), "Skip story", false, false},
      {11100, "Hey ? What's happening ?", "Skip story", false, false},
      {14100, "Hey ? What's happening ?", "Skip story", true, false},
      {16100, "...", "Skip story", true, true},
      {17100, "...", "Skip story", true, false},
      {18100, fin.c_str(), "START", false, false},
      {30000, fin.c_str(), "START", false, false},
  };
  double maintenant = 0;
  for (const MomentHistoire& m : moments) {
    avancer(m.ms - maintenant);
    maintenant = m.ms;
    SCOPED_TRACE("at " + std::to_string(m.ms) + " ms");
    EXPECT_EQ(h().lblHistory->text(), m.texte);
    EXPECT_EQ(h().lblPlay->text(), m.bouton);
    EXPECT_EQ(h().imgVoleur->visible(), m.voleur);
    EXPECT_EQ(h().CalloutRectangle2->visible(), m.bulleVoleur);
  }
  // The ring has been carried off.
  EXPECT_FLOAT_EQ(h().Layout1->scaleX(), 0);
  EXPECT_FLOAT_EQ(h().Layout1->scaleY(), 0);
  EXPECT_FLOAT_EQ(h().imgVoleur->y(), -150);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(StoryScreens, StoryRestartsWholeAndKeepsTheConsolesUpright) {
  f->afficherStage(TfMain::TStage::history);
  avancer(3500);  // the ring is turning
  ASSERT_NE(h().Layout1->rotationAngle(), 0);
  for (platform::Image* console : h().consoles)
    EXPECT_FLOAT_EQ(console->rotationAngle(), -h().Layout1->rotationAngle());
  avancer(14000);  // the thief is climbing off with the ring
  f->afficherStage(TfMain::TStage::history);
  EXPECT_EQ(h().lblPlay->text(), "Skip story");
  EXPECT_FALSE(h().imgVoleur->visible());
  EXPECT_FLOAT_EQ(h().Layout1->scaleX(), 1);
  EXPECT_FLOAT_EQ(h().Layout1->scaleY(), 1);
  EXPECT_EQ(h().Rectangle1->fill.gradient.start.color, 0xFF00008B);
  avancer(18100);
  EXPECT_EQ(h().lblPlay->text(), "START");
}

TEST_F(StoryScreens, StoryButtonClicksWithTheWindowsSoundsAndLeavesForTheMap) {
  // The menu's sound option is off, but the window keeps its own until the map is shown.
  f->frmGameMenu->sounds = false;
  f->frmGameMenu->musics = false;
  f->afficherStage(TfMain::TStage::history);
  EXPECT_FALSE(h().sons);
  EXPECT_FALSE(joue(h().mpMusique));
  ASSERT_TRUE(f->sons);
  cliquer(*h().btnPlay);
  EXPECT_TRUE(joue(h().mpClic));
  EXPECT_FLOAT_EQ(h().mpClic->volume(), 0.9f);
  EXPECT_EQ(f->activeStage, TfMain::TStage::map);
}

struct LibelleBouton {
  const char* bouton;
  const char* libelle;
};

TEST(JoypadLabels, ButtonsAreNamedByTheirOrdinalAndAnythingElseHasNoName) {
  const std::vector<LibelleBouton> cas = {
      {"0", "A"},     {"1", "B"},   {"2", "X"},    {"3", "Y"},          {"4", "L1"},
      {"5", "R1"},    {"6", "Opt"}, {"7", "Menu"}, {"8", "LS"},         {"9", "RS"},
      {"10", "Home"}, {"11", "L2"}, {"12", "R2"},  {"13", ""},          {"-1", ""},
      {"", ""},       {"abc", ""},  {"1x", ""},    {"99999999999", ""},
  };
  for (const LibelleBouton& c : cas)
    EXPECT_EQ(TfMain::getLibelleBoutonJoypad(c.bouton), c.libelle) << '"' << c.bouton << '"';
}

TEST_F(StoryScreens, HowToPlayNamesTheAssignedGamepadButtonsOnlyWithTheGamepad) {
  f->afficherStage(TfMain::TStage::howToPlay);
  EXPECT_EQ(d().lblBoutonA->text(), "A");
  EXPECT_EQ(d().lblBoutonB->text(), "B");
  EXPECT_FALSE(d().glowEffectJoypad->enabled);
  f->useJoypad = true;
  f->bAction = "2";
  f->bSaut = "5";
  f->afficherStage(TfMain::TStage::howToPlay);
  EXPECT_EQ(d().lblBoutonA->text(), "X");
  EXPECT_EQ(d().lblBoutonB->text(), "R1");
  EXPECT_TRUE(d().glowEffectJoypad->enabled);
  // Nothing assigned yet: the captions go blank and the screen still shows.
  f->bAction.clear();
  f->bSaut.clear();
  f->afficherStage(TfMain::TStage::howToPlay);
  EXPECT_EQ(d().lblBoutonA->text(), "");
  EXPECT_EQ(d().lblBoutonB->text(), "");
  EXPECT_TRUE(d().visible());
  // The story takes the highlight over.
  cliquer(*d().btnPlay);
  EXPECT_TRUE(h().glowEffectJoypad->enabled);
  EXPECT_FALSE(d().glowEffectJoypad->enabled);
}

}  // namespace
