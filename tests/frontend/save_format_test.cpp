// The save file as a unit of values: the scrambler, the unlock rules, the 47 lines written and
// read back, the damaged files read all or nothing, the player's name as a file name and the
// load panel's information.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frontend/HomeFolder.h"
#include "frontend/SaveFormat.h"
#include "platform/core/DateTime.h"
#include "platform/core/Locale.h"
#include "platform/core/Rtl.h"

namespace {

using sauvegarde::TProgression;
using sauvegarde::TSauvegardeEndommagee;
using sauvegarde::TVisite;

// The two scrambling parameters go to every brouiller and debrouiller call below, and decalage
// derives from them the offset added to each written unit.
constexpr auto P1 = sauvegarde::kParametreBrouillage1;
constexpr auto P2 = sauvegarde::kParametreBrouillage2;

// The scrambled text with each run of noise replaced by one "|": what the noise leaves alone.
std::string sansBruit(const std::string& brouille) {
  // Digits are kept one by one and any run of non-digits shrinks to a single "|", so "12xy34z"
  // becomes "12|34|". The empty check makes a leading run of noise give a leading "|".
  std::string s;
  for (const char c : brouille) {
    if (c >= '0' && c <= '9') {
      s += c;
    } else if (s.empty() || s.back() != '|') {
      s += '|';
    }
  }
  return s;
}

TProgression progressionComplete() {
  TProgression p;
  p.playerName = "ÉLODIE";
  p.difficulte = TDifficulte::difficile;
  p.maxEnergie = 150;
  p.aEpee = p.aEpee2 = true;
  p.aSuperBottes = true;
  p.nbVie = 7;
  p.accesJungle = p.accesVillage = p.accesDesert = true;
  p.puissanceEpee = 2;
  p.nbBonus = 412;
  p.aNes = p.aPC = p.aSNES = p.aNeo = true;
  p.aMSBonus = p.aSuperBonus = true;
  p.endurance = 0.8f;
  p.nbPoints = 98765;
  p.tEnnemiToucheDelais = 2500;
  return p;
}

std::vector<std::string> lignesDe(const TProgression& p, const TVisite& v = {}) {
  return sauvegarde::ecrireLignes({}, p, v, "20261216", "Linux (Version 6.1.0)");
}

class SaveFormat : public ::testing::Test {
 protected:
  // Pins the separators that the expected texts use: "." in decimals, "/" in dates and ":" in
  // times. The results then do not depend on the host's locale.
  platform::ScopedLocale point{{'.', '/', ':'}};
};

TEST_F(SaveFormat, ScramblerRoundTripsAnyTextIntoOneLineOfDigitsAndNoise) {
  // The inputs are empty, plain ASCII, accented text with a line feed, a four-byte UTF-8 character
  // and an embedded NUL. The NUL case needs the length constructor, because the literal alone
  // would stop at the NUL.
  const std::string textes[] = {"", "BOB", "name=ÉLODIE ÇA\n", "A\xF0\x9F\x98\x80Z\n",
                                std::string("x\0y", 3)};
  for (const std::string& texte : textes) {
    for (const bool inverse : {true, false}) {
      const std::string a = sauvegarde::brouiller(texte, P1, P2, inverse);
      // Two scrambles of the same text may differ only in their random noise, so both are made and
      // compared without it.
      const std::string b = sauvegarde::brouiller(texte, P1, P2, inverse);
      EXPECT_EQ(sauvegarde::debrouiller(a, P1, P2, inverse), texte);
      EXPECT_EQ(sansBruit(a), sansBruit(b)) << "two scrambles differ only in their noise";
      for (const char c : a) {
        EXPECT_TRUE((c >= '0' && c <= '9') ||
                    sauvegarde::kAlphabetBruit.find(c) != std::string::npos)
            << "no line break, nothing but digits and the four noise characters";
      }
    }
  }
  // The noise runs are one to three characters long and vary between scrambles.
  std::set<std::string> bruits;
  // Two hundred characters yield enough noise runs to see both their lengths and their variety.
  const std::string long_ = sauvegarde::brouiller(std::string(200, 'a'), P1, P2, true);
  std::string run;
  // The extra "0" closes the last run, so the trailing noise is measured too.
  for (const char c : long_ + "0") {
    if (c >= '0' && c <= '9') {
      if (!run.empty()) bruits.insert(run);
      EXPECT_LE(run.size(), 3u);
      run.clear();
    } else {
      run += c;
    }
  }
  // More than ten distinct runs over one scramble show that the noise is drawn, not fixed.
  EXPECT_GT(bruits.size(), 10u);
}

TEST_F(SaveFormat, ScramblerWritesEachReversedUnitPlusTheOffset) {
  // With inverse set, the units are written last first: "ab\n" gives 10+d, then 98+d, then 97+d,
  // each followed by noise.
  const int d = sauvegarde::decalage(P1, P2);
  EXPECT_EQ(
      sansBruit(sauvegarde::brouiller("ab\n", P1, P2, true)),
      std::to_string(10 + d) + "|" + std::to_string(98 + d) + "|" + std::to_string(97 + d) + "|");
  // A run left open at the end is dropped: the final line feed closes the last one.
  EXPECT_EQ(
      sauvegarde::debrouiller(std::to_string(98 + d) + "#" + std::to_string(97 + d), P1, P2, false),
      "b");
}

TEST_F(SaveFormat, GarbageDigitsAreReportedDamagedWithoutFailingOtherwise) {
  const int d = sauvegarde::decalage(P1, P2);
  // Each input must throw TSauvegardeEndommagee: a number too large for an int, one whose unit
  // falls below zero once the offset is removed, and one above 0xFFFF after it.
  const std::string garbage[] = {"999999999999999999999#", std::to_string(d - 1) + "#",
                                 std::to_string(0x10000 + d) + "#"};
  for (const std::string& texte : garbage) {
    EXPECT_THROW(sauvegarde::debrouiller(texte, P1, P2, true), TSauvegardeEndommagee) << texte;
  }
}

TEST_F(SaveFormat, AllFieldsWrittenAreReadBackEqual) {
  const TProgression p = progressionComplete();
  const auto lignes = lignesDe(p);
  // Exactly kNombreLignes (47) lines, each at a fixed position, which the index checks below rely
  // on.
  ASSERT_EQ(lignes.size(), sauvegarde::kNombreLignes);
  EXPECT_EQ(sauvegarde::lireLignes(lignes, TProgression{}, false), p);
  EXPECT_EQ(lignes[0], "name=ÉLODIE");
  EXPECT_EQ(lignes[1], "date=20261216");
  EXPECT_EQ(lignes[2], "OS=Linux (Version 6.1.0)");
  EXPECT_EQ(lignes[3], "difficulty=2");
  EXPECT_EQ(lignes[4], "nbMaxEnergy=150");
  EXPECT_EQ(lignes[5], "sword=2");
  EXPECT_EQ(lignes[29], "nbBonus=412");
  EXPECT_EQ(lignes[42], "superbonus=1");
  EXPECT_EQ(lignes[43], "150");
  EXPECT_EQ(lignes[44], "0.800000011920929");
  EXPECT_EQ(lignes[46], "2500");
}

TEST_F(SaveFormat, NameCannotShiftTheLinesBelowIt) {
  TProgression p = progressionComplete();
  p.playerName = "EVE\nnbBonus=999\r\t";
  const auto lignes = lignesDe(p);
  EXPECT_EQ(lignes[0], "name=EVEnbBonus=999");
  std::string texte;
  for (const auto& l : lignes) texte += l + "\n";
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 47);
  EXPECT_EQ(sauvegarde::lireLignes(lignes, TProgression{}, false).nbBonus, 412);
}

TEST_F(SaveFormat, SwordLineKeepsTheBestSwordAndLoadsTheOnesBelowIt) {
  struct Cas {
    bool bronze, argent, or_;
    const char* ligne;
    bool luBronze, luArgent, luOr;
  };
  // Only the best sword owned is written. Reading "sword=N" grants every sword up to N, so silver
  // alone writes "sword=2" and reads back bronze as well.
  const Cas cas[] = {{false, false, false, "sword=0", false, false, false},
                     {false, true, false, "sword=2", true, true, false},
                     {false, false, true, "sword=3", true, true, true},
                     {true, false, false, "sword=1", true, false, false}};
  for (const Cas& c : cas) {
    TProgression p = progressionComplete();
    // The comma operator sets the three swords in one statement.
    p.aEpee = c.bronze, p.aEpee2 = c.argent, p.aEpee3 = c.or_;
    const auto lignes = lignesDe(p);
    EXPECT_EQ(lignes[5], c.ligne);
    const TProgression lu = sauvegarde::lireLignes(lignes, TProgression{}, false);
    EXPECT_EQ(lu.aEpee, c.luBronze) << c.ligne;
    EXPECT_EQ(lu.aEpee2, c.luArgent) << c.ligne;
    EXPECT_EQ(lu.aEpee3, c.luOr) << c.ligne;
  }
}

TEST_F(SaveFormat, WorldLinesOfTheVisitedWorldAndTheOthersKept) {
  // TDateTime counts days, so 1 + 3723/86400 is one day plus 1 h 2 min 3 s. The day is dropped and
  // 01:02:03 is written. The third field true gives "OneLife=-1".
  TVisite foret{"foret", platform::TDateTime(1.0 + 3723.0 / 86400.0), true, false};
  const auto premiere = lignesDe(progressionComplete(), foret);
  EXPECT_EQ(premiere[14], "forettemps=01:02:03") << "hours wrap at 24";
  EXPECT_EQ(premiere[15], "foretOneLife=-1");
  // Only the forest was visited, so the next world's line stays empty.
  EXPECT_EQ(premiere[16], "");

  TVisite village{"village", 0.5, false, false};
  const auto seconde =
      sauvegarde::ecrireLignes(premiere, progressionComplete(), village, "20261217", "x");
  EXPECT_EQ(seconde[14], "forettemps=01:02:03");
  EXPECT_EQ(seconde[15], "foretOneLife=-1");
  EXPECT_EQ(seconde[16], "villagetemps=12:00:00");
  EXPECT_EQ(seconde[17], "villageOneLife=0");
  TVisite chateau{"Castle", 0, true, false};
  EXPECT_EQ(lignesDe(progressionComplete(), chateau)[27], "CastleOneLife=-1");
  TVisite inconnu{"castle", 0, true, true};
  const auto rien = lignesDe(progressionComplete(), inconnu);
  for (std::size_t i = 14; i < 28; ++i) EXPECT_EQ(rien[i], "") << "world words are exact";
}

TEST_F(SaveFormat, UnlockRulesOfBothEditions) {
  struct Cas {
    const char* monde;
    bool demo;
    const char* ouverts;  // J V G D M
  };
  // Columns follow the order J V G D M of the struct. In the demo edition the village opens only
  // the jungle and the jungle opens nothing, while the forest opens jungle and village in both
  // editions.
  const Cas cas[] = {
      {"foret", false, "JV..."},  {"foret", true, "JV..."},   {"village", false, "J.G.."},
      {"village", true, "J...."}, {"jungle", false, "....M"}, {"jungle", true, "....."},
      {"grotte", true, "...D."},  {"hills", false, "....M"},  {"montagne", false, "...D."},
      {"Castle", false, "....."},
  };
  for (const Cas& c : cas) {
    TProgression p;
    // The fourth TVisite field is set here and cleared for the no-console case below; it alone
    // decides whether the visit opens anything.
    sauvegarde::appliquerOuvertures(p, TVisite{c.monde, 0, false, true}, c.demo);
    std::string ouverts = ".....";
    if (p.accesJungle) ouverts[0] = 'J';
    if (p.accesVillage) ouverts[1] = 'V';
    if (p.accesGrotte) ouverts[2] = 'G';
    if (p.accesDesert) ouverts[3] = 'D';
    if (p.accesMontagnes) ouverts[4] = 'M';
    EXPECT_EQ(ouverts, c.ouverts) << c.monde << (c.demo ? " demo" : "");
    TProgression sansConsole;
    sauvegarde::appliquerOuvertures(sansConsole, TVisite{c.monde, 0, false, false}, c.demo);
    EXPECT_EQ(sansConsole, TProgression{}) << "no console, nothing opens";
  }
  const auto lignes = lignesDe([] {
    TProgression p;
    sauvegarde::appliquerOuvertures(p, TVisite{"foret", 0, false, true}, true);
    return p;
  }());
  EXPECT_EQ(lignes[8], "jungle=1");
  EXPECT_EQ(lignes[9], "village=1");
}

TEST_F(SaveFormat, CastleOpensWithTheFiveOthersAndClosesWithoutThem) {
  TProgression p;
  p.accesJungle = p.accesVillage = p.accesGrotte = p.accesDesert = true;
  sauvegarde::appliquerOuvertures(p, TVisite{"hills", 0, false, true}, false);
  EXPECT_TRUE(p.accesChateau);
  EXPECT_EQ(lignesDe(p)[13], "chateau=1");
  p.accesDesert = false;
  // The castle is checked again even on a visit without a console, so losing the desert closes it.
  sauvegarde::appliquerOuvertures(p, TVisite{"foret", 0, false, false}, false);
  EXPECT_FALSE(p.accesChateau);
}

TEST_F(SaveFormat, DemoLoaderKeepsFourWorldsClosedWhateverTheFileSays) {
  TProgression p = progressionComplete();
  p.accesGrotte = p.accesMontagnes = p.accesChateau = true;
  // progressionComplete already opens the desert. With demo set, the reader still closes grotte,
  // desert, mountains and castle, whatever the lines hold.
  const TProgression demo = sauvegarde::lireLignes(lignesDe(p), TProgression{}, true);
  EXPECT_TRUE(demo.accesJungle && demo.accesVillage);
  EXPECT_FALSE(demo.accesGrotte || demo.accesDesert || demo.accesMontagnes || demo.accesChateau);
  EXPECT_TRUE(sauvegarde::lireLignes(lignesDe(p), TProgression{}, false).accesChateau);
}

TEST_F(SaveFormat, OlderFortyThreeLineFileLoadsAndKeepsTheLaterFields) {
  auto lignes = lignesDe(progressionComplete());
  lignes.resize(sauvegarde::kNombreLignesAncien);
  TProgression actuelle;
  actuelle.endurance = 0.5f;
  actuelle.nbPoints = 12;
  actuelle.tEnnemiToucheDelais = 1500;
  const TProgression lu = sauvegarde::lireLignes(lignes, actuelle, false);
  EXPECT_EQ(lu.maxEnergie, 150) << "from line 4";
  EXPECT_EQ(lu.endurance, 0.5f);
  EXPECT_EQ(lu.nbPoints, 12);
  EXPECT_EQ(lu.tEnnemiToucheDelais, 1500);
  // Writing over it gives the 47 lines again, its lines kept where this save does not write.
  lignes[20] = "grottetemps=00:10:00";
  const auto reecrites = sauvegarde::ecrireLignes(lignes, lu, TVisite{}, "20261216", "x");
  EXPECT_EQ(reecrites.size(), sauvegarde::kNombreLignes);
  EXPECT_EQ(reecrites[20], "grottetemps=00:10:00");
  EXPECT_EQ(sauvegarde::lireLignes(reecrites, actuelle, false), lu);
}

TEST_F(SaveFormat, LenientValuesAndTheFallbacksTheFormatDefines) {
  struct Cas {
    std::size_t ligne;
    const char* texte;
    std::function<bool(const TProgression&)> verifie;
  };
  TProgression actuelle;
  actuelle.difficulte = TDifficulte::normal;
  const Cas cas[] = {
      {3, "difficulty=7", [](auto& p) { return p.difficulte == TDifficulte::normal; }},
      {3, "difficulty=0", [](auto& p) { return p.difficulte == TDifficulte::facile; }},
      {46, "soon", [](auto& p) { return p.tEnnemiToucheDelais == 1000; }},
      {44, "0,800000011920929", [](auto& p) { return p.endurance == 0.8f; }},
      {44, "2.98023223876953E-8", [](auto& p) { return p.endurance == 2.98023223876953e-08f; }},
      {44, "2.98023223876953e-08", [](auto& p) { return p.endurance == 2.98023223876953e-08f; }},
      {6, "boot=2", [](auto& p) { return !p.aSuperBottes; }},
      {8, "jungle", [](auto& p) { return !p.accesJungle; }},
      {5, "sword=9", [](auto& p) { return !p.aEpee && !p.aEpee2 && !p.aEpee3; }},
      {0, "name=A=B", [](auto& p) { return p.playerName == "A=B"; }},
      {7, "nbVie=3=x", [](auto& p) { return p.nbVie == 3; }},
  };
  for (const Cas& c : cas) {
    // Each case changes one line of a fresh complete save, so any other failure points to that
    // line.
    auto lignes = lignesDe(progressionComplete());
    lignes[c.ligne] = c.texte;
    EXPECT_TRUE(c.verifie(sauvegarde::lireLignes(lignes, actuelle, false))) << c.texte;
  }
}

// Hand-made numbers: each is brought into the range the game can use, and the save written from
// it loads again giving the same progression.
TEST_F(SaveFormat, HostileNumbersAreBroughtIntoRangeAndWrittenBackReadable) {
  struct Cas {
    std::size_t ligne;
    const char* texte;
    std::function<bool(const TProgression&)> verifie;
  };
  // The clamps shown: lives 1..999, bonus 0..999999, points 0..999999999, sword power 0..4,
  // maximum energy 1..200 (a float), endurance 0..1 and hit delay 1..3600000.
  const Cas cas[] = {
      {7, "nbVie=-1", [](auto& p) { return p.nbVie == 1; }},
      {7, "nbVie=0", [](auto& p) { return p.nbVie == 1; }},
      {7, "nbVie=2147483647", [](auto& p) { return p.nbVie == 999; }},
      {29, "nbBonus=-5", [](auto& p) { return p.nbBonus == 0; }},
      {29, "nbBonus=2147483647", [](auto& p) { return p.nbBonus == 999'999; }},
      {45, "2147483647", [](auto& p) { return p.nbPoints == 999'999'999; }},
      {45, "-3", [](auto& p) { return p.nbPoints == 0; }},
      {28, "puissanceEpee=-7", [](auto& p) { return p.puissanceEpee == 0; }},
      {28, "puissanceEpee=1000", [](auto& p) { return p.puissanceEpee == 4; }},
      {43, "75.5", [](auto& p) { return p.maxEnergie == 75.5f; }},
      {43, "2147483647", [](auto& p) { return p.maxEnergie == 200; }},
      {43, "1e39", [](auto& p) { return p.maxEnergie == 200; }},
      {43, "-1", [](auto& p) { return p.maxEnergie == 1; }},
      {44, "-0.5", [](auto& p) { return p.endurance == 0; }},
      {44, "7", [](auto& p) { return p.endurance == 1; }},
      {44, "1e39", [](auto& p) { return p.endurance == 1; }},
      {46, "-100", [](auto& p) { return p.tEnnemiToucheDelais == 1; }},
      {46, "0", [](auto& p) { return p.tEnnemiToucheDelais == 1; }},
      {46, "2147483647", [](auto& p) { return p.tEnnemiToucheDelais == 3'600'000; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    auto lignes = lignesDe(progressionComplete());
    lignes[c.ligne] = c.texte;
    const TProgression lu = sauvegarde::lireLignes(lignes, TProgression{}, false);
    EXPECT_TRUE(c.verifie(lu));
    // The clamped value must survive being written and read again unchanged.
    EXPECT_EQ(sauvegarde::lireLignes(lignesDe(lu), TProgression{}, false), lu);
  }
  // An older file takes its maximum energy from line 4, in the same range.
  auto ancien = lignesDe(progressionComplete());
  ancien.resize(sauvegarde::kNombreLignesAncien);
  ancien[4] = "nbMaxEnergy=0";
  EXPECT_EQ(sauvegarde::lireLignes(ancien, TProgression{}, false).maxEnergie, 1);
  ancien[4] = "nbMaxEnergy=2147483647";
  EXPECT_EQ(sauvegarde::lireLignes(ancien, TProgression{}, false).maxEnergie, 200);
}

// Any file the reader accepts: lines of generated numbers, in every form the reader takes
// (signs, exponents, commas, blanks, values far out of range), older 43-line files included.
// The save written from what it gave is accepted again and gives the same progression.
TEST_F(SaveFormat, WhateverTheReaderAcceptsTheWriterWritesReadably) {
  // A fixed seed draws the same 3000 files on every run, so a failure can be replayed.
  std::mt19937 hasard(20261217);
  // tirage(n) is uniform over 0..n-1.
  const auto tirage = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard); };
  const auto entier = [&] {
    // The boundary texts include an explicit plus sign and a leading blank.
    static const char* const bornes[] = {"0", "-1", "2147483647", "-2147483648", "+5", " 12"};
    if (tirage(4) == 0) return std::string(bornes[tirage(6)]);
    // A random int shifted right by 0 to 30 bits spreads the draws over small magnitudes as well
    // as large ones.
    return std::to_string(std::uniform_int_distribution<int>(INT32_MIN, INT32_MAX)(hasard) >>
                          tirage(31));
  };
  const auto decimal = [&] {
    const double mantisse = std::uniform_real_distribution<double>(-2, 2)(hasard);
    char texte[64];
    // The mantissa in [-2, 2) is scaled by a power of two from -150 to 149 and printed with 1 to
    // 17 digits in %g or %E form. This reaches below float precision and past the float range.
    std::snprintf(texte, sizeof texte, tirage(2) == 0 ? "%.*g" : "%.*E", 1 + tirage(17),
                  std::ldexp(mantisse, tirage(300) - 150));
    std::string t = texte;
    // A third of the decimals use a comma, and a fifth of the draws give an integer instead.
    if (tirage(3) == 0) std::replace(t.begin(), t.end(), '.', ',');
    return tirage(5) == 0 ? entier() : t;
  };
  int acceptes = 0;
  for (int i = 0; i < 3000; ++i) {
    auto lignes = lignesDe(progressionComplete());
    lignes[4] = "nbMaxEnergy=" + entier();
    lignes[5] = "sword=" + entier();
    lignes[7] = "nbVie=" + entier();
    lignes[28] = "puissanceEpee=" + entier();
    lignes[29] = "nbBonus=" + entier();
    lignes[3] = "difficulty=" + entier();
    lignes[43] = decimal();
    lignes[44] = decimal();
    lignes[45] = entier();
    lignes[46] = tirage(4) == 0 ? decimal() : entier();
    // A quarter of the files are cut to between 43 and 46 lines, so the newer fields are partly
    // present.
    if (tirage(4) == 0) lignes.resize(sauvegarde::kNombreLignesAncien + tirage(4));
    TProgression lu;
    try {
      // The complete progression serves as the current one, for fallbacks and for the fields an
      // older file leaves out. Rejected files are skipped.
      lu = sauvegarde::lireLignes(lignes, progressionComplete(), false);
    } catch (const TSauvegardeEndommagee&) {
      continue;
    }
    ++acceptes;
    SCOPED_TRACE(platform::join(lignes, " | "));
    const auto reecrites = lignesDe(lu);
    TProgression relu;
    // Whatever was read, rewritten from scratch, must load again and give the same progression
    // inside the ranges.
    ASSERT_NO_THROW(relu = sauvegarde::lireLignes(reecrites, TProgression{}, false));
    EXPECT_EQ(relu, lu);
    ASSERT_GE(lu.nbVie, 1);
    ASSERT_TRUE(lu.maxEnergie >= 1 && lu.maxEnergie <= 200 && lu.endurance >= 0 &&
                lu.endurance <= 1);
  }
  // Over a third of the draws must be accepted, or the round trip would go mostly untested.
  EXPECT_GT(acceptes, 1000) << "the generator must reach the reader's accepted inputs";
}

TEST_F(SaveFormat, DamagedLinesMakeTheWholeReadFail) {
  struct Cas {
    std::size_t ligne;
    const char* texte;
  };
  const Cas cas[] = {{29, "nbBonus=abc"},   {4, "nbMaxEnergy=87.5"},
                     {5, "sword="},         {7, "nbVie=99999999999"},
                     {28, "puissanceEpee"}, {43, "x"},
                     {44, "1.2.3"},         {45, "12 points"},
                     {0, "name="},          {0, "BOB"}};
  for (const Cas& c : cas) {
    auto lignes = lignesDe(progressionComplete());
    lignes[c.ligne] = c.texte;
    EXPECT_THROW(sauvegarde::lireLignes(lignes, TProgression{}, false), TSauvegardeEndommagee)
        << c.texte;
  }
  auto courtes = lignesDe(progressionComplete());
  // Forty-two lines is one short of the older format, and the whole read fails.
  courtes.resize(42);
  EXPECT_THROW(sauvegarde::lireLignes(courtes, TProgression{}, false), TSauvegardeEndommagee);
}

TEST_F(SaveFormat, FileHoldsOneScrambledLineAndReadsBackItsLines) {
  HomeFolder home;
  const auto lignes = lignesDe(progressionComplete());
  const std::string texte = sauvegarde::texteFichier(lignes);
  // The only line feed is the last character, so all 47 lines go into one scrambled line.
  EXPECT_EQ(texte.find('\n'), texte.size() - 1);
  const std::string fichier = home.path() + "/a.save";
  HomeFolder::write(fichier, texte);
  EXPECT_EQ(sauvegarde::lireFichier(fichier), lignes);
  HomeFolder::write(fichier, "\xEF\xBB\xBF" + texte);
  EXPECT_EQ(sauvegarde::lireFichier(fichier), lignes) << "a byte-order mark is skipped";
  // "12x\n" is not a valid scramble, so the file read throws rather than returning lines.
  HomeFolder::write(fichier, "12x\n");
  EXPECT_THROW(sauvegarde::lireFichier(fichier), TSauvegardeEndommagee);
}

TEST_F(SaveFormat, PlayerNamesBecomeDistinctStableSingleFileNames) {
  // The names mix spaces, slashes, a literal "%2F", a bare "%", dot names, a backslash, a colon,
  // accents, an emoji and long runs. Each must map to its own file name.
  const std::string noms[] = {"BOB",
                              " BOB ",
                              "A/B",
                              "A_B",
                              "A%2FB",
                              "A%B",
                              ".",
                              "..",
                              "...",
                              ".HIDDEN",
                              "A\\B",
                              "C:D",
                              "É",
                              "E",
                              "A=B",
                              "\xF0\x9F\x98\x80",
                              "X.",
                              std::string(300, 'X'),
                              std::string(301, 'X'),
                              std::string(199, 'X') + "/Y",
                              std::string(100, '/')};
  std::set<std::string> fichiers;
  for (const std::string& nom : noms) {
    const std::string fichier = sauvegarde::nomFichier(nom);
    EXPECT_EQ(sauvegarde::nomFichier(nom), fichier) << "the same name gives the same file";
    EXPECT_TRUE(fichiers.insert(fichier).second) << "distinct: " << nom;
    EXPECT_EQ(fichier.find('/'), std::string::npos) << nom;
    EXPECT_NE(fichier.front(), '.') << "never hidden from the load list: " << nom;
    // The five extra characters are room for ".save" within a 255-byte file name.
    EXPECT_LE(fichier.size() + 5, 255u) << "fits a file name with its extension";
    // Names cut to fit are not expected to be recovered, so only file names up to 200 characters
    // are read back to the name.
    if (fichier.size() <= 200) {
      EXPECT_EQ(sauvegarde::nomAffiche(fichier), nom);
    }
  }
  EXPECT_EQ(sauvegarde::nomFichier("A/B"), "A%2FB");
  // Dots are escaped too, so ".." becomes "%2E%2E" and cannot name the parent folder or start with
  // a dot.
  EXPECT_EQ(sauvegarde::nomFichier(".."), "%2E%2E");
  EXPECT_EQ(sauvegarde::nomFichier("BOB"), "BOB");
}

TEST_F(SaveFormat, InformationShowsDifficultyAndTheDateDayFirst) {
  auto lignes = lignesDe(progressionComplete());
  // Difficulty 2 shows as hard, and the date "20261216" is shown day first as 16/12/2026.
  EXPECT_EQ(sauvegarde::infos(lignes), "Difficulty:\n   hard\n\nDate: \n   16/12/2026");
  lignes[3] = "difficulty=1";
  EXPECT_EQ(sauvegarde::infos(lignes), "Difficulty:\n   normal\n\nDate: \n   16/12/2026");
  lignes[3] = "difficulty=x";
  lignes[1] = "date=2026";
  // An unreadable difficulty drops its part entirely. A four-character date fills only the year,
  // leaving day and month empty.
  EXPECT_EQ(sauvegarde::infos(lignes), "\n\nDate: \n   //2026") << "a short date shows what it has";
}

}  // namespace
