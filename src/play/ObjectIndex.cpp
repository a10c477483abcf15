/*
 * Indexes a container's image children by the horizontal stretch each covers, bucketing ranks into
 * fixed-width cells of X so that `proches` visits only the cells a query meets. The container's
 * watcher reports feed two queues: `changes_` for re-bucketing on the next query, and `signales_`
 * for the next `relever`. A list change, or too many reports, sets `perime_` so the next query
 * rebuilds everything through `lire`. Results come back in child order because hits are set as
 * bits by rank and read back word by word.
 */
#include "play/ObjectIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Cells never get narrower than this, even when the level is short.
constexpr double kLargeurCellule = 256;  // px: a few objects per cell in a busy level
// Caps the cell count: a wider level gets wider cells instead, so the cell table stays bounded.
constexpr double kCellulesMax = 65536;   // however far apart the objects lie

// False when either edge is infinite or NaN; such entries live in `horsCellules_` instead of the
// cells.
bool fini(const IndexObjets::Etendue& e) {
  return std::isfinite(e.gauche) && std::isfinite(e.droite);
}

}  // namespace

IndexObjets::~IndexObjets() {
  // Detaches from the container, so it no longer holds a pointer to this destroyed watcher.
  suivre(nullptr, {});
}

void IndexObjets::suivre(platform::Object* conteneur, Mesure mesure, Marque marque) {
  if (platform::Object* ancien = conteneur_.get(); ancien != nullptr) {
    // The old container's watcher is cleared only if it is still this index, so a watcher
    // installed there since is left alone.
    if (ancien->childWatcher() == this) ancien->setChildWatcher(nullptr);
  }
  conteneur_ = platform::Ref<platform::Object>(conteneur);
  mesure_ = std::move(mesure);
  marque_ = std::move(marque);
  if (conteneur != nullptr) conteneur->setChildWatcher(this);
  // A new container, or none, always forces a full read on the next query.
  childListChanged();
}

IndexObjets* IndexObjets::de(platform::Object* conteneur) {
  if (conteneur == nullptr) return nullptr;
  // The cast yields nullptr when the container's watcher is of another kind.
  return dynamic_cast<IndexObjets*>(conteneur->childWatcher());
}

void IndexObjets::childChanged(platform::Object& enfant) {
  if (!perime_) {
    changes_.push_back(&enfant);
    // Once the queue outgrows the bound, a full read costs less, so the index goes stale and the
    // queue is dropped.
    if (tropDeSignalements(changes_.size())) childListChanged();
  }
  if (!passeComplete_) {
    signales_.push_back(&enfant);
    // Past the bound, the next window pass walks every child instead of the reported list.
    if (tropDeSignalements(signales_.size())) {
      passeComplete_ = true;
      signales_.clear();
    }
  }
}

void IndexObjets::childListChanged() {
  perime_ = true;
  passeComplete_ = true;
  changes_.clear();
  signales_.clear();
}

const std::vector<IndexObjets::Proche>& IndexObjets::proches(
    std::initializer_list<Etendue> plages, const std::vector<platform::Object*>& aussi) {
  proches_.clear();
  if (conteneur_.get() == nullptr) return proches_;
  if (perime_) {
    lire();
  } else {
    placerChanges();
  }
  premierRetenu_ = entrees_.size();
  dernierRetenu_ = 0;
  for (const Etendue& plage : plages) {
    if (cellules_.empty()) break;
    const double gauche = plage.gauche, droite = plage.droite;
    // Both a NaN edge and a reversed range (gauche > droite) select every cell and skip the
    // overlap test.
    const bool tout = !(gauche <= droite);
    const std::uint32_t debut = tout ? 0 : cellule(gauche);
    const std::uint32_t fin = tout ? std::uint32_t(cellules_.size() - 1) : cellule(droite);
    for (std::uint32_t c = debut; c <= fin; ++c) {
      for (std::uint32_t rang : cellules_[c]) {
        const Etendue& e = entrees_[rang].etendue;
        // Cells are coarse, so each entry's own stretch is checked. An image spanning several
        // cells is seen once per cell, but its bit is set only once.
        if (tout || (e.gauche <= droite && e.droite >= gauche)) retenir(rang);
      }
    }
  }
  // Entries whose stretch is not finite match any query.
  for (std::uint32_t rang : horsCellules_) retenir(rang);
  for (const platform::Object* enfant : aussi) {
    // Extra objects are kept only if the index knows them as images at their current slot.
    if (const std::optional<std::size_t> rang = rangDe(*enfant)) retenir(*rang);
  }
  // The bits set, read back and cleared in rank order.
  for (std::size_t mot = premierRetenu_ / 64; mot <= dernierRetenu_ / 64 && mot < retenus_.size();
       ++mot) {
    // `bits &= bits - 1` clears the lowest set bit, so each hit is emitted once, lowest rank
    // first.
    for (std::uint64_t bits = retenus_[mot]; bits != 0; bits &= bits - 1) {
      const std::size_t rang = mot * 64 + std::size_t(std::countr_zero(bits));
      proches_.push_back({entrees_[rang].image, rang});
    }
    // Clearing each word read leaves the bitset all zero for the next query.
    retenus_[mot] = 0;
  }
  return proches_;
}

std::optional<std::size_t> IndexObjets::rangDe(const platform::Object& enfant) const {
  const std::size_t rang = enfant.watchSlot();
  // The slot can be stale, for example after the list changed, so the entry's image must match the
  // object.
  if (rang >= entrees_.size() || entrees_[rang].image != &enfant) return std::nullopt;
  return rang;
}

void IndexObjets::retenir(std::size_t rang) {
  retenus_[rang / 64] |= std::uint64_t(1) << (rang % 64);
  premierRetenu_ = std::min(premierRetenu_, rang);
  dernierRetenu_ = std::max(dernierRetenu_, rang);
}

bool IndexObjets::marqueDans(std::size_t debut, std::size_t fin) const {
  const auto premiere = std::lower_bound(marques_.begin(), marques_.end(), debut);
  // `marques_` is filled in rank order by `lire`, so a binary search finds the first marked rank
  // at or above `debut`.
  return premiere != marques_.end() && *premiere < fin;
}

IndexObjets::Releve IndexObjets::relever(double xMin, double xMax) {
  // Example: last window [100, 500] and new one [150, 550] give `debuts` {100, 150} and `fins`
  // {500, 550}.
  Releve releve{passeComplete_,
                {},
                {std::min(xMin, fenetreMin_), std::max(xMin, fenetreMin_)},
                {std::min(xMax, fenetreMax_), std::max(xMax, fenetreMax_)}};
  if (!passeComplete_) releve.enfants.swap(signales_);
  passeComplete_ = false;
  signales_.clear();
  fenetreMin_ = xMin;
  fenetreMax_ = xMax;
  return releve;
}

// Reads the whole list: each image's stretch, then cells wide enough that the level's stretch
// needs no more than kCellulesMax of them.
void IndexObjets::lire() {
  entrees_.clear();
  marques_.clear();
  horsCellules_.clear();
  changes_.clear();
  perime_ = false;
  const std::vector<platform::Object*>& enfants = conteneur_.get()->children();
  entrees_.resize(enfants.size());
  // One bit per child, rounded up to whole 64-bit words.
  retenus_.assign((enfants.size() + 63) / 64, 0);
  double minimum = 0, maximum = 0;
  bool premier = true;
  for (std::size_t rang = 0; rang < enfants.size(); ++rang) {
    auto* image = enfants[rang]->as<platform::Image>();
    if (image == nullptr) continue;
    Entree& entree = entrees_[rang];
    entree.image = image;
    entree.etendue = mesure_(*image);
    image->setWatchSlot(std::uint32_t(rang));
    if (marque_ && marque_(*image)) marques_.push_back(rang);
    // Non-finite stretches still get a slot and a mark, but do not widen the span used to size the
    // cells.
    if (!fini(entree.etendue)) continue;
    minimum = premier ? entree.etendue.gauche : std::min(minimum, entree.etendue.gauche);
    maximum = premier ? entree.etendue.droite : std::max(maximum, entree.etendue.droite);
    premier = false;
  }
  // Objects so far apart that their distance is no number all share one cell.
  const double ecart = maximum - minimum;
  origine_ = minimum;
  // Example: a span of 10000 px keeps 256-px cells and gets floor(39.06) + 1 = 40 cells.
  largeurCellule_ = std::isfinite(ecart) ? std::max(kLargeurCellule, ecart / kCellulesMax)
                                         : std::numeric_limits<double>::infinity();
  const double nombre = std::isfinite(ecart) ? std::floor(ecart / largeurCellule_) + 1 : 1;
  // A span that is an exact multiple of the width gives 65537. The clamp keeps 65536 cells, and
  // `cellule` folds the rest into the last one.
  cellules_.assign(std::size_t(std::min(nombre, kCellulesMax)), {});
  for (std::size_t rang = 0; rang < entrees_.size(); ++rang) {
    if (entrees_[rang].image != nullptr) placer(rang);
  }
}

void IndexObjets::placerChanges() {
  std::vector<platform::Object*> changes;
  // Swapping first means reports that arrive while this runs go to the fresh queue.
  changes.swap(changes_);
  for (const platform::Object* enfant : changes) {
    const std::optional<std::size_t> trouve = rangDe(*enfant);
    if (!trouve) continue;
    const std::size_t rang = *trouve;
    Entree& entree = entrees_[rang];
    const Etendue etendue = mesure_(*entree.image);
    const bool memesCellules = fini(etendue) ? entree.premiere != kHors &&
                                                   cellule(etendue.gauche) == entree.premiere &&
                                                   cellule(etendue.droite) == entree.derniere
                                             : entree.premiere == kHors;
    // Cells hold only ranks, so a move within the same cells needs only the stored stretch
    // updated.
    if (memesCellules) {
      entree.etendue = etendue;
      continue;
    }
    retirer(rang);
    entree.etendue = etendue;
    placer(rang);
  }
}

void IndexObjets::placer(std::size_t rang) {
  Entree& entree = entrees_[rang];
  const auto r = std::uint32_t(rang);
  if (!fini(entree.etendue)) {
    entree.premiere = entree.derniere = kHors;
    horsCellules_.push_back(r);
    return;
  }
  entree.premiere = cellule(entree.etendue.gauche);
  entree.derniere = cellule(entree.etendue.droite);
  for (std::uint32_t c = entree.premiere; c <= entree.derniere; ++c) cellules_[c].push_back(r);
}

void IndexObjets::retirer(std::size_t rang) {
  const Entree& entree = entrees_[rang];
  const auto r = std::uint32_t(rang);
  auto oter = [r](std::vector<std::uint32_t>& liste) {
    liste.erase(std::remove(liste.begin(), liste.end(), r), liste.end());
  };
  if (entree.premiere == kHors) {
    oter(horsCellules_);
    return;
  }
  for (std::uint32_t c = entree.premiere; c <= entree.derniere; ++c) oter(cellules_[c]);
}

// The cell of X, the first and last cells holding all that lies before and beyond them.
std::uint32_t IndexObjets::cellule(double x) const {
  const double t = (x - origine_) / largeurCellule_;
  const auto derniere = double(cellules_.size() - 1);
  // A NaN or negative position falls into cell 0 and one past the end into the last cell. Example:
  // origin 0, width 256 and 40 cells map x = 600 to cell 2 and x = 20000 to cell 39.
  if (!(t > 0)) return 0;
  if (t >= derniere) return std::uint32_t(derniere);
  return std::uint32_t(t);
}
