// An index of a container's images by the stretch of X each may cover, so that the tests around
// the hero visit the objects near him instead of every object of a long level. It answers with a
// superset, in child order: every image whose stretch (given by the caller: its position, its
// bounds, its hit box, with a margin for rounding) meets the stretch asked. A caller that tests
// each candidate as a walk over every child would, and keeps the first hit, finds the same one.
//
// It watches its container through the scene's child watcher: a child moved, resized, or whose
// children or animations changed is placed again when next asked; a child added, freed or moved
// in the list makes it read the whole list again when next asked (a level read, a bonus taken,
// an enemy killed). Hints and tags are read with the place: code sets them before it places,
// sizes or adds an object, as the level reader does.
//
// For the animation window it also keeps the children reported changed since the last window
// pass, and that pass's window: the objects a pass may have to start or stop are those reported
// since and those near an edge the window crossed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Shapes.h"

class IndexObjets final : public platform::ChildWatcher {
 public:
  struct Etendue {
    double gauche = 0;
    double droite = 0;
  };
  using Mesure = std::function<Etendue(const platform::Image&)>;
  using Marque = std::function<bool(const platform::Image&)>;
  struct Proche {
    platform::Image* image = nullptr;
    std::size_t rang = 0;  // in the container's children
  };

  IndexObjets() = default;
  ~IndexObjets();
  IndexObjets(const IndexObjets&) = delete;
  IndexObjets& operator=(const IndexObjets&) = delete;

  // Watches `conteneur` (nullptr: none), leaving the one watched before. `mesure` gives an
  // image's stretch; `marque`, when given, picks the images `marqueDans` asks about.
  void suivre(platform::Object* conteneur, Mesure mesure, Marque marque = {});
  platform::Object* conteneur() const { return conteneur_.get(); }
  // The watched container's index, or nullptr when nothing indexes it.
  static IndexObjets* de(platform::Object* conteneur);

  // The images whose stretch meets [gauche, droite], in child order (all of them when the
  // stretch asked is not a number).
  const std::vector<Proche>& proches(double gauche, double droite) {
    return proches({Etendue{gauche, droite}}, {});
  }
  // The images whose stretch meets one of `plages`, with the images among `aussi`.
  const std::vector<Proche>& proches(std::initializer_list<Etendue> plages,
                                     const std::vector<platform::Object*>& aussi);
  // Whether a marked image has its rank in [debut, fin), the ranks being those of the last
  // `proches`.
  bool marqueDans(std::size_t debut, std::size_t fin) const;

  // The window pass over [xMin, xMax]: whether the list changed since the last pass (the pass
  // then walks every child), else the children reported since then, which it takes, and two
  // stretches covering what lies in this window or the last pass's but not in both.
  struct Releve {
    bool complet = true;
    std::vector<platform::Object*> enfants;
    Etendue debuts, fins;
  };
  Releve relever(double xMin, double xMax);

  void childChanged(platform::Object& enfant) override;
  void childListChanged() override;

 private:
  static constexpr std::uint32_t kHors = UINT32_MAX;  // a stretch that is not a number
  struct Entree {
    platform::Image* image = nullptr;  // nullptr for a child that is not an image
    Etendue etendue;
    std::uint32_t premiere = kHors;  // the cells it lies in, or kHors
    std::uint32_t derniere = kHors;
  };

  void lire();
  void placerChanges();
  void placer(std::size_t rang);
  void retirer(std::size_t rang);
  std::uint32_t cellule(double x) const;
  void retenir(std::size_t rang);
  // The rank of a child of the container as read, from the slot the read wrote on it.
  std::optional<std::size_t> rangDe(const platform::Object& enfant) const;
  // Too many reports since the last read: read again instead (bounds the memory kept while
  // nobody asks, in the bonus stage or a pause).
  bool tropDeSignalements(std::size_t n) const { return n > 2 * entrees_.size() + 64; }

  platform::Ref<platform::Object> conteneur_;
  Mesure mesure_;
  Marque marque_;
  bool perime_ = true;                // the list changed since it was read
  bool passeComplete_ = true;         // the list changed since the last window pass
  std::vector<Entree> entrees_;       // by rank
  std::vector<std::size_t> marques_;  // the marked ranks, in order
  double origine_ = 0;
  double largeurCellule_ = 1;
  std::vector<std::vector<std::uint32_t>> cellules_;  // ranks by cells of X
  std::vector<std::uint32_t> horsCellules_;           // ranks whose stretch is not a number
  std::vector<platform::Object*> changes_;            // reported since the last placing
  std::vector<platform::Object*> signales_;           // reported since the last pass
  double fenetreMin_ = 0, fenetreMax_ = 0;            // the last pass's window
  // The ranks found by the `proches` under way, one bit each, read back in order.
  std::vector<std::uint64_t> retenus_;
  std::size_t premierRetenu_ = 0, dernierRetenu_ = 0;
  std::vector<Proche> proches_;
};
