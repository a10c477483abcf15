#include "levels/Images.h"

#include <algorithm>
#include <map>
#include <span>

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

// A picture decoded during the current level, with the resource bytes it came from.
struct ImageDecodee {
  std::span<const std::uint8_t> octets;
  Bitmap image;
};

// The pictures decoded since the level began, by resource name: a picture named again (an enemy
// turning round, the next enemy of its kind) shares the decoded pixels, so it is neither decoded
// nor uploaded again. A resource registered anew under the same name is decoded anew.
std::map<std::string, ImageDecodee>& imagesDecodees() {
  static std::map<std::string, ImageDecodee> images;
  return images;
}

const Bitmap& imageDecodee(const std::string& ressource) {
  const std::span<const std::uint8_t> octets = platform::openResource(ressource);
  auto& images = imagesDecodees();
  const std::string cle = platform::lowerCase(ressource);  // resource names ignore case
  const auto trouvee = images.find(cle);
  if (trouvee != images.end() && trouvee->second.octets.data() == octets.data() &&
      trouvee->second.octets.size() == octets.size()) {
    return trouvee->second.image;
  }
  return images.insert_or_assign(cle, ImageDecodee{octets, Bitmap::fromResource(octets, ressource)})
      .first->second.image;
}

}  // namespace

void chargerBitmap(Bitmap& picture, const std::string& nom, bool modeRessource) {
  if (modeRessource) {
    if (!platform::containsText(nom, ".png")) return;  // loads nothing
    picture = imageDecodee(nomRessource(nom));
    return;
  }
  if (platform::fileExists(nom)) picture = Bitmap::fromFile(nom);
}

void oublierImagesDecodees() {
  imagesDecodees().clear();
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
