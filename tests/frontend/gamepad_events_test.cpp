// Gamepad events in the game's words: direction words by angle in and out of a bonus stage,
// buttons routed by stage, releases, the three-step assignment dialog, pads coming and going,
// and assigned buttons that no button can match.
#include <gtest/gtest.h>

#include <functional>

#include "frontend/GamepadFixture.h"

namespace {

using Events = GamepadTest;

// Angles are multiples of 45, from 0 (up) clockwise to 315. Outside a bonus stage, a diagonal
// reports only its side: 45 and 135 give "droite", 225 and 315 give "gauche". 65535 means centred
// and gives "". Any other value returns the third argument, the previous word.
TEST(GamepadDirectionWords, AngleTableInAndOutOfABonusStage) {
  struct Cas {
    std::uint16_t angle;
    const char *bonus, *ailleurs;
  };
  const Cas cas[] = {
      {0, "haut", "haut"},
      {45, "hautDroite", "droite"},
      {90, "droite", "droite"},
      {135, "basDroite", "droite"},
      {180, "bas", "bas"},
      {225, "basGauche", "gauche"},
      {270, "gauche", "gauche"},
      {315, "hautGauche", "gauche"},
      {65535, "", ""},
      // no step of 45: the previous word again
      {30, "avant", "avant"},
      {360, "avant", "avant"},
      {65534, "avant", "avant"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(TfMain::motDirectionJoypad(c.angle, true, "avant"), c.bonus);
    EXPECT_EQ(TfMain::motDirectionJoypad(c.angle, false, "avant"), c.ailleurs);
  }
}

TEST_F(Events, TheDirectionPadRoutesItsWordAndRepeatsItForAnOddAngle) {
  app->gamepadAdded(0);
  f->activeStage = TStage::jeu;
  f->niveauBonus = false;
  // Outside a bonus stage, 45 routes as plain right and sets toucheDroite.
  croix(45);
  EXPECT_EQ(f->directionJoypad, "droite");
  EXPECT_TRUE(f->toucheDroite);
  croix(30);  // repeated: still right
  EXPECT_EQ(f->directionJoypad, "droite");
  EXPECT_TRUE(f->toucheDroite);
  croix(65535);  // centred: every direction released
  EXPECT_EQ(f->directionJoypad, "");
  EXPECT_FALSE(f->toucheDroite);
  f->niveauBonus = true;
  croix(45);
  // In a bonus stage the same angle keeps its diagonal word.
  EXPECT_EQ(f->directionJoypad, "hautDroite");
}

// Action "0", jump "1", pause "2" unless a case says otherwise.
TEST_F(Events, ButtonsRoutedByStage) {
  app->gamepadAdded(0);
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    int bouton;
    std::function<void()> verifier;
  };
  // Each case only presses and never releases, so a flag set by the press is still visible to its
  // checker. The loop first resets the roles and flags to the defaults named above.
  const Cas cas[] = {
      {"action on the intro does nothing", [&] { f->activeStage = TStage::intro; }, 0,
       [&] {
         EXPECT_EQ(f->activeStage, TStage::intro);
         EXPECT_FALSE(f->toucheAction);
       }},
      {"pause on the menu does nothing", [&] { f->activeStage = TStage::menu; }, 2,
       [&] {
         EXPECT_FALSE(f->enPause);
         EXPECT_FALSE(f->imgPause->visible());
       }},
      {"jump on the menu sets no flag", [&] { f->activeStage = TStage::menu; }, 1,
       [&] { EXPECT_FALSE(f->toucheSauter); }},
      {"action on the menu presses the highlighted button",
       [&] {
         f->activeStage = TStage::menu;
         f->frmGameMenu->glowEffectJoypad->setParent(f->frmGameMenu->btnCredit);
       },
       0, [&] { EXPECT_TRUE(f->frmGameMenu->layCredits->visible()); }},
      {"action on the name field does nothing",
       [&] {
         f->activeStage = TStage::menu;
         // When the highlight is on the name field, the action press is not treated as a button
         // press.
         f->frmGameMenu->glowEffectJoypad->setParent(f->frmGameMenu->ePseudo);
       },
       0, [&] { EXPECT_EQ(f->activeStage, TStage::menu); }},
      {"action and jump on one button set both flags",
       [&] {
         f->activeStage = TStage::jeu;
         // Action and jump share button 0, so one press sets both roles.
         f->bSaut = "0";
       },
       0,
       [&] {
         EXPECT_TRUE(f->toucheAction);
         EXPECT_TRUE(f->toucheSauter);
       }},
      {"action on the bonus stage's result closes it",
       [&] {
         f->activeStage = TStage::jeu;
         f->rectangleBonusFin->setVisible(true);
       },
       0,
       [&] {
         EXPECT_FALSE(f->rectangleBonusFin->visible());
         EXPECT_EQ(f->activeStage, TStage::map);
         EXPECT_FALSE(f->toucheAction);
       }},
      {"action on the game-over panel goes back to the menu",
       [&] {
         f->activeStage = TStage::jeu;
         f->layGameOver->setVisible(true);
       },
       0,
       [&] {
         EXPECT_FALSE(f->layGameOver->visible());
         EXPECT_EQ(f->activeStage, TStage::menu);
         EXPECT_TRUE(joue(f->frmGameMenu->mpClic)) << "as the pointer's click does";
       }},
      {"action while paused presses the highlighted icon",
       [&] {
         f->activeStage = TStage::jeu;
         f->enPause = true;
         // The highlight is on the sound icon. Pressing action switches sons off and does not also
         // count as a game action.
         f->glowEffectJoypad->setParent(f->imgSound);
       },
       0,
       [&] {
         EXPECT_FALSE(f->sons);
         EXPECT_FALSE(f->toucheAction);
       }},
      {"pause in play pauses with the menu", [&] { f->activeStage = TStage::jeu; }, 2,
       [&] {
         EXPECT_TRUE(f->enPause);
         EXPECT_TRUE(f->imgPause->visible());
         // Pausing places the focus code at 10, the first icon of the pause row.
         EXPECT_EQ(f->composantActif, 10);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    f->bAction = "0";
    f->bSaut = "1";
    f->bPause = "2";
    f->enPause = false;
    f->sons = true;
    f->toucheAction = f->toucheSauter = false;
    f->imgPause->setVisible(false);
    f->rectangleBonusFin->setVisible(false);
    f->layGameOver->setVisible(false);
    f->frmGameMenu->layCredits->setVisible(false);
    c.preparer();
    appuyer(c.bouton);
    c.verifier();
  }
  // No case may show a message box.
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(Events, ReleasesClearOnlyTheirRolesAndWaitForTheDialogToEnd) {
  app->gamepadAdded(0);
  f->activeStage = TStage::jeu;
  f->bAction = "0";
  f->bSaut = "1";
  f->toucheAction = f->toucheSauter = true;
  // Button 3 has no role, so releasing it clears nothing.
  relacher(3);
  EXPECT_TRUE(f->toucheAction);
  EXPECT_TRUE(f->toucheSauter);
  relacher(0);
  EXPECT_FALSE(f->toucheAction);
  EXPECT_TRUE(f->toucheSauter);
  relacher(1);
  EXPECT_FALSE(f->toucheSauter);

  f->toucheAction = true;
  // A configJoypad of 0 or more means the assignment dialog is waiting. The release is dropped, so
  // a role's flag cannot be cleared halfway through an assignment.
  f->configJoypad = 1;
  relacher(0);
  EXPECT_TRUE(f->toucheAction) << "a release during the dialog is ignored";
}

TEST_F(Events, TheDialogAssignsThreeButtonsFromAnyPadAndRoutesNothingMeanwhile) {
  app->gamepadAdded(0);
  app->gamepadAdded(1);
  allerAuMenu();
  TGameMenu* menu = f->frmGameMenu;
  f->useJoypad = true;
  f->bAction = "0";
  // The highlight sits on Play. The dialog must keep the action button from pressing it until the
  // third assignment ends.
  f->initialiserSelectionMenu(10);  // the highlight on Play
  menu->btnJoypadTouches->click();
  EXPECT_EQ(menu->lblConfigureJoypad->text(), "1/3\nPress a button for\nAction/Attack");
  EXPECT_TRUE(menu->layConfigureJoypad->visible());
  EXPECT_EQ(f->configJoypad, 0);

  struct Etape {
    int pad, bouton;
    const char* texte;  // the label after the press
    int configJoypad;
  };
  // Pads 1 and 0 both count, and button 12 is accepted. After the third press configJoypad goes to
  // -1, and the label stays on its last text while the panel hides.
  const Etape etapes[] = {
      {1, 0, "2/3\nPress a button for\nJump", 1},
      {0, 12, "3/3\nPress a button for\nPause", 2},
      {1, 7, "3/3\nPress a button for\nPause", -1},
  };
  for (const Etape& e : etapes) {
    presser(e.bouton, e.pad);
    EXPECT_EQ(menu->lblConfigureJoypad->text(), e.texte);
    EXPECT_EQ(f->configJoypad, e.configJoypad);
    EXPECT_FALSE(menu->layPlay->visible()) << "no press reaches the highlighted Play";
  }
  EXPECT_FALSE(menu->layConfigureJoypad->visible());
  EXPECT_EQ(menu->btnAction, "0");
  EXPECT_EQ(menu->btnJump, "12");
  EXPECT_EQ(menu->btnPause, "7");
  // Each assignment is stored both on the menu and as the window's roles.
  EXPECT_EQ(f->bAction, "0");
  EXPECT_EQ(f->bSaut, "12");
  EXPECT_EQ(f->bPause, "7");

  presser(0);  // the dialog closed: the action button presses Play again
  EXPECT_TRUE(menu->layPlay->visible());
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(Events, WithoutAPadTheDialogSaysSoAndTheControlsGoBackToTheKeyboard) {
  allerAuMenu();
  TGameMenu* menu = f->frmGameMenu;
  // Index 1 picks the gamepad, which shows the assign button. With no pad added, clicking it shows
  // a message and switches everything back to the keyboard.
  menu->cbTypeControl->setItemIndex(1);
  ASSERT_TRUE(menu->btnJoypadTouches->visible());
  menu->btnJoypadTouches->click();
  EXPECT_EQ(host.messages(), (std::vector<std::string>{"No gamepad detected"}));
  EXPECT_EQ(menu->cbTypeControl->itemIndex(), 0);
  EXPECT_TRUE(menu->gbRedefineKeys->visible());
  EXPECT_FALSE(menu->btnJoypadTouches->visible());
  EXPECT_FALSE(menu->layConfigureJoypad->visible());
  EXPECT_EQ(f->configJoypad, -1);
}

TEST_F(Events, TheFirstPadKeepsTheDirectionPadAndALossShowsOneMessage) {
  f->activeStage = TStage::jeu;
  f->useJoypad = true;
  f->bAction = "0";
  app->gamepadAdded(3);
  app->gamepadAdded(5);
  // The first pad added is the one followed, and a later pad does not replace it.
  EXPECT_EQ(f->Gamepad->id, 3);

  croix(90, 5);  // the second pad's direction pad moves nothing
  EXPECT_FALSE(f->toucheDroite);
  appuyer(0, 5);  // its buttons work
  EXPECT_TRUE(f->toucheAction);

  app->gamepadRemoved(5);  // the pad followed is still there and keeps working
  EXPECT_TRUE(host.messages().empty());
  EXPECT_EQ(f->Gamepad->id, 3);
  EXPECT_TRUE(f->useJoypad);

  f->enPause = true;  // lost while paused
  app->gamepadRemoved(3);
  // Losing the followed pad shows one message naming its id, turns the gamepad off and sets the
  // followed id to -1.
  EXPECT_EQ(host.messages(), (std::vector<std::string>{"Lost Gamepad 3"}));
  EXPECT_FALSE(f->useJoypad);
  EXPECT_EQ(f->Gamepad->id, -1);

  app->gamepadAdded(5);  // a pad coming back is followed again
  EXPECT_EQ(f->Gamepad->id, 5);
}

// Button lines of the configuration that hold no button number: those roles do nothing.
TEST_F(Events, ConfiguredButtonsThatAreNoButtonNumberDoNothing) {
  // "13" and "-1" are numbers but match none of the buttons 0 to 12 pressed below, while "abc" and
  // "" are not numbers. Showing the menu reads the written file, so each role holds the text
  // exactly as written.
  for (const char* valeur : {"abc", "13", "-1", ""}) {
    SCOPED_TRACE(valeur);
    const std::string v = valeur;
    HomeFolder::write(home.tarvik("config/config.dat"),
                      "difficulty=1\nlife=3\nopacity=0.4\nup=38\ndown=40\nleft=37\nright=39\n"
                      "jump=32\naction=65\nuseJoypad=1\nbtnJump=" +
                          v + "\nbtnAction=" + v + "\nbtnPause=" + v +
                          "\nmusics=1\nsounds=1\nfullscreen=800x600\nshowFPS=0\n");
    f->afficherStage(TStage::menu);
    EXPECT_EQ(f->bAction, v);
    EXPECT_EQ(f->bSaut, v);
    EXPECT_EQ(f->bPause, v);
    f->activeStage = TStage::jeu;
    // Each button is first pressed and released, then pressed and held. The held press leaves any
    // flag it might set in place for the checks.
    for (int bouton = 0; bouton <= 12; ++bouton) presser(bouton);
    for (int bouton = 0; bouton <= 12; ++bouton) appuyer(bouton);
    EXPECT_FALSE(f->toucheAction);
    EXPECT_FALSE(f->toucheSauter);
    EXPECT_FALSE(f->enPause);
    EXPECT_EQ(f->activeStage, TStage::jeu);
  }
}

}  // namespace
