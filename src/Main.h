// The main window: it owns the play area and its layer containers, the screens, the timers and
// all game state. Its methods are split over files by role; each block below names its file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/GameHistory.h"
#include "frontend/GameHowToPlay.h"
#include "frontend/GameIntro.h"
#include "frontend/GameMenu.h"
#include "frontend/HighScores.h"
#include "frontend/SaveFormat.h"
#include "frontend/Store.h"
#include "frontend/WorldMap.h"
#include "levels/Containers.h"
#include "levels/LevelTypes.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Json.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Gamepad.h"
#include "platform/scene/Input.h"
#include "platform/scene/Media.h"
#include "platform/scene/Object.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/Timer.h"
#include "platform/scene/UiLoader.h"
#include "platform/scene/Widgets.h"
#include "play/Collisions.h"
#include "play/EnemyProximity.h"
#include "play/ObjectIndex.h"
#include "play/PlayState.h"
#include "play/PlayTypes.h"
#include "play/Weather.h"

// The records below are bases, so their fields are the window's own: the player's progress (the
// save file's record), the options play reads and the hero's motion.
class TfMain : public platform::Form,
               public sauvegarde::TProgression,
               public TOptionsJeu,
               public TMouvementJoueur {
 public:
  // Creates the window from its screen definition (resource "ui_fmain"): every handler offered
  // by name, every component bound to its field (frontend/MainWindow.cpp).
  TfMain();
  ~TfMain() override;

  // What the binding of the screen definition found: the handlers that no event names.
  platform::UiValidationReport rapportLiaisons;

  // The tests' door to the few private steps they drive one at a time (tests/support).
  friend struct EtapesFenetre;

  // ---------------------------------------------------------------------------------------------
  // Start-up and main window (frontend/MainWindow.cpp).

  void FormCreate(platform::Object* Sender);
  void FormShow(platform::Object* Sender);
  void FormDestroy(platform::Object* Sender);
  // Gives the labels below `parent` the interface font family, depth first.
  void appliquerPolice(const std::string& famille, platform::Object* parent);
  // Applies the menu's screen mode: full screen, or a window of the option's size fitted into
  // the display's usable area and centred there; a malformed option changes nothing.
  void appliquerResolution();
  void libererListes();
  void frmGameMenubtnQuitterClick(platform::Object* Sender);
  // The on-screen keyboard of a touch screen: the menu makes room for it, then fills the window
  // again.
  void FormVirtualKeyboardShown(platform::Object* Sender, bool KeyboardVisible,
                                const platform::RectF& Bounds);
  void FormVirtualKeyboardHidden(platform::Object* Sender, bool KeyboardVisible,
                                 const platform::RectF& Bounds);

  // Where a window of the option's size goes; none for a malformed option.
  struct TModeFenetre {
    int largeur = 0, hauteur = 0, gauche = 0, haut = 0;
    friend bool operator==(const TModeFenetre&, const TModeFenetre&) = default;
  };
  static std::optional<TModeFenetre> calculerFenetre(const std::string& resolution,
                                                     const platform::RectF& zoneUtile);

  TGameIntro* frmGameIntro = nullptr;
  TGameMenu* frmGameMenu = nullptr;
  platform::Layout* layClientDemo = nullptr;  // the "Demo" badge of the HUD
  platform::Control* recDemo = nullptr;
  float SCALE_INITIALE = 2.5f;  // the display scale at creation; never changed

  // ---------------------------------------------------------------------------------------------
  // Gamepad events and button assignment (frontend/GamepadEvents.cpp).

  void GamepadManagerNewGamepadDetected(int GamepadID);
  void GamepadManagerGamepadLost(int GamepadID);
  void GamepadLost(int GamepadID);
  void GamepadManagerButtonDown(int GamepadID, platform::JoystickButton Button);
  void GamepadManagerButtonUp(int GamepadID, platform::JoystickButton Button);
  void GamepadDirectionPadChange(int GamepadID, std::uint16_t Value);
  // Routes a direction word, then a pressed button's text, by the active stage.
  void gererDirectionJoypad(const std::string& direction);
  void gererBoutonJoypad(const std::string& bouton);
  // "Configure joypad": the three-step assignment of the action, jump and pause buttons.
  void frmGameMenubtnJoypadTouchesClick(platform::Object* Sender);
  // The direction word of a direction-pad angle; diagonals only in a bonus stage; an angle
  // that is no step of 45 gives `precedente` again.
  static std::string motDirectionJoypad(std::uint16_t angle, bool bonus,
                                        const std::string& precedente);

  platform::GamepadManager* GamepadManager = nullptr;
  platform::Gamepad* Gamepad = nullptr;
  int configJoypad = 0;                // button assignment step, -1 when none is in progress
  std::string directionJoypad;         // the last direction word of the gamepad
  std::string bSaut, bAction, bPause;  // the gamepad buttons for jump, action and pause

  // ---------------------------------------------------------------------------------------------
  // Gamepad menu navigation (frontend/GamepadNavigation.cpp).

  // Moves the menu's highlight to a focus code; with the keyboard it is hidden.
  void initialiserSelectionMenu(int code);
  void afficherSelectionMenu();
  void naviguerMenu(const std::string& direction);
  // The world map's grid: a locked world is skipped over only from the village to the jungle.
  void naviguerCarte(const std::string& direction);
  void afficherSelectionCarte();
  void naviguerMenuPause(const std::string& direction);
  void afficherSelectionPause();
  // The story and the how-to-play have one button, which any direction marks.
  void afficherSelectionHistory(const std::string& direction);
  void afficherSelectionHowToPlay(const std::string& direction);

  int oriComposantActif = 0;                         // the focus code before the last move
  platform::GlowEffect* glowEffectJoypad = nullptr;  // the pause menu's highlight

  // ---------------------------------------------------------------------------------------------
  // Stage switch (frontend/StageSwitch.cpp).

  // The program's stages, in this order; one is shown at a time.
  enum class TStage { intro, menu, map, jeu, history, howToPlay };

  // Records the stage and shows its screen, with its music and set-up.
  void afficherStage(TStage stage);
  // The end of the intro: the menu, unless play was entered meanwhile (tools and tests that
  // enter a level directly).
  void frmGameIntroaniLibelleFinish(platform::Object* Sender);

  // The map's back arrow: to the menu.
  void frmMapImage2Click(platform::Object* Sender);

  TStage activeStage = TStage::intro;

  // The how-to-play's button: on to the story.
  void frmGameHowToPlaybtnPlayClick(platform::Object* Sender);
  // The story's button: its click sound when sounds are on, then the world map.
  void frmGameHistorybtnPlayClick(platform::Object* Sender);

  TGameHistory* frmGameHistory = nullptr;
  TGameHowToPlay* frmGameHowToPlay = nullptr;

 private:
  // Steps of the stage switch, one per stage built so far.
  void afficherIntro();
  void afficherMenu();
  void afficherMap();
  void afficherJeu();

  // The story and the how-to-play stages, and what both do as they take over from the menu.
  void afficherHistoire();
  void afficherHowToPlay();
  void quitterEcranMenu();
  void ajusterContenu(platform::Control* contenu);

  // ---------------------------------------------------------------------------------------------
  // Gamepad button names (frontend/JoypadLabels.cpp).
 public:
  // The name a screen shows for a gamepad button given as the decimal text of its ordinal ("10"
  // gives "Home"); an empty text, or one that names no button, gives an empty name.
  static std::string getLibelleBoutonJoypad(const std::string& bouton);

  // ---------------------------------------------------------------------------------------------
  // World map: showing it and entering a world (frontend/WorldChoice.cpp).

  // The clicks on the world pictures: an open world records its entry and starts play; a
  // closed one does nothing.
  void frmMapimgForetClick(platform::Object* Sender);
  void frmMapimgGrotteClick(platform::Object* Sender);
  void frmMapimgVillageClick(platform::Object* Sender);
  void frmMapimgJungleClick(platform::Object* Sender);
  void frmMapimgMontagnesClick(platform::Object* Sender);
  void frmMapimgDesertClick(platform::Object* Sender);
  void frmMapimgChateauClick(platform::Object* Sender);
  // Whether a world is open (the forest always is).
  bool accesMonde(TMonde monde) const;

  TfMap* frmMap = nullptr;
  std::string niveau;  // the world word of the world being played (the save file keys on it)

 private:
  // Steps of the map's show and of entering a world.
  void afficherCarte();
  void entrerMonde(TMonde monde);

  // ---------------------------------------------------------------------------------------------
  // High-score table (frontend/HighScoreTable.cpp).
 public:
  // Records the game just lost; the row reaches the file at once, else the player is told.
  void enregistrerHighScore();
  // Fills the hall of fame with the seven best rows and fades it in.
  void frmGameMenubtnHighScoreClick(platform::Object* Sender);

  THighScores memHighScore;
  std::string ficBDD;  // the high-score file in the saves folder

  // ---------------------------------------------------------------------------------------------
  // Save file (frontend/SaveFile.cpp).

  // Writes the current game to the save of `nom`, after the unlock rules of the world just
  // played (the demo edition opens fewer worlds). A save that cannot be written shows a message
  // box, keeps the old file and lets the game go on; an empty name writes nothing (the tools
  // enter levels without a player).
  void sauvegarderPartie(const std::string& nom, bool demo);
  // Loads the save selected in the load panel, then shows the map. A damaged or vanished save
  // shows a message box and changes nothing.
  void chargerPartie(bool demo);

  bool aFreeze = false;  // the enemy freeze is bought

 private:
  // The plane-switch fades end on the front plane's opacity.
  void appliquerOpaciteBascule(float valeur);

  // ---------------------------------------------------------------------------------------------
  // New game and load game (frontend/NewGame.cpp).
 public:
  // The name panel's confirmation: a blank name lights the red glow; otherwise a clean game
  // under that name, with the options' lives, difficulty, opacity and keys, then how-to-play.
  void frmGameMenubtnValiderPseudoClick(platform::Object* Sender);
  // Enter in the name field confirms the name; other keys pass unchanged.
  void frmGameMenuePseudoKeyDown(platform::Object* Sender, std::uint16_t& Key, char32_t& KeyChar,
                                 platform::ShiftState Shift);
  // The load panel's confirmation: the selected save loaded, then the key codes set.
  void frmGameMenubtnChargerClick(platform::Object* Sender);

 private:
  // Steps of the new game.
  void reinitialiserPartie();
  void appliquerCodeCache(int position);
  void definirCodesTouches();

  // ---------------------------------------------------------------------------------------------
  // Main menu and options, and the pause menu's option icons (frontend/MainMenu.cpp).
 public:
  void frmGameMenubtnPlayClick(platform::Object* Sender);
  void frmGameMenubtnNewGameClick(platform::Object* Sender);
  void frmGameMenubtnCancelPseudoClick(platform::Object* Sender);
  void frmGameMenubtnQuitPlayClick(platform::Object* Sender);
  void frmGameMenubtnAnnulerClick(platform::Object* Sender);
  void frmGameMenubtnCreditClick(platform::Object* Sender);
  void frmGameMenubtnOkCreditsClick(platform::Object* Sender);
  void frmGameMenubtnOkHallOfFameClick(platform::Object* Sender);
  void frmGameMenubtnOptionsClick(platform::Object* Sender);
  // The options' OK: the file written (a message box when it cannot be), the control type, the
  // screen mode.
  void frmGameMenubtnOkOptionsClick(platform::Object* Sender);
  void frmGameMenuaniApparitionMenuFinish(platform::Object* Sender);
  void frmGameMenuaniLayPlayFinish(platform::Object* Sender);
  void frmGameMenuaniLayCreditsFinish(platform::Object* Sender);
  void frmGameMenuaniLayHallOfFameFinish(platform::Object* Sender);
  void frmGameMenuaniLayOptionsFinish(platform::Object* Sender);
  void imgMusicsClick(platform::Object* Sender);
  void imgSoundClick(platform::Object* Sender);
  void imgJoypadClick(platform::Object* Sender);
  void imgFPSClick(platform::Object* Sender);

  // ---------------------------------------------------------------------------------------------
  // Store (frontend/StorePurchases.cpp).

  // Opens the store over the paused game with its title, welcome text and the player's wealth
  // line: the greys of what is owned lifted, the frame centred, grown and brought to the front.
  void afficherMagasin(const std::string& titre, const std::string& message,
                       const std::string& vousAvez);
  void frmStorelayArticle1Click(platform::Object* Sender);
  void frmStorelayArticle2Click(platform::Object* Sender);
  void frmStorelayArticle3Click(platform::Object* Sender);
  void frmStorelayArticle4Click(platform::Object* Sender);
  void frmStorelayArticle5Click(platform::Object* Sender);
  void frmStorelayArticle6Click(platform::Object* Sender);
  void frmStorelayArticle7Click(platform::Object* Sender);
  void frmStorelayArticle8Click(platform::Object* Sender);
  void frmStorelayArticle9Click(platform::Object* Sender);
  void frmStorelayArticle10Click(platform::Object* Sender);
  // Fills the confirmation box for the article `cle` and shows it; Buy stays inert when the
  // diamonds fall short of the price.
  void selectionnerArticle(const std::string& cle);
  // Takes the price and applies the pending article's effect.
  void frmStorebtnBuyClick(platform::Object* Sender);
  // Closes the store and resumes play.
  void frmStorebtnForgeBackClick(platform::Object* Sender);

  TfStore* frmStore = nullptr;

 private:
  // The article `cle` paid `prix` and its effect on the hero, the energy bar and the counters.
  void appliquerAchat(const std::string& cle, int prix);

  // ---------------------------------------------------------------------------------------------
  // Components of the screen definition (owned by the window, never freed before it).
 public:
  // Play area and the two planes.
  platform::Layout* layZoneJeu = nullptr;
  platform::Image* joueurPoussiere = nullptr;
  platform::Layout* layNiveau = nullptr;
  platform::Layout* recDecor = nullptr;
  platform::Layout* recPlateforme = nullptr;
  platform::Layout* recEnnemi = nullptr;
  platform::Layout* recBonus = nullptr;
  platform::Layout* recDecorBloquant = nullptr;
  platform::Layout* recDecorAnime = nullptr;
  platform::Layout* recSpeciaux = nullptr;
  platform::Image* joueur = nullptr;
  platform::Layout* recPlateformeTournante = nullptr;
  platform::Rectangle* recNuit = nullptr;
  platform::Rectangle* recEnergieEnnemi = nullptr;
  platform::Layout* layNiveau2 = nullptr;
  platform::Layout* recBonus2 = nullptr;
  platform::Layout* recDecor2 = nullptr;
  platform::Layout* recDecorAnime2 = nullptr;
  platform::Layout* recDecorBloquant2 = nullptr;
  platform::Layout* recEnnemi2 = nullptr;
  platform::Layout* recPlateforme2 = nullptr;
  platform::Layout* recSpeciaux2 = nullptr;
  platform::Layout* recDecorDevant2 = nullptr;
  platform::Layout* layDecorDevant = nullptr;
  platform::Layout* layHUD = nullptr;
  platform::Layout* layDemo = nullptr;
  platform::Label* lblNomNiveau = nullptr;
  platform::Rectangle* recInfoSpecial = nullptr;
  platform::Layout* layMeteo = nullptr;
  platform::FloatAnimation* aniPlateforme = nullptr;  // the shared fall of falling platforms
  platform::Layout* layIHMMobile = nullptr;

  // Overlays used by the level's objects.
  platform::Image* iExplosion = nullptr;
  platform::BitmapListAnimation* aniExplosion = nullptr;
  platform::Image* iParticuleBonus = nullptr;
  platform::InnerGlowEffect* effetToucheEnnemi = nullptr;

  // ---------------------------------------------------------------------------------------------
  // Window-wide settings (set at creation).

  float SCALE = 2.5f;  // display scale of the play area

  // The 28 pictures created empty with the window; a level read replaces their content.
  platform::Bitmap playerIdle, playerCrouch, playerCrouchGauche, playerHit, playerHitGauche,
      playerAttaque1, playerAttaque1Gauche, playerAttaqueAir, playerAttaqueAirGauche,
      playerAttaque2, playerAttaque2Gauche, playerIdleGauche, dustJump, dustLand, playerRun,
      playerRunGauche, playerWalk, playerWalkGauche, playerSauter, playerSauterGauche,
      playerSauterFin, playerSauterFinGauche, playerSauterDerriere, playerSauterDevant, playerMort,
      playerMortGauche, tileSet, tileSet2;

  // ---------------------------------------------------------------------------------------------
  // Level reader (levels/LevelReader.cpp).

  // Empties the play area, reads the level resource `nomfic` and builds its scene.
  void chargerNiveau(const std::string& nomfic);

  int nbCol = 0;
  int nbLg = 0;
  bool night = false;
  int TileSize = 0;
  bool niveauBonus = false;
  std::string meteo;
  bool meteoBack = false;
  bool needConsole = false;
  float demiTile = 0;
  int nbTilePerLine = 0;
  float gravite = 0;
  std::string musique;
  double MaxTimeEasy = 0, MaxTimeNormal = 0, MaxTimeDifficult = 0;  // date-time values
  int playerStartPosX = 0, playerStartPosY = 0;
  TRect playerHitBox;
  int attaqueHitBox = 0;
  double tempsEcoule = 0;  // elapsed time of the level

  // Placement lists and decor picture of plane 1 ("niveau") and plane 2 ("niveau2").
  std::string decor, decorImage, decorFromTileSet, plateformes, bonus, ennemis, ennemisNormal,
      ennemisDifficile, speciaux;
  std::string decor2, decorImage2, decorFromTileSet2, plateformes2, bonus2, ennemis2,
      ennemisNormal2, ennemisDifficile2, speciaux2;

  // Element lists, in array order. Both planes take their definitions from the plane-1 lists;
  // the plane-2 twins are never filled.
  std::vector<platform::Ref<TScrolling>> listeScrollings;
  std::vector<TDecor> listeDecor;
  std::vector<TDecorFromTile> listeDecorsTileset;
  std::vector<TPlateforme> listePlateformes;
  std::vector<TBonus> listeBonus;
  std::vector<TEnnemi> listeEnnemis;
  std::vector<TSpecial> listeSpecial;
  std::vector<TDecor> listeDecor2;
  std::vector<TDecorFromTile> listeDecorsTileset2;
  std::vector<TPlateforme> listePlateformes2;
  std::vector<TBonus> listeBonus2;
  std::vector<TEnnemi> listeEnnemis2;
  std::vector<TSpecial> listeSpecial2;

 private:
  // Steps of the level reader.
  void lireDimensions(const platform::Json& niveau);
  void lireMeteo(const platform::Json& niveau);
  void lirePlacementsDesPlans(const platform::Json& niveau);
  void lireSprites(const platform::Json& niveau);
  void creerScrollings(const platform::Json& niveau);
  void dimensionnerScrolling(TScrolling* couche);
  void lireElements(const platform::Json& niveau);
  void construirePlan(bool niveau2);
  void ordonnerCalques();

  // ---------------------------------------------------------------------------------------------
  // Layer containers (levels/Containers.cpp).
 public:
  // Empties every object container and element list and removes the parallax layers.
  void initialiserConteneurs();

 private:
  // Steps of the emptying.
  void rangerComposantsPartages();
  void oublierGelEnnemi();
  void detruireScrollings();
  void viderListes();

  // ---------------------------------------------------------------------------------------------
  // Animation specs (levels/AnimationSpecs.cpp).
 public:
  // Makes the animation(s) a spec describes as children of `parent` and starts them.
  void CreerAnimation(const std::string& animation, platform::Image* parent, bool ennemi,
                      bool aleatoire);
  static platform::Interpolation getInterpolation(const std::string& name);
  static platform::AnimationType getAnimationType(const std::string& name);
  // The enemy turn, run when an enemy's move ends.
  void DeplacerEnnemiFinish(platform::Object* Sender);
  // The release pass over one container: stops and frees its objects' animations and effects.
  void SupprimerAnimations(platform::Object* unRec);
  void libererAnimations(platform::Object* objet);

 private:
  void libererEnfants(platform::Object* objet);

  // ---------------------------------------------------------------------------------------------
  // Platforms and decor (levels/Platforms.cpp).
 public:
  void genererPlateformes(const std::string& plateforme, bool niveau2);
  void creerPlateformeTournante(const std::string& spec, platform::Image* plateforme);
  void aniPlateformeFinish(platform::Object* Sender);
  void genererDecorFromTileSet(const std::string& decor, bool niveau2);
  void genererDecor(const std::string& decor, bool niveau2);
  void genererDecorImage(const std::string& decor, bool niveau2);

  bool decorAnimeDevantDecor = false;    // plane-1 animated decor in front of the still decor
  bool decorAnime2DevantDecor2 = false;  // the same for plane 2

  // ---------------------------------------------------------------------------------------------
  // Enemies (levels/Enemies.cpp).

  void genererEnnemis(const std::string& ennemi, bool niveau2);
  void initialiserEauMontante(platform::Object* conteneur);
  void declencherExplosionBaril();
  void exploserBaril(float drop, float duration, platform::Image* barrel);
  void aniBarilFinish(platform::Object* Sender);
  void aniExplosionFinish(platform::Object* Sender);

  int nbEnnemi = 0;                            // enemies placed in the level
  bool presenceBaril = false;                  // the level has a barrel thrower
  platform::Ref<platform::Image> parentBaril;  // the barrel thrower, if still alive
  ProximiteEnnemis proximiteEnnemis;           // the enemies deferred while far
  // The play containers indexed by place for the tick's searches near the hero
  // (play/ObjectIndex.h); switched off, the tick walks every object instead, to the same effect.
  void indexerConteneurs();
  bool objetsIndexes = true;
  std::vector<std::unique_ptr<IndexObjets>> indexObjets;
  bool BarilExplosionEnCours = false;  // a barrel is falling or exploding

  // ---------------------------------------------------------------------------------------------
  // Bonuses and specials (levels/Bonuses.cpp).

  void genererBonus(const std::string& bonus, bool niveau2);
  void genererSpeciaux(const std::string& speciaux, bool niveau2);

  // ---------------------------------------------------------------------------------------------
  // Play: collisions (play/Collisions.cpp).

  // The hero against the objects of his plane: platforms, bonuses, specials, blocking decor,
  // enemies; each hit is acted on at once. Returns the kind of the last test that found one.
  TCollisionAvec testerCollisions();

  bool enCollisionAvecPlateforme = false;  // the last test found the hero on a platform
  bool enCollisionAvecEnnemi = false;      // contact damage taken and the enemy still touched
  std::string nomDecorTouche;              // blocking decor pushed: its name then "<" or ">"
  float oldPlateformePosX = 0;             // X of the ridden sideways platform at the last tick

  platform::Label* lblInfoSpecial = nullptr;
  platform::Rectangle* recMarqueurEnergieEnnemi = nullptr;

  std::string nomNiveau;  // the chosen world's first level, which the console pick-up reads

 private:
  // Steps of the collision test.
  TCollisionAvec testerPlateformes(TPoint position);
  void poserSurPlateforme(platform::Image* plateforme);
  void suivrePlateforme(platform::Image* plateforme);
  TCollisionAvec testerBonus(TPoint position, TCollisionAvec resultat);
  void ramasserBonus(platform::Image* bonus);
  TCollisionAvec testerSpeciaux(TPoint position, TCollisionAvec resultat);
  void lireSpecial(platform::Image* special, TPoint position);
  TCollisionAvec testerDecorBloquant(TPoint position, TCollisionAvec resultat);
  TCollisionAvec testerEnnemis(TPoint position, TCollisionAvec resultat);
  void frapperEnnemi(platform::Image* ennemi);
  void attraperConsole(platform::Image* console);
  void subirContact(float pointsDeVie);

  // ---------------------------------------------------------------------------------------------
  // Play: combat, damage and death (play/Combat.cpp).
 public:
  // The end-of-game test of the level tick: true means game over.
  bool estFinDeJeu();
  // Game over: the level stops, the game-over panel shows and the score is recorded.
  void finDePartie();
  // The end of the death animation: the level restarts at its start cell on plane 1.
  void relancerApresMort();
  void tInvincibleTimer(platform::Object* Sender);
  void tEnnemiToucheTimer(platform::Object* Sender);
  void aniParticuleBonusProcess(platform::Object* Sender);
  void aniParticuleBonusFinish(platform::Object* Sender);
  // Sets the energy and the energy bar's marker that shows it.
  void afficherEnergie(float energie);
  // The game-over panel's "Back to menu" (the stage switch's handler; the menu's click sound
  // joins it with the menu screen).
  void btnBackToMenuClick(platform::Object* Sender);

  float nbEnergie = 75;     // current energy
  bool oneLife = false;     // the current world is played without an energy death
  bool invincible = false;  // contact damage is ignored
  bool estMort = false;     // the death animation is running
  platform::Ref<platform::FloatAnimation> animationAArreter;  // move paused by the freeze
  platform::Ref<platform::Image> objetAArreter;               // enemy struck by the freeze

  platform::Rectangle* recEnergie = nullptr;
  platform::Rectangle* recMarqueurEnergie = nullptr;
  platform::Timer* tInvincible = nullptr;
  platform::Timer* tEnnemiTouche = nullptr;
  platform::InnerGlowEffect* effetTouche = nullptr;
  platform::FloatAnimation* aniParticuleBonus = nullptr;
  platform::Layout* layGameOver = nullptr;
  platform::Image* imgGameover = nullptr;
  platform::Button* btnBackToMenu = nullptr;

  // Kills an enemy: explosion on it, its animations stopped, destroyed when `destroy` is true.
  void tuerEnnemi(platform::Image* ennemi, bool destroy);

  // ---------------------------------------------------------------------------------------------
  // Play: camera, borders and level scrolling (play/Camera.cpp).

  // The move step: border flags, collisions, then the level moves under the hero.
  void gererDeplacement();
  void deplacerNiveaux();
  void deplacementNormal();
  void deplacementBornerHautBas();
  void deplacementBornerX();
  void garderJoueurDansLeNiveau();
  void deplacementBornerY();
  void deplacementBornerHautBasEtGaucheDroite();
  void deplacerScrollings(TAxes axe, float vitesseX, float vitesseYScolling,
                          bool deplacementPlateforme);
  void mettreScrollingPremierPlan();
  void calculerDemiZoneJeu();
  void FormResize(platform::Object* Sender);
  // The hero's X and Y rounded to whole pixels (halves to even).
  TPoint getPositionJoueur() const;

  bool bornerAGauche = false;  // the level's left edge is held at the screen's left edge
  bool bornerADroite = false;  // the level's right edge is held at the screen's right edge
  bool bornerEnHaut = false;   // the level's top edge is held at the screen's top edge
  bool bornerEnBas = false;    // the level's bottom edge is held at the screen's bottom edge
  float demiZoneJeuW = 0;      // half the play area's width, in level pixels
  float demiZoneJeuH = 0;      // half the play area's height, in level pixels
  float demiJoueurW = 0;       // half the hero sprite's width

 private:
  // Steps of the move step.
  void calculerBornes();
  void placerPlan2EtDecorDevant();

  // ---------------------------------------------------------------------------------------------
  // Play: front and back planes (play/Planes.cpp).
 public:
  bool Niveau2Possible() const;
  void passerSurPlan2();
  void passerSurPlan1();
  void basculerSurPlan2();
  void basculerSurPlan1();
  void aniBasculePlan2Process(platform::Object* Sender);
  void aniBasculePlan2Finish(platform::Object* Sender);
  void aniBasculePlan1Process(platform::Object* Sender);
  void aniBasculePlan1Finish(platform::Object* Sender);

  bool estSurPlan2 = false;         // the hero is on the back plane
  bool basculePlanEnCours = false;  // a plane change animation is running

  platform::FloatAnimation* aniBasculePlan2 = nullptr;
  platform::FloatAnimation* aniBasculePlan1 = nullptr;
  platform::Layout* layPlan = nullptr;
  platform::Rectangle* recPremierPlan = nullptr;
  platform::Label* lblPlan = nullptr;

 private:
  // Steps of the plane changes.
  void placerJoueurSur(platform::Layout* plan);
  void sauterVersPlan(platform::Layout* plan);
  void ramenerDevantApresBascule();

  // ---------------------------------------------------------------------------------------------
  // Play: level start (play/LevelStart.cpp).
 public:
  // Prepares what lasts for a whole visit of a world: lists, speed limits, sounds, scale.
  void initialiserFrame();
  // Puts a freshly read level into its starting state (`complet` false: restart after a lost
  // life). initX, initY: start cell, or -1, -1 for the level's own start; plan 1 = front plane.
  void initialiserNiveau(bool complet, int initX, int initY, int plan);
  void initialiserEnergie();
  void initialiserTouches(bool initierAction);

  platform::Rectangle *recNuitHaut = nullptr, *recNuitBas = nullptr, *recNuitGauche = nullptr,
                      *recNuitDroite = nullptr;
  platform::Layout* layNomNiveau = nullptr;
  platform::FloatAnimation* aniNomNiveau = nullptr;
  platform::Layout* layBonus = nullptr;
  platform::Image *imgReady = nullptr, *imgGo = nullptr;
  platform::FloatAnimation* aniReady = nullptr;
  platform::Rectangle* rectangleBonusFin = nullptr;
  platform::Image* joueurBonus = nullptr;
  platform::BitmapListAnimation* aniPlayerJoueurBonus = nullptr;
  platform::MediaPlayer *MediaSaut = nullptr, *MediaBonusDiamant = nullptr, *MediaTomber = nullptr,
                        *MediaTouche = nullptr, *MediaBonusNourriture = nullptr,
                        *mediaCoup = nullptr, *MediaEnnemiTouche = nullptr,
                        *mpEnnemiMeurt = nullptr, *mpJoueurMeurt = nullptr, *MediaTir = nullptr,
                        *mpUpgradePlayer = nullptr, *mpGetConsole = nullptr, *mpVie = nullptr,
                        *mpMusiqueGameover = nullptr;

 private:
  // Steps of the level start.
  void viderListesDuMonde();
  void placerNuit();
  void reinitialiserEtatDepart();
  void placerCommandesTactiles();
  void montrerJoueurDuNiveau();
  void reinitialiserCourseEtBornes();
  void placerSurPlanDeDepart(int plan);
  void preparerNouveauNiveau(bool departPropre);
  void alignerZoneJeu();
  void armerEauMontante();
  void placerJoueurAuDepart(int initX, int initY);
  void placerCameraVerticale();
  void placerScrollingsAuDepart();
  void lancerNiveau();

  // ---------------------------------------------------------------------------------------------
  // Play: game loop and level tick (play/GameLoop.cpp).
 public:
  void tGameloopTimer(platform::Object* Sender);
  void boucleJeu();
  void boucleNiveau();
  void gererAnimations();
  void endormirEnnemisLointains();
  void afficherChrono();
  void centrerNuit();
  void jouerMusique();
  void basculerPause(bool avecMenu);
  void Image7Click(platform::Object* Sender);
  void FormPaint(platform::Object* Sender, platform::Canvas& Canvas, const platform::RectF& ARect);
  void tFPSTimer(platform::Object* Sender);
  // The music player of the moment: the boss theme once it has replaced the level music.
  platform::MediaPlayer* musiqueCourante() const;
  // A remaining time as the chrono shows it: "nn:ss" (minutes of the hour, whole seconds).
  static std::string formaterChrono(double duree);

  bool enPause = false;
  double heureDebut = 0;  // date-time: start of the running stretch of the level
  double maxTime = 0;     // date-time: the level's time limit
  int FPaintCount = 0;
  bool musiqueChangee = false;
  float oldPosY = 0;  // the hero's Y before this tick's gravity step

  platform::Timer *tGameloop = nullptr, *tFPS = nullptr;
  platform::Label* lblChrono = nullptr;
  platform::FloatAnimation* aniChrono = nullptr;
  platform::Label *lblNbPoints = nullptr, *lblNbVie = nullptr, *lblNbBonus = nullptr,
                  *lblFPS = nullptr;
  platform::Layout *layEnergie = nullptr, *layVie = nullptr;
  platform::Image* imgPause = nullptr;
  platform::Control* recMenuPause = nullptr;
  platform::Image *imgMusics = nullptr, *imgSound = nullptr, *imgJoypad = nullptr,
                  *imgFPS = nullptr;
  platform::FillRGBEffect *FillRGBEffectMusics = nullptr, *FillRGBEffectSounds = nullptr,
                          *FillRGBEffectJoypad = nullptr, *FillRGBEffectFPS = nullptr;
  platform::Image* Image7 = nullptr;
  platform::MediaPlayer *MediaMusique = nullptr, *MediaMusiqueBoss = nullptr;

 private:
  // Steps of the level tick.
  void appliquerFrottement();
  void appliquerGravite();
  void afficherCompteurs();

  // ---------------------------------------------------------------------------------------------
  // Play: key, touch and run input (play/Input.cpp).
 public:
  void FormKeyDown(platform::Object* Sender, std::uint16_t& Key, char32_t& KeyChar,
                   platform::ShiftState Shift);
  void FormKeyUp(platform::Object* Sender, std::uint16_t& Key, char32_t& KeyChar,
                 platform::ShiftState Shift);
  void FormTouch(platform::Object* Sender, const platform::Touches& Touches,
                 platform::TouchAction Action);
  void LeftBTNMouseDown(platform::Object* Sender, platform::MouseButton Button,
                        platform::ShiftState Shift, float x, float y);
  void LeftBTNMouseUp(platform::Object* Sender, platform::MouseButton Button,
                      platform::ShiftState Shift, float x, float y);
  void RightBTNMouseDown(platform::Object* Sender, platform::MouseButton Button,
                         platform::ShiftState Shift, float x, float y);
  void RightBTNMouseUp(platform::Object* Sender, platform::MouseButton Button,
                       platform::ShiftState Shift, float x, float y);
  void UpBTNMouseDown(platform::Object* Sender, platform::MouseButton Button,
                      platform::ShiftState Shift, float x, float y);
  void UpBTNMouseUp(platform::Object* Sender, platform::MouseButton Button,
                    platform::ShiftState Shift, float x, float y);
  void DownBTNMouseDown(platform::Object* Sender, platform::MouseButton Button,
                        platform::ShiftState Shift, float x, float y);
  void DownBTNMouseUp(platform::Object* Sender, platform::MouseButton Button,
                      platform::ShiftState Shift, float x, float y);
  void backMouseMove(platform::Object* Sender, platform::ShiftState Shift, float x, float y);
  void stopperMouvement(bool droite);
  void relacherHautBas();
  void relacherDirection();
  void detecterCourse();
  void tPeutCourirTimer(platform::Object* Sender);
  void tCourtTimer(platform::Object* Sender);

  bool toucheDroite = false, toucheGauche = false, toucheHaut = false, toucheBas = false,
       toucheSauter = false, toucheAction = false;
  int countRight = 0, countLeft = 0;
  bool detecterPeutCourirDroite = false, detecterPeutCourirGauche = false;
  bool peutCourirDroite = false, peutCourirGauche = false;
  bool joueurCourt = false;
  platform::Timer *tPeutCourir = nullptr, *tCourt = nullptr;
  platform::Control *back = nullptr, *LeftBTN = nullptr, *RightBTN = nullptr, *UpBTN = nullptr,
                    *DownBTN = nullptr, *JumpBTN = nullptr, *ActionBTN = nullptr;

 private:
  // Steps of the key and touch handlers.
  void appuyerFlecheBonus(std::uint16_t key);
  void appuyerToucheNiveau(std::uint16_t key, char32_t keyChar);
  void relacherFlecheBonus(std::uint16_t key);
  void relacherToucheNiveau(std::uint16_t key, char32_t keyChar);
  void appliquerPointTactile(platform::PointF point, bool appui);

  // ---------------------------------------------------------------------------------------------
  // Play: hero movement and jumping (play/Movement.cpp).
 public:
  void gererTouches();
  void avancer();
  void reculer();
  void sauter();
  void orienterSaut();
  void gererHaut();
  void gererBas();
  void gererAction();
  void setAnimationPrecedente();
  void afficherPoussiereSaut();
  void aniPlayerFinish(platform::Object* Sender);
  void aniPoussiereFinish(platform::Object* Sender);
  // Shows `frames` frames of `strip` on the hero (duration and loop unchanged).
  void jouerBandeJoueur(const platform::Bitmap& strip, int frames);
  // The landing dust, shown by the platform test when the hero lands after a jump.
  void afficherPoussiereAtterrissage();

  // The hero's motion is the TMouvementJoueur base (play/PlayState.h).
  platform::BitmapListAnimation *aniPlayer = nullptr, *aniPoussiere = nullptr;

 private:
  // Steps of the input step and of the moves.
  void ramenerPremierPlan();
  void regarderEnHaut();
  void courir();
  void montrerPoussiere(float y, const platform::Bitmap& strip, int frames, float duree);

  // ---------------------------------------------------------------------------------------------
  // Play state the front end sets; the options play reads are the TOptionsJeu base.
 public:
  bool consoleAttrapee = false;
  bool toucheJoypadPause = false;
  int composantActif = 0;                      // focus code of the gamepad navigation
  float accelerationH = 0, accelerationV = 0;  // bonus-stage drift
  // The faded front plane's opacity (an option). It hides the window's own opacity() on
  // purpose: the game never changes the window's opacity.
  float opacity = 0.4f;

  // ---------------------------------------------------------------------------------------------
  // Play: level change (play/LevelChange.cpp).

  // A level target "level;column;row;plane": each field that is missing or not an integer
  // takes its default (-1, -1, 1); -1, -1 means the level's own start.
  struct TCibleNiveau {
    std::string nom;
    int colonne = -1, ligne = -1, plan = 1;
  };
  // A store target "store:title:text": a missing field is empty, a "|" in the text a line
  // break, anything after a further ":" dropped.
  struct TCibleMagasin {
    std::string titre, message;
  };
  static TCibleNiveau lireCibleNiveau(const std::string& cible);
  static TCibleMagasin lireCibleMagasin(const std::string& cible);
  // "You have N diamond(s)." as the store shows it.
  static std::string texteVousAvez(int nbDiamants);

  void aniGotoFinish(platform::Object* Sender);
  void aniPixelFinish(platform::Object* Sender);
  void aniPixel2Finish(platform::Object* Sender);
  // The teleport inside the level; champs are the target's fields split at ":".
  void teleporterJoueur(const std::vector<std::string>& champs);
  // Leaves for the level `nom` (start cell x, y or -1, -1; plane `plan`) or, for "map", for
  // the bonus stage or the map. A level that cannot be read or started sends the player back
  // with a message box naming it.
  void changerNiveau(const std::string& nom, int x, int y, int plan);
  void arreterJeu();
  void gererDirectionJeu(const std::string& direction);
  void gererDirectionNiveau(const std::string& direction);

  double tempsEcouleTotal = 0;  // date-time: play time of the current world visit
  double saveTime = 0;          // date-time: remaining time carried into the next level, 0: none

  platform::Rectangle* recWaiting = nullptr;
  platform::Label* lblWaiting = nullptr;
  platform::PixelateEffect* PixelateEffect = nullptr;
  platform::FloatAnimation *aniPixel = nullptr, *aniPixel2 = nullptr, *aniGoto = nullptr;

  // Fields of the front end that play uses.
  std::string nomNiveauBonus;  // the chosen world's bonus stage, set by the world map
  bool isDemo = true;          // the edition flag: this build is the demo, and nothing clears it

  void activerSpecial();

 private:
  // Steps of the activation and of the level change.
  void ouvrirMagasin(const std::string& cible);
  void quitterNiveau();
  void terminerTransition();
  void retournerSurCarte();
  void entrerDansNiveau(const std::string& nom, int x, int y, int plan);
  void abandonnerNiveau(const std::string& nom, const std::string& raison);
  // The level time left: the limit less the time counted so far (date-time, may be negative).
  double tempsRestant() const;

  // ---------------------------------------------------------------------------------------------
  // Play: bonus stage (play/BonusStage.cpp).
 public:
  void aniReadyFinish(platform::Object* Sender);
  void aniGoFinish(platform::Object* Sender);
  void deplacerBonusOr();
  void deplacerNuages();
  TCollisionAvec testerCollisionsBonus();
  bool testerFinBonus();
  void gererDirectionBonus(const std::string& direction);
  void btnFinBonusClick(platform::Object* Sender);
  void nettoyerBonus();

  int nbBonusOr = 0;  // gold items collected in the current stage
  // The gold items and the clouds of the current stage, in creation order (children of the
  // play area).
  std::vector<platform::Ref<platform::Image>> listeBonusOrBonus, listeEnnemisBonus;

  platform::FloatAnimation *aniGo = nullptr, *aniLblMessageBonus = nullptr;
  platform::Layout* layMessageBonus = nullptr;
  platform::Label *lblMessageBonus = nullptr, *lblFinBonus = nullptr;
  platform::Image* imgFinBonus = nullptr;
  platform::Button* btnFinBonus = nullptr;
  platform::GlowEffect* glowEffectJoypadBonus = nullptr;

  double restantBonus = 0;  // date-time: the stage's time left at the current tick
  bool bonusGagne = false;  // the stage that just ended was won

  void boucleBonus();
  void deplacerBonusDroite();
  void deplacerBonusGauche();
  void deplacerBonusHaut();
  void deplacerBonusBas();
  void genererBonusOr();
  void genererNuages();

 private:
  // Steps of the builds, the bonus tick and its end.
  platform::Image* creerBonusOr(int numero);
  platform::Image* creerNuage(int numero);
  void changerImageNuage(platform::Image* nuage);
  void placerBonusOr(platform::Image* bonusOr);
  void afficherMessageBonus();
  void terminerBonus();
  void marquerBonusGagne();

  // ---------------------------------------------------------------------------------------------
  // Play: weather (play/Weather.cpp).
 public:
  // Paint handler of the weather layer: moves the particles one step and draws them.
  void layMeteoPaint(platform::Object* Sender, platform::Canvas& Canvas,
                     const platform::RectF& ARect);

  std::unique_ptr<TMeteo> flocons;  // the current weather; none until a level with weather
  float SCALE_METEO = 0;            // scale of the weather layer: SCALE, at most 2

  // The weather layer's set-up, called by the level reader.
  void initialiserCoucheMeteo();
  void creerPluie();
  void creerNeige();
  void creerBrouillard();

  void gererMeteo();

 private:
  // Steps of the weather.
  void creerMeteo(int nbFlocons, TTypeGoutte typeGoutte);
  void placerCoucheMeteo();
};
