// The fog's one picture: the patches composed on the CPU, drawn by runs of cells.
#include "play/FogPicture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The side of the square cells, in layer units, a run is made of: a cell is drawn when fog shows
// in it or in the rows and columns around it that a smooth copy blends into its pixels.
constexpr int kCellule = 8;

struct Couleur {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0 to 1
};

Couleur premultipliee(std::uint32_t argb) {
  const float a = static_cast<float>(argb >> 24) / 255.0f;
  const auto canal = [&](int decalage) {
    return static_cast<float>((argb >> decalage) & 0xFFu) / 255.0f * a;
  };
  return {canal(16), canal(8), canal(0), a};
}

std::uint32_t octet(float valeur) {
  return static_cast<std::uint32_t>(std::clamp(valeur, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The red, green and blue every pixel that shows has, if they all have the same.
std::optional<std::uint32_t> seuleCouleur(const platform::Bitmap& image) {
  std::optional<std::uint32_t> couleur;
  const std::uint32_t* pixels = image.data();
  const std::size_t nombre = static_cast<std::size_t>(image.width()) * image.height();
  for (std::size_t i = 0; i < nombre; ++i) {
    if (pixels[i] >> 24 == 0) continue;
    const std::uint32_t rvb = pixels[i] & 0xFFFFFFu;
    if (couleur && *couleur != rvb) return std::nullopt;
    couleur = rvb;
  }
  return couleur;
}

// The whole units a patch's smooth copy gives colour to: from the unit it starts in to one past
// its last (a patch placed off whole units spreads over one more).
platform::RectI portee(const TImageBrouillard::Nappe& nappe) {
  return {static_cast<int>(std::floor(nappe.position.x)),
          static_cast<int>(std::floor(nappe.position.y)), nappe.image->width() + 1,
          nappe.image->height() + 1};
}

platform::RectI unionDe(const platform::RectI& a, const platform::RectI& b) {
  if (a.width <= 0) return b;
  const int gauche = std::min(a.x, b.x);
  const int haut = std::min(a.y, b.y);
  return {gauche, haut, std::max(a.x + a.width, b.x + b.width) - gauche,
          std::max(a.y + a.height, b.y + b.height) - haut};
}

// The whole units of `zone` within the view (widened to whole units).
platform::RectI dansLaVue(const platform::RectI& zone, const platform::RectF& vue) {
  const auto borne = [](float v) { return std::clamp(v, -1e8f, 1e8f); };
  const int gauche = std::max(zone.x, static_cast<int>(std::floor(borne(vue.left))));
  const int haut = std::max(zone.y, static_cast<int>(std::floor(borne(vue.top))));
  const int droite = std::min(zone.x + zone.width, static_cast<int>(std::ceil(borne(vue.right))));
  const int bas = std::min(zone.y + zone.height, static_cast<int>(std::ceil(borne(vue.bottom))));
  if (droite <= gauche || bas <= haut) return {};
  return {gauche, haut, droite - gauche, bas - haut};
}

}  // namespace

void TImageBrouillard::composer(std::span<const Nappe> nappes, const platform::RectF& vue) {
  platform::RectI atteinte;
  for (const Nappe& nappe : nappes) {
    if (nappe.image != nullptr && !nappe.image->isEmpty() && nappe.opacite > 0)
      atteinte = unionDe(atteinte, portee(nappe));
  }
  zone_ = atteinte.width > 0 ? dansLaVue(atteinte, vue) : platform::RectI{};
  origine_ = {static_cast<float>(zone_.x), static_cast<float>(zone_.y)};
  parties_.clear();
  if (zone_.width <= 0) return;
  for (Preparee& p : preparees_) p.servie = false;
  indices_.clear();
  for (const Nappe& nappe : nappes) {
    const bool montree = nappe.image != nullptr && !nappe.image->isEmpty() && nappe.opacite > 0;
    indices_.push_back(montree ? preparee(*nappe.image) : kAucune);
  }
  std::optional<std::uint32_t> couleur;
  canaux_ = 1;
  for (const std::size_t i : indices_) {
    if (i == kAucune) continue;
    if (!preparees_[i].couleur || (couleur && *couleur != *preparees_[i].couleur)) canaux_ = 4;
    couleur = preparees_[i].couleur;
  }
  couleur_ = couleur.value_or(0);
  somme_.assign(static_cast<std::size_t>(zone_.width) * zone_.height * canaux_, 0.0f);
  for (std::size_t n = 0; n < nappes.size(); ++n) {
    if (indices_[n] != kAucune) poser(nappes[n], preparees_[indices_[n]]);
  }
  std::erase_if(preparees_, [](const Preparee& p) { return !p.servie; });
  ecrireImage();
  decouper();
}

namespace {

// Lays `lignes` rows of `unites` units of a patch's bordered picture (`canaux` floats a pixel,
// premultiplied), each sampled with weights `w` from the pixel at `image` on, over the sums.
template <int canaux>
void poserLignes(const float* image, std::ptrdiff_t rangImage, float* somme,
                 std::ptrdiff_t rangSomme, int unites, int lignes, const float (&w)[4]) {
  for (int y = 0; y < lignes; ++y, image += rangImage, somme += rangSomme) {
    const float* haut = image;
    const float* bas = image + rangImage;
    for (int i = 0; i < unites * canaux; i += canaux) {
      float c[canaux];
      for (int k = 0; k < canaux; ++k)
        c[k] = w[0] * haut[i + k] + w[1] * haut[i + canaux + k] + w[2] * bas[i + k] +
               w[3] * bas[i + canaux + k];
      const float reste = 1 - c[canaux - 1];
      for (int k = 0; k < canaux; ++k) somme[i + k] = c[k] + somme[i + k] * reste;
    }
  }
}

}  // namespace

// Each unit takes the patch's colour where a smooth copy samples it at the unit's centre: the
// four picture pixels around that point, weighted by nearness (none beyond the picture), times
// the patch's opacity; it is laid over what the earlier patches left there.
void TImageBrouillard::poser(const Nappe& nappe, const Preparee& image) {
  const platform::RectI portes =
      dansLaVue(portee(nappe), platform::RectF{origine_.x, origine_.y,
                                               origine_.x + static_cast<float>(zone_.width),
                                               origine_.y + static_cast<float>(zone_.height)});
  if (portes.width <= 0) return;
  const int ax = static_cast<int>(std::floor(nappe.position.x));
  const int ay = static_cast<int>(std::floor(nappe.position.y));
  // Unit u samples picture pixel u - a - 1 with weight f and u - a with 1 - f: in the bordered
  // copy, pixels u - a and u - a + 1.
  const float fx = nappe.position.x - static_cast<float>(ax);
  const float fy = nappe.position.y - static_cast<float>(ay);
  const float o = nappe.opacite;
  const float w[4] = {fx * fy * o, (1 - fx) * fy * o, fx * (1 - fy) * o, (1 - fx) * (1 - fy) * o};
  const std::ptrdiff_t rangImage = static_cast<std::ptrdiff_t>(image.largeur) * canaux_;
  const std::ptrdiff_t rangSomme = static_cast<std::ptrdiff_t>(zone_.width) * canaux_;
  const float* depart = (canaux_ == 1 ? image.alpha : image.rgba).data() +
                        (portes.y - ay) * rangImage + (portes.x - ax) * canaux_;
  float* somme = somme_.data() + (portes.y - zone_.y) * rangSomme + (portes.x - zone_.x) * canaux_;
  if (canaux_ == 1) {
    poserLignes<1>(depart, rangImage, somme, rangSomme, portes.width, portes.height, w);
  } else {
    poserLignes<4>(depart, rangImage, somme, rangSomme, portes.width, portes.height, w);
  }
}

// A picture's premultiplied colours, with a border of transparent pixels all around, made once
// per picture and version and kept while the picture is composed.
std::size_t TImageBrouillard::preparee(const platform::Bitmap& image) {
  for (std::size_t i = 0; i < preparees_.size(); ++i) {
    Preparee& p = preparees_[i];
    if (p.id == image.pixelsId() && p.version == image.version()) {
      p.servie = true;
      return i;
    }
  }
  Preparee& p = preparees_.emplace_back();
  p.id = image.pixelsId();
  p.version = image.version();
  p.servie = true;
  p.largeur = image.width() + 2;
  const std::size_t taille = static_cast<std::size_t>(p.largeur) * (image.height() + 2);
  p.rgba.assign(taille * 4, 0.0f);
  p.alpha.assign(taille, 0.0f);
  const std::uint32_t* pixels = image.data();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::uint32_t argb = pixels[static_cast<std::ptrdiff_t>(y) * image.width() + x];
      const Couleur c = premultipliee(argb);
      const std::ptrdiff_t i = (static_cast<std::ptrdiff_t>(y) + 1) * p.largeur + x + 1;
      float* d = p.rgba.data() + i * 4;
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = c.a;
      p.alpha[static_cast<std::size_t>(i)] = c.a;
    }
  p.couleur = seuleCouleur(image);
  return preparees_.size() - 1;
}

// The composed colours as a picture of straight alpha, into the same pixels as the last frame's
// when the size is the same.
void TImageBrouillard::ecrireImage() {
  if (image_.width() != zone_.width || image_.height() != zone_.height)
    image_.setSize(zone_.width, zone_.height);
  std::uint32_t* sortie = image_.mutableData();
  const float* somme = somme_.data();
  const std::size_t nombre = static_cast<std::size_t>(zone_.width) * zone_.height;
  if (canaux_ == 1) {
    for (std::size_t i = 0; i < nombre; ++i) {
      const std::uint32_t alpha = octet(somme[i]);
      sortie[i] = alpha == 0 ? 0 : alpha << 24 | couleur_;
    }
    return;
  }
  for (std::size_t i = 0; i < nombre; ++i, somme += 4) {
    const std::uint32_t alpha = octet(somme[3]);
    if (alpha == 0) {
      sortie[i] = 0;
      continue;
    }
    const float inverse = 1 / somme[3];
    sortie[i] = alpha << 24 | octet(somme[0] * inverse) << 16 | octet(somme[1] * inverse) << 8 |
                octet(somme[2] * inverse);
  }
}

// The cells where fog shows, joined along each row of cells into runs.
void TImageBrouillard::decouper() {
  const std::uint32_t* pixels = image_.data();
  const auto montre = [&](int cx, int cy) {
    const int x0 = std::max(cx * kCellule - 1, 0);
    const int y0 = std::max(cy * kCellule - 1, 0);
    const int x1 = std::min((cx + 1) * kCellule + 1, zone_.width);
    const int y1 = std::min((cy + 1) * kCellule + 1, zone_.height);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (pixels[static_cast<std::ptrdiff_t>(y) * zone_.width + x] >> 24 != 0) return true;
    return false;
  };
  const int colonnes = (zone_.width + kCellule - 1) / kCellule;
  const int rangees = (zone_.height + kCellule - 1) / kCellule;
  for (int cy = 0; cy < rangees; ++cy) {
    const auto haut = static_cast<float>(cy * kCellule);
    const auto bas = static_cast<float>(std::min((cy + 1) * kCellule, zone_.height));
    for (int cx = 0; cx < colonnes;) {
      if (!montre(cx, cy)) {
        ++cx;
        continue;
      }
      const int debut = cx;
      while (cx < colonnes && montre(cx, cy)) ++cx;
      const platform::RectF source{static_cast<float>(debut * kCellule), haut,
                                   static_cast<float>(std::min(cx * kCellule, zone_.width)), bas};
      parties_.push_back({source,
                          {source.left + origine_.x, source.top + origine_.y,
                           source.right + origine_.x, source.bottom + origine_.y}});
    }
  }
}

void TImageBrouillard::dessiner(platform::Canvas& c) const {
  c.fill.kind = platform::BrushKind::None;
  for (const Partie& partie : parties_)
    c.drawBitmap(image_, partie.source, partie.destination, 1, true);
}
