// The level's enemies: each placement becomes an image with its animations in its plane's
// container; the rising water, and the barrel thrower's falling and exploding barrels.
#include <cmath>
#include <cstdlib>
#include <string>

#include "Main.h"
#include "levels/SceneObjects.h"
#include "platform/core/Random.h"
#include "platform/core/Rtl.h"

using platform::FloatAnimation;
using platform::Image;
using platform::Object;

namespace {

// "r(a,b)": a random X from a to a + b tiles, a whole number of pixels. The generator is
// reseeded first, and each reseed starts a new sequence.
float colonneAleatoire(const std::string& colonne, int tileSize) {
  platform::randomize();
  const auto ouverture = colonne.find('(');
  const auto fermeture = colonne.find(')', ouverture);
  const std::string bornes =
      colonne.substr(ouverture + 1, fermeture == std::string::npos ? std::string::npos
                                                                   : fermeture - ouverture - 1);
  const auto parts = platform::split(bornes, ',');
  // A bound that does not read as a whole number counts as 0.
  const int a = platform::strToIntDef(champ(parts, 0), 0) * tileSize;
  const int b = platform::strToIntDef(champ(parts, 1), 0) * tileSize;
  // Worked example with 32-pixel tiles and "r(3,2)": a = 96 and b = 64. The draw over 2 * b = 128
  // is halved and rounded half to even, so a draw of 5 gives 2.5, which rounds to 2, and X = 98.
  return static_cast<float>(a + platform::roundHalfEven(platform::random(2 * b) * 0.5));
}

// The enemy's hit flash: an inner glow, off until combat lights it.
void ajouterEffetTouche(Image* image) {
  auto* glow = platform::make<platform::InnerGlowEffect>(image);
  glow->glowColor = platform::colors::White;
  glow->opacity = 0.9f;
  glow->softness = 2;
  glow->enabled = false;
}

// A closed, looping path through points "x:y;x:y;..." given as offsets from the start.
void ajouterChemin(Image* image, const TEnnemi& element) {
  auto* ani = platform::make<platform::PathAnimation>(image);
  // Each point is split on ':'. A coordinate that does not read as an integer counts as 0.
  for (const auto& point : platform::split(element.path, ';')) {
    const auto xy = platform::split(point, ':');
    ani->points.push_back({static_cast<float>(platform::strToIntDef(champ(xy, 0), 0)),
                           static_cast<float>(platform::strToIntDef(champ(xy, 1), 0))});
  }
  ani->loop = true;
  ani->autoReverse = false;
  ani->interpolation = platform::Interpolation::Linear;
  ani->animationType = platform::AnimationType::In;
  ani->duration = element.durationPath;
  ani->start();
}

}  // namespace

void TfMain::genererEnnemis(const std::string& ennemi, bool niveau2) {
  for (const TPlacement& place : lirePlacements(ennemi)) {
    const TEnnemi& element = elementPlace(listeEnnemis, place.indice);
    // Counts every enemy placed, in both planes and in every difficulty list the caller adds.
    // initialiserConteneurs sets it back to 0.
    ++nbEnnemi;
    // The name ends with the absolute hit points: position 12 with pv -3 gives "ennemi12_3". The
    // sign is kept in tagFloat.
    Image* image = nouvelleImage(
        niveau2 ? recEnnemi2 : recEnnemi,
        "ennemi" + std::to_string(place.position) + "_" + std::to_string(std::abs(element.pv)));
    image->setOpacity(element.opacity);
    image->hint = element.hitBox;
    chargerPicture(image, element.image1, element.count, 1, element.duration,
                   platform::Interpolation::Linear, platform::AnimationType::InOut, false);
    image->tag = element.bloquer ? 1 : 0;
    // Both pictures are joined by ";" so that one tag carries the pair.
    image->tagString = element.image1 + ";" + element.image2;
    image->tagFloat = static_cast<float>(element.pv);
    ajusterTaille(image);
    ajouterEffetTouche(image);

    // Any column containing "r(" is a random placement, and CreerAnimation is told so.
    const bool aleatoire = place.colonne.find("r(") != std::string::npos;
    image->setX(aleatoire ? colonneAleatoire(place.colonne, TileSize)
                          : static_cast<float>(platform::strToIntDef(place.colonne, 0) * TileSize));
    // Puts the image's bottom on the top edge of row ligne: row 10, 32-pixel tiles and a 48-pixel
    // image give Y = 272.
    image->setY(static_cast<float>(place.ligne * TileSize) - image->height());
    CreerAnimation(element.deplacement, image, true, aleatoire);

    // The path "baril" marks a barrel thrower instead of a path. With several throwers, the last
    // one placed is kept.
    if (element.path == "baril") {
      presenceBaril = true;
      parentBaril = image;
    } else if (!element.path.empty()) {
      ajouterChemin(image, element);
    }
  }
}

void TfMain::initialiserEauMontante(Object* conteneur) {
  const float depart = static_cast<float>(60 * TileSize);
  for (const auto& enfant : conteneur->snapshotChildren()) {
    auto* eau = enfant.get() != nullptr ? enfant->as<platform::Control>() : nullptr;
    // Rising water is a child whose tagFloat rounds to -3.
    if (eau == nullptr || platform::roundHalfEven(eau->tagFloat) != -3) continue;
    FloatAnimation* montee = nullptr;
    for (Object* animation : eau->children()) {
      if ((montee = animation->as<FloatAnimation>()) != nullptr) break;
    }
    if (montee == nullptr) continue;
    // Stopping before moving the start makes the rise begin again from depart (1920 with 32-pixel
    // tiles), not from where it had got to.
    montee->stop();
    montee->startValue = depart;
    eau->setY(depart);
    montee->start();
  }
}

void TfMain::declencherExplosionBaril() {
  // While a barrel is under way, further triggers do nothing. initialiserConteneurs clears the
  // flag.
  if (BarilExplosionEnCours) return;
  if (!parentBaril) {
    // The thrower was killed: no more barrels.
    presenceBaril = false;
    return;
  }
  BarilExplosionEnCours = true;
  exploserBaril(6, 1, parentBaril.get());
}

void TfMain::exploserBaril(float drop, float duration, Image* barrel) {
  if (barrel == nullptr) return;
  // The barrel always goes to the front plane's enemy container. Like an enemy's name, its name
  // begins with "ennemi" and ends in "_1".
  Image* baril = nouvelleImage(recEnnemi, "ennemiBaril" + barrel->name() + "_1");
  baril->setOpacity(barrel->opacity());
  auto* strip =
      ajouterStrip(baril, "barilExplose.png", 1, 1, duration, platform::Interpolation::Linear,
                   platform::AnimationType::InOut, false);
  const int largeur = strip->animationBitmap.width();
  const int hauteur = strip->animationBitmap.height();
  baril->hint = "0:0:" + std::to_string(largeur) + ":" + std::to_string(hauteur);
  baril->setSize(static_cast<float>(largeur), static_cast<float>(hauteur));
  // When both share a container, raising the thrower draws it above the new barrel.
  barrel->bringToFront();
  baril->tag = 0;
  baril->tagString.clear();
  // tag 0 makes the barrel non-blocking, and tagFloat -4 sets it apart from the rising water's -3.
  baril->tagFloat = -4;
  baril->setPosition(barrel->x() + 32, barrel->y() + 32);

  auto* chute = platform::make<FloatAnimation>(baril);
  chute->propertyName = "position.Y";
  chute->startValue = baril->y();
  // Example: a thrower at Y 200 with 32-pixel tiles and drop 6 falls from 232 to 392.
  chute->stopValue = barrel->y() + drop * static_cast<float>(TileSize);
  chute->duration = duration;
  chute->delay = 0;
  chute->interpolation = platform::Interpolation::Sinusoidal;
  chute->animationType = platform::AnimationType::In;
  chute->loop = false;
  chute->autoReverse = false;
  // The animation is the sender, so aniBarilFinish finds the barrel as its parent.
  chute->onFinish = [this](Object* sender) { aniBarilFinish(sender); };
  chute->start();
}

void TfMain::aniBarilFinish(Object* Sender) {
  Object* parent = Sender->parent();
  auto* baril = parent != nullptr ? parent->as<Image>() : nullptr;
  if (baril == nullptr) return;
  // At the end of the fall, the size and the hit box become the same 48-pixel square before the
  // barrel goes to tuerEnnemi.
  baril->setSize(48, 48);
  baril->hint = "0:0:48:48";
  tuerEnnemi(baril, true);
}

void TfMain::aniExplosionFinish(Object* /*Sender*/) {
  // The shared explosion picture is hidden and taken back to the window, out of the container it
  // was shown in.
  iExplosion->setVisible(false);
  iExplosion->setParent(this);
}
