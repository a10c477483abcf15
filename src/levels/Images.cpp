#include "levels/Images.h"

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "platform/core/Rtl.h"

using platform::Bitmap;

namespace {

// The resource name of a picture reference: its file part (after the last separator), without
// the extension (from the last "." of the file part on), letters kept as written.
std::string nomRessource(const std::string& nom) {
  const auto separateur = nom.find_last_of('/');
  std::string fichier = separateur == std::string::npos ? nom : nom.substr(separateur + 1);
  const auto point = fichier.find_last_of('.');
  if (point != std::string::npos) fichier.erase(point);
  return fichier;
}

}  // namespace

void chargerBitmap(Bitmap& picture, const std::string& nom, bool modeRessource) {
  if (modeRessource) {
    if (!platform::containsText(nom, ".png")) return;  // loads nothing
    const std::string ressource = nomRessource(nom);
    picture = Bitmap::fromPng(platform::openResource(ressource), ressource);
    return;
  }
  if (platform::fileExists(nom)) picture = Bitmap::fromFile(nom);
}

Bitmap extraireTuile(int n, int size, int perLine, const Bitmap& tileSet) {
  // A set without tiles per line has no tile at all: transparent, like a tile outside the set.
  if (perLine <= 0) return Bitmap(size, size);
  const int column = (n - 1) % perLine;
  const int row = (n - 1) / perLine;
  return decouperBitmap(tileSet, column * size, row * size, size, size);
}

Bitmap decouperBitmap(const Bitmap& source, int x, int y, int w, int h) {
  Bitmap result(std::max(w, 0), std::max(h, 0));
  result.copyFrom(source, {x, y, w, h}, 0, 0);
  return result;
}

std::string getCheminApplication() {
  std::string dossier = platform::executableFolder();
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  return dossier;
}
