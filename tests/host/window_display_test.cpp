// The window host without a display: it says so in one line instead of opening a window that SDL
// would draw off screen, where the game would run unseen until killed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/host/sdl/SdlHost.h"

using platform::sdl::SdlHost;
using ::testing::StartsWith;

namespace {

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The environment of a start without a usable display, and what makes it so.
struct NoDisplay {
  const char* why;
  std::optional<std::string> display, wayland, driver;
};

}  // namespace

TEST(WindowWithoutDisplay, TheHostSaysSoInOneLineInsteadOfDrawingOffScreen) {
  const NoDisplay cases[] = {
      {"nothing names a display", std::nullopt, std::nullopt, std::nullopt},
      {"empty names", std::string(), std::string(), std::nullopt},
      // SDL finds no server there and falls back on its off-screen driver by itself.
      {"displays that do not answer", std::string(":4711"), std::string("tarvik-none"),
       std::nullopt},
      {"the off-screen driver asked for", std::nullopt, std::nullopt, std::string("offscreen")},
      {"the dummy driver asked for", std::nullopt, std::nullopt, std::string("dummy")},
  };
  for (const NoDisplay& c : cases) {
    SCOPED_TRACE(c.why);
    const ScopedEnv display("DISPLAY", c.display);
    const ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    const ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    const SdlHost host;
    EXPECT_FALSE(host.ok());
    EXPECT_EQ(host.sdlWindow(), nullptr);
    EXPECT_THAT(host.error(), StartsWith("no display: "));
    EXPECT_EQ(host.error().find('\n'), std::string::npos) << "one line";
  }
}
