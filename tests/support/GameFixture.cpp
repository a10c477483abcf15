/*
 * Resets the window before its application, then clears every registered resource; creation builds
 * the application first when asked.
 */
#include "support/GameFixture.h"

#include "platform/core/Resources.h"

void GameTest::TearDown() {
  fenetre.reset();
  app.reset();
  platform::clearRegisteredResources();
}

void GameTest::creerFenetre(bool avecApplication) {
  if (avecApplication) app = std::make_unique<platform::Application>(host);
  fenetre = std::make_unique<TfMain>();
}
