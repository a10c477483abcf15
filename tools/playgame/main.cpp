// playgame: a development tool, not part of the game. Starts the game's real start-up (intro,
// then menu) and runs scripted steps through it, headless or in a window.
//
//   playgame [--headless] [--script STEPS | --script-file FILE] [--snapshot-dir DIR]
//
// STEPS are separated by ";" (or one per line in FILE): wait:MS, click:SCREEN.NAME, key:NAME,
// type:TEXT, keys:SCRIPT, snap:NAME, expect:TEXT. snap writes DIR/NAME.png. Every message box
// is printed; one that no expect step announced makes the run fail (exit status 1), and so does
// an expected box that never came. In a window the message boxes are the player's to close.
#include "frontend/Main.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "GameScript.h"
#include "KeyScript.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlHost.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Application.h"
#include "platform/scene/UiLoader.h"

namespace {

constexpr double kTickMs = 16;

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

// What a step needs from the host it runs on.
struct Driver {
  std::function<void(double ms)> advance;
  std::function<const std::vector<std::string>&()> messages;
};

// The control SCREEN.NAME: a component of a frame of the main window, or of the window itself.
platform::Control* controlNamed(TfMain& window, const std::string& path) {
  const auto dot = path.find('.');
  if (dot == std::string::npos) return nullptr;
  const std::string screen = path.substr(0, dot);
  platform::Object* scope = screen == "fMain" ? &window : platform::findInScope(window, screen);
  if (scope == nullptr) return nullptr;
  return dynamic_cast<platform::Control*>(platform::findInScope(*scope, path.substr(dot + 1)));
}

class Runner {
 public:
  Runner(platform::Application& app, TfMain& window, Driver driver, const Options& o)
      : app_(app), window_(window), driver_(std::move(driver)), options_(o) {}

  // Runs every step; false at the first step that fails or at an unexpected message box.
  bool run(const std::vector<playgame::Step>& steps) {
    for (const playgame::Step& step : steps) {
      if (!runStep(step)) return false;
      if (!checks_.take(driver_.messages())) return fail("a message box was not expected");
    }
    if (!checks_.pending().empty())
      return fail("an expected message box never came: " + checks_.pending().front());
    return true;
  }

 private:
  bool runStep(const playgame::Step& s) {
    if (s.kind == "wait") driver_.advance(std::strtod(s.value.c_str(), nullptr));
    if (s.kind == "click") return click(s.value);
    if (s.kind == "key") return key(s.value);
    if (s.kind == "type") type(s.value);
    if (s.kind == "keys") return keys(s.value);
    if (s.kind == "snap") return snap(s.value);
    if (s.kind == "expect") checks_.expect(s.value);
    return true;
  }

  bool click(const std::string& path) {
    platform::Control* control = controlNamed(window_, path);
    if (control == nullptr) return fail("no control " + path);
    if (!control->absoluteVisible()) return fail(path + " is not shown");
    const platform::PointF centre =
        control->localToAbsolute({control->width() / 2, control->height() / 2});
    app_.mouseMove(centre.x, centre.y);
    app_.mouseDown(platform::MouseButton::Left, centre.x, centre.y);
    app_.mouseUp(platform::MouseButton::Left, centre.x, centre.y);
    return true;
  }

  bool key(const std::string& name) {
    unsigned short code = 0;
    char32_t keyChar = 0;
    if (!playgame::keyOf(name, code, keyChar)) return fail("unknown key " + name);
    app_.keyDown(code, keyChar, 0);
    app_.keyUp(code, keyChar, 0);
    return true;
  }

  // Typed text reaches the focused control as a keyboard's text input does.
  void type(const std::string& text) { app_.textInput(text); }

  bool keys(const std::string& script) {
    std::vector<playlevel::KeyStep> steps;
    try {
      steps = playlevel::parseKeyScript(script);
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    playlevel::KeyHolder holder(app_);
    for (const playlevel::KeyStep& step : steps) {
      holder.hold(step.keys);
      driver_.advance(kTickMs * step.ticks);
    }
    holder.releaseAll();
    return true;
  }

  bool snap(const std::string& name) {
    const std::string file = platform::joinPath(options_.snapshotDir, name + ".png");
    const int w = static_cast<int>(window_.width()), h = static_cast<int>(window_.height());
    if (!platform::render::snapshot(window_, w, h, file)) return fail("cannot write " + file);
    std::printf("playgame: wrote %s (%d x %d)\n", file.c_str(), w, h);
    return true;
  }

  bool fail(const std::string& why) {
    std::fprintf(stderr, "playgame: %s\n", why.c_str());
    return false;
  }

  platform::Application& app_;
  TfMain& window_;
  Driver driver_;
  const Options& options_;
  playgame::MessageCheck checks_;
};

int runHeadless(const Options& o, const std::vector<playgame::Step>& steps) {
  platform::HeadlessHost host;
  platform::Application app(host);
  auto window = std::make_unique<TfMain>();
  app.show(*window);
  Driver driver{[&](double ms) { host.advance(app, ms); },
                [&]() -> const std::vector<std::string>& { return host.messages(); }};
  Runner runner(app, *window, driver, o);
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
  platform::Application app(host);
  auto window = std::make_unique<TfMain>();
  app.show(*window);
  host.showWindow();
  const std::vector<std::string> none;
  Driver driver{[&](double ms) {
                  const double end = platform::clock().monotonicMs() + ms;
                  while (platform::clock().monotonicMs() < end && host.runTurn(app, 10)) {
                  }
                },
                [&]() -> const std::vector<std::string>& { return none; }};
  Runner runner(app, *window, driver, o);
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
