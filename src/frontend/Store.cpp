/*
 * The store frame binds its handlers and named controls from the "store" screen definition; each
 * opening then shrinks the background, shows the one article panel the title names and starts the
 * growth animation, whose every step rescales and recentres the background. Article keys map to
 * numbers 1 to 10 by their place in one table.
 */
#include "frontend/Store.h"

#include <string_view>

#include "platform/core/Rtl.h"
#include "platform/scene/UiLoader.h"

namespace {

// The article keys by article number (article N at index N - 1).
constexpr std::array<std::string_view, TfStore::kNbArticles> kClesArticles{
    "sword1",  "sword2",  "sword3", "superboots", "energy",
    "onelife", "stamina", "freeze", "cerise",     "meat"};

}  // namespace

TfStore::TfStore(platform::Object* owner) : platform::Frame(owner) {
  platform::UiBinder b(*this);
  b.handler("aniStoreApparitionProcess", &TfStore::aniStoreApparitionProcess);
  b.handler("btnCancelClick", &TfStore::btnCancelClick);
  // Fields are bound only after load, once the controls it builds exist.
  b.load("store");
  b.field(Rectangle1, "Rectangle1");
  b.field(aniStoreApparition, "aniStoreApparition");
  b.field(lblTitle, "lblTitle");
  b.field(lblMessage, "lblMessage");
  b.field(lblYouHave, "lblYouHave");
  b.field(layAchat, "layAchat");
  b.field(layArticlesForge, "layArticlesForge");
  b.field(layArticlesPotions, "layArticlesPotions");
  b.field(layArticlesBoucher, "layArticlesBoucher");
  // For i = 0 this binds "layArticle1", "lblNameArticle1" and "lblPrixArticle1" to index 0.
  for (int i = 0; i < kNbArticles; ++i) {
    const std::string n = std::to_string(i + 1);
    b.field(layArticles[i], "layArticle" + n);
    b.field(lblNameArticles[i], "lblNameArticle" + n);
    b.field(lblPrixArticles[i], "lblPrixArticle" + n);
  }
  b.field(MonochromeEffect1, "MonochromeEffect1");
  b.field(MonochromeEffect2, "MonochromeEffect2");
  b.field(MonochromeEffect3, "MonochromeEffect3");
  b.field(MonochromeEffect4, "MonochromeEffect4");
  b.field(btnForgeBack, "btnForgeBack");
  b.field(btnBuy, "btnBuy");
  b.field(btnCancel, "btnCancel");
  b.field(recConfirm, "recConfirm");
  b.field(lblConfirmation, "lblConfirmation");
  rapportLiaisons = b.report();
}

// Linear search over the key table: "energy" sits at index 4 and gives 5; an unknown key gives 0.
int TfStore::numeroArticle(const std::string& cle) {
  for (int i = 0; i < kNbArticles; ++i)
    if (kClesArticles[i] == cle) return i + 1;
  return 0;
}

void TfStore::initialiser() {
  Rectangle1->setScale(0, 0);
  montrerRayon();
  aniStoreApparition->start();
}

void TfStore::montrerRayon() {
  // Lower-cased first, so "Black-Smith" matches too.
  const std::string titre = platform::lowerCase(lblTitle->text());
  platform::Layout* rayon = nullptr;
  if (titre == "black-smith") {
    rayon = layArticlesForge;
  } else if (titre == "magic potions") {
    rayon = layArticlesPotions;
  } else if (titre == "food") {
    rayon = layArticlesBoucher;
  } else {
    // An unknown title leaves every panel's visibility as it was.
    return;
  }
  for (platform::Layout* panneau : {layArticlesForge, layArticlesPotions, layArticlesBoucher})
    panneau->setVisible(panneau == rayon);
}

// The background grows from its top-left corner, so it is moved back by half of what it still
// lacks to fill the frame.
void TfStore::aniStoreApparitionProcess(platform::Object* /*Sender*/) {
  // The animation drives only scaleX; Y is copied from it to keep the square. A 400-wide frame and
  // rectangle at scale 0.5 give x = (400 - 200) / 2 = 100.
  const float echelle = Rectangle1->scaleX();
  Rectangle1->setScale(echelle, echelle);
  Rectangle1->setPosition((width() - Rectangle1->width() * echelle) / 2,
                          (height() - Rectangle1->height() * echelle) / 2);
  // Indices 1, 2 and 6 are the sword2, sword3 and stamina articles.
  for (platform::Layout* grise : {layArticles[1], layArticles[2], layArticles[6]}) grise->repaint();
}

void TfStore::btnCancelClick(platform::Object* /*Sender*/) {
  // Cancel only hides the confirmation box.
  recConfirm->setVisible(false);
}
