#include "play/EnemyProximity.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Rtl.h"

namespace {

using Intervalle = ProximiteEnnemis::Portee;

// Eased progress stays within [0, 1] but for the elastic and back easings, which overshoot
// both ends and stay within [-1, 2]: a float animation from a to b keeps within [min, max], or
// [min - |b - a|, max + |b - a|] when it overshoots (a pixel more for rounding).
Intervalle porteeDeValeurs(float a, float b, platform::Interpolation interpolation) {
  const bool depasse = interpolation == platform::Interpolation::Elastic ||
                       interpolation == platform::Interpolation::Back;
  const float ecart = (depasse ? std::fabs(b - a) : 0.0f) + 1;
  return {std::min(a, b) - ecart, std::max(a, b) + ecart};
}

// A smooth closed path through offsets leaves their range by less than a quarter of its width
// (the spline's weights sum to at most 1.25 in absolute value); a whole width is kept.
Intervalle porteeDeChemin(const platform::PathAnimation& chemin) {
  Intervalle points;
  for (const platform::PointF& point : chemin.points) {
    points.gauche = std::min(points.gauche, point.x);
    points.droite = std::max(points.droite, point.x);
  }
  const float largeur = points.droite - points.gauche;
  return {points.gauche - largeur, points.droite + largeur};
}

// The offsets from the enemy's X that one animation can give, or nothing when unknown.
std::optional<Intervalle> decalages(const platform::Animation& animation, float x) {
  if (const auto* chemin = animation.as<platform::PathAnimation>()) return porteeDeChemin(*chemin);
  if (animation.as<platform::BitmapListAnimation>() != nullptr) return Intervalle{};
  const auto* valeur = animation.as<platform::FloatAnimation>();
  if (valeur == nullptr) return std::nullopt;
  const std::string propriete = platform::lowerCase(valeur->propertyName);
  if (propriete == "position.x" && !valeur->startFromCurrent) {
    const Intervalle valeurs =
        porteeDeValeurs(valeur->startValue, valeur->stopValue, valeur->interpolation);
    return Intervalle{std::min(0.0f, valeurs.gauche - x), std::max(0.0f, valeurs.droite - x)};
  }
  if (propriete == "position.y" || propriete == "opacity" || propriete == "rotationangle") {
    return Intervalle{};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ProximiteEnnemis::Portee> ProximiteEnnemis::portee(const platform::Image& ennemi) {
  const float x = ennemi.x();
  Intervalle somme;
  for (const platform::Object* enfant : ennemi.children()) {
    const auto* animation = enfant->as<platform::Animation>();
    if (animation == nullptr) continue;
    if (animation->onProcess) return std::nullopt;
    const std::optional<Intervalle> decalage = decalages(*animation, x);
    if (!decalage) return std::nullopt;
    somme.gauche += decalage->gauche;
    somme.droite += decalage->droite;
  }
  if (!std::isfinite(somme.gauche) || !std::isfinite(somme.droite)) return std::nullopt;
  return Portee{x + somme.gauche, x + somme.droite + ennemi.width()};
}

void ProximiteEnnemis::indexer(const std::vector<platform::Image*>& ennemis) {
  oublier();
  for (platform::Image* ennemi : ennemis) {
    if (const std::optional<Portee> reach = portee(*ennemi)) {
      entrees_.push_back({*reach, platform::Ref<platform::Image>(ennemi), false});
      largeurMax_ = std::max(largeurMax_, reach->droite - reach->gauche);
    }
  }
  std::sort(entrees_.begin(), entrees_.end(),
            [](const Entree& a, const Entree& b) { return a.portee.gauche < b.portee.gauche; });
  for (std::size_t i = 0; i < entrees_.size(); ++i) eveilles_.push_back(i);
  indexe_ = true;
}

void ProximiteEnnemis::accorder(float xMin, float xMax, const Garde& garde) {
  ++passage_;
  proches_.clear();
  const float depuis = xMin - largeurMax_;
  auto premiere =
      std::lower_bound(entrees_.begin(), entrees_.end(), depuis,
                       [](const Entree& entree, float x) { return entree.portee.gauche < x; });
  for (auto it = premiere; it != entrees_.end() && it->portee.gauche <= xMax; ++it) {
    if (it->portee.droite < xMin) continue;
    it->passage = passage_;
    proches_.push_back(std::size_t(it - entrees_.begin()));
    platform::Image* ennemi = it->ennemi.get();
    if (it->differe && ennemi != nullptr) platform::Animation::resumeChildren(*ennemi, garde);
    it->differe = false;
  }
  for (std::size_t i : eveilles_) {
    Entree& entree = entrees_[i];
    if (entree.passage == passage_) continue;
    if (platform::Image* ennemi = entree.ennemi.get()) platform::Animation::deferChildren(*ennemi);
    entree.differe = true;
  }
  eveilles_.swap(proches_);
}

void ProximiteEnnemis::oublier() {
  for (const Entree& entree : entrees_) {
    platform::Image* ennemi = entree.ennemi.get();
    if (entree.differe && ennemi != nullptr) platform::Animation::forgetChildren(*ennemi);
  }
  entrees_.clear();
  eveilles_.clear();
  largeurMax_ = 0;
  indexe_ = false;
}
