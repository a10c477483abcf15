/*
 * Runs the main menu frame. The constructor registers the handlers, adding one page opener per
 * credit link, then loads the definition and fetches its controls. initialiser sets defaults,
 * loads the saved options over them and starts a chain of animations, each finish handler starting
 * the next: title fade, title rise and turn, then the menu, the hero's run, the ripple and the
 * title image animation. The option rows only edit their labels and fields. btnOkOptionsClick
 * turns the labels into flags and saves, with TOptionsConfig carrying the whole option state both
 * ways through lireOptions and appliquerOptions.
 */
#include "frontend/GameMenu.h"

#include <functional>

#include "frontend/GameFolders.h"
#include "frontend/SaveFormat.h"
#include "frontend/WebLinks.h"
#include "levels/Images.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Rtl.h"
#include "platform/scene/MessageBox.h"
#include "platform/scene/UiLoader.h"
#include "play/Sounds.h"

using platform::Object;

namespace {

constexpr float kVolumeMusique = 0.7f;
constexpr float kVolumeClic = 0.9f;
constexpr float kHauteurOptions = 380;
constexpr float kDepartJoueur = -96;
constexpr float kEcartJoueurMenu = 10;
constexpr const char* kOptionsIllisibles = "The options could not be read.";

// True when the upper-cased label contains ON anywhere: "On" and "ON" count, "OFF" does not.
bool estOn(const platform::Label* libelle) {
  return platform::containsText(platform::upperCase(libelle->text()), "ON");
}

}  // namespace

TGameMenu::TGameMenu(Object* owner) : platform::Frame(owner) {
  platform::UiBinder b(*this);
  b.handler("aniTransparenceTitreProcess", &TGameMenu::aniTransparenceTitreProcess);
  b.handler("aniTransparenceTitreFinish", &TGameMenu::aniTransparenceTitreFinish);
  b.handler("aniRemonteeTitreFinish", &TGameMenu::aniRemonteeTitreFinish);
  b.handler("aniDeplacementJoueurFinish", &TGameMenu::aniDeplacementJoueurFinish);
  b.handler("aniImgTitreProcess", &TGameMenu::aniImgTitreProcess);
  b.handler("aniImgTitreFinish", &TGameMenu::aniImgTitreFinish);
  b.handler("FrameResize", &TGameMenu::FrameResize);
  b.handler("btnViePrecClick", &TGameMenu::btnViePrecClick);
  b.handler("btnVieSuivClick", &TGameMenu::btnVieSuivClick);
  b.handler("btnDifficultePrecClick", &TGameMenu::btnDifficultePrecClick);
  b.handler("btnDifficulteSuivClick", &TGameMenu::btnDifficulteSuivClick);
  b.handler("btnMusicNextClick", &TGameMenu::btnMusicNextClick);
  b.handler("btnSoundNextClick", &TGameMenu::btnSoundNextClick);
  b.handler("btnFPSNextClick", &TGameMenu::btnFPSNextClick);
  b.handler("btnFullscreenNextClick", &TGameMenu::btnFullscreenNextClick);
  b.handler("btnFullScreenPreviousClick", &TGameMenu::btnFullScreenPreviousClick);
  b.handler("nbOpacityChange", &TGameMenu::nbOpacityChange);
  b.handler("cbTypeControlChange", &TGameMenu::cbTypeControlChange);
  b.handler("btnLoadGameClick", &TGameMenu::btnLoadGameClick);
  b.handler("lbSaveStatesItemClick", &TGameMenu::lbSaveStatesItemClick);
  // Each credit link opens its page and does nothing else.
  for (const liens::LienLabel& lien : liens::gestionnaires()) {
    const liens::Page page = lien.page;
    // The page is captured by value, so each handler keeps its own link.
    b.handlers().add(std::string(lien.gestionnaire), std::function<void(Object*)>([page](Object*) {
                       tUrlOpen::Open(liens::adresse(page));
                     }));
  }
  b.load("gamemenu");

  b.field(recFond, "recFond");
  b.field(aniFond, "aniFond");
  b.field(Viewport3D1, "Viewport3D1");
  b.field(Dummy1, "Dummy1");
  b.field(aniMenu1, "aniMenu1");
  b.field(aniMenu2, "aniMenu2");
  for (std::size_t i = 0; i < spheres.size(); ++i) {
    b.field(spheres[i], "Sphere" + std::to_string(i + 1));
    b.field(rotationsSpheres[i], "FloatAnimation" + std::to_string(i + 1));
  }
  b.field(imgTitre, "imgTitre");
  b.field(RippleEffect1, "RippleEffect1");
  b.field(aniTransparenceTitre, "aniTransparenceTitre");
  b.field(aniRemonteeTitre, "aniRemonteeTitre");
  b.field(aniRotationTitre, "aniRotationTitre");
  b.field(aniImgTitre, "aniImgTitre");
  b.field(layBas, "layBas");
  b.field(joueur, "joueur");
  b.field(aniPlayerCourtVersDroite, "aniPlayerCourtVersDroite");
  b.field(aniDeplacementJoueur, "aniDeplacementJoueur");
  b.field(mpMusique, "mpMusique");
  b.field(mpClic, "mpClic");
  b.field(mpSonCheat, "mpSonCheat");

  b.field(layMenu, "layMenu");
  b.field(aniApparitionMenu, "aniApparitionMenu");
  b.field(btnPlay, "btnPlay");
  b.field(btnCredit, "btnCredit");
  b.field(btnHighScore, "btnHighScore");
  b.field(btnOptions, "btnOptions");
  b.field(btnQuitter, "btnQuitter");
  b.field(glowEffectJoypad, "glowEffectJoypad");

  b.field(layPlay, "layPlay");
  b.field(layPseudo, "layPseudo");
  b.field(layLoad, "layLoad");
  b.field(layCredits, "layCredits");
  b.field(layHallOfFame, "layHallOfFame");
  b.field(layOptions, "layOptions");
  b.field(layConfigTouche, "layConfigTouche");
  b.field(layConfigureJoypad, "layConfigureJoypad");
  b.field(lblConfigureJoypad, "lblConfigureJoypad");
  b.field(aniLayPlay, "aniLayPlay");
  b.field(aniLayCredits, "aniLayCredits");
  b.field(aniLayHallOfFame, "aniLayHallOfFame");
  b.field(aniLayOptions, "aniLayOptions");
  b.field(btnNewGame, "btnNewGame");
  b.field(btnLoadGame, "btnLoadGame");
  b.field(glowNewGame, "glowNewGame");
  b.field(ePseudo, "ePseudo");
  b.field(effectValiderPseudo, "effectValiderPseudo");
  b.field(lbSaveStates, "lbSaveStates");
  b.field(lblInfo, "lblInfo");
  b.field(GlowEffect23, "GlowEffect23");
  b.field(nbOpacity, "nbOpacity");
  b.field(gbControls, "gbControls");
  b.field(gbRedefineKeys, "gbRedefineKeys");
  b.field(cbTypeControl, "cbTypeControl");
  b.field(btnJoypadTouches, "btnJoypadTouches");
  const char* const listes[] = {"cbUp", "cbDown", "cbLeft", "cbRight", "cbJump", "cbAction"};
  // The order up, down, left, right, jump, action is also the order of TOptionsConfig::touches,
  // which lireOptions and appliquerOptions copy index by index.
  for (std::size_t i = 0; i < listesTouches.size(); ++i) b.field(listesTouches[i], listes[i]);

  b.field(lblDifficulteValeur, "lblDifficulteValeur");
  b.field(lblVieValeur, "lblVieValeur");
  b.field(lblMusicValeur, "lblMusicValeur");
  b.field(lblSoundValeur, "lblSoundValeur");
  b.field(lblFullscreenValeur, "lblFullscreenValeur");
  b.field(lblFPSValeur, "lblFPSValeur");
  rapportLiaisons = b.report();
}

// ---------------------------------------------------------------------------------------------
// Set-up and the title chain

void TGameMenu::initialiser() {
  opacity = nbOpacity->value();  // the value the options show is the one in force
  // The defaults set here are then overwritten by LoadConfig with the stored values, or reapplied
  // as they are when the file cannot be read.
  showFPS = false;
  difficulte = TDifficulte::normal;
  chargerBitmap(aniPlayerCourtVersDroite->animationBitmap, "walk.png", true);
  aniPlayerCourtVersDroite->animationCount = 8;
  aniMenu1->start();
  aniMenu2->start();
  // The hero waits off the left edge at −96. FrameResize reads exactly this x as a hero who has
  // not started running.
  joueur->setX(kDepartJoueur);
  aniDeplacementJoueur->startValue = joueur->x();
  nbVie = 3;
  layOptions->setHeight(kHauteurOptions);
  layMenu->setOpacity(0);
  imgTitre->setSize(545, 166);
  imgTitre->setAlign(platform::Align::Center);
  imgTitre->setOpacity(0);
  cbTypeControl->setItemIndex(0);
  LoadConfig();
  // The flags are read after LoadConfig, so they follow the stored labels.
  musics = estOn(lblMusicValeur);
  sounds = estOn(lblSoundValeur);
  resolution = platform::lowerCase(lblFullscreenValeur->text());
  mpMusique->setVolume(kVolumeMusique);
  if (musics) mpMusique->play();
  orienterSpheres();
  aniFond->start();
  aniTransparenceTitre->start();
}

// Every sphere but the first starts turned at random about its three axes.
void TGameMenu::orienterSpheres() {
  for (std::size_t i = 1; i < spheres.size(); ++i) {
    spheres[i]->rotation = {static_cast<float>(platform::random(360)),
                            static_cast<float>(platform::random(360)),
                            static_cast<float>(platform::random(360))};
  }
}

void TGameMenu::aniTransparenceTitreProcess(Object* /*Sender*/) {
  // The lit background stays hidden until the title passes 0.3 and ends at 0.7.
  Viewport3D1->setOpacity(imgTitre->opacity() - 0.3f);
}

void TGameMenu::aniTransparenceTitreFinish(Object* /*Sender*/) {
  // The alignment is released so the title can move. FrameResize only centres a title whose
  // alignment is None.
  imgTitre->setAlign(platform::Align::None);
  aniRemonteeTitre->start();
  aniRotationTitre->start();
}

void TGameMenu::aniRemonteeTitreFinish(Object* /*Sender*/) {
  aniApparitionMenu->start();
  aniPlayerCourtVersDroite->start();
  // The target comes from where the menu block stands now. FrameResize updates it if the size
  // changes during the run.
  aniDeplacementJoueur->stopValue = cibleJoueur();
  aniDeplacementJoueur->start();
  RippleEffect1->enabled = true;
  aniImgTitre->start();
}

// Example: a menu block at x 300 and a hero 96 wide give 300 − 96 − 10 = 194.
float TGameMenu::cibleJoueur() const {
  return layMenu->x() - joueur->width() - kEcartJoueurMenu;
}

// The block of buttons is centred by its alignment; the title, released from its own once it
// has faded in, and the hero are placed again as they would be at this size: the title centred
// across, the hero running to (or standing at) the block's side. A hero still waiting to run
// stays where he waits.
void TGameMenu::FrameResize(Object* /*Sender*/) {
  if (imgTitre->align() == platform::Align::None) imgTitre->setX((width() - imgTitre->width()) / 2);
  if (aniDeplacementJoueur->running())
    aniDeplacementJoueur->stopValue = cibleJoueur();
  else if (joueur->x() != kDepartJoueur)
    joueur->setX(cibleJoueur());
}

void TGameMenu::aniDeplacementJoueurFinish(Object* /*Sender*/) {
  // When the run ends, the walking strip is replaced by the idle one, still 8 frames.
  chargerBitmap(aniPlayerCourtVersDroite->animationBitmap, "idle.png", true);
  aniPlayerCourtVersDroite->animationCount = 8;
}

// The menu music loops while the ripple runs, and keeps silent when the music is off.
void TGameMenu::aniImgTitreProcess(Object* /*Sender*/) {
  if (musics)
    jouerSiArrete(mpMusique, kVolumeMusique);
  else
    mpMusique->stop();
}

void TGameMenu::aniImgTitreFinish(Object* /*Sender*/) {
  // When music is off, aniImgTitreProcess has already kept it stopped.
  if (musics) mpMusique->stop();
}

// ---------------------------------------------------------------------------------------------
// Option rows

void TGameMenu::jouerClic() {
  // The sounds flag changes only on OK or in initialiser, so toggling the Sound row does not
  // silence the click at once.
  if (sounds) jouerSon(mpClic, kVolumeClic);
}

void TGameMenu::majDifficulteLibelle() {
  static const char* const kLibelles[] = {"Easy", "Normal", "Hard"};
  // kLibelles follows TDifficulte's order, because the enum value is the index.
  lblDifficulteValeur->setText(kLibelles[static_cast<int>(difficulte)]);
}

void TGameMenu::btnViePrecClick(Object* /*Sender*/) {
  jouerClic();
  // Lives stay between 1 and 5. At a bound, the label is only rewritten with the same number.
  if (nbVie > 1) --nbVie;
  lblVieValeur->setText(platform::intToStr(nbVie));
}

void TGameMenu::btnVieSuivClick(Object* /*Sender*/) {
  jouerClic();
  if (nbVie < 5) ++nbVie;
  lblVieValeur->setText(platform::intToStr(nbVie));
}

void TGameMenu::btnDifficultePrecClick(Object* /*Sender*/) {
  jouerClic();
  // Stops at facile here and at difficile in the next handler, moving one step per click.
  if (difficulte != TDifficulte::facile)
    difficulte = static_cast<TDifficulte>(static_cast<int>(difficulte) - 1);
  majDifficulteLibelle();
}

void TGameMenu::btnDifficulteSuivClick(Object* /*Sender*/) {
  jouerClic();
  if (difficulte != TDifficulte::difficile)
    difficulte = static_cast<TDifficulte>(static_cast<int>(difficulte) + 1);
  majDifficulteLibelle();
}

void TGameMenu::basculerOnOff(platform::Label* libelle) {
  // Any label without ON becomes ON, so an unexpected text becomes ON on the first click.
  libelle->setText(estOn(libelle) ? "OFF" : "ON");
}

void TGameMenu::btnMusicNextClick(Object* /*Sender*/) {
  jouerClic();
  basculerOnOff(lblMusicValeur);
}

void TGameMenu::btnSoundNextClick(Object* /*Sender*/) {
  jouerClic();
  basculerOnOff(lblSoundValeur);
}

void TGameMenu::btnFPSNextClick(Object* /*Sender*/) {
  jouerClic();
  basculerOnOff(lblFPSValeur);
}

// Cycles 800x600, 1280x720, 1366x768, 1600x900, 1920x1080, Full screen and back to the start,
// matching part of the lower-cased label. 1280x720 and any unmatched label both reach 1366x768.
std::string TGameMenu::resolutionSuivante(const std::string& libelle) {
  const std::string r = platform::lowerCase(libelle);
  if (r.find("full screen") != std::string::npos) return "800x600";
  if (r.find("1920") != std::string::npos) return "Full screen";
  if (r.find("800") != std::string::npos) return "1280x720";
  if (r.find("1600") != std::string::npos) return "1920x1080";
  if (r.find("1366") != std::string::npos) return "1600x900";
  return "1366x768";
}

// The same cycle backwards. Full screen and any unmatched label give 1920x1080.
std::string TGameMenu::resolutionPrecedente(const std::string& libelle) {
  const std::string r = platform::lowerCase(libelle);
  if (r.find("800") != std::string::npos) return "Full screen";
  if (r.find("1920") != std::string::npos) return "1600x900";
  if (r.find("1280") != std::string::npos) return "800x600";
  if (r.find("1600") != std::string::npos) return "1366x768";
  if (r.find("1366") != std::string::npos) return "1280x720";
  return "1920x1080";
}

void TGameMenu::btnFullscreenNextClick(Object* /*Sender*/) {
  jouerClic();
  // Only the label changes here. resolution follows it when OK is pressed.
  lblFullscreenValeur->setText(resolutionSuivante(lblFullscreenValeur->text()));
}

void TGameMenu::btnFullScreenPreviousClick(Object* /*Sender*/) {
  jouerClic();
  lblFullscreenValeur->setText(resolutionPrecedente(lblFullscreenValeur->text()));
}

void TGameMenu::nbOpacityChange(Object* /*Sender*/) {
  // The spinner's value is in force at once, and saveConfig writes it to the file.
  opacity = nbOpacity->value();
}

// Keyboard shows the keys to redefine, Joypad the button assignment; nothing else changes.
void TGameMenu::cbTypeControlChange(Object* /*Sender*/) {
  const int index = cbTypeControl->itemIndex();
  // Any other index, such as −1, leaves both groups as they are.
  if (index != 0 && index != 1) return;
  gbRedefineKeys->setVisible(index == 0);
  btnJoypadTouches->setVisible(index == 1);
}

void TGameMenu::btnOkOptionsClick(Object* /*Sender*/) {
  jouerClic();
  musics = estOn(lblMusicValeur);
  sounds = estOn(lblSoundValeur);
  resolution = platform::lowerCase(lblFullscreenValeur->text());
  showFPS = estOn(lblFPSValeur);
  layOptions->setVisible(false);
  layOptions->setOpacity(0);
  // lireOptions saves the label texts for music, sound, resolution and FPS, plus the showFPS flag
  // just set.
  saveConfig();
}

void TGameMenu::fermerPanneau(platform::Layout* panneau) {
  panneau->setOpacity(0);
  panneau->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// The load panel

void TGameMenu::btnLoadGameClick(Object* /*Sender*/) {
  jouerClic();
  GlowEffect23->enabled = false;
  layLoad->setVisible(true);
  lblInfo->setText("");
  lbSaveStates->clear();
  for (const std::string& fichier : sauvegarde::listerSauvegardes()) {
    platform::ListBoxItem* item =
        lbSaveStates->addItem(sauvegarde::nomAffiche(platform::fileNameWithoutExtension(fichier)));
    item->tagString = fichier;
  }
  // With no saves the list stays empty and the info blank. Otherwise the first save is selected
  // and described.
  if (lbSaveStates->count() > 0) {
    lbSaveStates->setItemIndex(0);
    afficherInfos(lbSaveStates->item(0));
  }
  lbSaveStates->setFocus();
}

void TGameMenu::lbSaveStatesItemClick(Object* /*Sender*/, platform::ListBoxItem* Item) {
  afficherInfos(Item);
}

// Only the date (line 1) and the difficulty (line 3) are read: a save the load would refuse for
// another line still shows them.
void TGameMenu::afficherInfos(platform::ListBoxItem* item) {
  lblInfo->setText("");
  // A selection in the list and an item are both needed. If either is missing, the info stays
  // blank.
  if (lbSaveStates->selected() == nullptr || item == nullptr) return;
  try {
    // The path is the save folder joined with the file name kept in tagString.
    const auto lignes = sauvegarde::lireFichier(
        platform::joinPath(dossiers::getCheminSauvegardes(), item->tagString));
    lblInfo->setText(sauvegarde::infos(lignes));
  } catch (const platform::Exception&) {
    // A file that cannot be read or unscrambled shows nothing; loading it says it is damaged.
  }
}

// ---------------------------------------------------------------------------------------------
// The configuration file

// A file that cannot be read is told, and the options stay as they are.
void TGameMenu::LoadConfig() {
  // options starts from what the controls hold now, and whatever it holds after charger is
  // applied, even after an exception.
  TOptionsConfig options = lireOptions();
  try {
    config::charger(options);
  } catch (const platform::Exception&) {
    platform::showMessage(kOptionsIllisibles);
  }
  appliquerOptions(options);
}

void TGameMenu::saveConfig() {
  config::enregistrer(lireOptions());
}

// What the fields and the option controls hold now.
TOptionsConfig TGameMenu::lireOptions() const {
  // Music, sound, resolution and FPS are stored as label texts. The showFPS flag is stored beside
  // libelleFPS.
  TOptionsConfig o;
  for (std::size_t i = 0; i < listesTouches.size(); ++i)
    o.touches[i] = listesTouches[i]->selectedText();
  o.typeControle = cbTypeControl->itemIndex();
  o.difficulte = difficulte;
  o.nbVie = nbVie;
  o.opacity = opacity;
  o.btnJump = btnJump;
  o.btnAction = btnAction;
  o.btnPause = btnPause;
  o.libelleMusique = lblMusicValeur->text();
  o.libelleSon = lblSoundValeur->text();
  o.libelleResolution = lblFullscreenValeur->text();
  o.libelleFPS = lblFPSValeur->text();
  o.showFPS = showFPS;
  return o;
}

void TGameMenu::appliquerOptions(const TOptionsConfig& o) {
  // Key lists choose their entry by its text, in the key order bound in the constructor.
  for (std::size_t i = 0; i < listesTouches.size(); ++i) listesTouches[i]->selectText(o.touches[i]);
  cbTypeControl->setItemIndex(o.typeControle);
  difficulte = o.difficulte;
  nbVie = o.nbVie;
  opacity = o.opacity;
  // The spinner is set too, so the value it shows stays the one in force, as initialiser expects.
  nbOpacity->setValue(o.opacity);
  btnJump = o.btnJump;
  btnAction = o.btnAction;
  btnPause = o.btnPause;
  lblMusicValeur->setText(o.libelleMusique);
  lblSoundValeur->setText(o.libelleSon);
  lblFullscreenValeur->setText(o.libelleResolution);
  lblFPSValeur->setText(o.libelleFPS);
  showFPS = o.showFPS;
}
