// The hero's collision test acting on the scene: landing and riding, pick-ups, specials, the
// decor latch, contact damage, sword strikes and the console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collision_fixture.h"

using platform::Image;

using CollisionTest = SceneJeuTest;

TEST_F(CollisionTest, RisingThroughAPlatformDoesNotLandButStandingOnItDoes) {
  TfMain& f = *fenetre;
  Image* plateforme = ajouterPlateforme(100, 200, 64, 16);
  placerJoueur(100, 160);  // feet inside the platform
  // A negative vitesseY means rising. The overlap is ignored, no landing flag is set and the jump
  // goes on.
  f.vitesseY = -5;
  f.sautEnCours = true;
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_FALSE(f.enCollisionAvecPlateforme);
  EXPECT_TRUE(f.sautEnCours);

  // Falling into the same overlap lands the hero: the jump ends, vertical speed is zeroed and Y
  // becomes the platform's top minus the hero's height, so the feet rest on it.
  f.vitesseY = 3;
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecPlateforme);
  EXPECT_TRUE(f.enCollisionAvecPlateforme);
  EXPECT_FALSE(f.sautEnCours);
  EXPECT_FLOAT_EQ(f.vitesseY, 0);
  EXPECT_FLOAT_EQ(f.joueur->y(), plateforme->y() - f.joueur->height());
}

TEST_F(CollisionTest, LandingOnASlopePutsTheFeetOnItsSurface) {
  TfMain& f = *fenetre;
  ajouterPlateforme(100, 200, 64, 64, TPlateformeStyle::monte);
  placerJoueur(73, 180);  // d = 10: the surface is 54 below the top
  f.vitesseY = 1;
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecPlateforme);
  EXPECT_TRUE(f.enMontee);
  // Trace: the box's left edge is 73 + 37 = 110, ten in from the slope's left. The rising slope's
  // surface is 64 - 10 = 54 below its top, so the feet are at 254 and Y = 254 - 49 = 205.
  EXPECT_FLOAT_EQ(f.joueur->y(), 200 + 54 - 49);
}

TEST_F(CollisionTest, AFallingPlatformDropsOutOfTheLevelAfterItsDelay) {
  TfMain& f = *fenetre;
  Image* plateforme = ajouterPlateforme(100, 200, 64, 16, TPlateformeStyle::tombe);
  Image* autre = ajouterPlateforme(300, 200, 64, 16, TPlateformeStyle::tombe);
  placerJoueur(100, 160);
  f.vitesseY = 1;
  ASSERT_EQ(f.testerCollisions(), TCollisionAvec::avecPlateforme);
  EXPECT_TRUE(f.aniPlateforme->running());
  EXPECT_EQ(f.aniPlateforme->parent(), plateforme);
  // The fall's target lies past 480, the bottom of the fixture's 15 rows of 32 px, so the platform
  // leaves the level.
  EXPECT_FLOAT_EQ(f.aniPlateforme->stopValue, 480 + 64 + 49);

  // Only one platform falls at a time.
  placerJoueur(300, 160);
  // aniPlateforme is still bound to the first platform. Stepping on the second does not rebind it,
  // so the second stays at Y 200.
  f.testerCollisions();
  EXPECT_EQ(f.aniPlateforme->parent(), plateforme);
  EXPECT_FLOAT_EQ(autre->y(), 200);

  // At 250 ms the fall's delay has not run out; 2200 ms later the platform has passed the level's
  // bottom.
  attendre(250);
  EXPECT_FLOAT_EQ(plateforme->y(), 200);  // still waiting
  attendre(2200);
  EXPECT_GT(plateforme->y(), 480);
}

TEST_F(CollisionTest, RidingASidewaysPlatformCarriesTheHeroAndScrollsTheLevel) {
  TfMain& f = *fenetre;
  Image* plateforme = ajouterPlateforme(600, 200, 64, 16);
  auto* mouvement = platform::make<platform::FloatAnimation>(plateforme);
  mouvement->propertyName = "Position.X";
  placerJoueur(600, 160);
  f.vitesseY = 1;
  // The level layer is scrolled beforehand so that the carry can be seen shifting it. The first
  // contact only records the platform's X in oldPlateformePosX.
  f.layNiveau->setX(-400);
  f.testerCollisions();
  EXPECT_FLOAT_EQ(f.oldPlateformePosX, 600);

  // The platform moves 10 px right between ticks. The hero is carried by that difference to 610,
  // all three level layers scroll by -10 from -400 to -410, and 610 becomes the new reference.
  plateforme->setX(610);
  placerJoueur(600, 160);
  f.testerCollisions();
  EXPECT_FLOAT_EQ(f.joueur->x(), 610);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -410);
  EXPECT_FLOAT_EQ(f.layNiveau2->x(), -410);
  EXPECT_FLOAT_EQ(f.layDecorDevant->x(), -410);
  EXPECT_FLOAT_EQ(f.oldPlateformePosX, 610);

  // With the camera held at a border, only the hero moves.
  f.bornerAGauche = true;
  // With bornerAGauche set, the hero goes from 610 to 620 but the layer stays at -410.
  plateforme->setX(620);
  placerJoueur(610, 160);
  f.testerCollisions();
  EXPECT_FLOAT_EQ(f.joueur->x(), 620);
  EXPECT_FLOAT_EQ(f.layNiveau->x(), -410);

  // Leaving the platform forgets the reference.
  placerJoueur(900, 160);
  // With no platform under the hero, oldPlateformePosX is reset to 0.
  f.testerCollisions();
  EXPECT_FLOAT_EQ(f.oldPlateformePosX, 0);
}

// A platform moving up and down carries the hero on its top edge, whatever its surface: a
// slope's depth is not used. A decor latch stops the ride.
TEST_F(CollisionTest, RidingAVerticalPlatformKeepsTheHeroOnItsTop) {
  TfMain& f = *fenetre;
  Image* pente = ajouterPlateforme(100, 200, 64, 64, TPlateformeStyle::monte);
  platform::make<platform::FloatAnimation>(pente)->propertyName = "Position.Y";
  placerJoueur(73, 180);  // d = 10: the surface is 54 below the top
  f.vitesseY = 1;
  ASSERT_EQ(f.testerCollisions(), TCollisionAvec::avecPlateforme);
  // The slope's 54 px depth is ignored: the feet sit on the top edge, giving Y = 200 - 49 = 151.
  EXPECT_FLOAT_EQ(f.joueur->y(), 200 - 49);

  // With a latch name in nomDecorTouche, the vertical ride is skipped and the slope surface
  // applies again, giving 205 as in a plain slope landing.
  f.nomDecorTouche = "decor0>";
  placerJoueur(73, 180);
  f.testerCollisions();
  EXPECT_FLOAT_EQ(f.joueur->y(), 200 + 54 - 49);
}

// Once stepped on, a falling platform's fall is its move animation: the hero rides it down.
TEST_F(CollisionTest, TheHeroRidesAFallingPlatformDown) {
  TfMain& f = *fenetre;
  Image* plateforme = ajouterPlateforme(100, 200, 64, 16, TPlateformeStyle::tombe);
  placerJoueur(100, 160);
  f.vitesseY = 1;
  ASSERT_EQ(f.testerCollisions(), TCollisionAvec::avecPlateforme);
  // The move animation is the platform's first child, so the ride treats the fall like any
  // vertical move.
  ASSERT_EQ(plateforme->child(0), f.aniPlateforme);
  float precedente = plateforme->y();
  attendre(500);  // past the fall's 0.3 s delay
  for (int pas = 0; pas < 4; ++pas) {
    attendre(300);
    ASSERT_GT(plateforme->y(), precedente) << pas;
    precedente = plateforme->y();
    placerJoueur(100, plateforme->y() - 45);  // feet 4 px into it after this tick's fall
    f.vitesseY = 4;
    EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecPlateforme) << pas;
    // On each of the four ticks the platform has gone lower, and the hero lands with his feet on
    // its current top.
    EXPECT_FLOAT_EQ(f.joueur->y(), plateforme->y() - 49) << pas;
  }
}

TEST_F(CollisionTest, EachBonusKindChangesItsCounterAndDisappears) {
  struct Cas {
    const char* quoi;
    const char* genre;
    int points;
    float energieAvant;
    float energieApres, largeurMarqueur;
    int vies, diamants;
  };
  // The energy frame is 79 wide (maximum 75 + 4).
  const Cas cas[] = {
      {"diamond", "1", 1, 50, 50, 50, 3, 1},
      {"food", "2", 1, 40, 65, 65, 3, 0},
      {"food overshooting is capped at the bar", "2", 2, 60, 75, 75, 3, 0},
      {"food at full energy does nothing", "2", 1, 75, 75, 75, 3, 0},
      {"life", "3", 1, 50, 50, 50, 4, 0},
  };
  // The cases share one fixture, so each resets lives, diamonds and energy first. The bonus's
  // tagString picks the kind and its tag gives the points. Food adds 25 per point up to 75: 40 +
  // 25 = 65, while 60 + 2 × 25 = 110 is cut to 75. The marker width follows the energy.
  for (const Cas& c : cas) {
    TfMain& f = *fenetre;
    f.nbVie = 3;
    f.nbBonus = 0;
    f.afficherEnergie(c.energieAvant);
    Image* bonus = ajouterObjet(f.recBonus, "bonus0", 100, 180, 16, 16);
    bonus->tagString = c.genre;
    bonus->tag = c.points;
    // The hero box, 107..132 by 151..200, overlaps the bonus at 100..116 by 180..196.
    placerJoueur(70, 150);
    EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecBonus) << c.quoi;
    EXPECT_FLOAT_EQ(f.nbEnergie, c.energieApres) << c.quoi;
    EXPECT_FLOAT_EQ(f.recMarqueurEnergie->width(), c.largeurMarqueur) << c.quoi;
    EXPECT_EQ(f.nbVie, c.vies) << c.quoi;
    EXPECT_EQ(f.nbBonus, c.diamants) << c.quoi;
    // The taken bonus is removed from recBonus and its particle is shown.
    EXPECT_EQ(f.recBonus->childCount(), 0u) << c.quoi;
    EXPECT_TRUE(f.iParticuleBonus->visible()) << c.quoi;
  }
}

TEST_F(CollisionTest, TwoBonusesTouchedTogetherAreTakenOnePerTick) {
  TfMain& f = *fenetre;
  Image* premier = ajouterObjet(f.recBonus, "bonus0", 100, 180, 16, 16);
  premier->tagString = "1";
  Image* second = ajouterObjet(f.recBonus, "bonus1", 104, 180, 16, 16);
  second->tagString = "1";
  placerJoueur(70, 150);
  // Only the first bonus in child order is taken on this tick. The second still overlaps and waits
  // for the next call.
  f.testerCollisions();
  EXPECT_EQ(f.nbBonus, 1);
  ASSERT_EQ(f.recBonus->childCount(), 1u);
  EXPECT_EQ(f.recBonus->child(0), second);
  f.testerCollisions();
  EXPECT_EQ(f.nbBonus, 2);
}

TEST_F(CollisionTest, ASpecialWithAMessageShowsItsInfoBoxAboveTheHeroUntilHeLeaves) {
  TfMain& f = *fenetre;
  Image* panneau = ajouterObjet(f.recSpeciaux, "special0", 100, 180, 16, 16);
  panneau->hint = "Jump with Space";
  panneau->tagString = "niveau2:-1:-1:1";
  panneau->tag = 7;
  placerJoueur(70, 150);
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecSpecial);
  EXPECT_TRUE(f.recInfoSpecial->visible());
  EXPECT_EQ(f.recInfoSpecial->parent(), f.layNiveau);
  // The box moves into the level layer at the hero's X and 66 px above his Y (150 - 10 - 56 = 84).
  // It takes the special's hint as its text and copies its tagString and tag.
  EXPECT_FLOAT_EQ(f.recInfoSpecial->x(), 70);
  EXPECT_FLOAT_EQ(f.recInfoSpecial->y(), 150 - 10 - 56);
  EXPECT_EQ(f.lblInfoSpecial->text(), "Jump with Space");
  EXPECT_EQ(f.recInfoSpecial->tagString, "niveau2:-1:-1:1");
  EXPECT_EQ(f.recInfoSpecial->tag, 7);

  // Too near the top: the box goes below the hero's Y instead.
  panneau->setY(20);
  placerJoueur(70, 10);
  f.testerCollisions();
  // At hero Y 10 the box would sit at 10 - 66 = -56, so it is placed at 20 instead, 10 below the
  // hero's Y.
  EXPECT_FLOAT_EQ(f.recInfoSpecial->y(), 20);

  placerJoueur(400, 10);
  f.testerCollisions();
  EXPECT_FALSE(f.recInfoSpecial->visible());
  // Once no special is touched, the box is hidden and handed back to layZoneJeu.
  EXPECT_EQ(f.recInfoSpecial->parent(), f.layZoneJeu);
}

TEST_F(CollisionTest, TheLevelEndAsksForTheConsoleWhileTheLevelNeedsIt) {
  TfMain& f = *fenetre;
  Image* fin = ajouterObjet(f.recSpeciaux, "special0", 100, 180, 16, 16);
  fin->hint = "To the next level";
  // A tagFloat of 1 marks the level end. While needConsole holds and the console is not caught,
  // the box shows a fixed reminder instead of the hint.
  fin->tagFloat = 1;
  f.needConsole = true;
  placerJoueur(70, 150);
  f.testerCollisions();
  EXPECT_EQ(f.lblInfoSpecial->text(), "You need to get the console...");
  f.consoleAttrapee = true;
  f.testerCollisions();
  EXPECT_EQ(f.lblInfoSpecial->text(), "To the next level");
}

TEST_F(CollisionTest, AMaskSpecialFadesWhileTouchedAndReturnsWhenLeft) {
  TfMain& f = *fenetre;
  Image* masque = ajouterObjet(f.recSpeciaux, "special0", 100, 180, 16, 16);
  // A tagFloat of 3 marks a mask. It fades to opacity 0 within 500 ms of being touched and returns
  // to 1 as soon as the hero leaves it.
  masque->tagFloat = 3;
  placerJoueur(70, 150);
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecSpecial);
  attendre(500);
  EXPECT_FLOAT_EQ(masque->opacity(), 0);
  placerJoueur(400, 150);
  f.testerCollisions();
  EXPECT_FLOAT_EQ(masque->opacity(), 1);
}

TEST_F(CollisionTest, TheMusicSpecialSwitchesToTheBossThemeOnce) {
  TfMain& f = *fenetre;
  Image* musique = ajouterObjet(f.recSpeciaux, "special0", 100, 180, 16, 16);
  // A tagFloat of 2 switches the music. With sounds and music on, the first touch sets
  // musiqueChangee and only the boss theme plays.
  musique->tagFloat = 2;
  brancherSon(f.MediaMusique, "niveau");
  brancherSon(f.MediaMusiqueBoss, "boss");
  f.musiques = true;
  f.MediaMusique->play();
  placerJoueur(70, 150);
  EXPECT_FALSE(f.musiqueChangee);
  f.testerCollisions();
  EXPECT_TRUE(f.musiqueChangee);
  EXPECT_EQ(host.simAudio().playing(), std::vector<std::string>{"boss"});

  // Touched again (the level music back on meanwhile): the music is left alone.
  attendre(500);
  f.MediaMusique->play();
  f.testerCollisions();
  // musiqueChangee stops the boss theme from being started again. The played list has no second
  // boss entry, the restarted level music keeps playing, and the boss track has run on to 0.5 s.
  EXPECT_EQ(host.simAudio().played(), (std::vector<std::string>{"niveau", "boss", "niveau"}));
  EXPECT_EQ(f.MediaMusique->state(), platform::MediaState::Playing);
  EXPECT_NEAR(f.MediaMusiqueBoss->currentTime(), 0.5, 1e-6);
}

// A block 32 x 64 at (200, 150); the hero box spans P.X + 37 to P.X + 62.
TEST_F(CollisionTest, TheDecorLatchBlocksOneSideAndAlwaysLetsTheHeroWalkAway) {
  TfMain& f = *fenetre;
  ajouterObjet(f.recDecorBloquant, "decor3", 200, 150, 32, 64);
  f.direction = TDirection::droite;
  placerJoueur(140, 150);  // box right edge at 202
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecDecor);
  // Walking right into the block sets the latch to the decor's name, with '>' marking the blocked
  // side.
  EXPECT_EQ(f.nomDecorTouche, "decor3>");

  // Turning round against it: no block, the latch stays.
  f.direction = TDirection::gauche;
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_EQ(f.nomDecorTouche, "decor3>");

  // Away from it the latch clears.
  placerJoueur(100, 150);
  f.testerCollisions();
  // At X 100 the box ends at 162, clear of the decor's left edge at 200.
  EXPECT_EQ(f.nomDecorTouche, "");

  // A plane switch ignores the decor.
  placerJoueur(140, 150);
  f.direction = TDirection::droite;
  f.basculePlanEnCours = true;
  // With basculePlanEnCours set, the decor is not tested and the latch stays empty.
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_EQ(f.nomDecorTouche, "");
}

// Facing left the block holds while the hero's X is at most the decor's right edge (its bounds,
// not its hit box): here the box "40:0:32:64" spans 240 to 272 and the bounds end at 232.
TEST_F(CollisionTest, TheDecorLatchOnTheLeftSideEndsAtTheDecorsRightEdge) {
  TfMain& f = *fenetre;
  ajouterObjet(f.recDecorBloquant, "decor3", 200, 150, 32, 64, "40:0:32:64");
  f.direction = TDirection::gauche;
  placerJoueur(233, 150);  // touching, but right of the edge
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_EQ(f.nomDecorTouche, "");

  placerJoueur(232, 150);
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecDecor);
  // From X 232 the block holds, and the latch takes the '<' side marker.
  EXPECT_EQ(f.nomDecorTouche, "decor3<");

  // Turning round against it: the hero walks away, the latch stays.
  f.direction = TDirection::droite;
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_EQ(f.nomDecorTouche, "decor3<");
}

TEST_F(CollisionTest, CrouchingLowersTheTopOfTheDecorAndEnemyBoxOnly) {
  TfMain& f = *fenetre;
  // Objects whose boxes end 10 px below the hero's Y: above the crouching line (17).
  ajouterObjet(f.recDecorBloquant, "decor0", 100, 100, 32, 60);
  ajouterEnnemi(100, 130, 1);
  Image* bonus = ajouterObjet(f.recBonus, "bonus0", 100, 100, 16, 60);
  bonus->tagString = "1";
  placerJoueur(70, 150);
  f.toucheBas = true;
  // With toucheBas held, the hero's top for decor and enemies moves below their bottoms at 160, so
  // neither is hit. The bonus, which also ends at 160, is still taken, and energy stays 75.
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecBonus);
  EXPECT_EQ(f.nbBonus, 1);
  EXPECT_FLOAT_EQ(f.nbEnergie, 75);
  f.toucheBas = false;
  // Standing again, the enemy's 130..162 box reaches the hero and the result is avecEnnemi.
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecEnnemi);
}

TEST_F(CollisionTest, ContactCostsEnergyOnceThenInvincibilityForTwoSeconds) {
  struct Cas {
    const char* quoi;
    float h;
    float perte;
    bool contact;
  };
  const Cas cas[] = {
      {"enemy", 2, 25, true},
      {"spikes", -2, 25, true},
      {"rising water does not hold the hero", -3, 25, false},
      {"barrel", -4, 50, true},
  };
  // The h column is the enemy's tagFloat code. Every code costs 25 except the barrel's 50, and
  // rising water alone leaves enCollisionAvecEnnemi false. Invincibility and the contact flag are
  // cleared for each case, so each one starts unhurt.
  for (const Cas& c : cas) {
    TfMain& f = *fenetre;
    f.recEnnemi->deleteChildren();
    f.invincible = false;
    f.enCollisionAvecEnnemi = false;
    f.afficherEnergie(75);
    ajouterEnnemi(100, 150, c.h, 2);
    placerJoueur(70, 150);
    EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecEnnemi) << c.quoi;
    EXPECT_FLOAT_EQ(f.nbEnergie, 75 - c.perte) << c.quoi;
    EXPECT_FLOAT_EQ(f.recMarqueurEnergie->width(), 75 - c.perte) << c.quoi;
    EXPECT_EQ(f.enCollisionAvecEnnemi, c.contact) << c.quoi;
    EXPECT_TRUE(f.invincible) << c.quoi;
    // The hit also turns on effetTouche and sets the hero's animation to touche.
    EXPECT_TRUE(f.effetTouche->enabled) << c.quoi;
    EXPECT_EQ(f.oldAnimation, TAnimationJoueur::touche) << c.quoi;
    // Still touching while invincible: no cost, and the contact flag drops.
    f.testerCollisions();
    EXPECT_FLOAT_EQ(f.nbEnergie, 75 - c.perte) << c.quoi;
    // On the second protected tick, the contact flag is false.
    f.testerCollisions();
    EXPECT_FALSE(f.enCollisionAvecEnnemi) << c.quoi;
  }
  // Two seconds later, the host's timers have switched off the invincibility and its effect.
  attendre(2000);
  EXPECT_FALSE(fenetre->invincible);
  EXPECT_FALSE(fenetre->effetTouche->enabled);
}

TEST_F(CollisionTest, ABlockingEnemyStopsTheHeroWalkingIntoIt) {
  TfMain& f = *fenetre;
  Image* ennemi = ajouterEnnemi(100, 150, 1);
  // A tag of 1 makes the enemy block, and invincibility avoids the energy cost so that only the
  // speed is tested. Facing the enemy, vitesseX is zeroed whatever its sign; facing away, it is
  // kept.
  ennemi->tag = 1;
  f.invincible = true;
  f.direction = TDirection::droite;
  f.vitesseX = -3.5f;
  placerJoueur(70, 150);
  f.testerCollisions();
  EXPECT_FLOAT_EQ(f.vitesseX, 0);
  f.direction = TDirection::gauche;
  f.vitesseX = -3.5f;  // walking away
  f.testerCollisions();
  EXPECT_FLOAT_EQ(f.vitesseX, -3.5f);
}

// Attacking to the left with 25: the enemy box spans P.X + 37 - 30 to P.X + 62 - 5.
TEST_F(CollisionTest, TheSwordReachesFurtherOnTheFacingSide) {
  struct Cas {
    const char* quoi;
    TDirection sens;
    float xEnnemi;  // a 32-wide enemy
    bool atteint;
  };
  // Hero at X 100: box 137..162; right attack 137..187; left attack 107..157.
  const Cas cas[] = {
      {"right, just inside the reach", TDirection::droite, 186, true},
      {"right, just out of reach", TDirection::droite, 187, false},
      {"left, just inside the reach", TDirection::gauche, 107 - 31, true},
      {"left, just out of reach", TDirection::gauche, 107 - 32, false},
      {"left, the box's right end moved in", TDirection::gauche, 157, false},
  };
  for (const Cas& c : cas) {
    TfMain& f = *fenetre;
    f.recEnnemi->deleteChildren();
    f.aEpee = true;
    f.attaqueEncours = true;
    f.gestionAttaqueEncours = false;
    f.direction = c.sens;
    // Trace: at 186 the enemy spans 186..218 and reaches into 137..187, while at 187 it only meets
    // the end. On the left, 76..108 overlaps 107..157, but 75..107 and 157..189 only meet an edge.
    ajouterEnnemi(c.xEnnemi, 150, 3, 3);
    placerJoueur(100, 150);
    f.testerCollisions();
    // gestionAttaqueEncours becomes true only when a strike lands.
    EXPECT_EQ(f.gestionAttaqueEncours, c.atteint) << c.quoi;
  }
}

TEST_F(CollisionTest, SwordStrikesNeededFollowTheSwordsPower) {
  struct Cas {
    const char* quoi;
    bool epee2, epee3;
    int coups;
  };
  const Cas cas[] = {
      {"first sword: three strikes for 3 hit points", false, false, 3},
      {"second sword: two strikes", true, false, 2},
      {"gold sword: one strike", true, true, 1},
  };
  // The strikes are counted as new attacks until recEnnemi empties, against 3 hit points. The
  // first sword needs three strikes, the second two and the gold sword one. Each kill gives 30
  // points, and touching the enemy while attacking costs no energy.
  for (const Cas& c : cas) {
    TfMain& f = *fenetre;
    f.recEnnemi->deleteChildren();
    f.tEnnemiTouche->setEnabled(false);
    f.aEpee = true;
    f.aEpee2 = c.epee2;
    f.aEpee3 = c.epee3;
    f.nbPoints = 0;
    ajouterEnnemi(130, 150, 3, 3);
    placerJoueur(100, 150);
    f.attaqueEncours = true;
    int coups = 0;
    // The cap of 5 ends the loop if the enemy never dies.
    while (f.recEnnemi->childCount() > 0 && coups < 5) {
      f.gestionAttaqueEncours = false;  // a new attack
      f.testerCollisions();
      f.testerCollisions();  // the same attack strikes once
      ++coups;
    }
    EXPECT_EQ(coups, c.coups) << c.quoi;
    EXPECT_EQ(f.nbPoints, 30) << c.quoi;
    EXPECT_FLOAT_EQ(f.nbEnergie, 75) << c.quoi << ": the sword's contact costs nothing";
  }
}

TEST_F(CollisionTest, ANonLethalStrikeShowsTheEnemyBarAndFreezesIt) {
  TfMain& f = *fenetre;
  Image* ennemi = ajouterEnnemi(130, 150, 3, 3);
  auto* mouvement = platform::make<platform::FloatAnimation>(ennemi);
  mouvement->propertyName = "Position.X";
  mouvement->startValue = 130;
  mouvement->stopValue = 200;
  mouvement->duration = 4;
  mouvement->start();
  f.aEpee = true;
  f.attaqueEncours = true;
  placerJoueur(100, 150);
  f.testerCollisions();
  // The enemy's 3 hit points drop to 2 in tagFloat.
  EXPECT_FLOAT_EQ(ennemi->tagFloat, 2);
  EXPECT_EQ(f.recEnergieEnnemi->parent(), ennemi);
  EXPECT_TRUE(f.recEnergieEnnemi->visible());
  // The 40-wide bar is centred over the 32-wide enemy at X (32 - 40) / 2 = -4, 15 px above it, and
  // its marker is 2/3 of 40.
  EXPECT_FLOAT_EQ(f.recEnergieEnnemi->x(), (32 - 40) * 0.5f);
  EXPECT_FLOAT_EQ(f.recEnergieEnnemi->y(), -15);
  EXPECT_FLOAT_EQ(f.recMarqueurEnergieEnnemi->width(), 2 * 40 / 3.0f);
  // The enemy's move animation is paused, its glow is turned on and tEnnemiTouche is started. The
  // animation and the enemy are kept in animationAArreter and objetAArreter.
  EXPECT_TRUE(mouvement->pause());
  EXPECT_TRUE(ennemi->child(0)->as<platform::InnerGlowEffect>()->enabled);
  EXPECT_TRUE(f.tEnnemiTouche->enabled());
  EXPECT_EQ(f.animationAArreter.get(), mouvement);
  EXPECT_EQ(f.objetAArreter.get(), ennemi);
}

TEST_F(CollisionTest, TheConsoleTakesNoSwordButIsPickedUpByWalkingIntoIt) {
  TfMain& f = *fenetre;
  ajouterEnnemi(130, 150, -1);
  f.nomNiveau = "Foret1";
  f.aEpee = true;
  f.attaqueEncours = true;
  placerJoueur(100, 150);
  // A tagFloat of -1 is the console. The strike is marked spent, but it takes no hit point and
  // gives no points.
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_TRUE(f.gestionAttaqueEncours);  // the strike is spent
  EXPECT_EQ(f.recEnnemi->childCount(), 1u);
  EXPECT_EQ(f.nbPoints, 0);

  f.attaqueEncours = false;
  // Touching the console without attacking removes it and sets consoleAttrapee. In level Foret1
  // only aNes is set, no energy is lost, and the result stays pasDeCollision.
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::pasDeCollision);
  EXPECT_EQ(f.recEnnemi->childCount(), 0u);
  EXPECT_TRUE(f.consoleAttrapee);
  EXPECT_TRUE(f.aNes);
  EXPECT_FALSE(f.aMS || f.aPC || f.aMD);
  EXPECT_FLOAT_EQ(f.nbEnergie, 75);
}

TEST_F(CollisionTest, HazardsHurtEvenDuringAnAttack) {
  TfMain& f = *fenetre;
  ajouterEnnemi(130, 150, -2);
  f.aEpee = true;
  f.attaqueEncours = true;
  placerJoueur(100, 150);
  // Spikes (-2) ignore the attack and cost 25, taking energy from 75 to 50.
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecEnnemi);
  EXPECT_FLOAT_EQ(f.nbEnergie, 50);
}

TEST_F(CollisionTest, ContactDamageOutranksEveryOtherResult) {
  TfMain& f = *fenetre;
  ajouterPlateforme(60, 199, 200, 16);
  Image* bonus = ajouterObjet(f.recBonus, "bonus0", 100, 160, 16, 16);
  bonus->tagString = "1";
  ajouterObjet(f.recSpeciaux, "special0", 100, 160, 16, 16)->hint = "Hello";
  ajouterEnnemi(110, 160, 1);
  placerJoueur(70, 151);
  f.vitesseY = 1;
  // Trace: the feet at 151 + 49 = 200 lie one below the platform's top at 199, so the hero lands.
  // The bonus is taken and the special's box is shown in the same call, yet the enemy decides the
  // result.
  EXPECT_EQ(f.testerCollisions(), TCollisionAvec::avecEnnemi);
  EXPECT_TRUE(f.enCollisionAvecPlateforme);
  EXPECT_EQ(f.nbBonus, 1);
  EXPECT_TRUE(f.recInfoSpecial->visible());
}
