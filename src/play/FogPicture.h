// The fog's one picture. Fog patches are soft translucent pictures drifting at fractional places
// on the weather layer, which is drawn magnified (a patch of 256 x 96 units covers more than a
// window of 1000 x 576 pixels). Drawn one by one, every pixel under N patches is filled N times
// and each patch's see-through margins with it. Instead, the patches in view are composed here
// into one picture of a pixel per layer unit, each patch sampled between its pixels where it
// lies, as a smooth copy of it samples them, then laid over the others as a blended copy would
// be; that picture is drawn once, smoothly, by the runs of its cells where fog shows. The rows
// and columns a smooth copy blends at each pixel are kept around each run, so that a run shows
// exactly what the whole picture would there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/scene/Canvas.h"

class TImageBrouillard {
 public:
  // One patch: its picture, its top-left corner in layer units and its opacity.
  struct Nappe {
    const platform::Bitmap* image = nullptr;
    platform::PointF position;
    float opacite = 1;
  };
  // A part of the picture drawn: its pixels, and where they lie in layer units.
  struct Partie {
    platform::RectF source;
    platform::RectF destination;
  };

  // Composes the patches over the part of `vue` (layer units) they reach; nothing when none is
  // in view.
  void composer(std::span<const Nappe> nappes, const platform::RectF& vue);
  // Draws the composed picture's runs, in layer units.
  void dessiner(platform::Canvas& c) const;

  // The composed picture (straight alpha) and the layer unit of its pixel (0, 0).
  const platform::Bitmap& image() const { return image_; }
  platform::PointF origine() const { return origine_; }
  const std::vector<Partie>& parties() const { return parties_; }

 private:
  // A picture ready to be composed: premultiplied red, green, blue and alpha, 0 to 1, of each
  // pixel, and its alpha alone, with a border of transparent pixels.
  struct Preparee {
    std::uintptr_t id = 0;
    std::uint64_t version = 0;
    int largeur = 0;  // with the border
    std::vector<float> rgba;
    std::vector<float> alpha;
    std::optional<std::uint32_t> couleur;  // the red, green and blue of all its pixels, if one
    bool servie = false;                   // used by this composition
  };
  static constexpr std::size_t kAucune = static_cast<std::size_t>(-1);
  // The index of a picture made ready, made now if it is not yet.
  std::size_t preparee(const platform::Bitmap& image);
  void poser(const Nappe& nappe, const Preparee& image);
  void ecrireImage();
  void decouper();

  platform::RectI zone_;      // the composed units
  platform::PointF origine_;  // zone_'s top-left corner
  // Each pixel's premultiplied red, green, blue and alpha, 0 to 1; its alpha alone when every
  // patch is of one and the same colour (as fog is), `couleur_`.
  std::vector<float> somme_;
  int canaux_ = 4;
  std::uint32_t couleur_ = 0;
  platform::Bitmap image_;       // the same pixels, kept from frame to frame for its texture
  std::vector<Partie> parties_;  // the runs drawn
  std::vector<Preparee> preparees_;
  std::vector<std::size_t> indices_;  // each patch's picture among them, or kAucune
};
