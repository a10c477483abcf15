// Embedded data resources: files packed into the executable at build time, found by name.
// Names are compared after lower-casing their ASCII letters.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of a resource; throws ResourceNotFound naming `name` when there is none.
std::span<const std::uint8_t> openResource(std::string_view name);
bool resourceExists(std::string_view name);
// The text of a resource read as lines (any line-break convention, a UTF-8 byte-order mark
// skipped, invalid UTF-8 replaced) joined with line feeds.
std::string readResourceText(std::string_view name);
// Every resource name, sorted, embedded and registered alike.
std::vector<std::string> resourceNames();

// Resources added at run time (tests); they hide an embedded resource of the same name.
void registerResource(std::string_view name, std::vector<std::uint8_t> bytes);
void registerResource(std::string_view name, std::string_view text);
void clearRegisteredResources();

}  // namespace platform
