#include "levels/Containers.h"

#include "Main.h"

using platform::Object;

TScrolling::TScrolling(Object* AOwner) : platform::Layout(AOwner) {
  fRectangle = platform::make<platform::Rectangle>(this);
  fRectangle->hitTest = false;
  fRectangle->fill.kind = platform::BrushKind::Bitmap;
  fRectangle->fill.bitmapWrap = platform::BitmapWrapMode::Tile;  // repeats from the top-left
  fRectangle->stroke.kind = platform::BrushKind::Solid;
  fRectangle->stroke.color = platform::colors::Null;
  fRectangle->stroke.thickness = 1;
  fForeGround = false;
  fVitesse = 0;
}

void viderConteneur(Object* conteneur) {
  auto enfants = conteneur->snapshotChildren();
  for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) {
    Object* enfant = it->get();
    if (enfant != nullptr && enfant->as<platform::Image>() != nullptr) enfant->destroy();
  }
  conteneur->deleteChildren();
}

namespace {

// A container whose objects carry animations: the release pass, then whatever remains.
void viderAvecAnimations(TfMain& fenetre, Object* conteneur) {
  fenetre.SupprimerAnimations(conteneur);
  conteneur->deleteChildren();
}

}  // namespace

void TfMain::initialiserConteneurs() {
  rangerComposantsPartages();
  oublierGelEnnemi();
  proximiteEnnemis.oublier();
  viderAvecAnimations(*this, recBonus);
  viderAvecAnimations(*this, recEnnemi);
  nbEnnemi = 0;
  presenceBaril = false;
  // A barrel that was falling is gone with its level: the next level's thrower may throw.
  BarilExplosionEnCours = false;
  parentBaril.reset();
  for (Object* conteneur : {recPlateforme, recPlateformeTournante, recDecorAnime}) {
    viderAvecAnimations(*this, conteneur);
  }
  viderConteneur(recDecor);
  viderConteneur(recDecorBloquant);
  layDecorDevant->deleteChildren();
  viderAvecAnimations(*this, recSpeciaux);
  for (Object* conteneur : {recBonus2, recEnnemi2, recPlateforme2, recDecorAnime2}) {
    viderAvecAnimations(*this, conteneur);
  }
  for (Object* conteneur : {recDecor2, recDecorBloquant2, recDecorDevant2}) {
    viderConteneur(conteneur);
  }
  viderAvecAnimations(*this, recSpeciaux2);
  detruireScrollings();
  viderListes();
}

void TfMain::rangerComposantsPartages() {
  // The shared fall may still be attached to a platform about to be freed: it goes back to
  // its resting place, ready for the next falling platform.
  aniPlateforme->stopAtCurrent();
  if (aniPlateforme->parent() != layZoneJeu) aniPlateforme->setParent(layZoneJeu);
}

void TfMain::oublierGelEnnemi() {
  // The struck enemy is about to be freed: its freeze must never end on it.
  tEnnemiTouche->setEnabled(false);
  animationAArreter.reset();
  objetAArreter.reset();
}

void TfMain::detruireScrollings() {
  for (auto& couche : listeScrollings) {
    if (!couche) continue;
    couche->fRectangle->fill.bitmap.clear(platform::colors::Black);
    couche->destroy();
  }
}

void TfMain::viderListes() {
  listeBonus.clear();
  listeEnnemis.clear();
  listeSpecial.clear();
  listePlateformes.clear();
  listeScrollings.clear();
  listeDecor.clear();
  listeDecorsTileset.clear();
  listeBonus2.clear();
  listeEnnemis2.clear();
  listeSpecial2.clear();
  listePlateformes2.clear();
  listeDecor2.clear();
  listeDecorsTileset2.clear();
}
