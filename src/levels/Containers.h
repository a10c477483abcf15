// The parallax layer class and the emptying of a layer container.
#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Shapes.h"

// One parallax layer: a layout holding one rectangle filled with a tiled picture.
class TScrolling : public platform::Layout {
 public:
  explicit TScrolling(platform::Object* AOwner = nullptr);

  platform::Rectangle* fRectangle = nullptr;  // child of the layer; its fill holds the picture
  float fVitesse = 0;                         // parallax factor
  bool fForeGround = false;                   // belongs in front of the level
  int fPosY = 0;                              // Y restored at each level start
  bool fContinueY = false;                    // the picture also repeats vertically
};

// Destroys the images among the container's children (last to first), then deletes whatever
// children remain. The container itself stays.
void viderConteneur(platform::Object* conteneur);
