// The main window's lifecycle: its creation from the screen definition "fmain" (every handler
// offered by name, the definition loaded, every component bound to its field), its creation,
// show and destruction events, the screen mode, the font and the Quit button.
#include <cmath>
#include <cstdio>

#include "Main.h"
#include "frontend/GameFolders.h"
#include "platform/core/Files.h"
#include "platform/core/Rtl.h"
#include "platform/scene/Application.h"
#include "platform/scene/UiLoader.h"
#include "play/Sounds.h"

using platform::Object;

namespace {

// Font family that FormShow gives to every label and group box of the window.
constexpr const char* kPoliceInterface = "Halden Future";
// The starting play-area scale; FormCreate also records it in SCALE_INITIALE, the base for
// full-screen scaling, and windowed modes reset SCALE to it.
constexpr float kScaleInitial = 2.5f;
// Example: a full screen 2560 wide gives SCALE = 2.5 × 2560 / 1920 ≈ 3.33; at a width of 1920 or
// less, SCALE is left unchanged.
constexpr float kLargeurReference = 1920;  // full screen wider than this scales the play area up

// The screens embedded in the window, registered for its definition.
void enregistrerEcrans() {
  // Each class is registered under the name the definition uses, and this runs in the constructor
  // before "fmain" is loaded.
  auto& classes = platform::UiClassRegistry::instance();
  classes.registerFrameClass<TGameIntro>("TGameIntro");
  classes.registerFrameClass<TGameMenu>("TGameMenu");
  classes.registerFrameClass<TfMap>("TfMap");
  classes.registerFrameClass<TGameHistory>("TGameHistory");
  classes.registerFrameClass<TGameHowToPlay>("TGameHowToPlay");
  classes.registerFrameClass<TfStore>("TfStore");
}

// The handlers of the front end: the window's life, the stage switch, the menu's buttons and
// panels, the world map, the hall of fame and the pause menu's option icons.
void enregistrerGestionnairesAccueil(platform::UiBinder& b) {
  b.handler("FormCreate", &TfMain::FormCreate);
  b.handler("FormShow", &TfMain::FormShow);
  b.handler("FormDestroy", &TfMain::FormDestroy);
  b.handler("FormVirtualKeyboardShown", &TfMain::FormVirtualKeyboardShown);
  b.handler("FormVirtualKeyboardHidden", &TfMain::FormVirtualKeyboardHidden);
  b.handler("frmGameIntroaniLibelleFinish", &TfMain::frmGameIntroaniLibelleFinish);
  b.handler("frmGameHowToPlaybtnPlayClick", &TfMain::frmGameHowToPlaybtnPlayClick);
  b.handler("frmGameHistorybtnPlayClick", &TfMain::frmGameHistorybtnPlayClick);
  b.handler("frmGameMenubtnPlayClick", &TfMain::frmGameMenubtnPlayClick);
  b.handler("frmGameMenubtnNewGameClick", &TfMain::frmGameMenubtnNewGameClick);
  b.handler("frmGameMenubtnCancelPseudoClick", &TfMain::frmGameMenubtnCancelPseudoClick);
  b.handler("frmGameMenubtnValiderPseudoClick", &TfMain::frmGameMenubtnValiderPseudoClick);
  b.handler("frmGameMenuePseudoKeyDown", &TfMain::frmGameMenuePseudoKeyDown);
  b.handler("frmGameMenubtnChargerClick", &TfMain::frmGameMenubtnChargerClick);
  b.handler("frmGameMenubtnQuitPlayClick", &TfMain::frmGameMenubtnQuitPlayClick);
  b.handler("frmGameMenubtnAnnulerClick", &TfMain::frmGameMenubtnAnnulerClick);
  b.handler("frmGameMenubtnCreditClick", &TfMain::frmGameMenubtnCreditClick);
  b.handler("frmGameMenubtnOkCreditsClick", &TfMain::frmGameMenubtnOkCreditsClick);
  b.handler("frmGameMenubtnHighScoreClick", &TfMain::frmGameMenubtnHighScoreClick);
  b.handler("frmGameMenubtnOkHallOfFameClick", &TfMain::frmGameMenubtnOkHallOfFameClick);
  b.handler("frmGameMenubtnOptionsClick", &TfMain::frmGameMenubtnOptionsClick);
  b.handler("frmGameMenubtnOkOptionsClick", &TfMain::frmGameMenubtnOkOptionsClick);
  b.handler("frmGameMenubtnQuitterClick", &TfMain::frmGameMenubtnQuitterClick);
  b.handler("frmGameMenuaniApparitionMenuFinish", &TfMain::frmGameMenuaniApparitionMenuFinish);
  b.handler("frmGameMenuaniLayPlayFinish", &TfMain::frmGameMenuaniLayPlayFinish);
  b.handler("frmGameMenuaniLayCreditsFinish", &TfMain::frmGameMenuaniLayCreditsFinish);
  b.handler("frmGameMenuaniLayHallOfFameFinish", &TfMain::frmGameMenuaniLayHallOfFameFinish);
  b.handler("frmGameMenuaniLayOptionsFinish", &TfMain::frmGameMenuaniLayOptionsFinish);
  b.handler("frmMapImage2Click", &TfMain::frmMapImage2Click);
  b.handler("frmMapimgForetClick", &TfMain::frmMapimgForetClick);
  b.handler("frmMapimgGrotteClick", &TfMain::frmMapimgGrotteClick);
  b.handler("frmMapimgVillageClick", &TfMain::frmMapimgVillageClick);
  b.handler("frmMapimgJungleClick", &TfMain::frmMapimgJungleClick);
  b.handler("frmMapimgMontagnesClick", &TfMain::frmMapimgMontagnesClick);
  b.handler("frmMapimgDesertClick", &TfMain::frmMapimgDesertClick);
  b.handler("frmMapimgChateauClick", &TfMain::frmMapimgChateauClick);
  b.handler("imgMusicsClick", &TfMain::imgMusicsClick);
  b.handler("imgSoundClick", &TfMain::imgSoundClick);
  b.handler("imgJoypadClick", &TfMain::imgJoypadClick);
  b.handler("imgFPSClick", &TfMain::imgFPSClick);
}

// The gamepads' six events and the "Configure joypad" button.
void enregistrerGestionnairesManette(platform::UiBinder& b) {
  // The gamepad manager's events and those of the one bound Gamepad are registered together with
  // the menu's joypad keys button.
  b.handler("GamepadManagerNewGamepadDetected", &TfMain::GamepadManagerNewGamepadDetected);
  b.handler("GamepadManagerGamepadLost", &TfMain::GamepadManagerGamepadLost);
  b.handler("GamepadManagerButtonDown", &TfMain::GamepadManagerButtonDown);
  b.handler("GamepadManagerButtonUp", &TfMain::GamepadManagerButtonUp);
  b.handler("GamepadDirectionPadChange", &TfMain::GamepadDirectionPadChange);
  b.handler("GamepadLost", &TfMain::GamepadLost);
  b.handler("frmGameMenubtnJoypadTouchesClick", &TfMain::frmGameMenubtnJoypadTouchesClick);
}

// The store's handlers: the ten articles, Buy and Exit.
void enregistrerGestionnairesMagasin(platform::UiBinder& b) {
  // One handler per article layout, numbered 1 to 10, plus Buy and the forge's Back button.
  b.handler("frmStorelayArticle1Click", &TfMain::frmStorelayArticle1Click);
  b.handler("frmStorelayArticle2Click", &TfMain::frmStorelayArticle2Click);
  b.handler("frmStorelayArticle3Click", &TfMain::frmStorelayArticle3Click);
  b.handler("frmStorelayArticle4Click", &TfMain::frmStorelayArticle4Click);
  b.handler("frmStorelayArticle5Click", &TfMain::frmStorelayArticle5Click);
  b.handler("frmStorelayArticle6Click", &TfMain::frmStorelayArticle6Click);
  b.handler("frmStorelayArticle7Click", &TfMain::frmStorelayArticle7Click);
  b.handler("frmStorelayArticle8Click", &TfMain::frmStorelayArticle8Click);
  b.handler("frmStorelayArticle9Click", &TfMain::frmStorelayArticle9Click);
  b.handler("frmStorelayArticle10Click", &TfMain::frmStorelayArticle10Click);
  b.handler("frmStorebtnBuyClick", &TfMain::frmStorebtnBuyClick);
  b.handler("frmStorebtnForgeBackClick", &TfMain::frmStorebtnForgeBackClick);
}

// The window's handlers, under the names its screen definition binds them by.
void enregistrerGestionnaires(platform::UiBinder& b) {
  // Keyboard, touch, paint and resize events of the window itself; the groups below are timers,
  // on-screen buttons, animation ends and the remaining panels.
  b.handler("FormKeyDown", &TfMain::FormKeyDown);
  b.handler("FormKeyUp", &TfMain::FormKeyUp);
  b.handler("FormTouch", &TfMain::FormTouch);
  b.handler("FormPaint", &TfMain::FormPaint);
  b.handler("FormResize", &TfMain::FormResize);

  // Whatever the definition holds for these timers, the constructor then sets tEnnemiTouche's
  // interval to tEnnemiToucheDelais.
  b.handler("tGameloopTimer", &TfMain::tGameloopTimer);
  b.handler("tFPSTimer", &TfMain::tFPSTimer);
  b.handler("tInvincibleTimer", &TfMain::tInvincibleTimer);
  b.handler("tEnnemiToucheTimer", &TfMain::tEnnemiToucheTimer);
  b.handler("tCourtTimer", &TfMain::tCourtTimer);
  b.handler("tPeutCourirTimer", &TfMain::tPeutCourirTimer);

  b.handler("LeftBTNMouseDown", &TfMain::LeftBTNMouseDown);
  b.handler("LeftBTNMouseUp", &TfMain::LeftBTNMouseUp);
  b.handler("RightBTNMouseDown", &TfMain::RightBTNMouseDown);
  b.handler("RightBTNMouseUp", &TfMain::RightBTNMouseUp);
  b.handler("UpBTNMouseDown", &TfMain::UpBTNMouseDown);
  b.handler("UpBTNMouseUp", &TfMain::UpBTNMouseUp);
  b.handler("DownBTNMouseDown", &TfMain::DownBTNMouseDown);
  b.handler("DownBTNMouseUp", &TfMain::DownBTNMouseUp);
  b.handler("backMouseMove", &TfMain::backMouseMove);
  b.handler("Image7Click", &TfMain::Image7Click);

  // Animation ends, plus the two Process handlers, which are called while the bonus particle and
  // plane switch animations run.
  b.handler("aniPlayerFinish", &TfMain::aniPlayerFinish);
  b.handler("aniPoussiereFinish", &TfMain::aniPoussiereFinish);
  b.handler("aniPlateformeFinish", &TfMain::aniPlateformeFinish);
  b.handler("aniExplosionFinish", &TfMain::aniExplosionFinish);
  b.handler("aniParticuleBonusProcess", &TfMain::aniParticuleBonusProcess);
  b.handler("aniParticuleBonusFinish", &TfMain::aniParticuleBonusFinish);
  b.handler("aniBasculePlan1Process", &TfMain::aniBasculePlan1Process);
  b.handler("aniBasculePlan1Finish", &TfMain::aniBasculePlan1Finish);
  b.handler("aniBasculePlan2Process", &TfMain::aniBasculePlan2Process);
  b.handler("aniBasculePlan2Finish", &TfMain::aniBasculePlan2Finish);
  b.handler("aniGotoFinish", &TfMain::aniGotoFinish);
  b.handler("aniPixelFinish", &TfMain::aniPixelFinish);
  b.handler("aniPixel2Finish", &TfMain::aniPixel2Finish);
  b.handler("aniReadyFinish", &TfMain::aniReadyFinish);
  b.handler("aniGoFinish", &TfMain::aniGoFinish);

  b.handler("layMeteoPaint", &TfMain::layMeteoPaint);
  b.handler("btnBackToMenuClick", &TfMain::btnBackToMenuClick);
  b.handler("btnFinBonusClick", &TfMain::btnFinBonusClick);
}

// The play area, its two planes and the level's layer containers.
void lierZoneJeu(TfMain& f, const platform::UiBinder& b) {
  // Each field is looked up by the component's name in the loaded definition; the containers
  // ending in 2 are the second plane's.
  b.field(f.layZoneJeu, "layZoneJeu");
  b.field(f.joueurPoussiere, "joueurPoussiere");
  b.field(f.layNiveau, "layNiveau");
  b.field(f.recDecor, "recDecor");
  b.field(f.recPlateforme, "recPlateforme");
  b.field(f.recEnnemi, "recEnnemi");
  b.field(f.recBonus, "recBonus");
  b.field(f.recDecorBloquant, "recDecorBloquant");
  b.field(f.recDecorAnime, "recDecorAnime");
  b.field(f.recSpeciaux, "recSpeciaux");
  b.field(f.aniBasculePlan2, "aniBasculePlan2");
  b.field(f.aniBasculePlan1, "aniBasculePlan1");
  b.field(f.joueur, "joueur");
  b.field(f.aniPlayer, "aniPlayer");
  b.field(f.effetTouche, "effetTouche");
  b.field(f.aniGoto, "aniGoto");
  b.field(f.aniPoussiere, "aniPoussiere");
  b.field(f.recPlateformeTournante, "recPlateformeTournante");
  b.field(f.recNuit, "recNuit");
  b.field(f.recNuitHaut, "recNuitHaut");
  b.field(f.recNuitBas, "recNuitBas");
  b.field(f.recNuitGauche, "recNuitGauche");
  b.field(f.recNuitDroite, "recNuitDroite");
  b.field(f.recEnergieEnnemi, "recEnergieEnnemi");
  b.field(f.recMarqueurEnergieEnnemi, "recMarqueurEnergieEnnemi");
  b.field(f.layNiveau2, "layNiveau2");
  b.field(f.recBonus2, "recBonus2");
  b.field(f.recDecor2, "recDecor2");
  b.field(f.recDecorAnime2, "recDecorAnime2");
  b.field(f.recDecorBloquant2, "recDecorBloquant2");
  b.field(f.recEnnemi2, "recEnnemi2");
  b.field(f.recPlateforme2, "recPlateforme2");
  b.field(f.recSpeciaux2, "recSpeciaux2");
  b.field(f.recDecorDevant2, "recDecorDevant2");
  b.field(f.layDecorDevant, "layDecorDevant");
  b.field(f.recInfoSpecial, "recInfoSpecial");
  b.field(f.lblInfoSpecial, "lblInfoSpecial");
  b.field(f.PixelateEffect, "PixelateEffect");
  b.field(f.aniPixel, "aniPixel");
  b.field(f.aniPixel2, "aniPixel2");
  b.field(f.joueurBonus, "joueurBonus");
  b.field(f.aniPlayerJoueurBonus, "aniPlayerJoueurBonus");
  b.field(f.layMeteo, "layMeteo");
  b.field(f.aniPlateforme, "aniPlateforme");
}

// The head-up display over the play area.
void lierHUD(TfMain& f, const platform::UiBinder& b) {
  // The HUD labels for chrono, lives, points, bonuses and FPS are bound here; lblFPS is later
  // shown or hidden by FormCreate and imgFPSClick.
  b.field(f.layHUD, "layHUD");
  b.field(f.layDemo, "layDemo");
  b.field(f.layNomNiveau, "layNomNiveau");
  b.field(f.lblNomNiveau, "lblNomNiveau");
  b.field(f.aniNomNiveau, "aniNomNiveau");
  b.field(f.layPlan, "layPlan");
  b.field(f.recPremierPlan, "recPremierPlan");
  b.field(f.lblPlan, "lblPlan");
  b.field(f.lblChrono, "lblChrono");
  b.field(f.aniChrono, "aniChrono");
  b.field(f.layEnergie, "layEnergie");
  b.field(f.recEnergie, "recEnergie");
  b.field(f.recMarqueurEnergie, "recMarqueurEnergie");
  b.field(f.layVie, "layVie");
  b.field(f.lblNbVie, "lblNbVie");
  b.field(f.lblNbPoints, "lblNbPoints");
  b.field(f.lblNbBonus, "lblNbBonus");
  b.field(f.lblFPS, "lblFPS");
  b.field(f.layClientDemo, "layClientDemo");
  b.field(f.recDemo, "recDemo");
}

// The on-screen controls, the pause menu and the overlays: explosion, pick-up sparkle, bonus
// stage, waiting panel and game over.
void lierCommandesEtPanneaux(TfMain& f, const platform::UiBinder& b) {
  // The on-screen arrow buttons and pause-menu icons bound here are the ones whose events
  // enregistrerGestionnaires and enregistrerGestionnairesAccueil register by name.
  b.field(f.layIHMMobile, "layIHMMobile");
  b.field(f.back, "back");
  b.field(f.LeftBTN, "LeftBTN");
  b.field(f.RightBTN, "RightBTN");
  b.field(f.UpBTN, "UpBTN");
  b.field(f.DownBTN, "DownBTN");
  b.field(f.JumpBTN, "JumpBTN");
  b.field(f.ActionBTN, "ActionBTN");
  b.field(f.Image7, "Image7");

  b.field(f.imgPause, "imgPause");
  b.field(f.recMenuPause, "recMenuPause");
  b.field(f.imgMusics, "imgMusics");
  b.field(f.imgSound, "imgSound");
  b.field(f.imgJoypad, "imgJoypad");
  b.field(f.imgFPS, "imgFPS");
  b.field(f.FillRGBEffectMusics, "FillRGBEffectMusics");
  b.field(f.FillRGBEffectSounds, "FillRGBEffectSounds");
  b.field(f.FillRGBEffectJoypad, "FillRGBEffectJoypad");
  b.field(f.FillRGBEffectFPS, "FillRGBEffectFPS");
  b.field(f.glowEffectJoypad, "glowEffectJoypad");

  b.field(f.layBonus, "layBonus");
  b.field(f.imgReady, "imgReady");
  b.field(f.aniReady, "aniReady");
  b.field(f.imgGo, "imgGo");
  b.field(f.aniGo, "aniGo");
  b.field(f.layMessageBonus, "layMessageBonus");
  b.field(f.lblMessageBonus, "lblMessageBonus");
  b.field(f.aniLblMessageBonus, "aniLblMessageBonus");
  b.field(f.rectangleBonusFin, "rectangleBonusFin");
  b.field(f.lblFinBonus, "lblFinBonus");
  b.field(f.imgFinBonus, "imgFinBonus");
  b.field(f.btnFinBonus, "btnFinBonus");
  b.field(f.glowEffectJoypadBonus, "glowEffectJoypadBonus");

  b.field(f.recWaiting, "recWaiting");
  b.field(f.lblWaiting, "lblWaiting");
  b.field(f.iExplosion, "iExplosion");
  b.field(f.aniExplosion, "aniExplosion");
  b.field(f.iParticuleBonus, "iParticuleBonus");
  b.field(f.aniParticuleBonus, "aniParticuleBonus");
  b.field(f.effetToucheEnnemi, "effetToucheEnnemi");
  b.field(f.layGameOver, "layGameOver");
  b.field(f.imgGameover, "imgGameover");
  b.field(f.btnBackToMenu, "btnBackToMenu");
}

// The timers and the media players of the sounds and the music.
void lierMinuteursEtMedias(TfMain& f, const platform::UiBinder& b) {
  // tEnnemiTouche has to be bound here, since the constructor sets its interval just after the
  // binding.
  b.field(f.tGameloop, "tGameloop");
  b.field(f.tFPS, "tFPS");
  b.field(f.tCourt, "tCourt");
  b.field(f.tPeutCourir, "tPeutCourir");
  b.field(f.tInvincible, "tInvincible");
  b.field(f.tEnnemiTouche, "tEnnemiTouche");

  b.field(f.MediaMusique, "MediaMusique");
  b.field(f.MediaMusiqueBoss, "MediaMusiqueBoss");
  b.field(f.MediaSaut, "MediaSaut");
  b.field(f.MediaBonusDiamant, "MediaBonusDiamant");
  b.field(f.MediaTomber, "MediaTomber");
  b.field(f.MediaTouche, "MediaTouche");
  b.field(f.MediaBonusNourriture, "MediaBonusNourriture");
  b.field(f.mediaCoup, "mediaCoup");
  b.field(f.MediaEnnemiTouche, "MediaEnnemiTouche");
  b.field(f.mpEnnemiMeurt, "mpEnnemiMeurt");
  b.field(f.mpJoueurMeurt, "mpJoueurMeurt");
  b.field(f.MediaTir, "MediaTir");
  b.field(f.mpUpgradePlayer, "mpUpgradePlayer");
  b.field(f.mpGetConsole, "mpGetConsole");
  b.field(f.mpVie, "mpVie");
  b.field(f.mpMusiqueGameover, "mpMusiqueGameover");
}

}  // namespace

TfMain::TfMain() : platform::Form(nullptr) {
  // Screen classes and handlers are registered before load, so the definition can create its
  // frames and bind its events by name; fields are bound only afterwards, once the components
  // exist.
  enregistrerEcrans();
  platform::UiBinder b(*this);
  enregistrerGestionnaires(b);
  enregistrerGestionnairesAccueil(b);
  enregistrerGestionnairesManette(b);
  enregistrerGestionnairesMagasin(b);
  b.load("fmain");
  b.field(frmGameIntro, "frmGameIntro");
  b.field(frmGameMenu, "frmGameMenu");
  b.field(frmMap, "frmMap");
  b.field(frmGameHistory, "frmGameHistory");
  b.field(frmGameHowToPlay, "frmGameHowToPlay");
  b.field(frmStore, "frmStore");
  lierZoneJeu(*this, b);
  lierHUD(*this, b);
  lierCommandesEtPanneaux(*this, b);
  lierMinuteursEtMedias(*this, b);
  // GamepadManager and Gamepad are bound last, by the same name lookup as every other field.
  b.field(GamepadManager, "GamepadManager");
  b.field(Gamepad, "Gamepad");
  // The binder's report of what was bound is kept in rapportLiaisons.
  rapportLiaisons = b.report();
  // This is set after binding, because tEnnemiTouche comes from the definition.
  tEnnemiTouche->setInterval(tEnnemiToucheDelais);
}

// The level's objects and lists go first, while every component they hold or use is still
// there; with no level loaded the containers are simply found empty.
TfMain::~TfMain() {
  initialiserConteneurs();
}

// ---------------------------------------------------------------------------------------------
// Creation, show and destruction

void TfMain::FormCreate(Object* /*Sender*/) {
  // The window starts in demo mode and windowed, with the play area, the bonus layer and the
  // mobile controls hidden; layClientDemo follows isDemo.
  isDemo = true;
  presenceBaril = false;
  BarilExplosionEnCours = false;
  directionJoypad.clear();
  meteoBack = false;
  layClientDemo->setVisible(isDemo);
  configJoypad = -1;
  recDemo->setVisible(true);
  lblFPS->setVisible(true);
  layBonus->setVisible(false);
  setFullScreen(false);
  imgJoypad->setVisible(true);
  layIHMMobile->setVisible(false);
  layZoneJeu->setVisible(false);
  initialiserEnergie();
  // Besides being hidden, the play area takes no hit testing, so pointer events pass to what lies
  // behind it.
  layZoneJeu->hitTest = false;
  SCALE = kScaleInitial;
  // SCALE_INITIALE keeps the starting scale as the base that appliquerResolution multiplies for
  // wide full screens.
  SCALE_INITIALE = SCALE;
  // The high scores live in highscores.gdb in the saves folder; charger reads the file if it
  // exists and creates nothing, so a first run starts with an empty table.
  ficBDD = platform::joinPath(dossiers::getCheminSauvegardes(), "highscores.gdb");
  memHighScore.charger(ficBDD);
}

void TfMain::FormShow(Object* /*Sender*/) {
  // The font is applied to the whole component tree before the intro stage is shown.
  appliquerPolice(kPoliceInterface, this);
  afficherStage(TStage::intro);
}

// The level's lists always go, bonus stage or not: each object is freed exactly once by its
// owner, so nothing is left for a second pass.
void TfMain::FormDestroy(Object* /*Sender*/) {
  // flocons is reset first, then the level's lists are freed; the high scores are written last,
  // storing only the rows the file does not yet hold.
  flocons.reset();
  libererListes();
  memHighScore.enregistrer();
}

void TfMain::appliquerPolice(const std::string& famille, Object* parent) {
  // The tree is walked depth first: labels and group boxes get the family, and any child with
  // children of its own is visited in turn, whatever its type.
  for (Object* enfant : parent->children()) {
    if (auto* label = dynamic_cast<platform::Label*>(enfant)) label->textSettings.family = famille;
    if (auto* groupe = dynamic_cast<platform::GroupBox*>(enfant))
      groupe->textSettings.family = famille;
    if (!enfant->children().empty()) appliquerPolice(famille, enfant);
  }
}

// The layers emptied, then every element list and the bonus stage's gold items, clouds and
// parallax layers, each freed by its one owner.
void TfMain::libererListes() {
  // As in the destructor, the containers are emptied before the lists whose objects they hold.
  initialiserConteneurs();
  viderListesDuMonde();
  nettoyerBonus();
}

void TfMain::frmGameMenubtnQuitterClick(Object* /*Sender*/) {
  // The click sound plays only when sounds are on, with 0.9f; the close is asked of the current
  // application and skipped when there is none.
  if (sons) jouerSon(frmGameMenu->mpClic, 0.9f);
  if (platform::Application* app = platform::Application::current()) app->close();
}

void TfMain::FormVirtualKeyboardShown(Object* /*Sender*/, bool /*KeyboardVisible*/,
                                      const platform::RectF& Bounds) {
  // The menu is pinned to the top and shortened by the keyboard's height; two shows without a hide
  // in between shorten it twice.
  frmGameMenu->setAlign(platform::Align::Top);
  frmGameMenu->setHeight(frmGameMenu->height() - Bounds.height());
}

void TfMain::FormVirtualKeyboardHidden(Object* /*Sender*/, bool /*KeyboardVisible*/,
                                       const platform::RectF& /*Bounds*/) {
  // Only the alignment is reset to Client; the height cut when the keyboard appeared is not
  // restored here.
  frmGameMenu->setAlign(platform::Align::Client);
}

// ---------------------------------------------------------------------------------------------
// Screen mode

std::optional<TfMain::TModeFenetre> TfMain::calculerFenetre(const std::string& resolution,
                                                            const platform::RectF& zoneUtile) {
  // The text must be "<width>x<height>", with positive integers on both sides of the first 'x';
  // anything else gives no mode.
  const auto x = resolution.find('x');
  int largeur = 0, hauteur = 0;
  if (x == std::string::npos || !platform::tryStrToInt(resolution.substr(0, x), largeur) ||
      !platform::tryStrToInt(resolution.substr(x + 1), hauteur) || largeur <= 0 || hauteur <= 0) {
    // Example: "0x720" fails the positive check, and a text without an 'x' fails the find, so both
    // return nothing.
    return std::nullopt;
  }
  // A window larger than the usable area keeps its proportions and shrinks to fit in it.
  const float reduction =
      std::min({1.0f, zoneUtile.width() / largeur, zoneUtile.height() / hauteur});
  // Example: "2560x1440" in a usable area of 1280 × 1000 gives reduction = min(1, 0.5, 0.694) =
  // 0.5 and a 1280 × 720 window; a window that already fits keeps reduction 1 and is never
  // enlarged.
  TModeFenetre m;
  m.largeur = static_cast<int>(std::floor(largeur * reduction));
  m.hauteur = static_cast<int>(std::floor(hauteur * reduction));
  // The window is centred in the usable area, with the half margins rounded half to even: a 1280 ×
  // 720 window in a 1280 × 1000 area at top 0 gets gauche 0 and haut 140, and a margin of 101
  // gives 50, not 51.
  m.gauche = static_cast<int>(zoneUtile.left +
                              platform::roundHalfEven((zoneUtile.width() - m.largeur) * 0.5));
  m.haut = static_cast<int>(zoneUtile.top +
                            platform::roundHalfEven((zoneUtile.height() - m.hauteur) * 0.5));
  return m;
}

void TfMain::appliquerResolution() {
  const std::string r = frmGameMenu->resolution;
  // The comparison ignores case, so "Full Screen" also selects full screen; the width is read only
  // after the switch, and SCALE changes only when that width is above 1920.
  if (platform::lowerCase(r) == "full screen") {
    setFullScreen(true);
    if (width() > kLargeurReference) SCALE = SCALE_INITIALE * width() / kLargeurReference;
    return;
  }
  // The usable area of the window's screen bounds the window size; an unparsable resolution
  // returns before SCALE or the window changes.
  const auto mode = calculerFenetre(r, window().usableArea());
  if (!mode) return;  // a damaged option: the window stays as it is
  // Windowed modes always go back to the starting scale, undoing any full-screen enlargement.
  SCALE = kScaleInitial;
  setFullScreen(false);
  setBorderStyle(platform::BorderStyle::Single);
  setWindowState(platform::WindowState::Normal);
  // The client size is set before the window is placed; both come in whole pixels from
  // calculerFenetre, which computes the centred position gauche and haut.
  setClientSize(static_cast<float>(mode->largeur), static_cast<float>(mode->hauteur));
  window().setWindowPosition(mode->gauche, mode->haut);
}
