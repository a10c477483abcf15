// The high-score table through a real file: rows kept between runs once each, a row on disk as
// soon as it is added, damaged files kept aside, unsafe names stored safely, the hall of fame.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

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

// A child process that opens the file, runs `avant`, says so, then waits for a word from the
// test to run `apres` and end; the test may also kill it where it waits.
class AutreProcessus {
 public:
  AutreProcessus(const std::string& fichier, const char* avant, const char* apres) {
    int versParent[2], versEnfant[2];
    if (pipe(versParent) != 0 || pipe(versEnfant) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      sqlite3* db = nullptr;
      char mot = 0;
      const bool ok = sqlite3_open(fichier.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, avant, nullptr, nullptr, nullptr) == SQLITE_OK &&
                      write(versParent[1], "!", 1) == 1 && read(versEnfant[0], &mot, 1) == 1 &&
                      sqlite3_exec(db, apres, nullptr, nullptr, nullptr) == SQLITE_OK;
      _exit(ok ? 0 : 1);
    }
    lire_ = versParent[0];
    ecrire_ = versEnfant[1];
    char mot = 0;
    pret_ = pid_ > 0 && read(lire_, &mot, 1) == 1;
  }
  ~AutreProcessus() {
    if (pid_ > 0 && !fini_) tuer();
    close(lire_);
    close(ecrire_);
  }
  bool pret() const { return pret_; }
  // Runs the rest and ends; true when everything it ran succeeded.
  bool finir() {
    fini_ = true;
    int etat = 0;
    return write(ecrire_, "!", 1) == 1 && waitpid(pid_, &etat, 0) == pid_ && WIFEXITED(etat) &&
           WEXITSTATUS(etat) == 0;
  }
  void tuer() {
    fini_ = true;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  int lire_ = -1, ecrire_ = -1;
  bool pret_ = false, fini_ = false;
};

class HighScoresPartages : public HighScores {
 protected:
  void SetUp() override {
    THighScores t;
    t.charger(fichier);
    t.ajouter(ligne("ANNA", 300));
    t.ajouter(ligne("BOB", 20, 2));
  }
  const std::vector<TLigneScore> deux = {ligne("ANNA", 300), ligne("BOB", 20, 2)};
};

// Another copy of the game holds the file locked beyond the wait at start-up: the file stays
// where it is, the other copy's row lands in it, and this run's row is written with the file's
// rows read at the next chance.
TEST_F(HighScoresPartages, ALockedFileAtStartUpIsLeftAloneAndLosesNoRow) {
  AutreProcessus autre(fichier, "BEGIN EXCLUSIVE",
                       "INSERT INTO highscores(nom, score, jour, difficulte) "
                       "VALUES('HOLDER', 5, '2026-12-16', 0); COMMIT");
  ASSERT_TRUE(autre.pret());
  const std::string avant = HomeFolder::read(fichier);
  THighScores t;
  t.charger(fichier);
  EXPECT_EQ(t.fichierEcarte(), "");
  EXPECT_EQ(HomeFolder::read(fichier), avant);
  EXPECT_TRUE(t.lignes().empty()) << "nothing could be read yet";
  ASSERT_TRUE(autre.finir());

  EXPECT_TRUE(t.ajouter(ligne("EVA", 7)));
  const std::vector<TLigneScore> tout = {ligne("ANNA", 300), ligne("BOB", 20, 2),
                                         ligne("HOLDER", 5, 0), ligne("EVA", 7)};
  EXPECT_EQ(t.lignes(), tout);
  EXPECT_EQ(relire(fichier), tout);
  EXPECT_FALSE(std::filesystem::exists(fichier + ".damaged"));
}

// A row added while the file is locked is not lost: it is announced as not stored, stays in the
// table, and goes to the file with the next write.
TEST_F(HighScoresPartages, ARowRefusedByALockIsWrittenAtTheNextChance) {
  THighScores t;
  t.charger(fichier);
  {
    AutreProcessus autre(fichier, "BEGIN EXCLUSIVE", "COMMIT");
    ASSERT_TRUE(autre.pret());
    EXPECT_FALSE(t.ajouter(ligne("EVA", 7)));
    ASSERT_TRUE(autre.finir());
  }
  EXPECT_TRUE(t.enregistrer());
  EXPECT_EQ(relire(fichier),
            (std::vector<TLigneScore>{ligne("ANNA", 300), ligne("BOB", 20, 2), ligne("EVA", 7)}));
  EXPECT_EQ(t.fichierEcarte(), "");
}

// A writer killed between its journal's creation and its deletion: its pages are already in the
// file (the cache spilled), the journal holds the old ones. Opening rolls the journal back: every
// row committed before is there, the half-written ones are not, and nothing is kept aside.
TEST_F(HighScoresPartages, AJournalLeftByAKilledWriterIsRolledBack) {
  const std::string avant = HomeFolder::read(fichier);
  AutreProcessus autre(fichier,
                       "PRAGMA cache_size=10; BEGIN; "
                       "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                       "WHERE x < 3000) INSERT INTO highscores(nom, score, jour, difficulte) "
                       "SELECT hex(randomblob(200)), x, '2026-12-16', 1 FROM n",
                       "COMMIT");
  ASSERT_TRUE(autre.pret());
  autre.tuer();
  ASSERT_TRUE(std::filesystem::exists(fichier + "-journal"));
  ASSERT_NE(HomeFolder::read(fichier), avant) << "the killed writer changed the file";

  THighScores t;
  t.charger(fichier);
  EXPECT_EQ(t.fichierEcarte(), "");
  EXPECT_EQ(t.lignes(), deux);
  EXPECT_FALSE(std::filesystem::exists(fichier + "-journal"));
  EXPECT_TRUE(t.ajouter(ligne("EVA", 7)));
  EXPECT_EQ(relire(fichier),
            (std::vector<TLigneScore>{ligne("ANNA", 300), ligne("BOB", 20, 2), ligne("EVA", 7)}));
}

// What an account without write access to the file finds, in a folder it may write (the tests
// run as root, so a child process takes the account "nobody"): a file it may only read is read
// but takes no row, a file it may not read is not read at all; neither is damaged, so neither is
// moved, and a row added is announced as not stored.
TEST_F(HighScoresPartages, APermissionProblemIsNotDamage) {
  namespace fs = std::filesystem;
  for (fs::path p = home.tarvik("saves"); p != fs::path(home.path()).parent_path();
       p = p.parent_path())
    fs::permissions(p, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(home.tarvik("saves"), fs::perms::all);  // the account may rename in it
  const std::string avant = HomeFolder::read(fichier);
  for (const bool lisible : {true, false}) {
    SCOPED_TRACE(lisible ? "read only" : "unreadable");
    fs::permissions(fichier, lisible ? fs::perms(0644) : fs::perms(0600));
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      if (geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        _exit(10);
      THighScores t;
      t.charger(fichier);
      const bool lu = t.lignes() == (lisible ? deux : std::vector<TLigneScore>{});
      _exit(!lu ? 11 : !t.fichierEcarte().empty() ? 12 : t.ajouter(ligne("EVA", 7)) ? 13 : 0);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    EXPECT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
    EXPECT_EQ(HomeFolder::read(fichier), avant);
    EXPECT_FALSE(fs::exists(fichier + ".damaged"));
  }
}

void executerSql(const std::string& fichier, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(fichier.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Overwrites the first page of the file's free list with junk: reads still work, but a row
// that needs a new page would fail.
void abimerListeLibre(const std::string& fichier) {
  executerSql(fichier,
              "CREATE TABLE remplissage(x); WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x "
              "+ 1 FROM n WHERE x < 200) INSERT INTO remplissage SELECT randomblob(1000) FROM n; "
              "DROP TABLE remplissage;");
  std::string octets = HomeFolder::read(fichier);
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(octets[i]); };
  const std::size_t taillePage = octet(16) * 256 + octet(17);
  const std::size_t tronc = (octet(32) << 24) | (octet(33) << 16) | (octet(34) << 8) | octet(35);
  ASSERT_GT(tronc, 1u);
  for (std::size_t i = 0; i < taillePage; ++i) octets[(tronc - 1) * taillePage + i] = '\xA5';
  HomeFolder::write(fichier, octets);
}

// Files that read as a table of scores but refuse the next row: each is found at start-up,
// kept aside whole with its rows kept in the table, and this run's rows go into a new file.
TEST_F(HighScoresPartages, AFileThatRefusesRowsIsKeptAside) {
  const std::string colonnes =
      "id INTEGER PRIMARY KEY, nom TEXT NOT NULL, score INTEGER NOT NULL, jour TEXT NOT NULL, "
      "difficulte INTEGER NOT NULL";
  const std::string lignesSql =
      "INSERT INTO highscores(nom, score, jour, difficulte) VALUES('ANNA', 300, '2026-12-16', 1),"
      "('BOB', 20, '2026-12-16', 2);";
  struct Cas {
    const char* quoi;
    std::function<void(const std::string&)> preparer;
  };
  const Cas cas[] = {
      {"an extra NOT NULL column",
       [&](const std::string& f) {
         std::filesystem::remove(f);
         executerSql(f, "CREATE TABLE highscores(" + colonnes + ", os TEXT NOT NULL);" +
                            "INSERT INTO highscores VALUES(1, 'ANNA', 300, '2026-12-16', 1, 'x'),"
                            "(2, 'BOB', 20, '2026-12-16', 2, 'x');");
       }},
      {"a CHECK no new row meets",
       [&](const std::string& f) {
         std::filesystem::remove(f);
         executerSql(f,
                     "CREATE TABLE highscores(" + colonnes + ", CHECK(score >= 20));" + lignesSql);
       }},
      {"a unique index on the name",
       [](const std::string& f) { executerSql(f, "CREATE UNIQUE INDEX u ON highscores(nom)"); }},
      {"a trigger refusing rows",
       [](const std::string& f) {
         executerSql(f,
                     "CREATE TRIGGER t BEFORE INSERT ON highscores BEGIN SELECT RAISE(ABORT, "
                     "'no'); END");
       }},
      {"a view in the table's place",
       [&](const std::string& f) {
         std::filesystem::remove(f);
         executerSql(f, "CREATE TABLE h(" + colonnes +
                            "); CREATE VIEW highscores AS SELECT * FROM h;" +
                            "INSERT INTO h(nom, score, jour, difficulte) VALUES('ANNA', 300, "
                            "'2026-12-16', 1), ('BOB', 20, '2026-12-16', 2);");
       }},
      {"a damaged page of the free list", abimerListeLibre},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    std::filesystem::remove_all(home.tarvik("saves"));
    SetUp();
    c.preparer(fichier);
    const std::string original = HomeFolder::read(fichier);

    THighScores t;
    t.charger(fichier);
    EXPECT_EQ(t.fichierEcarte(), fichier + ".damaged");
    EXPECT_EQ(HomeFolder::read(fichier + ".damaged"), original);
    EXPECT_EQ(t.lignes(), deux);
    EXPECT_TRUE(t.ajouter(ligne("EVA", 7)));
    EXPECT_EQ(relire(fichier),
              (std::vector<TLigneScore>{ligne("ANNA", 300), ligne("BOB", 20, 2), ligne("EVA", 7)}));
  }
}

// A FIFO or a link to a device where the file should be: never opened (a FIFO would block the
// start-up), kept aside like any file that is not a table of scores.
TEST_F(HighScores, SpecialFilesAreKeptAsideUnopened) {
  std::filesystem::create_directories(home.tarvik("saves"));
  ASSERT_EQ(mkfifo(fichier.c_str(), 0600), 0);
  THighScores t;
  t.charger(fichier);
  EXPECT_EQ(t.fichierEcarte(), fichier + ".damaged");
  EXPECT_TRUE(std::filesystem::is_fifo(fichier + ".damaged"));
  ASSERT_EQ(symlink("/dev/zero", fichier.c_str()), 0);
  t.charger(fichier);
  EXPECT_EQ(t.fichierEcarte(), fichier + ".damaged.1");
  EXPECT_TRUE(std::filesystem::is_symlink(fichier + ".damaged.1"));
  EXPECT_TRUE(t.ajouter(ligne("EVA", 7)));
  EXPECT_EQ(relire(fichier), std::vector<TLigneScore>{ligne("EVA", 7)});
  // One that takes the file's place during the run is kept aside at the next write.
  std::filesystem::remove(fichier);
  ASSERT_EQ(mkfifo(fichier.c_str(), 0600), 0);
  EXPECT_TRUE(t.ajouter(ligne("FRED", 8)));
  EXPECT_EQ(t.fichierEcarte(), fichier + ".damaged.2");
  EXPECT_EQ(relire(fichier), (std::vector<TLigneScore>{ligne("EVA", 7), ligne("FRED", 8)}));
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
