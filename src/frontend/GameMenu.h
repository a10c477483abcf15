// The main menu screen: the title chain over the lit background, the hero running in beside the
// five buttons, and the panels (play, name, load, credits, hall of fame, options). A frame of
// its own with its own screen definition ("ui_gamemenu"); the main window binds the buttons and
// the panels' fades to its own handlers.
//
// The frame holds the option fields and the option controls; the configuration file is read
// into them and written from them through a TOptionsConfig, so the file format stays a plain
// unit of its own.
#pragma once

#include <array>
#include <string>

#include "frontend/Configuration.h"
#include "levels/LevelTypes.h"
#include "platform/scene/Animation.h"
#include "platform/scene/EditBoxes.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/GradientAnimation.h"
#include "platform/scene/ListBoxes.h"
#include "platform/scene/Media.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/UiLoader.h"
#include "platform/scene/Viewport3D.h"
#include "platform/scene/Widgets.h"

class TGameMenu : public platform::Frame {
 public:
  explicit TGameMenu(platform::Object* owner);

  // What the binding of the screen definition found: the handlers that no event names.
  platform::UiValidationReport rapportLiaisons;

  // Prepares the screen on every show of the menu: set-up values, the configuration read, the
  // music, the spheres' orientations, and the title chain started.
  void initialiser();
  void majDifficulteLibelle();
  void LoadConfig();
  // Writes the configuration file; throws platform::Exception when it cannot be written.
  void saveConfig();

  // The title chain and the hero's run.
  void aniTransparenceTitreProcess(platform::Object* Sender);
  void aniTransparenceTitreFinish(platform::Object* Sender);
  void aniRemonteeTitreFinish(platform::Object* Sender);
  void aniDeplacementJoueurFinish(platform::Object* Sender);
  void aniImgTitreProcess(platform::Object* Sender);
  void aniImgTitreFinish(platform::Object* Sender);
  // A change of screen mode: the title stays centred and the hero beside the buttons.
  void FrameResize(platform::Object* Sender);

  // The option rows.
  void btnViePrecClick(platform::Object* Sender);
  void btnVieSuivClick(platform::Object* Sender);
  void btnDifficultePrecClick(platform::Object* Sender);
  void btnDifficulteSuivClick(platform::Object* Sender);
  void btnMusicNextClick(platform::Object* Sender);
  void btnSoundNextClick(platform::Object* Sender);
  void btnFPSNextClick(platform::Object* Sender);
  void btnFullscreenNextClick(platform::Object* Sender);
  void btnFullScreenPreviousClick(platform::Object* Sender);
  void nbOpacityChange(platform::Object* Sender);
  void cbTypeControlChange(platform::Object* Sender);
  // The options' OK, run first by the main window's: fields from the labels, the panel
  // closed, the file written (throws platform::Exception when it cannot be).
  void btnOkOptionsClick(platform::Object* Sender);

  // The click sound of the menu's buttons, when the frame's sound option is on.
  void jouerClic();
  // Hides a panel at opacity 0.
  static void fermerPanneau(platform::Layout* panneau);

  // The load panel: opened with the saves found in the saves folder, the first one selected;
  // each item shows the player's name and keeps its file's exact name in its tagString.
  void btnLoadGameClick(platform::Object* Sender);
  void lbSaveStatesItemClick(platform::Object* Sender, platform::ListBoxItem* Item);
  // Fills lblInfo with the item's difficulty and date, read from those two lines alone; empty
  // for a file that cannot be read or unscrambled.
  void afficherInfos(platform::ListBoxItem* item);

  // The screen-mode label after the right and the left arrow.
  static std::string resolutionSuivante(const std::string& libelle);
  static std::string resolutionPrecedente(const std::string& libelle);

  // Option fields.
  TDifficulte difficulte = TDifficulte::normal;
  int nbVie = 3;
  float opacity = 1.0f;
  bool musics = true;
  bool sounds = true;
  bool showFPS = false;
  std::string resolution = "1920x1080";
  std::string btnJump, btnAction, btnPause;

  // Title, background and bottom bar.
  platform::Rectangle* recFond = nullptr;
  platform::GradientAnimation* aniFond = nullptr;
  platform::Viewport3D* Viewport3D1 = nullptr;
  platform::Dummy* Dummy1 = nullptr;
  platform::FloatAnimation *aniMenu1 = nullptr, *aniMenu2 = nullptr;
  // Sphere1 to Sphere9 and their spins FloatAnimation1 to FloatAnimation9.
  std::array<platform::Sphere*, 9> spheres{};
  std::array<platform::FloatAnimation*, 9> rotationsSpheres{};
  platform::Image* imgTitre = nullptr;
  platform::RippleEffect* RippleEffect1 = nullptr;
  platform::FloatAnimation *aniTransparenceTitre = nullptr, *aniRemonteeTitre = nullptr,
                           *aniRotationTitre = nullptr, *aniImgTitre = nullptr;
  platform::Layout* layBas = nullptr;
  platform::Image* joueur = nullptr;
  platform::BitmapListAnimation* aniPlayerCourtVersDroite = nullptr;
  platform::FloatAnimation* aniDeplacementJoueur = nullptr;
  platform::MediaPlayer *mpMusique = nullptr, *mpClic = nullptr, *mpSonCheat = nullptr;

  // The main buttons.
  platform::Layout* layMenu = nullptr;
  platform::FloatAnimation* aniApparitionMenu = nullptr;
  platform::Button *btnPlay = nullptr, *btnCredit = nullptr, *btnHighScore = nullptr,
                   *btnOptions = nullptr, *btnQuitter = nullptr;
  platform::GlowEffect* glowEffectJoypad = nullptr;

  // The panels and their fades.
  platform::Rectangle* layConfigureJoypad = nullptr;
  platform::Label* lblConfigureJoypad = nullptr;
  platform::Layout *layPlay = nullptr, *layPseudo = nullptr, *layLoad = nullptr,
                   *layCredits = nullptr, *layHallOfFame = nullptr, *layOptions = nullptr,
                   *layConfigTouche = nullptr;
  platform::FloatAnimation *aniLayPlay = nullptr, *aniLayCredits = nullptr,
                           *aniLayHallOfFame = nullptr, *aniLayOptions = nullptr;
  platform::Button *btnNewGame = nullptr, *btnLoadGame = nullptr;
  platform::GlowEffect* glowNewGame = nullptr;  // the hover glow of New game
  platform::Edit* ePseudo = nullptr;
  platform::GlowEffect* effectValiderPseudo = nullptr;
  platform::ListBox* lbSaveStates = nullptr;
  platform::Label* lblInfo = nullptr;
  platform::GlowEffect* GlowEffect23 = nullptr;  // the hover glow of Load game

  // The option rows' value labels.
  platform::Label *lblDifficulteValeur = nullptr, *lblVieValeur = nullptr,
                  *lblMusicValeur = nullptr, *lblSoundValeur = nullptr,
                  *lblFullscreenValeur = nullptr, *lblFPSValeur = nullptr;

  platform::NumberBox* nbOpacity = nullptr;
  platform::GroupBox *gbControls = nullptr, *gbRedefineKeys = nullptr;
  platform::ComboBox* cbTypeControl = nullptr;
  platform::Button* btnJoypadTouches = nullptr;
  // The key lists, in the order of the configuration file: cbUp, cbDown, cbLeft, cbRight,
  // cbJump, cbAction.
  std::array<platform::ComboBox*, 6> listesTouches{};

 private:
  // Where the hero's run ends: just left of the menu block.
  float cibleJoueur() const;
  TOptionsConfig lireOptions() const;
  void appliquerOptions(const TOptionsConfig& options);
  static void basculerOnOff(platform::Label* libelle);
  void orienterSpheres();
};
