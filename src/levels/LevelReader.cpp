// The level reader: a level resource read as JSON into the window's level fields and element
// lists, then its scene built plane by plane (parallax layers, decor, platforms, bonuses,
// enemies, specials, weather) in drawing order. A level that cannot be read fails naming it.
#include <string>

#include "Main.h"
#include "levels/Images.h"
#include "levels/LevelLimits.h"
#include "levels/SceneObjects.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Resources.h"
#include "platform/core/Rtl.h"

using platform::getBool;
using platform::getFloat;
using platform::getFloatInRange;
using platform::getInt;
using platform::getIntInRange;
using platform::getString;
using platform::Json;

namespace {

// The images folder: the application folder followed by "images".
std::string cheminImages() {
  return platform::joinPath(getCheminApplication(), "images");
}

// A picture reference joined to the images folder; an empty reference gives the folder itself.
std::string cheminImage(const std::string& reference) {
  return reference.empty() ? cheminImages() : platform::joinPath(cheminImages(), reference);
}

std::string cheminDe(const Json& objet, std::string_view cle) {
  return cheminImage(getString(objet, cle));
}

// A time limit of n minutes as a time value; outside 0 to 59 the invalid-time failure.
double tempsMaxDe(const Json& niveau, std::string_view cle) {
  return platform::encodeTime(0, getInt(niveau, cle), 0, 0);
}

// "left:top:width:height"; a field that is not an integer counts as 0.
TRect hitBoxDuTexte(const std::string& texte) {
  limitesNiveau::verifierHitBox(texte, "playerHitBox");
  const auto champs = platform::split(texte, ':');
  const int left = platform::strToIntDef(champ(champs, 0), 0);
  const int top = platform::strToIntDef(champ(champs, 1), 0);
  const int width = platform::strToIntDef(champ(champs, 2), 0);
  const int height = platform::strToIntDef(champ(champs, 3), 0);
  return {left, top, left + width, top + height};
}

TDecor definitionDecor(const Json& item) {
  TDecor decor;
  decor.image = cheminDe(item, "image");
  decor.count = getIntInRange(item, "count", 0, limitesNiveau::kPixels);
  decor.rowcount = getIntInRange(item, "rowcount", 0, limitesNiveau::kPixels);
  decor.duration = getFloat(item, "duration");
  decor.opacity = getFloat(item, "opacity");
  decor.devant = getBool(item, "devant");
  decor.bloquer = getBool(item, "bloquer");
  return decor;
}

TDecorFromTile definitionBloc(const Json& item) {
  TDecorFromTile bloc;
  bloc.name = getString(item, "name");
  bloc.width = getIntInRange(item, "width", 0, limitesNiveau::kPixels);
  bloc.vertical = getBool(item, "vertical");
  bloc.bloquer = getBool(item, "bloquer");
  bloc.devant = getBool(item, "devant");
  return bloc;
}

TPlateforme definitionPlateforme(const Json& item) {
  TPlateforme plateforme;
  plateforme.width = getIntInRange(item, "width", 0, limitesNiveau::kPixels);
  plateforme.height = getIntInRange(item, "height", 0, limitesNiveau::kPixels);
  plateforme.image = getString(item, "image");
  plateforme.animation = platform::lowerCase(getString(item, "animation"));
  limitesNiveau::verifierAnimation(plateforme.animation, "animation");
  plateforme.style =
      static_cast<TPlateformeStyle>(platform::getEnumOrdinal(item, "style", 5, "TPlateformeStyle"));
  return plateforme;
}

TBonus definitionBonus(const Json& item) {
  TBonus bonus;
  bonus.image = cheminDe(item, "image");
  bonus.count = getIntInRange(item, "count", 0, limitesNiveau::kPixels);
  bonus.duration = getFloat(item, "duration");
  bonus.point = getIntInRange(item, "point", -limitesNiveau::kPixels, limitesNiveau::kPixels);
  bonus.typeBonus = getInt(item, "typeBonus");
  return bonus;
}

TEnnemi definitionEnnemi(const Json& item) {
  TEnnemi ennemi;
  ennemi.image1 = cheminDe(item, "image1");
  ennemi.image2 = cheminDe(item, "image2");
  ennemi.count = getIntInRange(item, "count", 0, limitesNiveau::kPixels);
  ennemi.duration = getFloat(item, "duration");
  ennemi.deplacement = getString(item, "deplacement");
  limitesNiveau::verifierAnimation(ennemi.deplacement, "deplacement");
  ennemi.hitBox = getString(item, "hitBox");
  limitesNiveau::verifierHitBox(ennemi.hitBox, "hitBox");
  ennemi.pv = getIntInRange(item, "pv", -limitesNiveau::kPixels, limitesNiveau::kPixels);
  ennemi.tir = getInt(item, "tir");
  ennemi.bloquer = getBool(item, "bloquer");
  ennemi.path = getString(item, "path");
  limitesNiveau::verifierChemin(ennemi.path, "path");
  // Only a path needs its duration.
  if (!ennemi.path.empty()) ennemi.durationPath = getFloat(item, "durationPath");
  ennemi.opacity = getFloat(item, "opacity");
  return ennemi;
}

TSpecial definitionSpecial(const Json& item) {
  TSpecial special;
  special.image = cheminDe(item, "image");
  special.count = getIntInRange(item, "count", 0, limitesNiveau::kPixels);
  special.rowcount = getIntInRange(item, "rowcount", 0, limitesNiveau::kPixels);
  special.duration = getFloat(item, "duration");
  special.opacity = getFloat(item, "opacity");
  special.deplacement = getString(item, "deplacement");
  special.finNiveau = getBool(item, "finNiveau");
  special.musique = getBool(item, "musique");
  special.niveauSuivant = getString(item, "niveauSuivant");
  limitesNiveau::verifierCible(special.niveauSuivant, "niveauSuivant");
  special.unMessage = getString(item, "message");
  special.masquerPremierPlan = getBool(item, "masquerPremierPlan");
  return special;
}

// Appends one definition per item of the array `cle`, in array order.
template <class T, class Lecteur>
void listerDefinitions(const Json& niveau, std::string_view cle, std::vector<T>& liste,
                       Lecteur lire) {
  platform::forEachObject(niveau, cle,
                          [&](const Json& item, std::size_t) { liste.push_back(lire(item)); });
}

}  // namespace

void TfMain::chargerNiveau(const std::string& nomfic) {
  oublierImagesDecodees();
  initialiserConteneurs();
  // A text cut short, or anything but a JSON object, fails naming the level.
  const Json niveau = platform::parseObject(platform::readResourceText(nomfic), "Level " + nomfic);

  lireDimensions(niveau);
  lblNomNiveau->setText(getString(niveau, "nom"));
  niveauBonus = platform::containsText(lblNomNiveau->text(), "bonus");
  // A bonus stage makes one gold item per unit of its width.
  if (niveauBonus) limitesNiveau::verifier(nbCol, "width", 0, limitesNiveau::kObjetsBonus);
  lireMeteo(niveau);
  needConsole = getBool(niveau, "needConsole");
  demiTile = static_cast<float>(TileSize) * 0.5f;
  chargerBitmap(tileSet, cheminDe(niveau, "tileImage"), true);
  chargerBitmap(tileSet2, cheminDe(niveau, "tilebackImage"), true);
  nbTilePerLine =
      static_cast<int>(platform::roundHalfEven(static_cast<double>(tileSet.width()) / TileSize));
  gravite = getFloatInRange(niveau, "gravity", -limitesNiveau::kGravite, limitesNiveau::kGravite);
  musique = getString(niveau, "musique");
  MaxTimeEasy = tempsMaxDe(niveau, "maxTimeEasy");
  MaxTimeNormal = tempsMaxDe(niveau, "maxTimeNormal");
  MaxTimeDifficult = tempsMaxDe(niveau, "maxTimeDifficult");
  const int cellules = limitesNiveau::kCellules;
  playerStartPosX = getIntInRange(niveau, "playerStartPosX", -cellules, cellules) * TileSize;
  playerStartPosY = getIntInRange(niveau, "playerStartPosY", -cellules, cellules) * TileSize;
  const std::string hitBox = getString(niveau, "playerHitBox");
  // Pixels of the attack; in a bonus stage the highest cloud index.
  const int attaque = niveauBonus ? limitesNiveau::kObjetsBonus : limitesNiveau::kPixels;
  attaqueHitBox = getIntInRange(niveau, "attaqueHitBox", -attaque, attaque);
  playerHitBox = hitBoxDuTexte(hitBox);
  lirePlacementsDesPlans(niveau);
  lireSprites(niveau);
  creerScrollings(niveau);
  lireElements(niveau);
  construirePlan(false);
  construirePlan(true);
  ordonnerCalques();
  tempsEcoule = 0;
}

void TfMain::lireDimensions(const Json& niveau) {
  // In a bonus stage, the gold items in play at once and the gold target.
  nbCol = getIntInRange(niveau, "width", 0, limitesNiveau::kCellules);
  nbLg = getIntInRange(niveau, "height", 0, limitesNiveau::kCellules);
  night = getBool(niveau, "night");
  // Every placement and tile is a multiple of the tile size: a level without one is unusable.
  TileSize = getIntInRange(niveau, "tileSize", 1, limitesNiveau::kTailleTuile);
}

void TfMain::lireMeteo(const Json& niveau) {
  meteo = platform::lowerCase(getString(niveau, "meteo"));
  if (meteo == "none") {
    layMeteo->setVisible(false);
    return;
  }
  initialiserCoucheMeteo();
  // Every value but the "...back" ones draws the weather in front; an unknown value shows the
  // layer with whatever weather object is already there (or none).
  meteoBack = false;
  if (meteo == "pluie") {
    creerPluie();
  } else if (meteo == "neige") {
    creerNeige();
  } else if (meteo == "brouillard") {
    creerBrouillard();
  } else if (meteo == "pluieback") {
    meteoBack = true;
    creerPluie();
  } else if (meteo == "neigeback") {
    meteoBack = true;
    creerNeige();
  } else if (meteo == "brouillardback") {
    meteoBack = true;
    creerBrouillard();
  }
  // Any other kind leaves the layer shown without particles of its own.
}

void TfMain::lirePlacementsDesPlans(const Json& niveau) {
  const std::pair<std::string*, std::string*> champs[] = {
      {&decor, &decor2},
      {&decorImage, &decorImage2},
      {&decorFromTileSet, &decorFromTileSet2},
      {&plateformes, &plateformes2},
      {&bonus, &bonus2},
      {&ennemis, &ennemis2},
      {&ennemisNormal, &ennemisNormal2},
      {&ennemisDifficile, &ennemisDifficile2},
      {&speciaux, &speciaux2},
  };
  static const char* const cles[] = {
      "decor",   "decorImage",    "decorFromTileSet", "plateformes", "bonus",
      "ennemis", "ennemisNormal", "ennemisDifficile", "speciaux"};
  auto lire = [&](std::string* champ, const std::string& cle) {
    *champ = getString(niveau, cle);
    if (cle.find("decorImage") == std::string::npos) limitesNiveau::verifierPlacements(*champ, cle);
  };
  for (std::size_t i = 0; i < std::size(cles); ++i) {
    lire(champs[i].first, std::string("niveau.") + cles[i]);
  }
  for (std::size_t i = 0; i < std::size(cles); ++i) {
    lire(champs[i].second, std::string("niveau2.") + cles[i]);
  }
}

void TfMain::lireSprites(const Json& niveau) {
  const std::pair<const char*, platform::Bitmap*> sprites[] = {
      {"player-idle", &playerIdle},
      {"player-crouch", &playerCrouch},
      {"player-crouch-left", &playerCrouchGauche},
      {"player-hit", &playerHit},
      {"player-hit-left", &playerHitGauche},
      {"player-attaque1", &playerAttaque1},
      {"player-attaque1-left", &playerAttaque1Gauche},
      {"player-attaqueAir", &playerAttaqueAir},
      {"player-attaqueAir-left", &playerAttaqueAirGauche},
      {"player-attaque2", &playerAttaque2},
      {"player-attaque2-left", &playerAttaque2Gauche},
      {"player-idle-left", &playerIdleGauche},
      {"dust-jump", &dustJump},
      {"dust-land", &dustLand},
      {"player-walk", &playerWalk},
      {"player-run", &playerRun},
      {"player-walk-left", &playerWalkGauche},
      {"player-run-left", &playerRunGauche},
      {"player-jump", &playerSauter},
      {"player-jump-left", &playerSauterGauche},
      {"player-jumpEnd", &playerSauterFin},
      {"player-jumpEnd-left", &playerSauterFinGauche},
      {"player-jump-back", &playerSauterDerriere},
      {"player-jump-front", &playerSauterDevant},
      {"player-death", &playerMort},
      {"player-death-left", &playerMortGauche},
  };
  for (const auto& [cle, picture] : sprites) chargerBitmap(*picture, cheminDe(niveau, cle), true);
}

void TfMain::creerScrollings(const Json& niveau) {
  platform::forEachObject(niveau, "scrollings", [&](const Json& item, std::size_t) {
    auto* couche = new TScrolling(nullptr);
    couche->setParent(layZoneJeu);
    // Listed at once, so that a failure further on still leaves it to the next emptying.
    listeScrollings.emplace_back(couche);
    chargerBitmap(couche->fRectangle->fill.bitmap, cheminDe(item, "image"), true);
    couche->fContinueY = getBool(item, "continueY");
    const int posY = getIntInRange(item, "posY", -limitesNiveau::kPixels, limitesNiveau::kPixels);
    couche->setY(static_cast<float>(posY));
    couche->fPosY = posY;
    dimensionnerScrolling(couche);
    couche->fVitesse = getFloat(item, "vitesse");
    couche->fForeGround = getBool(item, "foreground");
  });
}

void TfMain::dimensionnerScrolling(TScrolling* couche) {
  const platform::Bitmap& picture = couche->fRectangle->fill.bitmap;
  const auto w = static_cast<float>(picture.width());
  const auto h = static_cast<float>(picture.height());
  couche->setHeight(h);
  if (picture.isEmpty()) {
    // A layer without a picture stays inert.
    couche->fRectangle->setSize(0, 0);
    return;
  }
  const float largeur = w * SCALE * ((clientWidth() / w) * SCALE + 1);
  const float hauteur = couche->fContinueY ? h * SCALE * ((clientHeight() / h) * SCALE + 1) : h;
  couche->fRectangle->setSize(largeur, hauteur);
}

void TfMain::lireElements(const Json& niveau) {
  listerDefinitions(niveau, "decorElement", listeDecor, definitionDecor);
  listerDefinitions(niveau, "decorElementFromTileSet", listeDecorsTileset, definitionBloc);
  listerDefinitions(niveau, "plateformElement", listePlateformes, definitionPlateforme);
  listerDefinitions(niveau, "bonusElement", listeBonus, definitionBonus);
  listerDefinitions(niveau, "ennemiElement", listeEnnemis, definitionEnnemi);
  listerDefinitions(niveau, "specialElement", listeSpecial, definitionSpecial);
}

void TfMain::construirePlan(bool niveau2) {
  genererDecor(niveau2 ? decor2 : decor, niveau2);
  genererDecorFromTileSet(niveau2 ? decorFromTileSet2 : decorFromTileSet, niveau2);
  genererPlateformes(niveau2 ? plateformes2 : plateformes, niveau2);
  genererBonus(niveau2 ? bonus2 : bonus, niveau2);
  genererDecorImage(niveau2 ? decorImage2 : decorImage, niveau2);
  genererEnnemis(niveau2 ? ennemis2 : ennemis, niveau2);
  if (difficulte != TDifficulte::facile) {
    genererEnnemis(niveau2 ? ennemisNormal2 : ennemisNormal, niveau2);
  }
  if (difficulte == TDifficulte::difficile) {
    genererEnnemis(niveau2 ? ennemisDifficile2 : ennemisDifficile, niveau2);
  }
  if (!niveau2 && !niveauBonus) {
    // The rising water covers the other enemies of the front plane.
    for (const auto& enfant : recEnnemi->snapshotChildren()) {
      if (enfant && enfant->tagFloat == -3) enfant->bringToFront();
    }
  }
  genererSpeciaux(niveau2 ? speciaux2 : speciaux, niveau2);
}

void TfMain::ordonnerCalques() {
  auto devant = [](std::initializer_list<platform::Object*> objets) {
    for (platform::Object* objet : objets) objet->bringToFront();
  };
  // Plane 2, back to front.
  if (decorAnime2DevantDecor2) {
    devant({recDecor2, recDecorAnime2});
  } else {
    devant({recDecorAnime2, recDecor2});
  }
  devant({recDecorBloquant2, recPlateforme2, recBonus2, recEnnemi2, recSpeciaux2, recDecorDevant2});
  // Plane 1, back to front.
  if (decorAnimeDevantDecor) {
    devant({recDecor, recDecorAnime});
  } else {
    devant({recDecorAnime, recDecor});
  }
  devant(
      {recDecorBloquant, recPlateforme, recPlateformeTournante, recBonus, recEnnemi, recSpeciaux});
  // The back plane is drawn half a tile higher, behind the front plane.
  layNiveau2->setY(-demiTile);
  devant({layNiveau2, layNiveau, joueur, layDecorDevant});
  if (recNuit->visible()) recNuit->bringToFront();
  devant({layHUD, layDemo, layIHMMobile});
}
