/*
 * A catalogue of pictures by resource name. The constructor indexes the folder's PNG files by
 * lower-cased stem; picture() loads a file into an art::Canvas only on its first request and
 * caches it, and add() puts pictures painted in memory into the same cache, where they shadow a
 * file of the same name.
 */
#include "levelc/Pictures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace levelc {

namespace {

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::optional<art::Canvas> loadPng(const std::string& path) {
  // The file is converted to RGBA32, which SDL lays out as the bytes R, G, B, A in memory on any
  // machine, so p[0] to p[3] read red, green, blue and alpha.
  SDL_Surface* file = IMG_Load(path.c_str());
  if (file == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(file);
  if (rgba == nullptr) return std::nullopt;
  art::Canvas canvas(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // A row may be longer than width * 4 bytes, so rows are reached through the pitch.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* p = row + x * 4;
      canvas.set(x, y, art::Rgba{p[0], p[1], p[2], p[3]});
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return canvas;
}

}  // namespace

std::string pictureName(const std::string& reference) {
  const std::string lower = lowered(reference);
  // A reference with no ".png" anywhere (such as "none" or "") names no picture.
  if (lower.find(".png") == std::string::npos) return "";
  return std::filesystem::path(lower).stem().string();
}

PictureFolder::PictureFolder(const std::string& folder) {
  std::error_code ec;
  // A missing folder or one that is not a directory gives an empty catalogue rather than an error.
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || lowered(entry.path().extension().string()) != ".png") continue;
    // Two files whose names differ only in case share one key; the one listed later wins.
    files_[lowered(entry.path().stem().string())] = entry.path().string();
  }
}

const art::Canvas* PictureFolder::picture(const std::string& name) {
  // The cache is looked at first, so a picture given to add() wins over a file of the same name.
  if (const auto it = loaded_.find(name); it != loaded_.end()) return &it->second;
  const auto file = files_.find(name);
  if (file == files_.end()) return nullptr;
  std::optional<art::Canvas> canvas = loadPng(file->second);
  if (!canvas) return nullptr;
  // std::map nodes do not move when others are inserted, so the pointer stays valid; an add()
  // under the same name later replaces the picture the pointer sees.
  return &loaded_.emplace(name, std::move(*canvas)).first->second;
}

void PictureFolder::add(const std::string& name, art::Canvas picture) {
  loaded_[name] = std::move(picture);
}

}  // namespace levelc
