// The gamepad highlight moved over the grids of focus codes: the menu with each panel open and
// the pause row, moves taken back, the empty direction, the click sound on every move, and the
// highlight parked while the keyboard is in use.
#include <gtest/gtest.h>

#include <set>

#include "frontend/GamepadFixture.h"

namespace {

class Navigation : public GamepadTest {
 protected:
  // The test waits past the intro into the menu and turns the gamepad on. With useJoypad false,
  // every move parks the highlights instead.
  void SetUp() override {
    GamepadTest::SetUp();
    allerAuMenu();
    f->useJoypad = true;
  }
  // Opens one panel of the menu by its name ("" for none), as its handlers leave it.
  void ouvrir(const std::string& panneau) {
    TGameMenu* m = f->frmGameMenu;
    for (platform::Layout* l :
         {m->layPlay, m->layPseudo, m->layLoad, m->layCredits, m->layHallOfFame, m->layOptions})
      l->setVisible(false);
    if (panneau == "layPseudo" || panneau == "layLoad") m->layPlay->setVisible(true);
    if (!panneau.empty())
      dynamic_cast<platform::Control*>(platform::findInScope(*m, panneau))->setVisible(true);
  }
};

TEST_F(Navigation, MenuGridByOpenPanel) {
  struct Cas {
    const char* panneau;
    int depart;
    const char* direction;
    int code;
    const char* porteur;
  };
  // A focus code is row times ten plus column. A direction adds or subtracts 1 or 10, and a move
  // to a code with no control is taken back: 10 to the left would be 9, so it stays at 10. Codes
  // 10 to 12 all belong to Play. From 22, moving up therefore lands on 12 and keeps the column.
  const Cas cas[] = {
      {"", 10, "gauche", 10, "btnPlay"},  // 9 is no control
      {"", 10, "droite", 11, "btnPlay"},
      {"", 11, "bas", 21, "btnHighScore"},
      {"", 22, "haut", 12, "btnPlay"},  // Play owns the row: the column is kept
      {"", 12, "bas", 22, "btnOptions"},
      {"", 20, "bas", 30, "btnQuitter"},
      {"", 30, "bas", 30, "btnQuitter"},
      {"", 20, "gauche", 20, "btnCredit"},
      {"", 21, "", 21, "btnHighScore"},            // the empty direction keeps the focus
      {"", 21, "hautDroite", 21, "btnHighScore"},  // an unknown word too
      {"layPlay", 10, "droite", 11, "btnLoadGame"},
      {"layPlay", 11, "bas", 21, "btnQuitPlay"},
      {"layPlay", 21, "haut", 11, "btnLoadGame"},
      {"layPlay", 10, "haut", 10, "btnNewGame"},
      {"layPseudo", 10, "bas", 20, "btnCancelPseudo"},
      {"layPseudo", 20, "droite", 21, "btnValiderPseudo"},
      {"layPseudo", 21, "haut", 11, "ePseudo"},
      {"layLoad", 10, "bas", 20, "btnAnnuler"},
      {"layLoad", 20, "droite", 21, "btnCharger"},
      {"layLoad", 21, "haut", 11, "lbSaveStates"},
      {"layCredits", 40, "droite", 41, "btnOkCredits"},
      {"layCredits", 40, "haut", 40, "btnOkCredits"},
      {"layCredits", 40, "bas", 40, "btnOkCredits"},
      {"layCredits", 40, "gauche", 40, "btnOkCredits"},
      {"layHallOfFame", 50, "droite", 51, "btnOkHallOfFame"},
      {"layHallOfFame", 50, "bas", 50, "btnOkHallOfFame"},
      {"layOptions", 60, "haut", 60, "btnOkOptions"},
      {"layOptions", 69, "droite", 69, "btnOkOptions"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.panneau) + " " + std::to_string(c.depart) + " " + c.direction);
    ouvrir(c.panneau);
    f->initialiserSelectionMenu(c.depart);
    // The starting code must be set before the move, or a kept focus would look like a successful
    // move.
    ASSERT_EQ(f->composantActif, c.depart);
    f->naviguerMenu(c.direction);
    EXPECT_EQ(f->composantActif, c.code);
    EXPECT_EQ(porteur(f->frmGameMenu->glowEffectJoypad), c.porteur);
    EXPECT_TRUE(f->frmGameMenu->glowEffectJoypad->enabled);
  }
}

TEST_F(Navigation, TheDirectionPadMovesTheMenuHighlightWithAClickEachTime) {
  app->gamepadAdded(0);
  f->activeStage = TStage::menu;
  f->initialiserSelectionMenu(10);
  platform::MediaPlayer* clic = f->frmGameMenu->mpClic;
  struct Pas {
    std::uint16_t angle;
    int code;
  };
  // The sequence is: down from 10 to 20; centred with no move; left from 20 taken back; 45, which
  // outside a bonus stage is right, to 21; centred; then up to 11, on Play. The click is stopped
  // before each step, so each step's sound is checked on its own.
  const Pas pas[] = {{180, 20}, {65535, 20}, {270, 20}, {45, 21}, {65535, 21}, {0, 11}};
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.angle);
    clic->stop();
    croix(p.angle);
    EXPECT_EQ(f->composantActif, p.code);
    EXPECT_TRUE(joue(clic)) << "every move clicks, taken back or not";
  }
  EXPECT_EQ(porteur(f->frmGameMenu->glowEffectJoypad), "btnPlay");
}

TEST_F(Navigation, PauseRow) {
  struct Cas {
    int depart;
    const char* direction;
    int code;
    const char* porteur;
  };
  // The pause row is codes 10 to 13: music, sound, gamepad and FPS. Moves past either end, and up
  // or down, are taken back.
  const Cas cas[] = {
      {10, "gauche", 10, "imgMusics"}, {10, "droite", 11, "imgSound"},
      {11, "droite", 12, "imgJoypad"}, {12, "droite", 13, "imgFPS"},
      {13, "droite", 13, "imgFPS"},    {13, "gauche", 12, "imgJoypad"},
      {12, "haut", 12, "imgJoypad"},   {12, "bas", 12, "imgJoypad"},
      {11, "", 11, "imgSound"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.depart) + " " + c.direction);
    f->composantActif = c.depart;
    f->afficherSelectionPause();
    f->naviguerMenuPause(c.direction);
    EXPECT_EQ(f->composantActif, c.code);
    EXPECT_EQ(porteur(f->glowEffectJoypad), c.porteur);
    EXPECT_TRUE(f->glowEffectJoypad->enabled);
  }
}

TEST_F(Navigation, PausingPlacesTheHighlightAtTheFirstPress) {
  app->gamepadAdded(0);
  f->activeStage = TStage::jeu;
  f->bPause = "7";
  f->glowEffectJoypad->setParent(f->imgFPS);
  // Pausing sets focus code 10 but leaves the highlight on the FPS icon until the first direction
  // event.
  presser(7);
  ASSERT_TRUE(f->enPause);
  EXPECT_EQ(f->composantActif, 10);
  EXPECT_EQ(porteur(f->glowEffectJoypad), "imgFPS") << "the pause does not move it";
  croix(0);  // up: no move, but the row's first icon is marked
  EXPECT_EQ(porteur(f->glowEffectJoypad), "imgMusics");
}

TEST_F(Navigation, WithTheKeyboardEveryDirectionParksTheHighlights) {
  f->initialiserSelectionMenu(21);
  f->composantActif = 12;
  f->afficherSelectionPause();
  f->useJoypad = false;
  // With the keyboard in use, every direction, even the empty one, parks the menu highlight on
  // layMenu and the pause highlight on imgMusics, and disables both.
  for (const char* direction : {"haut", "bas", "gauche", "droite", ""}) {
    SCOPED_TRACE(direction);
    f->naviguerMenu(direction);
    EXPECT_EQ(porteur(f->frmGameMenu->glowEffectJoypad), "layMenu");
    EXPECT_FALSE(f->frmGameMenu->glowEffectJoypad->enabled);
    f->naviguerMenuPause(direction);
    EXPECT_EQ(porteur(f->glowEffectJoypad), "imgMusics");
    EXPECT_FALSE(f->glowEffectJoypad->enabled);
  }
  // Starting a menu selection also parks the highlight while the keyboard is in use.
  f->initialiserSelectionMenu(40);
  EXPECT_EQ(porteur(f->frmGameMenu->glowEffectJoypad), "layMenu");
  EXPECT_FALSE(f->frmGameMenu->glowEffectJoypad->enabled);
}

// Worlds open by their padlocks hidden; the forest has none.
TEST_F(Navigation, MapGridWithLockedAndOpenWorldsAndTheCastleSkip) {
  struct Cas {
    std::set<TMonde> ouverts;
    int depart;
    const char* direction;
    int code;
    const char* porteur;
  };
  const std::set<TMonde> aucun, tous = {TMonde::village, TMonde::jungle, TMonde::montagnes,
                                        TMonde::desert,  TMonde::grotte, TMonde::chateau};
  // Map codes: 10 jungle, 11 mountains (12 falls back to 11), 20 forest, 21 castle, 22 desert, 30
  // Image2, 31 village, 32 cave. Moving up from 31 with the castle locked and the jungle open
  // skips to 10. A locked target is otherwise taken back, including to the side from 20.
  const Cas cas[] = {
      {aucun, 20, "droite", 20, "imgForet"},  // the castle locked
      {aucun, 20, "haut", 20, "imgForet"},
      {aucun, 20, "bas", 30, "Image2"},
      {aucun, 30, "droite", 30, "Image2"},
      {aucun, 20, "", 20, "imgForet"},
      {{TMonde::village, TMonde::jungle}, 31, "haut", 10, "imgJungle"},  // over the castle
      {{TMonde::village}, 31, "haut", 31, "imgVillage"},
      {{TMonde::village, TMonde::jungle}, 20, "droite", 20, "imgForet"},  // no skip from here
      {{TMonde::village, TMonde::chateau}, 31, "haut", 21, "imgChateau"},
      {tous, 11, "bas", 21, "imgChateau"},
      {tous, 11, "droite", 11, "imgMontagnes"},  // 12 is kept as 11
      {tous, 10, "droite", 11, "imgMontagnes"},
      {tous, 21, "droite", 22, "imgDesert"},
      {tous, 22, "droite", 22, "imgDesert"},
      {tous, 31, "droite", 32, "imgGrotte"},
      {tous, 32, "bas", 32, "imgGrotte"},
      {tous, 10, "haut", 10, "imgJungle"},
  };
  TfMap* carte = f->frmMap;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.depart) + " " + c.direction + " with " +
                 std::to_string(c.ouverts.size()) + " worlds open");
    for (const TMondeCarte& monde : carte->mondes()) {
      // A padlock is shown for each locked world. The forest has none, so it is always open.
      if (monde.cadenas != nullptr) monde.cadenas->setVisible(c.ouverts.count(monde.monde) == 0);
    }
    f->composantActif = c.depart;
    f->afficherSelectionCarte();
    ASSERT_EQ(f->composantActif, c.depart);
    f->naviguerCarte(c.direction);
    EXPECT_EQ(f->composantActif, c.code);
    EXPECT_EQ(porteur(carte->glowEffectJoypad), c.porteur);
    EXPECT_TRUE(carte->glowEffectJoypad->enabled);
  }
  f->useJoypad = false;
  // With the keyboard, the map highlight is parked on Image2 and disabled.
  f->naviguerCarte("droite");
  EXPECT_EQ(porteur(carte->glowEffectJoypad), "Image2");
  EXPECT_FALSE(carte->glowEffectJoypad->enabled);
}

TEST_F(Navigation, OnTheMapTheActionButtonPressesTheHighlightedPicture) {
  app->gamepadAdded(0);
  f->bAction = "0";
  f->afficherStage(TStage::map);
  // Showing the map starts the focus on the forest, at code 20. Moving down reaches Image2, and
  // the action press on it returns to the menu.
  EXPECT_EQ(f->composantActif, 20);
  EXPECT_EQ(porteur(f->frmMap->glowEffectJoypad), "imgForet");
  croix(180);
  EXPECT_EQ(porteur(f->frmMap->glowEffectJoypad), "Image2");
  presser(0);
  EXPECT_EQ(f->activeStage, TStage::menu);
}

TEST_F(Navigation, TheStoryAndTheHowToPlayMarkTheirOneButtonAndTheActionPressesIt) {
  app->gamepadAdded(0);
  f->bAction = "0";
  struct Cas {
    TStage stage;
    platform::GlowEffect* surbrillance;
    platform::Control* bouton;
    TStage ensuite;
  };
  // Each of these stages has one button. Every direction event, centred included, moves the
  // highlight back onto that button and enables it, even after the highlight was moved to the
  // window and disabled. The action press then shows the next stage: how-to-play leads to the
  // story, and the story to the map.
  const Cas cas[] = {
      {TStage::howToPlay, f->frmGameHowToPlay->glowEffectJoypad, f->frmGameHowToPlay->btnPlay,
       TStage::history},
      {TStage::history, f->frmGameHistory->glowEffectJoypad, f->frmGameHistory->btnPlay,
       TStage::map},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    f->activeStage = c.stage;
    for (std::uint16_t angle : {90, 65535, 180}) {
      c.surbrillance->enabled = false;
      c.surbrillance->setParent(f);
      croix(angle);
      EXPECT_EQ(c.surbrillance->parent(), c.bouton);
      EXPECT_TRUE(c.surbrillance->enabled);
    }
    f->activeStage = c.stage;
    presser(0);
    EXPECT_EQ(f->activeStage, c.ensuite);
  }
}

}  // namespace
