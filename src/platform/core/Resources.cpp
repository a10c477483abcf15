/*
 * Finds named byte resources in two places: a run-time registry, consulted first, and the table
 * linked into the executable, searched by binary search. Both lookups lower-case the name first,
 * so the table's lower-case names match any spelling. The returned spans point into the registry's
 * vectors or the linked data without copying; a registered span lasts until that name is
 * registered again or the registry is cleared.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/core/Errors.h"
#include "platform/core/ResourceIndex.h"
#include "platform/core/Rtl.h"

// Defined by the generated index when the program links the embedded resources; a weak
// reference, so a program without them links and sees an empty table.
extern "C" const TarvikResourceIndex tarvik_resource_index __attribute__((weak));

namespace platform {
namespace {

std::map<std::string, std::vector<std::uint8_t>, std::less<>>& registry() {
  static std::map<std::string, std::vector<std::uint8_t>, std::less<>> resources;
  return resources;
}

std::span<const TarvikEmbeddedResource> embeddedTable() {
  // When the weak reference is unresolved, the symbol's address is null and the table is treated
  // as empty.
  if (&tarvik_resource_index == nullptr || tarvik_resource_index.entries == nullptr) {
    return {};
  }
  return {tarvik_resource_index.entries, tarvik_resource_index.count};
}

const TarvikEmbeddedResource* findEmbedded(std::string_view lowerName) {
  const auto table = embeddedTable();
  // lower_bound needs the entries sorted by name in byte order; the equality test after it refuses
  // an entry that merely sorts at the key's place.
  const auto found =
      std::lower_bound(table.begin(), table.end(), lowerName,
                       [](const TarvikEmbeddedResource& entry, std::string_view key) {
                         return std::string_view(entry.name) < key;
                       });
  if (found == table.end() || std::string_view(found->name) != lowerName) {
    return nullptr;
  }
  return &*found;
}

bool tryFind(std::string_view name, std::span<const std::uint8_t>& bytes) {
  const std::string lowerName = lowerCase(name);
  const auto& resources = registry();
  if (const auto registered = resources.find(lowerName); registered != resources.end()) {
    bytes = registered->second;
    return true;
  }
  if (const TarvikEmbeddedResource* embedded = findEmbedded(lowerName)) {
    bytes = {embedded->data, embedded->size};
    return true;
  }
  return false;
}

}  // namespace

std::span<const std::uint8_t> openResource(std::string_view name) {
  std::span<const std::uint8_t> bytes;
  if (!tryFind(name, bytes)) {
    throw ResourceNotFound(std::string(name));
  }
  return bytes;
}

bool resourceExists(std::string_view name) {
  std::span<const std::uint8_t> bytes;
  return tryFind(name, bytes);
}

std::string readResourceText(std::string_view name) {
  const auto bytes = openResource(name);
  const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The byte-order mark is removed before sanitizing, then lines are split and rejoined:
  // "a\r\nb\r\n" becomes "a\nb", with no final line feed.
  return join(splitLines(sanitizeUtf8(skipUtf8Bom(raw))), "\n");
}

std::vector<std::string> resourceNames() {
  std::vector<std::string> names;
  for (const auto& entry : embeddedTable()) {
    names.emplace_back(entry.name);
  }
  for (const auto& [name, bytes] : registry()) {
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  // A name both registered and embedded appears once: sorting puts its two copies side by side for
  // unique.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void registerResource(std::string_view name, std::vector<std::uint8_t> bytes) {
  registry().insert_or_assign(lowerCase(name), std::move(bytes));
}

void registerResource(std::string_view name, std::string_view text) {
  registerResource(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void clearRegisteredResources() {
  registry().clear();
}

}  // namespace platform
