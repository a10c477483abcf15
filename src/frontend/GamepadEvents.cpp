// The gamepads in the game's words: a button becomes the decimal text of its ordinal, the
// direction pad a direction word, and both are routed by the active stage. The options panel's
// dialog assigns the action, jump and pause buttons with the next three presses. Every event
// arrives on the main thread through the application's event pump.
#include "Main.h"
#include "platform/core/Rtl.h"
#include "platform/scene/MessageBox.h"

using platform::Object;

namespace {

constexpr const char* kPasDeManette = "No gamepad detected";
constexpr const char* kManettePerdue = "Lost Gamepad ";
constexpr const char* kEtapeAction = "1/3\nPress a button for\nAction/Attack";
constexpr const char* kEtapeSaut = "2/3\nPress a button for\nJump";
constexpr const char* kEtapePause = "3/3\nPress a button for\nPause";

std::string texteBouton(platform::JoystickButton bouton) {
  return platform::intToStr(static_cast<int>(bouton));
}

// The action button presses rectangles, images and buttons; other holders (the name field,
// the save list, the menu block) take no press.
void cliquerSiBouton(Object* porteur) {
  auto* controle = dynamic_cast<platform::Control*>(porteur);
  if (controle == nullptr) return;
  if (dynamic_cast<platform::Rectangle*>(controle) != nullptr ||
      dynamic_cast<platform::Image*>(controle) != nullptr ||
      dynamic_cast<platform::Button*>(controle) != nullptr) {
    controle->click();
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pads coming and going

// The first pad connected keeps the direction pad; later pads only add their buttons.
void TfMain::GamepadManagerNewGamepadDetected(int GamepadID) {
  if (!Gamepad->isConnected() || Gamepad->id < 0) Gamepad->id = GamepadID;
}

// The loss of a pad other than the one followed leaves that one working and says nothing.
void TfMain::GamepadManagerGamepadLost(int GamepadID) {
  if (GamepadID != Gamepad->id) return;
  GamepadLost(GamepadID);
}

void TfMain::GamepadLost(int /*GamepadID*/) {
  platform::showMessage(kManettePerdue + platform::intToStr(Gamepad->id));
  useJoypad = false;
  Gamepad->id = -1;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TfMain::GamepadManagerButtonDown(int /*GamepadID*/, platform::JoystickButton Button) {
  const std::string texte = texteBouton(Button);
  switch (configJoypad) {
    case 0:
      frmGameMenu->btnAction = texte;
      bAction = texte;
      frmGameMenu->lblConfigureJoypad->setText(kEtapeSaut);
      configJoypad = 1;
      break;
    case 1:
      frmGameMenu->btnJump = texte;
      bSaut = texte;
      frmGameMenu->lblConfigureJoypad->setText(kEtapePause);
      configJoypad = 2;
      break;
    case 2:
      frmGameMenu->btnPause = texte;
      bPause = texte;
      frmGameMenu->layConfigureJoypad->setVisible(false);
      configJoypad = -1;
      break;
    default:
      gererBoutonJoypad(texte);
      break;
  }
}

void TfMain::GamepadManagerButtonUp(int /*GamepadID*/, platform::JoystickButton Button) {
  if (configJoypad != -1) return;
  const std::string texte = texteBouton(Button);
  if (texte == bAction) toucheAction = false;
  if (texte == bSaut) toucheSauter = false;
}

// The three roles are compared independently: one button given two roles does both.
void TfMain::gererBoutonJoypad(const std::string& bouton) {
  if (bouton == bAction) {
    switch (activeStage) {
      case TStage::menu:
        cliquerSiBouton(frmGameMenu->glowEffectJoypad->parent());
        break;
      case TStage::map:
        cliquerSiBouton(frmMap->glowEffectJoypad->parent());
        break;
      case TStage::jeu:
        if (rectangleBonusFin->visible()) {
          btnFinBonusClick(btnFinBonus);
        } else if (layGameOver->visible()) {
          btnBackToMenuClick(btnBackToMenu);
        } else if (!enPause) {
          toucheAction = true;
        } else if (auto* icone = dynamic_cast<platform::Image*>(glowEffectJoypad->parent())) {
          icone->click();
        }
        break;
      case TStage::history:
        cliquerSiBouton(frmGameHistory->glowEffectJoypad->parent());
        break;
      case TStage::howToPlay:
        cliquerSiBouton(frmGameHowToPlay->glowEffectJoypad->parent());
        break;
      default:
        break;
    }
  }
  if (activeStage != TStage::jeu) return;
  if (bouton == bSaut) toucheSauter = true;
  if (bouton == bPause) basculerPause(true);
}

// ---------------------------------------------------------------------------------------------
// Direction pad

std::string TfMain::motDirectionJoypad(std::uint16_t angle, bool bonus,
                                       const std::string& precedente) {
  struct Pas {
    std::uint16_t angle;
    const char* bonus;
    const char* ailleurs;
  };
  static constexpr Pas kPas[] = {
      {0, "haut", "haut"},
      {45, "hautDroite", "droite"},
      {90, "droite", "droite"},
      {135, "basDroite", "droite"},
      {180, "bas", "bas"},
      {225, "basGauche", "gauche"},
      {270, "gauche", "gauche"},
      {315, "hautGauche", "gauche"},
      {platform::kDirectionPadCentred, "", ""},
  };
  for (const Pas& pas : kPas) {
    if (pas.angle == angle) return bonus ? pas.bonus : pas.ailleurs;
  }
  return precedente;
}

void TfMain::GamepadDirectionPadChange(int /*GamepadID*/, std::uint16_t Value) {
  directionJoypad = motDirectionJoypad(Value, niveauBonus, directionJoypad);
  gererDirectionJoypad(directionJoypad);
}

void TfMain::gererDirectionJoypad(const std::string& direction) {
  switch (activeStage) {
    case TStage::menu:
      naviguerMenu(direction);
      break;
    case TStage::map:
      naviguerCarte(direction);
      break;
    case TStage::jeu:
      gererDirectionJeu(direction);
      break;
    case TStage::history:
      afficherSelectionHistory(direction);
      break;
    case TStage::howToPlay:
      afficherSelectionHowToPlay(direction);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Button assignment

void TfMain::frmGameMenubtnJoypadTouchesClick(Object* /*Sender*/) {
  if (Gamepad->id == -1) {
    platform::showMessage(kPasDeManette);
    frmGameMenu->cbTypeControl->setItemIndex(0);
    return;
  }
  frmGameMenu->lblConfigureJoypad->setText(kEtapeAction);
  frmGameMenu->layConfigureJoypad->setVisible(true);
  configJoypad = 0;
}
