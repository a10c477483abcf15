// The main window's handlers of the menu's buttons and panels, and the pause menu's option
// icons.
#include "Main.h"
#include "platform/core/Errors.h"
#include "platform/scene/MessageBox.h"

using platform::Object;

namespace {

// Shown by frmGameMenubtnOkOptionsClick when saving the options throws a platform::Exception.
constexpr const char* kOptionsNonEnregistrees =
    "The options could not be saved; they apply until the game is closed.";

}  // namespace

// The configuration is reloaded before the Play panel appears; when its entrance animation ends,
// frmGameMenuaniLayPlayFinish resets the menu selection to 10.
void TfMain::frmGameMenubtnPlayClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  frmGameMenu->LoadConfig();
  frmGameMenu->layPlay->setVisible(true);
  frmGameMenu->aniLayPlay->start();
}

// The name panel opens with an empty field that holds the focus, and the New game glow is switched
// off; the selection is reset to 10 at once rather than at the end of an animation.
void TfMain::frmGameMenubtnNewGameClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  frmGameMenu->glowNewGame->enabled = false;
  frmGameMenu->layPseudo->setVisible(true);
  frmGameMenu->ePseudo->setText("");
  setFocused(frmGameMenu->ePseudo);
  initialiserSelectionMenu(10);
}

void TfMain::frmGameMenubtnCancelPseudoClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  frmGameMenu->layPseudo->setVisible(false);
  initialiserSelectionMenu(10);
}

void TfMain::frmGameMenubtnAnnulerClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  frmGameMenu->layLoad->setVisible(false);
  initialiserSelectionMenu(10);
}

void TfMain::frmGameMenubtnQuitPlayClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  // Play and Credits are closed through TGameMenu::fermerPanneau, while the name and load panels
  // are simply hidden.
  TGameMenu::fermerPanneau(frmGameMenu->layPlay);
  initialiserSelectionMenu(10);
}

void TfMain::frmGameMenubtnCreditClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  frmGameMenu->layCredits->setVisible(true);
  frmGameMenu->aniLayCredits->start();
}

void TfMain::frmGameMenubtnOkCreditsClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  TGameMenu::fermerPanneau(frmGameMenu->layCredits);
  initialiserSelectionMenu(20);
}

void TfMain::frmGameMenubtnOkHallOfFameClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  TGameMenu::fermerPanneau(frmGameMenu->layHallOfFame);
  initialiserSelectionMenu(21);
}

// The difficulty and lives labels are refreshed first, and the options panel is made fully
// transparent before it is shown, so aniLayOptions starts from opacity 0.
void TfMain::frmGameMenubtnOptionsClick(Object* /*Sender*/) {
  frmGameMenu->jouerClic();
  frmGameMenu->majDifficulteLibelle();
  frmGameMenu->lblVieValeur->setText(std::to_string(frmGameMenu->nbVie));
  frmGameMenu->layConfigTouche->setVisible(true);
  frmGameMenu->layOptions->setOpacity(0);
  frmGameMenu->layOptions->setVisible(true);
  frmGameMenu->aniLayOptions->start();
}

// Only a platform::Exception is caught; after the message, the lines below still run, so the
// control type, menu selection and resolution follow the chosen options whether or not they were
// saved.
void TfMain::frmGameMenubtnOkOptionsClick(Object* Sender) {
  try {
    frmGameMenu->btnOkOptionsClick(Sender);
  } catch (const platform::Exception&) {
    // The chosen options still apply for this run; the old file stays as it was.
    platform::showMessage(kOptionsNonEnregistrees);
  }
  // Item 1 of the control type list selects the gamepad; any other index turns it off.
  useJoypad = frmGameMenu->cbTypeControl->itemIndex() == 1;
  initialiserSelectionMenu(22);
  appliquerResolution();
}

void TfMain::frmGameMenuaniApparitionMenuFinish(Object* /*Sender*/) {
  initialiserSelectionMenu(10);
}

void TfMain::frmGameMenuaniLayPlayFinish(Object* /*Sender*/) {
  initialiserSelectionMenu(10);
}

void TfMain::frmGameMenuaniLayCreditsFinish(Object* /*Sender*/) {
  initialiserSelectionMenu(40);
}

void TfMain::frmGameMenuaniLayHallOfFameFinish(Object* /*Sender*/) {
  initialiserSelectionMenu(50);
}

void TfMain::frmGameMenuaniLayOptionsFinish(Object* /*Sender*/) {
  initialiserSelectionMenu(60);
}

// ---------------------------------------------------------------------------------------------
// The pause menu's option icons: a grey fill marks an option that is off.

void TfMain::imgMusicsClick(Object* /*Sender*/) {
  // The flag and its grey fill are each flipped from their own current value.
  musiques = !musiques;
  FillRGBEffectMusics->enabled = !FillRGBEffectMusics->enabled;
}

void TfMain::imgSoundClick(Object* /*Sender*/) {
  sons = !sons;
  FillRGBEffectSounds->enabled = !FillRGBEffectSounds->enabled;
}

void TfMain::imgJoypadClick(Object* /*Sender*/) {
  // Unlike music and sound, the fill is set from the new flag: it is grey exactly when the gamepad
  // is off.
  useJoypad = !useJoypad;
  FillRGBEffectJoypad->enabled = !useJoypad;
}

void TfMain::imgFPSClick(Object* /*Sender*/) {
  frmGameMenu->showFPS = !frmGameMenu->showFPS;
  // frmGameMenu->showFPS is the value toggled; the window's copy, the FPS timer and its label are
  // all set from it.
  showFPS = frmGameMenu->showFPS;  // the copy play reads
  FillRGBEffectFPS->enabled = !frmGameMenu->showFPS;
  tFPS->setEnabled(frmGameMenu->showFPS);
  lblFPS->setVisible(frmGameMenu->showFPS);
}
