// Opens a web address with the system's standard opener (xdg-open), which receives the address
// as one argument: no shell is involved, so nothing in the address is interpreted.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts a program with exactly these arguments (argv[0] is the program) and waits for it.
using Spawner = std::function<void(const std::vector<std::string>& argv)>;

// The system's opener program.
std::string systemUrlOpener();

// Hands an http:// or https:// address to the opener, waits for it and ignores its status.
// Returns false, starting nothing, for any other address.
bool openUrl(const std::string& url);

// Replaces the way programs are started (tests); nullptr restores posix_spawnp + waitpid.
void setSpawner(Spawner spawner);

}  // namespace platform
