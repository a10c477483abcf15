// What the game's test suites share: the level builder (pictures and levels registered as
// run-time resources) and the main window over a headless host.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Main.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"
#include "support/LevelBuilder.h"

// The main window over a headless host; the window, its application and every registered
// resource go at the end of the test.
class GameTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Creates the window; with `avecApplication`, first an application to run it (keys, timers,
  // paints once it is shown).
  void creerFenetre(bool avecApplication);

  platform::HeadlessHost host;
  std::unique_ptr<platform::Application> app;
  std::unique_ptr<TfMain> fenetre;
};
