// Combat, damage and death: the end-of-game test of each tick, the death and the restart, game
// over, the kill of an enemy, the freeze of a struck enemy and the bonus particle.
#include <string>

#include "Main.h"
#include "platform/core/DateTime.h"
#include "platform/core/Rtl.h"
#include "play/Sounds.h"

using platform::Image;
using platform::Object;

namespace {

void eteindreEffetsTouche(Object& objet) {
  for (Object* enfant : objet.children()) {
    if (auto* glow = enfant->as<platform::InnerGlowEffect>()) glow->enabled = false;
  }
}

}  // namespace

int pointsDeVieMax(const Object& ennemi) {
  const auto souligne = ennemi.name().find('_');
  if (souligne == std::string::npos) return 1;
  return platform::strToIntDef(ennemi.name().substr(souligne + 1), 1);
}

void TfMain::afficherEnergie(float energie) {
  nbEnergie = energie;
  recMarqueurEnergie->setWidth(nbEnergie);
}

// ---------------------------------------------------------------------------------------------
// End of the game, falls and deaths.

bool TfMain::estFinDeJeu() {
  if (nbVie <= 0) {
    tempsEcoule += platform::now() - heureDebut;
    return true;
  }
  // A fall out of the level costs a life and restarts the level at once.
  if (bornerEnBas && joueur->y() > layNiveau->height() + joueur->height()) {
    if (sons) jouerSon(MediaTomber, 0.9f);
    tGameloop->setEnabled(false);
    tFPS->setEnabled(false);
    nbVie -= 1;
    tempsEcoule += platform::now() - heureDebut;
    initialiserNiveau(false, -1, -1, 1);
    return false;
  }
  // No energy left: the death animation plays, and its end restarts the level.
  if (nbEnergie <= 0) {
    tGameloop->setEnabled(false);
    tFPS->setEnabled(false);
    nbVie -= 1;
    effetTouche->enabled = false;
    aniPlayer->animationBitmap = direction == TDirection::droite ? playerMort : playerMortGauche;
    oneLife = false;
    if (sons) jouerSon(mpJoueurMeurt, 0.9f);
    tempsEcoule += platform::now() - heureDebut;
    aniPlayer->duration = 1;
    aniPlayer->loop = false;
    aniPlayer->animationCount = 6;
    estMort = true;
    oldAnimation = TAnimationJoueur::mort;
    aniPlayer->start();
  }
  return false;
}

void TfMain::relancerApresMort() {
  const auto colonne =
      static_cast<int>(platform::roundHalfEven(double(playerStartPosX) / TileSize));
  const auto ligne = static_cast<int>(platform::roundHalfEven(double(playerStartPosY) / TileSize));
  initialiserNiveau(false, colonne, ligne, 1);
}

void TfMain::finDePartie() {
  MediaMusique->stop();
  if (musiques) jouerSon(mpMusiqueGameover, 0.7f);
  arreterJeu();
  MediaMusiqueBoss->stop();
  layZoneJeu->setVisible(false);
  if (layIHMMobile->visible()) layIHMMobile->setVisible(false);
  layGameOver->bringToFront();
  layGameOver->setVisible(true);
  enregistrerHighScore();
  tGameloop->setEnabled(false);
  tFPS->setEnabled(false);
}

// The menu's click sounds once the menu is shown: showing it loads its click sound again, which
// would cut a click started before.
void TfMain::btnBackToMenuClick(Object* /*Sender*/) {
  layGameOver->setVisible(false);
  mpMusiqueGameover->stop();
  afficherStage(TStage::menu);
  if (sons) jouerSon(frmGameMenu->mpClic, 0.9f);
}

// ---------------------------------------------------------------------------------------------
// Enemies: the kill and the freeze.

void TfMain::tuerEnnemi(Image* ennemi, bool destroy) {
  tEnnemiTouche->setEnabled(false);
  effetToucheEnnemi->enabled = false;
  effetToucheEnnemi->setParent(this);
  eteindreEffetsTouche(*ennemi);
  // A barrel bursts by itself at the end of its fall: nothing the player did, so no points.
  if (ennemi->tagFloat != -4) nbPoints += pointsDeVieMax(*ennemi) * 10;
  if (sons) jouerSon(mpEnnemiMeurt, 0.9f);
  iExplosion->setParent(estSurPlan2 ? layNiveau2 : layNiveau);
  iExplosion->setPosition(ennemi->x(), ennemi->y());
  iExplosion->setSize(ennemi->width(), ennemi->height());
  iExplosion->setVisible(true);
  aniExplosion->start();
  for (const auto& ref : ennemi->snapshotChildren()) {
    Object* enfant = ref.get();
    if (enfant == nullptr) continue;
    if (auto* mouvement = enfant->as<platform::FloatAnimation>()) mouvement->stop();
    if (auto* glow = enfant->as<platform::InnerGlowEffect>()) glow->enabled = false;
    if (auto* bande = enfant->as<platform::BitmapListAnimation>()) bande->stop();
  }
  recEnergieEnnemi->setVisible(false);
  recEnergieEnnemi->setParent(this);
  if (ennemi->tagFloat == -4) BarilExplosionEnCours = false;
  // The freeze must never reach back to an enemy that is gone.
  if (objetAArreter.get() == ennemi) {
    objetAArreter.reset();
    animationAArreter.reset();
  }
  if (destroy) ennemi->destroy();
}

void TfMain::tEnnemiToucheTimer(Object* /*Sender*/) {
  effetToucheEnnemi->enabled = false;
  effetToucheEnnemi->setParent(this);
  tEnnemiTouche->setEnabled(false);
  if (recEnergieEnnemi->visible()) {
    recEnergieEnnemi->setVisible(false);
    recEnergieEnnemi->setParent(this);
  }
  if (platform::FloatAnimation* mouvement = animationAArreter.get()) {
    mouvement->setPause(false);
    Object* ennemi = mouvement->parent();
    if (ennemi != nullptr && ennemi->childCount() > 1) {
      if (auto* glow = ennemi->child(1)->as<platform::InnerGlowEffect>()) glow->enabled = false;
    }
    animationAArreter.reset();
  }
  if (Image* ennemi = objetAArreter.get()) eteindreEffetsTouche(*ennemi);
}

void TfMain::tInvincibleTimer(Object* /*Sender*/) {
  invincible = false;
  tInvincible->setEnabled(false);
  effetTouche->enabled = false;
}

// ---------------------------------------------------------------------------------------------
// The bonus particle: it grows square and centred from the bonus, then disappears.

void TfMain::aniParticuleBonusProcess(Object* /*Sender*/) {
  const float d = (iParticuleBonus->width() - iParticuleBonus->height()) * 0.5f;
  iParticuleBonus->setPosition(iParticuleBonus->x() - d, iParticuleBonus->y() - d);
  iParticuleBonus->setHeight(iParticuleBonus->width());
}

void TfMain::aniParticuleBonusFinish(Object* /*Sender*/) {
  iParticuleBonus->setVisible(false);
  iParticuleBonus->setParent(this);
}
