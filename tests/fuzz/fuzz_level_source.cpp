// Fuzzes the level compiler: the input is a level source, read with the committed level folder
// as its include folder, compiled and checked as the build does; the scenery the forest's kit
// paints into the planes is there as small pictures. A source that cannot be
// compiled must fail with a message naming the file and line, never crash, hang or blow up.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "levelc/Compiler.h"
#include "levelc/LevelSource.h"
#include "levelc/Pictures.h"
#include "levelc/Validate.h"

namespace {

// Painting a plane costs a few milliseconds a cell under the sanitizers: sources are kept to
// about a thousand cells, so that a run is never mistaken for a hang.
constexpr std::size_t kLargestSource = 1200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLargestSource) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const levelc::LevelSource source =
        levelc::parseLevelSource("fuzz", text, TARVIK_SOURCE_DIR "/assets/levels");
    levelc::PictureFolder pictures("");
    for (const char* scenery : {"arbre1", "rocher"}) pictures.add(scenery, art::Canvas(48, 64));
    const levelc::CompiledLevel compiled = levelc::compileLevel(source, pictures);
    levelcheck::Lookups lookups;
    lookups.picture = [&](const std::string& name) -> std::optional<levelcheck::PictureSize> {
      const art::Canvas* picture = pictures.picture(name);
      if (picture == nullptr) return std::nullopt;
      return levelcheck::PictureSize{picture->width(), picture->height()};
    };
    lookups.level = [](const std::string& name) { return name == "fuzz"; };
    levelcheck::checkLevel(nlohmann::json::parse(compiled.level.dump()), lookups);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
