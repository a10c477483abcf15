// The enemies set aside while far from the hero and the view. An enemy's animations run wherever
// it is; one whose reach (every X its animations can take it to) lies wholly outside the area
// around the hero and the view has its animations deferred, and caught up exactly (see
// platform::Animation::deferChildren) as soon as its reach meets that area again. Reaches are
// known without stepping, so the decision never reads a position left behind. They are indexed
// by their left edge when first needed after a level is read, so a tick visits only the enemies
// near the area, however long the level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Animation.h"
#include "platform/scene/Shapes.h"

class ProximiteEnnemis {
 public:
  using Garde = platform::Animation::StepGuard;

  bool indexe() const { return indexe_; }
  // Indexes the enemies that may be deferred, all awake.
  void indexer(const std::vector<platform::Image*>& ennemis);
  // Wakes the enemies whose reach meets [xMin, xMax] and defers the others awake until now.
  void accorder(float xMin, float xMax, const Garde& garde);
  // Forgets the index, its enemies being about to be freed with their level: those set aside
  // are not caught up.
  void oublier();

  // The X range an enemy's animations can take its box to, or nothing when one of them is not
  // known to stay within a reach (it is never deferred).
  struct Portee {
    float gauche = 0;
    float droite = 0;
  };
  static std::optional<Portee> portee(const platform::Image& ennemi);

 private:
  struct Entree {
    Portee portee;
    platform::Ref<platform::Image> ennemi;
    bool differe = false;
    std::uint64_t passage = 0;  // the last call that found it near
  };
  std::vector<Entree> entrees_;        // by left edge of reach
  float largeurMax_ = 0;               // the widest reach
  std::vector<std::size_t> eveilles_;  // entries awake
  std::vector<std::size_t> proches_;   // the entries found near by the call under way
  std::uint64_t passage_ = 0;          // counts calls
  bool indexe_ = false;
};
