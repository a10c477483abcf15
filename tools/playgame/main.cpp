// playgame: a development tool, not part of the game. Starts the game's real start-up (intro,
// then menu) and runs scripted steps through it, headless or in a window.
//
//   playgame [--headless] [--script STEPS | --script-file FILE] [--snapshot-dir DIR]
//
// STEPS are separated by ";" (or one per line in FILE): wait:MS, click:SCREEN.NAME, key:NAME,
// type:TEXT, keys:SCRIPT, snap:NAME, expect:TEXT, pad-add:ID, pad-remove:ID, pad:BUTTON,
// pad-down:BUTTON, pad-up:BUTTON, dpad:ANGLE. snap writes DIR/NAME.png. Every message box
// is printed; one that no expect step announced makes the run fail (exit status 1), and so does
// an expected box that never came. In a window the message boxes are the player's to close.
#include "Main.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlGamepad.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/scene/Application.h"
#include "playgame/GameScript.h"

namespace {

struct Options {
  bool headless = false;
  std::string script;
  std::string snapshotDir = ".";
};

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--script" && hasValue) {
      o.script = argv[++i];
    } else if (arg == "--script-file" && hasValue) {
      if (!readFile(argv[++i], o.script)) {
        std::fprintf(stderr, "playgame: cannot read %s\n", argv[i]);
        return false;
      }
    } else if (arg == "--snapshot-dir" && hasValue) {
      o.snapshotDir = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

int runHeadless(const Options& o, const std::vector<playgame::Step>& steps) {
  platform::HeadlessHost host;
  platform::Application app(host);
  auto window = std::make_unique<TfMain>();
  app.show(*window);
  playgame::Driver driver{[&](double ms) { host.advance(app, ms); },
                          [&]() -> const std::vector<std::string>& { return host.messages(); }};
  playgame::ScriptRunner runner(app, *window, driver, o.snapshotDir);
  const bool ok = runner.run(steps);
  if (!app.closed()) app.close();
  return ok ? 0 : 1;
}

int runWindow(const Options& o, const std::vector<playgame::Step>& steps) {
  platform::sdl::SdlHost host;
  if (!host.ok()) {
    std::fprintf(stderr, "playgame: no window: %s\n", host.error().c_str());
    return 1;
  }
  platform::sdl::SdlAudio audio;
  host.setAudio(audio);
  platform::sdl::SdlGamepads pads;
  pads.attachTo(host);
  platform::Application app(host);
  auto window = std::make_unique<TfMain>();
  app.show(*window);
  host.showWindow();
  const std::vector<std::string> none;
  playgame::Driver driver{[&](double ms) {
                            const double end = platform::clock().monotonicMs() + ms;
                            while (platform::clock().monotonicMs() < end && host.runTurn(app, 10)) {
                            }
                          },
                          [&]() -> const std::vector<std::string>& { return none; }};
  playgame::ScriptRunner runner(app, *window, driver, o.snapshotDir);
  const bool ok = runner.run(steps);
  if (ok) host.run(app);
  if (!app.closed()) app.close();
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: playgame [--headless] [--script STEPS | --script-file FILE] "
                 "[--snapshot-dir DIR]\n");
    return 2;
  }
  std::vector<playgame::Step> steps;
  try {
    steps = playgame::parseSteps(options.script);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playgame: %s\n", e.what());
    return 2;
  }
  if (!platform::createFolders(options.snapshotDir)) {
    std::fprintf(stderr, "playgame: cannot create %s\n", options.snapshotDir.c_str());
    return 1;
  }
  return options.headless ? runHeadless(options, steps) : runWindow(options, steps);
}
