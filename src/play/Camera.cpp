// The camera: the hero stays still on the screen and the level moves under him, except near
// the level's borders, where the level stops and the hero crosses the screen. The parallax
// layers follow at their own speeds and wrap around.
#include <cmath>
#include <string>

#include "Main.h"
#include "platform/core/Rtl.h"
#include "play/Sounds.h"

using platform::Align;

namespace {

// The picture a parallax layer repeats.
const platform::Bitmap& imageDe(const TScrolling& couche) {
  return couche.fRectangle->fill.bitmap;
}

// A strip is its picture repeated, so jumping by one picture size is invisible. A picture of
// size 0 leaves the layer where it is.
float enrouler(float position, float taille, bool versLaDroite) {
  // A picture of size 0 or less would make every position count as a full wrap, so the position is
  // returned unchanged.
  if (taille <= 0) return position;
  // A layer that has moved left by a whole picture or more snaps back to 0; with a picture 100
  // wide, -100 and -103 both give 0.
  if (position <= -taille) return 0;
  // Moving right, a layer whose left edge reaches 0 jumps to minus one picture, so its left edge
  // stays off screen; with width 100, position 2 gives -100.
  if (versLaDroite && position >= 0) return -taille;
  return position;
}

}  // namespace

// Rounds half to even, so an x of 10.5 gives 10 and 11.5 gives 12.
TPoint TfMain::getPositionJoueur() const {
  return {static_cast<int>(platform::roundHalfEven(joueur->x())),
          static_cast<int>(platform::roundHalfEven(joueur->y()))};
}

void TfMain::calculerDemiZoneJeu() {
  // When the area's scaleX differs from SCALE, the halves are taken from its size divided by
  // SCALE; otherwise from its raw size.
  if (layZoneJeu->scaleX() != SCALE) {
    demiZoneJeuH = (layZoneJeu->height() / SCALE) * 0.5f;
    demiZoneJeuW = (layZoneJeu->width() / SCALE) * 0.5f;
  } else {
    demiZoneJeuH = layZoneJeu->height() * 0.5f;
    demiZoneJeuW = layZoneJeu->width() * 0.5f;
  }
}

void TfMain::FormResize(platform::Object* /*Sender*/) {
  // The halves come first because calculerBornes, called through gererDeplacement, compares
  // against them.
  calculerDemiZoneJeu();
  endormirEnnemisLointains();  // the area may have grown
  gererDeplacement();
  for (auto& ref : listeScrollings) {
    TScrolling* couche = ref.get();
    if (couche == nullptr) continue;
    const float w = static_cast<float>(imageDe(*couche).width());
    const float h = static_cast<float>(imageDe(*couche).height());
    if (w <= 0 || h <= 0) {  // nothing to repeat: the layer stays empty
      couche->fRectangle->setSize(0, 0);
      continue;
    }
    // The division is in floats, so the width is the area's width plus one picture; for an area
    // 800 wide and a picture 256 wide, 256 × 4.125 = 1056. That spare picture is what enrouler's
    // one-picture jumps slide over.
    couche->fRectangle->setWidth(w * (layZoneJeu->width() / w + 1));
    if (couche->fContinueY) {
      couche->fRectangle->setHeight(h * (layZoneJeu->height() / h + 1));
      couche->setHeight(h);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The move step.

void TfMain::gererDeplacement() {
  // The borders are refreshed before the collision test because suivrePlateforme reads
  // bornerAGauche and bornerADroite to decide whether the level follows a moving platform.
  calculerBornes();
  const TCollisionAvec resultat = testerCollisions();
  if (resultat == TCollisionAvec::avecDecor) {
    if (estDecorHorizontal(nomDecorTouche, estSurPlan2 ? recDecorBloquant2 : recDecorBloquant)) {
      vitesseY = -vitesseY;  // a floor or ceiling block bounces the hero
    }
    // testerDecorBloquant ends the latch name with '>' or '<' for the side that was pushed; the
    // speed is zeroed only while the hero still faces that side.
    const bool bloqueADroite = nomDecorTouche.find('>') != std::string::npos;
    const bool bloqueAGauche = nomDecorTouche.find('<') != std::string::npos;
    if ((bloqueADroite && direction == TDirection::droite) ||
        (bloqueAGauche && direction == TDirection::gauche)) {
      vitesseX = 0;
    }
    // Against decor nothing scrolls. Only a Client-aligned area moves the hero and pins the level,
    // and the step ends here.
    if (layZoneJeu->align() == Align::Client) deplacementBornerX();
    return;
  }
  if (!enCollisionAvecEnnemi) {
    deplacerNiveaux();
  } else if (sons) {
    jouerSon(MediaTouche, 0.9f);  // in contact with an enemy nothing scrolls
  }
}

void TfMain::calculerBornes() {
  const Align alignement = layZoneJeu->align();
  // A centred area never scrolls, so all four borders are set.
  if (alignement == Align::Center) {
    bornerAGauche = bornerADroite = bornerEnHaut = bornerEnBas = true;
    return;
  }
  const double milieuJoueur = double(joueur->x()) + demiJoueurW;
  bornerAGauche = milieuJoueur < demiZoneJeuW;
  // With a level 2000 wide and a half view of 400, a middle of 1599 is not yet at the right border
  // (1600 > 1600 is false), while 1599.5 is.
  bornerADroite = milieuJoueur + 1 > double(layNiveau->width()) - demiZoneJeuW;
  if (alignement == Align::VertCenter) {
    bornerEnHaut = true;
    bornerEnBas = true;
  } else if (alignement == Align::Horizontal) {
    bornerADroite = true;
    bornerAGauche = true;
  } else {
    bornerEnHaut = layNiveau->y() <= demiZoneJeuH && joueur->y() <= demiZoneJeuH;
    // The bottom border starts 5 pixels before the hero's feet come within half a view of the
    // level's bottom.
    bornerEnBas =
        double(joueur->y()) + joueur->height() > double(layNiveau->height()) - demiZoneJeuH - 5;
  }
}

void TfMain::deplacerNiveaux() {
  layZoneJeu->beginUpdate();
  if (!bornerAGauche && !bornerADroite) {
    if (!bornerEnHaut && !bornerEnBas) {
      deplacementNormal();
    } else {
      deplacementBornerHautBas();
    }
  } else {
    deplacementBornerX();
    if (bornerEnHaut || bornerEnBas) deplacementBornerHautBasEtGaucheDroite();
  }
  layZoneJeu->endUpdate();
}

void TfMain::placerPlan2EtDecorDevant() {
  layNiveau2->setY(layNiveau->y() - demiTile);
  layDecorDevant->setY(layNiveau->y());
}

void TfMain::deplacementNormal() {
  // dy is how far the hero rose since oldPosY; the level moves down by it. A hero who fell from
  // 300 to 310 gives -10, moving the level up by 10.
  const float dy = oldPosY - joueur->y();
  deplacerScrollings(TAxes::all, vitesseX, dy, false);
  layNiveau->setY(layNiveau->y() + dy);
  placerPlan2EtDecorDevant();
  layNiveau->setX(layNiveau->x() + vitesseX);
  // The hero's x and the level's x change by opposite amounts.
  joueur->setX(joueur->x() - vitesseX);
  layNiveau2->setX(layNiveau2->x() + vitesseX);
  layDecorDevant->setX(layDecorDevant->x() + vitesseX);
}

void TfMain::deplacementBornerY() {
  // Any horizontal border means deplacementBornerX handles x instead.
  if (bornerAGauche || bornerADroite) return;
  deplacerScrollings(TAxes::x, vitesseX, 0, false);
  layNiveau->setX(layNiveau->x() + vitesseX);
  joueur->setX(joueur->x() - vitesseX);
  layNiveau2->setX(layNiveau->x());
  layDecorDevant->setX(layDecorDevant->x() + vitesseX);
}

void TfMain::deplacementBornerHautBas() {
  if (bornerEnHaut) {
    layNiveau->setY(0);
    layNiveau2->setY(-demiTile);
  } else {
    // The bottom pin puts the level's bottom at the view's bottom; for a height of 1000 and a half
    // view of 240, y is -520.
    layNiveau->setY(-std::fabs(layNiveau->height() - 2 * demiZoneJeuH));
    layNiveau2->setY(layNiveau->y() - demiTile);
  }
  deplacementBornerY();
  layDecorDevant->setY(layNiveau->y());
}

void TfMain::deplacementBornerX() {
  // The level does not compensate this move, so near a border the hero crosses the screen.
  joueur->setX(joueur->x() - vitesseX);
  const float largeur = layNiveau->width();
  if (bornerEnBas) {
    layNiveau->setY(-(layNiveau->height() - 2 * demiZoneJeuH));
    placerPlan2EtDecorDevant();
  } else if (bornerEnHaut) {
    layNiveau->setY(0);
    placerPlan2EtDecorDevant();
  } else {
    const float dy = oldPosY - joueur->y();
    layNiveau->setY(layNiveau->y() + dy);
    placerPlan2EtDecorDevant();
    deplacerScrollings(TAxes::y, vitesseX, dy, false);
  }
  if (bornerAGauche) {
    layNiveau->setX(0);
    layNiveau2->setX(0);
    layDecorDevant->setX(0);
  } else if (bornerADroite) {
    // The right edge meets the view's right; for a width of 2000 and a half view of 400, x is
    // -1200.
    layNiveau->setX(-(largeur - 2 * demiZoneJeuW));
    layNiveau2->setX(layNiveau->x());
    layDecorDevant->setX(layNiveau->x());
  }
  garderJoueurDansLeNiveau();
}

// At the level's ends the level's edges are the view's: the hero's body (his hit box, not the
// empty margins of his picture) stays inside them.
void TfMain::garderJoueurDansLeNiveau() {
  const float gauche = static_cast<float>(-playerHitBox.left);
  const float droite = layNiveau->width() - static_cast<float>(playerHitBox.right);
  // With hitBox.left 8, x never goes below -8, so the body's left edge stays at 0 or more.
  if (joueur->x() < gauche) joueur->setX(gauche);
  if (joueur->x() > droite) joueur->setX(droite);
}

void TfMain::deplacementBornerHautBasEtGaucheDroite() {
  // deplacerNiveaux calls this only with a horizontal border set, so deplacementBornerY returns at
  // once here; only the top pin and the decor's y take effect.
  deplacementBornerY();
  if (bornerEnHaut) {
    layNiveau->setY(0);
    layNiveau2->setY(-demiTile);
  }
  layDecorDevant->setY(layNiveau->y());
}

// ---------------------------------------------------------------------------------------------
// Parallax layers.

void TfMain::deplacerScrollings(TAxes axe, float vitesseX, float vitesseYScolling,
                                bool deplacementPlateforme) {
  layZoneJeu->beginUpdate();
  for (auto& ref : listeScrollings) {
    TScrolling* couche = ref.get();
    // A layer of speed 0 is never moved, wrapped or stuck to the level.
    if (couche == nullptr || couche->fVitesse == 0) continue;
    const platform::Bitmap& image = imageDe(*couche);
    if (axe == TAxes::x || axe == TAxes::all) {
      // The layer moves by the step times its own speed; a step of -4 at speed 0.5 moves it by -2.
      const float x = couche->x() + vitesseX * couche->fVitesse;
      // During a platform ride only the leftward wrap applies.
      couche->setX(enrouler(x, static_cast<float>(image.width()), !deplacementPlateforme));
    }
    if (!couche->fContinueY) {
      // A foreground strip sticks to the level vertically; the others keep their height.
      if (couche->fForeGround) couche->setY(layNiveau->y());
    } else if (axe == TAxes::y || axe == TAxes::all) {
      const float y = couche->y() + vitesseYScolling * couche->fVitesse;
      couche->setY(enrouler(y, static_cast<float>(image.height()), true));
    }
  }
  layZoneJeu->endUpdate();
}

void TfMain::mettreScrollingPremierPlan() {
  for (auto& ref : listeScrollings) {
    TScrolling* couche = ref.get();
    if (couche == nullptr || !couche->fForeGround) continue;
    couche->setOpacity(layDecorDevant->opacity());
    couche->bringToFront();
  }
  // The HUD and the mobile controls are raised after the foreground strips so that they stay above
  // them.
  layHUD->bringToFront();
  layIHMMobile->bringToFront();
}
