// The store's opening over the paused game and its purchases: choosing an article, buying it
// and the article's effect on the hero, the energy bar and the counters, and the way out.
#include <cmath>

#include "Main.h"
#include "platform/core/Rtl.h"
#include "play/Sounds.h"

namespace {

constexpr float kVolumeAchat = 0.9f;
constexpr float kEnergieMaxAchetable = 175;  // the energy potions stop adding beyond it
constexpr float kPasEnergie = 25;            // what an energy potion or a cherry adds
constexpr float kPasEndurance = 0.2f;        // what a stamina potion takes off the running cost
constexpr int kPasGel = 500;                 // ms added to the freeze by a freeze potion

}  // namespace

// ---------------------------------------------------------------------------------------------
// Opening

void TfMain::afficherMagasin(const std::string& titre, const std::string& message,
                             const std::string& vousAvez) {
  frmStore->lblYouHave->setText(vousAvez);
  frmStore->lblTitle->setText(titre);
  frmStore->lblMessage->setText(message);
  // An article's grey goes once what it follows is owned, and never comes back.
  if (aEpee) frmStore->MonochromeEffect1->enabled = false;
  if (aEpee2) frmStore->MonochromeEffect2->enabled = false;
  if (aSuperBottes) frmStore->MonochromeEffect4->enabled = false;
  frmStore->setPosition(std::floor((width() - frmStore->width()) / 2),
                        std::floor((height() - frmStore->height()) / 2));
  frmStore->initialiser();
  frmStore->setVisible(true);
  frmStore->bringToFront();
}

// ---------------------------------------------------------------------------------------------
// Choosing and buying

void TfMain::frmStorelayArticle1Click(platform::Object* /*Sender*/) {
  selectionnerArticle("sword1");
}
void TfMain::frmStorelayArticle2Click(platform::Object* /*Sender*/) {
  selectionnerArticle("sword2");
}
void TfMain::frmStorelayArticle3Click(platform::Object* /*Sender*/) {
  selectionnerArticle("sword3");
}
void TfMain::frmStorelayArticle4Click(platform::Object* /*Sender*/) {
  selectionnerArticle("superboots");
}
void TfMain::frmStorelayArticle5Click(platform::Object* /*Sender*/) {
  selectionnerArticle("energy");
}
void TfMain::frmStorelayArticle6Click(platform::Object* /*Sender*/) {
  selectionnerArticle("onelife");
}
void TfMain::frmStorelayArticle7Click(platform::Object* /*Sender*/) {
  selectionnerArticle("stamina");
}
void TfMain::frmStorelayArticle8Click(platform::Object* /*Sender*/) {
  selectionnerArticle("freeze");
}
void TfMain::frmStorelayArticle9Click(platform::Object* /*Sender*/) {
  selectionnerArticle("cerise");
}
void TfMain::frmStorelayArticle10Click(platform::Object* /*Sender*/) {
  selectionnerArticle("meat");
}

void TfMain::selectionnerArticle(const std::string& cle) {
  const int numero = TfStore::numeroArticle(cle);
  if (numero == 0) return;
  const platform::Label& nom = *frmStore->lblNameArticles[numero - 1];
  const platform::Label& prix = *frmStore->lblPrixArticles[numero - 1];
  const int cout = platform::strToIntDef(platform::trim(prix.text()), 0);
  std::string question = platform::replaceAll("Sure to buy $item for $cost ?", "$item",
                                              platform::lowerCase(nom.text()));
  frmStore->lblConfirmation->setText(platform::replaceAll(question, "$cost", prix.text()));
  frmStore->btnBuy->tag = cout;
  frmStore->btnBuy->tagString = cle;
  const bool assezRiche = nbBonus >= cout;
  if (!assezRiche) frmStore->lblConfirmation->setText("You don't have enough diamond.");
  frmStore->btnBuy->hitTest = assezRiche;
  frmStore->MonochromeEffect3->enabled = !assezRiche;
  frmStore->recConfirm->setVisible(true);
  frmStore->recConfirm->bringToFront();
}

void TfMain::frmStorebtnBuyClick(platform::Object* /*Sender*/) {
  if (sons) jouerSon(mpUpgradePlayer, kVolumeAchat);
  nbBonus -= static_cast<int>(frmStore->btnBuy->tag);
  frmStore->lblYouHave->setText(texteVousAvez(nbBonus));
  lblNbBonus->setText(platform::intToStr(nbBonus));
  appliquerAchat(frmStore->btnBuy->tagString);
  if (endurance < 0) endurance = 0;
  frmStore->recConfirm->setVisible(false);
}

// What an article does; it is paid whether or not it still changes anything.
void TfMain::appliquerAchat(const std::string& cle) {
  const bool placePourNourriture = recMarqueurEnergie->width() <= recEnergie->width() - kPasEnergie;
  if (cle == "sword1") {
    aEpee = true;
    frmStore->MonochromeEffect1->enabled = false;
  } else if (cle == "sword2") {
    aEpee2 = true;
    frmStore->MonochromeEffect2->enabled = false;
  } else if (cle == "sword3") {
    aEpee3 = true;
  } else if (cle == "superboots") {
    aSuperBottes = true;
  } else if (cle == "energy") {
    if (maxEnergie < kEnergieMaxAchetable) {
      recEnergie->setWidth(recEnergie->width() + kPasEnergie);
      maxEnergie += kPasEnergie;
    }
  } else if (cle == "onelife") {
    nbVie += 1;
  } else if (cle == "stamina") {
    endurance -= kPasEndurance;
  } else if (cle == "freeze") {
    aFreeze = true;
    tEnnemiToucheDelais += kPasGel;
    tEnnemiTouche->setInterval(tEnnemiToucheDelais);
  } else if (cle == "cerise") {
    if (placePourNourriture) afficherEnergie(nbEnergie + kPasEnergie);
  } else if (cle == "meat") {
    if (placePourNourriture) afficherEnergie(maxEnergie);
  }
}

// ---------------------------------------------------------------------------------------------
// Leaving

void TfMain::frmStorebtnForgeBackClick(platform::Object* /*Sender*/) {
  frmStore->setVisible(false);
  basculerPause(false);
}
