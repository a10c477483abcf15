// The operating system's name and version, as shown to the player.
#pragma once

#include <string>

namespace platform {

// "Windows", "Mac OS", "Android", "Linux", or "" for any other system.
std::string osName();
// "<name> (Version <major>.<minor>.<build>)", e.g. "Linux (Version 6.1.0)".
std::string osDescription();

}  // namespace platform
