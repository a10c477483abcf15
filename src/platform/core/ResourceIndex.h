// The table of embedded resources, as the build's packer writes it (generated code includes
// this header and defines `tarvik_resource_index`). The entries are sorted by name; names are ASCII
// lower case.
#pragma once

#include <cstddef>

extern "C" {

struct TarvikEmbeddedResource {
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

struct TarvikResourceIndex {
  const TarvikEmbeddedResource* entries;
  std::size_t count;
};
}
