// The story screen: the hero shows his ring of game consoles, the sky darkens, a thief drops in,
// laughs, the ring shrinks away and the thief climbs off with it. Each step of that chain starts
// when the previous animation finishes, so the frame keeps no clock of its own. A frame with its
// own screen definition ("ui_gamehistory"); its one button is bound by the main window, which
// leaves for the world map.
#pragma once

#include <array>

#include "platform/scene/Animation.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/GradientAnimation.h"
#include "platform/scene/Media.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/UiLoader.h"

class TGameHistory : public platform::Frame {
 public:
  explicit TGameHistory(platform::Object* owner);

  // What the binding of the screen definition found: the handlers that no event names.
  platform::UiValidationReport rapportLiaisons;

  // Restarts the whole chain from its first step: the thief hidden above the screen, the ring
  // whole, the daylight sky, the greeting, and the ring's turn started.
  void initialiser();

  // The chain, one handler per finished animation.
  void aniConsolesProcess(platform::Object* Sender);
  void aniConsolesFinish(platform::Object* Sender);
  void aniGradientFinish(platform::Object* Sender);
  void aniVoleurDescendFinish(platform::Object* Sender);
  void aniVolProcess(platform::Object* Sender);
  void aniVolFinish(platform::Object* Sender);
  void aniVoleurRemonteFinish(platform::Object* Sender);
  // The content changed size with the window: the drawing is fitted into it again.
  void Layout7Resized(platform::Object* Sender);

  // The music and sound options, copied from the menu by the stage switch.
  bool musiques = true;
  bool sons = true;

  platform::Rectangle* Rectangle1 = nullptr;
  platform::GradientAnimation* aniGradient = nullptr;
  // The content, fitted to small windows, and the drawing it holds at its own proportions.
  platform::Layout *Layout7 = nullptr, *layDessin = nullptr;
  // The ring: a 1 x 1 pivot holding the seven consoles Image1 ... Image7.
  platform::Layout* Layout1 = nullptr;
  std::array<platform::Image*, 7> consoles{};
  platform::FloatAnimation *aniConsoles = nullptr, *aniVol = nullptr;
  // The hero's speech bubble.
  platform::Layout* Layout3 = nullptr;
  platform::CalloutRectangle* CalloutRectangle1 = nullptr;
  platform::Image* Image8 = nullptr;
  platform::Label* lblHistory = nullptr;
  // The thief and his bubble.
  platform::Image* imgVoleur = nullptr;
  platform::BitmapListAnimation* aniVoleur = nullptr;
  platform::FloatAnimation *aniVoleurDescend = nullptr, *aniVoleurRemonte = nullptr;
  platform::CalloutRectangle* CalloutRectangle2 = nullptr;
  // The leave button ("Skip story", then "START").
  platform::Rectangle* btnPlay = nullptr;
  platform::Label* lblPlay = nullptr;
  platform::GlowEffect* glowEffectJoypad = nullptr;
  platform::MediaPlayer *mpMusique = nullptr, *mpClic = nullptr;
};
