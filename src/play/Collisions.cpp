// The hero's collision test of each tick and the geometry it rests on: hit boxes against the
// objects of the hero's plane, platform surfaces and slopes, pick-ups, specials, the decor
// latch and enemy contact.
#include "play/Collisions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "Main.h"
#include "frontend/Worlds.h"
#include "platform/core/Rtl.h"
#include "play/Sounds.h"

using platform::Image;
using platform::Object;

namespace {

// A rectangle in whole pixels, right and bottom excluded.
struct Boite {
  long long left = 0, top = 0, width = 0, height = 0;
};

// Overlap is strict on all four sides: boxes that only share an edge do not collide.
bool seChevauchent(const Boite& a, const Boite& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

long long arrondi(double valeur) {
  return platform::roundHalfEven(valeur);
}

Boite boiteDuJoueur(TPoint position, const TRect& hitBox) {
  return {static_cast<long long>(position.X) + hitBox.left,
          static_cast<long long>(position.Y) + hitBox.top, hitBox.right - hitBox.left,
          hitBox.bottom - hitBox.top};
}

// The four fields of a hint "x:y:w:h" (offsets from the object's position, width, height);
// missing or unreadable fields count as 0.
struct ChampsDeBoite {
  int x = 0, y = 0, w = 0, h = 0;
};

ChampsDeBoite lireChamps(std::string_view hint) {
  int champs[4] = {0, 0, 0, 0};
  for (int& champ : champs) {
    const std::size_t fin = hint.find(':');
    champ = platform::strToIntDef(hint.substr(0, fin), 0);
    if (fin == std::string_view::npos) break;
    hint.remove_prefix(fin + 1);
  }
  return {champs[0], champs[1], champs[2], champs[3]};
}

// The objects of one kind share one hint: over one container's pass the last hint read is kept
// with its fields, so a run of like objects is read once instead of once per object. The hints
// stay unchanged during a pass, which only reads the scene.
class LecteurDeHints {
 public:
  const ChampsDeBoite& champs(const std::string& hint) {
    if (!lu_ || hint != texte_) {
      texte_ = hint;
      champs_ = lireChamps(hint);
      lu_ = true;
    }
    return champs_;
  }

 private:
  bool lu_ = false;
  std::string_view texte_;
  ChampsDeBoite champs_;
};

// Whether a box whose unrounded left edge is `gauche` and width `largeur` lies wholly left or
// right of `joueur` even after rounding (which moves its left edge by at most half a pixel, and
// its right edge by at most one when the width is rounded too): the common case in a long level,
// decided without rounding.
bool loinEnX(double gauche, double largeur, const Boite& joueur) {
  if (!std::isfinite(gauche) || !std::isfinite(largeur)) return false;
  return gauche - 1 >= double(joueur.left + joueur.width) ||
         gauche + largeur + 1 <= double(joueur.left);
}

// Whether an object's box overlaps `joueur`. The box comes from its hint "x:y:w:h" or, for a
// hint without ":", from its own bounds, each rounded.
bool toucheObjet(const Image& objet, const Boite& joueur, LecteurDeHints& lecteur) {
  if (objet.hint.find(':') == std::string::npos) {
    if (loinEnX(objet.x(), objet.width(), joueur)) return false;
    return seChevauchent(joueur, {arrondi(objet.x()), arrondi(objet.y()), arrondi(objet.width()),
                                  arrondi(objet.height())});
  }
  const ChampsDeBoite& c = lecteur.champs(objet.hint);
  const double gauche = double(objet.x()) + c.x;
  if (loinEnX(gauche, c.w, joueur)) return false;
  return seChevauchent(joueur, {arrondi(gauche), arrondi(double(objet.y()) + c.y), c.w, c.h});
}

}  // namespace

namespace {

// The fields of the hint measured last, kept from one call to the next: an index measures its
// objects again each time one moves, and the objects of one kind share one hint.
const ChampsDeBoite& champsMemorises(const std::string& hint) {
  thread_local std::string texte;
  thread_local ChampsDeBoite champs;
  thread_local bool lu = false;
  if (!lu || hint != texte) {
    texte = hint;
    champs = lireChamps(hint);
    lu = true;
  }
  return champs;
}

}  // namespace

IndexObjets::Etendue etendueDeCollision(const Image& objet) {
  const double x = objet.x();
  double gauche = x, droite = x + double(objet.width());
  if (objet.hint.find(':') != std::string::npos) {
    const ChampsDeBoite& c = champsMemorises(objet.hint);
    gauche = std::min({gauche, x + c.x, x + c.x + c.w});
    droite = std::max({droite, x + c.x, x + c.x + c.w});
  }
  // Rounding moves a box's edges by at most one pixel.
  return {gauche - 2, droite + 2};
}

bool effaceLesPentes(const Image& plateforme) {
  const auto style = static_cast<TPlateformeStyle>(plateforme.tag);
  return style == TPlateformeStyle::horizontal || style == TPlateformeStyle::tombe;
}

TCollision testerCollisionObjets(TPoint position, const TRect& hitBox, Object* conteneur,
                                 bool arreterAnimation) {
  if (conteneur == nullptr) return {};
  const Boite joueur = boiteDuJoueur(position, hitBox);
  LecteurDeHints lecteur;
  auto touche = [&](Image* objet) -> TCollision {
    if (arreterAnimation && objet->childCount() > 0) {
      if (auto* animation = objet->child(0)->as<platform::Animation>()) animation->stopAtCurrent();
    }
    return {true, objet};
  };
  // Only the objects near the hero can touch him: with an index, those alone are tested.
  if (IndexObjets* index = IndexObjets::de(conteneur)) {
    for (const IndexObjets::Proche& proche :
         index->proches(double(joueur.left), double(joueur.left + joueur.width))) {
      if (toucheObjet(*proche.image, joueur, lecteur)) return touche(proche.image);
    }
    return {};
  }
  for (Object* enfant : conteneur->children()) {
    auto* objet = enfant->as<Image>();
    if (objet != nullptr && toucheObjet(*objet, joueur, lecteur)) return touche(objet);
  }
  return {};
}

TCollisionPlateforme collisionPlateforme(TPoint position, const TRect& hitBox,
                                         const Image& plateforme, TDrapeauxSaut drapeaux) {
  const double gauche = double(position.X) + hitBox.left;
  const double largeur = hitBox.right - hitBox.left;
  const double pieds = double(position.Y) + (hitBox.bottom - hitBox.top);
  const double pX = plateforme.x(), pY = plateforme.y();
  const double pW = plateforme.width(), pH = plateforme.height();
  const bool chevauche = gauche + largeur > pX && pX + pW > gauche && pieds > pY &&
                         pieds - 1 <= pY + pH && plateforme.opacity() > 0.3f;

  const auto style = static_cast<TPlateformeStyle>(plateforme.tag);
  if (style == TPlateformeStyle::horizontal || style == TPlateformeStyle::tombe) {
    drapeaux.enMontee = false;
    drapeaux.enDescente = false;
    return {chevauche, 0};
  }
  if (!chevauche) return {};

  const long long d = arrondi(gauche - pX);  // the hero's left edge from the platform's
  if (style == TPlateformeStyle::descend) {
    drapeaux.enDescente = true;
    if (drapeaux.sautEnCours) {
      if (position.Y <= pY + d && pY + d <= pieds) {
        drapeaux.sautEnCours = false;
        return {true, static_cast<int>(d)};
      }
      return {};
    }
    return d > 0 ? TCollisionPlateforme{true, static_cast<int>(d)} : TCollisionPlateforme{};
  }
  if (style == TPlateformeStyle::monte) {
    drapeaux.enMontee = true;
    const double s = pH - d;
    if (drapeaux.sautEnCours) {
      if (position.Y <= pY + s && pY + s <= pieds) {
        drapeaux.sautEnCours = false;
        return {true, static_cast<int>(arrondi(s))};
      }
      return {};
    }
    return d >= 0 ? TCollisionPlateforme{true, static_cast<int>(arrondi(s))}
                  : TCollisionPlateforme{};
  }
  return {true, 0};
}

namespace {

TCollision poserSi(Image* plateforme, const TCollisionPlateforme& touche) {
  if (!touche.enCollision) return {};
  plateforme->tagFloat = static_cast<float>(touche.value);
  return {true, plateforme};
}

// The platforms near the hero in child order; every flat or falling platform between two of them
// (far ones included) clears the slope flags as the walk over every platform would.
TCollision testerPlateformesProches(TPoint position, const TRect& hitBox, IndexObjets& index,
                                    std::size_t nombre, TDrapeauxSaut drapeaux) {
  const double gauche = double(position.X) + hitBox.left;
  std::size_t suivant = 0;  // the first rank not visited yet
  for (const IndexObjets::Proche& proche :
       index.proches(gauche, gauche + (hitBox.right - hitBox.left))) {
    if (index.marqueDans(suivant, proche.rang)) drapeaux.enMontee = drapeaux.enDescente = false;
    suivant = proche.rang + 1;
    const TCollision hit =
        poserSi(proche.image, collisionPlateforme(position, hitBox, *proche.image, drapeaux));
    if (hit.enCollision) return hit;
  }
  if (index.marqueDans(suivant, nombre)) drapeaux.enMontee = drapeaux.enDescente = false;
  return {};
}

}  // namespace

TCollision testerCollisionPlateformes(TPoint position, const TRect& hitBox, Object* conteneur,
                                      TDrapeauxSaut drapeaux) {
  if (conteneur == nullptr) return {};
  if (IndexObjets* index = IndexObjets::de(conteneur)) {
    return testerPlateformesProches(position, hitBox, *index, conteneur->childCount(), drapeaux);
  }
  for (Object* enfant : conteneur->children()) {
    auto* plateforme = enfant->as<Image>();
    if (plateforme == nullptr) continue;
    const TCollision hit =
        poserSi(plateforme, collisionPlateforme(position, hitBox, *plateforme, drapeaux));
    if (hit.enCollision) return hit;
  }
  return {};
}

bool estDecorHorizontal(const std::string& nom, Object* conteneur) {
  if (conteneur == nullptr) return false;
  const auto marque = nom.find('<') != std::string::npos ? nom.find('<') : nom.find('>');
  const std::string base = nom.substr(0, marque);
  for (Object* enfant : conteneur->children()) {
    if (enfant->name() != base) continue;
    const auto* decor = enfant->as<platform::Control>();
    return decor != nullptr && decor->width() > decor->height();
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// The hero's test, in its fixed order: platforms, bonuses, specials, blocking decor, enemies.

TCollisionAvec TfMain::testerCollisions() {
  const TPoint position = getPositionJoueur();
  TCollisionAvec resultat = testerPlateformes(position);
  resultat = testerBonus(position, resultat);
  resultat = testerSpeciaux(position, resultat);
  resultat = testerDecorBloquant(position, resultat);
  return testerEnnemis(position, resultat);
}

TCollisionAvec TfMain::testerPlateformes(TPoint position) {
  TCollisionAvec resultat = TCollisionAvec::pasDeCollision;
  // Platforms are passable from below: nothing lands while the hero moves up.
  if (vitesseY < 0) {
    enCollisionAvecPlateforme = false;
  } else {
    const TCollision touche = testerCollisionPlateformes(
        position, playerHitBox, estSurPlan2 ? recPlateforme2 : recPlateforme,
        {sautEnCours, enMontee, enDescente});
    enCollisionAvecPlateforme = touche.enCollision;
    if (touche.enCollision) {
      resultat = TCollisionAvec::avecPlateforme;
      poserSurPlateforme(touche.objet);
    }
  }
  if (!enCollisionAvecPlateforme) oldPlateformePosX = 0;
  return resultat;
}

void TfMain::poserSurPlateforme(Image* plateforme) {
  direction = oldDirection;
  setAnimationPrecedente();
  const auto style = static_cast<TPlateformeStyle>(plateforme->tag);
  if (plateforme->tagFloat == 0 || style == TPlateformeStyle::tombe) sautEnCours = false;
  // Only one platform falls at a time: out of the level, 0.3 s after it was stepped on.
  if (style == TPlateformeStyle::tombe && !aniPlateforme->running()) {
    aniPlateforme->setParent(plateforme);
    aniPlateforme->startValue = plateforme->y();
    aniPlateforme->stopValue = layNiveau->height() + 64 + joueur->height();
    aniPlateforme->start();
  }
  joueur->setY(plateforme->y() + plateforme->tagFloat - joueur->height());
  if (!aniPoussiereJouee) afficherPoussiereAtterrissage();
  if (plateforme->childCount() > 0 && nomDecorTouche.empty()) suivrePlateforme(plateforme);
  vitesseY = 0;
}

// The ride: the hero follows his platform's move animation.
void TfMain::suivrePlateforme(Image* plateforme) {
  const auto* mouvement = plateforme->child(0)->as<platform::FloatAnimation>();
  if (mouvement == nullptr) return;
  const std::string propriete = platform::lowerCase(mouvement->propertyName);
  if (propriete == "position.x") {
    if (oldPlateformePosX == 0) oldPlateformePosX = plateforme->x();
    const float delta = plateforme->x() - oldPlateformePosX;
    joueur->setX(joueur->x() + delta);
    if (!bornerAGauche && !bornerADroite) {
      layNiveau->setX(layNiveau->x() - delta);
      layNiveau2->setX(layNiveau->x());
      layDecorDevant->setX(layNiveau->x());
      deplacerScrollings(TAxes::x, -delta, 0, true);
    }
    oldPlateformePosX = plateforme->x();
  } else if (propriete == "position.y") {
    joueur->setY(plateforme->y() - joueur->height());
  }
}

TCollisionAvec TfMain::testerBonus(TPoint position, TCollisionAvec resultat) {
  const TCollision touche =
      testerCollisionObjets(position, playerHitBox, estSurPlan2 ? recBonus2 : recBonus, true);
  if (!touche.enCollision) return resultat;
  ramasserBonus(touche.objet);
  return TCollisionAvec::avecBonus;
}

void TfMain::ramasserBonus(Image* bonus) {
  iParticuleBonus->setParent(estSurPlan2 ? layNiveau2 : layNiveau);
  iParticuleBonus->setPosition(bonus->x(), bonus->y());
  iParticuleBonus->setSize(bonus->width(), bonus->height());
  iParticuleBonus->setVisible(true);
  aniParticuleBonus->start();
  if (bonus->tagString == "1") {  // diamond
    if (sons) jouerSon(MediaBonusDiamant, 0.9f);
    nbBonus += 1;
  } else {
    if (bonus->tagString == "2") {  // food
      if (sons) jouerSon(MediaBonusNourriture, 0.9f);
      if (nbEnergie < maxEnergie) {
        nbEnergie += static_cast<float>(bonus->tag * 25);
        if (nbEnergie + 4 < recEnergie->width()) {
          recMarqueurEnergie->setWidth(nbEnergie);
        } else {
          recMarqueurEnergie->setWidth(recEnergie->width() - 4);
          nbEnergie = recMarqueurEnergie->width();
        }
      }
    }
    if (bonus->tagString == "3") {  // life
      nbVie += 1;
      if (sons) jouerSon(mpVie, 0.9f);
    }
  }
  bonus->destroy();
}

TCollisionAvec TfMain::testerSpeciaux(TPoint position, TCollisionAvec resultat) {
  platform::Layout* conteneur = estSurPlan2 ? recSpeciaux2 : recSpeciaux;
  const TCollision touche = testerCollisionObjets(position, playerHitBox, conteneur, false);
  if (!touche.enCollision) {
    recInfoSpecial->setVisible(false);
    if (recInfoSpecial->parent() != layZoneJeu) recInfoSpecial->setParent(layZoneJeu);
    for (Object* enfant : conteneur->children()) {
      auto* special = enfant->as<platform::Control>();
      if (special != nullptr && special->opacity() == 0) special->setOpacity(1);
    }
    return resultat;
  }
  platform::Layout* plan = estSurPlan2 ? layNiveau2 : layNiveau;
  if (recInfoSpecial->parent() != plan) recInfoSpecial->setParent(plan);
  lireSpecial(touche.objet, position);
  return TCollisionAvec::avecSpecial;
}

void TfMain::lireSpecial(Image* special, TPoint position) {
  const long long genre = platform::roundHalfEven(special->tagFloat);
  if (genre == 3) {  // mask: the front decor it stands for fades away
    if (special->opacity() == 1) platform::animateFloat(special, "Opacity", 0, 0.4f);
    return;
  }
  if (genre == 2) {  // music change, once per level
    if (musiqueChangee) return;
    MediaMusique->stop();
    musiqueChangee = true;
    if (musiques) jouerSon(MediaMusiqueBoss, 0.7f);
    return;
  }
  if (special->hint.empty()) return;
  recInfoSpecial->setX(static_cast<float>(position.X));
  const float auDessus = static_cast<float>(position.Y) - 10 - recInfoSpecial->height();
  recInfoSpecial->setY(auDessus > 0 ? auDessus : static_cast<float>(position.Y) + 10);
  recInfoSpecial->setVisible(true);
  recInfoSpecial->bringToFront();
  lblInfoSpecial->setText(special->hint);
  recInfoSpecial->tagString = special->tagString;
  recInfoSpecial->tag = special->tag;
  if (genre == 1 && needConsole && !consoleAttrapee) {
    lblInfoSpecial->setText("You need to get the console...");
  }
}

TCollisionAvec TfMain::testerDecorBloquant(TPoint position, TCollisionAvec resultat) {
  TRect boite = playerHitBox;
  if (toucheBas) boite.top = 17;  // crouching: the box shrinks from the top
  const TCollision touche = testerCollisionObjets(
      position, boite, estSurPlan2 ? recDecorBloquant2 : recDecorBloquant, false);
  if (!touche.enCollision || basculePlanEnCours) {
    nomDecorTouche.clear();
    return resultat;
  }
  enCollisionAvecEnnemi = false;
  const Image& decor = *touche.objet;
  // Once pushed on one side, the latch lets the hero walk away and ignores the other side.
  if (direction == TDirection::gauche) {
    const std::string marque = decor.name() + "<";
    if ((nomDecorTouche.empty() || nomDecorTouche.find(marque) != std::string::npos) &&
        position.X <= decor.x() + decor.width()) {
      nomDecorTouche = marque;
      return TCollisionAvec::avecDecor;
    }
  } else {
    const std::string marque = decor.name() + ">";
    if ((nomDecorTouche.empty() || nomDecorTouche.find(marque) != std::string::npos) &&
        position.X + joueur->width() >= decor.x() - TileSize + 1) {
      nomDecorTouche = marque;
      return TCollisionAvec::avecDecor;
    }
  }
  return resultat;
}

TCollisionAvec TfMain::testerEnnemis(TPoint position, TCollisionAvec resultat) {
  TRect boite = playerHitBox;
  TPoint point = position;
  if (attaqueEncours) {
    boite.right += attaqueHitBox;
    if (direction == TDirection::gauche) point.X -= attaqueHitBox + 5;
  }
  if (toucheBas) boite.top = 17;
  const TCollision touche =
      testerCollisionObjets(point, boite, estSurPlan2 ? recEnnemi2 : recEnnemi, false);
  if (!touche.enCollision || enCollisionAvecEnnemi) {
    enCollisionAvecEnnemi = touche.enCollision && !invincible;
    return resultat;
  }
  Image* ennemi = touche.objet;
  const float h = ennemi->tagFloat;
  // A blocking enemy stops the hero walking into it.
  if (ennemi->tag == 1 && ((direction == TDirection::droite && vitesseX < 0) ||
                           (direction == TDirection::gauche && vitesseX > 0))) {
    vitesseX = 0;
  }
  if (attaqueEncours && platform::roundHalfEven(h) >= -1) {
    frapperEnnemi(ennemi);
    return resultat;
  }
  if (h == -1) {
    attraperConsole(ennemi);
    return resultat;
  }
  if (invincible) return resultat;
  subirContact(h);
  return TCollisionAvec::avecEnnemi;
}

// The sword strike: one per attack; kills or lowers the hit points and freezes the enemy.
void TfMain::frapperEnnemi(Image* ennemi) {
  if (gestionAttaqueEncours) return;
  gestionAttaqueEncours = true;
  if (ennemi->tagFloat == -1) return;  // the console does not take the sword
  if (aEpee) puissanceEpee = 1;
  if (aEpee2) puissanceEpee = 2;
  if (aEpee3) puissanceEpee = 4;
  float h = ennemi->tagFloat;
  if (h > 0) {
    h = static_cast<float>(platform::roundHalfEven(h - puissanceEpee));
    if (h < 0) h = 0;
    ennemi->tagFloat = h;
  }
  if (platform::roundHalfEven(h) == 0) {
    tuerEnnemi(ennemi, true);
  } else {
    if (h > 0) {
      recEnergieEnnemi->setParent(ennemi);
      recEnergieEnnemi->setPosition((ennemi->width() - recEnergieEnnemi->width()) * 0.5f, -15);
      recEnergieEnnemi->setVisible(true);
      recMarqueurEnergieEnnemi->setWidth(static_cast<float>(platform::roundHalfEven(h)) *
                                         recEnergieEnnemi->width() /
                                         static_cast<float>(pointsDeVieMax(*ennemi)));
    }
    if (!tEnnemiTouche->enabled()) {
      if (platform::roundHalfEven(h) > 0) {
        animationAArreter = nullptr;
        objetAArreter = ennemi;
        for (Object* enfant : ennemi->children()) {
          if (auto* glow = enfant->as<platform::InnerGlowEffect>()) glow->enabled = true;
          auto* mouvement = enfant->as<platform::FloatAnimation>();
          if (mouvement != nullptr &&
              platform::lowerCase(mouvement->propertyName).find("position") != std::string::npos) {
            animationAArreter = mouvement;
            mouvement->setPause(true);
          }
        }
      }
      tEnnemiTouche->setEnabled(true);
    }
  }
  if (sons) jouerSon(MediaEnnemiTouche, 0.9f);
}

// Walking into the console picks it up; the level's world decides which console it is.
void TfMain::attraperConsole(Image* console) {
  console->destroy();
  consoleAttrapee = true;
  // A world's console is the one whose world word the level name holds, in any case.
  const std::string niveau = platform::lowerCase(nomNiveau);
  for (const mondes::TMondeJeu& monde : mondes::kMondes) {
    if (monde.console != nullptr &&
        niveau.find(platform::lowerCase(monde.mot)) != std::string::npos)
      this->*monde.console = true;
  }
  if (sons) jouerSon(mpGetConsole, 0.9f);
}

// Contact damage: the hit pose, the energy lost, then 2 s of invincibility.
void TfMain::subirContact(float pointsDeVie) {
  oldAnimation = TAnimationJoueur::touche;
  aniPlayer->animationBitmap = direction == TDirection::droite ? playerHit : playerHitGauche;
  aniPlayer->duration = 0.5f;
  aniPlayer->animationCount = 4;
  aniPlayer->loop = false;
  aniPlayer->start();
  if (pointsDeVie != -3) enCollisionAvecEnnemi = true;  // the rising water never holds him
  afficherEnergie(nbEnergie - (pointsDeVie == -4 ? 50.0f : 25.0f));
  effetTouche->enabled = true;
  invincible = true;
  tInvincible->setEnabled(true);
}
