// The intro screen: our maker's logo uncovered behind a black mask, then the word "presents"
// fading in over the intro music; the end of that fade hands over to the menu (the main window
// binds it). A frame of its own with its own screen definition ("ui_gameintro").
#pragma once

#include "platform/scene/Animation.h"
#include "platform/scene/Form.h"
#include "platform/scene/Media.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/UiLoader.h"

class TGameIntro : public platform::Frame {
 public:
  explicit TGameIntro(platform::Object* owner);

  // What the binding of the screen definition found: the handlers that no event names.
  platform::UiValidationReport rapportLiaisons;

  // Starts the intro: the mask fitted to the logo, the music playing whatever the music option
  // says, the uncovering after its delay.
  void Initialiser();
  // The mask takes the logo's place: 300 high, as wide as the logo plus its two borders.
  void ResizeIntro();
  void FrameResize(platform::Object* Sender);
  void aniScrollProcess(platform::Object* Sender);
  void aniScrollFinish(platform::Object* Sender);

  platform::Rectangle* recFond = nullptr;
  platform::Rectangle* recKestrel = nullptr;
  platform::Layout* Layout1 = nullptr;
  platform::Label* Label1 = nullptr;
  platform::FloatAnimation* aniLibelle = nullptr;
  platform::Rectangle* recMasqueNoir = nullptr;
  platform::FloatAnimation* aniScroll = nullptr;
  platform::MediaPlayer* MediaPlayerMusique = nullptr;
};
