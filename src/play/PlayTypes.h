// The hero's facing and poses, shared by the input, movement, collision and plane routines.
#pragma once

// The hero's facing: `fond` and `devant` only while jumping to the back or the front plane.
enum class TDirection { droite, gauche, fond, devant };

// The pose to restore when the hero stands again (`oldAnimation`).
enum class TAnimationJoueur {
  idleDroite,
  idleGauche,
  marcheDroite,
  marcheGauche,
  courtDroite,
  courtGauche,
  haut,
  bas,
  actionDroite,
  actionGauche,
  touche,
  mort
};

namespace platform {
class Object;
}

// Starts the first-child animation of each image of `conteneur` whose X lies in
// [xMin, xMax] and stops the others where they are, in child order. With an index on the
// container (play/ObjectIndex.h) only the objects that may need it are visited.
void activerAnimations(platform::Object* conteneur, float xMin, float xMax);
// Sets the pause flag of every animation held by the images of `conteneur`.
void pauserAnimations(platform::Object* conteneur, bool pause);
