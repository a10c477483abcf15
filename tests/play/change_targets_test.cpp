// The target texts of specials and the gamepad directions of an ordinary level.
#include <gtest/gtest.h>

#include "play/change_fixture.h"

// Checks how special targets are parsed and how the gamepad directions drive the hero. Level
// targets split on ';' into name, column, line and plane, and a missing or non-numeric field takes
// its default of -1, -1 or 1. Store targets split on ':' into a title and a message, with '|'
// turned into line breaks. The file also checks the plural in the wealth line and the direction
// handler on an entered flat level, paused or not.
TEST(CibleSpecial, LevelTargetsTakeTheirDefaultsFieldByField) {
  struct Cas {
    const char* cible;
    const char* nom;
    int colonne, ligne, plan;
  };
  // A non-numeric field counts as missing: 'x' gives column -1 and 'deux' gives plane 1. The
  // fields after the name are optional, in order.
  const Cas cas[] = {
      {"maison2;13;8;1", "maison2", 13, 8, 1},
      {"village;x;20;2", "village", -1, 20, 2},  // not the own start: X = -TileSize
      {"foretEst", "foretEst", -1, -1, 1},
      {"map", "map", -1, -1, 1},
      {"grotte;4", "grotte", 4, -1, 1},
      {"grotte;4;5;deux", "grotte", 4, 5, 1},
      {"", "", -1, -1, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cible);
    const TfMain::TCibleNiveau lue = TfMain::lireCibleNiveau(c.cible);
    EXPECT_EQ(lue.nom, c.nom);
    EXPECT_EQ(lue.colonne, c.colonne);
    EXPECT_EQ(lue.ligne, c.ligne);
    EXPECT_EQ(lue.plan, c.plan);
  }
}

TEST(CibleSpecial, StoreTargetsGiveTitleAndTextEvenWhenFieldsAreMissing) {
  struct Cas {
    const char* cible;
    const char* titre;
    const char* message;
  };
  // The prefix matches in any case, any ':' field after the message is dropped, and a missing
  // title or message reads as empty.
  const Cas cas[] = {
      {"store:Food:Taste my fresh products !|They are the best in the whole country !", "Food",
       "Taste my fresh products !\nThey are the best in the whole country !"},
      {"STORE:Forge:Swords|and|boots", "Forge", "Swords\nand\nboots"},
      {"store:Food", "Food", ""},
      {"store:", "", ""},
      {"store:A:B:dropped", "A", "B"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cible);
    const TfMain::TCibleMagasin lue = TfMain::lireCibleMagasin(c.cible);
    EXPECT_EQ(lue.titre, c.titre);
    EXPECT_EQ(lue.message, c.message);
  }
}

TEST(CibleSpecial, TheWealthLineSaysDiamondsOnlyFromTwo) {
  // Zero and one both take the singular.
  EXPECT_EQ(TfMain::texteVousAvez(0), "You have 0 diamond.");
  EXPECT_EQ(TfMain::texteVousAvez(1), "You have 1 diamond.");
  EXPECT_EQ(TfMain::texteVousAvez(2), "You have 2 diamonds.");
}

using DirectionNiveauTest = ChangeTest;

TEST_F(DirectionNiveauTest, EachDirectionReleasesThoseTestedBeforeItAndTheCentredPadAll) {
  enregistrer("plat", playfixture::niveauPlat());
  entrer("plat");
  f->gererDirectionJeu("gauche");
  EXPECT_TRUE(f->toucheGauche);
  EXPECT_EQ(f->countLeft, 1);
  f->gererDirectionJeu("droite");  // right does not release a held left
  EXPECT_TRUE(f->toucheDroite);
  EXPECT_TRUE(f->toucheGauche);
  f->gererDirectionJeu("droite");  // held already: counted once
  EXPECT_EQ(f->countRight, 1);
  f->gererDirectionJeu("haut");  // releases right and left
  EXPECT_FALSE(f->toucheDroite);
  EXPECT_FALSE(f->toucheGauche);
  EXPECT_TRUE(f->toucheHaut);
  f->gererDirectionJeu("bas");
  EXPECT_FALSE(f->toucheHaut);
  EXPECT_TRUE(f->toucheBas);
  f->toucheDroite = f->toucheGauche = f->toucheHaut = true;
  // An empty direction, the centred pad, releases all four flags, however they were set.
  f->gererDirectionJeu("");
  EXPECT_FALSE(f->toucheDroite || f->toucheGauche || f->toucheHaut || f->toucheBas);
}

TEST_F(DirectionNiveauTest, WhilePausedTheDirectionsMoveNoHero) {
  enregistrer("plat", playfixture::niveauPlat());
  entrer("plat");
  // With the game paused, a direction sets no key flag.
  f->basculerPause(true);
  f->gererDirectionJeu("droite");
  EXPECT_FALSE(f->toucheDroite);
}
