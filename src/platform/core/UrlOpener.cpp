/*
 * Opens http and https addresses by starting the system opener with the address as its only
 * argument. openUrl checks the scheme, builds the argument list and hands it to the spawner that
 * setSpawner installed, or to posix_spawnp and waitpid when none is set. The spawner lives in a
 * function-local static that both functions share.
 */
#include "platform/core/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/core/Rtl.h"

extern char** environ;

namespace platform {
namespace {

void spawnAndWait(const std::vector<std::string>& argv) {
  std::vector<char*> arguments;
  for (const auto& argument : argv) {
    // The pointers come from `argv`, which outlives the spawned call, so they stay valid for it.
    arguments.push_back(const_cast<char*>(argument.c_str()));
  }
  // posix_spawnp needs the argument list to end with a null pointer.
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    return;  // no opener on this system: nothing to open with
  }
  int status = 0;
  // Retries while a signal interrupts the wait; the child's exit status is ignored.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

Spawner& injectedSpawner() {
  static Spawner spawner;
  return spawner;
}

}  // namespace

std::string systemUrlOpener() {
#if defined(__APPLE__)
  return "open";
#else
  return "xdg-open";
#endif
}

bool openUrl(const std::string& url) {
  if (!startsText("https://", url) && !startsText("http://", url)) {
    return false;
  }
  const std::vector<std::string> argv = {systemUrlOpener(), url};
  const Spawner& spawner = injectedSpawner();
  if (spawner) {
    spawner(argv);
  } else {
    spawnAndWait(argv);
  }
  return true;
}

void setSpawner(Spawner spawner) {
  injectedSpawner() = std::move(spawner);
}

}  // namespace platform
