#include "frontend/StoreEffects.h"

namespace magasin {

namespace {

constexpr float kEnergieMaxAchetable = 175;  // the energy potions stop adding beyond it
constexpr float kPasEnergie = 25;            // what an energy potion or a cherry adds
constexpr float kPasEndurance = 0.2f;        // what a stamina potion takes off the running cost
constexpr int kPasGel = 500;                 // ms added to the freeze by a freeze potion

void montrerEnergie(TAcheteur& a, float energie) {
  a.nbEnergie = energie;
  a.largeurMarqueur = energie;
}

void appliquerEffet(TAcheteur& a, std::string_view cle) {
  sauvegarde::TProgression& p = a.progression;
  const bool placePourNourriture = a.largeurMarqueur <= a.largeurBarre - kPasEnergie;
  if (cle == "sword1") {
    p.aEpee = true;
  } else if (cle == "sword2") {
    p.aEpee2 = true;
  } else if (cle == "sword3") {
    p.aEpee3 = true;
  } else if (cle == "superboots") {
    p.aSuperBottes = true;
  } else if (cle == "energy") {
    if (p.maxEnergie < kEnergieMaxAchetable) {
      a.largeurBarre += kPasEnergie;
      p.maxEnergie += kPasEnergie;
    }
  } else if (cle == "onelife") {
    p.nbVie += 1;
  } else if (cle == "stamina") {
    p.endurance -= kPasEndurance;
  } else if (cle == "freeze") {
    a.aFreeze = true;
    p.tEnnemiToucheDelais += kPasGel;
  } else if (cle == "cerise") {
    if (placePourNourriture) montrerEnergie(a, a.nbEnergie + kPasEnergie);
  } else if (cle == "meat") {
    if (placePourNourriture) montrerEnergie(a, p.maxEnergie);
  }
}

}  // namespace

TAcheteur acheter(TAcheteur acheteur, std::string_view cle, int prix) {
  acheteur.progression.nbBonus -= prix;
  appliquerEffet(acheteur, cle);
  if (acheteur.progression.endurance < 0) acheteur.progression.endurance = 0;
  return acheteur;
}

}  // namespace magasin
