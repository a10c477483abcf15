// The village's rooms as the player sees them: at every window size from 800 x 600 to
// 1920 x 1080 each room fills the play area: no black bands above or below it, the head-up
// display at the window's top. (That each house opens on its own picture, in its owner's
// colours, the opening screens' check tells.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"

namespace rooms_test {
namespace {

const char* const kRooms[] = {"maison1", "maison2", "maison3",    "maison4",
                              "maison5", "taverne", "villageboss"};

TEST(Rooms, EveryRoomFillsThePlayAreaAtEveryWindowSize) {
  const std::pair<int, int> windows[] = {{800, 600}, {1000, 576}, {1280, 720}, {1920, 1080}};
  for (const char* room : kRooms)
    for (const auto& [width, height] : windows) {
      SCOPED_TRACE(std::string(room) + " at " + std::to_string(width) + " x " +
                   std::to_string(height));
      platform::HeadlessHost host;
      platform::Application app(host);
      auto window = std::make_unique<TfMain>();
      app.show(*window);
      app.resize(width, height);
      window->layZoneJeu->setVisible(true);
      window->initialiserFrame();
      window->nomNiveau = room;
      window->changerNiveau(room, -1, -1, 1);
      EXPECT_EQ(window->layZoneJeu->align(), platform::Align::Client);
      EXPECT_FLOAT_EQ(window->layZoneJeu->y(), 0);
      EXPECT_GE(window->layNiveau->height() * window->SCALE, float(height) - 1);
    }
}

}  // namespace
}  // namespace rooms_test
