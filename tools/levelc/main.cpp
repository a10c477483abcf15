// levelc: the level compiler. Reads level sources and writes, for each, the level file the
// game reads and the painted pictures of its planes; every level is checked before anything
// is written, and a fault stops the build with a message naming the level.
//
//   levelc --art ART_DIR --levels OUT_DIR --levelart OUT_DIR SOURCE.lvl...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "artlib/Png.h"
#include "levelc/Compiler.h"
#include "levelc/LevelSource.h"
#include "levelc/Pictures.h"
#include "levelc/Validate.h"

namespace {

// The folders named on the command line and the level sources to compile. `parse` never requires
// `artDir`, so it may stay empty.
struct Options {
  std::string artDir, levelsDir, levelArtDir;
  std::vector<std::string> sources;
};

// Each flag takes the next argument only when there is one, so a flag given last fails as an
// unknown "--" argument would. Any other argument is a source. Success needs both output folders
// and at least one source.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--art" && hasValue)
      o.artDir = argv[++i];
    else if (arg == "--levels" && hasValue)
      o.levelsDir = argv[++i];
    else if (arg == "--levelart" && hasValue)
      o.levelArtDir = argv[++i];
    else if (arg.rfind("--", 0) == 0)
      return false;
    else
      o.sources.push_back(arg);
  }
  return !o.levelsDir.empty() && !o.levelArtDir.empty() && !o.sources.empty();
}

// Every fault of every level, and of every world whose first level is among them.
std::vector<std::string> check(const std::vector<levelc::CompiledLevel>& levels,
                               levelc::PictureFolder& pictures) {
  std::map<std::string, nlohmann::json> byName;
  // Each compiled level is turned into its text and parsed back into the nlohmann::json value the
  // checker takes. Levels are keyed by name, so a later source with the same name replaces an
  // earlier one.
  for (const auto& l : levels) byName[l.name] = nlohmann::json::parse(l.level.dump());
  levelcheck::Lookups lookups;
  // These lookups capture `pictures` and `byName` by reference, so they are only usable while
  // `check` runs.
  lookups.picture = [&](const std::string& name) -> std::optional<levelcheck::PictureSize> {
    const art::Canvas* picture = pictures.picture(name);
    if (picture == nullptr) return std::nullopt;
    return levelcheck::PictureSize{picture->width(), picture->height()};
  };
  // A level counts as existing only when it is among the sources compiled in this run.
  lookups.level = [&](const std::string& name) { return byName.count(name) > 0; };
  // Column tops are worked out again from the picture's alpha on every call; nothing is cached.
  lookups.tops = [&](const std::string& name) -> std::optional<levelcheck::ColumnTops> {
    const art::Canvas* picture = pictures.picture(name);
    if (picture == nullptr) return std::nullopt;
    return levelcheck::columnTops(picture->width(), picture->height(),
                                  [&](int x, int y) { return picture->at(x, y).a; });
  };
  std::vector<std::string> faults;
  // Per-level faults get the level's name as a prefix. World and door faults are added as the
  // checker words them.
  for (const auto& [name, level] : byName) {
    for (const std::string& f : levelcheck::checkLevel(level, lookups))
      faults.push_back(name + ": " + f);
    for (const std::string& f : levelcheck::checkIdleStart(level, lookups))
      faults.push_back(name + ": " + f);
  }
  // A world is checked only when its first level is among this run's sources, so a partial build
  // skips the other worlds.
  for (const std::string& first : levelcheck::worldFirstLevels())
    if (byName.count(first) > 0) {
      for (const std::string& f : levelcheck::checkWorld(first, byName)) faults.push_back(f);
      for (const std::string& f : levelcheck::checkWorldBackPlane(first, byName))
        faults.push_back(f);
    }
  for (const std::string& f : levelcheck::checkDoors(byName)) faults.push_back(f);
  return faults;
}

// Writes the level as JSON indented by two, then its plane pictures as PNG. The stream test after
// writing also catches a file that could not be opened. It stops at the first picture that fails,
// leaving earlier files in place.
bool write(const levelc::CompiledLevel& level, const Options& o) {
  std::ofstream json(std::filesystem::path(o.levelsDir) / (level.name + ".json"));
  json << level.level.dump(2) << "\n";
  if (!json) return false;
  std::string error;
  const std::pair<std::string, const art::Canvas*> pictures[] = {
      {levelc::planePictureName(level.name, 1), &level.plan1},
      {levelc::planePictureName(level.name, 2), &level.plan2},
      {levelc::skirtPictureName(level.name), &level.skirt2}};
  for (const auto& [name, picture] : pictures) {
    // A canvas of width zero is not written, so no PNG appears for it.
    if (picture->width() == 0) continue;
    const auto file = std::filesystem::path(o.levelArtDir) / (name + ".png");
    if (!art::savePng(*picture, file.string(), &error)) {
      std::fprintf(stderr, "levelc: cannot write %s: %s\n", file.string().c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// Exit status 2 is for bad usage, 1 for a compile, check or write failure, and 0 when every level
// was written.
int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: levelc --art ART_DIR --levels OUT_DIR --levelart OUT_DIR SOURCE...\n");
    return 2;
  }
  levelc::PictureFolder pictures(options.artDir);
  std::vector<levelc::CompiledLevel> levels;
  // The first source that throws stops the build before any level is checked or written.
  try {
    for (const std::string& source : options.sources)
      levels.push_back(levelc::compileLevel(levelc::readLevelSource(source), pictures));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelc: %s\n", e.what());
    return 1;
  }
  const std::vector<std::string> faults = check(levels, pictures);
  for (const std::string& f : faults) std::fprintf(stderr, "levelc: %s\n", f.c_str());
  // Checking comes before any writing, so one fault anywhere leaves every output untouched.
  if (!faults.empty()) return 1;
  // Errors from creating the folders are ignored here; a missing folder shows up later as a failed
  // write.
  std::error_code ec;
  std::filesystem::create_directories(options.levelsDir, ec);
  std::filesystem::create_directories(options.levelArtDir, ec);
  for (const auto& level : levels)
    if (!write(level, options)) return 1;
  return 0;
}
