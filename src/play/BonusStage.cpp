// Bonus stage: the flying hero collects gold items and avoids clouds until the time runs out.
// The build of the gold items and clouds, the ready and go pictures, the bonus tick, the free
// movement, the collision and end tests, the result panel and the clean-up.
#include <string>
#include <vector>

#include "Main.h"
#include "frontend/Worlds.h"
#include "levels/Images.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/core/Rtl.h"
#include "play/Sounds.h"

namespace {

constexpr platform::AlphaColor kChronoRouge = 0xFFFF0000;
constexpr float kPasGold = 6;             // pixels a gold item drifts left per tick
constexpr float kAccelerationMax = 6;     // the flying sprite's top step
constexpr float kAccelerationPas = 0.4f;  // step gained per tick while a direction is held
constexpr float kVolumeEffet = 0.9f;

// nearest(x): halves to even.
int arrondi(float valeur) {
  return static_cast<int>(platform::roundHalfEven(valeur));
}

// A box of whole pixels; two boxes that only share an edge do not intersect.
struct Boite {
  int gauche, haut, largeur, hauteur;
  bool coupe(const Boite& autre) const {
    return gauche < autre.gauche + autre.largeur && autre.gauche < gauche + largeur &&
           haut < autre.haut + autre.hauteur && autre.haut < haut + hauteur;
  }
};

Boite boiteDe(const platform::Control& objet) {
  return {arrondi(objet.x()), arrondi(objet.y()), arrondi(objet.width()), arrondi(objet.height())};
}

// A cloud touches only with its body: its box is inset by 10 and 15 pixels.
Boite boiteNuage(const platform::Control& nuage) {
  return {arrondi(nuage.x() + 10), arrondi(nuage.y() + 15), arrondi(nuage.width() - 20),
          arrondi(nuage.height() - 30)};
}

// The gold item's frame strip, its first child.
platform::BitmapListAnimation* bandeDe(platform::Image& bonusOr) {
  if (bonusOr.childCount() == 0) return nullptr;
  return bonusOr.child(0)->as<platform::BitmapListAnimation>();
}

// Frees every image of the list (with its children), then empties it: emptying a list never
// leaves its objects behind in the scene.
void libererImages(std::vector<platform::Ref<platform::Image>>& liste) {
  for (const auto& ref : liste) {
    if (platform::Image* image = ref.get()) image->destroy();
  }
  liste.clear();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Build

void TfMain::genererBonusOr() {
  libererImages(listeBonusOrBonus);
  nbBonusOr = 0;
  platform::randomize();
  lblMessageBonus->setText("Get " + platform::intToStr(nbLg) + " gold items and avoid the clouds");
  lblMessageBonus->setOpacity(1);
  aniLblMessageBonus->start();
  for (int numero = 1; numero <= nbCol; ++numero) {
    platform::Image* bonusOr = creerBonusOr(numero);
    placerBonusOr(bonusOr);
    listeBonusOrBonus.emplace_back(bonusOr);
  }
}

platform::Image* TfMain::creerBonusOr(int numero) {
  auto* bonusOr = platform::make<platform::Image>(layZoneJeu);
  bonusOr->setName("bonus_" + platform::intToStr(numero));
  bonusOr->setSize(16, 14);
  bonusOr->hitTest = false;
  auto* bande = platform::make<platform::BitmapListAnimation>(bonusOr);
  chargerBitmap(bande->animationBitmap, "bonusOr.png", true);
  bande->animationCount = 7;
  bande->duration = 0.8f;
  bande->loop = false;
  return bonusOr;
}

// A gold item enters 5 to 504 pixels beyond the right edge, at a random height.
void TfMain::placerBonusOr(platform::Image* bonusOr) {
  bonusOr->setX(layZoneJeu->width() + 5 + float(platform::random(500)));
  bonusOr->setY(float(platform::random(arrondi(layZoneJeu->height() - bonusOr->height()))));
}

void TfMain::genererNuages() {
  libererImages(listeEnnemisBonus);
  platform::randomize();
  for (int numero = 0; numero <= attaqueHitBox; ++numero) {
    platform::Image* nuage = creerNuage(numero);
    nuage->setX(layZoneJeu->width() + 5);
    nuage->setY(float(platform::random(arrondi(layZoneJeu->height() - nuage->height()))));
    nuage->tag = platform::random(8);
    listeEnnemisBonus.emplace_back(nuage);
  }
}

platform::Image* TfMain::creerNuage(int numero) {
  auto* nuage = platform::make<platform::Image>(layZoneJeu);
  nuage->setName("bonusennemi_" + platform::intToStr(numero));
  nuage->hitTest = false;
  changerImageNuage(nuage);
  return nuage;
}

// One of the pictures cloud1 to cloud5, the cloud taking its size.
void TfMain::changerImageNuage(platform::Image* nuage) {
  platform::Bitmap image;
  chargerBitmap(image, "cloud" + platform::intToStr(platform::random(5) + 1) + ".png", true);
  nuage->setSize(float(image.width()), float(image.height()));
  nuage->setBitmap(image);
}

// ---------------------------------------------------------------------------------------------
// Ready and go

void TfMain::aniReadyFinish(platform::Object* /*Sender*/) {
  aniGo->start();
}

void TfMain::aniGoFinish(platform::Object* /*Sender*/) {
  imgGo->setOpacity(0);
  tGameloop->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Bonus tick

void TfMain::boucleBonus() {
  lblNbPoints->setText("");
  layPlan->setVisible(false);
  layEnergie->setVisible(false);
  layVie->setVisible(false);
  restantBonus = tempsRestant();
  lblChrono->setText(formaterChrono(restantBonus));
  if (lblChrono->text() == "00:15") {
    lblChrono->textSettings.fontColor = kChronoRouge;
    aniChrono->start();
  }
  lblNbBonus->setText(platform::intToStr(nbBonusOr));
  afficherMessageBonus();
  deplacerScrollings(TAxes::x, -vitesseXMax, 0, false);  // the backdrop scrolls by itself
  deplacerBonusOr();
  deplacerNuages();
  gererTouches();
  layHUD->bringToFront();
  jouerMusique();
  if (testerFinBonus()) terminerBonus();
}

void TfMain::afficherMessageBonus() {
  const int reste = nbLg - nbBonusOr;
  if (reste >= 1) {
    lblMessageBonus->setText("Get " + platform::intToStr(reste) +
                             " gold items and avoid the clouds");
  } else {
    lblMessageBonus->setText("Stay focused until the end !");
  }
}

void TfMain::deplacerBonusOr() {
  for (const auto& ref : listeBonusOrBonus) {
    platform::Image* bonusOr = ref.get();
    if (bonusOr == nullptr) continue;
    if (bonusOr->x() <= -bonusOr->width()) placerBonusOr(bonusOr);
    platform::BitmapListAnimation* bande = bandeDe(*bonusOr);
    if (bande != nullptr && !bande->running()) bande->start();  // it glints every 0.8 s
    bonusOr->setX(bonusOr->x() - kPasGold);
  }
}

// A cloud of speed 0 never moves: it stays beyond the right edge for the whole stage.
void TfMain::deplacerNuages() {
  for (const auto& ref : listeEnnemisBonus) {
    platform::Image* nuage = ref.get();
    if (nuage == nullptr) continue;
    if (nuage->x() <= -nuage->width()) {
      changerImageNuage(nuage);
      nuage->setX(layZoneJeu->width() + nuage->width());
      nuage->setY(float(platform::random(arrondi(layZoneJeu->height() - nuage->height()))));
      nuage->tag = platform::random(8);
    }
    nuage->setX(nuage->x() - float(nuage->tag));
  }
}

// ---------------------------------------------------------------------------------------------
// Free movement: each mover raises its axis's step and moves only when the sprite stays inside
// the play area.

namespace {

void accelerer(float& acceleration) {
  if (acceleration < kAccelerationMax) acceleration += kAccelerationPas;
}

}  // namespace

void TfMain::deplacerBonusDroite() {
  accelerer(accelerationH);
  if (joueurBonus->x() + joueurBonus->width() + accelerationH < layZoneJeu->width()) {
    joueurBonus->setX(joueurBonus->x() + accelerationH);
  }
}

void TfMain::deplacerBonusGauche() {
  accelerer(accelerationH);
  if (joueurBonus->x() - accelerationH > 0) joueurBonus->setX(joueurBonus->x() - accelerationH);
}

void TfMain::deplacerBonusHaut() {
  accelerer(accelerationV);
  if (joueurBonus->y() - accelerationV > 0) joueurBonus->setY(joueurBonus->y() - accelerationV);
}

void TfMain::deplacerBonusBas() {
  accelerer(accelerationV);
  if (joueurBonus->y() + joueurBonus->height() + accelerationV <= layZoneJeu->height()) {
    joueurBonus->setY(joueurBonus->y() + accelerationV);
  }
}

// The pad's direction becomes the four direction flags; the steps reached are kept.
void TfMain::gererDirectionBonus(const std::string& direction) {
  initialiserTouches(false);
  toucheDroite = direction == "droite" || direction == "hautDroite" || direction == "basDroite";
  toucheGauche = direction == "gauche" || direction == "hautGauche" || direction == "basGauche";
  toucheHaut = direction == "haut" || direction == "hautDroite" || direction == "hautGauche";
  toucheBas = direction == "bas" || direction == "basDroite" || direction == "basGauche";
}

// ---------------------------------------------------------------------------------------------
// Collisions and end

TCollisionAvec TfMain::testerCollisionsBonus() {
  const Boite joueurBox{arrondi(joueurBonus->x() + float(playerHitBox.left)),
                        arrondi(joueurBonus->y() + float(playerHitBox.top)),
                        playerHitBox.right - playerHitBox.left,
                        playerHitBox.bottom - playerHitBox.top};
  TCollisionAvec resultat = TCollisionAvec::pasDeCollision;
  for (const auto& ref : listeEnnemisBonus) {
    const platform::Image* nuage = ref.get();
    if (nuage != nullptr && boiteNuage(*nuage).coupe(joueurBox)) {
      resultat = TCollisionAvec::avecEnnemi;
      break;
    }
  }
  // At most one gold item per tick; it counts even when a cloud is touched too.
  for (const auto& ref : listeBonusOrBonus) {
    platform::Image* bonusOr = ref.get();
    if (bonusOr != nullptr && boiteDe(*bonusOr).coupe(joueurBox)) {
      placerBonusOr(bonusOr);
      return TCollisionAvec::avecBonus;
    }
  }
  return resultat;
}

// The stage ends when the time is up (the chrono at "00:00" or past it, however the clock
// jumped) or when a cloud is touched.
bool TfMain::testerFinBonus() {
  if (lblChrono->text() == "00:00" || restantBonus <= 0) {
    aniLblMessageBonus->stop();
    return true;
  }
  switch (testerCollisionsBonus()) {
    case TCollisionAvec::avecEnnemi:
      if (sons) jouerSon(mpJoueurMeurt, kVolumeEffet);
      return true;
    case TCollisionAvec::avecBonus:
      if (sons) jouerSon(MediaBonusDiamant, kVolumeEffet);
      nbBonusOr += 1;
      return false;
    default:
      return false;
  }
}

void TfMain::terminerBonus() {
  for (const auto& ref : listeBonusOrBonus) {
    platform::Image* bonusOr = ref.get();
    if (bonusOr == nullptr) continue;
    // The items stay where they are, frozen, without their strips.
    if (platform::BitmapListAnimation* bande = bandeDe(*bonusOr)) {
      bande->stop();
      bande->destroy();
    }
  }
  tGameloop->setEnabled(false);
  tFPS->setEnabled(false);
  if (musiques) MediaMusique->stop();
  imgFinBonus->setVisible(false);
  const bool tempsEcoule = lblChrono->text() == "00:00" || restantBonus <= 0;
  bonusGagne = tempsEcoule && nbBonusOr >= nbLg;
  if (!tempsEcoule) {
    lblFinBonus->setText("You touched a cloud.\nTry again...");
  } else if (!bonusGagne) {
    lblFinBonus->setText("Not enough gold diamond.\nTry again...");
  } else {
    if (sons) jouerSon(mpGetConsole, kVolumeEffet);
    lblFinBonus->setText("You won the bonus !\nWell done !");
    marquerBonusGagne();
    imgFinBonus->setVisible(true);
  }
  imgFinBonus->setBitmap(tileSet);  // the prize picture, seen only on a win
  rectangleBonusFin->setVisible(true);
  if (useJoypad) glowEffectJoypadBonus->enabled = true;
}

// The world's bonus flag, by the stage's exact name; the castle's stage has none.
void TfMain::marquerBonusGagne() {
  for (const mondes::TMondeJeu& monde : mondes::kMondes) {
    if (monde.bonusGagne != nullptr && nomNiveauBonus == monde.niveauBonus)
      this->*monde.bonusGagne = true;
  }
}

// The result panel's OK: a won stage is saved at once, then the map.
void TfMain::btnFinBonusClick(platform::Object* /*Sender*/) {
  nettoyerBonus();
  rectangleBonusFin->setVisible(false);
  if (bonusGagne) sauvegarderPartie(playerName, isDemo);
  afficherStage(TStage::map);
}

void TfMain::nettoyerBonus() {
  libererImages(listeBonusOrBonus);
  libererImages(listeEnnemisBonus);
  for (const auto& ref : listeScrollings) {
    TScrolling* couche = ref.get();
    if (couche == nullptr) continue;
    couche->fRectangle->fill.bitmap.clear(platform::colors::Black);
    couche->destroy();
  }
  listeScrollings.clear();
}
