// The world map: seven worlds on a painted map, each placed from its spot on the 1920 x 1080
// painting so that the map keeps its look at any window size. A world still closed carries a
// wobbling padlock, an open one pulses; the back arrow slides in the bottom strip; in the demo
// edition a panel in the lower right corner dissolves through pictures of the full game.
//
// A frame of its own with its own screen definition ("ui_map"). It places the worlds from the
// world table (frontend/Worlds.h) but knows nothing of the player's progress: the main window
// says which worlds are open and binds the world clicks and the back arrow to its own handlers.
#pragma once

#include <array>
#include <string>

#include "frontend/Worlds.h"
#include "platform/core/Types.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Media.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/UiLoader.h"

// One world of the map: its picture with its pulse and its padlock (none for the forest, which
// is always open).
struct TMondeCarte {
  TMonde monde;
  platform::Image* image = nullptr;
  platform::FloatAnimation* pulsation = nullptr;
  platform::Image* cadenas = nullptr;
  platform::FloatAnimation* oscillation = nullptr;
};

class TfMap : public platform::Frame {
 public:
  explicit TfMap(platform::Object* owner);

  // What the binding of the screen definition found: the handlers that no event names.
  platform::UiValidationReport rapportLiaisons;

  // The black the slideshow starts from, and its pictures in the order they are shown.
  static constexpr const char* kImageNoire = "tarviknoir.png";
  static constexpr std::array<const char*, 5> kDiaporama{"tarvikjungle.png", "tarvikcaverne.png",
                                                         "tarvikbrouillard.png", "tarvikneige.png",
                                                         "tarvikcaverne2.png"};

  // The world's entry in the map's table.
  const TMondeCarte& monde(TMonde monde) const;
  // Every world, in placing order.
  const std::array<TMondeCarte, 7>& mondes() const { return mondes_; }

  // Places a world's picture for a map of largeur x hauteur, scaled from its design spot.
  void placerMonde(const TMondeCarte& monde, float largeur, float hauteur);
  // An open world pulses without its padlock; a closed one shows its wobbling padlock, still.
  void montrerAcces(const TMondeCarte& monde, bool ouvert);
  // Sizes the demo panel in the lower right corner and starts the slideshow from its first
  // picture out of black, under the teaser text.
  void initialiserDemo();
  // Stops the slideshow for good (until the next show): the end of its run starts no other.
  void arreterDiaporama();

  // The end of one dissolve run: the next picture, a new pattern, the run again.
  void aniTranistionImgDemoFinish(platform::Object* Sender);
  // Each pulse step makes the vertical scale follow the horizontal one: the world grows evenly.
  void aniZoomProcess(platform::Object* Sender);
  void aniZoomGrotteProcess(platform::Object* Sender);
  void aniZoomVillageProcess(platform::Object* Sender);
  void aniZoomJungleProcess(platform::Object* Sender);
  void aniZoomMontagnesProcess(platform::Object* Sender);
  void aniZoomDesertProcess(platform::Object* Sender);
  void aniZoomChateauProcess(platform::Object* Sender);

  platform::Image* iMap = nullptr;
  platform::Image *imgForet = nullptr, *imgGrotte = nullptr, *imgVillage = nullptr,
                  *imgJungle = nullptr, *imgMontagnes = nullptr, *imgDesert = nullptr,
                  *imgChateau = nullptr;
  platform::FloatAnimation *aniZoom = nullptr, *aniZoomGrotte = nullptr, *aniZoomVillage = nullptr,
                           *aniZoomJungle = nullptr, *aniZoomMontagnes = nullptr,
                           *aniZoomDesert = nullptr, *aniZoomChateau = nullptr;
  platform::Image *imgCadenasGrotte = nullptr, *imgCadenasVillage = nullptr,
                  *imgCadenasJungle = nullptr, *imgCadenasMontagnes = nullptr,
                  *imgCadenasDesert = nullptr, *imgCadenasChateau = nullptr;
  platform::FloatAnimation *aniCadenasGrotte = nullptr, *aniCadenasVillage = nullptr,
                           *aniCadenasJungle = nullptr, *aniCadenasMontagnes = nullptr,
                           *aniCadenasDesert = nullptr, *aniCadenasChateau = nullptr;
  platform::Layout* layBas = nullptr;
  platform::Image* Image2 = nullptr;  // the back arrow
  platform::FloatAnimation* aniBtnMenu = nullptr;
  platform::GlowEffect* glowEffectJoypad = nullptr;
  platform::MediaPlayer* mpMusique = nullptr;
  platform::Layout* layDemo = nullptr;
  platform::Rectangle* recDemo = nullptr;
  platform::Rectangle* recImgDemo = nullptr;
  platform::DissolveTransitionEffect* DissolveTransitionEffect = nullptr;
  platform::FloatAnimation* aniTranistionImgDemo = nullptr;
  platform::Label* Label1 = nullptr;

  int iImg = 0;  // the slideshow picture being dissolved in (0 to 4)

 private:
  void lierMondes();
  static void suivreEchelle(platform::Image* image);

  std::array<TMondeCarte, 7> mondes_{};
  bool diaporamaEnCours_ = false;
};
