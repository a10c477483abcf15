// The main window shown over a headless host, with the click sound's file present, for the
// gamepad suites: pads come and go, buttons and the direction pad arrive through the
// application as the window's event pump delivers them.
#pragma once

#include <string>
#include <vector>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "play/sons_fixture.h"
#include "support/GameFixture.h"

class GamepadTest : public GameTest {
 protected:
  using TStage = TfMain::TStage;
  static constexpr double kFinIntroMs = 11500;

  void SetUp() override {
    for (const char* son : {"click1", "Drumming-Sticks", "Intro_Theme"}) sons.poserFichier(son);
    creerFenetre(true);
    f = fenetre.get();
    app->show(*f);
  }
  // The pads a test connected go with it: the model keeps them for the whole process.
  void TearDown() override {
    const std::vector<int> restants = platform::Gamepad::connectedIds();
    for (int id : restants) platform::Gamepad::setConnected(id, false);
    GameTest::TearDown();
  }

  void avancer(double ms) { host.advance(*app, ms); }
  void allerAuMenu() { avancer(kFinIntroMs + 100); }
  void appuyer(int bouton, int pad = 0) {
    app->gamepadButton(pad, static_cast<platform::JoystickButton>(bouton), true);
  }
  void relacher(int bouton, int pad = 0) {
    app->gamepadButton(pad, static_cast<platform::JoystickButton>(bouton), false);
  }
  void presser(int bouton, int pad = 0) {
    appuyer(bouton, pad);
    relacher(bouton, pad);
  }
  void croix(std::uint16_t angle, int pad = 0) { app->gamepadDirection(pad, angle); }
  bool joue(const platform::MediaPlayer* p) const {
    return p->state() == platform::MediaState::Playing;
  }
  // The name of the control that holds a highlight.
  static std::string porteur(const platform::GlowEffect* surbrillance) {
    return surbrillance->parent() == nullptr ? "" : surbrillance->parent()->name();
  }

  HomeFolder home;
  DossierSons sons;
  TfMain* f = nullptr;
};
