// The high-score table through a real file: rows kept between runs once each, a row on disk as
// soon as it is added, damaged files kept aside, unsafe names stored safely, the hall of fame.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "frontend/HighScores.h"
#include "frontend/HomeFolder.h"
#include "platform/core/DateTime.h"
#include "platform/core/Locale.h"

namespace {

TLigneScore ligne(std::string nom, int score, int difficulte = 1) {
  return {std::move(nom), score, platform::encodeDate(2026, 12, 16), difficulte};
}

// The rows another program would see in the file, in the order added.
std::vector<TLigneScore> relire(const std::string& fichier) {
  THighScores t;
  t.charger(fichier);
  EXPECT_EQ(t.fichierEcarte(), "");
  return t.lignes();
}

class HighScores : public ::testing::Test {
 protected:
  HomeFolder home;
  std::string fichier = home.tarvik("saves/highscores.gdb");
};

TEST_F(HighScores, FirstCloseCreatesTheFolderAndAnEmptyTable) {
  THighScores t;
  t.charger(fichier);
  EXPECT_TRUE(t.lignes().empty());
  EXPECT_FALSE(std::filesystem::exists(home.tarvik("saves")));
  t.enregistrer();
  EXPECT_TRUE(std::filesystem::exists(fichier));
  EXPECT_TRUE(relire(fichier).empty());
}

TEST_F(HighScores, RowsReadPlusRowsAddedAreInTheFileOnceEach) {
  {
    THighScores premier;
    premier.charger(fichier);
    premier.ajouter(ligne("ANNA", 300));
    premier.ajouter(ligne("BOB", 0, 0));
    premier.enregistrer();
  }
  THighScores second;
  second.charger(fichier);
  second.ajouter(ligne("CARL", 150, 2));
  second.enregistrer();
  second.enregistrer();
  const std::vector<TLigneScore> attendu = {ligne("ANNA", 300), ligne("BOB", 0, 0),
                                            ligne("CARL", 150, 2)};
  EXPECT_EQ(second.lignes(), attendu);
  EXPECT_EQ(relire(fichier), attendu);
}

// A run that ends without closing (a crash) keeps every row added.
TEST_F(HighScores, RowIsInTheFileWithoutAnyClose) {
  THighScores t;
  t.charger(fichier);
  t.ajouter(ligne("DORA", 42));
  EXPECT_EQ(relire(fichier), std::vector<TLigneScore>{ligne("DORA", 42)});
}

TEST_F(HighScores, UnsafeNamesAreStoredAndReadBackEqual) {
  const std::vector<std::string> noms = {"O'H\"; DROP TABLE highscores; --", "TAB\tAND\nLINE=BREAK",
                                         "ÉLODIE ☃ 😀", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", ""};
  THighScores t;
  t.charger(fichier);
  for (const std::string& n : noms) t.ajouter(ligne(n, 1));
  const auto lu = relire(fichier);
  ASSERT_EQ(lu.size(), noms.size());
  EXPECT_EQ(lu[0].nom, noms[0]);
  EXPECT_EQ(lu[1].nom, noms[1]);
  EXPECT_EQ(lu[2].nom, noms[2]);
  EXPECT_EQ(lu[3].nom, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(lu[4].nom, "");
}

TEST_F(HighScores, NamesAreCutAt32Utf16UnitsNeverInsideAPair) {
  EXPECT_EQ(THighScores::couperNom(std::string(40, 'x')), std::string(32, 'x'));
  // 31 units then an emoji (a surrogate pair): the pair would straddle the cut, so it goes.
  EXPECT_EQ(THighScores::couperNom(std::string(31, 'x') + "😀z"), std::string(31, 'x'));
  EXPECT_EQ(THighScores::couperNom(std::string(30, 'x') + "😀z"), std::string(30, 'x') + "😀");
}

void ecrireBase(const std::string& fichier, const char* sql) {
  std::filesystem::create_directories(std::filesystem::path(fichier).parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(fichier.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(HighScores, DamagedFilesAreKeptAsideAndNeverOverwritten) {
  struct Cas {
    const char* nom;
    void (*preparer)(const std::string& fichier);
  };
  const Cas cas[] = {
      {"junk", [](const std::string& f) { HomeFolder::write(f, "junk\n"); }},
      {"another table",
       [](const std::string& f) {
         ecrireBase(f, "CREATE TABLE scores(a); INSERT INTO scores VALUES(1);");
       }},
      {"truncated",
       [](const std::string& f) {
         THighScores t;
         t.charger(f);
         for (int i = 0; i < 400; ++i) t.ajouter(ligne("PLAYER" + std::to_string(i), i));
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove_all(home.tarvik("saves"));
    c.preparer(fichier);
    const std::string original = HomeFolder::read(fichier);

    THighScores t;
    t.charger(fichier);
    EXPECT_EQ(t.fichierEcarte(), fichier + ".damaged");
    EXPECT_EQ(HomeFolder::read(fichier + ".damaged"), original);
    t.ajouter(ligne("EVA", 7));
    t.enregistrer();
    EXPECT_EQ(HomeFolder::read(fichier + ".damaged"), original);
    const auto lu = relire(fichier);
    ASSERT_FALSE(lu.empty());
    EXPECT_EQ(lu.back(), ligne("EVA", 7));
  }
}

TEST_F(HighScores, ASecondDamagedFileTakesTheNextFreeName) {
  HomeFolder::write(fichier + ".damaged", "older");
  HomeFolder::write(fichier, "junk");
  THighScores t;
  t.charger(fichier);
  EXPECT_EQ(t.fichierEcarte(), fichier + ".damaged.1");
  EXPECT_EQ(HomeFolder::read(fichier + ".damaged"), "older");
  EXPECT_EQ(HomeFolder::read(fichier + ".damaged.1"), "junk");
}

// The tests run as root, so the saves folder is made unwritable by a plain file in its place.
TEST_F(HighScores, UnwritableSavesFolderKeepsTheRowsForTheRun) {
  HomeFolder::write(home.tarvik("saves"), "a file");
  THighScores t;
  t.charger(fichier);
  t.ajouter(ligne("FRED", 10));
  t.enregistrer();
  EXPECT_EQ(t.meilleurs(7), std::vector<TLigneScore>{ligne("FRED", 10)});
  EXPECT_EQ(HomeFolder::read(home.tarvik("saves")), "a file");
}

TEST_F(HighScores, HallOfFameShowsTheSevenBestWithTiesInOrder) {
  THighScores t;
  t.charger(fichier);
  const int scores[] = {50, 900, 10, 300, 300, 0, 700, 20, 800, 5};
  for (int i = 0; i < 10; ++i) t.ajouter(ligne("P" + std::to_string(i), scores[i]));
  std::vector<std::string> noms;
  for (const auto& l : t.meilleurs(7)) noms.push_back(l.nom + ":" + std::to_string(l.score));
  EXPECT_EQ(noms, (std::vector<std::string>{"P1:900", "P8:800", "P6:700", "P3:300", "P4:300",
                                            "P0:50", "P7:20"}));
  EXPECT_EQ(t.meilleurs(20).size(), 10u);
}

TEST(HighScoreTexts, LineTexts) {
  platform::ScopedLocale point({'.', '/', ':'});
  EXPECT_EQ(THighScores::texteScore(0), "0 pts");
  EXPECT_EQ(THighScores::texteScore(12500), "12500 pts");
  const char* difficultes[] = {"Easy", "Normal", "Hard", "", ""};
  const int valeurs[] = {0, 1, 2, 3, -1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(THighScores::texteDifficulte(valeurs[i]), difficultes[i]);
  EXPECT_EQ(THighScores::texteDate(platform::encodeDate(2026, 3, 7)), "07/03/2026");
  platform::ScopedLocale points({',', '.', ':'});
  EXPECT_EQ(THighScores::texteDate(platform::encodeDate(2026, 3, 7)), "07.03.2026");
}

}  // namespace
