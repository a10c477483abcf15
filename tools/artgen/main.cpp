// artgen: draws every picture of the game into a folder, one PNG per resource.
//
//   artgen OUTDIR                       writes all pictures
//   artgen OUTDIR --sheet FILE [FAMILY] also writes a contact sheet of one family (or all)
//
// Output is deterministic: the same program writes the same bytes on every run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "artgen/Picture.h"
#include "artgen/Sheet.h"
#include "artlib/Palette.h"
#include "artlib/Png.h"

namespace {

struct Options {
  std::string outDir;
  std::string sheetFile;
  std::string sheetFamily;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sheet" && i + 1 < argc) {
      options.sheetFile = argv[++i];
      if (i + 1 < argc && argv[i + 1][0] != '-') options.sheetFamily = argv[++i];
    } else if (options.outDir.empty() && arg[0] != '-') {
      options.outDir = arg;
    } else {
      return false;
    }
  }
  return !options.outDir.empty();
}

bool writeAll(const std::filesystem::path& dir, const artgen::Family& family) {
  for (const artgen::Picture& picture : family) {
    std::string error;
    const std::filesystem::path file = dir / (picture.name + ".png");
    if (!art::savePng(picture.image, file.string(), &error)) {
      std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.string().c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: artgen OUTDIR [--sheet FILE [FAMILY]]\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(options.outDir, ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", options.outDir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  artgen::Family sheetPictures;
  for (const artgen::FamilyEntry& entry : artgen::families()) {
    artgen::Family family = entry.make();
    if (!writeAll(options.outDir, family)) return 1;
    if (options.sheetFamily.empty() || options.sheetFamily == entry.name)
      sheetPictures.insert(sheetPictures.end(), family.begin(), family.end());
  }
  if (!options.sheetFile.empty()) {
    std::string error;
    if (!art::savePng(artgen::contactSheet(sheetPictures), options.sheetFile, &error)) {
      std::fprintf(stderr, "artgen: cannot write %s: %s\n", options.sheetFile.c_str(),
                   error.c_str());
      return 1;
    }
  }
  return 0;
}
