// The store's opening over the paused game and its purchases: choosing an article, buying it
// and the article's effect on the hero, the energy bar and the counters, and the way out.
#include <cmath>

#include "Main.h"
#include "frontend/StoreEffects.h"
#include "platform/core/Rtl.h"
#include "play/Sounds.h"

namespace {

constexpr float kVolumeAchat = 0.9f;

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
  appliquerAchat(frmStore->btnBuy->tagString, static_cast<int>(frmStore->btnBuy->tag));
  frmStore->recConfirm->setVisible(false);
}

// The purchase's rule applied to the hero's state, then shown: the counters, the energy bar,
// the freeze timer, and the grey of the next sword once the one before is bought.
void TfMain::appliquerAchat(const std::string& cle, int prix) {
  const magasin::TAcheteur avant{*this, aFreeze, nbEnergie, recEnergie->width(),
                                 recMarqueurEnergie->width()};
  const magasin::TAcheteur apres = magasin::acheter(avant, cle, prix);
  static_cast<sauvegarde::TProgression&>(*this) = apres.progression;
  aFreeze = apres.aFreeze;
  nbEnergie = apres.nbEnergie;
  frmStore->lblYouHave->setText(texteVousAvez(nbBonus));
  lblNbBonus->setText(platform::intToStr(nbBonus));
  if (apres.largeurBarre != avant.largeurBarre) recEnergie->setWidth(apres.largeurBarre);
  if (apres.largeurMarqueur != avant.largeurMarqueur)
    recMarqueurEnergie->setWidth(apres.largeurMarqueur);
  // Setting the interval restarts the timer: only a bought freeze does.
  if (tEnnemiToucheDelais != avant.progression.tEnnemiToucheDelais)
    tEnnemiTouche->setInterval(tEnnemiToucheDelais);
  if (cle == "sword1") frmStore->MonochromeEffect1->enabled = false;
  if (cle == "sword2") frmStore->MonochromeEffect2->enabled = false;
}

// ---------------------------------------------------------------------------------------------
// Leaving

void TfMain::frmStorebtnForgeBackClick(platform::Object* /*Sender*/) {
  frmStore->setVisible(false);
  basculerPause(false);
}
