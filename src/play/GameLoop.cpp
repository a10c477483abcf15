// The game loop: one level tick every 16 ms unless paused, the object animations near the hero,
// the chrono and its time bookkeeping, the pause and the frames-per-second counter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Application.h"
#include "play/ObjectIndex.h"
#include "play/Sounds.h"

namespace {

constexpr platform::AlphaColor kChronoRouge = 0xFFFF0000;
constexpr double kFrottement = 0.1;  // speed lost per tick toward 0, px per tick

// Runs a tick inside an update bracket of the play area, closed even when the tick fails.
class CrochetMiseAJour {
 public:
  explicit CrochetMiseAJour(platform::Control* zone) : zone_(zone) { zone_->beginUpdate(); }
  ~CrochetMiseAJour() { zone_->endUpdate(); }
  CrochetMiseAJour(const CrochetMiseAJour&) = delete;
  CrochetMiseAJour& operator=(const CrochetMiseAJour&) = delete;

 private:
  platform::Control* zone_;
};

// An image with its first child when that child is an animation.
struct ImageAnimee {
  platform::Image* image = nullptr;
  platform::Animation* animation = nullptr;
};

ImageAnimee imageAnimee(platform::Object* enfant) {
  auto* image = enfant->as<platform::Image>();
  if (image == nullptr || image->childCount() == 0) return {};
  auto* animation = image->children().front()->as<platform::Animation>();
  return animation == nullptr ? ImageAnimee{} : ImageAnimee{image, animation};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Free routines over a container's object animations

namespace {

// Starts the animation of an object in [xMin, xMax] that is stopped, stops one out of there
// that runs.
void accorderAnimation(const ImageAnimee& objet, float xMin, float xMax) {
  const float x = objet.image->x();
  platform::Animation& animation = *objet.animation;
  if (xMin <= x && x <= xMax) {
    if (!animation.running()) animation.start();
  } else if (animation.running()) {
    animation.stopAtCurrent();
  }
}

}  // namespace

namespace {

// Walks every child from rank `depuis` on. Objects whose animations have no finish event are
// walked in place; from the first one that has one, the rest of the list is walked through
// handles, as that event may move or free objects.
void accorderDepuis(platform::Object* conteneur, float xMin, float xMax, std::size_t depuis) {
  const std::vector<platform::Object*>& enfants = conteneur->children();
  std::size_t i = depuis;
  for (; i < enfants.size(); ++i) {
    const ImageAnimee objet = imageAnimee(enfants[i]);
    if (objet.animation == nullptr) continue;
    if (objet.animation->onFinish) break;
    accorderAnimation(objet, xMin, xMax);
  }
  if (i >= enfants.size()) return;
  const std::vector<platform::Ref<platform::Object>> reste(enfants.begin() + long(i),
                                                           enfants.end());
  for (const platform::Ref<platform::Object>& ref : reste) {
    platform::Object* enfant = ref.get();
    if (enfant == nullptr) continue;
    const ImageAnimee objet = imageAnimee(enfant);
    if (objet.animation != nullptr) accorderAnimation(objet, xMin, xMax);
  }
}

}  // namespace

void activerAnimations(platform::Object* conteneur, float xMin, float xMax) {
  IndexObjets* index = IndexObjets::de(conteneur);
  if (index == nullptr) {
    accorderDepuis(conteneur, xMin, xMax, 0);
    return;
  }
  const IndexObjets::Releve releve = index->relever(double(xMin), double(xMax));
  if (releve.complet) {
    accorderDepuis(conteneur, xMin, xMax, 0);
    return;
  }
  // After the last pass every object in its window ran and every other one was stopped. An object
  // neither reported since (moves, starts and stops are) nor near an edge the window crossed is
  // still so, and needs nothing.
  for (const IndexObjets::Proche& proche :
       index->proches({releve.debuts, releve.fins}, releve.enfants)) {
    const ImageAnimee objet = imageAnimee(proche.image);
    if (objet.animation == nullptr) continue;
    // A handler may move, free or start any object: from there on every child is walked.
    if (objet.animation->onFinish || objet.animation->onProcess) {
      accorderDepuis(conteneur, xMin, xMax, proche.rang);
      return;
    }
    accorderAnimation(objet, xMin, xMax);
  }
}

void pauserAnimations(platform::Object* conteneur, bool pause) {
  for (platform::Object* enfant : conteneur->children()) {
    auto* image = enfant->as<platform::Image>();
    if (image == nullptr) continue;
    for (platform::Object* sousEnfant : image->children()) {
      if (auto* animation = sousEnfant->as<platform::Animation>()) animation->setPause(pause);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The tick

void TfMain::tGameloopTimer(platform::Object* /*Sender*/) {
  if (enPause) return;
  boucleJeu();
}

void TfMain::boucleJeu() {
  CrochetMiseAJour crochet(layZoneJeu);
  if (niveauBonus) {
    boucleBonus();
  } else {
    boucleNiveau();
  }
}

void TfMain::boucleNiveau() {
  indexerConteneurs();
  endormirEnnemisLointains();
  if (layMeteo->visible()) gererMeteo();
  if (recNuit->visible()) centrerNuit();
  layPlan->setVisible(true);
  layEnergie->setVisible(true);
  layVie->setVisible(true);
  gererAnimations();
  appliquerFrottement();
  lblNbPoints->setText(std::to_string(nbPoints));
  afficherChrono();
  afficherCompteurs();
  jouerMusique();
  if (presenceBaril) declencherExplosionBaril();
  appliquerGravite();
  if (sautEnCours) orienterSaut();
  gererTouches();
  if (estFinDeJeu()) {
    finDePartie();
  } else {
    gererDeplacement();
  }
}

// The speed loses 0.1 toward 0 each tick, without snapping: a speed below 0.1 changes sign.
// The sum is taken with the exact 0.1 in double, then stored back as a single.
void TfMain::appliquerFrottement() {
  if (vitesseX > 0) {
    vitesseX = float(double(vitesseX) - kFrottement);
  } else if (vitesseX < 0) {
    vitesseX = float(double(vitesseX) + kFrottement);
  }
}

// Gravity adds to the fall speed until it reaches the cap (it may pass it by less than one
// step), then the hero falls by that speed.
void TfMain::appliquerGravite() {
  oldPosY = joueur->y();
  if (vitesseY < vitesseYMax) vitesseY = float(double(vitesseY) + double(gravite));
  joueur->setY(float(double(joueur->y()) + double(vitesseY)));
}

void TfMain::afficherCompteurs() {
  lblNbVie->setText(std::to_string(nbVie));
  lblNbBonus->setText(std::to_string(nbBonus));
}

// ---------------------------------------------------------------------------------------------
// Object animations near the hero

void TfMain::gererAnimations() {
  if (needConsole) return;
  const double pos = getPositionJoueur().X;
  const double largeur = layZoneJeu->width();
  const auto xMin = float(pos - 1.5 * largeur);
  const auto xMax = float(pos + 1.5 * largeur);
  for (platform::Layout* conteneur :
       {recDecorAnime, recBonus, recPlateforme, recPlateformeTournante, recDecorAnime2, recBonus2,
        recPlateforme2}) {
    if (conteneur->childCount() > 0) activerAnimations(conteneur, xMin, xMax);
  }
}

// The containers the tick searches near the hero get their index when first needed, and lose it
// when switched off (the walk over every object then does the same work).
void TfMain::indexerConteneurs() {
  if (!objetsIndexes) {
    indexObjets.clear();
    return;
  }
  if (!indexObjets.empty()) return;
  for (platform::Layout* conteneur :
       {recPlateforme, recPlateforme2, recBonus, recBonus2, recSpeciaux, recSpeciaux2,
        recDecorBloquant, recDecorBloquant2, recEnnemi, recEnnemi2, recDecorAnime, recDecorAnime2,
        recPlateformeTournante}) {
    auto index = std::make_unique<IndexObjets>();
    const bool plateformes = conteneur == recPlateforme || conteneur == recPlateforme2;
    index->suivre(conteneur, etendueDeCollision,
                  plateformes ? IndexObjets::Marque(effaceLesPentes) : IndexObjets::Marque());
    indexObjets.push_back(std::move(index));
  }
}

// ---------------------------------------------------------------------------------------------
// Enemies far from the hero and the view

// Enemies run wherever they are, but those whose reach stays more than a play-area width (what
// the area shows of the level) away from both the hero and the view are deferred until they come
// near, caught up exactly then: before this tick's collisions and the frames drawn after it,
// which only look near. The barrels and their thrower (the tick reads the thrower wherever it
// is, and a barrel's end scores) and the rising water are never deferred.
void TfMain::endormirEnnemisLointains() {
  if (niveauBonus) return;
  if (!proximiteEnnemis.indexe()) {
    std::vector<platform::Image*> ennemis;
    for (platform::Layout* conteneur : {recEnnemi, recEnnemi2}) {
      for (platform::Object* enfant : conteneur->children()) {
        auto* ennemi = enfant->as<platform::Image>();
        if (ennemi == nullptr || ennemi == parentBaril.get()) continue;
        if (ennemi->tagFloat == -3 || ennemi->tagFloat == -4) continue;
        ennemis.push_back(ennemi);
      }
    }
    proximiteEnnemis.indexer(ennemis);
  }
  const double marge = layZoneJeu->width();
  const double heros = joueur->x();
  const double vue = -double(layNiveau->x());
  const auto xMin = float(std::min(heros, vue) - marge);
  const auto xMax = float(std::max(heros, vue + layZoneJeu->width()) + marge);
  platform::Application* application = platform::Application::current();
  proximiteEnnemis.accorder(xMin, xMax, [application](const std::function<void()>& pas) {
    if (application != nullptr) {
      application->guarded(pas);
    } else {
      pas();
    }
  });
}

// ---------------------------------------------------------------------------------------------
// Chrono

std::string TfMain::formaterChrono(double duree) {
  const auto ms = static_cast<long long>(std::llround(std::fabs(duree) * platform::kMsPerDay));
  const long long secondes = (ms / 1000) % 60;
  const long long minutes = (ms / 60000) % 60;
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02lld:%02lld", minutes, secondes);
  return texte;
}

// The remaining time counts down in "nn:ss"; once it has run out (shown "00:00", or no time
// left at all however the clock jumped) the chrono reads "Bonus", struck out, red and steady,
// and stops.
void TfMain::afficherChrono() {
  const std::string& texte = lblChrono->text();
  const double restant = maxTime - tempsEcoule - (platform::now() - heureDebut);
  if (texte != "00:00" && texte != "Bonus" && restant > 0) {
    lblChrono->setText(formaterChrono(restant));
    lblChrono->textSettings.bold = true;
    lblChrono->textSettings.strikeOut = false;
  } else {
    aniChrono->stop();
    lblChrono->setOpacity(1);
    lblChrono->textSettings.bold = false;
    lblChrono->textSettings.strikeOut = true;
    lblChrono->textSettings.fontColor = kChronoRouge;
    lblChrono->setText("Bonus");
  }
  if (lblChrono->text() == "00:30") {
    lblChrono->textSettings.fontColor = kChronoRouge;
    aniChrono->start();
  }
}

// ---------------------------------------------------------------------------------------------
// Night mask and music

void TfMain::centrerNuit() {
  if (!recNuit->visible()) return;
  recNuit->setX(joueur->x() - recNuit->width() * 0.5f + joueur->width() * 0.5f);
  recNuit->setY(joueur->y() - recNuit->height() * 0.5f + joueur->height() * 0.5f);
  recNuit->bringToFront();
}

platform::MediaPlayer* TfMain::musiqueCourante() const {
  return musiqueChangee ? MediaMusiqueBoss : MediaMusique;
}

void TfMain::jouerMusique() {
  if (musiques) jouerSiArrete(musiqueCourante(), 0.7f);
}

// ---------------------------------------------------------------------------------------------
// Pause

void TfMain::basculerPause(bool avecMenu) {
  enPause = !enPause;
  if (avecMenu) {
    imgPause->bringToFront();
    imgPause->setVisible(enPause);
  }
  if (!enPause) {
    heureDebut = platform::now();
    if (musiques) musiqueCourante()->play();
  } else {
    FillRGBEffectJoypad->enabled = !useJoypad;
    FillRGBEffectMusics->enabled = !musiques;
    FillRGBEffectSounds->enabled = !sons;
    FillRGBEffectFPS->enabled = !showFPS;
    tempsEcoule += platform::now() - heureDebut;
    composantActif = 10;
    if (musiques) musiqueCourante()->stop();
  }
  initialiserTouches(true);
  aniPlayer->setPause(enPause);
  for (platform::Layout* conteneur :
       {recBonus, recEnnemi, recPlateforme, recPlateformeTournante, recDecorAnime, recSpeciaux,
        recBonus2, recEnnemi2, recPlateforme2, recDecorAnime2, recSpeciaux2}) {
    pauserAnimations(conteneur, enPause);
  }
}

void TfMain::Image7Click(platform::Object* /*Sender*/) {
  basculerPause(true);
}

// ---------------------------------------------------------------------------------------------
// Frames per second

void TfMain::FormPaint(platform::Object* /*Sender*/, platform::Canvas& /*Canvas*/,
                       const platform::RectF& /*ARect*/) {
  if (layZoneJeu->visible()) ++FPaintCount;
}

void TfMain::tFPSTimer(platform::Object* /*Sender*/) {
  lblFPS->setText("FPS: " + std::to_string(FPaintCount));
  FPaintCount = 0;
}
