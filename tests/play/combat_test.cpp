// Combat, damage and death: the end-of-game test, deaths and falls, game over, kills, the
// freeze of a struck enemy and the bonus particle.
#include <gtest/gtest.h>

#include "collision_fixture.h"

using platform::Image;

using CombatTest = SceneJeuTest;

// Fewer than no lives (from an old file, say) end the game too, never a game without end.
TEST_F(CombatTest, NoLifeLeftEndsTheGameAndNothingElseIsTested) {
  TfMain& f = *fenetre;
  // Each value is tried with the energy emptied, which with lives left would start a death; here
  // estFinDeJeu reports the end while estMort stays false and nbVie keeps its value.
  for (const int vies : {0, -1, -60}) {
    SCOPED_TRACE(vies);
    f.nbVie = vies;
    f.afficherEnergie(0);
    EXPECT_TRUE(f.estFinDeJeu());
    EXPECT_FALSE(f.estMort);
    EXPECT_EQ(f.nbVie, vies);
  }
}

TEST_F(CombatTest, EnergyExactlyZeroStartsTheDeathAndClearsOneLife) {
  TfMain& f = *fenetre;
  f.tGameloop->setEnabled(true);
  f.oneLife = true;
  f.direction = TDirection::gauche;
  // The two death strips get different widths, so the width of animationBitmap shows which one was
  // picked for TDirection::gauche.
  f.playerMort.setSize(60, 10);
  f.playerMortGauche.setSize(61, 10);
  // Setting the energy to zero starts the death at once, without a tick: lives drop from the
  // fixture's 3 to 2, oneLife is cleared and both timers stop.
  f.afficherEnergie(0);
  EXPECT_FALSE(f.estFinDeJeu());
  EXPECT_TRUE(f.estMort);
  EXPECT_EQ(f.nbVie, 2);
  EXPECT_FALSE(f.oneLife);
  EXPECT_FALSE(f.tGameloop->enabled());
  EXPECT_FALSE(f.tFPS->enabled());
  EXPECT_EQ(f.oldAnimation, TAnimationJoueur::mort);
  EXPECT_FALSE(f.aniPlayer->loop);
  EXPECT_EQ(f.aniPlayer->animationCount, 6);
  EXPECT_FLOAT_EQ(f.aniPlayer->duration, 1);
  EXPECT_EQ(f.aniPlayer->animationBitmap.width(), 61);  // the left-facing strip
  EXPECT_TRUE(f.aniPlayer->running());
}

TEST_F(CombatTest, AFallNeedsTheBottomBorderAndTheHeroStrictlyBelowTheLevel) {
  TfMain& f = *fenetre;
  f.oneLife = true;
  // The level is 480 high and the hero 49: below means Y > 529.
  placerJoueur(100, 529);
  // First case: the border is on, but the hero sits exactly on the limit, so no life is lost.
  f.bornerEnBas = true;
  EXPECT_FALSE(f.estFinDeJeu());
  EXPECT_EQ(f.nbVie, 3);
  placerJoueur(100, 600);
  // Second case: the hero is far below, but without bornerEnBas a fall is not counted.
  f.bornerEnBas = false;
  EXPECT_FALSE(f.estFinDeJeu());
  EXPECT_EQ(f.nbVie, 3);
}

TEST_F(CombatTest, KillPointsComeFromTheMaximumHitPointsInTheName) {
  struct Cas {
    const char* nom;
    int points;
  };
  // The score is ten per hit point read after the underscore, so "_4" gives 40; a name with no
  // number there, or with no underscore, scores 10.
  const Cas cas[] = {{"ennemi0_4", 40}, {"ennemi1_x", 10}, {"ennemi2", 10}, {"ennemi3_1", 10}};
  for (const Cas& c : cas) {
    TfMain& f = *fenetre;
    f.nbPoints = 0;
    Image* ennemi = ajouterEnnemi(100, 100, 1);
    ennemi->setName(c.nom);
    // Passing true removes the enemy, so after the four kills recEnnemi is empty.
    f.tuerEnnemi(ennemi, true);
    EXPECT_EQ(f.nbPoints, c.points) << c.nom;
  }
  EXPECT_EQ(fenetre->recEnnemi->childCount(), 0u);
}

TEST_F(CombatTest, AKillExplodesOnTheEnemyAndStopsItsAnimations) {
  TfMain& f = *fenetre;
  Image* ennemi = ajouterEnnemi(100, 120, 1);
  ennemi->setSize(40, 30);
  auto* bande = platform::make<platform::BitmapListAnimation>(ennemi);
  bande->loop = true;
  bande->duration = 1;
  bande->start();
  // The enemy's first child is taken as its glow effect and switched on, so the kill can be seen
  // to switch it off.
  ennemi->child(0)->as<platform::InnerGlowEffect>()->enabled = true;
  f.tuerEnnemi(ennemi, false);
  EXPECT_FALSE(bande->running());
  EXPECT_FALSE(ennemi->child(0)->as<platform::InnerGlowEffect>()->enabled);
  // The explosion moves into layNiveau and takes the enemy's rectangle: 100,120, 40 by 30.
  EXPECT_EQ(f.iExplosion->parent(), f.layNiveau);
  EXPECT_FLOAT_EQ(f.iExplosion->x(), 100);
  EXPECT_FLOAT_EQ(f.iExplosion->y(), 120);
  EXPECT_FLOAT_EQ(f.iExplosion->width(), 40);
  EXPECT_FLOAT_EQ(f.iExplosion->height(), 30);
  EXPECT_TRUE(f.iExplosion->visible());
  EXPECT_TRUE(f.aniExplosion->running());
  EXPECT_EQ(f.recEnnemi->childCount(), 1u);  // not destroyed when not asked
}

TEST_F(CombatTest, ABarrelKillClearsTheBarrelFlag) {
  TfMain& f = *fenetre;
  f.BarilExplosionEnCours = true;
  f.tuerEnnemi(ajouterEnnemi(100, 100, -4), true);
  EXPECT_FALSE(f.BarilExplosionEnCours);
}

namespace {

// An enemy moving along X, struck once by the first sword.
struct EnnemiFrappe {
  Image* ennemi;
  platform::FloatAnimation* mouvement;
};

}  // namespace

class FreezeTest : public SceneJeuTest {
 protected:
  // Adds an enemy at X x with 3 of 3 hit points and a ten-second Y move, so the move is still
  // running when struck. It arms the first sword as an attack not yet handled and puts the hero 30
  // units to its left. One collision pass then strikes the enemy and freezes it.
  EnnemiFrappe frapper(float x) {
    TfMain& f = *fenetre;
    Image* ennemi = ajouterEnnemi(x, 150, 3, 3);
    auto* mouvement = platform::make<platform::FloatAnimation>(ennemi);
    mouvement->propertyName = "Position.Y";
    mouvement->startValue = 150;
    mouvement->stopValue = 100;
    mouvement->duration = 10;
    mouvement->start();
    f.aEpee = true;
    f.attaqueEncours = true;
    // Cleared so that testerCollisions takes this attack as new; the second strike on the same
    // enemy clears it again for the same reason.
    f.gestionAttaqueEncours = false;
    placerJoueur(x - 30, 150);
    f.testerCollisions();
    return {ennemi, mouvement};
  }
};

TEST_F(FreezeTest, TheFreezeEndsAfterItsDelayAndTheEnemyMovesOn) {
  TfMain& f = *fenetre;
  const EnnemiFrappe frappe = frapper(130);
  ASSERT_TRUE(frappe.mouvement->pause());
  // The default freeze lasts about one second: the move is still paused at 990 ms and resumed by
  // 1010 ms, with the timer, the bar, the glow and animationAArreter all reset.
  attendre(990);
  EXPECT_TRUE(frappe.mouvement->pause());
  attendre(20);
  EXPECT_FALSE(frappe.mouvement->pause());
  EXPECT_FALSE(f.tEnnemiTouche->enabled());
  EXPECT_FALSE(f.recEnergieEnnemi->visible());
  EXPECT_FALSE(frappe.ennemi->child(0)->as<platform::InnerGlowEffect>()->enabled);
  EXPECT_EQ(f.animationAArreter.get(), nullptr);
}

TEST_F(FreezeTest, ABoughtFreezeLastsLonger) {
  TfMain& f = *fenetre;
  // The stored delay and the timer's interval are both set to 1500 ms, so the enemy is still
  // paused at 1400 ms and free at 1550 ms.
  f.tEnnemiToucheDelais = 1500;
  f.tEnnemiTouche->setInterval(f.tEnnemiToucheDelais);
  const EnnemiFrappe frappe = frapper(130);
  attendre(1400);
  EXPECT_TRUE(frappe.mouvement->pause());
  attendre(150);
  EXPECT_FALSE(frappe.mouvement->pause());
}

// A second non-lethal strike while the freeze runs (on another enemy or the same one) lowers
// the hit points and shows the bar, but neither starts a new freeze nor extends the running one.
TEST_F(FreezeTest, AStrikeDuringTheFreezeStartsNoNewFreezeAndDoesNotExtendIt) {
  TfMain& f = *fenetre;
  const EnnemiFrappe premier = frapper(130);
  attendre(500);
  const EnnemiFrappe second = frapper(500);
  EXPECT_FLOAT_EQ(second.ennemi->tagFloat, 2);
  EXPECT_EQ(f.recEnergieEnnemi->parent(), second.ennemi);
  EXPECT_TRUE(f.recEnergieEnnemi->visible());
  // The marker shows the share of hit points left: 2 of 3 on a bar 40 wide, about 26.67.
  EXPECT_FLOAT_EQ(f.recMarqueurEnergieEnnemi->width(), 2 * 40 / 3.0f);
  EXPECT_FALSE(second.mouvement->pause());
  EXPECT_FALSE(second.ennemi->child(0)->as<platform::InnerGlowEffect>()->enabled);
  EXPECT_EQ(f.objetAArreter.get(), premier.ennemi);
  EXPECT_EQ(f.animationAArreter.get(), premier.mouvement);

  // The same enemy struck again: one hit point left, still frozen by the first strike only.
  f.gestionAttaqueEncours = false;
  placerJoueur(100, 150);
  f.testerCollisions();
  EXPECT_FLOAT_EQ(premier.ennemi->tagFloat, 1);

  // This is 500 + 520 = 1020 ms after the first strike, just past its one-second freeze, although
  // the second strike came 500 ms later.
  attendre(520);  // 1 s after the first strike
  EXPECT_FALSE(premier.mouvement->pause());
  EXPECT_FALSE(f.tEnnemiTouche->enabled());
  EXPECT_FALSE(f.recEnergieEnnemi->visible());
}

TEST_F(FreezeTest, KillingAnotherEnemyCancelsThePendingFreezeEnd) {
  TfMain& f = *fenetre;
  const EnnemiFrappe frappe = frapper(130);
  // Killing an unrelated enemy stops the freeze timer, so even after 2000 ms the first enemy stays
  // paused and glowing.
  f.tuerEnnemi(ajouterEnnemi(500, 150, 1), true);
  attendre(2000);
  EXPECT_TRUE(frappe.mouvement->pause());
  EXPECT_TRUE(frappe.ennemi->child(0)->as<platform::InnerGlowEffect>()->enabled);
}

TEST_F(FreezeTest, TheFreezeEndAfterTheLevelWasEmptiedTouchesNothing) {
  TfMain& f = *fenetre;
  frapper(130);
  // Emptying the level disables the freeze timer and clears both pointers to the struck enemy and
  // its move.
  f.initialiserConteneurs();
  EXPECT_FALSE(f.tEnnemiTouche->enabled());
  EXPECT_EQ(f.objetAArreter.get(), nullptr);
  EXPECT_EQ(f.animationAArreter.get(), nullptr);
  f.tEnnemiToucheTimer(f.tEnnemiTouche);  // fired by hand: no freed enemy is used
  EXPECT_FALSE(f.recEnergieEnnemi->visible());
  // The energy bar is handed back to the form rather than left under an enemy.
  EXPECT_EQ(f.recEnergieEnnemi->parent(), &f);
}

TEST_F(CombatTest, TheBonusParticleGrowsSquareFromTheBonusCentreThenDisappears) {
  TfMain& f = *fenetre;
  // A 16 by 16 bonus at 100,180 has its centre at 108,188; with the hero at 70,150, the next
  // collision pass reaches it.
  Image* bonus = ajouterObjet(f.recBonus, "bonus0", 100, 180, 16, 16);
  bonus->tagString = "1";
  placerJoueur(70, 150);
  f.testerCollisions();
  // At 150 ms the particle is mid-growth: square, narrower than 32 and centred on the bonus. By
  // 350 ms it is hidden and back under the form.
  attendre(150);
  const float largeur = f.iParticuleBonus->width();
  EXPECT_GT(largeur, 0);
  EXPECT_LT(largeur, 32);
  EXPECT_FLOAT_EQ(f.iParticuleBonus->height(), largeur);
  EXPECT_NEAR(f.iParticuleBonus->x() + largeur / 2, 108, 0.01);
  EXPECT_NEAR(f.iParticuleBonus->y() + largeur / 2, 188, 0.01);
  attendre(200);
  EXPECT_FALSE(f.iParticuleBonus->visible());
  EXPECT_EQ(f.iParticuleBonus->parent(), &f);
}

TEST_F(CombatTest, GameOverShowsThePanelAndStopsTheLoop) {
  TfMain& f = *fenetre;
  f.tGameloop->setEnabled(true);
  f.tFPS->setEnabled(true);
  f.finDePartie();
  EXPECT_FALSE(f.layZoneJeu->visible());
  EXPECT_TRUE(f.layGameOver->visible());
  // The panel is the form's last child, so it is drawn over the rest.
  EXPECT_EQ(f.layGameOver->index(), static_cast<int>(f.childCount()) - 1);
  EXPECT_EQ(f.btnBackToMenu->text(), "Back to menu");
  EXPECT_FALSE(f.tGameloop->enabled());
  EXPECT_FALSE(f.tFPS->enabled());
}

TEST_F(CombatTest, TheGameOverButtonLeadsBackToTheMenu) {
  TfMain& f = *fenetre;
  f.finDePartie();
  f.btnBackToMenu->click();
  EXPECT_FALSE(f.layGameOver->visible());
  EXPECT_EQ(f.activeStage, TfMain::TStage::menu);
}
