// Emptying the play area: the release pass, the parallax layers, the shared components.
#include "levels/LevelFixture.h"

using platform::Image;
using platform::Object;

namespace {

// Every object container of both planes.
std::vector<Object*> conteneurs(const TfMain& f) {
  // Seventeen containers: the first-plane rec containers, their second-plane counterparts suffixed
  // 2, and layDecorDevant. A container added to TfMain but not listed here goes unchecked by
  // attendreVide.
  return {f.recDecor,          f.recPlateforme, f.recEnnemi,      f.recBonus,
          f.recDecorBloquant,  f.recDecorAnime, f.recSpeciaux,    f.recPlateformeTournante,
          f.layDecorDevant,    f.recBonus2,     f.recDecor2,      f.recDecorAnime2,
          f.recDecorBloquant2, f.recEnnemi2,    f.recPlateforme2, f.recSpeciaux2,
          f.recDecorDevant2};
}

// Emptying must clear more than the containers. The enemy count, the barrel flag and every
// definition list are reset, and no TScrolling may remain among layZoneJeu's children, so the
// parallax layers leave the scene as well as listeScrollings.
void attendreVide(const TfMain& f) {
  for (Object* conteneur : conteneurs(f)) {
    EXPECT_TRUE(conteneur->children().empty()) << conteneur->name();
  }
  EXPECT_EQ(f.nbEnnemi, 0);
  EXPECT_FALSE(f.presenceBaril);
  EXPECT_TRUE(f.listeScrollings.empty());
  EXPECT_TRUE(f.listeDecor.empty() && f.listeDecorsTileset.empty() && f.listePlateformes.empty());
  EXPECT_TRUE(f.listeBonus.empty() && f.listeEnnemis.empty() && f.listeSpecial.empty());
  for (const Object* enfant : f.layZoneJeu->children()) {
    // The layers are recognised by their dynamic type, since they sit among the window's own
    // children of layZoneJeu.
    EXPECT_EQ(dynamic_cast<const TScrolling*>(enfant), nullptr);
  }
}

}  // namespace

// Emptying runs on a fresh window, after half a second of a level, and again straight away. It
// must therefore cope with already empty containers and free nothing twice.
TEST_F(LevelTest, EmptyingRemovesEveryObjectLayerAndDefinitionOnce) {
  // Before play was ever entered, then after a level, then again.
  fenetre->initialiserConteneurs();
  attendreVide(*fenetre);
  // Hard difficulty makes the level build every enemy list, so the most objects are there to
  // release.
  fenetre->difficulte = TDifficulte::difficile;
  lire(fixture::niveauComplet());
  avancer(0.5);
  fenetre->initialiserConteneurs();
  attendreVide(*fenetre);
  fenetre->initialiserConteneurs();
  attendreVide(*fenetre);
  // Only the window's own ten children of layZoneJeu survive, so a new permanent child changes
  // this count.
  EXPECT_EQ(fenetre->layZoneJeu->childCount(), 10u);
  // Nothing left running that belonged to the level.
  avancer(1);
}

// These components live in the window but get parented under level objects, so releasing the
// level's children would destroy them unless emptying moves them out first.
TEST_F(LevelTest, EmptyingKeepsTheWindowsOwnComponents) {
  lire(fixture::niveauComplet());
  // The enemy energy bar and the explosion sprite ride on objects of the level.
  auto* slime = fenetre->recEnnemi->child(0)->as<Image>();
  fenetre->recEnergieEnnemi->setParent(slime);
  fenetre->recEnergieEnnemi->setVisible(true);
  fenetre->iExplosion->setParent(fenetre->recEnnemi);
  fenetre->initialiserConteneurs();
  EXPECT_NE(fenetre->recEnergieEnnemi->parent(), nullptr);
  // Emptying also hides the energy bar.
  EXPECT_FALSE(fenetre->recEnergieEnnemi->visible());
  EXPECT_NE(fenetre->iExplosion->parent(), nullptr);
  EXPECT_EQ(fenetre->aniExplosion->parent(), fenetre->iExplosion);  // parked whole
  // Usable again in the next level.
  lire(fixture::niveauComplet());
  // Reparenting after a new read shows the bar was not destroyed with the old enemy.
  fenetre->recEnergieEnnemi->setParent(fenetre->recEnnemi->child(0));
  EXPECT_EQ(fenetre->recEnergieEnnemi->parent(), fenetre->recEnnemi->child(0));
}

// A falling platform drops with the window's shared fall animation. Leaving the level in the
// middle of a fall must leave the animation ready for the next falling platform.
TEST_F(LevelTest, EmptyingWhileAPlatformFallsLeavesTheFallUsable) {
  // The shared aniPlateforme is hung on the platform and animates its y from where it stands to a
  // point below the level's height.
  auto tomber = [this](Image* plateforme) {
    platform::FloatAnimation* chute = fenetre->aniPlateforme;
    chute->setParent(plateforme);
    chute->startValue = plateforme->y();
    chute->stopValue = fenetre->layNiveau->height() + 64 + 49;
    chute->start();
  };
  lire(fixture::niveauComplet());
  Image* premiere = fenetre->recPlateforme->child(1)->as<Image>();
  // Child 1 of the fixture's platforms must be the falling style, or the rest of the test means
  // nothing.
  ASSERT_EQ(premiere->tag, static_cast<int>(TPlateformeStyle::tombe));
  tomber(premiere);
  avancer(1);
  ASSERT_TRUE(fenetre->aniPlateforme->running());
  // The fall must be under way before emptying, so the emptying interrupts a live animation.
  ASSERT_GT(premiere->y(), 352);

  fenetre->initialiserConteneurs();
  // Emptying stops the fall and parks the animation on layZoneJeu, so it is not freed with the
  // platform.
  EXPECT_EQ(fenetre->aniPlateforme->parent(), fenetre->layZoneJeu);
  EXPECT_FALSE(fenetre->aniPlateforme->running());

  lire(fixture::niveauComplet());
  Image* seconde = fenetre->recPlateforme->child(1)->as<Image>();
  tomber(seconde);
  avancer(2.5);
  // After 2.5 s the second fall has reached its stop value exactly.
  EXPECT_FLOAT_EQ(seconde->y(), fenetre->layNiveau->height() + 64 + 49);
  EXPECT_FALSE(fenetre->aniPlateforme->running());
  // A finished fall also returns the animation to layZoneJeu.
  EXPECT_EQ(fenetre->aniPlateforme->parent(), fenetre->layZoneJeu);  // back at rest
}

// Six images alternate with and without a looping opacity animation and inner glow, followed by a
// Layout. A pass that advanced its index after each removal would leave every other child behind.
TEST_F(LevelTest, TheReleasePassFreesEveryChildWithoutSkipping) {
  Object* rec = fenetre->recBonus;
  for (int i = 0; i < 6; ++i) {
    auto* image = platform::make<Image>(rec);
    if (i % 2 == 0) {
      auto* ani = platform::make<platform::FloatAnimation>(image);
      ani->propertyName = "opacity";
      ani->duration = 1;
      ani->loop = true;
      ani->start();
      platform::make<platform::InnerGlowEffect>(image);
    }
  }
  platform::make<platform::Layout>(rec);
  fenetre->SupprimerAnimations(rec);
  EXPECT_TRUE(rec->children().empty());
  // Time runs afterwards, so an animation left on a freed image would fire here.
  avancer(0.1);
}

// viderConteneur frees images, a non-image child and the Layout nested inside it.
TEST_F(LevelTest, EmptyingAContainerDestroysImagesAndOtherChildren) {
  Object* rec = fenetre->recDecor;
  platform::make<Image>(rec);
  platform::make<platform::Layout>(platform::make<platform::Layout>(rec));
  platform::make<Image>(rec);
  viderConteneur(rec);
  EXPECT_TRUE(rec->children().empty());
}

// A new layer holds one child, its rectangle, with an empty tiled bitmap fill and every setting at
// zero or false.
TEST(Scrolling, ANewLayerHoldsAnEmptyTiledRectangle) {
  TScrolling couche;
  ASSERT_EQ(couche.childCount(), 1u);
  EXPECT_EQ(couche.child(0), couche.fRectangle);
  EXPECT_FALSE(couche.fRectangle->hitTest);
  EXPECT_EQ(couche.fRectangle->fill.kind, platform::BrushKind::Bitmap);
  EXPECT_EQ(couche.fRectangle->fill.bitmapWrap, platform::BitmapWrapMode::Tile);
  EXPECT_EQ(couche.fRectangle->stroke.color, 0u);
  EXPECT_TRUE(couche.fRectangle->fill.bitmap.isEmpty());
  EXPECT_EQ(couche.fVitesse, 0);
  EXPECT_FALSE(couche.fForeGround);
  EXPECT_EQ(couche.fPosY, 0);
  EXPECT_FALSE(couche.fContinueY);
}

// A layer whose image is empty is still listed, but its rectangle stays 0 × 0 whatever its speed
// and posY.
TEST_F(LevelTest, ALayerWithoutPictureStaysInert) {
  auto niveau = fixture::niveauVide();
  niveau["scrollings"] = {
      {{"image", ""}, {"vitesse", 0.5}, {"posY", 10}, {"foreground", false}, {"continueY", true}}};
  lire(niveau);
  ASSERT_EQ(fenetre->listeScrollings.size(), 1u);
  const TScrolling* couche = fenetre->listeScrollings[0].get();
  EXPECT_FLOAT_EQ(couche->fRectangle->width(), 0);
  EXPECT_FLOAT_EQ(couche->fRectangle->height(), 0);
}
