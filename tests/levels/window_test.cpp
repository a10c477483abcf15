// The main window's creation: its screen definition binds every handler the window offers, the
// components hold the pictures of the definition, and the fields start at the window's defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/scene/Application.h"

namespace {

TEST(FenetreTest, TheDefinitionNamesOnlyRegisteredHandlersAndUsesThemAll) {
  // A handler named by the definition but not registered makes the creation throw.
  std::unique_ptr<TfMain> fenetre;
  ASSERT_NO_THROW(fenetre = std::make_unique<TfMain>());
  EXPECT_TRUE(fenetre->rapportLiaisons.ok()) << fenetre->rapportLiaisons.text();
}

TEST(FenetreTest, TheComponentsHoldTheirPicturesAndFrameStrips) {
  TfMain f;
  struct Image {
    const char* composant;
    const platform::Bitmap& image;
    int largeur, hauteur;
  };
  const Image images[] = {
      {"iParticuleBonus", f.iParticuleBonus->bitmap(), 32, 32},
      {"recNuit", f.recNuit->fill.bitmap, 400, 300},
      {"recInfoSpecial", f.recInfoSpecial->fill.bitmap, 120, 56},
      {"imgPause", f.imgPause->bitmap(), 64, 64},
      {"imgMusics", f.imgMusics->bitmap(), 32, 32},
      {"imgSound", f.imgSound->bitmap(), 32, 32},
      {"imgJoypad", f.imgJoypad->bitmap(), 32, 32},
      {"imgFPS", f.imgFPS->bitmap(), 32, 32},
      {"imgReady", f.imgReady->bitmap(), 460, 132},
      {"imgGo", f.imgGo->bitmap(), 460, 132},
      {"imgGameover", f.imgGameover->bitmap(), 460, 132},
  };
  for (const Image& attendue : images) {
    EXPECT_EQ(attendue.image.width(), attendue.largeur) << attendue.composant;
    EXPECT_EQ(attendue.image.height(), attendue.hauteur) << attendue.composant;
  }

  // Each strip is as wide as its frame count times the frame of its image.
  struct Bande {
    const char* composant;
    const platform::BitmapListAnimation* animation;
    int images;
    int largeurImage, hauteurImage;
  };
  const Bande bandes[] = {
      {"aniExplosion", f.aniExplosion, 9, 48, 48},
      {"aniPlayerJoueurBonus", f.aniPlayerJoueurBonus, 4, 61, 50},
      {"aniPlayer", f.aniPlayer, 8, 96, 49},
      {"aniPoussiere", f.aniPoussiere, 5, 96, 49},
  };
  for (const Bande& attendue : bandes) {
    EXPECT_EQ(attendue.animation->animationCount, attendue.images) << attendue.composant;
    EXPECT_EQ(attendue.animation->animationBitmap.width(), attendue.images * attendue.largeurImage)
        << attendue.composant;
    EXPECT_EQ(attendue.animation->animationBitmap.height(), attendue.hauteurImage)
        << attendue.composant;
  }
}

TEST(FenetreTest, TheWindowIsTitledWithTheGamesName) {
  platform::HeadlessHost host;
  platform::Application app(host);
  TfMain f;
  app.show(f);
  EXPECT_EQ(f.caption(), "Tarvik");
  EXPECT_EQ(host.nullWindow().caption, "Tarvik");
}

TEST(FenetreTest, TheWindowStartsWithMusicAndSoundsOnInTheDemoEdition) {
  TfMain f;
  EXPECT_TRUE(f.musiques);
  EXPECT_TRUE(f.sons);
  EXPECT_TRUE(f.isDemo);
}

}  // namespace
