// SDL's game-controller back end end to end without a device: virtual joysticks attached to
// SDL come and go, press buttons, pull triggers and hold the direction pad; their SDL events go
// through the back end to the main window's handlers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "frontend/GamepadFixture.h"
#include "platform/host/sdl/SdlGamepad.h"

namespace {

// A virtual pad with every standard button and axis, in SDL's standard order.
class PadVirtuel {
 public:
  PadVirtuel() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Tarvik test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index >= 0) joystick_ = SDL_JoystickOpen(index);
    if (joystick_ != nullptr) id_ = SDL_JoystickInstanceID(joystick_);
  }
  ~PadVirtuel() { debrancher(); }
  PadVirtuel(const PadVirtuel&) = delete;
  PadVirtuel& operator=(const PadVirtuel&) = delete;

  bool ok() const { return joystick_ != nullptr; }
  int id() const { return id_; }  // the instance id by which SDL names the pad
  void bouton(SDL_GameControllerButton b, bool appui) {
    SDL_JoystickSetVirtualButton(joystick_, b, appui ? 1 : 0);
  }
  void axe(SDL_GameControllerAxis a, Sint16 valeur) {
    SDL_JoystickSetVirtualAxis(joystick_, a, valeur);
  }
  void debrancher() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
  int id_ = -1;
};

class SdlPads : public GamepadTest {
 protected:
  void SetUp() override {
    GamepadTest::SetUp();
    f->activeStage = TStage::jeu;
    f->niveauBonus = false;
  }
  // Delivers every SDL event waiting, as the window's event pump does.
  void pomper() {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) manettes.handleEvent(event, *app);
  }

  platform::sdl::SdlGamepads manettes;
};

TEST_F(SdlPads, ButtonsTriggersDirectionPadAndPadsComingAndGoingReachTheHandlers) {
  PadVirtuel premier;
  ASSERT_TRUE(premier.ok()) << SDL_GetError();
  pomper();
  ASSERT_EQ(f->Gamepad->id, premier.id()) << "the new pad is followed";

  // Each SDL button reaches the action handler as its button number.
  const std::pair<SDL_GameControllerButton, const char*> boutons[] = {
      {SDL_CONTROLLER_BUTTON_A, "0"},
      {SDL_CONTROLLER_BUTTON_B, "1"},
      {SDL_CONTROLLER_BUTTON_X, "2"},
      {SDL_CONTROLLER_BUTTON_Y, "3"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "4"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "5"},
      {SDL_CONTROLLER_BUTTON_BACK, "6"},
      {SDL_CONTROLLER_BUTTON_START, "7"},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, "8"},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "9"},
      {SDL_CONTROLLER_BUTTON_GUIDE, "10"},
  };
  for (const auto& [bouton, texte] : boutons) {
    SCOPED_TRACE(texte);
    f->bAction = texte;
    premier.bouton(bouton, true);
    pomper();
    EXPECT_TRUE(f->toucheAction);
    // SDL holds back the release of a guide button let go within 250 ms of its press.
    if (bouton == SDL_CONTROLLER_BUTTON_GUIDE) SDL_Delay(300);
    premier.bouton(bouton, false);
    pomper();
    EXPECT_FALSE(f->toucheAction);
  }
  f->bSaut = "11";
  premier.axe(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  pomper();
  EXPECT_TRUE(f->toucheSauter);
  // A virtual trigger spans the whole axis: at rest it is at the axis's minimum.
  premier.axe(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  pomper();
  EXPECT_FALSE(f->toucheSauter);

  // The direction pad: right, then up and right (one word out of a bonus stage), then centred.
  premier.bouton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  pomper();
  EXPECT_EQ(f->directionJoypad, "droite");
  EXPECT_TRUE(f->toucheDroite);
  f->niveauBonus = true;
  premier.bouton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  pomper();
  EXPECT_EQ(f->directionJoypad, "hautDroite");
  f->niveauBonus = false;
  premier.bouton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  premier.bouton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  pomper();
  EXPECT_EQ(f->directionJoypad, "");
  EXPECT_FALSE(f->toucheDroite);

  // A second pad: its buttons work, its direction pad moves nothing.
  {
    PadVirtuel second;
    ASSERT_TRUE(second.ok()) << SDL_GetError();
    pomper();
    EXPECT_EQ(f->Gamepad->id, premier.id());
    second.bouton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    f->bAction = "1";
    second.bouton(SDL_CONTROLLER_BUTTON_B, true);
    pomper();
    EXPECT_FALSE(f->toucheGauche);
    EXPECT_TRUE(f->toucheAction);
  }
  pomper();
  EXPECT_TRUE(host.messages().empty()) << "the pad followed is still there";

  f->useJoypad = true;
  premier.debrancher();
  pomper();
  EXPECT_EQ(host.messages(),
            (std::vector<std::string>{"Lost Gamepad " + std::to_string(premier.id())}));
  EXPECT_EQ(f->Gamepad->id, -1);
  EXPECT_FALSE(f->useJoypad);
}

}  // namespace
