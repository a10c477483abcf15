// The fog's one picture: the patches composed on the CPU, drawn by runs of cells.
#include "play/FogPicture.h"

#include <algorithm>
#include <cmath>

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
  return static_cast<std::uint32_t>(std::lround(std::clamp(valeur, 0.0f, 1.0f) * 255.0f));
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
  const auto borne = [](float v) { return static_cast<float>(std::clamp(v, -1e8f, 1e8f)); };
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
  somme_.assign(static_cast<std::size_t>(zone_.width) * static_cast<std::size_t>(zone_.height) * 4,
                0.0f);
  for (Preparee& p : preparees_) p.servie = false;
  for (const Nappe& nappe : nappes) {
    if (nappe.image != nullptr && !nappe.image->isEmpty() && nappe.opacite > 0) poser(nappe);
  }
  std::erase_if(preparees_, [](const Preparee& p) { return !p.servie; });
  ecrireImage();
  decouper();
}

// Each unit takes the patch's colour where a smooth copy samples it at the unit's centre: the
// four picture pixels around that point, weighted by nearness (none beyond the picture), times
// the patch's opacity; it is laid over what the earlier patches left there.
void TImageBrouillard::poser(const Nappe& nappe) {
  const Preparee& image = preparee(*nappe.image);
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
  const float w00 = fx * fy * o, w01 = (1 - fx) * fy * o;
  const float w10 = fx * (1 - fy) * o, w11 = (1 - fx) * (1 - fy) * o;
  const std::ptrdiff_t rang = static_cast<std::ptrdiff_t>(image.largeur) * 4;
  for (int uy = portes.y; uy < portes.y + portes.height; ++uy) {
    const float* haut = image.rgba.data() + (uy - ay) * rang + (portes.x - ax) * 4;
    const float* bas = haut + rang;
    float* sortie =
        somme_.data() +
        (static_cast<std::ptrdiff_t>(uy - zone_.y) * zone_.width + (portes.x - zone_.x)) * 4;
    for (int i = 0; i < portes.width * 4; i += 4) {
      float c[4];
      for (int k = 0; k < 4; ++k)
        c[k] = w00 * haut[i + k] + w01 * haut[i + 4 + k] + w10 * bas[i + k] + w11 * bas[i + 4 + k];
      const float reste = 1 - c[3];
      for (int k = 0; k < 4; ++k) sortie[i + k] = c[k] + sortie[i + k] * reste;
    }
  }
}

// A picture's premultiplied colours, with a border of transparent pixels all around, made once
// per picture and version and kept while the picture is composed.
const TImageBrouillard::Preparee& TImageBrouillard::preparee(const platform::Bitmap& image) {
  for (Preparee& p : preparees_) {
    if (p.id == image.pixelsId() && p.version == image.version()) {
      p.servie = true;
      return p;
    }
  }
  Preparee& p = preparees_.emplace_back();
  p.id = image.pixelsId();
  p.version = image.version();
  p.servie = true;
  p.largeur = image.width() + 2;
  p.rgba.assign(static_cast<std::size_t>(p.largeur) * (image.height() + 2) * 4, 0.0f);
  const std::uint32_t* pixels = image.data();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Couleur c = premultipliee(pixels[static_cast<std::ptrdiff_t>(y) * image.width() + x]);
      float* d = p.rgba.data() + ((static_cast<std::ptrdiff_t>(y) + 1) * p.largeur + x + 1) * 4;
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = c.a;
    }
  return p;
}

// The composed colours as a picture of straight alpha, into the same pixels as the last frame's
// when the size is the same.
void TImageBrouillard::ecrireImage() {
  if (image_.width() != zone_.width || image_.height() != zone_.height)
    image_.setSize(zone_.width, zone_.height);
  std::uint32_t* sortie = image_.mutableData();
  const float* somme = somme_.data();
  const std::size_t nombre = static_cast<std::size_t>(zone_.width) * zone_.height;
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
