// Tarvik: the game's entry point. The main window is created, shown on the intro and run until
// it closes; the command line changes nothing.
#include "Main.h"

#include <cstdio>
#include <memory>

#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlGamepad.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/scene/Application.h"

int main(int /*argc*/, char** /*argv*/) {
  platform::sdl::SdlHost host;
  if (!host.ok()) {
    std::fprintf(stderr, "tarvik: cannot open the game's window: %s\n", host.error().c_str());
    return 1;
  }
  platform::sdl::SdlAudio audio;
  host.setAudio(audio);
  platform::sdl::SdlGamepads manettes;
  manettes.attachTo(host);
  platform::Application app(host);
  auto fenetre = std::make_unique<TfMain>();
  app.show(*fenetre);
  host.run(app);
  if (!app.closed()) app.close();
  return 0;
}
