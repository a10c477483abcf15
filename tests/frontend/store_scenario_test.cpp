// The black-smith's store entered as a player enters it, through the real play loop over the
// headless host: the hero walks in his house to the store's sign and presses the action key,
// the store grows over the paused game, the bronze sword is chosen and bought with the
// pointer, the silver sword turns to colour, and Exit resumes play. Snapshots of each step are
// written beside the test and their paths printed, for looking at the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "Main.h"
#include "frontend/HomeFolder.h"
#include "frontend/UsualKeys.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Application.h"
#include "playlevel/KeyScript.h"

namespace {

constexpr double kTickMs = 16;
constexpr int kLargeur = 1920, kHauteur = 1080;

class StoreScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    app.show(*window);
    app.resize(kLargeur, kHauteur);
    window->layZoneJeu->setVisible(true);
    window->difficulte = TDifficulte::facile;
    window->initialiserFrame();
    window->nbVie = 3;
    prendreTouchesUsuelles(*window);
    std::filesystem::create_directories(dossier);
  }

  // Holds the script's keys tick by tick, then lets every key go.
  void jouer(const std::string& script) {
    playlevel::KeyHolder touches(app);
    for (const playlevel::KeyStep& pas : playlevel::parseKeyScript(script)) {
      touches.hold(pas.keys);
      host.advance(app, kTickMs * pas.ticks);
    }
    touches.releaseAll();
  }

  // A click of the pointer at the control's centre.
  void cliquer(const platform::Control& c) {
    const platform::PointF p = c.localToAbsolute({c.width() / 2, c.height() / 2});
    app.mouseDown(platform::MouseButton::Left, p.x, p.y);
    app.mouseUp(platform::MouseButton::Left, p.x, p.y);
  }

  // The window as a picture, written as NAME.png beside the test; its path is printed.
  platform::Bitmap photographier(const std::string& nom) {
    const std::string chemin = std::filesystem::absolute(dossier / (nom + ".png")).string();
    EXPECT_TRUE(platform::render::snapshot(*window, kLargeur, kHauteur, chemin));
    std::cout << "store snapshot: " << chemin << std::endl;
    auto photo = platform::render::snapshotBitmap(*window, kLargeur, kHauteur);
    return photo ? *photo : platform::Bitmap();
  }

  // Pixels of the control's area that are clearly coloured (not grey).
  static int pixelsColores(const platform::Bitmap& photo, const platform::Control& zone) {
    const platform::PointF a = zone.localToAbsolute({0, 0});
    const platform::PointF b = zone.localToAbsolute({zone.width(), zone.height()});
    int n = 0;
    for (int y = std::max(0, int(a.y)); y < std::min(photo.height(), int(b.y)); ++y)
      for (int x = std::max(0, int(a.x)); x < std::min(photo.width(), int(b.x)); ++x) {
        const platform::AlphaColor c = photo.pixel(x, y);
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, bl = c & 0xFF;
        n += std::max({r, g, bl}) - std::min({r, g, bl}) > 40 ? 1 : 0;
      }
    return n;
  }

  HomeFolder home;
  platform::HeadlessHost host;
  platform::Application app{host};
  std::unique_ptr<TfMain> window = std::make_unique<TfMain>();
  std::filesystem::path dossier = "store-snapshots";
};

TEST_F(StoreScenario, TheBlackSmithSellsTheBronzeSwordAndTheSilverOneTurnsToColour) {
  window->nbBonus = 64;
  window->nomNiveau = "maison1";
  window->changerNiveau("maison1", -1, -1, 1);
  // From the door to the store's sign, then the action key on it.
  jouer("right:48,wait:5,action:1,wait:5");
  TfStore& magasin = *window->frmStore;
  ASSERT_TRUE(magasin.visible()) << "the store did not open at its sign";
  EXPECT_TRUE(window->enPause);
  EXPECT_EQ(magasin.lblTitle->text(), "Black-smith");
  EXPECT_EQ(magasin.lblMessage->text(), "Good steel for brave heroes !\nHave a look at my swords.");
  EXPECT_TRUE(magasin.layArticlesForge->visible());
  EXPECT_FALSE(magasin.layArticlesPotions->visible());
  jouer("wait:40");  // the store has grown
  EXPECT_FLOAT_EQ(magasin.Rectangle1->scaleX(), 1);
  EXPECT_EQ(magasin.lblYouHave->text(), "You have 64 diamonds.");
  const platform::Bitmap articles = photographier("1-black-smith-articles");

  cliquer(*magasin.layArticles[0]);
  ASSERT_TRUE(magasin.recConfirm->visible());
  EXPECT_EQ(magasin.lblConfirmation->text(), "Sure to buy bronze sword for 20 ?");
  photographier("2-bronze-sword-confirmation");
  cliquer(*magasin.btnBuy);
  EXPECT_TRUE(window->aEpee);
  EXPECT_EQ(window->nbBonus, 44);
  EXPECT_EQ(magasin.lblYouHave->text(), "You have 44 diamonds.");
  EXPECT_EQ(window->lblNbBonus->text(), "44");
  EXPECT_FALSE(magasin.recConfirm->visible());
  const platform::Bitmap apres = photographier("3-silver-sword-in-colour");

  const int avant = pixelsColores(articles, *magasin.layArticles[1]);
  const int couleur = pixelsColores(apres, *magasin.layArticles[1]);
  EXPECT_LT(avant, 200) << "the silver sword is grey before the bronze one is owned";
  EXPECT_GT(couleur, 5000) << "the silver sword is in colour once the bronze one is owned";
  EXPECT_GT(pixelsColores(articles, *magasin.layArticles[0]), 5000) << "the bronze sword's card";

  cliquer(*magasin.btnForgeBack);
  EXPECT_FALSE(magasin.visible());
  EXPECT_FALSE(window->enPause) << "Exit resumes play";
  for (const std::string& message : host.messages()) ADD_FAILURE() << message;
}

}  // namespace
