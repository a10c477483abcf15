// Level change and specials: the target texts of the specials, their activation (store,
// teleport, nothing, or leaving the level behind a pixelation), the teleport, the level change
// with its time bookkeeping, the return to the map, the stop of play and the gamepad
// directions during play.
#include <exception>
#include <string>
#include <vector>

#include "Main.h"
#include "platform/core/DateTime.h"
#include "platform/core/Rtl.h"
#include "platform/scene/MessageBox.h"
#include "play/Sounds.h"

namespace {

// The field at `index`, or the empty text when the target has fewer fields.
std::string champ(const std::vector<std::string>& champs, std::size_t index) {
  return index < champs.size() ? champs[index] : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Target texts

TfMain::TCibleNiveau TfMain::lireCibleNiveau(const std::string& cible) {
  const std::vector<std::string> champs = platform::split(cible, ';');
  TCibleNiveau lue;
  lue.nom = champ(champs, 0);
  lue.colonne = platform::strToIntDef(champ(champs, 1), -1);
  lue.ligne = platform::strToIntDef(champ(champs, 2), -1);
  lue.plan = platform::strToIntDef(champ(champs, 3), 1);
  return lue;
}

TfMain::TCibleMagasin TfMain::lireCibleMagasin(const std::string& cible) {
  const std::vector<std::string> champs = platform::split(cible, ':');
  return {champ(champs, 1), platform::replaceAll(champ(champs, 2), "|", "\n")};
}

std::string TfMain::texteVousAvez(int nbDiamants) {
  const char* mot = nbDiamants > 1 ? "diamonds" : "diamond";
  return "You have " + platform::intToStr(nbDiamants) + " " + mot + ".";
}

// ---------------------------------------------------------------------------------------------
// Activation

void TfMain::activerSpecial() {
  const std::string cible = recInfoSpecial->tagString;
  const std::string minuscule = platform::lowerCase(cible);
  if (minuscule.starts_with("store:")) {
    ouvrirMagasin(cible);
  } else if (minuscule.starts_with("goto:")) {
    aniGoto->start();  // the hero fades out; the teleport runs at the end; play goes on
  } else if (minuscule == "none") {
    return;
  } else {
    quitterNiveau();
  }
}

// The store opens over the paused game; its back button resumes play.
void TfMain::ouvrirMagasin(const std::string& cible) {
  PixelateEffect->enabled = false;
  recWaiting->setVisible(false);
  basculerPause(false);
  const TCibleMagasin magasin = lireCibleMagasin(cible);
  afficherMagasin(magasin.titre, magasin.message, texteVousAvez(nbBonus));
  initialiserTouches(true);
}

// The time left goes with the hero; the game pauses while the play area dissolves.
void TfMain::quitterNiveau() {
  saveTime = tempsRestant();
  basculerPause(false);
  recWaiting->setVisible(true);
  recWaiting->bringToFront();
  PixelateEffect->enabled = true;
  aniPixel->start();
}

double TfMain::tempsRestant() const {
  return maxTime - tempsEcoule - (platform::now() - heureDebut);
}

void TfMain::aniPixelFinish(platform::Object* /*Sender*/) {
  const std::string cible = recInfoSpecial->tagString;
  const TCibleNiveau niveau = lireCibleNiveau(cible);
  changerNiveau(niveau.nom, niveau.colonne, niveau.ligne, niveau.plan);
  // A level change that failed has already ended the transition.
  if (platform::sameText(cible, "map") || !PixelateEffect->enabled) {
    terminerTransition();
  } else {
    aniPixel2->start();  // the new level sharpens back
  }
}

void TfMain::aniPixel2Finish(platform::Object* /*Sender*/) {
  terminerTransition();
}

void TfMain::terminerTransition() {
  PixelateEffect->enabled = false;
  recWaiting->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Teleport

void TfMain::aniGotoFinish(platform::Object* /*Sender*/) {
  teleporterJoueur(platform::split(recInfoSpecial->tagString, ':'));
}

void TfMain::teleporterJoueur(const std::vector<std::string>& champs) {
  int colonne = 0;
  int ligne = 0;
  int plan = 0;
  // A target without three whole numbers moves nothing: the hero only fades back in.
  const bool cibleValide = champs.size() >= 4 && platform::tryStrToInt(champs[1], colonne) &&
                           platform::tryStrToInt(champs[2], ligne) &&
                           platform::tryStrToInt(champs[3], plan);
  if (cibleValide) {
    joueur->setX(float(colonne * TileSize));
    joueur->setY(float(ligne * TileSize));
    if (plan == 2 && !estSurPlan2) {
      basculerSurPlan2();
    } else if (plan == 1 && estSurPlan2) {
      basculerSurPlan1();
    }
    layNiveau->setX(demiZoneJeuW - joueur->x());  // the hero in the middle of the screen
    layNiveau2->setX(layNiveau->x());
    layDecorDevant->setX(layNiveau->x());
    const float y = joueur->y();
    const float hauteur = layNiveau->height();
    if (y < hauteur - demiZoneJeuH) {
      if (y <= demiZoneJeuH) {
        layNiveau->setY(0);
      } else {
        layNiveau->setY(demiZoneJeuH - y);
        oldPosY = y;
      }
    } else {
      layNiveau->setY(-(hauteur - 2 * demiZoneJeuH));  // the level's bottom at the screen's
    }
    layNiveau2->setY(layNiveau->y() - demiTile);
    layDecorDevant->setY(layNiveau->y());
    gererDeplacement();
  }
  toucheAction = false;
  platform::animateFloat(joueur, "Opacity", 1, 0.3f);
}

// ---------------------------------------------------------------------------------------------
// Level change

void TfMain::changerNiveau(const std::string& nom, int x, int y, int plan) {
  tempsEcouleTotal += tempsEcoule;
  try {
    if (platform::sameText(nom, "map")) {
      // Counted once: the bonus stage started from here adds nothing again.
      tempsEcoule = 0;
      retournerSurCarte();
    } else {
      entrerDansNiveau(nom, x, y, plan);
    }
  } catch (const std::exception& e) {
    abandonnerNiveau(nom, e.what());
  }
}

void TfMain::retournerSurCarte() {
  sauvegarderPartie(playerName, isDemo);
  MediaMusique->stop();
  MediaMusiqueBoss->stop();
  tGameloop->setEnabled(false);
  initialiserConteneurs();
  // The console counts when it was caught in this level in time.
  const bool bonusMerite = consoleAttrapee && platform::lowerCase(lblChrono->text()) != "bonus";
  if (bonusMerite && !nomNiveauBonus.empty()) {
    changerNiveau(nomNiveauBonus, -1, -1, 1);
  } else {
    afficherStage(TStage::map);
  }
}

void TfMain::entrerDansNiveau(const std::string& nom, int x, int y, int plan) {
  chargerNiveau(nom);
  lblPlan->setText(platform::intToStr(plan));
  chargerSon(MediaMusique, musique);
  switch (difficulte) {
    case TDifficulte::facile:
      maxTime = MaxTimeEasy;
      break;
    case TDifficulte::normal:
      maxTime = MaxTimeNormal;
      break;
    case TDifficulte::difficile:
      maxTime = MaxTimeDifficult;
      break;
  }
  // A world's levels share one countdown; a bonus stage has its own.
  if (!niveauBonus && saveTime != 0) maxTime = saveTime;
  initialiserNiveau(true, x, y, plan);
}

// A level that cannot be read or started: play stops cleanly and the player goes back to the
// map, or to the menu when no game has been started yet (there is no map to show then).
void TfMain::abandonnerNiveau(const std::string& nom, const std::string& raison) {
  tGameloop->setEnabled(false);
  initialiserConteneurs();
  terminerTransition();
  platform::showMessage("The level \"" + nom + "\" could not be loaded.\n" + raison);
  afficherStage(playerName.empty() ? TStage::menu : TStage::map);
}

void TfMain::arreterJeu() {
  MediaMusique->stop();
  tGameloop->setEnabled(false);
  initialiserConteneurs();
}

// ---------------------------------------------------------------------------------------------
// Gamepad directions during play

void TfMain::gererDirectionJeu(const std::string& direction) {
  if (enPause) {
    naviguerMenuPause(direction);
  } else if (niveauBonus) {
    gererDirectionBonus(direction);
  } else {
    gererDirectionNiveau(direction);
  }
}

// Each new direction releases the directions tested before it; the centred pad releases all.
void TfMain::gererDirectionNiveau(const std::string& direction) {
  if (direction == "droite") {
    if (!toucheDroite) {
      countRight += 1;
      toucheDroite = true;
      toucheHaut = false;
      detecterCourse();
    }
    return;
  }
  if (toucheDroite) {
    toucheDroite = false;
    stopperMouvement(true);
    relacherDirection();
  }
  if (direction == "gauche") {
    if (!toucheGauche) {
      countLeft += 1;
      toucheGauche = true;
      toucheHaut = false;
      detecterCourse();
    }
    return;
  }
  if (toucheGauche) {
    toucheGauche = false;
    stopperMouvement(false);
    relacherDirection();
  }
  if (direction == "haut") {
    toucheHaut = true;
    return;
  }
  if (toucheHaut) {
    toucheHaut = false;
    relacherHautBas();
    toucheSauter = false;
  }
  if (direction == "bas") {
    toucheBas = true;
    return;
  }
  if (toucheBas) {
    toucheBas = false;
    relacherHautBas();
    toucheSauter = false;
  }
}
