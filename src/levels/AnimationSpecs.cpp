// The animation specs of the level's objects: a spec text names the moves, fades and turns an
// image runs (made as its children and started), the enemies' turn at the end of a move, and
// the release pass that stops and frees those animations when the play area is emptied.
#include <string>
#include <vector>

#include "Main.h"
#include "levels/Images.h"
#include "levels/SceneObjects.h"
#include "platform/core/Random.h"
#include "platform/core/Rtl.h"

using platform::AnimationType;
using platform::FloatAnimation;
using platform::Image;
using platform::Interpolation;
using platform::Object;

namespace {

// The delay of "x", "y" and the X part of "xy": none, a random 0 to 5 s for a random start,
// or the spec's eighth field when it has one.
float delaiGeneral(const std::vector<std::string>& champs, bool aleatoire) {
  float delai = 0;
  if (aleatoire) delai = static_cast<float>(platform::random(6));
  if (champs.size() >= 8) delai = static_cast<float>(platform::strToFloatDef(champs[7], 0));
  return delai;
}

// Opacity and rotation animations start after a random 0, 0.5, 1, 1.5 or 2 s.
float delaiAleatoireCourt() {
  return static_cast<float>(platform::random(5)) * 0.5f;
}

}  // namespace

void TfMain::CreerAnimation(const std::string& animation, Image* parent, bool ennemi,
                            bool aleatoire) {
  const auto champs = platform::split(animation, ':');
  const std::string kind = platform::lowerCase(champ(champs, 0));
  if (kind == "none") return;

  auto* ani = platform::make<FloatAnimation>(parent);
  ani->loop = platform::lowerCase(champ(champs, 5)) == "loop";
  ani->autoReverse = platform::lowerCase(champ(champs, 6)) == "autoreverse";
  ani->interpolation = getInterpolation(platform::lowerCase(champ(champs, 3)));
  ani->animationType = getAnimationType(platform::lowerCase(champ(champs, 4)));
  ani->duration = static_cast<float>(platform::strToIntDef(champ(champs, 1), 5));
  ani->delay = delaiGeneral(champs, aleatoire);

  const int amount = platform::strToIntDef(champ(champs, 2), 0);
  if (kind == "x" || kind == "xy") {
    ani->propertyName = "position.X";
    ani->startValue = parent->x();
    ani->stopValue = parent->x() + static_cast<float>(amount * TileSize);
  } else if (kind == "y") {
    ani->propertyName = "position.Y";
    ani->startValue = parent->y();
    ani->stopValue = parent->y() + static_cast<float>(amount * TileSize);
  } else if (kind == "o" || kind == "r") {
    ani->propertyName = kind == "o" ? "opacity" : "rotationAngle";
    ani->startValue = 0;
    ani->stopValue = static_cast<float>(amount);
    ani->delay = delaiAleatoireCourt();
    if (kind == "r") ennemi = false;  // a rotation never turns its enemy
  }
  if (kind == "xy") {
    // The Y half: the same fields behind "y:", without the delay field, started first.
    std::vector<std::string> champsY{"y"};
    for (std::size_t i = 1; i <= 6; ++i) champsY.push_back(champ(champs, i));
    CreerAnimation(platform::join(champsY, ":"), parent, ennemi, false);
  }

  if (ennemi && parent->tagFloat == -4) {
    ani->onFinish = [this](Object* sender) { aniBarilFinish(sender); };
  } else if (ennemi && parent->tagFloat != -3) {
    ani->onFinish = [this](Object* sender) { DeplacerEnnemiFinish(sender); };
  }
  ani->start();
}

Interpolation TfMain::getInterpolation(const std::string& name) {
  static const std::pair<const char*, Interpolation> table[] = {
      {"quadratic", Interpolation::Quadratic},
      {"cubic", Interpolation::Cubic},
      {"quartic", Interpolation::Quartic},
      {"quintic", Interpolation::Quintic},
      {"sinusoidal", Interpolation::Sinusoidal},
      {"exponential", Interpolation::Exponential},
      {"circular", Interpolation::Circular},
      {"elastic", Interpolation::Elastic},
      {"back", Interpolation::Back},
      {"bounce", Interpolation::Bounce},
  };
  for (const auto& [nom, interpolation] : table) {
    if (name == nom) return interpolation;
  }
  return Interpolation::Linear;
}

AnimationType TfMain::getAnimationType(const std::string& name) {
  if (name == "out") return AnimationType::Out;
  if (name == "inout") return AnimationType::InOut;
  return AnimationType::In;
}

void TfMain::DeplacerEnnemiFinish(Object* Sender) {
  auto* ani = Sender->as<FloatAnimation>();
  Object* parent = ani != nullptr ? ani->parent() : nullptr;
  auto* image = parent != nullptr ? parent->as<Image>() : nullptr;
  if (image == nullptr) return;

  ani->inverse = !ani->inverse;
  if (image->childCount() > 0) {
    if (auto* strip = image->child(0)->as<platform::BitmapListAnimation>()) {
      // The second picture on the way back, the first on the way forth.
      const auto noms = platform::split(image->tagString, ';');
      chargerBitmap(strip->animationBitmap, champ(noms, ani->inverse ? 1 : 0), true);
    }
  }
  ani->start();
}

void TfMain::SupprimerAnimations(Object* unRec) {
  for (const auto& enfant : unRec->snapshotChildren()) {
    Object* objet = enfant.get();
    if (objet == nullptr) continue;
    if (objet->childCount() == 0 || objet->pinned()) {
      objet->destroy();  // a window component is parked whole, never freed
    } else if (objet->as<Image>() != nullptr || objet->as<platform::Layout>() != nullptr) {
      libererEnfants(objet);
      objet->destroy();
    }
    // Any other object with children is left for the caller.
  }
}

void TfMain::libererEnfants(Object* objet) {
  auto enfants = objet->snapshotChildren();
  for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) {
    if (Object* enfant = it->get()) libererAnimations(enfant);
  }
}

void TfMain::libererAnimations(Object* objet) {
  if (objet->pinned()) {
    // A component of the window is never freed with the level: it is parked whole, stopped
    // where it stands, and goes back to the window.
    objet->destroy();
  } else if (auto* glow = objet->as<platform::InnerGlowEffect>()) {
    glow->enabled = false;
    glow->destroy();
  } else if (auto* animation = objet->as<platform::Animation>()) {
    // Its handlers would act on objects that this pass is freeing.
    animation->onFinish.clear();
    animation->onProcess.clear();
    animation->stopAtCurrent();
    animation->destroy();
  } else if (objet->as<Image>() != nullptr) {
    libererEnfants(objet);
  } else {
    objet->destroy();
  }
}
