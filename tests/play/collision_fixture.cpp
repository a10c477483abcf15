/*
 * Builds the scene for the collision tests. SetUp starts the flat fixture level, stops the
 * game-loop and FPS timers, and resets the platforms, scrolling, speeds and camera borders. The
 * helpers then add named images to a layer container, set the hero's position and old Y, and
 * register simulated sounds.
 */
#include "collision_fixture.h"

using platform::Image;
using platform::Layout;

void SceneJeuTest::SetUp() {
  PlayTest::SetUp();
  // A level of 40 x 15 cells of 32 px, seen through the play area scaled 2.5: 400 x 230.4.
  demarrer(playfixture::niveauPlat(40, 15));
  // With both timers off, a tick runs only when the test calls it.
  f->tGameloop->setEnabled(false);
  f->tFPS->setEnabled(false);
  f->recPlateforme->deleteChildren();
  f->layNiveau->setPosition(0, 0);
  f->layNiveau2->setPosition(0, -f->demiTile);
  f->layDecorDevant->setPosition(0, 0);
  f->vitesseX = 0;
  f->vitesseY = 0;
  f->sautEnCours = false;
  f->bornerAGauche = f->bornerADroite = f->bornerEnHaut = f->bornerEnBas = false;
}

Image* SceneJeuTest::ajouterObjet(Layout* conteneur, const std::string& nom, float x, float y,
                                  float w, float h, const std::string& hint) {
  auto* image = platform::make<Image>(conteneur);
  image->setName(nom);
  image->setPosition(x, y);
  image->setSize(w, h);
  image->hint = hint;
  return image;
}

Image* SceneJeuTest::ajouterPlateforme(float x, float y, float w, float h, TPlateformeStyle style,
                                       Layout* conteneur) {
  Layout* dans = conteneur != nullptr ? conteneur : f->recPlateforme;
  Image* plateforme =
      ajouterObjet(dans, "plateforme" + std::to_string(dans->childCount()), x, y, w, h);
  // The style is stored as the integer tag.
  plateforme->tag = static_cast<std::int64_t>(style);
  return plateforme;
}

Image* SceneJeuTest::ajouterEnnemi(float x, float y, float pv, int pvMax) {
  Layout* dans = f->recEnnemi;
  Image* ennemi = ajouterObjet(
      dans, "ennemi" + std::to_string(dans->childCount()) + "_" + std::to_string(pvMax), x, y, 32,
      32);
  ennemi->tagFloat = pv;
  // The glow is added before any other child, so it is child 0, and it starts disabled. tagFloat
  // holds the hit points or the hazard code.
  auto* glow = platform::make<platform::InnerGlowEffect>(ennemi);
  glow->enabled = false;
  return ennemi;
}

void SceneJeuTest::placerJoueur(float x, float y) {
  f->joueur->setPosition(x, y);
  // oldPosY equals the new Y, so the tick sees no vertical move yet.
  f->oldPosY = y;
}

void SceneJeuTest::brancherSon(platform::MediaPlayer* media, const std::string& nom) {
  host.simAudio().addSound(nom, 1);
  media->setFileName(nom);
  f->sons = true;
}
