// The how-to-play screen: a scripted demonstration in which the hero performs each move while
// the matching on-screen button lights up and pulses and a caption explains it, one step every
// two seconds, until "You are ready to play !". The steps are one table; a step sets the hero's
// strip, the caption, the highlighted buttons, their pulses and the hero's movement. A frame
// with its own screen definition ("ui_gamehowtoplay"); its one button is bound by the main
// window, which leaves for the story.
#pragma once

#include <array>

#include "platform/scene/Animation.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Media.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/Timer.h"
#include "platform/scene/UiLoader.h"

class TGameHowToPlay : public platform::Frame {
 public:
  // The demonstration's steps, in the order they are shown.
  enum class TAction {
    idle,
    left,
    right,
    up,
    down,
    jump,
    action,
    attack,
    back,
    front,
    runLeft,
    runRight
  };

  explicit TGameHowToPlay(platform::Object* owner);

  // What the binding of the screen definition found: the handlers that no event names.
  platform::UiValidationReport rapportLiaisons;

  // Starts the demonstration from its first step with the hero centred. The leave button's
  // caption is left as it is, and so is the hero's height.
  void Initialiser();
  // Shows the current step, or the end once the last step has been shown.
  void executerAction();

  void tChangementActionTimer(platform::Object* Sender);
  void aniDeplacementFinish(platform::Object* Sender);
  void aniZoomProcess(platform::Object* Sender);
  void aniZoomFinish(platform::Object* Sender);
  // The content changed size with the window: the drawing is fitted into it again.
  void Layout5Resized(platform::Object* Sender);

  TAction action = TAction::idle;
  bool termine = false;  // the last step has been shown
  // The music and sound options, copied from the menu by the stage switch.
  bool musiques = true;
  bool sons = true;

  // The content, fitted to small windows, and the drawing it holds at its own proportions.
  platform::Layout *Layout5 = nullptr, *layDessin = nullptr;
  platform::Image* imgTitre = nullptr;
  platform::Layout* layHowToPlay = nullptr;
  platform::Image* imgJoueur = nullptr;
  platform::BitmapListAnimation* aniPlayer = nullptr;
  platform::FloatAnimation *aniDeplacement = nullptr, *aniDeplacement2 = nullptr;
  platform::Rectangle* recInfoSpecial = nullptr;
  platform::Label* lblMessage = nullptr;
  // The on-screen buttons (rectangles) and the pictures they hold.
  platform::Layout* layIHMMobile = nullptr;
  platform::Rectangle *LeftBTN = nullptr, *UpBTN = nullptr, *DownBTN = nullptr, *RightBTN = nullptr,
                      *ActionBTN = nullptr, *JumpBTN = nullptr;
  platform::Image *imgLeft = nullptr, *imgUp = nullptr, *imgDown = nullptr, *imgRight = nullptr,
                  *imgAction = nullptr, *imgJump = nullptr;
  platform::Label *lblBoutonA = nullptr, *lblBoutonB = nullptr;
  platform::FillRGBEffect *rgbEffect = nullptr, *rgbEffect2 = nullptr;
  platform::FloatAnimation *aniZoom = nullptr, *aniZoom2 = nullptr;
  // The leave button ("Skip how to play", then "Start").
  platform::Rectangle* btnPlay = nullptr;
  platform::Label* lblPlay = nullptr;
  platform::GlowEffect* glowEffectJoypad = nullptr;
  platform::Timer* tChangementAction = nullptr;
  platform::MediaPlayer *mpMusique = nullptr, *mpClic = nullptr;

 private:
  // The buttons a step can light up or pulse.
  enum class TBouton { aucun, gauche, haut, bas, droite, action, saut };
  // How the hero moves during a step.
  enum class TMouvement {
    aucun,  // the movement is left as it is
    repos,  // the movement's Tag cleared
    arret,  // the movement stopped
    marcheGauche,
    marcheDroite,
    saut,        // up and back down to where he stood
    sautFond,    // up and down onto the back plane, 32 higher
    sautDevant,  // up and down onto the front plane, 32 lower
    courseGauche,
    courseDroite
  };
  // How a lit button's picture pulses: once, or twice (the runs), the last run's first pulse
  // growing it from almost nothing.
  enum class TPulsation { une, deux, deuxDepuisRien };
  struct TEtape {
    const char* bande;  // the hero's strip resource
    int images;
    bool boucle;
    float duree;              // seconds
    const char* legende;      // nullptr: no caption
    bool panneau;             // the info panel is shown
    TBouton bouton, bouton2;  // lit and pulsed
    TPulsation pulsation;
    TMouvement mouvement;
  };
  static const std::array<TEtape, 12> kEtapes;

  void afficherFin();
  void afficherEtape(const TEtape& etape);
  void jouerBande(const char* bande, int images, bool boucle, float duree);
  void eclairer(platform::FillRGBEffect* effet, platform::FloatAnimation* zoom, TBouton bouton,
                float depart);
  void deplacer(TMouvement mouvement);
  void deplacerX(float distance, float duree, int tag);
  void sauter(float decalageArrivee);
  platform::Rectangle* rectangle(TBouton bouton) const;
  platform::Image* image(TBouton bouton) const;
  static float largeurRepos(TBouton bouton);
};
