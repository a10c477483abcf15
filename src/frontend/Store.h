// The store: the screen where the hero spends his diamonds. One frame serves the three stores
// (the black-smith's swords and boots, the magic potions, the food); its title chooses which
// panel of articles shows. A frame of its own with its own screen definition ("ui_store"); the
// main window binds the articles, Buy and Exit to its own handlers, because a purchase changes
// the main window's game state.
//
// The pending purchase is held by the Buy button itself (its Tag the price, its TagString the
// article's key), and the prices are read back from the price labels, so what the player sees
// is what he pays.
#pragma once

#include <array>
#include <string>

#include "platform/scene/Animation.h"
#include "platform/scene/Effects.h"
#include "platform/scene/Form.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"
#include "platform/scene/UiLoader.h"
#include "platform/scene/Widgets.h"

class TfStore : public platform::Frame {
 public:
  explicit TfStore(platform::Object* owner);

  // What the binding of the screen definition found: the handlers that no event names.
  platform::UiValidationReport rapportLiaisons;

  // The ten articles, in the order of their numbers 1 to 10.
  static constexpr int kNbArticles = 10;
  // The article number (1 to 10) of an article key ("sword1" ... "meat"), 0 for none.
  static int numeroArticle(const std::string& cle);

  // Prepares and animates the store: the background shrunk to nothing, the panel of the store
  // the title names shown, then the background growing.
  void initialiser();
  // Each step of the growth keeps the background square in scale and centred in the frame.
  void aniStoreApparitionProcess(platform::Object* Sender);
  void btnCancelClick(platform::Object* Sender);

  platform::Rectangle* Rectangle1 = nullptr;
  platform::FloatAnimation* aniStoreApparition = nullptr;
  platform::Label *lblTitle = nullptr, *lblMessage = nullptr, *lblYouHave = nullptr;
  platform::Layout *layAchat = nullptr, *layArticlesForge = nullptr, *layArticlesPotions = nullptr,
                   *layArticlesBoucher = nullptr;
  // layArticle1 ... layArticle10 and their name and price labels, article N at index N - 1.
  std::array<platform::Layout*, kNbArticles> layArticles{};
  std::array<platform::Label*, kNbArticles> lblNameArticles{};
  std::array<platform::Label*, kNbArticles> lblPrixArticles{};
  // The greyscale of the silver sword, the gold sword, Buy and the stamina potion.
  platform::MonochromeEffect *MonochromeEffect1 = nullptr, *MonochromeEffect2 = nullptr,
                             *MonochromeEffect3 = nullptr, *MonochromeEffect4 = nullptr;
  platform::Button *btnForgeBack = nullptr, *btnBuy = nullptr, *btnCancel = nullptr;
  platform::Rectangle* recConfirm = nullptr;
  platform::Label* lblConfirmation = nullptr;

 private:
  // Shows the one panel of articles that the title names; any other title changes none.
  void montrerRayon();
};
